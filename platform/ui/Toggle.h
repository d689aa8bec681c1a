#pragma once
// A toggle with an on/off value and a check-mark graphic that fades with it; a toggle group keeps
// at most one of its toggles on (exactly one unless switching off is allowed).
#include <memory>
#include <vector>

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ToggleTransition { None, Fade };

    ToggleTransition toggleTransition = ToggleTransition::Fade;
    UiEvent<bool> onValueChanged;

    Graphic* graphic() const;
    void SetGraphic(Graphic* g);
    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* group);

    bool isOn() const { return _isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void InternalToggle();
    void PlayEffect(bool instant);
    void JoinGroup(ToggleGroup* newGroup, bool setMember);

    bool _isOn = false;
    std::weak_ptr<ToggleGroup> _group;
    std::weak_ptr<Graphic> _graphic;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    // Switches every other registered toggle off; throws std::invalid_argument
    // "Toggle {0} is not part of ToggleGroup {1}" for a toggle it does not hold.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // With switching off forbidden and none on, the first toggle goes on; of several on, only the
    // first stays on.
    void EnsureValidState();
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    const std::vector<Toggle*>& Toggles() const { return _toggles; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::vector<Toggle*> _toggles;
};

}  // namespace platform
