#include "platform/video/VideoPlayer.h"

#include <fstream>
#include <system_error>
#include <vector>

#include "platform/core/ThreadServices.h"

namespace platform {
namespace {

thread_local VideoPlayers::Factory tFactory;

}  // namespace

bool VideoPlayer::PrepareFile(const std::filesystem::path& file, int width, int height) {
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size > MAX_CLIP_BYTES) {
        _error = "cannot open the clip " + file.string();
        return false;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    if (!in) {
        _error = "cannot read the clip " + file.string();
        return false;
    }
    return Prepare(bytes, width, height);
}

bool NullVideoPlayer::Prepare(std::span<const uint8_t>, int width, int height) {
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
