#pragma once
// View and pool templates: named factories that build a node tree (with its controller components).
// "Instantiating a template" calls its factory. Per thread, with a reset for tests.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Node.h"

namespace platform {

using TemplateFactory = std::function<NodePtr()>;

class TemplateCatalog {
public:
    // Registers (or replaces) the factory for `path`, e.g. "Pool/Ui/BingoBall".
    static void Register(const std::string& path, TemplateFactory factory);
    static void Unregister(const std::string& path);
    static bool Has(const std::string& path);
    // Builds an instance and puts it under `parent` when given; throws std::out_of_range naming the
    // path when no factory is registered, std::runtime_error when the factory builds nothing.
    static NodePtr Instantiate(const std::string& path, Node* parent = nullptr);
    // As Instantiate, but nullptr for an unknown path.
    static NodePtr TryInstantiate(const std::string& path, Node* parent = nullptr);
    static std::vector<std::string> Paths();  // sorted
};

}  // namespace platform
