#pragma once
// MD5 digests. Used only as a tamper check and a name scrambler, never as a security boundary.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace platform {

class Md5 {
public:
    using Digest = std::array<uint8_t, 16>;

    static Digest Compute(const uint8_t* data, size_t size);
    static Digest Compute(std::string_view text) {
        return Compute(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    }
    // The digest of the text's bytes as 32 lower-case hexadecimal characters.
    static std::string Hex(std::string_view text);
};

}  // namespace platform
