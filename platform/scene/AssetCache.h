#pragma once
// A cache of shared assets by key: users hold the shared_ptr; UnloadUnused drops every entry that
// only the cache still holds. Register UnloadUnused with Resources::AddUnloadHandler to take part in
// "unload unused assets".
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

template <typename T>
class AssetCache {
public:
    using Loader = std::function<std::shared_ptr<T>()>;

    // The cached asset, or the loader's result (cached when not null).
    std::shared_ptr<T> GetOrLoad(const std::string& key, const Loader& loader) {
        auto it = _entries.find(key);
        if (it != _entries.end()) return it->second;
        auto asset = loader();
        if (asset) _entries.emplace(key, asset);
        return asset;
    }
    std::shared_ptr<T> Find(const std::string& key) const {
        auto it = _entries.find(key);
        return it == _entries.end() ? nullptr : it->second;
    }
    size_t UnloadUnused() {
        size_t dropped = 0;
        for (auto it = _entries.begin(); it != _entries.end();) {
            if (it->second.use_count() == 1) {
                it = _entries.erase(it);
                ++dropped;
            } else {
                ++it;
            }
        }
        return dropped;
    }
    size_t Count() const { return _entries.size(); }
    void Clear() { _entries.clear(); }

private:
    std::map<std::string, std::shared_ptr<T>> _entries;
};

}  // namespace platform
