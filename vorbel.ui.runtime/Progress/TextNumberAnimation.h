#pragma once
// Counts a label from one whole number to another: it starts half way at once, climbs on game
// time and always ends on exactly the end value. A new count stops the running one.
#include <functional>
#include <string>

#include "platform/core/Cancellation.h"
#include "platform/core/Task.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace VorbelGames::UI {

using ChangeTextNumberAniEvent = std::function<void(const std::string&)>;

class TextNumberAnimation : public platform::Component {
public:
    static constexpr float STEP_SECONDS = 0.01f;

    // When active: stops a running count and starts this one. Otherwise writes the end value once.
    void PlayNumberAnimation(ChangeTextNumberAniEvent changeTextEvent, int startValue, int endValue,
                             std::string format, float duration);
    // Stops a running count and runs this one to its end.
    platform::Task<void> WaitPlayNumberAnimation(ChangeTextNumberAniEvent changeTextEvent, int startValue,
                                                 int endValue, std::string format, float duration);
    bool IsPlaying() const { return _running; }
    void Stop();

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    platform::Task<void> StartCount(ChangeTextNumberAniEvent changeTextEvent, int startValue, int endValue,
                                    std::string format, float duration);
    static platform::Task<void> CoPlayNumberAnimation(ChangeTextNumberAniEvent changeTextEvent,
                                                      int startValue, int endValue, std::string format,
                                                      float duration, platform::CancellationToken token);

    platform::CancellationTokenSource _run;
    bool _running = false;
};

// Counting conveniences for text labels: they add a TextNumberAnimation to the label when missing.
class NumberTextExtension {
public:
    static void PlayNumberAnimation(platform::Text& text, int startValue, int endValue,
                                    std::string stringFormat, float duration);
    static platform::Task<void> WaitPlayNumberAnimation(platform::Text& text, int startValue, int endValue,
                                                        std::string stringFormat, float duration);
};

}  // namespace VorbelGames::UI
