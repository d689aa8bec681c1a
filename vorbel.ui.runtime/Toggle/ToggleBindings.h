#pragma once
// Small components that tie a platform toggle's value to objects or colours. Each applies the
// toggle's value when it starts and again on every change of it.
#include <memory>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/Toggle.h"
#include "vorbel.ui.runtime/Toggle/ToggleWatch.h"

namespace VorbelGames::UI {

// Shows one set of objects while the toggle on the same node is on, another while it is off.
class ToggleActiveObjects : public platform::Component {
public:
    std::vector<platform::WeakNode> activeObjAtIsOff;
    std::vector<platform::WeakNode> activeObjAtIsOn;

    void ManuallyActive(bool isOn);

protected:
    void Start() override;

private:
    ToggleWatch _watch;
};

// Colours `targetGraphic` by the value of the toggle on the same node.
class ToggleConvertLabelColor : public platform::Component {
public:
    std::weak_ptr<platform::Graphic> targetGraphic;
    platform::Color isOnColor = platform::Color::white();
    platform::Color isOffColor = platform::Color::white();

protected:
    void Start() override;

private:
    ToggleWatch _watch;
};

// Colours each toggle's own target graphic by its value, on changes.
class ToggleGroupConvertLabelColor : public platform::Component {
public:
    std::vector<std::weak_ptr<platform::Toggle>> toggle;
    platform::Color onColor = platform::Color::white();
    platform::Color offColor = platform::Color::white();

protected:
    void Start() override;

private:
    std::vector<platform::Subscription> _subscriptions;
};

// Colours the graphic on this node by the value of `targetToggle`.
class ChangeColorByToggleValue : public platform::Component {
public:
    std::weak_ptr<platform::Toggle> targetToggle;
    platform::Color isOnColor = platform::Color::white();
    platform::Color isOffColor = platform::Color::white();

protected:
    void Start() override;

private:
    ToggleWatch _watch;
};

}  // namespace VorbelGames::UI
