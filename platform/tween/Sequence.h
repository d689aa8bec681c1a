#pragma once
// A timeline of tweens, intervals and callbacks, played as one tween (with its own delay, loops,
// ease and callbacks). Elements keep their place on the timeline; the time a frame leaves over
// past one element's end plays into the next. A nested tween's own delay becomes part of its
// place. Build a sequence before it first plays; a tween inside it is controlled by it alone.
//
// Callbacks on the timeline (AppendCallback, InsertCallback) run when playback passes them going
// forwards; a Restart or rewind makes them due again.
#include <memory>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace platform {

class Sequence final : public TweenChain<Sequence> {
public:
    Ptr Append(const TweenPtr& tween);
    // At the start of the previous Append or Insert.
    Ptr Join(const TweenPtr& tween);
    Ptr Insert(float atPosition, const TweenPtr& tween);
    Ptr AppendInterval(float seconds);
    // Moves everything later by `seconds`.
    Ptr PrependInterval(float seconds);
    Ptr AppendCallback(TweenCallback callback);
    Ptr InsertCallback(float atPosition, TweenCallback callback);

    size_t ElementCount() const { return _items.size(); }

private:
    friend class Tween;  // Tween::NewSequence builds sequences
    Sequence();

    struct Item {
        TweenPtr tween;  // or else a callback
        TweenCallback callback;
        double start = 0;
        double length = 0;
        bool passed = false;  // callbacks: playback is past it
    };

    Ptr InsertAt(double position, const TweenPtr& tween);
    Ptr InsertCallbackAt(double position, TweenCallback callback);
    void RequireOpen(const char* operation) const;
    void AddItem(Item item);
    bool OnStartup() override { return true; }
    void Render(long loop, double from, double to, bool isFinal, bool fireCallbacks, bool forward) override;
    void OnKilled() override;
    double InnerPosition(long loop, double fraction) const;
    // Moves every element from timeline position a to b; false when a callback took over.
    bool MoveElements(double a, double b, bool fireCallbacks, bool forward);

    std::vector<Item> _items;  // ordered by start; equal starts keep the order they were added in
    double _lastInsertStart = 0;
    double _inner = 0;  // the timeline position the elements were last moved to
};

}  // namespace platform
