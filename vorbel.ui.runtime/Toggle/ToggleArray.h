#pragma once
// A row of platform toggles with labels: each toggle's value recolours its label (select or
// deselect colour) and is published on the toggle's own state stream.
//
// The streams live as long as the component (they complete when it is destroyed). Each
// SetSubscribeEvent… call replaces the actions subscribed by the previous one; disabling and
// enabling the row keeps them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Subject.h"
#include "platform/core/Subscription.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "vorbel.ui.runtime/Toggle/ToggleWatch.h"

namespace VorbelGames::UI {

class ToggleArray : public platform::Component {
public:
    std::vector<std::weak_ptr<platform::Toggle>> _toggleArr;
    std::vector<std::weak_ptr<platform::Text>> _toggleTextArr;
    platform::Color _selectTextColor = platform::Color::white();
    platform::Color _deselectTextColor{0.5f, 0.5f, 0.5f, 1};

    // That toggle on with the select colour on its label, every other off with the deselect colour.
    void SetState(int index);
    void SetSubscribeEvent(std::function<void(bool)> action);
    void SetSubscribeEventAsIndex(std::function<void(bool, int)> action);
    // One text per label, in order.
    void SetContentText(const std::vector<std::string>& texts);
    platform::Observable<bool> StateObservable(int index);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void EnsureStreams();
    void Recolour(size_t index, bool isOn);

    std::vector<std::unique_ptr<platform::Subject<bool>>> _states;
    std::vector<ToggleWatch> _watches;
    platform::CompositeSubscription _actions;
};

}  // namespace VorbelGames::UI
