#pragma once
// The item gauge and its power-ups. Every correct mark of a called number charges the gauge; a
// full gauge grants one random item (GET_ITEM stream) into the first free slot of the item bar;
// a tap uses it. Four items act at once (add time, wind, ball-timer lock and the inert booster);
// four open a selection phase during which the play clock, the ball feed and the bingo buttons
// stand still: free marking and the cannon in the game view, the golden ball and the joker in
// popups of their own.
//
// It builds its views into the game view at the first Init of each game view: the gauge and the
// slots into the view's item area, the free-marking, golden-ball and cannon panels above it, the
// cannon overlay over the cards and a hit area ("Image_ItemCannonTarget") on every card cell.
// Its work is split: InGame_ItemInfo.cpp (gauge, grants, uses), InGame_ItemInfoSelect.cpp
// (selection phases and picks), InGame_ItemView.cpp (the views).
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/core/InGame_MatchObserver.h"
#include "game/play/InGame_ItemController.h"
#include "game/rules/Game_Enum.h"
#include "platform/core/Obscured.h"
#include "platform/ui/Node.h"

namespace platform {
class Image;
class Text;
}  // namespace platform
class InGame_Item;
class InGame_ItemCannonTargetInfo;
class InGame_ItemTimeInfo;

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
    void FixedStep(float deltaTime) override;
    bool IsItemUsing() const override;
    void AddItemGauge(int32_t addValue) override;
    int32_t GetFreeMarkingCount() const override { return _itemFreeMarkingCount; }
    bool IsCannonAiming() const override { return _itemCannonCount > 0; }
    void CheckUsingItem() override;
    bool IsWindUsing() const override { return _isWindUsing; }
    int32_t GetWindUsingCount() const override { return _windUsingCount; }
    void SetWindUsingCount(int32_t count) override { _windUsingCount = count; }
    void CloseItemWind() override;
    void SetItemInteractableForAllMarked() override;
    std::vector<platform::Node*> GetSlotNodes() const override;
    std::vector<eItemType> GetSlotTypes() const override;
    InGame_ItemSelection GetSelection() const override;
    std::vector<InGame_OfferedBall> GetOfferedBalls() const override;
    platform::Node* GetCannonFireButton() const override;
    platform::Node* GetCannonMarker() const override;

    // ---- Gauge and items ----
    void AddRandomItem();
    // The same with a given type (the developer panel's).
    void AddItem(eItemType itemType);
    // The item of a draw r in [0, 700) of the GET_ITEM stream: seven types, 100 values each.
    static eItemType ItemTypeForDraw(int32_t r);
    // A slot's tap: only in Play, never during a selection phase; with every cell of the cards
    // in play marked it only switches the slot's button off.
    void OnItemTapped(InGame_Item& slot);
    void UseItem(InGame_Item& slot);
    // Empties the slot and takes it out of the held list.
    void RemoveItem(InGame_Item& slot);
    void OnCompleteGaugeFullEffect();

    // ---- Selection phases (InGame_ItemInfoSelect.cpp) ----
    void CloseItemFreeMarking();
    void CloseItemCannon();
    void CloseItemGoldenBall();
    void CloseItemJoker();
    // Play stands still (false) or runs again (true) around a selection.
    void SetFlowPlayTimeAndBingoBallTime(bool isFlow);
    // Marks every cell of the cards in play holding one of `numbers` (marked or not) and adds the
    // pick score of the hits; returns the number of cells hit.
    int32_t HitNumbers(const std::vector<int32_t>& numbers, InGame_MarkKind kind);
    // The cannon's hit of an unmarked cell: star, mark and the score of one hit.
    void HitCell(int32_t card, int32_t listIndex);
    // The distinct numbers of the unmarked cells of the cards in play, in card then cell order.
    std::vector<int32_t> GetOpenNumbers() const;
    int32_t GetGoldenBallCount() const { return _itemGoldenBallCount; }
    int32_t GetMaxGoldenBallCount() const { return _maxItemGoldenBallCount; }
    bool IsJokerUsing() const { return _isJokerUsing; }
    int32_t GetCannonCount() const { return _itemCannonCount; }

    // ---- Queries ----
    InGame_Ui* GetInGameUi() const { return _inGameUi; }
    const Parts& GetParts() const { return _parts; }
    int32_t GetGaugeValue() const { return _gaugeValue; }
    int32_t GetAddGaugeValue() const { return _addGaugeValue; }
    bool IsFlowAdd() const { return _isFlowAdd; }
    bool IsFullAni() const { return _isFullAni; }
    float GetGaugeFill() const;
    bool IsGaugeFullShown() const;
    size_t GetHaveItemCount() const { return _haveItemList.size(); }
    bool IsBallBoosterUsing() const { return _isBallBoosterUsing; }
    bool IsPanelShown(const Panel& panel) const;

private:
    void BuildViewIfNeeded(InGame_Ui& inGameUi);
    void ResetState();
    void GrantTo(InGame_Item& slot, eItemType itemType);
    void ApplyItem(eItemType itemType);
    void UseFreeMarking();
    void UseGoldenBall();
    void UseJoker();
    void UseCannon();
    void UseWind();
    void PlayGaugeFullEffect();
    void SetGaugeFull(bool full);
    void ShowGauge();
    void ShowCount(const Panel& panel, int32_t left, int32_t granted);
    void OpenPanel(const Panel& panel, int32_t left, int32_t granted, void (InGame_ItemInfo::*close)());
    void ClosePanel(const Panel& panel);
    void AfterSelection();
    void CloseSelectionAfterGameEnd();
    void ReportPick(const std::vector<InGame_MarkEvent>& marks);
    void AddPickScore(int32_t hits, int32_t luckyHits, std::vector<InGame_MarkEvent> marks);
    bool IsGameOn() const;

    InGame_Ui* _inGameUi = nullptr;
    Parts _parts;
    platform::WeakNode _builtRoot;
    InGame_Ui* _builtFor = nullptr;
    // Ends the view callbacks of this object when it goes first.
    std::shared_ptr<char> _life = std::make_shared<char>(0);

    std::vector<InGame_Item*> _haveItemList;
    platform::ObscuredInt _gaugeValue = 0;
    platform::ObscuredInt _addGaugeValue = 0;
    bool _isFlowAdd = false;
    bool _isFullAni = false;
    platform::ObscuredInt _itemFreeMarkingCount = 0;
    platform::ObscuredInt _maxItemFreeMarkingCount = 0;
    platform::ObscuredInt _itemGoldenBallCount = 0;
    platform::ObscuredInt _maxItemGoldenBallCount = 0;
    platform::ObscuredInt _itemCannonCount = 0;
    platform::ObscuredInt _maxItemCannonCount = 0;
    bool _isWindUsing = false;
    platform::ObscuredInt _windUsingCount = 0;
    bool _isBallBoosterUsing = false;
    int32_t _BoosterUsingCount = 0;
    bool _isJokerUsing = false;
};
