#include <gtest/gtest.h>

#include "app/RedrawPacer.h"

namespace {

using Parts = engine::FrameSignature::Parts;

TEST(RedrawPacerTest, SceneryAloneWaitsForItsPeriodAndEverythingElseDrawsAtOnce) {
    struct Step {
        double at;
        Parts parts;
        bool forced;
        bool draws;
        double dueIn;  // after the step; negative: nothing pending
    };
    // Period 0.1 s; the first frame always draws.
    const Step steps[] = {
        {0.00, {1, 1}, false, true, -1},     // the first frame
        {0.01, {1, 1}, false, false, -1},    // nothing changed
        {0.02, {1, 2}, false, false, 0.08},  // scenery moved: waits for its period
        {0.05, {1, 3}, false, false, 0.05},  // moved again, still waiting
        {0.06, {2, 3}, false, true, -1},     // the screen's own change draws at once, scenery with it
        {0.10, {2, 4}, false, false, 0.06},  // the period counts from that frame
        {0.14, {2, 3}, false, false, -1},    // back where it is shown: nothing pending
        {0.15, {2, 5}, false, false, 0.01}, {0.16, {2, 5}, false, true, -1},  // due
        {0.17, {2, 5}, true, true, -1},  // a capture or an exposed window draws anyway
    };
    RedrawPacer pacer(0.1);
    for (const Step& s : steps) {
        EXPECT_EQ(pacer.Decide(s.parts, s.at, s.forced), s.draws) << "at " << s.at;
        EXPECT_NEAR(pacer.AmbientDueIn(s.at), s.dueIn, 1e-9) << "at " << s.at;
    }
}

}  // namespace
