#pragma once
// A small text cipher with a caller-supplied key: AES-CBC with PKCS#7 padding, the key length
// (16, 24 or 32 bytes) choosing AES-128, -192 or -256. Every failure gives the empty text.
#include <string>
#include <string_view>

namespace VorbelGames::Utility {

class AES {
public:
    // `iv` and `key` are Base64 texts. The result is Base64.
    static std::string Encode(std::string_view text, std::string_view iv, std::string_view key);
    // `text` is Base64; the result is the decrypted bytes as text.
    static std::string Decode(std::string_view text, std::string_view iv, std::string_view key);
};

}  // namespace VorbelGames::Utility
