#include "VorbelSDK.Runtime/Storage/ProtectedRecordCodec.h"

#include <stdexcept>

#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Md5.h"
#include "platform/crypto/Pbkdf2.h"
#include "platform/prefs/PlayerPrefs.h"

namespace VorbelGames::Utility {
namespace {

constexpr size_t SALT_FOR_KEY_SIZE = 16;
constexpr size_t KEY_BYTES = ProtectedRecordCodec::KEY_SIZE / 8;
constexpr size_t IV_BYTES = ProtectedRecordCodec::BLOCK_SIZE / 8;

}  // namespace

ProtectedRecordCodec::ProtectedRecordCodec(const platform::PrefsSecrets& secrets) {
    using platform::Pbkdf2;
    _saltForKey = platform::Base64::Encode(
        Pbkdf2::HmacSha1(secrets.keyNamePassword, secrets.salt, ITERATIONS, SALT_FOR_KEY_SIZE));
    // The key and the IV are consecutive slices of one derived stream.
    const platform::Bytes stream =
        Pbkdf2::HmacSha1(secrets.cipherPassword, secrets.salt, ITERATIONS, KEY_BYTES + IV_BYTES);
    _keys.assign(stream.begin(), stream.begin() + KEY_BYTES);
    _iv.assign(stream.begin() + KEY_BYTES, stream.end());
}

std::shared_ptr<const ProtectedRecordCodec> ProtectedRecordCodec::ForCurrentThread() {
    // Not a thread service: a cache keyed by the installed device store, rebuilt when that changes.
    thread_local std::shared_ptr<const ProtectedRecordCodec> codec;
    // Not a thread service: the secrets the cached codec was derived from.
    thread_local platform::PrefsSecrets derivedFrom;
    // Not a thread service: the key of the cache above.
    thread_local uint64_t installation = 0;
    const uint64_t current = platform::PlayerPrefs::InstallationId();
    if (codec && installation == current) return codec;
    // A new installation with the secrets of the last one (a fresh store per headless match) keeps
    // the derived keys: the derivation is the costly part.
    const platform::PrefsSecrets& secrets = platform::PlayerPrefs::Secrets();
    if (!codec || secrets != derivedFrom) {
        codec = std::make_shared<const ProtectedRecordCodec>(secrets);
        derivedFrom = secrets;
    }
    installation = current;
    return codec;
}

std::string ProtectedRecordCodec::MakeHash(std::string_view text) {
    return platform::Md5::Hex(text);
}

std::string ProtectedRecordCodec::NameOf(std::string_view prefix, std::string_view key) const {
    std::string text;
    text.reserve(prefix.size() + key.size() + _saltForKey.size());
    text.append(prefix).append(key).append(_saltForKey);
    return MakeHash(text);
}

std::string ProtectedRecordCodec::Seal(std::string_view value) const {
    std::string protectedText(value);
    protectedText += MakeHash(value);
    return Encrypt(std::string_view(protectedText));
}

std::string ProtectedRecordCodec::Unseal(std::string_view stored) const {
    if (stored.empty()) return {};
    const std::optional<std::string> protectedText = Decrypt(stored);
    if (!protectedText || protectedText->size() < HASH_LEN) return {};
    const size_t valueLength = protectedText->size() - HASH_LEN;
    const std::string_view value = std::string_view(*protectedText).substr(0, valueLength);
    const std::string_view digest = std::string_view(*protectedText).substr(valueLength);
    if (MakeHash(value) != digest) return {};
    return std::string(value);
}

platform::Bytes ProtectedRecordCodec::Encrypt(const platform::Bytes& plain) const {
    std::optional<platform::Bytes> cipher = platform::AesCbc::Encrypt(_keys, _iv, plain);
    // The key and IV sizes are fixed by construction, so a failure here is a broken library.
    if (!cipher) throw std::runtime_error("AES-256-CBC is not available from the crypto library");
    return std::move(*cipher);
}

std::optional<platform::Bytes> ProtectedRecordCodec::Decrypt(const platform::Bytes& cipher) const {
    return platform::AesCbc::Decrypt(_keys, _iv, cipher);
}

std::string ProtectedRecordCodec::Encrypt(std::string_view text) const {
    return platform::Base64::Encode(Encrypt(platform::ToBytes(text)));
}

std::optional<std::string> ProtectedRecordCodec::Decrypt(std::string_view base64) const {
    const std::optional<platform::Bytes> cipher = platform::Base64::Decode(base64);
    if (!cipher) return std::nullopt;
    const std::optional<platform::Bytes> plain = Decrypt(*cipher);
    if (!plain) return std::nullopt;
    return platform::ToText(*plain);
}

}  // namespace VorbelGames::Utility
