#include "game/rules/TQ_RulesKernel.h"

#include "game/rules/InGame_BingoCardHost.h"
#include "game/rules/TQ_DataManager.h"
#include "game/rules/TQ_Score.h"
#include "game/rules/TQ_Util.h"
#include "platform/core/Pcg32.h"

// Marks land the moment a ball is drawn, so the newest ball's timer has not started and pays the
// full bonus once; every delay runs at once.
class TQ_RulesKernel::Host final : public InGame_BingoCardHost {
public:
    explicit Host(float bingoBallTime) : _bingoBallTime(bingoBallTime) {}

    void NewBall(int32_t number) {
        _newestBall = number;
        _bonusPaid = false;
    }

    TQ::eInGameStatus GetStatus() const override { return TQ::eInGameStatus::Play; }

    SpeedBonus GetSpeedBonus(int32_t number) override {
        if (number != _newestBall || _bonusPaid) return {};
        _bonusPaid = true;
        return TQ_Score::ApplySpeedBonus(TQ_DataManager::Instance(), _bingoBallTime, _bingoBallTime);
    }

    void AddPlayScore(int32_t add, int32_t /*speedBonusType*/) override {
        TQ_DataManager& data = TQ_DataManager::Instance();
        data.playScore = TQ_Score::AddToRunningScore(data.playScore, add);
    }

    void SetGameClear() override {}
    void Delay(float /*seconds*/, std::function<void()> work) override { work(); }

private:
    float _bingoBallTime;
    int32_t _newestBall = -1;
    bool _bonusPaid = false;
};

TQ_RulesKernel::TQ_RulesKernel(Game_Enum::ePlayCardType cardType, float bingoBallTime)
    : _host(std::make_unique<Host>(bingoBallTime)), _cardType(cardType), _bingoBallTime(bingoBallTime) {}

TQ_RulesKernel::~TQ_RulesKernel() {
    TQ_Util::SetSeedSource(nullptr);
}

KernelGameResult TQ_RulesKernel::PlayToFirstLine(uint64_t gameSeed) {
    SetUpGame(gameSeed);
    return DrawToFirstLine();
}

void TQ_RulesKernel::SetUpGame(uint64_t gameSeed) {
    TQ_Util::SetSeedSource([source = platform::Pcg32::FromSeed(gameSeed)](int32_t min, int32_t max) mutable {
        return source.Range(min, max);
    });
    TQ_DataManager& data = TQ_DataManager::Instance();
    data.playCardType = _cardType;
    data.BINGO_BALL_TIME = _bingoBallTime;
    data.InitInstanceData();
    data.remainTime = data.PLAY_TIME.Get();
    InGame_BingoCardInfo::SetLuck(_luckIndexList);
    _cards.Init(*_host, _luckIndexList);
}

KernelGameResult TQ_RulesKernel::DrawToFirstLine() {
    TQ_DataManager& data = TQ_DataManager::Instance();
    KernelGameResult result;
    const int32_t activeCards = static_cast<int32_t>(_cardType);
    for (int32_t calls = 1;; ++calls) {
        const int32_t number = data.GetRandomBingoNumber();
        if (number < 0) break;
        data.SetBingoNumber(number);
        _host->NewBall(number);
        for (int32_t c = 0; c < activeCards && c < InGame_BingoCardInfo::CARD_COUNT; ++c) {
            InGame_BingoCard& card = _cards.bingoCards[static_cast<size_t>(c)];
            InGame_BingoCardNumber* cell = card.FindCell(number);
            if (cell == nullptr) continue;
            cell->OnClick_Btn();
            if (!card.IsReadyBingoShown()) continue;
            const int32_t before = data.totalBingoCount;
            card.OnClick_Bingo();
            result.reachedLine = true;
            result.callsToFirstLine = calls;
            result.linesClaimed = data.totalBingoCount - before;
            result.playScore = data.playScore;
            return result;
        }
    }
    return result;
}
