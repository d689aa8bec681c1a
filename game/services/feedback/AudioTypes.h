#pragma once
// The mixer's bus and sound-group names as the game knows them; each value's name is the name
// used in the mixer, verbatim.
#include <array>
#include <string_view>

namespace Helper {

enum class Bus { bgm = 0, fx = 1 };

enum class Bgm { None = 0, bgm_title = 1, bgm_ingame = 2 };

enum class Fx {
    None = 0,
    click = 1,
    item_get = 2,
    item_use = 3,
    time_add = 4,
    right_now = 5,
    item_cannon_fire = 6,
    item_lock_bingoball_time = 7,
    marking0 = 8,
    marking1 = 9,
    marking2 = 10,
    marking3 = 11,
    marking4 = 12,
    marking_error = 13,
    luck = 14,
    fever = 15,
    bingo_fail = 16,
    bingo_success = 17,
    bingo_ball = 18,
    coverall = 19,
    tictoc = 20,
    ready = 21,
    start = 22,
    start_card_open = 23,
    result = 24,
    new_marking = 25,
    times_up = 26,
};

inline constexpr int FX_COUNT = 27;  // with None
inline constexpr int BGM_COUNT = 3;  // with None

std::string_view ToString(Bus bus);
std::string_view ToString(Bgm bgm);
std::string_view ToString(Fx fx);

}  // namespace Helper
