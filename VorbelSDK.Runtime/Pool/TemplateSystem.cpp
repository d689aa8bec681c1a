/*
 * Finds templates by category and name and builds nodes from them, at once or a frame later.
 * GetTemplate turns the request into a catalogue path and a factory, and Build makes and places
 * the instance. InstantiateDelegates and DestroyDelegates, when set, take over the making and the
 * destroying completely.
 */
#include "VorbelSDK.Runtime/Pool/TemplateSystem.h"

#include <stdexcept>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "platform/core/Awaitables.h"

namespace VorbelGames::Utility {

using platform::Node;
using platform::NodePtr;
using platform::TemplateCatalog;

// Appends to what the category already holds. Describe returns the first match, so of two entries
// with the same name the one loaded earlier wins.
void TemplateSystem::Load(const std::string& category, const std::vector<TemplateDesc>& list) {
    auto& entries = _catalogue[category];
    entries.insert(entries.end(), list.begin(), list.end());
}

const TemplateDesc& TemplateSystem::Describe(const std::string& category, const std::string& name) const {
    auto it = _catalogue.find(category);
    if (it == _catalogue.end()) throw std::out_of_range("TemplateSystem: no category " + category);
    for (const auto& desc : it->second)
        if (desc.TemplateName == name) return desc;
    throw std::out_of_range("TemplateSystem: no template " + name + " in category " + category);
}

TemplateSystem::Template TemplateSystem::GetTemplate(const std::string& category, const std::string& name,
                                                     From from) const {
    std::string path;
    switch (from) {
        case From::Addressable:
            // An empty template without path or factory; SpawnAsync rejects this source before it
            // gets here.
            return {};
        case From::Resources:
            // A root of "Root", category "Popup" and name "Shop" give "Root/Popup/Shop"; the
            // loaded lists are not consulted.
            path = _rootPath + "/" + category + "/" + name;
            break;
        case From::List:
            path = Describe(category, name).FullPath();
            break;
    }
    // Checked at lookup, so an unknown path fails before anything is built.
    if (!TemplateCatalog::Has(path)) throw std::runtime_error(path + " 를 찾을수 없다.");
    return {path, [path] { return TemplateCatalog::Instantiate(path); }};
}

NodePtr TemplateSystem::Build(const Template& tmpl, platform::Vector3 position, float rotationZ,
                              Node* parent) {
    // The hook replaces all the steps below, so parent, position and rotation are its job.
    if (InstantiateDelegates) return InstantiateDelegates(tmpl, position, rotationZ, parent);
    NodePtr instance = tmpl.factory();
    if (parent) instance->SetParent(parent);
    instance->Transform().SetLocalPosition(position);
    instance->Transform().localEulerAngles.z = rotationZ;
    return instance;
}

NodePtr TemplateSystem::Spawn(const std::string& category, const std::string& name, Node* parent,
                              platform::Vector3 position, float rotationZ) {
    Template tmpl = GetTemplate(category, name, From::List);
    VorbelGames::Logging::Log::Verbose("TemplateSystem", name);
    return Build(tmpl, position, rotationZ, parent);
}

// The strings are taken by value because the coroutine goes on after the caller's arguments may be
// gone.
platform::Task<NodePtr> TemplateSystem::SpawnAsync(std::string category, std::string name, Node* parent,
                                                   bool active, platform::CancellationToken token,
                                                   From from) {
    if (from == From::Addressable)
        throw std::runtime_error(
            name + "로 에셋틀 찾으려면 VB_ADDRESSABLE_SUPPORT를 Define Symbols에 선언해줘야 한다.");
    Template tmpl = GetTemplate(category, name, from);
    // Parent and system may both be destroyed during the wait, so only weak references are carried
    // across it.
    platform::WeakNode weakParent = parent ? parent->weak_from_this() : platform::WeakNode{};
    std::weak_ptr<TemplateSystem> self = platform::WeakOf(this);
    co_await platform::NextFrame();  // the load; cancellation is looked at once the instance exists
    // A system that is gone ends the task as cancelled before any of its members is used.
    if (auto alive = self.lock(); !alive || alive->IsDestroyed())
        throw platform::OperationCanceledException();
    auto parentNow = weakParent.lock();
    // A parent destroyed in the meantime is no error: the instance is built without one.
    NodePtr instance = Build(tmpl, {}, 0, parentNow && !parentNow->IsDestroyed() ? parentNow.get() : nullptr);
    if (token.IsCancellationRequested()) {
        // Goes through Despawn so that DestroyDelegates also receives instances dropped by
        // cancellation.
        Despawn(*instance);
        throw platform::OperationCanceledException();
    }
    instance->SetActive(active);
    co_return instance;
}

void TemplateSystem::Despawn(Node& instance) {
    if (DestroyDelegates) {
        DestroyDelegates(instance);
        return;
    }
    instance.Destroy();
}

}  // namespace VorbelGames::Utility
