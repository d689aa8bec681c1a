/*
 * Fills the board with one pooled entry per number and moves the newest mark from call to call.
 * Init must run first, since it stores the controller through which the pool is reached. The
 * entries are held in an array indexed by number, and _before points at the latest called one
 * until DespawnAll empties the board.
 */
#include "game/play/InGame_GeneratedNumberInfo.h"

#include <stdexcept>

#include "game/play/InGame_GeneratedNumber.h"
#include "game/play/InGame_Pool.h"
#include "game/play/InGame_Ui.h"
#include "platform/ui/CanvasGroup.h"

void InGame_GeneratedNumberInfo::Init(InGame_Ui& inGameUi) {
    _inGameUi = &inGameUi;
    // Hands back the entries of an earlier set-up before new ones are spawned; it finds the pool
    // through _inGameUi, so that is set first.
    DespawnAll();
    InGame_Pool* pool = inGameUi.GetPool();
    if (pool == nullptr) throw std::logic_error("InGame_GeneratedNumberInfo: no pool");
    for (int32_t n = 0; n < 75; ++n) {
        // Number 37 goes to column 37 / 15 = 2 at place 37 % 15 = 7, so its centre lies at 56 *
        // 7.5 = 420.
        platform::Node* column = _parts.columns[static_cast<size_t>(n / 15)];
        if (column == nullptr)
            throw std::logic_error("InGame_GeneratedNumberInfo: a letter column is missing");
        platform::NodePtr node = pool->Spawn(ENTRY_POOL_NAME, *column);
        if (!node) return;
        auto entry = node->GetComponentShared<InGame_GeneratedNumber>();
        if (!entry)
            throw std::logic_error("InGame_GeneratedNumberInfo: the entry has no InGame_GeneratedNumber");
        // Fifteen entries side by side under the letter.
        auto& t = node->Transform();
        t.anchorMin = t.anchorMax = {0, 0.5f};
        t.anchoredPosition = {ENTRY_WIDTH * (static_cast<float>(n % 15) + 0.5f), 0};
        entry->SetUp(n);
        _entries[static_cast<size_t>(n)] = std::move(entry);
    }
}

void InGame_GeneratedNumberInfo::SetCheckNumber(int32_t number) {
    if (number < 0 || number >= 75) return;
    // The old entry steps down before the new one lights up, so a number called twice in a row
    // still ends as the newest.
    if (_before != nullptr) _before->SetEarlier();
    InGame_GeneratedNumber* entry = _entries[static_cast<size_t>(number)].get();
    if (entry == nullptr) return;
    entry->SetNewest();
    _before = entry;
}

void InGame_GeneratedNumberInfo::SetActive(bool active) {
    if (_parts.contents == nullptr) return;
    // Only alpha and raycasts change, so calls made while the board is hidden still update its
    // entries.
    _parts.contents->alpha = active ? 1.0f : 0.0f;
    _parts.contents->blocksRaycasts = active;
}

void InGame_GeneratedNumberInfo::DespawnAll() {
    InGame_Pool* pool = _inGameUi != nullptr ? _inGameUi->GetPool() : nullptr;
    for (auto& entry : _entries) {
        if (entry && !entry->IsDestroyed() && pool != nullptr) pool->Despawn(entry->GetNode());
        entry.reset();
    }
    // This raw pointer refers to an entry just released, so it must not outlive them.
    _before = nullptr;
}

InGame_GeneratedNumber* InGame_GeneratedNumberInfo::GetEntry(int32_t number) const {
    if (number < 0 || number >= 75) return nullptr;
    return _entries[static_cast<size_t>(number)].get();
}

bool InGame_GeneratedNumberInfo::IsShown() const {
    return _parts.contents == nullptr || _parts.contents->alpha > 0;
}
