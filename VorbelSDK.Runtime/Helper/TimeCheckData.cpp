/*
 * Holds the listeners of one timer and reports its progress and its end to them. Both reports walk
 * a copy of the list, so a listener removed during a report is still called in that round and one
 * added waits for the next.
 */
#include "VorbelSDK.Runtime/Helper/TimeCheckData.h"

#include <algorithm>

namespace Helper {

void TimeCheckEvent::AddNext(const NextListener& l) {
    if (l) _next.push_back(l);
}
void TimeCheckEvent::RemoveNext(const NextListener& l) {
    // Erases one matching entry, so a listener added twice needs two removals.
    if (auto it = std::find(_next.begin(), _next.end(), l); it != _next.end()) _next.erase(it);
}
void TimeCheckEvent::AddComplete(const CompleteListener& l) {
    if (l) _complete.push_back(l);
}
void TimeCheckEvent::RemoveComplete(const CompleteListener& l) {
    if (auto it = std::find(_complete.begin(), _complete.end(), l); it != _complete.end())
        _complete.erase(it);
}
void TimeCheckEvent::RaiseNext(double seconds) const {
    auto listeners = _next;  // a listener may add or remove listeners
    for (auto& l : listeners) l(seconds);
}
void TimeCheckEvent::RaiseComplete() const {
    auto listeners = _complete;
    for (auto& l : listeners) l();
}

void TimeCheckData::AddEvents(const NextListener& next, const CompleteListener& complete) {
    Event.AddNext(next);
    Event.AddComplete(complete);
}

void TimeCheckData::RemoveEvents(const NextListener& next, const CompleteListener& complete) {
    if (next) Event.RemoveNext(next);
    if (complete) Event.RemoveComplete(complete);
}

void TimeCheckData::Clear() {
    // Stopped first: a Dispose after the listeners would also end a tick that one of them had just
    // started here.
    TimeCheckDisposable.Dispose();
    Event.RaiseComplete();
}

}  // namespace Helper
