#pragma once
// A catalogue of templates by category (a scene component): each entry names a template of the
// platform's template catalogue by path. Spawning builds an instance under a parent, through the
// optional instantiate hook; despawning destroys it, through the optional destroy hook.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Cancellation.h"
#include "platform/core/Math.h"
#include "platform/core/Task.h"
#include "platform/ui/Node.h"
#include "platform/ui/TemplateCatalog.h"

namespace VorbelGames::Utility {

struct TemplateDesc {
    std::string TemplateName;
    std::string Path;
    int LimitAmount = 0;
    std::string FullPath() const { return Path + "/" + TemplateName; }
};

class TemplateSystem : public platform::Component {
public:
    enum class From { Resources, List, Addressable };

    // A template found: its path in the platform catalogue and its factory.
    struct Template {
        std::string path;
        platform::TemplateFactory factory;
        explicit operator bool() const { return static_cast<bool>(factory); }
    };

    using InstantiateDelegate = std::function<platform::NodePtr(
        const Template& tmpl, platform::Vector3 position, float rotationZ, platform::Node* parent)>;
    using DestroyDelegate = std::function<void(platform::Node& instance)>;

    InstantiateDelegate InstantiateDelegates;
    DestroyDelegate DestroyDelegates;

    void SetRootPath(std::string path) { _rootPath = std::move(path); }
    const std::string& RootPath() const { return _rootPath; }
    // Appends descriptions to a category.
    void Load(const std::string& category, const std::vector<TemplateDesc>& list);

    // By path (root path / category / name), by catalogue entry, or not at all (Addressable: an empty
    // template). Throws std::out_of_range naming an absent category or name, std::runtime_error
    // "<path> 를 찾을수 없다." when the platform catalogue has no such template.
    Template GetTemplate(const std::string& category, const std::string& name, From from = From::List) const;

    platform::NodePtr Spawn(const std::string& category, const std::string& name, platform::Node* parent,
                            platform::Vector3 position = {}, float rotationZ = 0);
    // Loads over a frame, then builds the instance under `parent` and sets its active state; an
    // instance built after cancellation was requested is released again and the task ends cancelled.
    platform::Task<platform::NodePtr> SpawnAsync(std::string category, std::string name,
                                                 platform::Node* parent, bool active = true,
                                                 platform::CancellationToken token = {},
                                                 From from = From::List);
    void Despawn(platform::Node& instance);

private:
    platform::NodePtr Build(const Template& tmpl, platform::Vector3 position, float rotationZ,
                            platform::Node* parent);
    const TemplateDesc& Describe(const std::string& category, const std::string& name) const;

    std::string _rootPath;
    std::map<std::string, std::vector<TemplateDesc>> _catalogue;
};

}  // namespace VorbelGames::Utility
