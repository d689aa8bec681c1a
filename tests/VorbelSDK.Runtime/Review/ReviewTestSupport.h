#pragma once
// Fixed application facts that record the links they are asked to open, captured platform log
// lines, a memory preference store and the SDK logger at Verbose; every per-thread setting put
// back afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "VorbelSDK.Runtime/Review/StoreReview.h"
#include "VorbelSDK.Runtime/Server/ServerHelper.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/ThreadServices.h"
#include "platform/device/DeviceFacts.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/TemplateCatalog.h"

namespace reviewtest {

class RecordingAppFacts final : public VorbelGames::IAppFacts {
public:
    std::vector<std::string> opened;
    std::string ApplicationIdentifier() const override { return "com.vorbelgames.tarnok"; }
    std::string ApplicationVersion() const override { return "1.0.0"; }
    void OpenUrl(const std::string& url) override { opened.push_back(url); }
};

class ReviewFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::PlatformLog::SetSink(
            [this](platform::LogType, std::string_view line) { lines.emplace_back(line); });
        platform::PlayerPrefs::UseMemoryStore();
        VorbelGames::ServerHelper::SetAppFacts(app);
        VorbelGames::Logging::Log::SetLevel(VorbelGames::Logging::Log::LogLevel::Verbose);
    }
    void TearDown() override { platform::ThreadServices::ResetAll(); }

    std::shared_ptr<RecordingAppFacts> app = std::make_shared<RecordingAppFacts>();
    std::vector<std::string> lines;
};

}  // namespace reviewtest
