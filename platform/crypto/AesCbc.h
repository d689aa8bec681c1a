#pragma once
// AES in CBC mode with PKCS#7 padding. The key length chooses AES-128, -192 or -256.
#include <optional>

#include "platform/crypto/Bytes.h"

namespace platform {

class AesCbc {
public:
    // Empty result when the key is not 16, 24 or 32 bytes or the IV is not 16 bytes.
    static std::optional<Bytes> Encrypt(const Bytes& key, const Bytes& iv, const Bytes& plain);
    // Empty result also when the cipher text is not whole blocks or its padding is wrong.
    static std::optional<Bytes> Decrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher);

    static constexpr size_t BLOCK_SIZE = 16;
};

}  // namespace platform
