/*
 * Drives a slider and keeps a text label in step with it. Awake picks the label's format and
 * subscribes to the slider, so a value change flows through WriteLabel and FormatLabel into the
 * text. The setters and animations therefore mostly just move the slider, while format changes
 * redraw the label directly. Slider and label are held weakly and checked before use, and
 * OnDestroy cancels the token on which running animations wait.
 */
#include "vorbel.ui.runtime/Progress/ProgressBarController.h"

#include <algorithm>
#include <cmath>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "VorbelSDK.Runtime/Utility/TextFormat.h"
#include "platform/core/Awaitables.h"

namespace VorbelGames::UI {

using Utility::TextFormat;

namespace {
const char* TypeName(FormatterType t) {
    switch (t) {
        case FormatterType::None:
            return "None";
        case FormatterType::Custom:
            return "Custom";
        case FormatterType::Percent:
            return "Percent";
        case FormatterType::Ratio:
            return "Ratio";
        case FormatterType::CustomRatio:
            return "CustomRatio";
    }
    return "?";
}

// Holding t between 0 and 1 keeps a long frame from carrying the bar past its target.
float ClampedLerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
}  // namespace

// Only stores the formatter; no label is written until ChooseWriter has accepted one, normally in
// Awake.
ProgressBarController::ProgressBarController(platform::Slider* slider, platform::Text* valueLabel,
                                             FormatterType formatterType, std::string customFormatter)
    : _slider(platform::WeakOf(slider)),
      _valueLabel(platform::WeakOf(valueLabel)),
      _formatterType(formatterType),
      _customFormatter(std::move(customFormatter)) {}

void ProgressBarController::Awake() {
    // With no live slider, Reset looks up both parts, so a label given to the constructor is
    // replaced too.
    if (!GetSlider()) Reset();
    // The format is chosen before subscribing, so the first change event already finds a writer.
    ChooseWriter(_formatterType);
    if (platform::Slider* s = GetSlider())
        _sliderChanged = s->onValueChanged.Subscribe([this](float v) { WriteLabel(v); });
}

void ProgressBarController::OnDestroy() {
    // The subscription captures a raw `this` and must end with the component. Cancelling the token
    // then stops any Increase or Decrease that is waiting for a frame.
    _sliderChanged.Dispose();
    _destroyed.Cancel();
}

void ProgressBarController::Reset() {
    _slider = platform::WeakOf(GetComponent<platform::Slider>());
    _valueLabel = platform::WeakOf(GetNode().GetComponentInChildren<platform::Text>(true));
}

// The strong reference ends on return, so the raw pointer is for immediate use only; code that
// waits must keep a weak pointer and lock it again.
platform::Slider* ProgressBarController::GetSlider() const {
    auto s = _slider.lock();
    return s && !s->IsDestroyed() ? s.get() : nullptr;
}

float ProgressBarController::Value() const {
    platform::Slider* s = GetSlider();
    return s ? s->value() : 0.0f;
}

void ProgressBarController::SetValue(float value) {
    if (platform::Slider* s = GetSlider()) s->SetValue(value);
}

float ProgressBarController::MaxValue() const {
    platform::Slider* s = GetSlider();
    return s ? s->maxValue() : 0.0f;
}

// Percent rounds down: 2 of 3 gives 66.67 and reads "66%". Ratio cuts the value to a whole number
// first, while CustomRatio hands both floats to the custom format unchanged.
std::optional<std::string> ProgressBarController::FormatLabel(FormatterType type,
                                                              const std::string& customFormatter, float value,
                                                              float maxValue) {
    switch (type) {
        case FormatterType::Percent: {
            // An empty bar (maximum 0) reads 0% rather than an undefined number.
            const float percent = std::floor(value / maxValue * 100.0f);
            // The finite check has to come before the cast, because converting NaN or infinity to
            // int is undefined in C++.
            return std::to_string(std::isfinite(percent) ? static_cast<int>(percent) : 0) + "%";
        }
        case FormatterType::Ratio:
            return TextFormat::Format("{0:N0} / {1:N0}", static_cast<int>(value), maxValue);
        case FormatterType::CustomRatio:
            return TextFormat::Format(customFormatter, value, maxValue);
        case FormatterType::None:
            if (customFormatter.empty()) return std::nullopt;
            [[fallthrough]];
        case FormatterType::Custom: {
            // The number is turned into text first and then placed in the custom format, so 42
            // with "{0}%" reads "42%".
            const std::string number = TextFormat::Format("{0:N0}", value);
            if (customFormatter.empty()) return number;
            return TextFormat::Format(customFormatter, number);
        }
    }
    return std::nullopt;
}

void ProgressBarController::ChooseWriter(FormatterType type) {
    // Recorded even when the type is refused below, so GetFormatterType can return None while the
    // label still uses the earlier format.
    _formatterType = type;
    if (type == FormatterType::None && _customFormatter.empty()) {
        Logging::Log::Error(
            "ProgressBarController",
            TextFormat::Format(" : Attempts to create a delegate using an unacceptable {0} ({1})",
                               "FormatterType", TypeName(type)));
        return;  // the previous writer stays
    }
    // None with a format set writes as Custom.
    _textDisplay = type == FormatterType::None ? FormatterType::Custom : type;
}

void ProgressBarController::WriteLabel(float value) {
    if (!_textDisplay) return;
    auto label = _valueLabel.lock();
    if (!label || label->IsDestroyed()) return;
    // The maximum is read at write time, so ratio and percent texts follow the slider's current
    // range.
    if (auto text = FormatLabel(*_textDisplay, _customFormatter, value, MaxValue())) label->SetText(*text);
}

void ProgressBarController::ChangeDisplayFormat(FormatterType formatterType) {
    ChooseWriter(formatterType);
    // Redraws at once, since a new format alone raises no slider event.
    WriteLabel(Value());
}

void ProgressBarController::SetInitializedValue(FormatterType formatterType, float max, float current,
                                                std::string formatString) {
    // The format must be stored before the call: ChooseWriter checks whether it is empty, and the
    // label write uses it.
    _customFormatter = std::move(formatString);
    SetInitializedValue(formatterType, max, current);
}

void ProgressBarController::SetInitializedValue(FormatterType formatterType, float max, float current) {
    if (platform::Slider* s = GetSlider()) {
        // The maximum goes first, so the slider receives the value with its new range already in
        // place.
        s->SetMaxValue(max);
        s->SetValue(current);
    }
    ChangeDisplayFormat(formatterType);
}

void ProgressBarController::SetInitializedValue(float max, float value) {
    if (platform::Slider* s = GetSlider()) {
        s->SetMaxValue(max);
        s->SetValue(value);
    }
    // Writes the label directly, so it is refreshed even when the slider reports no change, for
    // example when only the maximum differs.
    WriteLabel(Value());
}

void ProgressBarController::SetInitializedValue(float max) {
    // No label write here: unless the slider raises a change, the text keeps showing the old
    // maximum.
    if (platform::Slider* s = GetSlider()) s->SetMaxValue(max);
}

bool ProgressBarController::IsProgressCompleted() const {
    // Without a slider both sides are 0, so the result is true.
    return Value() >= MaxValue();
}

// At 3.5 per second the interpolation factor reaches 1 after about 0.29 seconds, whatever the
// amount.
platform::Task<float> ProgressBarController::IncreaseProduction(float amount) {
    return Increase(amount, PROGRESS_SPEED);
}

platform::Task<float> ProgressBarController::DecreaseProduction(float amount) {
    return Decrease(amount, PROGRESS_SPEED);
}

platform::Task<void> ProgressBarController::coIncreaseProduction(float amount, float progressSpeed,
                                                                 std::function<void(float)> callback) {
    // A progressSpeed of 0.2 gives 15 × 0.2 = 3, so the move takes about a third of a second.
    auto task = Increase(amount, FRAME_PROGRESS_SPEED * progressSpeed);
    const float result = co_await task;
    // Runs once the animation returns, also when the slider vanished midway; a cancelled wait
    // throws and skips it.
    if (callback) callback(result);
}

platform::Task<void> ProgressBarController::coDecreaseProduction(float amount, float progressSpeed,
                                                                 std::function<void(float)> callback) {
    auto task = Decrease(amount, FRAME_PROGRESS_SPEED * progressSpeed);
    const float result = co_await task;
    if (callback) callback(result);
}

// Both animations touch the component only between waits; a destroyed component cancels its
// token, and a cancelled wait throws before anything after it runs.
platform::Task<float> ProgressBarController::Increase(float amount, float speed) {
    platform::CancellationToken token = _destroyed.Token();
    platform::Slider* slider = GetSlider();
    if (!slider) throw std::logic_error("ProgressBarController on " + GetNode().GetPath() + ": no slider");
    // Carried across the waits in place of the raw pointer, which could dangle after a frame.
    std::weak_ptr<platform::Slider> weak = _slider;
    const float start = slider->value();
    // From 80 with amount 30 and maximum 100, limit is 100 and overflow 10; with amount 10, limit
    // is 90 and overflow −10.
    const float limit = std::clamp(start + amount, slider->minValue(), slider->maxValue());
    const float overflow = start + amount - slider->maxValue();
    float t = 0;
    while (true) {
        auto s = weak.lock();
        if (!s || s->IsDestroyed()) co_return overflow;
        // Tested before stepping, so a bar already at the limit finishes without waiting a frame,
        // and one pushed beyond it from outside is set back to the limit.
        if (s->value() >= limit) {
            s->SetValue(limit);
            co_return overflow;
        }
        t += platform::Time::deltaTime() * speed;
        // Interpolates from the fixed start rather than the current value, so an outside change
        // below the limit is overwritten by the next step.
        s->SetValue(ClampedLerp(start, limit, t));
        // Released before the wait, so a suspended animation does not keep the slider alive.
        s.reset();
        auto frame = platform::NextFrame(token);
        co_await frame;
    }
}

platform::Task<float> ProgressBarController::Decrease(float amount, float speed) {
    platform::CancellationToken token = _destroyed.Token();
    platform::Slider* slider = GetSlider();
    if (!slider) throw std::logic_error("ProgressBarController on " + GetNode().GetPath() + ": no slider");
    std::weak_ptr<platform::Slider> weak = _slider;
    if (slider->value() == 0.0f) slider->SetValue(slider->maxValue());  // the bar wraps around
    const float start = slider->value();
    // Taken after the wrap: a bar at 0 with maximum 100 and amount −30 starts from 100 and ends at
    // 70. From 20 with amount −50 and minimum 0, limit is 0 but the result is −30, since only the
    // limit is clamped.
    const float limit = std::clamp(start + amount, slider->minValue(), slider->maxValue());
    const float result = start + amount;
    float t = 0;
    while (true) {
        auto s = weak.lock();
        if (!s || s->IsDestroyed()) co_return result;
        // A positive amount puts the limit at or above the start, so the bar jumps there on the
        // first pass without animating.
        if (s->value() <= limit) {
            s->SetValue(limit);
            co_return result;
        }
        t += platform::Time::deltaTime() * speed;
        // Subtracts a growing share of the distance: from 100 to 70 at t = 0.5 the bar stands at
        // 100 − 15 = 85.
        s->SetValue(start - ClampedLerp(0.0f, start - limit, t));
        s.reset();
        auto frame = platform::NextFrame(token);
        co_await frame;
    }
}

}  // namespace VorbelGames::UI
