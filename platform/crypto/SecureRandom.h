#pragma once
// Random bytes from the operating system's cryptographic generator, for keys and secrets. Never
// used for game decisions, which go through the seeded streams.
#include "platform/crypto/Bytes.h"

namespace platform {

class SecureRandom {
public:
    // Throws when the generator cannot be seeded: a secret must never fall back to weak bytes.
    static Bytes Generate(size_t count);
};

}  // namespace platform
