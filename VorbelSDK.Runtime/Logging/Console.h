#pragma once
// An on-screen log console (a scene component): while enabled it collects every line of the
// platform log, keeping the newest `logMax`, and a key flips whether it wants to be seen. It draws
// nothing itself; an application that shows it reads Entries() and `visible`.
#include <deque>
#include <string>

#include "platform/core/PlatformLog.h"
#include "platform/ui/Node.h"

namespace VorbelGames::Utility {

class Console : public platform::Component {
public:
    struct Entry {
        std::string message;
        std::string stackTrace;  // the platform log carries none: always empty here
        platform::LogType type = platform::LogType::Log;
    };

    static constexpr int DEFAULT_LOG_MAX = 200;
    static constexpr int BACK_QUOTE = '`';

    int logMax = DEFAULT_LOG_MAX;
    // The key code (a character code for printable keys) that flips `visible`.
    int toggleKey = BACK_QUOTE;
    bool visible = false;

    // Oldest first.
    const std::deque<Entry>& Entries() const { return _entries; }
    void Clear() { _entries.clear(); }

    // A key the front end saw pressed.
    void OnKeyPressed(int key);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Add(platform::LogType type, std::string_view line);

    std::deque<Entry> _entries;
    int _listener = 0;  // 0: not listening
};

}  // namespace VorbelGames::Utility
