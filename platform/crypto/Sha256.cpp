/*
 * Feeds bytes into one OpenSSL EVP digest and returns the result as a 32-byte SHA-256 value. The
 * Put methods encode numbers and text as bytes and pass them on to Update. Finish closes the
 * context, after which Update and a second Finish throw std::logic_error, while a failing library
 * call throws std::runtime_error.
 */
#include "platform/crypto/Sha256.h"

#include <openssl/evp.h>

#include <bit>
#include <stdexcept>

#include "platform/crypto/Bytes.h"

namespace platform {

struct Sha256::Context {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    bool finished = false;
    ~Context() { EVP_MD_CTX_free(ctx); }
};

namespace {
// Failures here mean a broken crypto installation, not an outside failure.
void Require(bool ok) {
    if (!ok) throw std::runtime_error("SHA-256 is not available from the crypto library");
}
}  // namespace

Sha256::Sha256() : _context(std::make_unique<Context>()) {
    // If this throws, the already built _context still frees ctx, and EVP_MD_CTX_free accepts
    // null.
    Require(_context->ctx != nullptr && EVP_DigestInit_ex(_context->ctx, EVP_sha256(), nullptr) == 1);
}

// Defined here because unique_ptr can only delete Context where the type is complete.
Sha256::~Sha256() = default;

void Sha256::Update(const uint8_t* data, size_t size) {
    if (_context->finished) throw std::logic_error("Sha256: fed after Finish");
    if (size > 0) Require(EVP_DigestUpdate(_context->ctx, data, size) == 1);
}

void Sha256::PutU32(uint32_t value) {
    uint8_t bytes[4];
    // Shifting fixes the byte order on any host: 0x01020304 is fed as 04 03 02 01.
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
    Update(bytes, sizeof bytes);
}

void Sha256::PutU64(uint64_t value) {
    uint8_t bytes[8];
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
    Update(bytes, sizeof bytes);
}

void Sha256::PutFloat(float value) {
    PutU32(std::bit_cast<uint32_t>(value));
}

void Sha256::PutDouble(double value) {
    PutU64(std::bit_cast<uint64_t>(value));
}

void Sha256::PutText(std::string_view text) {
    // The length keeps neighbouring texts apart: "ab" then "c" would otherwise feed the same bytes
    // as "a" then "bc".
    PutU32(static_cast<uint32_t>(text.size()));
    Update(text);
}

Sha256::Digest Sha256::Finish() {
    if (_context->finished) throw std::logic_error("Sha256: finished twice");
    Digest digest{};
    unsigned int length = 0;
    Require(EVP_DigestFinal_ex(_context->ctx, digest.data(), &length) == 1 && length == digest.size());
    _context->finished = true;
    return digest;
}

std::string Sha256::Hex(const Digest& digest) {
    return ToHex(digest.data(), digest.size());
}

std::string Sha256::HexOf(std::string_view bytes) {
    Sha256 sha;
    sha.Update(bytes);
    return Hex(sha.Finish());
}

}  // namespace platform
