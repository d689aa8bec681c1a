#pragma once
// The ball feed: drawn balls appear one at a time in a row at the top of the game view, each with
// its timer; the lock item freezes every timer for a while and the wind item marks the newest ball.
// The controller decides when a ball is drawn and which; the feed shows and times it.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/rules/Game_Enum.h"
#include "game/rules/TQ_Score.h"
#include "platform/ui/Node.h"

namespace platform {
class CanvasGroup;
class Image;
class Text;
}  // namespace platform
class InGame_BingoBall;
class InGame_BingoBallTimeBar;
class InGame_Pool;
class InGame_Ui;

class InGame_BingoBallInfo final : public platform::Component {
public:
    static constexpr const char* BALL_POOL_NAME = "BingoBall";

    struct Parts {
        platform::Node* row = nullptr;                 // the balls' parent; the newest sits at its origin
        std::array<platform::Node*, 2> backgrounds{};  // 0 normal, 1 fever
        platform::Node* feverEffect = nullptr;
        platform::Node* windPanel = nullptr;
        platform::Text* windCountText = nullptr;
        platform::Node* lockPanel = nullptr;
        platform::Image* lockFill = nullptr;
        platform::CanvasGroup* contents = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }

    int32_t nowNumber = -1;
    bool isLockBingoBallTime = false;
    float maxItemLockTime = 0;
    float remainLockBingoBallTime = 0;

    void Init(InGame_Ui& inGameUi);
    void SetBingoBall(int32_t number);
    int32_t GetNowNumber() const { return nowNumber; }
    void SetUsingItem(Game_Enum::eItemType itemType, bool isUsing);
    void SetTextWindCount();
    void SetActiveFlowTime(bool flow);
    void SetShowCompleteBingoBall(bool complete);
    void SetFever(bool fever);
    void SetActiveContents(bool active);
    void CheckLockBingoBallTime();
    void RemoveBingoBallList(InGame_BingoBall& ball);
    void DespawnAllBingoBall();
    // The bonus of a correct mark of `number`: the ball in view pays once (see TQ_Score).
    SpeedBonus GetSpeedBonus(int32_t number);
    // One fixed step: every ball's timer and the lock.
    void FixedStep(float deltaTime);

    // For the balls.
    float BallTime() const;
    bool ShouldShowLock(const InGame_BingoBallTimeBar& timeBar) const;
    void OnBallGrownIn(InGame_BingoBall& ball);
    void SpawnSpeedText(platform::Node& anchor, int32_t speedBonusType);
    InGame_Pool* GetPool() const;

    // The row, oldest first, and the newest ball.
    std::vector<InGame_BingoBall*> GetBalls() const;
    InGame_BingoBall* bingoBall() const;
    bool IsFeverShown() const;
    bool IsContentsShown() const;
    bool IsWindPanelShown() const;
    bool IsLockPanelShown() const;

protected:
    void OnDestroy() override;

private:
    void SetLock(bool on);
    bool IsItemUsing() const;
    InGame_BingoBall* Find(int32_t number) const;

    Parts _parts;
    InGame_Ui* _inGameUi = nullptr;
    std::vector<std::shared_ptr<InGame_BingoBall>> _bingoBallList;
    std::weak_ptr<InGame_BingoBall> _newest;
};
