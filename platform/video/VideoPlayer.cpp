/*
 * Picks which video player a thread gets, and loads clips from files. Create asks the thread's own
 * factory if one is set and otherwise makes the FFmpeg player; a registered reset clears the
 * factory again.
 */
#include "platform/video/VideoPlayer.h"

#include <system_error>
#include <vector>

#include "platform/core/FileIo.h"
#include "platform/core/ThreadServices.h"

namespace platform {
namespace {

thread_local VideoPlayers::Factory tFactory;

}  // namespace

bool VideoPlayer::PrepareFile(const std::filesystem::path& file, int width, int height) {
    const std::optional<std::string> bytes = ReadWholeFile(file, MAX_CLIP_BYTES);
    if (!bytes) {
        _error = "cannot read the clip " + file.string();
        return false;
    }
    // The span points into `bytes`, which dies on return, so an implementation must copy what it
    // keeps.
    return Prepare({reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()}, width, height);
}

bool NullVideoPlayer::Prepare(std::span<const uint8_t>, int width, int height) {
    // The clip itself is not looked at; only the picture size decides.
    _prepared = width > 0 && height > 0;
    if (!_prepared) _error = "no picture size";
    return _prepared;
}

std::unique_ptr<VideoPlayer> VideoPlayers::Create() {
    if (tFactory) return tFactory();
    return CreateFfmpegVideoPlayer();
}

void VideoPlayers::SetFactory(Factory factory) {
    tFactory = std::move(factory);
}
void VideoPlayers::UseNullPlayers() {
    tFactory = [] { return std::make_unique<NullVideoPlayer>(); };
}
namespace {
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Services, "platform.VideoPlayers",
                                              [] { tFactory = nullptr; }};
}  // namespace

}  // namespace platform
