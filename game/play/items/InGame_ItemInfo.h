#pragma once
// The item bar as shown: the gauge, the slots and their icons, the free-marking, golden-ball and
// cannon panels, the cannon overlay and the golden-ball and joker popups. The rules (the gauge's
// pouring, the grants from the GET_ITEM stream, the uses, the selection phases and their timers)
// are the core's (InGame_MatchCore, InGame_Items); this controller shows what the core tells it
// and turns taps into the core's commands.
//
// It builds its views into the game view at the first Init of each game view: the gauge and the
// slots into the view's item area, the free-marking, golden-ball and cannon panels above it, the
// cannon overlay over the cards and a hit area ("Image_ItemCannonTarget") on every card cell.
// Its work is split: InGame_ItemInfo.cpp (gauge, slots, uses), InGame_ItemInfoSelect.cpp
// (selection phases and popups), InGame_ItemView.cpp (the views).
#include <cstdint>
#include <memory>
#include <vector>

#include "game/core/InGame_MatchObserver.h"
#include "game/play/InGame_ItemController.h"
#include "game/rules/Game_Enum.h"
#include "platform/ui/Node.h"

namespace platform {
class Image;
class Text;
}  // namespace platform
class InGame_Item;
class InGame_ItemCannonTargetInfo;
class InGame_ItemTimeInfo;
class InGame_MatchCore;
struct InGame_Items;

class InGame_ItemInfo final : public InGame_ItemController,
                              public std::enable_shared_from_this<InGame_ItemInfo> {
public:
    using eItemType = Game_Enum::eItemType;

    static constexpr int32_t SLOT_COUNT = 4;
    static constexpr float FULL_EFFECT_TIME = 0.6f;
    static constexpr float GAUGE_PUNCH_TIME = 0.3f;
    static constexpr const char* LOG_CATEGORY = "InGame_ItemInfo";

    // A selection panel: its count text and its timer.
    struct Panel {
        platform::Node* panel = nullptr;
        platform::Text* countText = nullptr;
        InGame_ItemTimeInfo* timeInfo = nullptr;
    };
    struct Parts {
        platform::Node* root = nullptr;   // the item bar
        platform::Node* gauge = nullptr;  // what the scale animation punches
        platform::Image* gaugeFill = nullptr;
        platform::Node* gaugeFullObj = nullptr;
        platform::Node* gaugeFullEffect = nullptr;
        std::vector<InGame_Item*> slots;
        Panel freeMarking;
        Panel goldenBall;
        Panel cannon;
        InGame_ItemCannonTargetInfo* cannonTarget = nullptr;
    };

    InGame_ItemInfo();
    ~InGame_ItemInfo() override;

    // ---- InGame_ItemController ----
    void Init(InGame_Ui& inGameUi) override;
    std::vector<platform::Node*> GetSlotNodes() const override;
    std::vector<eItemType> GetSlotTypes() const override;
    void GetSlotNodesInto(std::vector<platform::Node*>& out) const override;
    void GetSlotTypesInto(std::vector<eItemType>& out) const override;
    InGame_ItemSelection GetSelection() const override;
    std::vector<InGame_OfferedBall> GetOfferedBalls() const override;
    platform::Node* GetCannonFireButton() const override;
    platform::Node* GetCannonMarker() const override;

    // ---- What the core tells (InGame_ItemListener) ----
    void OnItemGauge() override;
    void OnItemGaugeFull(bool shown) override;
    void OnItemGaugeFilled() override;
    void OnItemGranted(int32_t slot, eItemType itemType) override;
    void OnItemUsed(int32_t slot, eItemType itemType) override;
    void OnItemRemoved(int32_t slot) override;
    void OnItemDisabled(int32_t slot) override;
    void OnWind(bool on) override;
    void OnWindCount(int32_t left) override;
    void OnSelectionOpened(InGame_ItemSelection selection) override;
    void OnSelectionCount(InGame_ItemSelection selection) override;
    void OnSelectionClosed(InGame_ItemSelection selection) override;
    void OnSelectionEnded(InGame_ItemSelection selection) override;
    void OnJokerDecoy(int32_t number) override;
    void OnPickScored(bool lucky) override;

    // ---- Taps ----
    // A slot's tap: the core decides (only in Play, never during a selection phase).
    void OnItemTapped(InGame_Item& slot);

    // ---- The core's item state, for the views and tests ----
    InGame_MatchCore& Core() const;
    const InGame_Items& State() const;
    bool IsItemUsing() const;
    int32_t GetGaugeValue() const;
    int32_t GetAddGaugeValue() const;
    bool IsFlowAdd() const;
    bool IsFullAni() const;
    size_t GetHaveItemCount() const;
    int32_t GetFreeMarkingCount() const;
    int32_t GetGoldenBallCount() const;
    int32_t GetMaxGoldenBallCount() const;
    int32_t GetCannonCount() const;
    bool IsCannonAiming() const;
    bool IsWindUsing() const;
    int32_t GetWindUsingCount() const;
    bool IsJokerUsing() const;
    bool IsBallBoosterUsing() const;
    std::vector<int32_t> GetOpenNumbers() const;
    // Commands passed on to the core (the developer panel's and tests').
    void AddItemGauge(int32_t addValue);
    void AddRandomItem();
    void AddItem(eItemType itemType);
    void UseItem(InGame_Item& slot);
    void RemoveItem(InGame_Item& slot);

    // ---- The views ----
    InGame_Ui* GetInGameUi() const { return _inGameUi; }
    const Parts& GetParts() const { return _parts; }
    float GetGaugeFill() const;
    bool IsGaugeFullShown() const;
    bool IsPanelShown(const Panel& panel) const;

private:
    void BuildViewIfNeeded(InGame_Ui& inGameUi);
    void PlayGaugeFullEffect();
    void SetGaugeFull(bool full);
    void ShowGauge();
    void ShowCount(const Panel& panel, int32_t left, int32_t granted);
    void OpenPanel(const Panel& panel, int32_t left, int32_t granted, const InGame_SelectTimer* timer);
    void ClosePanel(const Panel& panel);
    // Each cell a pick hit shows its share over it (the score's own pop-up shows the sum).
    void ShowPickScores();
    void ShowPickScoreOf(int32_t number);
    void ShowCellScore(int32_t card, int32_t listIndex);

    InGame_Ui* _inGameUi = nullptr;
    Parts _parts;
    platform::WeakNode _builtRoot;
    InGame_Ui* _builtFor = nullptr;
};
