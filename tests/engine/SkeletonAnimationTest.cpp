/*
 * Steps a Loop in eighths of a second and checks which clip track 0 of a SkeletonAnimation shows,
 * when entries complete and what stays queued. The fixture registers clips of known length and
 * notes each completion of the mascot with the loop's time. Those steps are exact in binary, so
 * times can be compared for equality.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"

using namespace engine;

namespace {

// The time is the loop's, counted from the start of the test, not the time within the track.
struct Completion {
    std::string name;
    double time;
    bool operator==(const Completion&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Completion.
void PrintTo(const Completion& c, std::ostream* os) {
    *os << c.name << "@" << c.time;
}

struct SkeletonAnimationTest : ::testing::Test {
    Loop loop;
    Scene& scene = loop.scene();
    SkeletonAnimation* mascot = nullptr;
    std::vector<Completion> completions;

    void SetUp() override {
        // The number beside each clip is its length in seconds, from which the expected times
        // below are worked out. The data is registered before a component asks for it by name.
        SkeletonData::Register(
            "SkeletonTest.Mascot",
            SkeletonData(
                {{"show_up", 2}, {"idle", 1}, {"smile2", 1.5f}, {"not_match", 0.75f}, {"sleepy", 3}}));
        mascot = scene.CreateObject("Avatar")->AddComponent<SkeletonAnimation>("SkeletonTest.Mascot");
        // The component's event covers entries on the mascot set later, so one handler serves the
        // whole test.
        mascot->complete.Add([this](TrackEntry& e) {
            completions.push_back({e.animationName, loop.time()});
        });
    }
    // Steps in eighths of a second (exact in binary) and records what track 0 shows after each step.
    std::vector<std::string> Run(float seconds) {
        std::vector<std::string> shown;
        // Run(2) makes 16 steps, and shown[i] is the state after (i + 1) / 8 seconds.
        for (int i = 0; i < static_cast<int>(seconds * 8); ++i) {
            loop.Step(0.125f);
            shown.push_back(mascot->CurrentAnimationName(0));
        }
        return shown;
    }
    // The time (after the start) at which track 0 first shows name, or -1.
    double FirstShown(const std::string& name, float within) {
        double start = loop.time();
        for (int i = 0; i < static_cast<int>(within * 8); ++i) {
            loop.Step(0.125f);
            // Looks only after a step, so the smallest answer is 0.125. It returns at the first
            // hit and leaves the loop at that time.
            if (mascot->CurrentAnimationName(0) == name) return loop.time() - start;
        }
        return -1;
    }
};

}  // namespace

TEST_F(SkeletonAnimationTest, QueuedEntryStartsByItsDelay) {
    struct Case {
        const char* name;
        float delay;
        double idleAt;                             // seconds after show_up started
        std::vector<std::string> completedBefore;  // completions seen by then
    };
    // show_up lasts 2 s. A positive delay counts from its start, zero means its end, and a
    // negative one counts back from the end: 2 - 0.5 = 1.5. With -5 the result lies before the
    // start, so idle comes with the first step, at 0.125. With 2.5, show_up completes at 2 and
    // holds until idle takes over.
    const std::vector<Case> cases = {
        {"from the start", 0.75f, 0.75, {}},
        {"long after the end", 2.5f, 2.5, {"show_up"}},
        {"at the end", 0, 2.0, {"show_up"}},
        {"before the end", -0.5f, 1.5, {}},
        {"before the start means at once", -5, 0.125, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mascot is reused for all cases, so completions of the previous one must go;
        // SetAnimation replaces the looping idle it left.
        completions.clear();
        mascot->SetAnimation(0, "show_up", false);
        auto idle = mascot->AddAnimation(0, "idle", true, c.delay);
        ASSERT_TRUE(idle);
        EXPECT_EQ(mascot->QueuedCount(0), 1u);
        EXPECT_DOUBLE_EQ(FirstShown("idle", 4), c.idleAt);
        std::vector<std::string> names;
        for (const Completion& done : completions) names.push_back(done.name);
        EXPECT_EQ(names, c.completedBefore);
        EXPECT_EQ(mascot->QueuedCount(0), 0u);
    }
}

TEST_F(SkeletonAnimationTest, ChainedDelaysCountFromThePreviousEntrysStart) {
    mascot->SetAnimation(0, "sleepy", false);
    mascot->AddAnimation(0, "smile2", false, 0.5f);
    mascot->AddAnimation(0, "not_match", false, 0.25f);
    mascot->AddAnimation(0, "idle", true, 0);  // after not_match's end
    std::vector<std::string> shown = Run(2);
    // sleepy 0..0.5, smile2 0.5..0.75, not_match 0.75..1.5, then idle.
    EXPECT_EQ(shown[2], "sleepy");
    EXPECT_EQ(shown[3], "smile2");
    EXPECT_EQ(shown[5], "not_match");
    EXPECT_EQ(shown[10], "not_match");
    EXPECT_EQ(shown[11], "idle");
    // Only not_match runs to its end. sleepy (3 s) and smile2 (1.5 s) are cut short by their
    // successors and report no completion.
    EXPECT_EQ(completions, (std::vector<Completion>{{"not_match", 1.5}}));
}

TEST_F(SkeletonAnimationTest, SettingAnimationReplacesTheCurrentAndDropsTheQueue) {
    // A reaction, then another one second later: the first neither completes nor hands over.
    auto smile = mascot->SetAnimation(0, "smile2", false);
    // Due 2.5 s after the smile began, which is 1.5 s after the replacement below. Seeing idle
    // only at 2.0 proves that this entry was dropped.
    mascot->AddAnimation(0, "idle", true, 2.5f);
    int smileDone = 0;
    smile->complete.Add([&](TrackEntry&) { ++smileDone; });
    // smile2 lasts 1.5 s, so it is replaced before it could complete.
    Run(1);
    mascot->SetAnimation(0, "not_match", false);
    mascot->AddAnimation(0, "idle", true, 2);
    EXPECT_EQ(mascot->CurrentAnimationName(0), "not_match");
    EXPECT_DOUBLE_EQ(FirstShown("idle", 3), 2.0);
    EXPECT_EQ(smileDone, 0);
    // Set at 1 s with a length of 0.75 s, hence 1.75.
    EXPECT_EQ(completions, (std::vector<Completion>{{"not_match", 1.75}}));
}

TEST_F(SkeletonAnimationTest, LoopingEntryCompletesAtEveryLoopAndOnceOnlyOtherwise) {
    auto once = mascot->SetAnimation(0, "not_match", false);
    // More than twice the clip's length, so a wrongly repeated completion would show in the count.
    Run(2);
    EXPECT_TRUE(once->IsComplete());
    EXPECT_TRUE(mascot->IsComplete(0));
    EXPECT_EQ(mascot->CurrentAnimationName(0), "not_match");  // holds its last frame
    EXPECT_EQ(completions.size(), 1u);

    completions.clear();
    auto idle = mascot->SetAnimation(0, "idle", true);
    int ownEvents = 0;
    idle->complete.Add([&](TrackEntry& e) {
        ++ownEvents;
        // The handler receives the very entry that SetAnimation returned, not a copy.
        EXPECT_EQ(&e, idle.get());
    });
    EXPECT_FALSE(mascot->IsComplete(0));
    Run(3.5f);
    EXPECT_EQ(ownEvents, 3);
    // idle began at loop time 2 and lasts 1 s. The run ends at 5.5, in the middle of the fourth
    // loop.
    EXPECT_EQ(completions, (std::vector<Completion>{{"idle", 3}, {"idle", 4}, {"idle", 5}}));
    // Track time keeps growing over the loops instead of wrapping at the clip's length.
    EXPECT_DOUBLE_EQ(idle->trackTime, 3.5);
}

TEST_F(SkeletonAnimationTest, TimeScalesAndInactivityPace) {
    mascot->SetTimeScale(2);
    mascot->SetAnimation(0, "idle", true);
    // One second at double speed covers two loops of the 1 s clip.
    Run(1);
    EXPECT_EQ(completions.size(), 2u);
    loop.SetTimeScale(0);
    Run(1);
    EXPECT_EQ(completions.size(), 2u);
    loop.SetTimeScale(1);
    mascot->gameObject()->SetActive(false);
    Run(1);
    EXPECT_EQ(completions.size(), 2u);
    mascot->gameObject()->SetActive(true);
    // Adds just two completions: the second spent inactive is not made up for.
    Run(1);
    EXPECT_EQ(completions.size(), 4u);
}

TEST_F(SkeletonAnimationTest, UnknownClipWarnsAndChangesNothing) {
    std::vector<std::string> warnings;
    // The sink refers to a local vector, so it has to be reset before the test returns.
    Log::SetSink([&](LogLevel level, std::string_view, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    mascot->SetAnimation(0, "idle", true);
    mascot->AddAnimation(0, "smile2", false, 0);
    EXPECT_EQ(mascot->SetAnimation(0, "dance", true), nullptr);
    EXPECT_EQ(mascot->AddAnimation(0, "dance", true, 0), nullptr);
    // A negative track is refused in the same way as an unknown clip: null and one warning.
    EXPECT_EQ(mascot->SetAnimation(-1, "idle", true), nullptr);
    Log::SetSink({});
    EXPECT_EQ(warnings.size(), 3u);
    EXPECT_EQ(mascot->CurrentAnimationName(0), "idle");
    // smile2 is still queued, so the refused calls did not clear the queue.
    EXPECT_EQ(mascot->QueuedCount(0), 1u);
    EXPECT_EQ(mascot->CurrentAnimationName(5), "");
}

TEST_F(SkeletonAnimationTest, HandlerMayReplaceTheEntryThatCompleted) {
    // A reaction that returns to idle by itself when it ends.
    auto sleepy = mascot->SetAnimation(0, "sleepy", false);
    // Replaces the entry while its own completion event is running, which has to work.
    sleepy->complete.Add([this](TrackEntry&) { mascot->SetAnimation(0, "idle", true); });
    std::vector<std::string> shown = Run(3);
    EXPECT_EQ(shown[22], "sleepy");
    // Index 23 is the step that reaches 3 s, so the handler's idle already shows in it.
    EXPECT_EQ(shown[23], "idle");
    // The new entry starts at zero and gets none of the step in which it was set.
    EXPECT_DOUBLE_EQ(mascot->GetCurrent(0)->trackTime, 0.0);
    Run(1);
    EXPECT_EQ(completions, (std::vector<Completion>{{"sleepy", 3}, {"idle", 4}}));
}

TEST_F(SkeletonAnimationTest, CopiesPlayTheirStartingAnimationOnTheirOwn) {
    GameObject* original = scene.CreateObject("chest");
    // Kept inactive so that the original does not begin its starting animation; its track is still
    // empty below.
    original->SetActive(false);
    auto* chest = original->AddComponent<SkeletonAnimation>("SkeletonTest.Mascot");
    chest->SetStartingAnimation("idle", true);
    chest->SetTimeScale(0.5f);
    GameObject* copy = scene.Instantiate(*original);
    // Activation starts the animation at once, before any step of the loop.
    copy->SetActive(true);
    auto* copied = copy->GetComponent<SkeletonAnimation>();
    EXPECT_EQ(copied->CurrentAnimationName(0), "idle");
    EXPECT_EQ(chest->CurrentAnimationName(0), "");
    int copiedLoops = 0;
    copied->complete.Add([&](TrackEntry&) { ++copiedLoops; });
    for (int i = 0; i < 16; ++i) loop.Step(0.125f);
    EXPECT_EQ(copiedLoops, 1);  // 2 s at half speed
    // The fixture's handler listens to the mascot alone, and events of the copy do not reach it.
    EXPECT_TRUE(completions.empty());
}
