#pragma once
// The resource-load helper of the start-up: late-bound sprite-atlas requests (an atlas a view asks
// for by name once it is drawn) are answered by one handler that only notes the name in the log,
// as every sprite here is found by path. Initialize may run more than once; the handler is set once.
#include <functional>
#include <string>

namespace Tarnok {

class ResourcesLoadHelper {
public:
    static constexpr const char* LOG_CATEGORY = "ResourcesLoadHelper";

    static void Initialize();
    static bool IsInitialized();
    // A view's late request for the atlas `atlasName`; without the handler it goes unanswered.
    static void RequestAtlas(const std::string& atlasName);
};

}  // namespace Tarnok
