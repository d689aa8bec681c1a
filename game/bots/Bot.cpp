/*
 * Builds the bot asked for by name and hands its ownership to the caller; MakeBot's comparisons
 * and BotNames' list spell the same four names, so a new bot has to be added to both.
 */
#include "game/bots/Bot.h"

#include <stdexcept>

#include "game/bots/HumanBot.h"
#include "game/bots/MonkeyBot.h"
#include "game/bots/PerfectBot.h"

namespace bots {

std::unique_ptr<Bot> MakeBot(std::string_view name, uint64_t seed) {
    if (name == "idle") return std::make_unique<IdleBot>();
    if (name == "perfect") return std::make_unique<PerfectBot>();
    if (name == "human") return std::make_unique<HumanBot>(seed);
    if (name == "monkey") return std::make_unique<MonkeyBot>(seed);
    // The view is copied into a std::string because the message is joined with its operator+.
    throw std::invalid_argument("unknown bot \"" + std::string(name) + "\"");
}

const std::vector<std::string>& BotNames() {
    static const std::vector<std::string> names{"idle", "perfect", "human", "monkey"};
    return names;
}

}  // namespace bots
