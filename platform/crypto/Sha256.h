#pragma once
// SHA-256 (FIPS 180-4), fed in pieces. The match's receipts and state digests use it: the digest
// depends on the bytes alone, so every build and compiler gives the same value for the same state.
// Numbers go in as fixed-width little-endian bytes, so callers never hash their own memory layout.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Sha256 {
public:
    using Digest = std::array<uint8_t, 32>;

    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void Update(const uint8_t* data, size_t size);
    void Update(std::string_view bytes) {
        Update(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    // Little-endian, fixed width.
    void PutU32(uint32_t value);
    void PutU64(uint64_t value);
    void PutI32(int32_t value) { PutU32(static_cast<uint32_t>(value)); }
    void PutBool(bool value) { PutU32(value ? 1u : 0u); }
    // IEEE 754 bit patterns (so -0 and 0 differ, as the values the game holds do).
    void PutFloat(float value);
    void PutDouble(double value);
    // The length as a U32, then the bytes.
    void PutText(std::string_view text);

    // The digest of everything fed so far; the object cannot be fed afterwards.
    Digest Finish();

    static std::string Hex(const Digest& digest);
    static std::string HexOf(std::string_view bytes);

private:
    struct Context;
    std::unique_ptr<Context> _context;
};

}  // namespace platform
