/*
 * Keeps one generator and one draw counter per random stream, all in a state private to the
 * calling thread. CreatRandom reseeds the streams from the installed seed source, or from the
 * platform's random range when there is none, and RandomRange then draws from the stream asked
 * for. Since streams share no generator, extra draws from one leave the results of the others
 * unchanged. The score text format at the end uses none of this state.
 */
#include "game/rules/TQ_Util.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/core/Pcg32.h"
#include "platform/core/ThreadServices.h"
#include "platform/tournament/SkillzCrossPlatform.h"

namespace {

struct Streams {
    // Until CreatRandom runs, every stream holds the generator of seed 0.
    std::array<platform::Pcg32, TQ_Util::STREAM_COUNT> random =
        Unseeded(std::make_index_sequence<TQ_Util::STREAM_COUNT>{});
    std::array<uint64_t, TQ_Util::STREAM_COUNT> draws{};
    TQ_Util::SeedSource seedSource;

    template <size_t... I>
    static std::array<platform::Pcg32, sizeof...(I)> Unseeded(std::index_sequence<I...>) {
        // The comma expression discards the index, so the pack expands to one seed 0 generator per
        // stream.
        return {(static_cast<void>(I), platform::Pcg32::FromSeed(0))...};
    }
};

Streams& State() {
    thread_local Streams streams;
    return streams;
}

size_t IndexOf(TQ_Util::eRandomType type) {
    const auto index = static_cast<int32_t>(type);
    if (index < 0 || index >= TQ_Util::STREAM_COUNT)
        throw std::out_of_range("TQ_Util: no random stream " + std::to_string(index));
    return static_cast<size_t>(index);
}

}  // namespace

void TQ_Util::CreatRandom() {
    Streams& s = State();
    for (int32_t i = 0; i < STREAM_COUNT; ++i) {
        // The seed ranges do not overlap: stream 3 gets 3000 to 3099. Streams must be seeded in
        // ascending order, because a source that is itself a sequence would otherwise hand them
        // different seeds.
        const int32_t seed =
            s.seedSource ? s.seedSource(1000 * i, 1000 * i + 100)
                         : platform::tournament::SkillzCrossPlatform::Random::Range(1000 * i, 1000 * i + 100);
        s.random[static_cast<size_t>(i)] =
            platform::Pcg32::FromSeed(static_cast<uint64_t>(static_cast<int64_t>(seed)));
        s.draws[static_cast<size_t>(i)] = 0;
    }
}

int32_t TQ_Util::RandomRange(int32_t min, int32_t max, eRandomType type) {
    if (max < min)
        throw std::invalid_argument("TQ_Util::RandomRange: max " + std::to_string(max) + " is below min " +
                                    std::to_string(min));
    Streams& s = State();
    const size_t index = IndexOf(type);
    // Counted only after both arguments have passed their checks, so a refused call leaves the
    // counter as it was.
    ++s.draws[index];
    return s.random[index].Range(min, max);
}

uint64_t TQ_Util::DrawCount(eRandomType type) {
    return State().draws[IndexOf(type)];
}

platform::Pcg32::State TQ_Util::StreamState(eRandomType type) {
    return State().random[IndexOf(type)].GetState();
}

void TQ_Util::SetSeedSource(SeedSource source) {
    State().seedSource = std::move(source);
}

namespace {
// A reset replaces the whole state, the seed source included, so a custom source has to be set
// again afterwards.
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Services, "game.TQ_Util",
                                              [] { State() = Streams{}; }};
}  // namespace

std::string TQ_Util::GetThousandCommaText(int32_t value) {
    // Work on the magnitude in 64 bits so that the lowest int has a magnitude too.
    int64_t magnitude = value < 0 ? -static_cast<int64_t>(value) : value;
    std::string digits = std::to_string(magnitude);
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3 + 1);
    if (value < 0) grouped.push_back('-');
    // The first group takes the digits left over from groups of three: 1234567 has a lead of 1 and
    // gets commas before digits 1 and 4, while 123456 has a lead of 3.
    const size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i >= lead && (i - lead) % 3 == 0) grouped.push_back(',');
        grouped.push_back(digits[i]);
    }
    return grouped;
}
