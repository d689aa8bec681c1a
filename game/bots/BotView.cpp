#include "game/bots/BotView.h"

#include <cmath>

namespace bots {

bool Target::Contains(Vector2 p, float margin) const {
    return std::fabs(p.x - centre.x) <= size.x / 2 - margin &&
           std::fabs(p.y - centre.y) <= size.y / 2 - margin;
}

}  // namespace bots
