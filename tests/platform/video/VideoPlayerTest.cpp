#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "platform/video/FfmpegDecoder.h"
#include "platform/video/VideoPlayer.h"
#include "tests/platform/video/TestClip.h"

namespace {

struct ClipTest : ::testing::Test {
    std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("clip-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         std::to_string(reinterpret_cast<uintptr_t>(this)) + ".mp4");
    std::vector<uint8_t> bytes;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(videotest::EncodeTestClip(file, 64, 48, 10, 10, &error)) << error;
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
        ASSERT_GT(bytes.size(), 100u);
    }
    void TearDown() override { std::filesystem::remove(file); }
};

}  // namespace

TEST_F(ClipTest, PlaysScaledPicturesInALoop) {
    auto player = platform::CreateFfmpegVideoPlayer();
    ASSERT_TRUE(player->PrepareFile(file, 191, 255)) << player->Error();
    EXPECT_EQ(player->CurrentFrame().width, 191);
    EXPECT_EQ(player->CurrentFrame().height, 255);
    EXPECT_FALSE(player->Advance(1.0));  // not playing yet
    player->Play();
    std::set<std::vector<uint8_t>> pictures;
    int changes = 0;
    // Three seconds of a one-second clip at 60 frames a second: it loops and keeps changing.
    for (int i = 0; i < 180; ++i) {
        if (player->Advance(1.0 / 60)) {
            ++changes;
            pictures.insert(player->CurrentFrame().rgba);
        }
    }
    EXPECT_TRUE(player->IsPlaying()) << player->Error();
    // About ten pictures a second (the container's average rate counts ten frames over 0.9 s).
    EXPECT_GE(changes, 27);
    EXPECT_LE(changes, 35);
    EXPECT_GE(pictures.size(), 8u);
    // A long stall decodes a bounded number of pictures, not the backlog.
    EXPECT_TRUE(player->Advance(30.0));
    player->Stop();
    EXPECT_FALSE(player->Advance(1.0));
}

TEST_F(ClipTest, BrokenClipsFailCleanly) {
    // Cut short at many points, and with bytes flipped in the middle: refused or played, never a crash.
    for (size_t n : {size_t{0}, size_t{4}, size_t{16}, size_t{64}, bytes.size() / 4, bytes.size() / 2,
                     bytes.size() - 8}) {
        std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(n));
        (void)platform::DecodeVideoFrames(cut, 32, 32, 20);
    }
    for (size_t i = 0; i < bytes.size(); i += 37) {
        std::vector<uint8_t> flipped = bytes;
        flipped[i] ^= 0xA5;
        (void)platform::DecodeVideoFrames(flipped, 32, 32, 20);
    }
    const std::string text = "this is no video";
    const std::vector<uint8_t> junk(text.begin(), text.end());
    auto player = platform::CreateFfmpegVideoPlayer();
    EXPECT_FALSE(player->Prepare(junk, 191, 255));
    EXPECT_FALSE(player->Error().empty());
    EXPECT_FALSE(player->IsPrepared());
    player->Play();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(platform::DecodeVideoFrames({}, 32, 32, 5).ok);
    EXPECT_TRUE(platform::DecodeVideoFrames(bytes, 32, 32, 5).ok);
}

TEST(NullVideoPlayer, PreparesAtOnceWithoutPictures) {
    platform::VideoPlayers::UseNullPlayers();
    auto player = platform::VideoPlayers::Create();
    EXPECT_TRUE(player->Prepare({}, 191, 255));
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_FALSE(player->Advance(1));
    EXPECT_TRUE(player->CurrentFrame().Empty());
}
