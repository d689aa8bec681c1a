#pragma once
// The view of the player's notices (Helper::NoticeHelper): a strip along the bottom of the screen on
// a root canvas above everything else, the tournament platform's screen included, so a notice
// reads the same over a match, its result or the lobby. It stays for SHOW_SECONDS of real time
// (a held game time, as in the pause popup, does not hold it) and fades out; a new notice
// replaces the one on screen and starts over. It never takes a touch.
#include <string>

#include "platform/core/Subscription.h"
#include "platform/ui/Node.h"

namespace platform {
class CanvasGroup;
class Text;
}  // namespace platform

class NoticeToast : public platform::Component {
public:
    static constexpr const char* ROOT_NAME = "NoticeToast";
    static constexpr int SORTING_ORDER = 2000;
    static constexpr double SHOW_SECONDS = 4.0;
    static constexpr double FADE_SECONDS = 0.4;

    // The root node (a canvas); the caller keeps it, in the scene that survives scene changes.
    static platform::NodePtr Create();

    void Show(const std::string& text);
    bool IsShowing() const;
    const std::string& Shown() const;
    // The message's label (where it shows on screen).
    const platform::Node& MessageNode() const;
    // Real seconds left on screen; 0 when hidden.
    double SecondsLeft() const { return _left; }

protected:
    void OnDisable() override;

private:
    void Tick();
    void Hide();

    platform::Node* _content = nullptr;
    platform::CanvasGroup* _group = nullptr;
    platform::Text* _text = nullptr;
    double _left = 0;
    platform::Subscription _update;
};
