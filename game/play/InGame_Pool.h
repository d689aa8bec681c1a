#pragma once
// Short-lived view objects (balls, board entries, pop-ups, effects) come from named pools and go
// back when their animation ends. The game's pool manager implements it; InGame_TemplatePool is a
// pool of its own over the template catalogue ("Pool/Ui/" + name), used until that manager exists.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Node.h"

class InGame_Pool {
public:
    virtual ~InGame_Pool() = default;
    // An active instance of the named entry under `parent`, placed at local position zero and
    // scale one; null (and a logged error) when no entry has that name.
    virtual platform::NodePtr Spawn(std::string_view name, platform::Node& parent) = 0;
    // Back to its pool: deactivated and kept for the next Spawn of its name.
    virtual void Despawn(platform::Node& node) = 0;
};

class InGame_TemplatePool final : public InGame_Pool {
public:
    static constexpr std::string_view TEMPLATE_PREFIX = "Pool/Ui/";
    static constexpr std::string_view LOG_CATEGORY = "InGame_TemplatePool";

    InGame_TemplatePool();
    ~InGame_TemplatePool() override;

    platform::NodePtr Spawn(std::string_view name, platform::Node& parent) override;
    void Despawn(platform::Node& node) override;

    // Instances of `name` out of the pool now, and kept for reuse.
    size_t SpawnedCount(std::string_view name) const;
    size_t FreeCount(std::string_view name) const;

private:
    struct Entry {
        std::vector<platform::NodePtr> free;
        std::vector<platform::WeakNode> spawned;
    };
    Entry* EntryOf(const platform::Node& node);

    platform::NodePtr _storage;  // inactive root that holds despawned instances
    std::map<std::string, Entry, std::less<>> _entries;
};
