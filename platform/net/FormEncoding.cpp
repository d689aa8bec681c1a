/*
 * Percent-encodes a text byte by byte, copying printable ASCII outside the reserved list
 * unchanged.
 */
#include "platform/net/FormEncoding.h"

namespace platform {
namespace {
constexpr std::string_view kReserved = "@&;:<>=?'/!#%+$,{}|^[]\"\\`";
constexpr char kHex[] = "0123456789abcdef";
}  // namespace

bool FormEncoding::NeedsEscape(unsigned char byte) {
    if (byte < 0x20 || byte > 0x7E) return true;
    return kReserved.find(static_cast<char>(byte)) != std::string_view::npos;
}

std::string FormEncoding::Encode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Needs its own branch, because NeedsEscape is false for a space.
        if (byte == ' ') {
            out += "%20";
        } else if (NeedsEscape(byte)) {
            out += '%';
            // High four bits first: "é" is the bytes C3 A9 and becomes "%c3%a9".
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace platform
