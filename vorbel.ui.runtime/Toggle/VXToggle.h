#pragma once
// The house toggle and its group. The toggle's look is two canvas groups: `onGroup` fades in when
// the toggle goes on (0.1 s on game time) and out when it goes off, `offGroup` shows at once when
// off. `onPredicateToggle` can veto a user's toggling (a tab that needs a confirmation first);
// setting isOn from code always goes through.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Subscription.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace VorbelGames::UI {

class VXToggleGroup;

class VXToggle : public platform::Selectable,
                 public platform::IPointerClickHandler,
                 public platform::ISubmitHandler {
public:
    enum class ToggleTransition { None = 0, Fade = 1 };
    static constexpr float FADE_DURATION = 0.1f;

    ToggleTransition toggleTransition = ToggleTransition::Fade;
    std::weak_ptr<platform::CanvasGroup> onGroup;
    std::weak_ptr<platform::CanvasGroup> offGroup;
    platform::UiEvent<bool> onValueChanged;
    // Unset, or returning true: the user may toggle.
    std::function<bool()> onPredicateToggle;

    VXToggleGroup* group() const;
    // Leaves the old group, joins the new one and shows the look at once.
    void SetGroup(VXToggleGroup* group);

    bool isOn() const { return m_IsOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    bool IsFading() const { return _fade.IsActive(); }

    void OnPointerClick(platform::PointerEventData& e) override;
    void OnSubmit() override;
    // After an animation wrote onGroup's alpha: the value follows what the look shows.
    void OnDidApplyAnimationProperties();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    friend class VXToggleGroup;
    void Set(bool value, bool sendCallback);
    void InternalToggle();
    void PlayEffect(bool instant);
    void StepFade(float deltaTime);
    void JoinGroup(VXToggleGroup* newGroup, bool setMember);
    platform::CanvasGroup* Group(const std::weak_ptr<platform::CanvasGroup>& weak) const;

    bool m_IsOn = false;
    std::weak_ptr<VXToggleGroup> m_Group;
    platform::Subscription _fade;
    float _fadeElapsed = 0;
    float _fadeTarget = 0;
};

class VXToggleGroup : public platform::Component {
public:
    bool allowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool value) { m_AllowSwitchOff = value; }

    // Switches every other toggle off; throws std::invalid_argument
    // "Toggle {0} is not part of ToggleGroup {1}" for a toggle it does not hold.
    void NotifyToggleOn(VXToggle& toggle, bool sendCallback = true);
    void RegisterToggle(VXToggle& toggle);
    void UnregisterToggle(VXToggle& toggle);
    bool AnyTogglesOn() const;
    std::vector<VXToggle*> ActiveToggles() const;
    VXToggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // With switching off forbidden and none on, the first toggle goes on; of several on, only the
    // first stays on.
    void EnsureValidState();
    const std::vector<VXToggle*>& Toggles() const { return m_Toggles; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool m_AllowSwitchOff = false;
    std::vector<VXToggle*> m_Toggles;
};

}  // namespace VorbelGames::UI
