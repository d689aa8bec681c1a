#pragma once
// What a frame must redraw of the last one: the frames as lists of elements (one per drawn graphic,
// in draw order), the elements the two have in common in the same order left alone, and the
// bounds of every other element, of either frame, redrawn. A pixel outside those bounds is covered
// by the same elements in the same order in both frames, so it keeps its colour.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/render/Renderer.h"

namespace platform::render {

struct DiffElement {
    std::uint64_t hash = 0;  // equal elements have equal hashes
    PixelRect bounds;        // every pixel the element may touch
};

bool Overlap(const PixelRect& a, const PixelRect& b);
bool Contains(const PixelRect& outer, const PixelRect& inner);
PixelRect Union(const PixelRect& a, const PixelRect& b);
// The pixels in both; empty when none.
PixelRect Intersection(const PixelRect& a, const PixelRect& b);
// Replaces overlapping rectangles by their union until none overlap.
void MergeOverlaps(std::vector<PixelRect>& rects);

// The disjoint areas to redraw. `same(i, j)` says whether before[i] and after[j], of equal hashes,
// are truly equal.
std::vector<PixelRect> ChangedAreas(std::span<const DiffElement> before, std::span<const DiffElement> after,
                                    const std::function<bool(std::size_t, std::size_t)>& same);

}  // namespace platform::render
