/*
 * Converts input events to log records and back. On the way out, DescribeInput() copies the event
 * and, for a press or release, hit-tests the screen and climbs from the node hit to a control the
 * host or the button names identify. On the way back, ReplayInput splits the records into pointer
 * and key events, which Pump() queues by frame, and application pauses, which the caller fetches
 * with AppPausesBefore(). Each list has its own cursor that only moves forward, so records must
 * come in frame order.
 */
#include "app/common/InputLog.h"

#include <map>
#include <string_view>

#include "game/host/MatchHost.h"
#include "platform/ui/EventSystem.h"

namespace app {

namespace {

struct Target {
    std::string name;
    int32_t card = -1;
    int32_t index = -1;
};

std::string_view TypeName(platform::InputEventType type) {
    switch (type) {
        case platform::InputEventType::PointerDown:
            return "down";
        case platform::InputEventType::PointerMove:
            return "move";
        case platform::InputEventType::PointerUp:
            return "up";
        case platform::InputEventType::PointerCancel:
            return "cancel";
        case platform::InputEventType::BackKey:
            return "back";
        case platform::InputEventType::Scroll:
            return "scroll";  // not logged by matches (nothing there scrolls) and not replayed
    }
    return "?";
}

// Popup buttons are known by their names (the bots find them the same way).
std::optional<Target> NamedButton(const platform::Node& node) {
    // Several node names can share one target, so the log tells what was pressed and not which
    // popup variant showed it.
    static const std::map<std::string_view, std::string_view> NAMES = {
        {"Btn_Resume", "resume"}, {"Btn_Quit", "quit"},          {"Btn_TutorialClose", "tutorial"},
        {"Btn_Next", "tutorial"}, {"Btn_SubmitScore", "submit"}, {"btnSubmitScore", "submit"}};
    const auto it = NAMES.find(node.Name());
    if (it == NAMES.end()) return std::nullopt;
    return Target{std::string(it->second)};
}

// The nodes of the game's own controls, as the match host gives them to a driver.
std::map<const platform::Node*, Target> GameControls(const MatchHost& host) {
    std::map<const platform::Node*, Target> controls;
    // Controls the host doesn't have at the moment come as null and are skipped. emplace keeps the
    // first entry, so a node given twice keeps the target added first.
    auto add = [&controls](const platform::Node* node, Target target) {
        if (node != nullptr) controls.emplace(node, std::move(target));
    };
    for (const MatchCellView& cell : host.Cells()) add(cell.node, {"cell", cell.card, cell.index});
    for (int32_t c = 0; c < 2; ++c) add(host.BingoButton(c), {"bingo", c});
    add(host.PauseButton(), {"pause"});
    add(host.CardChangeButton(), {"card_switch"});
    add(host.BallToggleButton(), {"ball_toggle"});
    const auto slots = host.ItemSlots();
    for (size_t i = 0; i < slots.size(); ++i) add(slots[i], {"item", -1, static_cast<int32_t>(i)});
    for (const InGame_OfferedBall& ball : host.OfferedItemBalls()) add(ball.node, {"pick", -1, ball.number});
    add(host.CannonFireButton(), {"cannon_fire"});
    return controls;
}

std::optional<Target> TargetAt(const MatchHost& host, platform::Vector2 point) {
    const platform::EventSystem* events = platform::EventSystem::current();
    if (events == nullptr || !host.HasGame()) return std::nullopt;
    // Only the front hit counts. If nothing above it in the tree is known, the result is empty,
    // even when a control lies behind it.
    const auto hits = events->RaycastAll(point);
    if (hits.empty()) return std::nullopt;
    const auto controls = GameControls(host);
    // The hit is often a child, such as a label inside a cell, so the walk goes up through the
    // parents and the nearest known node wins. The target is returned as a copy because the map of
    // controls ends with this call.
    for (const platform::Node* n = hits.front().node.get(); n != nullptr; n = n->Parent()) {
        if (const auto it = controls.find(n); it != controls.end()) return it->second;
        if (auto named = NamedButton(*n)) return named;
    }
    return std::nullopt;
}

}  // namespace

InputRecord DescribeInput(const platform::InputEvent& e, const platform::TimeState& time,
                          const MatchHost* host) {
    InputRecord r;
    r.frame = time.frameCount;
    r.step = time.fixedStepCount;
    r.type = std::string(TypeName(e.type));
    // A key has no position, so hasPoint stays false and the log line gets no coordinates.
    if (e.type == platform::InputEventType::BackKey) return r;
    r.hasPoint = true;
    r.pointer = e.pointerId;
    r.x = e.position.x;
    r.y = e.position.y;
    const bool press =
        e.type == platform::InputEventType::PointerDown || e.type == platform::InputEventType::PointerUp;
    // Moves and cancels skip the hit test and keep an empty target.
    if (press && host != nullptr) {
        if (auto target = TargetAt(*host, e.position)) {
            r.target = target->name;
            r.card = target->card;
            r.index = target->index;
        }
    }
    return r;
}

InputRecord DescribeAppPause(bool paused, const platform::TimeState& time) {
    InputRecord r;
    // Seen while frameCount is 41, the change is recorded for frame 42, which is the number
    // AppPausesBefore(42) matches on replay. The step stays the current count.
    r.frame = time.frameCount + 1;
    r.step = time.fixedStepCount;
    r.type = paused ? "app_pause" : "app_resume";
    return r;
}

std::optional<platform::InputEvent> ToInputEvent(const InputRecord& r) {
    using platform::InputEventType;
    static const std::map<std::string_view, InputEventType> TYPES = {
        {"down", InputEventType::PointerDown},
        {"move", InputEventType::PointerMove},
        {"up", InputEventType::PointerUp},
        {"cancel", InputEventType::PointerCancel},
        {"back", InputEventType::BackKey}};
    const auto it = TYPES.find(r.type);
    if (it == TYPES.end()) return std::nullopt;
    // A "back" record carries no point, so its event gets the record's default pointer 0 and
    // position (0, 0).
    return platform::InputEvent{it->second, r.pointer, {r.x, r.y}};
}

// The split keeps the order within each list. The time is held by reference and read on every
// Pump(), so it must outlive this object.
ReplayInput::ReplayInput(std::vector<InputRecord> records, const platform::TimeState& time) : _time(time) {
    for (InputRecord& r : records)
        (r.type == "app_pause" || r.type == "app_resume" ? _pauses : _events).push_back(std::move(r));
}

void ReplayInput::Pump(platform::InputQueue& queue) {
    // With events at frames 10, 10 and 12, the pump in frame 10 queues two and the third waits.
    // Comparing with <= also releases events whose frame has already passed, where == would block
    // all later ones. A record that gives no event is stepped over.
    while (_nextEvent < _events.size() && _events[_nextEvent].frame <= _time.frameCount) {
        if (auto event = ToInputEvent(_events[_nextEvent])) queue.Push(*event);
        ++_nextEvent;
    }
}

// Hands out each entry once, in recorded order, so a pause and a resume due in the same frame both
// arrive. A second call for that frame returns an empty list.
std::vector<bool> ReplayInput::AppPausesBefore(long frame) {
    std::vector<bool> due;
    while (_nextPause < _pauses.size() && _pauses[_nextPause].frame <= frame)
        due.push_back(_pauses[_nextPause++].type == "app_pause");
    return due;
}

}  // namespace app
