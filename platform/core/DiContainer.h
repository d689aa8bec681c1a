#pragma once
// Dependency injection: instance bindings by type and optional id, looked up here or in the parent
// container (a scene's container sits under the project's), and instantiation through the container
// for types that take it in an Inject(DiContainer&) member.
#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>

namespace platform {

class DiContainer {
public:
    explicit DiContainer(DiContainer* parent = nullptr) : _parent(parent) {}

    template <typename T>
    void BindInstance(std::shared_ptr<T> instance, const std::string& id = "") {
        _bindings[Key{std::type_index(typeid(T)), id}] = std::move(instance);
    }
    // Binds an object owned elsewhere; it must outlive the container's use of it.
    template <typename T>
    void BindInstance(T& instance, const std::string& id = "") {
        BindInstance<T>(std::shared_ptr<T>(&instance, [](T*) {}), id);
    }

    template <typename T>
    std::shared_ptr<T> TryResolve(const std::string& id = "") const {
        auto it = _bindings.find(Key{std::type_index(typeid(T)), id});
        if (it != _bindings.end()) return std::any_cast<std::shared_ptr<T>>(it->second);
        return _parent ? _parent->TryResolve<T>(id) : nullptr;
    }
    template <typename T>
    T& Resolve(const std::string& id = "") const {
        auto p = TryResolve<T>(id);
        if (!p)
            throw std::runtime_error(std::string("DiContainer: no binding for ") + typeid(T).name() +
                                     (id.empty() ? "" : " with id " + id));
        return *p;
    }
    template <typename T>
    bool HasBinding(const std::string& id = "") const {
        return TryResolve<T>(id) != nullptr;
    }
    void Unbind(const std::type_index& type, const std::string& id = "") { _bindings.erase(Key{type, id}); }

    // Builds a T from the arguments, then hands it the container when it asks for it.
    template <typename T, typename... Args>
    std::shared_ptr<T> Instantiate(Args&&... args) {
        auto obj = std::make_shared<T>(std::forward<Args>(args)...);
        Inject(*obj);
        return obj;
    }
    template <typename T>
    void Inject(T& obj) {
        if constexpr (requires { obj.Inject(*this); }) obj.Inject(*this);
    }

    DiContainer* Parent() const { return _parent; }

private:
    struct Key {
        std::type_index type;
        std::string id;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return k.type.hash_code() ^ (std::hash<std::string>{}(k.id) << 1);
        }
    };
    DiContainer* _parent;
    std::unordered_map<Key, std::any, KeyHash> _bindings;
};

}  // namespace platform
