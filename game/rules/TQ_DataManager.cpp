/*
 * Keeps the match parameters, score totals and ball pool of the current thread. A draw takes two
 * steps: GetRandomBingoNumber proposes a ball under the same-letter rule, and SetBingoNumber takes
 * that ball, or another one still in the pool, out. The pool is held twice, as an ascending list
 * for random picks and as bits for membership and position, and both must change together.
 * InitInstanceData has to run before the first draw, because a new object starts with an empty
 * pool.
 */
#include "game/rules/TQ_DataManager.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "game/rules/TQ_GameParams.h"
#include "game/rules/TQ_Util.h"
#include "game/storage/TQ_BestRecords.h"
#include "platform/core/ThreadServices.h"

using VorbelGames::Logging::Log;

namespace {
// Returned by reference so that Instance can fill the empty slot on a thread's first use.
std::unique_ptr<TQ_DataManager>& Slot() {
    thread_local std::unique_ptr<TQ_DataManager> instance;
    return instance;
}

namespace {
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Services, "game.TQ_DataManager",
                                              [] { TQ_DataManager::Reset(); }};
}  // namespace

}  // namespace

TQ_DataManager& TQ_DataManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<TQ_DataManager>();
    return *slot;
}

// The object stays where it is, so that whoever holds it (the cards) sees the fresh values.
void TQ_DataManager::Reset() {
    Instance() = TQ_DataManager();
}

void TQ_DataManager::InitInstanceData() {
    // Without this the new game would go on drawing from the previous game's streams.
    TQ_Util::CreatRandom();
    totalSpeedScore = 0;
    totalLuckScore = 0;
    totalBingoCount = 0;
    totalCoverAllCount = 0;
    totalPenaltyScore = 0;
    remainTime = 0.0f;
    playScore = 0;
    randomDistributionCount = 0;
    InitRemainBingoNumbers();
}

void TQ_DataManager::InitRemainBingoNumbers() {
    _remainNumbers.resize(Game_Constant::MAX_BINGO_BALL_NUMBER_COUNT);
    for (int32_t i = 0; i < Game_Constant::MAX_BINGO_BALL_NUMBER_COUNT; ++i)
        _remainNumbers[static_cast<size_t>(i)] = i;
    // Word 0 holds numbers 0 to 63. With 75 balls, word 1 gets 75 - 64 = 11 low bits, for 64 to
    // 74.
    _poolBits = {~0ull, (1ull << (Game_Constant::MAX_BINGO_BALL_NUMBER_COUNT - 64)) - 1};
    _removeBingoLetter.clear();
    _bingoLetterSameCheckCount = 0;
    _proposedNumber = -1;
}

int32_t TQ_DataManager::GetRandomBingoNumber() {
    if (_remainNumbers.empty()) return -1;
    // The loop ends even when one letter is left in the pool, since CheckSameLetter gives in after
    // three rejections. Each rejection uses up one more value of the BINGO_NUMBER stream and
    // leaves the pool as it is.
    for (;;) {
        const int32_t k = TQ_Util::RandomRange(0, static_cast<int32_t>(_remainNumbers.size()),
                                               Game_Enum::eRandomType::BINGO_NUMBER);
        const int32_t candidate = _remainNumbers[static_cast<size_t>(k)];
        if (CheckSameLetter(GetBingoLetterFromNumber(candidate))) {
            _bingoLetterSameCheckCount = 0;
            // The ball stays in the pool until it is committed. Its place is remembered to spare
            // SetBingoNumber the counting.
            _proposedNumber = candidate;
            _proposedIndex = static_cast<size_t>(k);
            return candidate;
        }
    }
}

// A third ball of the same letter in a row is redrawn up to three times; the fourth such
// candidate is taken.
bool TQ_DataManager::CheckSameLetter(eBingoLetter candidateLetter) {
    // Only committed balls are in this list, so a ball that replaced a proposal counts with its
    // own letter. The size test also keeps the two look-backs in range.
    const size_t drawn = _removeBingoLetter.size();
    if (drawn < 2 || _removeBingoLetter[drawn - 1] != candidateLetter ||
        _removeBingoLetter[drawn - 2] != candidateLetter)
        return true;
    ++_bingoLetterSameCheckCount;
    return _bingoLetterSameCheckCount > 3;
}

void TQ_DataManager::SetBingoNumber(int32_t number) {
    // Numbers outside the pool's range throw here too, so the word and bit below are valid, and
    // nothing has been changed yet when it throws.
    if (CheckGeneratedBingoNumber(number))
        throw std::logic_error("TQ_DataManager::SetBingoNumber: " + std::to_string(number) +
                               " is not in the pool");
    const auto bit = static_cast<uint32_t>(number % 64);
    const size_t word = static_cast<size_t>(number) / 64;
    size_t position = _proposedIndex;
    // A number other than the proposal has its place counted from the bits. With 3 and 70 already
    // drawn, 66 is bit 2 of word 1: two bits below it (64 and 65) plus 63 in word 0 give index 65.
    if (number != _proposedNumber) {
        const uint64_t below = _poolBits[word] & ((1ull << bit) - 1);
        position = static_cast<size_t>(std::popcount(below) + (word == 1 ? std::popcount(_poolBits[0]) : 0));
    }
    // The erase shifts later places, so a remembered index must not outlive this commit.
    _proposedNumber = -1;
    _remainNumbers.erase(_remainNumbers.begin() + static_cast<std::ptrdiff_t>(position));
    _poolBits[word] &= ~(1ull << bit);
    _removeBingoLetter.push_back(GetBingoLetterFromNumber(number));
}

bool TQ_DataManager::CheckGeneratedBingoNumber(int32_t number) const {
    if (number < 0 || number >= Game_Constant::MAX_BINGO_BALL_NUMBER_COUNT) return true;
    return !InPool(number);
}

// Takes the zero-based number: 14, shown as 15, is still B, and 15 is I. The range is not checked,
// so a negative number gives B and one above 74 gives O.
TQ_DataManager::eBingoLetter TQ_DataManager::GetBingoLetterFromNumber(int32_t number) {
    if (number < 15) return eBingoLetter::B;
    if (number < 30) return eBingoLetter::I;
    if (number < 45) return eBingoLetter::N;
    if (number < 60) return eBingoLetter::G;
    return eBingoLetter::O;
}

int32_t TQ_DataManager::GetBingoScore() const {
    return totalBingoCount * Game_Constant::SCORE_CORRECT_BINGO +
           totalCoverAllCount * Game_Constant::SCORE_COVER_ALL;
}

int32_t TQ_DataManager::GetCoverallTimeScore() const {
    // The card type's value is the number of cards in play, so one cover-all in a two-card game
    // earns nothing here.
    if (totalCoverAllCount != static_cast<int32_t>(playCardType)) return 0;
    const float remain = std::max(0.0f, remainTime.Get());
    // The cast drops the fraction: 12.9 seconds left pay for 12.
    return static_cast<int32_t>(remain) * Game_Constant::SCORE_COVERALL_TIME;
}

void TQ_DataManager::SetMatchDefaults() {
    playCardType = ePlayCardType::Card1;
    PLAY_TIME = static_cast<float>(DEFAULT_PLAY_TIME);
    BINGO_BALL_TIME = DEFAULT_BINGO_BALL_TIME;
}

void TQ_DataManager::ApplyGameParams(const std::map<std::string, std::string>& gameParams) {
    // Starting from the defaults keeps a missing parameter from inheriting the last match's value.
    SetMatchDefaults();
    if (auto it = gameParams.find(std::string(TQ_GameParams::CARD_COUNT)); it != gameParams.end()) {
        // The text is compared as it stands, without trimming, so anything but exactly "2" gives
        // one card, and no warning is logged.
        playCardType = it->second == "2" ? ePlayCardType::Card2 : ePlayCardType::Card1;
    }
    if (auto it = gameParams.find(std::string(TQ_GameParams::PLAY_TIME)); it != gameParams.end()) {
        if (auto seconds = TQ_GameParams::ParsePlayTime(it->second)) {
            PLAY_TIME = static_cast<float>(*seconds);
        } else {
            Log::Warning(LOG_CATEGORY,
                         fmt::format("Game parameter \"{}\" has the unusable value \"{}\"; keeping {}",
                                     TQ_GameParams::PLAY_TIME, it->second, DEFAULT_PLAY_TIME));
        }
    }
    if (auto it = gameParams.find(std::string(TQ_GameParams::BINGO_BALL_TIME)); it != gameParams.end()) {
        if (auto seconds = TQ_GameParams::ParseBingoBallTime(it->second)) {
            BINGO_BALL_TIME = *seconds;
        } else {
            Log::Warning(LOG_CATEGORY,
                         fmt::format("Game parameter \"{}\" has the unusable value \"{}\"; keeping {}",
                                     TQ_GameParams::BINGO_BALL_TIME, it->second, DEFAULT_BINGO_BALL_TIME));
        }
    }
}

void TQ_DataManager::SetMatchForTournamentName(std::string_view tournamentName) {
    // The comparison is exact and case-sensitive; any other name gets the defaults.
    if (tournamentName == "Expert") {
        PLAY_TIME = 120.0f;
        playCardType = ePlayCardType::Card2;
        BINGO_BALL_TIME = 3.0f;
    } else {
        SetMatchDefaults();
    }
}

std::string TQ_DataManager::GetRecordKey(std::string_view baseKey, ePlayCardType cardType) {
    return TQ_BestRecords::RecordKey(baseKey, Game_Enum::ToName(cardType));
}
