/*
 * Fills a buffer of the requested length from OpenSSL's RAND_bytes, or throws; a zero count gives
 * an empty buffer.
 */
#include "platform/crypto/SecureRandom.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace platform {

Bytes SecureRandom::Generate(size_t count) {
    Bytes out(count);
    if (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1) {
        throw std::runtime_error("the system's random generator is not available");
    }
    return out;
}

}  // namespace platform
