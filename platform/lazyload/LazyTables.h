#pragma once
// The generated tables of the lazy-loading stubs (LazyStubs.cpp, built from the libraries' exports).
#include <cstdint>

namespace platform::lazyload {
// Sonames, each ended by a NUL, in library order.
extern const char kLibraryNames[];
// Function names, each ended by a NUL; stub i's name starts at kSymbolNameOffsets[i].
extern const char kSymbolNames[];
extern const std::uint32_t kSymbolNameOffsets[];
// The library (index into kLibraryNames) that exports stub i's function.
extern const std::uint8_t kSymbolLibraries[];
extern const std::uint32_t kSymbolCount;
extern const std::uint32_t kLibraryCount;
}  // namespace platform::lazyload
