/*
 * Reads and writes the counters and the tutorial flag by their storage keys. RaisePlayCounters
 * reads, adds with a cap and writes back, while the setters store what they are given without that
 * cap.
 */
#include "game/storage/TQ_PlayCounters.h"

#include "game/storage/TQ_PlayerPrefs.h"
#include "game/storage/TQ_StorageKeys.h"

namespace {

int32_t Raised(int32_t count) {
    // Compares before adding, so 2147483645 becomes 2147483646 and a count already there stays.
    return count < TQ_PlayCounters::MAX_PLAY_COUNT ? count + 1 : TQ_PlayCounters::MAX_PLAY_COUNT;
}

}  // namespace

int32_t TQ_PlayCounters::PlayCount() {
    return TQ_PlayerPrefs::GetInt(TQ_StorageKeys::KEY_PLAY_COUNT, 0);
}

void TQ_PlayCounters::SetPlayCount(int32_t value) {
    TQ_PlayerPrefs::SetInt(TQ_StorageKeys::KEY_PLAY_COUNT, value);
}

int32_t TQ_PlayCounters::PlayCountForReview() {
    return TQ_PlayerPrefs::GetInt(TQ_StorageKeys::KEY_PLAY_COUNT_FOR_REVIEW, 0);
}

void TQ_PlayCounters::SetPlayCountForReview(int32_t value) {
    TQ_PlayerPrefs::SetInt(TQ_StorageKeys::KEY_PLAY_COUNT_FOR_REVIEW, value);
}

bool TQ_PlayCounters::IsFirstTutorial() {
    // The default of true makes a store without this entry count as a first tutorial.
    return TQ_PlayerPrefs::GetBool(TQ_StorageKeys::KEY_TUTORIAL, true);
}

void TQ_PlayCounters::SetIsFirstTutorial(bool value) {
    TQ_PlayerPrefs::SetBool(TQ_StorageKeys::KEY_TUTORIAL, value);
}

void TQ_PlayCounters::RaisePlayCounters() {
    SetPlayCount(Raised(PlayCount()));
    SetPlayCountForReview(Raised(PlayCountForReview()));
}
