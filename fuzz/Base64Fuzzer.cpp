// Strict Base64: a text decodes only when it is the canonical encoding of its bytes, and every
// byte string encodes to a text that decodes back to it.
#include "fuzz/FuzzSupport.h"
#include "platform/crypto/Base64.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    if (const std::optional<platform::Bytes> decoded = platform::Base64::Decode(text)) {
        fuzz::Check(platform::Base64::Encode(*decoded) == text, "only canonical texts decode");
    }
    const platform::Bytes bytes(data, data + size);
    const std::optional<platform::Bytes> back = platform::Base64::Decode(platform::Base64::Encode(bytes));
    fuzz::Check(back && *back == bytes, "an encoding decodes back to its bytes");
    return 0;
}
