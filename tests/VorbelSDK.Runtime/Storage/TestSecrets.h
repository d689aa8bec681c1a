#pragma once
// Fixed secrets for tests, so that stored names and values can be compared with known texts.
#include "platform/prefs/PrefsSecrets.h"

inline platform::PrefsSecrets TestSecrets() {
    return {"00112233445566778899aabbccddeeff", "ffeeddccbbaa99887766554433221100", {1, 2, 3, 4, 5, 6, 7, 8}};
}
