#pragma once
// A headless UI for widget tests: a 1/60 s frame loop, the UI system, and scripted touches that
// go through the input queue and the event system's hit test like a finger.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/MainLoop.h"
#include "platform/core/PlatformLog.h"
#include "platform/input/InputModule.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystem.h"
#include "tests/platform/ui/UiTestUtil.h"

namespace widget_test {

class WidgetFixture {
public:
    WidgetFixture() {
        input.AddSource(script);
        canvas = uitest::MakeCanvas();
    }

    // Down on the next frame, up `holdFrames` frames later; runs until the release is through.
    void Tap(const platform::Node& node, int holdFrames = 1) {
        script.TapNode(node, 0, holdFrames);
        loop.Step(holdFrames + 1);
    }
    double Now() const { return platform::Time::State().unscaledTime; }

    platform::HeadlessLoop loop;
    platform::UiSystem ui{loop.Loop()};
    platform::InputQueue queue;
    platform::InputModule input{loop.Loop(), queue};
    platform::ScriptedInput script;
    platform::NodePtr canvas;
};

// Collects platform log lines while it lives.
class LogCapture {
public:
    LogCapture() {
        platform::PlatformLog::SetSink(
            [this](platform::LogType, std::string_view l) { lines.emplace_back(l); });
    }
    ~LogCapture() { platform::PlatformLog::ResetSink(); }
    std::vector<std::string> lines;
};

}  // namespace widget_test
