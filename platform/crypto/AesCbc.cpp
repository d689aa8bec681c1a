/*
 * Runs AES-CBC through OpenSSL's EVP interface. Both directions share one routine, which picks the
 * cipher from the key length, feeds the whole input in one update and leaves the padding to the
 * final call. A failed check or OpenSSL call gives an empty result.
 */
#include "platform/crypto/AesCbc.h"

#include <openssl/evp.h>

#include <memory>

namespace platform {
namespace {

const EVP_CIPHER* CipherFor(size_t keySize) {
    switch (keySize) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            return nullptr;
    }
}

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

std::optional<Bytes> Run(bool encrypt, const Bytes& key, const Bytes& iv, const Bytes& input) {
    const EVP_CIPHER* cipher = CipherFor(key.size());
    if (cipher == nullptr || iv.size() != AesCbc::BLOCK_SIZE) return std::nullopt;
    // Only decryption needs whole blocks; when encrypting, the padding fills up the last one.
    if (!encrypt && input.size() % AesCbc::BLOCK_SIZE != 0) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return std::nullopt;
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    // The spare block leaves room for padding, which is added even to whole blocks: 16 plain bytes
    // encrypt to 32, and so do 20.
    Bytes out(input.size() + AesCbc::BLOCK_SIZE);
    int written = 0;
    int tail = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) !=
        1) {
        return std::nullopt;
    }
    // The final call checks and strips the PKCS#7 padding when decrypting.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) return std::nullopt;
    // Cuts the buffer to what both calls wrote.
    out.resize(static_cast<size_t>(written + tail));
    return out;
}

}  // namespace

std::optional<Bytes> AesCbc::Encrypt(const Bytes& key, const Bytes& iv, const Bytes& plain) {
    return Run(true, key, iv, plain);
}

std::optional<Bytes> AesCbc::Decrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher) {
    return Run(false, key, iv, cipher);
}

}  // namespace platform
