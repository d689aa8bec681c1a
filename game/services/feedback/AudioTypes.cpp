/*
 * Maps the audio enums to the names the mixer knows them by. Bgm and Fx values index their name
 * tables through NameAt, so each table must keep the order of its enum.
 */
#include "game/services/feedback/AudioTypes.h"

#include <stdexcept>
#include <string>

namespace Helper {
namespace {

// clang-format off
constexpr std::array<std::string_view, FX_COUNT> FX_NAMES = {
    "None", "click", "item_get", "item_use", "time_add", "right_now", "item_cannon_fire",
    "item_lock_bingoball_time", "marking0", "marking1", "marking2", "marking3", "marking4",
    "marking_error", "luck", "fever", "bingo_fail", "bingo_success", "bingo_ball", "coverall",
    "tictoc", "ready", "start", "start_card_open", "result", "new_marking", "times_up"};
// clang-format on

constexpr std::array<std::string_view, BGM_COUNT> BGM_NAMES = {"None", "bgm_title", "bgm_ingame"};

// Throws for an index outside the table, with `what` naming the enum in the message. The size
// comes from the array type, so the check follows the table's length.
template <size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, int index, const char* what) {
    if (index < 0 || index >= static_cast<int>(N))
        throw std::out_of_range(std::string("no ") + what + " value " + std::to_string(index));
    return names[static_cast<size_t>(index)];
}

}  // namespace

// Every value other than bgm yields "fx", without a range check.
std::string_view ToString(Bus bus) {
    return bus == Bus::bgm ? "bgm" : "fx";
}

std::string_view ToString(Bgm bgm) {
    return NameAt(BGM_NAMES, static_cast<int>(bgm), "Bgm");
}

std::string_view ToString(Fx fx) {
    return NameAt(FX_NAMES, static_cast<int>(fx), "Fx");
}

}  // namespace Helper
