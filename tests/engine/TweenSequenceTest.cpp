/*
 * Tests sequences, which lay tweens, pauses and callbacks out on one timeline and play them as a
 * single tween. Most tests build a timeline, step the Loop to chosen times and compare both the
 * object's transform and a log of callback names. The log is what proves the order of events,
 * including when one large step passes many of them. Other tests cover looping, ending early,
 * nesting, the life of the target object and the changes a sequence refuses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// Gives each test a fresh loop, one object and an empty log. The callbacks made by Note hold a
// pointer to the fixture and write into its log.
struct TweenSequenceTest : ::testing::Test {
    Loop loop;
    GameObject* go = loop.scene().CreateObject("card");
    Transform& t = go->transform();
    std::vector<std::string> log;

    std::function<void()> Note(std::string s) {
        return [this, s] { log.push_back(s); };
    }
    Tween Noted(Tween tw, const std::string& name) {
        // Linear easing makes positions proportional to time, so the expected values can be worked
        // out by hand. The log marks a start with + and a completion with -.
        return tw.SetEase(Ease::Linear).OnStart(Note(name + "+")).OnComplete(Note(name + "-"));
    }
    // A timeline used by several tests:
    //   A: x 0 -> 1 over 0..1        B (joined): scale 1 -> 2 over 0..0.5
    //   C: x 1 -> 3 over 1..2        D (inserted): y 0 -> 1 over 0.25..0.75
    //   interval 2..2.5, callback "end" at 2.5; callback "mid" inserted at 1.5
    TweenSequence Build() {
        TweenSequence s = Tweens::NewSequence();
        s.Append(Noted(Tweens::MoveX(t, 1.0f, 1.0f), "A"));
        s.Join(Noted(Tweens::Scale(t, 2.0f, 0.5f), "B"));
        s.Append(Noted(Tweens::MoveX(t, 3.0f, 1.0f), "C"));
        // D goes in at an absolute time and does not move the end of the timeline: C still ends at
        // 2, so the interval below runs from 2 to 2.5.
        s.Insert(0.25f, Noted(Tweens::MoveY(t, 1.0f, 0.5f), "D"));
        s.AppendInterval(0.5f);
        s.AppendCallback(Note("end"));
        // Added after "end" but due earlier, which checks that events follow their time and not
        // the order of the calls.
        s.InsertCallback(1.5f, Note("mid"));
        s.OnComplete(Note("done"));
        return s;
    }
};

// Where times are equal, A and B start in the order they were added, A completes before C starts
// at 1, and "end" comes before the sequence's own completion at 2.5.
const std::vector<std::string> kOrder = {"A+", "B+",  "D+", "B-",  "D-",  "A-",
                                         "C+", "mid", "C-", "end", "done"};

TEST_F(TweenSequenceTest, AppendJoinAndInsertPlaceTweensOnOneTimeline) {
    TweenSequence s = Build();
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    // A is a quarter through, B is half through its 0.5 s, so the scale is 1.5, and D is only just
    // starting, so y is still 0.
    loop.Step(0.25f);
    EXPECT_FLOAT_EQ(t.position().x, 0.25f);
    EXPECT_FLOAT_EQ(t.localScale().x, 1.5f);
    EXPECT_EQ(t.position().y, 0.0f);
    loop.Step(0.25f);
    EXPECT_FLOAT_EQ(t.position().y, 0.5f);
    EXPECT_EQ(t.localScale().x, 2.0f);
    loop.Step(1.0f);  // 1.5 s: C is half way, and starts from where A ended
    EXPECT_FLOAT_EQ(t.position().x, 2.0f);
    EXPECT_EQ(t.position().y, 1.0f);
    loop.Step(0.5f);
    EXPECT_EQ(t.position().x, 3.0f);
    EXPECT_TRUE(s.IsActive());  // the interval is still to run
    loop.Step(0.5f);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(log, kOrder);
}

TEST_F(TweenSequenceTest, EventsRunInTimeOrderEvenWhenOneFramePassesThemAll) {
    Build();
    // One step twice as long as the timeline must give the same log and the same final transform
    // as the small steps above.
    loop.Step(5.0f);
    EXPECT_EQ(log, kOrder);
    EXPECT_EQ(t.position(), (Vector3{3, 1, 0}));
    EXPECT_EQ(t.localScale(), (Vector3{2, 2, 2}));
}

TEST_F(TweenSequenceTest, TweensInsideASequenceAreRunByItAlone) {
    Tween inner = Tweens::MoveX(t, 1.0f, 1.0f);
    TweenSequence s = Tweens::NewSequence().PrependInterval(0).Append(inner);
    s.Pause();
    loop.Step(0.5f);
    EXPECT_EQ(t.position().x, 0.0f);  // not ticked on its own
    EXPECT_FALSE(inner.IsPlaying());
    // A handle to a tween inside a sequence cannot start it either; x stays at 0 after the next
    // step.
    inner.Play();
    inner.Complete();  // refused: the sequence runs it
    loop.Step(0.5f);
    EXPECT_EQ(t.position().x, 0.0f);
    s.Play();
    // The paused sequence has not used up any time, so this one second covers the whole inner
    // tween.
    loop.Step(1.0f);
    EXPECT_EQ(t.position().x, 1.0f);
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenSequenceTest, PrependIntervalShiftsEverythingLater) {
    TweenSequence s = Tweens::NewSequence();
    s.Append(Tweens::MoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear));
    s.InsertCallback(0.0f, Note("at0"));
    // Moves A to 0.5..1.5 and the callback to 0.5. After one second in all, x is half way to 1 and
    // y half way to 2.
    s.PrependInterval(0.5f);
    s.Join(Tweens::MoveY(t, 2.0f, 1.0f).SetEase(Ease::Linear));  // joins A at its new start
    loop.Step(0.5f);
    EXPECT_EQ(t.position().x, 0.0f);
    EXPECT_EQ(log, std::vector<std::string>{"at0"});  // the callback moved with it, to 0.5
    loop.Step(0.5f);
    EXPECT_FLOAT_EQ(t.position().x, 0.5f);
    EXPECT_FLOAT_EQ(t.position().y, 1.0f);
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
}

TEST_F(TweenSequenceTest, RestartLoopsReplayFromTheSameStartAndCompleteOnce) {
    TweenSequence s = Tweens::NewSequence();
    s.Append(Noted(Tweens::MoveX(t, 2.0f, 1.0f), "A"));
    s.AppendCallback(Note("cb"));
    s.SetLoops(3, LoopType::Restart);
    s.OnComplete(Note("done"));
    loop.Step(0.5f);
    EXPECT_FLOAT_EQ(t.position().x, 1.0f);
    loop.Step(1.0f);  // into the second loop
    EXPECT_FLOAT_EQ(t.position().x, 1.0f);
    loop.Step(1.5f);
    EXPECT_EQ(t.position().x, 2.0f);
    // Each loop repeats A's completion and the callback, but A's start is noted only in the first
    // loop and "done" only after the third.
    EXPECT_EQ(log, (std::vector<std::string>{"A+", "A-", "cb", "A-", "cb", "A-", "cb", "done"}));
}

TEST_F(TweenSequenceTest, YoyoLoopsPlayTheTimelineBackwardsAndEndAtTheStart) {
    t.SetPosition({1, 0, 0});
    TweenSequence s = Tweens::NewSequence();
    s.Append(Tweens::MoveX(t, 2.0f, 1.0f).SetEase(Ease::Linear));
    s.Append(Tweens::MoveY(t, 4.0f, 1.0f).SetEase(Ease::Linear));
    s.InsertCallback(1.0f, Note("turn"));
    // One pass lasts 2 s, so 4 s in all. On the way back the timeline time is 4 minus the elapsed
    // time: 2.5 s stands at 1.5, and 3.5 s at 0.5.
    s.SetLoops(2, LoopType::Yoyo);
    s.OnComplete(Note("done"));
    loop.Step(1.5f);
    EXPECT_EQ(t.position(), (Vector3{2, 2, 0}));
    loop.Step(1.0f);  // 2.5 s: back over the second half
    EXPECT_EQ(t.position().x, 2.0f);
    EXPECT_FLOAT_EQ(t.position().y, 2.0f);
    loop.Step(1.0f);  // 3.5 s: in the first half, backwards
    EXPECT_FLOAT_EQ(t.position().x, 1.5f);
    // Going backwards out of the second tween must put y back to its exact start value.
    EXPECT_EQ(t.position().y, 0.0f);
    loop.Step(1.0f);
    EXPECT_EQ(t.position(), (Vector3{1, 0, 0}));
    // The callback at 1.0 is passed twice, at 1 s going forward and at 3 s coming back.
    EXPECT_EQ(log, (std::vector<std::string>{"turn", "turn", "done"}));
}

TEST_F(TweenSequenceTest, CompleteRunsTheSkippedCallbacksOnlyWhenAsked) {
    TweenSequence a = Build();
    // A, B and D have started by now. Complete() then adds the remaining events in timeline order,
    // so the whole log equals that of a normal run.
    loop.Step(0.25f);
    a.Complete();
    EXPECT_EQ(log, kOrder);
    EXPECT_EQ(t.position(), (Vector3{3, 1, 0}));

    log.clear();
    t.SetPosition({});
    // Without this reset the scale tween of the second timeline would start at 2, where the first
    // one left it.
    t.SetLocalScale(Vector3::One());
    TweenSequence b = Build();
    loop.Step(0.25f);
    b.Complete(false);
    EXPECT_EQ(log, (std::vector<std::string>{"A+", "B+", "D+"}));  // only those of the frame played
    EXPECT_EQ(t.position(), (Vector3{3, 1, 0}));

    log.clear();
    t.SetPosition({});
    TweenSequence c = Build();
    c.OnKill(Note("killed"));
    loop.Step(0.5f);
    // Killed at 0.5: B has just completed, while A stands half way and D is still running, so
    // neither gets its completion noted.
    c.Kill();
    loop.Step(3.0f);
    EXPECT_FLOAT_EQ(t.position().x, 0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"A+", "B+", "D+", "B-", "killed"}));
}

TEST_F(TweenSequenceTest, NestedSequencesAndKilledPartsKeepTheirPlaces) {
    TweenSequence inner = Tweens::NewSequence();
    inner.Append(Tweens::MoveX(t, 1.0f, 0.5f).SetEase(Ease::Linear));
    inner.Append(Tweens::MoveX(t, 2.0f, 0.5f).SetEase(Ease::Linear));
    Tween lift = Tweens::MoveY(t, 5.0f, 1.0f).SetEase(Ease::Linear);
    TweenSequence outer = Tweens::NewSequence();
    // The inner sequence and lift both run from 0.5 to 1.5. At 1.25 they are 0.75 s in: x is half
    // way from 1 to 2, and y is 0.75 * 5 = 3.75.
    outer.AppendInterval(0.5f).Append(inner).Join(lift).AppendCallback(Note("end"));
    loop.Step(1.25f);
    EXPECT_FLOAT_EQ(t.position().x, 1.5f);
    EXPECT_FLOAT_EQ(t.position().y, 3.75f);
    lift.Kill();  // taken out where it stands; the rest plays on
    // Time 1.75 is past the end at 1.5. The killed part leaves the timeline's length as it was, so
    // the rest of the moves and the callback still arrive.
    loop.Step(0.5f);
    EXPECT_EQ(t.position().x, 2.0f);
    EXPECT_FLOAT_EQ(t.position().y, 3.75f);
    EXPECT_EQ(log, std::vector<std::string>{"end"});
}

TEST_F(TweenSequenceTest, ASequenceIsKeyedByItsFirstKeyedTweenAndDiesSilentlyWithIt) {
    GameObject* other = loop.scene().CreateObject("other");
    TweenSequence s = Tweens::NewSequence();
    s.AppendCallback(Note("first"));
    s.Append(Tweens::MoveX(t, 1.0f, 1.0f));
    s.Append(Tweens::MoveX(other->transform(), 1.0f, 1.0f));
    s.AppendCallback(Note("never"));
    s.OnComplete(Note("never")).OnKill(Note("never"));
    loop.Step(0.5f);
    EXPECT_TRUE(Tweens::IsTweening(t));
    EXPECT_FALSE(Tweens::IsTweening(other->transform()));
    loop.scene().Destroy(go);
    // Brings the sequence to exactly 1.0, where the second move would begin. The object dies at
    // the end of this frame, so the other object never leaves 0.
    loop.Step(0.5f);
    loop.Step(3.0f);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    EXPECT_EQ(other->transform().position().x, 0.0f);
}

TEST_F(TweenSequenceTest, ASequenceCannotBeChangedOnceStartedNorTakeABusyTween) {
    TweenSequence s = Tweens::NewSequence().Append(Tweens::MoveX(t, 1.0f, 1.0f));
    Tween running = Tweens::MoveY(t, 1.0f, 1.0f);
    loop.Step(0.1f);
    // The sequence has already played 0.1 s, so the addition is ignored and the duration stays 1.
    s.Append(Tweens::MoveZ(t, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    TweenSequence fresh = Tweens::NewSequence();
    fresh.Append(running);  // already playing on its own
    // A sequence must not contain itself, as its duration and its stepping would then have no end.
    fresh.Append(fresh);
    EXPECT_EQ(fresh.Duration(), 0.0f);
    EXPECT_TRUE(running.IsPlaying());
}

}  // namespace
