#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace platform {
namespace {

// Value of a character of the alphabet, or -1.
int SextetOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Checks the canonical form and returns the number of padding characters, or -1.
int CanonicalPadding(std::string_view text) {
    if (text.size() % 4 != 0) return -1;
    if (text.empty()) return 0;
    int padding = 0;
    if (text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    const size_t dataChars = text.size() - static_cast<size_t>(padding);
    for (size_t i = 0; i < dataChars; ++i) {
        if (SextetOf(text[i]) < 0) return -1;
    }
    // The bits of the last data character that carry no byte must be zero.
    const int last = SextetOf(text[dataChars - 1]);
    if (padding == 1 && (last & 0x03) != 0) return -1;
    if (padding == 2 && (last & 0x0F) != 0) return -1;
    return padding;
}

}  // namespace

std::string Base64::Encode(const Bytes& bytes) {
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');  // EVP_EncodeBlock writes a terminator
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    if (written < 0) throw std::runtime_error("Base64 encoding failed");
    out.resize(static_cast<size_t>(written));
    return out;
}

std::optional<Bytes> Base64::Decode(std::string_view text) {
    const int padding = CanonicalPadding(text);
    if (padding < 0) return std::nullopt;
    if (text.empty()) return Bytes{};
    Bytes out(text.size() / 4 * 3);
    const int written = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (written < 0) return std::nullopt;
    // EVP_DecodeBlock counts the padding as zero bytes; drop them.
    out.resize(static_cast<size_t>(written) - static_cast<size_t>(padding));
    return out;
}

}  // namespace platform
