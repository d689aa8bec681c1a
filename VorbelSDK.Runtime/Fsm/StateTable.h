#pragma once
// The states of a machine by name. C++ has no reflection: a machine's states are registered by
// name explicitly (usually in the derived class's constructor, where the original found its
// methods when the component woke). The first registration of a name wins. A state registered
// from a member function can also be requested by that member function.
#include <any>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace VorbelGames::Fsm {

// The failure of a request for a state that is not registered.
inline std::invalid_argument MissingState(const std::string& name) {
    return std::invalid_argument(name + "가 존재하지 않습니다.");
}

template <typename Fn>
class StateTable {
public:
    // False (and nothing changes) when the name is already there.
    bool Add(std::string name, Fn fn, std::any method = {}) {
        if (Find(name)) return false;
        _entries.push_back({std::move(name), std::move(fn), std::move(method)});
        return true;
    }
    const Fn* Find(std::string_view name) const {
        for (auto& e : _entries)
            if (e.name == name) return &e.fn;
        return nullptr;
    }
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    // The name a member function was registered under, or null.
    template <typename M>
    const std::string* NameOf(M method) const {
        for (auto& e : _entries)
            if (auto* m = std::any_cast<M>(&e.method); m && *m == method) return &e.name;
        return nullptr;
    }
    size_t Count() const { return _entries.size(); }

private:
    struct Entry {
        std::string name;
        Fn fn;
        std::any method;
    };
    std::vector<Entry> _entries;
};

}  // namespace VorbelGames::Fsm
