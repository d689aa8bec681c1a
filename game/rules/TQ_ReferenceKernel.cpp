/*
 * Plays games up to the first bingo claim by driving the match data and the cards directly. Each
 * round draws a ball, announces it to the host, presses the matching cell on the cards in play and
 * claims as soon as a card shows a ready bingo. The totals and random streams belong to the
 * thread, not to the kernel, so games of two kernels on one thread must not be interleaved.
 */
#include "game/rules/TQ_ReferenceKernel.h"

#include "game/rules/InGame_BingoCardHost.h"
#include "game/rules/TQ_DataManager.h"
#include "game/rules/TQ_Score.h"
#include "game/rules/TQ_Util.h"
#include "platform/core/Pcg32.h"
#include "platform/tournament/TournamentLobby.h"

// Marks land the moment a ball is drawn, so the newest ball's timer has not started and pays the
// full bonus once; every delay runs at once.
class TQ_ReferenceKernel::Host final : public InGame_BingoCardHost {
public:
    explicit Host(float bingoBallTime) : _bingoBallTime(bingoBallTime) {}

    void NewBall(int32_t number) {
        _newestBall = number;
        _bonusPaid = false;
    }

    TQ::eInGameStatus GetStatus() const override { return TQ::eInGameStatus::Play; }

    // When both cards hold the ball, the first press takes the bonus and the second gets an empty
    // one. NewBall must come before the presses, or the ball is not recognised as the newest.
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
    // The work is finished before Delay returns, so the game loop can read a card's state right
    // after a press.
    void Delay(float /*seconds*/, std::function<void()> work) override { work(); }

private:
    float _bingoBallTime;
    int32_t _newestBall = -1;
    bool _bonusPaid = false;
};

TQ_ReferenceKernel::TQ_ReferenceKernel(Game_Enum::ePlayCardType cardType, float bingoBallTime)
    : _host(std::make_unique<Host>(bingoBallTime)), _cardType(cardType), _bingoBallTime(bingoBallTime) {}

TQ_ReferenceKernel::~TQ_ReferenceKernel() {
    // Keeps this kernel's last match seed from feeding later games on the thread.
    TQ_Util::SetSeedSource(nullptr);
}

KernelGameResult TQ_ReferenceKernel::PlayToFirstLine(uint64_t gameSeed) {
    SetUpGame(gameSeed);
    return DrawToFirstLine();
}

// The match's order: streams from the platform's per-match source, luck cells, cards.
void TQ_ReferenceKernel::SetUpGame(uint64_t gameSeed) {
    // The lambda owns its generator, and each call advances it. It has to be installed before
    // InitInstanceData reseeds the streams.
    TQ_Util::SetSeedSource([source = platform::Pcg32::FromSeed(
                                gameSeed, platform::tournament::TournamentLobby::MATCH_RANDOM_SEQUENCE)](
                               int32_t min, int32_t max) mutable { return source.Range(min, max); });
    TQ_DataManager& data = TQ_DataManager::Instance();
    // Set before the cards are initialised, because the card type decides which of them are in
    // play.
    data.playCardType = _cardType;
    data.BINGO_BALL_TIME = _bingoBallTime;
    data.InitInstanceData();
    // Must follow InitInstanceData, which sets the remaining time to 0.
    data.remainTime = data.PLAY_TIME.Get();
    InGame_BingoCardInfo::SetLuck(_luckIndexList);
    _cards.Init(*_host, _luckIndexList);
    _balls.clear();
    _replaced.clear();
}

KernelGameResult TQ_ReferenceKernel::DrawToFirstLine() {
    TQ_DataManager& data = TQ_DataManager::Instance();
    KernelGameResult result;
    const int32_t activeCards = static_cast<int32_t>(_cardType);
    for (int32_t calls = 1;; ++calls) {
        const int32_t number = DrawBall();
        // The pool ran dry without a claim; the result goes back as it was constructed.
        if (number < 0) break;
        _host->NewBall(number);
        for (int32_t c = 0; c < activeCards && c < InGame_BingoCardInfo::CARD_COUNT; ++c) {
            InGame_BingoCard& card = _cards.bingoCards[static_cast<size_t>(c)];
            InGame_BingoCardNumber* cell = card.FindCell(number);
            if (cell == nullptr) continue;
            cell->OnClick_Btn();
            if (!card.IsReadyBingoShown()) continue;
            // One claim can cover several lines, so the lines are counted as the growth of the
            // total.
            const int32_t before = data.totalBingoCount;
            card.OnClick_Bingo();
            result.reachedLine = true;
            result.callsToFirstLine = calls;
            result.linesClaimed = data.totalBingoCount - before;
            result.playScore = data.playScore;
            result.card = c;
            // Card 0 is tried first. If the ball would complete a line on both cards, card 0
            // claims and card 1 is not pressed.
            return result;
        }
    }
    return result;
}

// The match core's draw (InGame_MatchCore::GenerateBingoNumber): a run of balls on no card makes
// a card number ever more likely.
int32_t TQ_ReferenceKernel::DrawBall() {
    TQ_DataManager& data = TQ_DataManager::Instance();
    const int32_t candidate = data.GetRandomBingoNumber();
    if (candidate < 0) return -1;
    if (_cards.CheckExistCardNumber(candidate)) {
        data.randomDistributionCount = 0;
        CommitBall(candidate, false);
        return candidate;
    }
    data.randomDistributionCount += 1;
    const int32_t roll = TQ_Util::RandomRange(0, 100000, Game_Enum::eRandomType::DISTRIBUTION_1);
    // The chance grows linearly with the run of misses. Were the constant 0.01, the third miss
    // would give a threshold of 3000, so rolls 0 to 2999 of 100000 would replace the ball, a 3%
    // chance.
    const float threshold = Game_Constant::RANDOM_DISTRIBUTION_VALUE *
                            static_cast<float>(data.randomDistributionCount.Get()) * 100000.0f;
    if (threshold > static_cast<float>(roll)) {
        const std::vector<int32_t>& numbers = _cards.GetCardNumberListExceptBingoBall();
        // With no card number left to offer, the candidate is committed below and the run of
        // misses keeps counting.
        if (!numbers.empty()) {
            const int32_t pick = numbers[static_cast<size_t>(TQ_Util::RandomRange(
                0, static_cast<int32_t>(numbers.size()), Game_Enum::eRandomType::DISTRIBUTION_2))];
            data.randomDistributionCount = 0;
            // The pick is usually not the proposed ball, so SetBingoNumber works out its place. It
            // must still be in the pool, or the commit throws.
            CommitBall(pick, true);
            return pick;
        }
    }
    CommitBall(candidate, false);
    return candidate;
}

void TQ_ReferenceKernel::CommitBall(int32_t number, bool replaced) {
    // Committed first, so a number that is refused leaves both records untouched. Entry i of one
    // list belongs to entry i of the other.
    TQ_DataManager::Instance().SetBingoNumber(number);
    _balls.push_back(number);
    _replaced.push_back(replaced);
}
