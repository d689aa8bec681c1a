/*
 * Runs the static store review entry point against a recording link opener, a client that fails on
 * demand and a browser client given a link that is not a web page. A test first puts the client or
 * the device facts in place, calls Request, then compares what was opened, launched or logged. The
 * client is set on the class and not passed with the call, so each scenario has to install its own
 * before requesting.
 */
#include <gtest/gtest.h>

#include "tests/VorbelSDK.Runtime/Review/ReviewTestSupport.h"

using VorbelGames::Store::StoreReview;

namespace {

class StoreReviewTest : public reviewtest::ReviewFixture {
protected:
    // Device facts whose link opener records what it is handed.
    std::shared_ptr<platform::RecordingUrlOpener> InstallDevice() {
        auto opener = std::make_shared<platform::RecordingUrlOpener>();
        platform::DeviceSetup setup;
        setup.application.identifier = "com.vorbelgames.tarnok";
        setup.application.version = "1.0.0";
        setup.urlOpener = opener;
        setup.systemRoot = std::filesystem::temp_directory_path() / "bingo-no-such-root";
        // Every variable reads as unset, which keeps the device facts independent of the machine
        // running the tests.
        setup.environment = [](std::string_view) { return std::optional<std::string>{}; };
        platform::Device::Install(std::make_shared<platform::DeviceFacts>(std::move(setup)));
        return opener;
    }
};

// A review library that fails where it is told to.
class FailingClient final : public platform::IReviewClient {
public:
    platform::ReviewErrorCode requestError = platform::ReviewErrorCode::NoError;
    platform::ReviewErrorCode launchError = platform::ReviewErrorCode::NoError;
    int launches = 0;
    platform::Task<platform::ReviewFlowRequest> RequestReviewFlow() override {
        co_return platform::ReviewFlowRequest{requestError, {"https://example.com/review"}};
    }
    platform::Task<platform::ReviewErrorCode> LaunchReviewFlow(platform::ReviewInfo) override {
        // Counted before the result is returned, so a failed launch still counts as one; zero
        // means the request error ended the flow earlier.
        ++launches;
        co_return launchError;
    }
};

}  // namespace

TEST_F(StoreReviewTest, OpensTheStorePageOfThisApplicationThroughTheDevice) {
    auto opener = InstallDevice();
    StoreReview::Request();
    StoreReview::Request();  // the same library again
    EXPECT_EQ(
        opener->Opened(),
        std::vector<std::string>(2, "https://play.google.com/store/apps/details?id=com.vorbelgames.tarnok"));
    for (const auto& line : lines) EXPECT_FALSE(line.starts_with("[E]")) << line;
}

TEST_F(StoreReviewTest, ErrorsAreLoggedByNameAndDropped) {
    const struct {
        platform::ReviewErrorCode request, launch;
        int launches;
        const char* line;
    } cases[] = {
        {platform::ReviewErrorCode::PageUnavailable, platform::ReviewErrorCode::NoError, 0,
         "[E] [StoreReview] PageUnavailable"},
        {platform::ReviewErrorCode::NoError, platform::ReviewErrorCode::LaunchFailed, 1,
         "[E] [StoreReview] LaunchFailed"},
    };
    for (const auto& c : cases) {
        // Lines pile up over the whole test, and the comparison below is with the full list.
        lines.clear();
        auto client = std::make_shared<FailingClient>();
        client->requestError = c.request;
        client->launchError = c.launch;
        StoreReview::SetClient(client);
        StoreReview::Request();
        EXPECT_EQ(client->launches, c.launches);
        EXPECT_EQ(lines, std::vector<std::string>{c.line});
    }
}

TEST_F(StoreReviewTest, TheBrowserFlowOffersOnlyWebPages) {
    std::vector<std::string> opened;
    auto open = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    // The opener would report success, so PageUnavailable can come only from the link's scheme
    // being turned down before the opener is called.
    StoreReview::SetClient(std::make_shared<platform::BrowserReviewClient>("market://details?id=x", open));
    StoreReview::Request();
    EXPECT_EQ(lines, std::vector<std::string>{"[E] [StoreReview] PageUnavailable"});

    // Without device facts there is nothing to open the page with.
    lines.clear();
    // A null client drops the browser client above; InstallDevice was not called in this test, so
    // the request gets as far as the launch and fails there.
    StoreReview::SetClient(nullptr);
    StoreReview::Request();
    EXPECT_EQ(lines, std::vector<std::string>{"[E] [StoreReview] LaunchFailed"});
    EXPECT_TRUE(opened.empty());
}
