/*
 * Joins Base64 and the platform's AES-CBC into text-to-text calls: Encode decodes the iv and key,
 * encrypts and returns Base64, and Decode undoes this with the same iv and key.
 */
#include "VorbelSDK.Runtime/Storage/AES.h"

#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Base64.h"

namespace VorbelGames::Utility {

using platform::Base64;
using platform::Bytes;

std::string AES::Encode(std::string_view text, std::string_view iv, std::string_view key) {
    // Empty text skips the cipher, even with an unusable key, and Decode likewise turns it back
    // into empty text.
    if (text.empty()) return {};
    const std::optional<Bytes> ivBytes = Base64::Decode(iv);
    const std::optional<Bytes> keyBytes = Base64::Decode(key);
    if (!ivBytes || !keyBytes) return {};
    const std::optional<Bytes> cipher =
        platform::AesCbc::Encrypt(*keyBytes, *ivBytes, platform::ToBytes(text));
    return cipher ? Base64::Encode(*cipher) : std::string();
}

std::string AES::Decode(std::string_view text, std::string_view iv, std::string_view key) {
    if (text.empty()) return {};
    const std::optional<Bytes> cipher = Base64::Decode(text);
    const std::optional<Bytes> ivBytes = Base64::Decode(iv);
    const std::optional<Bytes> keyBytes = Base64::Decode(key);
    if (!cipher || !ivBytes || !keyBytes) return {};
    const std::optional<Bytes> plain = platform::AesCbc::Decrypt(*keyBytes, *ivBytes, *cipher);
    // An empty result can mean empty input, undecodable Base64 or a failed decryption; the caller
    // cannot tell which.
    return plain ? platform::ToText(*plain) : std::string();
}

}  // namespace VorbelGames::Utility
