#pragma once
// Base64 with the standard alphabet and "=" padding.
#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace platform {

class Base64 {
public:
    static std::string Encode(const Bytes& bytes);

    // Strict: only the canonical encoding of some byte string decodes. Whitespace, a length that
    // is not a multiple of four, misplaced padding and non-zero unused bits before the padding are
    // all refused, so any change of one character of an encoding either fails or changes the bytes.
    static std::optional<Bytes> Decode(std::string_view text);
};

}  // namespace platform
