/*
 * Fills a gauge sized by the card count and reports when it is full; Add does not set isFever, so
 * it keeps reporting full until Start is called.
 */
#include "game/core/InGame_FeverGauge.h"

#include "game/rules/Game_Constant.h"

void InGame_FeverGauge::Init(Game_Enum::ePlayCardType cards) {
    maxFever = cards == Game_Enum::ePlayCardType::Card1 ? Game_Constant::MAX_FEVER_FOR_1CARD
                                                        : Game_Constant::MAX_FEVER_FOR_2CARD;
    nowFever = 0;
    Stop();
}

bool InGame_FeverGauge::Add(float amount) {
    if (isFever) return false;
    nowFever += amount;
    return nowFever / maxFever >= 1.0f;
}

void InGame_FeverGauge::Stop() {
    isFever = false;
    nowFever = 0;
}
