#pragma once
// One slot of the item bar: empty (None) or holding one power-up, shown by its icon
// ("Ui/Item/" + the type's name). A tap hands the slot to its owner, which decides what happens.
#include <cstdint>
#include <string>

#include "game/rules/Game_Enum.h"
#include "platform/ui/Node.h"

namespace platform {
class Button;
class Image;
}  // namespace platform
class InGame_ItemInfo;

class InGame_Item final : public platform::Component {
public:
    static constexpr float SHOW_TIME = 0.35f;
    static constexpr float PARTICLE_TIME = 0.5f;

    struct Parts {
        platform::Node* icon = nullptr;  // what the show animation scales
        platform::Image* iconImage = nullptr;
        platform::Node* particle = nullptr;
        platform::Button* button = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    // Links the slot to its owner and its place in the bar, and empties it.
    void Init(InGame_ItemInfo& itemInfo, int32_t slotIndex);
    // True: shows the held type with the show animation, button on. False: empty, icon hidden,
    // button off.
    void SetActive(bool active);
    Game_Enum::eItemType GetItemType() const { return _itemType; }
    void SetItemType(Game_Enum::eItemType itemType) { _itemType = itemType; }
    void SetInteractable(bool interactable);
    bool IsInteractable() const;
    void Reset() { SetActive(false); }
    void PlayParticle();
    void OnClick();

    int32_t GetSlotIndex() const { return _slotIndex; }
    bool IsIconShown() const;
    static std::string IconResource(Game_Enum::eItemType itemType);

private:
    Parts _parts;
    InGame_ItemInfo* _itemInfo = nullptr;
    Game_Enum::eItemType _itemType = Game_Enum::eItemType::None;
    bool _isActive = false;
    int32_t _slotIndex = 0;
};
