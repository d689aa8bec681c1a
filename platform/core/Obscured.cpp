#include "platform/core/Obscured.h"

namespace platform::obscured_detail {

uint32_t NextKey() {
    // splitmix32 over a per-thread counter seeded from an address: keys differ per value and run,
    // and nothing here touches the game's seeded streams.
    // Not a thread service: masking keys only need to differ; nothing depends on their values.
    thread_local uint32_t state =
        static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&state) >> 4) ^ 0x9E3779B9u;
    uint32_t z = (state += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    z ^= z >> 16;
    return z == 0 ? 0x5A5A5A5Au : z;
}

}  // namespace platform::obscured_detail
