// The secrets file of the data folder: any text gives secrets of the exact form or nothing, and
// what is written reads back the same.
#include "fuzz/FuzzSupport.h"
#include "platform/prefs/PrefsSecrets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<platform::PrefsSecrets> secrets =
        platform::PrefsSecrets::FromJson(fuzz::AsText(data, size));
    if (!secrets) return 0;
    fuzz::Check(secrets->keyNamePassword.size() == platform::PrefsSecrets::PASSWORD_LENGTH &&
                    secrets->cipherPassword.size() == platform::PrefsSecrets::PASSWORD_LENGTH &&
                    secrets->salt.size() == platform::PrefsSecrets::SALT_SIZE,
                "secrets have their exact sizes");
    fuzz::Check(platform::PrefsSecrets::FromJson(secrets->ToJson()) == secrets, "written secrets read back");
    return 0;
}
