#pragma once
// Ends a view's subscriptions with its lifetime: items pass until the view is popped or hidden.
#include "platform/core/Subject.h"
#include "vorbel.navigation.runtime/ViewController.h"

namespace VorbelGames::Navigation {

class ViewControllerExtension {
public:
    template <typename T>
    static platform::Observable<T> TakeUntilPopped(const platform::Observable<T>& source,
                                                   ViewController& view) {
        return source.TakeUntil(view.OnPopAsObservable());
    }
    template <typename T>
    static platform::Observable<T> TakeUntilHid(const platform::Observable<T>& source, ViewController& view) {
        return source.TakeUntil(view.OnHideAsObservable());
    }
};

}  // namespace VorbelGames::Navigation
