#include "platform/render/FrameDiff.h"

#include <algorithm>

namespace platform::render {
namespace {

// Above this many cells of the common-subsequence table, the changed middle of the two frames is
// redrawn whole (a new screen rather than a few changes).
constexpr std::size_t MAX_TABLE_CELLS = std::size_t{1} << 16;
// More separate areas than this are drawn as the one rectangle around them all.
constexpr std::size_t MAX_AREAS = 48;

// Marks the matched elements of before[b0, b1) and after[a0, a1): a longest common subsequence.
void MatchMiddle(std::span<const DiffElement> before, std::span<const DiffElement> after, std::size_t b0,
                 std::size_t b1, std::size_t a0, std::size_t a1, std::vector<bool>& keptBefore,
                 std::vector<bool>& keptAfter, const std::function<bool(std::size_t, std::size_t)>& same) {
    const std::size_t n = b1 - b0, m = a1 - a0;
    if (n == 0 || m == 0 || (n + 1) * (m + 1) > MAX_TABLE_CELLS) return;
    // length[i][j]: the longest common subsequence of before[b0 + i..] and after[a0 + j..].
    std::vector<std::uint16_t> length((n + 1) * (m + 1), 0);
    auto at = [&](std::size_t i, std::size_t j) -> std::uint16_t& { return length[i * (m + 1) + j]; };
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = m; j-- > 0;) {
            at(i, j) = before[b0 + i].hash == after[a0 + j].hash
                           ? static_cast<std::uint16_t>(at(i + 1, j + 1) + 1)
                           : std::max(at(i + 1, j), at(i, j + 1));
        }
    }
    for (std::size_t i = 0, j = 0; i < n && j < m;) {
        if (before[b0 + i].hash == after[a0 + j].hash && at(i, j) == at(i + 1, j + 1) + 1) {
            // A hash collision leaves both unmatched, which only redraws more.
            if (same(b0 + i, a0 + j)) keptBefore[b0 + i] = keptAfter[a0 + j] = true;
            ++i, ++j;
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            ++i;
        } else {
            ++j;
        }
    }
}

}  // namespace

bool Overlap(const PixelRect& a, const PixelRect& b) {
    return !a.Empty() && !b.Empty() && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

bool Contains(const PixelRect& outer, const PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    if (!Overlap(a, b)) return {};
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

void MergeOverlaps(std::vector<PixelRect>& rects) {
    std::erase_if(rects, [](const PixelRect& r) { return r.Empty(); });
    if (rects.size() > MAX_AREAS) {
        PixelRect all;
        for (const PixelRect& r : rects) all = Union(all, r);
        rects.assign(1, all);
        return;
    }
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size();) {
                if (!Overlap(rects[i], rects[j])) {
                    ++j;
                    continue;
                }
                // rects[i] grew: what it missed before may overlap it now.
                rects[i] = Union(rects[i], rects[j]);
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
                j = i + 1;
            }
        }
    }
}

std::vector<PixelRect> ChangedAreas(std::span<const DiffElement> before, std::span<const DiffElement> after,
                                    const std::function<bool(std::size_t, std::size_t)>& same) {
    std::vector<bool> keptBefore(before.size(), false), keptAfter(after.size(), false);
    // The common start and end are matched directly; the table only covers what lies between.
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head].hash == after[head].hash &&
           same(head, head)) {
        keptBefore[head] = keptAfter[head] = true;
        ++head;
    }
    std::size_t tailBefore = before.size(), tailAfter = after.size();
    while (tailBefore > head && tailAfter > head &&
           before[tailBefore - 1].hash == after[tailAfter - 1].hash && same(tailBefore - 1, tailAfter - 1)) {
        --tailBefore, --tailAfter;
        keptBefore[tailBefore] = keptAfter[tailAfter] = true;
    }
    MatchMiddle(before, after, head, tailBefore, head, tailAfter, keptBefore, keptAfter, same);
    std::vector<PixelRect> areas;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!keptBefore[i]) areas.push_back(before[i].bounds);
    for (std::size_t j = 0; j < after.size(); ++j)
        if (!keptAfter[j]) areas.push_back(after[j].bounds);
    MergeOverlaps(areas);
    return areas;
}

}  // namespace platform::render
