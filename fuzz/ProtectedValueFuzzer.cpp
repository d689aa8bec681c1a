// The protected-value decode: a stored text from the device store (which the player can edit)
// goes through strict Base64, AES-CBC with its padding check and the digest check, and what
// survives goes through the typed parsers. Nothing may crash, and a sealed value unseals to itself.
#include <memory>

#include "VorbelSDK.Runtime/Storage/AES.h"
#include "VorbelSDK.Runtime/Storage/ProtectedPrefs.h"
#include "VorbelSDK.Runtime/Storage/ProtectedRecordCodec.h"
#include "fuzz/FuzzSupport.h"
#include "platform/prefs/MemoryPlayerPrefsStore.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

using VorbelGames::Utility::ProtectedPrefs;
using VorbelGames::Utility::ProtectedRecordCodec;

// Fixed secrets, so that every run derives the same keys (once, at start-up).
platform::PrefsSecrets FuzzSecrets() {
    return {"00112233445566778899aabbccddeeff", "ffeeddccbbaa99887766554433221100", {1, 2, 3, 4, 5, 6, 7, 8}};
}

std::shared_ptr<platform::MemoryPlayerPrefsStore> g_store;

void ReadTyped(const ProtectedPrefs& prefs) {
    (void)prefs.GetInt("k", 7);
    (void)prefs.GetFloat("k", 1.5f);
    (void)prefs.GetBool("k", true);
    (void)prefs.GetString("k", "d");
    (void)prefs.GetColour32("c");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLogs();
    g_store = std::make_shared<platform::MemoryPlayerPrefsStore>();
    platform::PlayerPrefs::UseStore(g_store, FuzzSecrets());
    (void)ProtectedRecordCodec::ForCurrentThread();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    const auto codec = ProtectedRecordCodec::ForCurrentThread();
    const ProtectedPrefs prefs;

    // As a stored text, straight from the file (what every typed getter unseals first).
    (void)codec->Unseal(text);

    // As a value that passed its checks: the typed parsers see arbitrary text.
    const std::string sealed = codec->Seal(text);
    fuzz::Check(codec->Unseal(sealed) == text, "a sealed value unseals to itself");
    g_store->SetString(codec->NameOf("", "k"), sealed);
    g_store->SetString(codec->NameOf("", "c-r"), sealed);
    ReadTyped(prefs);

    // The SDK's text cipher with a fixed 128-bit key and IV.
    (void)VorbelGames::Utility::AES::Decode(text, "AAECAwQFBgcICQoLDA0ODw==", "DxAREhMUFRYXGBkaGxwdHg==");
    g_store->DeleteAll();
    return 0;
}
