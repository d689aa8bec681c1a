#pragma once
// The ball feed as shown: drawn balls appear one at a time in a row at the top of the game view,
// each with its timer bar; the lock panel while the lock item holds every timer, the wind panel and
// mark while the wind item runs. The rules of the feed (timers, speed bonus, lock, the row's
// membership) are the core's (InGame_BallFeed); this view shows them.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/core/InGame_BallFeed.h"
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

    // The rules behind the view: the row, its timers and the lock.
    const InGame_BallFeed& Rules() const;

    void Init(InGame_Ui& inGameUi);
    void SetBingoBall(int32_t number);
    int32_t GetNowNumber() const { return nowNumber; }
    void SetUsingItem(Game_Enum::eItemType itemType, bool isUsing);
    void SetTextWindCount();
    void SetActiveFlowTime(bool flow);
    void SetFever(bool fever);
    void SetActiveContents(bool active);
    void CheckLockBingoBallTime();
    void RemoveBingoBallList(InGame_BingoBall& ball);
    void DespawnAllBingoBall();
    // What the core tells: a ball's timer started, a ball paid its speed bonus, the lock went on
    // or off.
    void OnBallTimerStarted(int32_t number);
    void OnBallPaid(int32_t number, int32_t speedBonusType);
    void ShowLock(bool on);
    // After each fixed step: the timer bars and the lock bar.
    void Refresh();

    // For the balls.
    bool ShouldShowLock(int32_t number) const;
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
    InGame_BingoBall* Find(int32_t number) const;

    Parts _parts;
    InGame_Ui* _inGameUi = nullptr;
    std::vector<std::shared_ptr<InGame_BingoBall>> _bingoBallList;
    std::weak_ptr<InGame_BingoBall> _newest;
};
