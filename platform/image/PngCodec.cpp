/*
 * Reads and writes PNG bytes through libpng's simplified API. Decoding goes from cheap checks to
 * costly ones: signature, chunk layout, header size, and only then the pixel buffer and the
 * decode. Encoding asks libpng for the size first and writes into a buffer of that size. The
 * header reader stands apart and looks at fixed offsets without libpng.
 */
#include "platform/image/PngCodec.h"

#include <png.h>

#include <array>
#include <cstring>

namespace platform {
namespace {

constexpr std::array<uint8_t, 8> SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool HasSignature(std::span<const uint8_t> bytes) {
    return bytes.size() >= SIGNATURE.size() &&
           std::memcmp(bytes.data(), SIGNATURE.data(), SIGNATURE.size()) == 0;
}

// No bounds check here or in the 32-bit reader: the caller makes sure the bytes exist.
int ReadBigEndian16(std::span<const uint8_t> bytes, size_t offset) {
    return (bytes[offset] << 8) | bytes[offset + 1];
}

uint32_t ReadBigEndian32(std::span<const uint8_t> bytes, size_t offset) {
    return uint32_t{bytes[offset]} << 24 | uint32_t{bytes[offset + 1]} << 16 |
           uint32_t{bytes[offset + 2]} << 8 | bytes[offset + 3];
}

// Every chunk lies within the bytes and an end chunk closes them. libpng trusts a chunk's announced
// length, and a short file announcing gigabytes once kept it reading and checksumming for seconds.
bool IsWholePng(std::span<const uint8_t> bytes) {
    // 33 bytes are the 8-byte signature plus a header chunk of 12 + 13 bytes. The signature itself
    // is not compared here; DecodePng has done that before.
    if (bytes.size() < 33 || ReadBigEndian32(bytes, 8) != 13 ||
        std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
        return false;
    size_t at = SIGNATURE.size();
    while (true) {
        // 12 bytes is the least a chunk takes: length, type and checksum, 4 each. `at` never
        // passes the end, so the subtraction cannot wrap.
        if (bytes.size() - at < 12) return false;
        const uint64_t length = ReadBigEndian32(bytes, at);
        // Comparing with what is left, rather than adding to `at`, keeps a huge length from
        // overflowing. In a 45-byte file of header and end chunk, `at` goes 8, 33, 45, and the
        // last chunk passes with length 0 and exactly 12 bytes left.
        if (length > bytes.size() - at - 12) return false;
        const bool end = std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0;
        at += static_cast<size_t>(length) + 12;
        // Bytes after the end chunk are not looked at.
        if (end) return true;
    }
}

// Frees what libpng holds for the image on every way out.
struct ImageGuard {
    png_image& image;
    ~ImageGuard() { png_image_free(&image); }
};

}  // namespace

std::optional<PngSize> ReadPngHeaderSize(std::span<const uint8_t> bytes) {
    // 24 bytes reach just past the height's last byte, at offset 23.
    if (bytes.size() < 24 || !HasSignature(bytes)) return std::nullopt;
    PngSize size{ReadBigEndian16(bytes, 18), ReadBigEndian16(bytes, 22)};
    if (size.width <= 0 || size.height <= 0) return std::nullopt;
    if (size.width > MAX_PNG_DIMENSION || size.height > MAX_PNG_DIMENSION) return std::nullopt;
    return size;
}

PngDecodeResult DecodePng(std::span<const uint8_t> bytes, int maxDimension) {
    if (!HasSignature(bytes)) return {std::nullopt, "not a PNG file"};
    if (!IsWholePng(bytes))
        return {std::nullopt, "not a whole PNG: a chunk runs past the end, or no end chunk"};
    png_image image;
    // libpng needs the struct zeroed with its version set before the first call; the zeroed state
    // also lets the guard free an image that holds nothing.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    ImageGuard guard{image};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return {std::nullopt, std::string("unreadable PNG: ") + image.message};
    // Only the header has been read so far, so an oversized picture is refused before the buffer
    // below is allocated. At the default limit that buffer is at most 4096 * 4096 * 4 = 67108864
    // bytes.
    if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(maxDimension) ||
        image.height > static_cast<png_uint_32>(maxDimension))
        return {std::nullopt, "PNG size " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                                  " is out of bounds"};
    // Set between the two read calls: it tells libpng what to convert to, and PNG_IMAGE_SIZE
    // depends on it.
    image.format = PNG_FORMAT_RGBA;
    RgbaImage out;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr))
        return {std::nullopt, std::string("corrupt PNG: ") + image.message};
    return {std::move(out), {}};
}

std::string EncodePng(const RgbaImage& source) {
    // libpng reads width * height * 4 bytes whatever the vector holds, so the length has to match
    // exactly.
    if (source.Empty() ||
        source.rgba.size() != static_cast<size_t>(source.width) * static_cast<size_t>(source.height) * 4)
        return {};
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(source.width);
    image.height = static_cast<png_uint_32>(source.height);
    image.format = PNG_FORMAT_RGBA;
    ImageGuard guard{image};
    png_alloc_size_t size = 0;
    // With a null buffer libpng writes nothing and only reports the size needed.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, source.rgba.data(), 0, nullptr)) return {};
    std::string out(size, '\0');
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, source.rgba.data(), 0, nullptr)) return {};
    // The second call stores the number of bytes written in `size`, so the string ends where the
    // file does.
    out.resize(size);
    return out;
}

}  // namespace platform
