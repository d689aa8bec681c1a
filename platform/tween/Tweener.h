#pragma once
// A tween of one value through a setter: plain values (To, FromTo), punches and shakes.
#include <memory>

#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenPlugins.h"

namespace platform {

class Tweener final : public TweenChain<Tweener> {
public:
    // The end value counts from the start value (read when the tween starts).
    Ptr SetRelative(bool relative = true);
    // Plays from the end value to the current one, showing the end value at once. On a punch or a
    // shake it plays the path backwards instead.
    Ptr From(bool isRelative = false);

private:
    friend class Tween;  // its factories build tweeners
    Tweener(std::unique_ptr<tween_detail::Plugin> plugin, float duration);
    static std::shared_ptr<Tweener> Register(std::unique_ptr<tween_detail::Plugin> plugin, float duration);

    bool OnStartup() override;
    void Render(long loop, double from, double to, bool isFinal, bool fireCallbacks, bool forward) override;
    void RenderWithinLoop(long loop, double from, double to) override;
    // Shows the value at fraction `to` of loop `loop`.
    void Show(long loop, double to);

    std::unique_ptr<tween_detail::Plugin> _plugin;
};

template <TweenValue T>
std::shared_ptr<Tweener> Tween::To(std::type_identity_t<std::function<T()>> getter,
                                   std::type_identity_t<std::function<void(T)>> setter, T endValue,
                                   float duration) {
    return Tweener::Register(
        std::make_unique<tween_detail::ValuePlugin<T>>(
            tween_detail::FunctionAccess<T>{std::move(getter), std::move(setter)}, T{}, endValue, false),
        duration);
}

template <TweenValue T>
std::shared_ptr<Tweener> Tween::ToField(std::weak_ptr<void> owner, T* field, T endValue, float duration) {
    using Plugin = tween_detail::ValuePlugin<T, tween_detail::FieldAccess<T>>;
    return Tweener::Register(
        std::make_unique<Plugin>(tween_detail::FieldAccess<T>{std::move(owner), field}, T{}, endValue, false),
        duration);
}

template <TweenValue T>
std::shared_ptr<Tweener> Tween::FromTo(std::type_identity_t<std::function<void(T)>> setter, T startValue,
                                       T endValue, float duration) {
    return Tweener::Register(
        std::make_unique<tween_detail::ValuePlugin<T>>(
            tween_detail::FunctionAccess<T>{nullptr, std::move(setter)}, startValue, endValue, true),
        duration);
}

template <ShakeValue T>
std::shared_ptr<Tweener> Tween::Punch(std::type_identity_t<std::function<T()>> getter,
                                      std::type_identity_t<std::function<void(T)>> setter, T punch,
                                      float duration, int vibrato, float elasticity) {
    return Tweener::Register(std::make_unique<tween_detail::PunchPlugin<T>>(
                                 std::move(getter), std::move(setter), punch, duration, vibrato, elasticity),
                             duration);
}

template <ShakeValue T>
std::shared_ptr<Tweener> Tween::Shake(std::type_identity_t<std::function<T()>> getter,
                                      std::type_identity_t<std::function<void(T)>> setter, float duration,
                                      T strength, int vibrato, float randomness, bool fadeOut) {
    return Tweener::Register(
        std::make_unique<tween_detail::ShakePlugin<T>>(std::move(getter), std::move(setter), strength,
                                                       duration, vibrato, randomness, fadeOut),
        duration);
}

}  // namespace platform
