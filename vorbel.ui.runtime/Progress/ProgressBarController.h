#pragma once
// A progress bar over the platform slider: a value label rewritten on every change of the slider
// in one of several formats, and animated increases and decreases that step once per frame.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Cancellation.h"
#include "platform/core/Subscription.h"
#include "platform/core/Task.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace VorbelGames::UI {

enum class FormatterType { None = 0, Custom = 1, Percent = 2, Ratio = 3, CustomRatio = 4 };

class ProgressBarController : public platform::Component {
public:
    static constexpr float PROGRESS_SPEED = 3.5f;         // IncreaseProduction / DecreaseProduction
    static constexpr float FRAME_PROGRESS_SPEED = 15.0f;  // the co… variants, times their own speed

    // Without a slider, the one on the node and the first label under it are taken.
    explicit ProgressBarController(platform::Slider* slider = nullptr, platform::Text* valueLabel = nullptr,
                                   FormatterType formatterType = FormatterType::None,
                                   std::string customFormatter = "{0}%");

    FormatterType GetFormatterType() const { return _formatterType; }
    float Value() const;
    void SetValue(float value);
    float MaxValue() const;

    void SetInitializedValue(FormatterType formatterType, float max, float current, std::string formatString);
    void SetInitializedValue(FormatterType formatterType, float max, float current);
    void SetInitializedValue(float max, float value);
    void SetInitializedValue(float max);
    void ChangeDisplayFormat(FormatterType formatterType);
    // Used by the next label write.
    void SetValueLabelFormat(std::string format) { _customFormatter = std::move(format); }
    bool IsProgressCompleted() const;

    // Animates the value up by `amount` (clamped to the slider's range); the result is how far
    // start + amount went past the maximum (negative when it did not get there).
    platform::Task<float> IncreaseProduction(float amount);
    // Animates the value by `amount` (a decrease is a negative amount); a bar at exactly 0 first
    // wraps to its maximum. The result is start + amount.
    platform::Task<float> DecreaseProduction(float amount);
    // The older frame-stepped variants: `progressSpeed` scales the step, the result goes to `callback`.
    platform::Task<void> coIncreaseProduction(float amount, float progressSpeed,
                                              std::function<void(float)> callback);
    platform::Task<void> coDecreaseProduction(float amount, float progressSpeed,
                                              std::function<void(float)> callback);

    // The editor's reset: the slider on the node and the first label under it.
    void Reset();

    // The label text for a value under a formatter (what the label shows); none for a formatter
    // that has no writer.
    static std::optional<std::string> FormatLabel(FormatterType type, const std::string& customFormatter,
                                                  float value, float maxValue);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using Writer = std::function<void(float)>;
    platform::Slider* GetSlider() const;
    void ChooseWriter(FormatterType type);
    void WriteLabel(float value);
    platform::Task<float> Increase(float amount, float speed);
    platform::Task<float> Decrease(float amount, float speed);

    std::weak_ptr<platform::Slider> _slider;
    std::weak_ptr<platform::Text> _valueLabel;
    FormatterType _formatterType;
    std::string _customFormatter;
    std::optional<FormatterType> _textDisplay;  // the writer in use
    platform::Subscription _sliderChanged;
    platform::CancellationTokenSource _destroyed;
};

}  // namespace VorbelGames::UI
