/*
 * Lets MonkeyBot tap at a fake screen and tallies what it hits. Play feeds the taps on pause and
 * resume back into the view, so the bot meets both the open and the closed pause during one run.
 * The tests compare tallies between seeds and look for each kind of press in a long run.
 */
#include "game/bots/MonkeyBot.h"

#include <gtest/gtest.h>

#include "tests/game/bots/FakeBotView.h"

namespace bots::test {
namespace {

struct Tally {
    std::vector<std::pair<long, RecordedTap>> taps;
    int backKeys = 0;
    int pauses = 0;
    int resumes = 0;
    int bingos = 0;
    bool inScreen = true;
};

// Runs the monkey with the pause opening on a tap of its button and closing on a tap of resume.
Tally Play(uint64_t seed, long frames) {
    FakeBotView view;
    // Present from the start, even while the pause is closed. A tap on it then changes nothing,
    // since resuming is counted only while the pause is open.
    view.resumeButton = Target{{540, 1000}, {300, 120}};
    const Target pause = *view.pauseButton;
    const Target resume = *view.resumeButton;
    MonkeyBot bot(seed);
    Tally t;
    for (long f = 0; f < frames; ++f) {
        view.frame = f;
        RecordingActions actions;
        bot.Act(view, actions);
        // Back keys are only counted; they do not open or close the pause here.
        t.backKeys += actions.backKeys;
        for (const auto& tap : actions.taps) {
            t.taps.push_back({f, tap});
            // The edges count as inside, so x may be exactly 1080 and y exactly 1920.
            if (tap.point.x < 0 || tap.point.x > 1080 || tap.point.y < 0 || tap.point.y > 1920)
                t.inScreen = false;
            if (view.cards[0].bingoButton->Contains(tap.point)) ++t.bingos;
            // One tap either opens or closes the pause, never both, even if the two buttons
            // overlapped.
            if (!view.pauseOpen && pause.Contains(tap.point)) {
                view.pauseOpen = true;
                ++t.pauses;
            } else if (view.pauseOpen && resume.Contains(tap.point)) {
                view.pauseOpen = false;
                ++t.resumes;
            }
        }
    }
    return t;
}

TEST(MonkeyBotTest, SameSeedSameTaps) {
    const Tally a = Play(11, 600), b = Play(11, 600), c = Play(12, 600);
    ASSERT_EQ(a.taps.size(), b.taps.size());
    for (size_t i = 0; i < a.taps.size(); ++i) {
        EXPECT_EQ(a.taps[i].first, b.taps[i].first);
        EXPECT_EQ(a.taps[i].second.point, b.taps[i].second.point);
    }
    // Another seed passes if either the number of taps or the place of the first tap differs.
    EXPECT_FALSE(a.taps.size() == c.taps.size() &&
                 a.taps.front().second.point == c.taps.front().second.point);
}

TEST(MonkeyBotTest, TapsInsideTheScreenAndPressesEveryKindOfControl) {
    // 7200 frames, two minutes at 60 a second, to give the rarer presses time to turn up.
    const Tally t = Play(3, 60 * 120);
    EXPECT_TRUE(t.inScreen);
    EXPECT_GT(t.bingos, 0);
    EXPECT_GT(t.pauses, 0);
    EXPECT_GT(t.resumes, 0);
    EXPECT_GT(t.backKeys, 0);
    bool longPress = false, sameFrame = false;
    for (const auto& [frame, tap] : t.taps) {
        // Hold is in frames: above 3 counts as a long press, and 0 means down and up within the
        // same frame.
        longPress |= tap.hold > 3;
        sameFrame |= tap.hold == 0;
    }
    EXPECT_TRUE(longPress);
    EXPECT_TRUE(sameFrame);
}

}  // namespace
}  // namespace bots::test
