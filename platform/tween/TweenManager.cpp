#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <utility>

namespace platform {

// Owned by the loop's Tween-phase callback: when the loop goes, its callback lists go, and this
// link takes the loop's manager with it.
struct TweenManager::LoopLink {
    MainLoop* loop;
    bool managerGone = false;
    explicit LoopLink(MainLoop* l) : loop(l) {}
    ~LoopLink();
};

namespace {
// Trivially destructible, so it stays readable until the thread ends: a loop that outlives the
// registry below (both are thread_locals) asks it instead of the destroyed registry.
// Not a thread service: the registry's end-of-thread flag.
thread_local bool tRegistryGone = false;

struct Registry {
    std::vector<std::pair<MainLoop*, std::unique_ptr<TweenManager>>> managers;
    ~Registry() {
        tRegistryGone = true;
        auto gone = std::move(managers);
    }
};
// Not a thread service: one manager per live loop, which goes with its loop.
thread_local Registry tRegistry;
}  // namespace

TweenManager::LoopLink::~LoopLink() {
    if (managerGone || tRegistryGone) return;
    auto& list = tRegistry.managers;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& e) { return e.first == loop; });
    if (it == list.end()) return;
    auto manager = std::move(it->second);
    list.erase(it);
    manager.reset();
}

TweenManager& TweenManager::Current() {
    return For(MainLoop::Current());
}

TweenManager& TweenManager::For(MainLoop& loop) {
    auto& list = tRegistry.managers;
    for (auto& [l, m] : list)
        if (l == &loop) return *m;
    std::unique_ptr<TweenManager> manager(new TweenManager(loop));
    auto* raw = manager.get();
    list.emplace_back(&loop, std::move(manager));
    return *raw;
}

TweenManager::TweenManager(MainLoop& loop) : _loop(loop) {
    auto link = std::make_shared<LoopLink>(&loop);
    _link = link;
    _phase = loop.Add(FramePhase::Tween, [this, link] { Update(); });
}

TweenManager::~TweenManager() {
    if (auto link = _link.lock()) link->managerGone = true;
    // The loop is going: its tweens end here, without touching targets or running callbacks.
    for (auto& t : _tweens) {
        t->_active = false;
        t->_isPlaying = false;
    }
    _phase.Dispose();
}

void TweenManager::Add(TweenPtr tween) {
    _tweens.push_back(std::move(tween));
}

void TweenManager::Update() {
    const TimeState& time = _loop.GetTime();
    // Tweens added by callbacks during this run land past `count` and start next frame.
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* t = _tweens[i].get();  // the list only grows until Sweep, so the tween stays owned
        if (!t->_active || t->_nested) continue;
        t->Update(t->_independentUpdate ? time.unscaledDeltaTime : time.deltaTime);
    }
    // Nothing leaves the list but by a kill or a nesting: without one since the last sweep, the
    // sweep would keep every tween.
    if (Tween::Departures() != _sweptDepartures) Sweep();
}

void TweenManager::Sweep() {
    std::erase_if(_tweens, [](const TweenPtr& t) { return !t->_active || t->_nested; });
    _sweptDepartures = Tween::Departures();
}

size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(std::count_if(_tweens.begin(), _tweens.end(),
                                             [](const TweenPtr& t) { return t->_active && !t->_nested; }));
}

std::vector<TweenPtr> TweenManager::ById(std::string_view id) const {
    std::vector<TweenPtr> out;
    for (auto& t : _tweens)
        if (t->_active && !t->_nested && t->_id == id) out.push_back(t);
    return out;
}

std::vector<TweenPtr> TweenManager::ByTarget(const std::weak_ptr<void>& target) const {
    std::vector<TweenPtr> out;
    auto locked = target.lock();
    if (!locked) return out;
    for (auto& t : _tweens)
        if (t->_active && !t->_nested && t->MatchesTargetKey(locked.get())) out.push_back(t);
    return out;
}

std::vector<TweenPtr> TweenManager::All() const {
    std::vector<TweenPtr> out;
    for (auto& t : _tweens)
        if (t->_active && !t->_nested) out.push_back(t);
    return out;
}

// The static lookups of Tween work on snapshots: a callback may add or kill tweens meanwhile.
namespace {
template <typename Fn>
int ForEach(const std::vector<TweenPtr>& tweens, Fn fn) {
    int n = 0;
    for (auto& t : tweens) {
        if (!t->IsActive()) continue;
        fn(*t);
        ++n;
    }
    return n;
}
}  // namespace

int Tween::KillById(std::string_view id, bool complete) {
    return ForEach(TweenManager::Current().ById(id), [&](Tween& t) { t.Kill(complete); });
}
int Tween::KillTarget(const std::weak_ptr<void>& target, bool complete) {
    return ForEach(TweenManager::Current().ByTarget(target), [&](Tween& t) { t.Kill(complete); });
}
int Tween::KillAll(bool complete) {
    return ForEach(TweenManager::Current().All(), [&](Tween& t) { t.Kill(complete); });
}
int Tween::PauseById(std::string_view id) {
    return ForEach(TweenManager::Current().ById(id), [](Tween& t) { t.Pause(); });
}
int Tween::PauseTarget(const std::weak_ptr<void>& target) {
    return ForEach(TweenManager::Current().ByTarget(target), [](Tween& t) { t.Pause(); });
}
int Tween::PlayById(std::string_view id) {
    return ForEach(TweenManager::Current().ById(id), [](Tween& t) { t.Play(); });
}
int Tween::PlayTarget(const std::weak_ptr<void>& target) {
    return ForEach(TweenManager::Current().ByTarget(target), [](Tween& t) { t.Play(); });
}
int Tween::RestartById(std::string_view id, bool includeDelay) {
    return ForEach(TweenManager::Current().ById(id), [&](Tween& t) { t.Restart(includeDelay); });
}
int Tween::CompleteById(std::string_view id) {
    return ForEach(TweenManager::Current().ById(id), [](Tween& t) { t.Complete(); });
}
int Tween::CompleteTarget(const std::weak_ptr<void>& target) {
    return ForEach(TweenManager::Current().ByTarget(target), [](Tween& t) { t.Complete(); });
}
bool Tween::IsTweening(std::string_view id) {
    for (auto& t : TweenManager::Current().ById(id))
        if (t->IsPlaying()) return true;
    return false;
}
bool Tween::IsTweening(const std::weak_ptr<void>& target) {
    for (auto& t : TweenManager::Current().ByTarget(target))
        if (t->IsPlaying()) return true;
    return false;
}
std::vector<TweenPtr> Tween::TweensById(std::string_view id) {
    return TweenManager::Current().ById(id);
}
std::vector<TweenPtr> Tween::TweensByTarget(const std::weak_ptr<void>& target) {
    return TweenManager::Current().ByTarget(target);
}

}  // namespace platform
