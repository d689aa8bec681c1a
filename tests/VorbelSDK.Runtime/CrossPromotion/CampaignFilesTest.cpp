/*
 * Follows campaign icons from the test server through decoding and scaling into the device's cache
 * folder, and checks which cached files are reused, replaced or refused. The icon cases serve a
 * PNG, describe an app that points at it, load the icon and then compare request counts, files on
 * disk, stored preferences and log lines. The other cases call the name check, the PNG codec and
 * the bilinear scaler directly and need no server.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "VorbelSDK.Runtime/CrossPromotion/CampaignIcon.h"
#include "platform/image/ImageScale.h"
#include "tests/VorbelSDK.Runtime/CrossPromotion/CrossPromotionTestSupport.h"

using namespace VorbelGames;
using cptest::Bytes;
using cptest::SolidPng;
namespace fs = std::filesystem;

namespace {

// gtest builds a new object for each TEST_F, so the server's request counts and the cache folder
// start fresh in each case.
struct IconTest : ::testing::Test, cptest::CampaignFixture {
    // changeCount ends up in the cached file's name: bundle com.p with count 1 is stored as
    // com.p_1.png.
    CampaignAppDescription App(const std::string& bundleID, const std::string& path, int changeCount = 0) {
        CampaignAppDescription app;
        app.name = "App";
        app.bundleID = bundleID;
        app.iconUrl = IconUrl(path);
        app.iconChangeCount = changeCount;
        return app;
    }
    // A task that did not succeed gives nullptr without GetResult being called, so callers can
    // compare refused and undecodable icons with nullptr alike.
    std::shared_ptr<platform::Texture2D> Load(const CampaignAppDescription& app) {
        auto task = CampaignIcon::Load(app);
        EXPECT_TRUE(Finish(task)) << log.Dump();
        return task.IsCompletedSuccessfully() ? task.GetResult() : nullptr;
    }
    fs::path Cached(const std::string& file) const { return cache.Path() / file; }
    // Counts over the whole log, so a test that wants the warnings of one step clears the log
    // before it.
    size_t Warnings() const {
        return static_cast<size_t>(std::count_if(log.lines.begin(), log.lines.end(), [](const auto& l) {
            return l.type == platform::LogType::Warning;
        }));
    }
};

// Binary mode keeps the PNG bytes unchanged on systems that translate line ends. The temporary
// stream closes at the end of the statement, so the file is complete when this returns.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

TEST(CampaignCacheNames, OnlyWellFormedValuesMakeFileNames) {
    // The length limit is pinned from both sides: 100 characters pass and 101 fail. The NUL case
    // passes its length, 5, explicitly, because a string built from the bare literal would stop at
    // the NUL and test only "nul".
    const struct {
        std::string value;
        bool ok;
    } cases[] = {
        {"com.vorbelgames.solitaire", true},
        {"Bingo_Blast-2", true},
        {std::string(100, 'a'), true},
        {"", false},
        {std::string(101, 'a'), false},
        {"../etc/passwd", false},
        {"a/b", false},
        {"..", false},
        {".hidden", false},
        {"two words", false},
        {"back\\slash", false},
        {std::string("nul\0x", 5), false},
        {"빙고", false},
    };
    for (const auto& c : cases) EXPECT_EQ(CampaignCache::IsWellFormedName(c.value), c.ok) << c.value;
}

TEST(PngCodec, RoundTripsAndBoundsTheHeaderSize) {
    // A width of 300 (0x012C) needs two bytes in the header, so a reader that took only the low
    // byte or swapped the order would be caught.
    const std::string png = SolidPng(300, 20, 10, 200, 30);
    auto size = platform::ReadPngHeaderSize(Bytes(png));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 300);
    EXPECT_EQ(size->height, 20);
    auto decoded = platform::DecodePng(Bytes(png));
    ASSERT_TRUE(decoded.image) << decoded.error;
    // Four bytes per pixel: this is the green byte of pixel 77 in the first row.
    EXPECT_EQ(decoded.image->rgba[4 * 77 + 1], 200);

    // A header claiming a huge picture is refused before any pixel is decoded.
    std::string huge = png;
    // Bytes 16 to 19 of a PNG are the width, high byte first, so these edits make it 0x0000FFFF,
    // or 65535 pixels, while the height stays 20.
    huge[16] = huge[17] = 0;
    huge[18] = huge[19] = static_cast<char>(0xFF);
    EXPECT_FALSE(platform::ReadPngHeaderSize(Bytes(huge)));
    EXPECT_FALSE(platform::DecodePng(Bytes(huge)).image);
    EXPECT_FALSE(platform::DecodePng(Bytes(png), 100).image);  // over the caller's bound
}

TEST(PngCodec, EveryTruncationAndCorruptionFailsCleanly) {
    const std::string png = SolidPng(16, 16, 1, 2, 3);
    // Cut anywhere before the end of the pixel data (the last 12 bytes are the end marker, which
    // a reader may do without).
    for (size_t n = 0; n + 12 < png.size(); ++n) {
        const std::string cut = png.substr(0, n);
        EXPECT_FALSE(platform::DecodePng(Bytes(cut)).image) << n;
        EXPECT_EQ(CampaignIcon::FromCachedPng(Bytes(cut)), nullptr) << n;
    }
    // Starts after the eight signature bytes, so the damage falls in the chunks. XOR with a
    // nonzero value changes the byte whatever it held.
    for (size_t i = 8; i < png.size(); ++i) {
        std::string flipped = png;
        flipped[i] = static_cast<char>(flipped[i] ^ 0x5A);
        (void)platform::DecodePng(Bytes(flipped));  // may decode or not; never crashes
    }
    EXPECT_FALSE(platform::DecodePng(Bytes(std::string("not a png at all"))).image);
}

TEST(ImageScale, SamplesBilinearlyToTheTargetSize) {
    platform::RgbaImage two{2, 1, {0, 0, 0, 255, 255, 255, 255, 255}};
    platform::RgbaImage out = platform::ScaleBilinear(two, 4, 1);
    ASSERT_EQ(out.width, 4);
    // Samples at 0, 1/4, 1/2, 3/4 of the source: clamped edge, then a ramp towards white.
    EXPECT_EQ(out.rgba[0], 0);
    // The expected values fit source positions x * 2 / 4 - 0.5, which are -0.5, 0, 0.5 and 1. The
    // first clamps to the black pixel, the second lands on it, the third is halfway (127.5,
    // rounded to 128) and the fourth lands on white.
    EXPECT_EQ(out.rgba[4], 0);
    EXPECT_EQ(out.rgba[8], 128);
    EXPECT_EQ(out.rgba[12], 255);
}

// The change count is 0 in all three loads, so only the address stored under the bundle ID can
// cause the second download.
TEST_F(IconTest, OtherIconsDownloadOnceScaledAndRememberTheirAddress) {
    ServeIcon("/icons/a.png", SolidPng(64, 32, 250, 0, 0));
    ServeIcon("/icons/a2.png", SolidPng(8, 8, 0, 0, 250));
    const CampaignAppDescription app = App("com.a", "/icons/a.png");
    auto first = Load(app);
    ASSERT_TRUE(first);
    // The 64 x 32 source comes back square: icons are stretched to a fixed size and their
    // proportions are not kept.
    EXPECT_EQ(first->width, 256);
    EXPECT_EQ(first->height, 256);
    // Channels are read as 0 to 1. One step of a byte is about 0.004, so this tolerance allows
    // float rounding but not a value that is off by one.
    EXPECT_NEAR(first->GetPixel(128, 128).r, 250 / 255.0f, 1e-3);
    EXPECT_EQ(server.RequestCount("/icons/a.png"), 1u);
    EXPECT_TRUE(fs::exists(Cached("com.a_0.png")));
    EXPECT_EQ(platform::PlayerPrefs::GetString("com.a"), app.iconUrl);

    auto again = Load(app);  // unchanged address: the cached file, no request
    ASSERT_TRUE(again);
    EXPECT_EQ(again->width, 256);
    EXPECT_EQ(server.RequestCount("/icons/a.png"), 1u);

    auto moved = Load(App("com.a", "/icons/a2.png"));  // a new address downloads
    ASSERT_TRUE(moved);
    EXPECT_NEAR(moved->GetPixel(3, 3).b, 250 / 255.0f, 1e-3);
    EXPECT_EQ(server.RequestCount("/icons/a2.png"), 1u);
    EXPECT_EQ(platform::PlayerPrefs::GetString("com.a"), IconUrl("/icons/a2.png"));
}

TEST_F(IconTest, PlatformIconsFollowTheChangeCount) {
    // Naming the loopback host as the platform's content host makes the icons served here platform
    // icons, which are judged by change count.
    CampaignHelper::Settings().platformContentHost = "127.0.0.1";
    ServeIcon("/cdn/p.png", SolidPng(10, 10, 0, 200, 0));
    ASSERT_TRUE(Load(App("com.p", "/cdn/p.png", 1)));
    ASSERT_TRUE(Load(App("com.p", "/cdn/p.png", 1)));
    EXPECT_EQ(server.RequestCount("/cdn/p.png"), 1u);
    EXPECT_TRUE(fs::exists(Cached("com.p_1.png")));
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("com.p"));  // the count, not the address, decides

    ASSERT_TRUE(Load(App("com.p", "/cdn/p.png", 2)));  // a new count: the old file goes, one download
    EXPECT_EQ(server.RequestCount("/cdn/p.png"), 2u);
    EXPECT_FALSE(fs::exists(Cached("com.p_1.png")));
    EXPECT_TRUE(fs::exists(Cached("com.p_2.png")));
    ASSERT_TRUE(Load(App("com.p", "/cdn/p.png", 2)));
    EXPECT_EQ(server.RequestCount("/cdn/p.png"), 2u);

    // A huge count from the server costs one look at the folder, not a probe per count; another
    // app's files and unrelated names are left alone.
    WriteFile(Cached("com.p.other_1.png"), "x");
    // This name has the bundle ID and the underscore but no number after them, and the one before
    // it only begins with the same letters. A clean-up that matched on the prefix alone would
    // delete one or both.
    WriteFile(Cached("com.p_x.png"), "x");
    ASSERT_TRUE(Load(App("com.p", "/cdn/p.png", 2000000000)));
    EXPECT_EQ(server.RequestCount("/cdn/p.png"), 3u);
    EXPECT_FALSE(fs::exists(Cached("com.p_2.png")));
    EXPECT_TRUE(fs::exists(Cached("com.p_2000000000.png")));
    EXPECT_TRUE(fs::exists(Cached("com.p.other_1.png")));
    EXPECT_TRUE(fs::exists(Cached("com.p_x.png")));
}

TEST_F(IconTest, BadNamesAreRefusedWithoutARequest) {
    ServeIcon("/icons/x.png", SolidPng(4, 4, 1, 1, 1));
    for (const std::string bundle : {"../../escape", "a/b", "", "with space"}) {
        // Cleared for each name, so the message checked below must come from this load and not
        // from an earlier one.
        log.Clear();
        EXPECT_EQ(Load(App(bundle, "/icons/x.png")), nullptr) << bundle;
        EXPECT_TRUE(log.HasPart("as a cache file name")) << log.Dump();
    }
    EXPECT_EQ(server.RequestCount("/icons/x.png"), 0u);
    // The refusal has to come before anything is written as well as before the request.
    EXPECT_TRUE(fs::is_empty(cache.Path()));
}

TEST_F(IconTest, MalformedDownloadsAndCachedFilesShowNothingAndLogOnce) {
    // The signature is right but no valid chunk follows, so the answer passes for a PNG until it
    // is decoded.
    ServeIcon("/icons/bad.png", "\x89PNG\r\n\x1a\nbroken");
    EXPECT_EQ(Load(App("com.bad", "/icons/bad.png")), nullptr);
    EXPECT_EQ(Load(App("com.bad", "/icons/bad.png")), nullptr);
    // Both loads fail, yet the second adds no further line.
    EXPECT_EQ(Warnings(), 1u) << log.Dump();
    EXPECT_FALSE(fs::exists(Cached("com.bad_0.png")));

    // A cached file cut short: nothing shows, one line, and the file goes so a good copy can come.
    const std::string good = SolidPng(256, 256, 9, 9, 9);
    ServeIcon("/icons/c.png", good);
    WriteFile(Cached("com.c_0.png"), good.substr(0, good.size() / 2));
    // The stored address must equal the icon's address. Otherwise the cached file would count as
    // outdated and its broken contents would not be what is tested.
    platform::PlayerPrefs::SetString("com.c", IconUrl("/icons/c.png"));
    log.Clear();
    // One call does it all: it meets the broken file, warns once, downloads the good copy and
    // returns that.
    auto shown = Load(App("com.c", "/icons/c.png"));
    EXPECT_EQ(server.RequestCount("/icons/c.png"), 1u);  // the broken file was not trusted
    EXPECT_TRUE(shown);
    EXPECT_EQ(Warnings(), 1u) << log.Dump();

    ServeIcon("/icons/missing.png", "");
    // Replaces the answer just registered for the same path, so the load gets a 404.
    server.Answer("GET", "/icons/missing.png", {404, "", "text/plain"});
    log.Clear();
    EXPECT_EQ(Load(App("com.m", "/icons/missing.png")), nullptr);
    EXPECT_TRUE(log.HasPart("404")) << log.Dump();
}
