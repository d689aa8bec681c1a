/*
 * Runs the thread's input once per frame: sources fill the queue, then each drained event passes
 * the observer and goes to the event system. On the way the module keeps its own record of pressed
 * pointers, last position and the frame of the last back key, which the static Input calls read. A
 * thread-local pointer names the current module, and a new module remembers the one it replaces.
 */
#include "platform/input/InputModule.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/core/PlatformLog.h"
#include "platform/ui/EventSystem.h"

namespace platform {

namespace {
// Not a thread service: the live input module, set and cleared by itself.
thread_local InputModule* t_current = nullptr;
}  // namespace

InputModule::InputModule(MainLoop& loop, InputQueue& queue)
    : _loop(loop), _queue(queue), _previous(t_current) {
    t_current = this;
    _phase = loop.Add(FramePhase::Input, [this] { Process(); });
}

InputModule::~InputModule() {
    // A module that is no longer the current one leaves the pointer alone, so a newer module stays
    // in place.
    if (t_current == this) t_current = _previous;
}

InputModule* InputModule::current() {
    return t_current;
}

void InputModule::AddSource(IInputSource& source) {
    // Adding a source twice has no effect, so it is pumped once a frame. Sources are not owned:
    // one must be removed before it is destroyed.
    if (std::find(_sources.begin(), _sources.end(), &source) == _sources.end()) _sources.push_back(&source);
}

void InputModule::RemoveSource(IInputSource& source) {
    std::erase(_sources, &source);
}

void InputModule::Process() {
    // The usual frame: one source, and nothing comes.
    if (_sources.size() == 1)
        _sources.front()->Pump(_queue);
    else
        PumpAll();
    // Leaving here also keeps frames without input from raising the warning below.
    if (_queue.Empty()) return;
    EventSystem* events = EventSystem::current();
    // Warned once per module. Events are still drained and dispatched without an event system, so
    // the back key and the pointer record keep working.
    if (!events && !_warnedNoEvents) {
        _warnedNoEvents = true;
        PlatformLog::Warning("InputModule: no event system on this thread; pointer input goes nowhere");
    }
    // Handlers may queue more input (a bot reacting to a click); that waits for the next frame.
    for (const InputEvent& e : _queue.Drain()) {
        if (_observer) _observer(e);
        Dispatch(e, events);
    }
}

void InputModule::PumpAll() {
    // The sources as they are now (a pump may add or remove one); a few fit on the stack.
    std::array<IInputSource*, 4> few{};
    std::vector<IInputSource*> many;
    IInputSource* const* sources = few.data();
    if (_sources.size() <= few.size()) {
        std::copy(_sources.begin(), _sources.end(), few.begin());
    } else {
        many = _sources;
        sources = many.data();
    }
    // Counted before the first pump, to match the copy: a source added during the pass is first
    // pumped next frame, and one removed during it may still get its turn.
    const size_t count = _sources.size();
    for (size_t i = 0; i < count; ++i) sources[i]->Pump(_queue);
}

void InputModule::Dispatch(const InputEvent& e, EventSystem* events) {
    switch (e.type) {
        case InputEventType::BackKey:
            // Stored before subscribers run, so GetBackKeyDown is already true inside their
            // handlers. Nothing has to clear it: the comparison fails once the frame count moves
            // on.
            _backKeyFrame = _loop.GetTime().frameCount;
            _onBackKey.OnNext(Unit{});
            return;
        // A second down for an id already held is passed on but not listed again, so touchCount
        // counts each pointer once.
        case InputEventType::PointerDown:
            if (std::find(_pressed.begin(), _pressed.end(), e.pointerId) == _pressed.end())
                _pressed.push_back(e.pointerId);
            _lastPosition = e.position;
            if (events) events->PointerDown(e.pointerId, e.position);
            return;
        case InputEventType::PointerMove:
            _lastPosition = e.position;
            if (events) events->PointerMove(e.pointerId, e.position);
            return;
        case InputEventType::PointerUp:
            std::erase(_pressed, e.pointerId);
            _lastPosition = e.position;
            if (events) events->PointerUp(e.pointerId, e.position);
            return;
        // A cancel ends the press but leaves the last position as it was.
        case InputEventType::PointerCancel:
            std::erase(_pressed, e.pointerId);
            if (events) events->CancelPointer(e.pointerId);
            return;
        // Scrolling changes neither the pressed pointers nor the last position.
        case InputEventType::Scroll:
            if (events) events->Scroll(e.pointerId, e.position, e.scrollDelta);
            return;
    }
}

// Without a current module these calls answer as if there were no input: false, a default Vector2
// and 0.
bool Input::GetBackKeyDown() {
    return t_current && t_current->GetBackKeyDown();
}
Vector2 Input::mousePosition() {
    return t_current ? t_current->lastPointerPosition() : Vector2{};
}
int Input::touchCount() {
    return t_current ? static_cast<int>(t_current->pressedPointers().size()) : 0;
}

}  // namespace platform
