#pragma once
// Dispatches the queued input in FramePhase::Input: pointer events go to the thread's event system
// (hit test, handlers), the back key raises OnBackKey and holds GetBackKeyDown for the rest of the
// frame. Sources registered with AddSource (scripted players) pump their events into the queue
// first, so they take exactly the path of the mouse and of touches.
#include <functional>
#include <vector>

#include "platform/core/MainLoop.h"
#include "platform/core/Subject.h"
#include "platform/core/Subscription.h"
#include "platform/input/InputQueue.h"

namespace platform {

class EventSystem;

class IInputSource {
public:
    virtual ~IInputSource() = default;
    // Adds this frame's events to the queue.
    virtual void Pump(InputQueue& queue) = 0;
};

class InputModule {
public:
    // Registers with the loop's input phase and becomes the thread's current module.
    InputModule(MainLoop& loop, InputQueue& queue);
    ~InputModule();
    InputModule(const InputModule&) = delete;
    InputModule& operator=(const InputModule&) = delete;

    static InputModule* current();

    // Pumps the sources and dispatches the queue (the loop calls it each frame).
    void Process();

    void AddSource(IInputSource& source);
    void RemoveSource(IInputSource& source);

    // Sees every event just before it is dispatched, whoever queued it (the window, a bot, a
    // replay): the one place a front end's commands can be recorded. One observer; empty: none.
    using DispatchObserver = std::function<void(const InputEvent&)>;
    void SetDispatchObserver(DispatchObserver observer) { _observer = std::move(observer); }

    bool GetBackKeyDown() const { return _backKeyFrame == _loop.GetTime().frameCount; }
    Observable<Unit> OnBackKey() const { return _onBackKey.AsObservable(); }
    Vector2 lastPointerPosition() const { return _lastPosition; }
    // Pointer ids that are down now.
    const std::vector<int>& pressedPointers() const { return _pressed; }

private:
    void PumpAll();
    void Dispatch(const InputEvent& e, EventSystem* events);

    MainLoop& _loop;
    InputQueue& _queue;
    Subscription _phase;
    std::vector<IInputSource*> _sources;
    DispatchObserver _observer;
    Subject<Unit> _onBackKey;
    long _backKeyFrame = -1;
    Vector2 _lastPosition;
    std::vector<int> _pressed;
    bool _warnedNoEvents = false;
    InputModule* _previous = nullptr;
};

// Engine-style static access to the current module.
class Input {
public:
    // The back key was pressed this frame.
    static bool GetBackKeyDown();
    static Vector2 mousePosition();
    static int touchCount();
};

}  // namespace platform
