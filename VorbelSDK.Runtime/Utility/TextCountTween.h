#pragma once
// Count-up tweens that write a number into a text label from a begin value to an end value,
// through a converter or a composite format with the value as its only argument ("{0:N0}").
// The last text written is always that of exactly the end value. The tween is a Tweener, so the
// usual settings chain on: DOTextInt(set, 0, 12345, 0.5f, "{0:N0}")->SetEase(Ease::Linear).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/tween/Tween.h"

namespace VorbelGames {

using TextSetter = std::function<void(const std::string&)>;

std::shared_ptr<platform::Tweener> DOTextInt(TextSetter setText, int startValue, int endValue, float duration,
                                             std::function<std::string(int)> convertor,
                                             std::weak_ptr<void> target = {});
std::shared_ptr<platform::Tweener> DOTextInt(TextSetter setText, int startValue, int endValue, float duration,
                                             std::string format = "{0}", std::weak_ptr<void> target = {});
std::shared_ptr<platform::Tweener> DOTextLong(TextSetter setText, int64_t startValue, int64_t endValue,
                                              float duration, std::function<std::string(int64_t)> convertor,
                                              std::weak_ptr<void> target = {});
std::shared_ptr<platform::Tweener> DOTextLong(TextSetter setText, int64_t startValue, int64_t endValue,
                                              float duration, std::string format = "{0}",
                                              std::weak_ptr<void> target = {});
std::shared_ptr<platform::Tweener> DOTextFloat(TextSetter setText, float startValue, float endValue,
                                               float duration, std::function<std::string(float)> convertor,
                                               std::weak_ptr<void> target = {});
std::shared_ptr<platform::Tweener> DOTextFloat(TextSetter setText, float startValue, float endValue,
                                               float duration, std::string format = "{0}",
                                               std::weak_ptr<void> target = {});
std::shared_ptr<platform::Tweener> DOTextDouble(TextSetter setText, double startValue, double endValue,
                                                float duration, std::function<std::string(double)> convertor,
                                                std::weak_ptr<void> target = {});
std::shared_ptr<platform::Tweener> DOTextDouble(TextSetter setText, double startValue, double endValue,
                                                float duration, std::string format = "{0}",
                                                std::weak_ptr<void> target = {});

}  // namespace VorbelGames
