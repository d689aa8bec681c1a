/*
 * Plays one match to its end, a frame limit or the probe's stop, stepping the loop by hand and
 * reporting the session's outcome.
 */
#include "app/common/HeadlessMatch.h"

#include <string>

namespace app {

MatchOutcome PlayHeadlessMatch(const HeadlessMatchSetup& setup, const FrameProbe& probe) {
    PrepareMatchThread(setup.dataFolder);
    if (setup.prepareThread) setup.prepareThread();
    platform::HeadlessLoop headless;
    MatchSession session(headless.Loop(), setup.session);
    session.Start();
    // stopAfterFrames replaces maxFrames even when it is larger.
    const long limit = setup.stopAfterFrames.value_or(setup.maxFrames);
    long frames = 0;
    bool stoppedByProbe = false;
    while (!session.IsOver() && frames < limit) {
        headless.Step();
        ++frames;
        session.AfterFrame();
        if (probe && !probe(session)) {
            stoppedByProbe = true;
            break;
        }
    }
    MatchOutcome outcome = session.Outcome();
    // An early stop that was asked for keeps the session's own outcome; only running out of
    // maxFrames is called stuck.
    if (!outcome.ok && !setup.stopAfterFrames && !stoppedByProbe && frames >= setup.maxFrames)
        outcome.error = "stuck: no end after " + std::to_string(frames) + " frames";
    return outcome;
}

}  // namespace app
