/*
 * Collects platform log lines into a bounded queue between OnEnable and OnDisable, with the
 * listener id telling whether it is attached.
 */
#include "VorbelSDK.Runtime/Logging/Console.h"

#include <memory>

namespace VorbelGames::Utility {

void Console::OnKeyPressed(int key) {
    if (key == toggleKey) visible = !visible;
}

void Console::OnEnable() {
    // A second listener would store each line twice.
    if (_listener) return;
    // Held weakly: the platform log must not keep a destroyed console alive or call into it.
    std::weak_ptr<Console> self = std::static_pointer_cast<Console>(shared_from_this());
    _listener = platform::PlatformLog::AddListener([self](platform::LogType type, std::string_view line) {
        if (auto console = self.lock()) console->Add(type, line);
    });
}

void Console::OnDisable() {
    if (!_listener) return;
    platform::PlatformLog::RemoveListener(_listener);
    _listener = 0;
}

void Console::Add(platform::LogType type, std::string_view line) {
    _entries.push_back({std::string(line), {}, type});
    // A logMax of zero or less keeps nothing, not even the line just added; a lowered limit takes
    // effect with the next line.
    const size_t keep = logMax > 0 ? static_cast<size_t>(logMax) : 0;
    while (_entries.size() > keep) _entries.pop_front();
}

}  // namespace VorbelGames::Utility
