#pragma once
// The record form of the protected preference stores. A key is stored under the MD5 of
// prefix + key + the key-name salt; a value is stored as Base64 of AES-256-CBC of the value followed
// by its own MD5, so that a changed stored text reads as the caller's default.
//
// One fixed IV serves every value, so equal values give equal stored texts: the stores only keep
// the player from reading and editing values, not from seeing that two are equal.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"
#include "platform/prefs/PrefsSecrets.h"

namespace VorbelGames::Utility {

class ProtectedRecordCodec {
public:
    static constexpr int KEY_SIZE = 256;    // bits
    static constexpr int BLOCK_SIZE = 128;  // bits
    static constexpr size_t HASH_LEN = 32;  // characters of a digest in hexadecimal
    static constexpr int ITERATIONS = 1000;

    // Runs the key derivations (the costly part).
    explicit ProtectedRecordCodec(const platform::PrefsSecrets& secrets);

    // The codec of the current thread's installed secrets, derived again only when they change.
    static std::shared_ptr<const ProtectedRecordCodec> ForCurrentThread();

    static std::string MakeHash(std::string_view text);

    std::string NameOf(std::string_view prefix, std::string_view key) const;
    // The stored text of a value.
    std::string Seal(std::string_view value) const;
    // The value of a stored text; empty when it does not decode, is too short or fails its digest.
    std::string Unseal(std::string_view stored) const;

    platform::Bytes Encrypt(const platform::Bytes& plain) const;
    // Nothing when the bytes are not whole blocks or the padding is wrong.
    std::optional<platform::Bytes> Decrypt(const platform::Bytes& cipher) const;
    std::string Encrypt(std::string_view text) const;
    // Nothing when the text is not canonical Base64 or does not decrypt.
    std::optional<std::string> Decrypt(std::string_view base64) const;

    const std::string& SaltForKey() const { return _saltForKey; }

private:
    std::string _saltForKey;
    platform::Bytes _keys;
    platform::Bytes _iv;
};

}  // namespace VorbelGames::Utility
