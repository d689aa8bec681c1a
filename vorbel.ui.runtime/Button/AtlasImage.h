#pragma once
// Images whose sprite is picked by name from a sprite atlas, and the pairing of a button with one.
// An atlas here is a folder of sprite paths ("Ui/Item") and the names it holds; sprites are drawn
// by path like any other.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace VorbelGames::UI {

struct SpriteAtlas {
    std::string folder;              // "Ui/Item"
    std::vector<std::string> names;  // "Item_AddTime", ...

    // The sprite path of `name`, or none when the atlas does not hold it.
    std::optional<std::string> GetSprite(const std::string& name) const;
};

class AtlasImage : public platform::Image {
public:
    std::shared_ptr<const SpriteAtlas> m_Atlas;

    // Shows the atlas's sprite of that name (at its native size when asked). Without an atlas it
    // does nothing; a name the atlas lacks clears the sprite and logs a warning.
    void ChangeSprite(const std::string& name, bool isNativeSize = false);
};

// A button and the atlas image it shows; templates keep them together.
class ButtonAtlasImagePair : public platform::Component {
public:
    std::weak_ptr<platform::Button> button;
    std::weak_ptr<AtlasImage> image;
};

}  // namespace VorbelGames::UI
