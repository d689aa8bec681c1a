/*
 * Keeps one item slot's type, icon, button and burst in step. The owner links the slot with Init,
 * which empties it, then sets a type and calls SetActive(true) to show it; a tap goes back to the
 * owner through OnClick. Each part may be null and is then skipped.
 */
#include "game/play/items/InGame_Item.h"

#include "game/play/InGame_ViewKit.h"
#include "game/play/items/InGame_ItemInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

using eItemType = Game_Enum::eItemType;

std::string InGame_Item::IconResource(eItemType itemType) {
    return std::string("Ui/Item/").append(Game_Enum::ToName(itemType));
}

void InGame_Item::Init(InGame_ItemInfo& itemInfo, int32_t slotIndex) {
    _itemInfo = &itemInfo;
    _slotIndex = slotIndex;
    // Empties the slot through SetActive(false), so the parts should be set before Init for the
    // icon and button to be updated too.
    Reset();
    if (_parts.particle != nullptr) {
        InGame_ViewKit::KillTweens(*_parts.particle);
        _parts.particle->SetActive(false);
    }
}

void InGame_Item::SetActive(bool active) {
    if (!active) _itemType = eItemType::None;
    // The type must be set before activating: with None still held, SetActive(true) leaves the
    // slot empty. Deactivating erases the type, so it has to be set again next time.
    _isActive = active && _itemType != eItemType::None;
    if (_parts.icon != nullptr) {
        InGame_ViewKit::KillTweens(*_parts.icon);
        _parts.icon->SetActive(_isActive);
        // A show animation killed midway leaves the icon at some partial scale, so full size is
        // restored.
        _parts.icon->Transform().localScale = {1, 1, 1};
    }
    if (_parts.button != nullptr) _parts.button->SetInteractable(_isActive);
    if (!_isActive || _parts.icon == nullptr) return;
    if (_parts.iconImage != nullptr) {
        _parts.iconImage->sprite = IconResource(_itemType);
        _parts.iconImage->SetNativeSize();
    }
    // The icon pops from a fifth of its size to full in SHOW_TIME, and OutBack carries it slightly
    // past 1 before it settles.
    _parts.icon->Transform().localScale = {0.2f, 0.2f, 1};
    InGame_ViewKit::ScaleTo(*_parts.icon, {1, 1, 1}, SHOW_TIME)->SetEase(platform::Ease::OutBack);
}

void InGame_Item::SetInteractable(bool interactable) {
    if (_parts.button != nullptr) _parts.button->SetInteractable(interactable);
}

bool InGame_Item::IsInteractable() const {
    return _parts.button != nullptr && _parts.button->interactable();
}

bool InGame_Item::IsIconShown() const {
    return _parts.icon != nullptr && _parts.icon->activeSelf();
}

// A burst of light that grows and fades where the icon was.
void InGame_Item::PlayParticle() {
    platform::Node* particle = _parts.particle;
    if (particle == nullptr) return;
    // Stops a burst still running, so its completion cannot hide the particle in the middle of the
    // new one.
    InGame_ViewKit::KillTweens(*particle);
    particle->SetActive(true);
    particle->Transform().localScale = {0.5f, 0.5f, 1};
    auto* group = particle->GetComponent<platform::CanvasGroup>();
    if (group != nullptr) {
        group->alpha = 1;
        InGame_ViewKit::FadeTo(*group, 0.0f, PARTICLE_TIME);
    }
    platform::WeakNode weak = particle->shared_from_this();
    InGame_ViewKit::ScaleTo(*particle, {1.6f, 1.6f, 1}, PARTICLE_TIME)->OnComplete([weak] {
        if (auto n = weak.lock()) n->SetActive(false);
    });
}

void InGame_Item::OnClick() {
    // Checks that the slot holds an item, not that the button is interactable; the owner decides
    // what the tap does.
    if (_itemInfo != nullptr && _isActive) _itemInfo->OnItemTapped(*this);
}
