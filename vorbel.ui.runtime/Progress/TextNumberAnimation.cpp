/*
 * Runs one number count at a time and passes each formatted step to a callback. Both play methods
 * lead to StartCount, which cancels the previous run, creates a new token and awaits
 * CoPlayNumberAnimation. _run and _running describe the newest count; Stop, also called on disable
 * and destroy, ends it. NumberTextExtension wraps this for labels by supplying a callback that
 * writes the text.
 */
#include "vorbel.ui.runtime/Progress/TextNumberAnimation.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "VorbelSDK.Runtime/Utility/TextFormat.h"
#include "platform/core/Awaitables.h"

namespace VorbelGames::UI {

using Utility::TextFormat;

void TextNumberAnimation::PlayNumberAnimation(ChangeTextNumberAniEvent changeTextEvent, int startValue,
                                              int endValue, std::string format, float duration) {
    // Only this method has the inactive shortcut; WaitPlayNumberAnimation starts the count
    // regardless.
    if (!isActiveAndEnabled()) {
        Stop();
        changeTextEvent(TextFormat::Format(format, endValue));
        return;
    }
    StartCount(std::move(changeTextEvent), startValue, endValue, std::move(format), duration).Forget();
}

platform::Task<void> TextNumberAnimation::WaitPlayNumberAnimation(ChangeTextNumberAniEvent changeTextEvent,
                                                                  int startValue, int endValue,
                                                                  std::string format, float duration) {
    return StartCount(std::move(changeTextEvent), startValue, endValue, std::move(format), duration);
}

void TextNumberAnimation::Stop() {
    _run.Cancel();
    _running = false;
}

void TextNumberAnimation::OnDisable() {
    Stop();
}

void TextNumberAnimation::OnDestroy() {
    Stop();
}

platform::Task<void> TextNumberAnimation::StartCount(ChangeTextNumberAniEvent changeTextEvent, int startValue,
                                                     int endValue, std::string format, float duration) {
    Stop();
    // A cancelled source stays cancelled, so each run needs its own; the old run keeps its
    // cancelled token and cannot be revived by the new one.
    _run = platform::CancellationTokenSource();
    _running = true;
    // The count itself refers to nothing of the component: it may outlive it (and then ends cancelled).
    auto running = std::shared_ptr<bool>(std::shared_ptr<void>(shared_from_this()), &_running);
    // The pointer shares the component's ownership but points at _running. Held weakly, it tells
    // after the wait whether the flag still exists.
    std::weak_ptr<bool> flag = running;
    // Dropping the strong reference keeps a long count from holding the component alive.
    running.reset();
    const platform::CancellationToken token = _run.Token();
    auto count = CoPlayNumberAnimation(std::move(changeTextEvent), startValue, endValue, std::move(format),
                                       duration, token);
    co_await count;
    // Only an uncancelled run clears the flag; otherwise an old count could mark a newer one as
    // finished.
    if (auto f = flag.lock(); f && !token.IsCancellationRequested()) *f = false;
}

platform::Task<void> TextNumberAnimation::CoPlayNumberAnimation(ChangeTextNumberAniEvent changeTextEvent,
                                                                int startValue, int endValue,
                                                                std::string format, float duration,
                                                                platform::CancellationToken token) {
    // The count starts half way.
    const int start = startValue + (endValue - startValue) / 2;
    // The integer half is cut toward zero: 10 to 15 starts at 12, and 15 to 10 at 13. This write
    // precedes any wait.
    changeTextEvent(TextFormat::Format(format, start));
    float timer = 0;
    // A duration of 0 or less skips the loop, which also avoids dividing by zero, and goes
    // straight to the end value.
    while (timer < duration) {
        const float t = std::clamp(timer / duration, 0.0f, 1.0f);
        const float v =
            static_cast<float>(start) + (static_cast<float>(endValue) - static_cast<float>(start)) * t;
        // Counting 0 to 100 over 2 seconds starts at 50; at 0.5 seconds t is 0.25 and 62.5 is
        // shown as 62.
        changeTextEvent(TextFormat::Format(format, static_cast<int>(std::floor(v))));
        auto wait = platform::Delay(STEP_SECONDS, token);
        co_await wait;
        // Adds the frame's time, not STEP_SECONDS, so a slow frame of 0.1 seconds moves the count
        // by 0.1.
        timer += platform::Time::deltaTime();
    }
    // The last step in the loop usually falls short of the end, so the exact value is written
    // here.
    changeTextEvent(TextFormat::Format(format, endValue));
}

// --- NumberTextExtension ---

namespace {
// Holds the label weakly, so a count that outlasts it writes nothing.
ChangeTextNumberAniEvent WriterFor(platform::Text& text) {
    std::weak_ptr<platform::Text> weak = platform::WeakOf(&text);
    return [weak](const std::string& s) {
        auto t = weak.lock();
        if (t && !t->IsDestroyed()) t->SetText(s);
    };
}
}  // namespace

void NumberTextExtension::PlayNumberAnimation(platform::Text& text, int startValue, int endValue,
                                              std::string stringFormat, float duration) {
    // The component is reused per node, so a second count on the same label replaces the first.
    auto* animation = text.GetNode().GetOrAddComponent<TextNumberAnimation>();
    animation->PlayNumberAnimation(WriterFor(text), startValue, endValue, std::move(stringFormat), duration);
}

platform::Task<void> NumberTextExtension::WaitPlayNumberAnimation(platform::Text& text, int startValue,
                                                                  int endValue, std::string stringFormat,
                                                                  float duration) {
    auto* animation = text.GetNode().GetOrAddComponent<TextNumberAnimation>();
    return animation->WaitPlayNumberAnimation(WriterFor(text), startValue, endValue, std::move(stringFormat),
                                              duration);
}

}  // namespace VorbelGames::UI
