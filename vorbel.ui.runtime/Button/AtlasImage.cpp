/*
 * Turns a sprite name into a path through the atlas and shows it, so that images refer to sprites
 * by name alone.
 */
#include "vorbel.ui.runtime/Button/AtlasImage.h"

#include <algorithm>

#include "VorbelSDK.Runtime/Logging/Log.h"

namespace VorbelGames::UI {

std::optional<std::string> SpriteAtlas::GetSprite(const std::string& name) const {
    if (std::find(names.begin(), names.end(), name) == names.end()) return std::nullopt;
    // Folder "Ui/Item" and name "Item_AddTime" give "Ui/Item/Item_AddTime".
    return folder.empty() ? name : folder + "/" + name;
}

void AtlasImage::ChangeSprite(const std::string& name, bool isNativeSize) {
    if (!m_Atlas) return;
    auto path = m_Atlas->GetSprite(name);
    if (!path) {
        Logging::Log::Warning("AtlasImage",
                              "no sprite \"" + name + "\" in atlas \"" + m_Atlas->folder + "\"");
        SetSprite({});
        return;
    }
    SetSprite(*path);
    // Comes after SetSprite, since the size is to be that of the new sprite.
    if (isNativeSize) SetNativeSize();
}

}  // namespace VorbelGames::UI
