#pragma once
// A registry of named periodic timers on game time: countdowns that report the seconds left and
// counters that report the seconds passed, each ending with a completion. Several listeners can
// follow one key. The first tick comes at once, then one every `intervalTime` seconds, each
// carrying the time since the previous one. One registry per thread.
#include <memory>
#include <string>

#include "VorbelSDK.Runtime/Helper/TimeCheckData.h"
#include "VorbelSDK.Runtime/Utility/DateTime.h"

namespace Helper {

class TimeHelper {
public:
    static VorbelGames::Utility::DateTime Now();

    // Re-registering a key restarts its timer with the new times and keeps its first listeners
    // (those passed again are not added). An empty key does nothing. With `autoComplete` the key
    // is forgotten when the timer completes.
    static void RegisterRemainingTimeEvent(const std::string& key, double completeTime,
                                           const NextListener& next, const CompleteListener& complete,
                                           double intervalTime = 1, bool autoComplete = true);
    static void RegisterElapsedTimeEvent(const std::string& key, double completeTime,
                                         const NextListener& next, const CompleteListener& complete,
                                         double intervalTime = 1, bool autoComplete = true);

    static bool HasTimeCheckEvent(const std::string& key);
    // Listeners of a registered key; an unknown key is left alone.
    static void AddTimeCheckEvent(const std::string& key, const NextListener& next,
                                  const CompleteListener& complete);
    static void RemoveTimeCheckEvent(const std::string& key, const NextListener& next,
                                     const CompleteListener& complete);
    // Stops the timer and forgets the key.
    static void Unregister(const std::string& key);
    static std::shared_ptr<TimeCheckData> Find(const std::string& key);

private:
    enum class Kind { Remaining, Elapsed };
    static void Register(Kind kind, const std::string& key, double completeTime, const NextListener& next,
                         const CompleteListener& complete, double intervalTime, bool autoComplete);
};

}  // namespace Helper
