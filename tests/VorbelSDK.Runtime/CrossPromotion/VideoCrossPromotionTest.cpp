/*
 * Plays a promotional video through its whole path: the campaign answer names a clip, the view
 * downloads it into the cache folder, decodes it and fades it in. A test clip is encoded once per
 * test and served from memory. The cases cover playing and replaying from the cache, waiting for
 * enough play time, and names or clips that must show nothing. Frames only advance when the loop
 * is stepped, so each check waits on a condition first.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "VorbelSDK.Runtime/CrossPromotion/CrossPromotionViews.h"
#include "tests/VorbelSDK.Runtime/CrossPromotion/CrossPromotionTestSupport.h"
#include "tests/platform/video/TestClip.h"

using namespace VorbelGames;
namespace fs = std::filesystem;
namespace Views = VorbelGames::CrossPromotionViews;

namespace {

struct VideoTest : ::testing::Test, cptest::CampaignFixture {
    platform::NodePtr root = platform::Node::Create("Root");
    std::string clip;

    VideoTest() {
        root->Transform().sizeDelta = {1080, 1920};
        const fs::path file = cache.Path() / "source.clip";
        std::string error;
        // Throws because gtest's fatal ASSERT macros cannot be used in a constructor.
        if (!videotest::EncodeTestClip(file, 96, 128, 12, 12, &error)) throw std::runtime_error(error);
        std::ifstream in(file, std::ios::binary);
        clip.assign(std::istreambuf_iterator<char>(in), {});
        // The clip was encoded inside the cache folder, so it is removed once it is in memory.
        // What the tests find there later has come from the SDK.
        fs::remove(file);
        server.Answer("GET", "/v/promo.mp4", {200, clip, "video/mp4"});
    }
    // The name also becomes the cached file's name, so Promo_Clip is stored as Promo_Clip.mp4 and
    // an ill-formed name is refused.
    std::string Answer(const std::string& name, const std::string& path = "/v/promo.mp4") {
        return R"({"data":{"videoApps":[{"name":")" + name + R"(","bundleID":"com.v","videoUrl":")" +
               IconUrl(path) + R"(","link":"https://example.com/v"}]},"error":""})";
    }
    // A limit of 0 lets the video start without waiting for play time.
    std::unique_ptr<ServerConnector> ConnectNow(const std::string& answer, float playLimit = 0) {
        auto c = Connect(answer);
        c->secondsForVideoPromoPlay = playLimit;
        return c;
    }
    // Real time passes for the transfers; the loop's frames feed the player.
    bool Run(const std::function<bool()>& done) { return RunUntil(done, 10); }
};

}  // namespace

TEST_F(VideoTest, TheVideoDownloadsOnceAndPlaysInALoop) {
    auto connector = ConnectNow(Answer("Promo_Clip"));
    VideoCrossPromotion& video = Views::AddVideoCrossPromotion(*root, 540, 900);
    EXPECT_FALSE(video.rootObj->activeSelf());
    ASSERT_TRUE(Run([&] { return video.FramesShown() > 20; })) << log.Dump();
    EXPECT_EQ(video.titleText->text, "Promo_Clip");
    EXPECT_EQ(video.State(), PromotionState::ResponsePromotionData);
    EXPECT_EQ(video.canvasGroup->alpha, 1.0f);
    ASSERT_TRUE(video.videoImage->texture);
    // The texture has the view's fixed size, whatever the size of the clip.
    EXPECT_EQ(video.videoImage->texture->width, VideoCrossPromotion::VIDEO_WIDTH);
    EXPECT_EQ(video.videoImage->texture->height, VideoCrossPromotion::VIDEO_HEIGHT);
    EXPECT_TRUE(fs::exists(cache.Path() / "Promo_Clip.mp4"));
    EXPECT_TRUE(video.IsPlaying());

    video.button->onClick.Invoke();
    EXPECT_EQ(facts->opened, std::vector<std::string>{"https://example.com/v"});
    // Stopping fades out on game time: part way after a third of the fade, gone after it.
    video.Stop();
    EXPECT_FALSE(video.IsPlaying());
    const double frame = loop.FrameDelta();
    // The cast drops the fraction of a frame, so this stops at or just before a third of the fade.
    loop.Step(static_cast<long>(VideoCrossPromotion::FADE_SECONDS / 3 / frame));
    EXPECT_GT(video.canvasGroup->alpha, 0.0f);
    EXPECT_LT(video.canvasGroup->alpha, 1.0f);
    // A full fade on top of the third already run goes past the end, even with the fraction
    // dropped.
    loop.Step(static_cast<long>(VideoCrossPromotion::FADE_SECONDS / frame));
    EXPECT_EQ(video.canvasGroup->alpha, 0.0f);

    // A second view plays the cached file without asking again.
    VideoCrossPromotion& again = Views::AddVideoCrossPromotion(*root, 540, 1400);
    // The clip's name and address are unchanged, so the request count checked next must still be
    // 1.
    ASSERT_TRUE(Run([&] { return again.FramesShown() > 2; })) << log.Dump();
    EXPECT_EQ(server.RequestCount("/v/promo.mp4"), 1u);
    EXPECT_TRUE(log.Has(VideoCrossPromotion::LOADED_FROM_CACHE));
}

TEST_F(VideoTest, ItWaitsForEnoughPlayTime) {
    // A billion seconds cannot pass in a test, so the video is held back until the limit is
    // lowered.
    auto connector = ConnectNow(Answer("Promo_Clip"), 1e9f);
    VideoCrossPromotion& video = Views::AddVideoCrossPromotion(*root, 540, 900);
    ASSERT_TRUE(Run([&] { return log.Has(VideoCrossPromotion::NOT_ENOUGH_PLAY_TIME); })) << log.Dump();
    // Thirty more frames after the message, so a video that started in spite of it would be
    // noticed.
    for (int i = 0; i < 30; ++i) loop.Step();
    EXPECT_EQ(video.FramesShown(), 0);
    EXPECT_EQ(video.canvasGroup->alpha, 0.0f);
    // Lowered on the live connector: the waiting view has to pick up the new limit without another
    // campaign fetch.
    connector->secondsForVideoPromoPlay = 0;
    ASSERT_TRUE(Run([&] { return video.FramesShown() > 0; }));
    // It fades in from the first picture, reaching full opacity one fade later.
    EXPECT_LT(video.canvasGroup->alpha, 1.0f);
    // The extra frame makes up for the fraction that the cast drops, so the fade is sure to have
    // ended.
    loop.Step(static_cast<long>(VideoCrossPromotion::FADE_SECONDS / loop.FrameDelta()) + 1);
    EXPECT_EQ(video.canvasGroup->alpha, 1.0f);
}

TEST_F(VideoTest, BadNamesAndBrokenClipsShowNothing) {
    {
        // The block ends this connector before the next one is created, so the attempts below have
        // their own.
        auto connector = ConnectNow(Answer("../escape"));
        VideoCrossPromotion& video = Views::AddVideoCrossPromotion(*root, 540, 900);
        ASSERT_TRUE(Run([&] { return log.HasPart("as a cache file name"); })) << log.Dump();
        for (int i = 0; i < 10; ++i) loop.Step();
        EXPECT_EQ(server.RequestCount("/v/promo.mp4"), 0u);
        EXPECT_EQ(video.canvasGroup->alpha, 0.0f);
    }
    // The first 200 bytes go out as a complete, successful answer. The transfer therefore succeeds
    // and the fault only appears when the clip is opened.
    server.Answer("GET", "/v/broken.mp4", {200, clip.substr(0, 200), "video/mp4"});
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto connector = ConnectNow(Answer("Broken", "/v/broken.mp4"));
        VideoCrossPromotion& video = Views::AddVideoCrossPromotion(*root, 540, 900);
        ASSERT_TRUE(Run([&] {
            // The count must grow with each attempt, which proves that the broken file was not
            // kept and reused. The log is not cleared, so in the second attempt the old message
            // already satisfies the other half of the condition.
            return server.RequestCount("/v/broken.mp4") == static_cast<size_t>(attempt + 1) &&
                   log.HasPart("cannot be played");
        })) << log.Dump();
        for (int i = 0; i < 10; ++i) loop.Step();
        EXPECT_EQ(video.FramesShown(), 0);
        EXPECT_EQ(video.canvasGroup->alpha, 0.0f);
        EXPECT_FALSE(fs::exists(cache.Path() / "Broken.mp4"));  // dropped, so a good copy can come
    }
    size_t lines = 0;
    for (const auto& l : log.lines) lines += l.text.find("cannot be played") != std::string::npos;
    // Two attempts failed on the same clip, but only one line may report it.
    EXPECT_EQ(lines, 1u);
}
