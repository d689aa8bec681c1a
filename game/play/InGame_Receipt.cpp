/*
 * Builds the receipt texts from the match core and the build settings. The wording comes from
 * localized formats, which are filled with the seed, the parameters and short digests.
 */
#include "game/play/InGame_Receipt.h"

#include "VorbelSDK.Runtime/Service/EasyBuildSettings.h"
#include "VorbelSDK.Runtime/Utility/TextFormat.h"
#include "game/core/InGame_MatchCore.h"
#include "game/core/InGame_MatchDigest.h"
#include "game/services/feedback/LocalizeHelper.h"

namespace InGame_Receipt {

std::string BuildVersion() {
    const VorbelGames::EasyBuildSettings& build = VorbelGames::EasyBuildSettings::Load();
    return build.BundleVersion + " (" + std::to_string(build.BundleCode) + ")";
}

std::string ParamsText(const std::map<std::string, std::string>& params) {
    std::string text;
    // The map iterates in name order, so equal parameters give the same text whatever order they
    // were set in.
    for (const auto& [name, value] : params) {
        if (!text.empty()) text += ", ";
        text += name + "=" + value;
    }
    return text.empty() ? "-" : text;
}

std::string DealCodeText(const InGame_MatchCore& core) {
    return VorbelGames::Utility::TextFormat::Format(Helper::LocalizeHelper::FromUI("Play_DealCode"),
                                                    InGame_ShortDigest(InGame_DealDigest(core)));
}

// The arguments go in the order seed, parameters, version, deal, balls. The deal code is computed
// as in DealCodeText, so both texts show the same code for the same deal.
std::string ResultText(const InGame_MatchCore& core) {
    return VorbelGames::Utility::TextFormat::Format(
        Helper::LocalizeHelper::FromUI("Result_Receipt"), std::to_string(core.GetMatchSeed()),
        ParamsText(core.GetMatchParams()), BuildVersion(), InGame_ShortDigest(InGame_DealDigest(core)),
        InGame_ShortDigest(InGame_BallsDigest(core.GetDrawnBalls())));
}

}  // namespace InGame_Receipt
