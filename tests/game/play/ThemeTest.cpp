// The background themes: chosen from the seed, looping during play, still after the result.
#include <gtest/gtest.h>

#include <set>

#include "game/host/MatchRig.h"
#include "game/play/InGame_Theme.h"
#include "game/play/InGame_ThemeItem.h"
#include "game/play/InGame_Ui.h"
#include "game/rules/TQ_DataManager.h"
#include "tests/game/play/MatchRecorder.h"
#include "tests/game/play/PlayTestSupport.h"

using TQ::eInGameStatus;
using namespace PlayTest;

TEST(ThemeTest, TheSeedChoosesTheThemeAndDetailAndOnlyThoseShow) {
    std::set<int32_t> themes;
    // Each seed is played twice with a new rig and recorder: the first run stores the theme and
    // detail, and the second must report the same pair.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        int32_t first[2] = {-1, -1};
        for (int run = 0; run < 2; ++run) {
            MatchRig rig;
            MatchRecorder rec;
            rig.Start(Options(seed, {}, &rec));
            const InGame_Theme& theme = *rig.Host().Game().theme;
            const InGame_ThemeItem& shown = *theme.GetShownItem();
            EXPECT_EQ(static_cast<int32_t>(theme.themeType), TQ_DataManager::Instance().inGameBgType);
            EXPECT_TRUE(shown.GetNode().activeSelf());
            int visible = 0;
            // Looks up all three theme nodes by name and counts the active ones, so a theme left
            // showing behind the chosen one fails the test.
            for (int32_t t = 0; t < 3; ++t)
                visible +=
                    rig.Host().FindActive(
                        "Theme_" + Game_Enum::ToName(static_cast<Game_Enum::eThemeType>(t))) != nullptr;
            EXPECT_EQ(visible, 1);
            if (run == 0) {
                first[0] = rec.match.theme;
                first[1] = rec.match.detail;
            } else {
                EXPECT_EQ(rec.match.theme, first[0]);
                EXPECT_EQ(rec.match.detail, first[1]);
            }
            themes.insert(rec.match.theme);
        }
    }
    // A choice that ignored the seed would pass the repeat checks above; seeing all three themes
    // over twelve seeds rules that out.
    EXPECT_EQ(themes.size(), 3u);
}

TEST(ThemeTest, TheLoopRunsDuringPlayAndNoThemeTweenStartsAfterTheResultOpens) {
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        MatchRig rig;
        // One card and 40 s of play keep each of the six matches short.
        rig.Start(Options(seed, Params(1, 40)));
        ASSERT_TRUE(RunToStatus(rig, eInGameStatus::Play));
        const InGame_ThemeItem& item = *rig.Host().Game().theme->GetShownItem();
        // The count is used as a running total: it must already be above zero at Play, grow until
        // the result, and then hold still.
        const int32_t atPlay = item.GetLoopTweenCount();
        EXPECT_GT(atPlay, 0);
        ASSERT_TRUE(rig.RunToResult());
        EXPECT_GT(item.GetLoopTweenCount(), atPlay) << "theme " << Game_Enum::ToName(item.GetThemeType());
        const int32_t atResult = item.GetLoopTweenCount();
        // Forty seconds on the result screen give a loop that was still running time to start
        // another tween and change the count.
        StepSeconds(rig, 40);
        EXPECT_EQ(item.GetLoopTweenCount(), atResult);
    }
}
