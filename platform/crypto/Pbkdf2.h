#pragma once
// PBKDF2 with HMAC-SHA1 (RFC 2898): the key stream from a password and a salt.
#include <cstdint>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace platform {

class Pbkdf2 {
public:
    // The first `length` bytes of the key stream. Successive slices of one stream are slices of
    // one longer call, so callers that want "32 bytes, then 16 more" ask for 48.
    static Bytes HmacSha1(std::string_view password, const Bytes& salt, int iterations, size_t length);
};

}  // namespace platform
