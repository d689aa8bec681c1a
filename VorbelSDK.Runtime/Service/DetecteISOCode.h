#pragma once
// Language and country codes of the system, as the phone's locale and telephony give them. On a
// desktop the locale comes from the process locale settings and there is no network country.
#include <string>

namespace VorbelGames {

class DetecteISOCode {
public:
    // The locale's language as the system gives it; writes "Android lang: " + code.
    static std::string GetLanguageCode();
    // The mobile network's country, lower-cased (empty without telephony); writes
    // "Android U-SIM Country: " + code.
    static std::string GetSimCountryCode();
    // The network country when there is one, else the locale's country lower-cased (after writing
    // "Android Country: " + the country).
    static std::string GetCountryCode();
};

}  // namespace VorbelGames
