/*
 * Derives key bytes with OpenSSL's PBKDF2 over HMAC-SHA1, and throws when the iteration count is
 * below one or the library call fails.
 */
#include "platform/crypto/Pbkdf2.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace platform {

Bytes Pbkdf2::HmacSha1(std::string_view password, const Bytes& salt, int iterations, size_t length) {
    if (iterations < 1) throw std::invalid_argument("PBKDF2 needs at least one iteration");
    Bytes out(length);
    // Password and salt are passed with their lengths, so zero bytes inside them count.
    const int ok = PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                                     static_cast<int>(salt.size()), iterations, EVP_sha1(),
                                     static_cast<int>(length), out.data());
    if (ok != 1) throw std::runtime_error("PBKDF2-HMAC-SHA1 is not available from the crypto library");
    return out;
}

}  // namespace platform
