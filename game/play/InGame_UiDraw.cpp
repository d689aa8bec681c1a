// The ball draw with its nudge towards card numbers.
#include "game/play/InGame_BingoBallInfo.h"
#include "game/play/InGame_GeneratedNumberInfo.h"
#include "game/play/InGame_Ui.h"
#include "game/rules/Game_Constant.h"
#include "game/rules/TQ_DataManager.h"
#include "game/rules/TQ_Util.h"

using eRandomType = Game_Enum::eRandomType;

void InGame_Ui::GenerateBingoNumber() {
    if (nowStatus != eInGameStatus::Play) return;
    const int32_t candidate = data->GetRandomBingoNumber();
    if (candidate == -1) {
        AllGeneratedBingoBall();
        return;
    }
    if (bingoCardInfo.CheckExistCardNumber(candidate)) {
        data->randomDistributionCount = 0;
        CommitBall(candidate, false);
        return;
    }
    // A run of balls on no card makes a card number ever more likely: 8.474 % per ball of the run.
    data->randomDistributionCount += 1;
    const int32_t roll = TQ_Util::RandomRange(0, 100000, eRandomType::DISTRIBUTION_1);
    const float threshold =
        Game_Constant::RANDOM_DISTRIBUTION_VALUE * static_cast<float>(data->randomDistributionCount.Get()) * 100000.0f;
    if (threshold > static_cast<float>(roll)) {
        const std::vector<int32_t>& numbers = bingoCardInfo.GetCardNumberListExceptBingoBall();
        if (!numbers.empty()) {
            const int32_t pick =
                numbers[static_cast<size_t>(TQ_Util::RandomRange(0, static_cast<int32_t>(numbers.size()), eRandomType::DISTRIBUTION_2))];
            data->randomDistributionCount = 0;
            CommitBall(pick, true);
            return;
        }
    }
    CommitBall(candidate, false);
}

void InGame_Ui::CommitBall(int32_t number, bool replaced) {
    data->SetBingoNumber(number);
    _drawnBalls.push_back(number);
    if (_observer != nullptr) _observer->OnBall(EventTime(), number, replaced);
    bingoBallInfo->SetBingoBall(number);
    generatedNumberInfo->SetCheckNumber(number);
    SetNextBingoBallTime();
}
