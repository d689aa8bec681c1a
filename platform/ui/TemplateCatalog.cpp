/*
 * Keeps a per-thread map from path to factory and builds node trees from it on demand. Both
 * instantiate calls share one build path and differ only in how they treat an unknown path.
 */
#include "platform/ui/TemplateCatalog.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "platform/core/ThreadServices.h"

namespace platform {

namespace {
thread_local std::map<std::string, TemplateFactory> t_templates;
}

void TemplateCatalog::Register(const std::string& path, TemplateFactory factory) {
    if (!factory) throw std::invalid_argument("TemplateCatalog::Register: empty factory for " + path);
    t_templates[path] = std::move(factory);
}

void TemplateCatalog::Unregister(const std::string& path) {
    t_templates.erase(path);
}

bool TemplateCatalog::Has(const std::string& path) {
    return t_templates.count(path) != 0;
}

NodePtr TemplateCatalog::TryInstantiate(const std::string& path, Node* parent) {
    auto it = t_templates.find(path);
    if (it == t_templates.end()) return nullptr;
    // Copying also keeps the running factory alive if it replaces or unregisters its own path,
    // which would destroy the map's copy.
    auto factory = it->second;  // the factory may register more templates
    NodePtr node = factory();
    if (!node) throw std::runtime_error("TemplateCatalog: the template " + path + " built nothing");
    // The parent is set only after the whole tree is built, so a factory that throws or returns
    // null leaves the parent untouched.
    if (parent) node->SetParent(parent);
    return node;
}

NodePtr TemplateCatalog::Instantiate(const std::string& path, Node* parent) {
    if (!Has(path)) throw std::out_of_range("TemplateCatalog: no template named " + path);
    return TryInstantiate(path, parent);
}

std::vector<std::string> TemplateCatalog::Paths() {
    std::vector<std::string> out;
    // The map iterates in key order, which is what makes the result sorted.
    for (const auto& [path, f] : t_templates) out.push_back(path);
    return out;
}

namespace {
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Views, "platform.TemplateCatalog",
                                              [] { t_templates.clear(); }};
}  // namespace

}  // namespace platform
