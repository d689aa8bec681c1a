#include "platform/crypto/Md5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace platform {

Md5::Digest Md5::Compute(const uint8_t* data, size_t size) {
    Digest digest{};
    unsigned int length = 0;
    // EVP_Digest only fails when the library cannot allocate or MD5 is missing from the provider,
    // which is a broken installation rather than an outside failure.
    if (EVP_Digest(data, size, digest.data(), &length, EVP_md5(), nullptr) != 1 || length != digest.size()) {
        throw std::runtime_error("MD5 is not available from the crypto library");
    }
    return digest;
}

std::string Md5::Hex(std::string_view text) {
    const Digest digest = Compute(text);
    return ToHex(digest.data(), digest.size());
}

}  // namespace platform
