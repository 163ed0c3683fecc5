/*
 * Tests single tweens from creation to removal. Most tests animate a plain float through a getter
 * and a setter, so the expected numbers follow directly from the time stepped; those about targets
 * and destroyed objects use Transforms. A tween moves only when its Loop is stepped, while
 * Complete and Kill act at once when called between frames. Handles may outlive the tween, its
 * object and even its loop, and much of what is checked here is that they then do nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// A float tween over a plain value, keyed by nothing.
Tween FloatTo(float& v, float end, float duration) {
    // Both lambdas refer to v, so v has to live as long as the tween is stepped. With nullptr as
    // target, the calls that kill or complete by target cannot reach this tween; its handle and
    // KillAll can.
    return Tweens::To<float>(
        nullptr, [&v] { return v; }, [&v](float x) { v = x; }, end, duration);
}

struct TweenTest : ::testing::Test {
    Loop loop;
    std::vector<std::string> log;

    void Steps(int n, float dt) {
        for (int i = 0; i < n; ++i) loop.Step(dt);
    }
    // Takes the name by value, so the callback keeps its own copy, and appends it to the fixture's
    // log when run.
    std::function<void()> Note(std::string s) {
        return [this, s] { log.push_back(s); };
    }
};

TEST_F(TweenTest, EndValuesLandExactlyForEveryValueType) {
    float f = 0.1f;
    Vector2 v2{0.3f, -7.1f};
    Vector3 v3{1.1f, 2.2f, 3.3f};
    Color c{0.9f, 0.1f, 0.3f, 1.0f};
    // With such values, start + (end - start) may round to a neighbour of the end. The exact
    // comparisons below therefore need the end value itself to be written at the last step.
    const float fEnd = 0.7f;
    const Vector2 v2End{-0.7f, 13.3f};
    const Vector3 v3End{-4.4f, 0.123f, 9.87f};
    const Color cEnd{0.2f, 0.8f, 0.65f, 0.0f};
    float fAtComplete = 0;
    FloatTo(f, fEnd, 0.7f).OnComplete([&] { fAtComplete = f; });
    Tweens::To<Vector2>(
        nullptr, [&] { return v2; }, [&](Vector2 x) { v2 = x; }, v2End, 0.9f)
        .SetEase(Ease::InOutSine);
    Tweens::To<Vector3>(
        nullptr, [&] { return v3; }, [&](Vector3 x) { v3 = x; }, v3End, 1.1f)
        .SetEase(Ease::OutBack);
    Tweens::To<Color>(
        nullptr, [&] { return c; }, [&](Color x) { c = x; }, cEnd, 0.3f)
        .SetEase(Ease::InBounce);
    // 80 frames are about 1.33 s, longer than the longest tween here at 1.1 s.
    Steps(80, 1.0f / 60.0f);
    EXPECT_EQ(f, fEnd);
    EXPECT_EQ(fAtComplete, fEnd);  // the final value is applied before OnComplete
    EXPECT_EQ(v2, v2End);
    EXPECT_EQ(v3, v3End);
    EXPECT_EQ(c, cEnd);
    EXPECT_EQ(loop.tweens().ActiveCount(), 0u);
}

// Makes one tween from inside Update, the first time it runs. The flag stops it from making
// another once the first has finished. Update dereferences value, so it must be set before the
// loop is stepped.
class Spawner : public Component {
public:
    float* value = nullptr;
    Tween made;
    void Update() override {
        if (!made.IsActive() && !spawned_) {
            spawned_ = true;
            made = FloatTo(*value, 1.0f, 1.0f).SetEase(Ease::Linear);
        }
    }

private:
    bool spawned_ = false;
};

TEST_F(TweenTest, ATweenMadeDuringAFrameFirstMovesOnTheNextFrame) {
    // Made between frames: the next frame moves it by that frame's time.
    float a = 0;
    Tween ta = FloatTo(a, 1.0f, 1.0f).SetEase(Ease::Linear);
    loop.Step(0.25f);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(ta.Elapsed(), 0.25f);

    // Made in an update, before the frame's tweens run: untouched in that frame.
    float b = 0;
    auto* spawner = loop.scene().CreateObject("spawner")->AddComponent<Spawner>();
    spawner->value = &b;
    loop.Step(0.1f);
    ASSERT_TRUE(spawner->made.IsActive());
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(spawner->made.Elapsed(), 0.0f);
    loop.Step(0.2f);
    // 0.2 and not 0.3: the frame that created the tween does not count towards it.
    EXPECT_FLOAT_EQ(b, 0.2f);

    // Made in another tween's OnComplete, while the tweens run: it waits for the next frame too.
    float c = 0, d = 0;
    Tween follow;
    // The callback stores the handle in follow, which is declared outside because it is needed
    // after the callback has returned.
    FloatTo(c, 1.0f, 0.1f).OnComplete([&] { follow = FloatTo(d, 1.0f, 1.0f).SetEase(Ease::Linear); });
    loop.Step(0.1f);
    ASSERT_TRUE(follow.IsActive());
    EXPECT_EQ(d, 0.0f);
    loop.Step(0.3f);
    EXPECT_FLOAT_EQ(d, 0.3f);
}

TEST_F(TweenTest, DelayWaitsOnceAndCarriesTheRemainderIntoTheFirstStep) {
    float v = 0;
    Tween t = FloatTo(v, 1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(2, LoopType::Restart);
    t.OnStart(Note("start"));
    loop.Step(0.3f);
    EXPECT_EQ(v, 0.0f);
    EXPECT_TRUE(log.empty());
    // 0.6 s in all, less the delay of 0.5, leaves 0.1 s for the tween. OnStart runs now and not
    // when the tween was made.
    loop.Step(0.3f);
    EXPECT_FLOAT_EQ(v, 0.1f);
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    loop.Step(1.0f);  // the second loop has no delay before it
    EXPECT_NEAR(v, 0.1f, 1e-5f);
    // Elapsed(true) counts over all loops but leaves out the delay: 1.6 s stepped minus 0.5 is
    // 1.1. In the same way Duration(true) is 2 loops of 1 s.
    EXPECT_FLOAT_EQ(t.Elapsed(true), 1.1f);
    EXPECT_EQ(t.Duration(), 1.0f);
    EXPECT_EQ(t.Duration(true), 2.0f);
}

TEST_F(TweenTest, FromJumpsToTheGivenValueAtOnceAndReturnsToTheCurrentOne) {
    float v = 5;
    // From() swaps the direction: v jumps from 5 to 1 and runs back to 5, passing 3 half way.
    FloatTo(v, 1.0f, 1.0f).SetEase(Ease::Linear).From();
    EXPECT_EQ(v, 1.0f);  // before any frame
    loop.Step(0.5f);
    EXPECT_FLOAT_EQ(v, 3.0f);
    loop.Step(0.5f);
    EXPECT_EQ(v, 5.0f);

    float w = 5;
    FloatTo(w, 2.0f, 1.0f).SetEase(Ease::Linear).SetRelative().From();  // from 5 + 2
    EXPECT_EQ(w, 7.0f);
    float u = 5;
    // From() takes effect at once, so a SetRelative() after it has to correct the value already
    // set: 5 + 2 = 7 and not 2.
    FloatTo(u, 2.0f, 1.0f).SetEase(Ease::Linear).From().SetRelative();  // either order
    EXPECT_EQ(u, 7.0f);
    Steps(2, 0.5f);
    EXPECT_EQ(w, 5.0f);
    EXPECT_EQ(u, 5.0f);
}

TEST_F(TweenTest, RelativeAddsTheValueToTheStartReadWhenTheTweenStarts) {
    float v = 2;
    FloatTo(v, 3.0f, 1.0f).SetRelative().SetDelay(0.5f);
    v = 4;  // changed before the tween starts: the start is read at its start
    // Two seconds cover the delay of 0.5 and the tween of 1. The start is read as 4, so the end is
    // 4 + 3 = 7; reading it at creation would have given 5.
    Steps(4, 0.5f);
    EXPECT_EQ(v, 7.0f);
}

// One row per loop setting, with -1 for endless. The times in timeToValue must rise and be
// multiples of 0.25, because the test only steps forward by that much. For endless rows end is not
// compared.
struct LoopCase {
    int loops;
    LoopType type;
    std::vector<std::pair<float, float>> timeToValue;  // after this much time, the value
    float end;
    int completes;
};

TEST_F(TweenTest, LoopsRestartYoyoAndIncrementalAndCompleteAfterTheLast) {
    // The whole part of the time is the loop and the rest is the progress in it. Restart at 2.75
    // gives 0.75. Yoyo at 1.25 is in a backward loop and gives 1 - 0.25 = 0.75, as does 11.25,
    // since loop 11 is odd. Incremental at 2.25 has two full loops behind it and gives 2.25.
    const LoopCase cases[] = {
        {3, LoopType::Restart, {{0.25f, 0.25f}, {1.25f, 0.25f}, {2.75f, 0.75f}}, 1.0f, 1},
        {2, LoopType::Yoyo, {{0.25f, 0.25f}, {1.25f, 0.75f}, {1.75f, 0.25f}}, 0.0f, 1},
        {3, LoopType::Yoyo, {{2.25f, 0.25f}}, 1.0f, 1},
        {3, LoopType::Incremental, {{0.5f, 0.5f}, {1.5f, 1.5f}, {2.25f, 2.25f}}, 3.0f, 1},
        {-1, LoopType::Restart, {{10.5f, 0.5f}, {100.25f, 0.25f}}, 0.25f, 0},
        {-1, LoopType::Yoyo, {{11.25f, 0.75f}}, 0.75f, 0},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.loops * 10 + static_cast<int>(c.type));
        // Tweens made from here on belong to this newer loop and not to the fixture's, so it is
        // the one that must be stepped.
        Loop local;
        float v = 0;
        int completes = 0;
        Tween t = FloatTo(v, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
            ++completes;
        });
        float now = 0;
        for (auto [time, value] : c.timeToValue) {
            while (now + 0.25f <= time + 1e-4f) {
                local.Step(0.25f);
                now += 0.25f;
            }
            EXPECT_NEAR(v, value, 1e-4f) << "at " << time;
            EXPECT_EQ(completes, 0);
        }
        // Ten more seconds run well past the end of each finite row, which also shows that
        // OnComplete is not called a second time.
        for (int i = 0; i < 40; ++i) local.Step(0.25f);
        EXPECT_EQ(completes, c.completes);
        if (c.loops > 0) {
            EXPECT_EQ(v, c.end);
            EXPECT_FALSE(t.IsActive());
        } else {
            EXPECT_TRUE(t.IsActive());
        }
    }
}

TEST_F(TweenTest, CompletingAnEndlessTweenFinishesItsCurrentLoop) {
    float a = 0, b = 0;
    int completes = 0;
    Tween ta = FloatTo(a, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Tween tb = FloatTo(b, 1.0f, 1.0f).SetLoops(-1).OnComplete([&] { ++completes; });
    Steps(5, 0.25f);  // 1.25 s: the yoyo is on its way back
    ta.Complete();
    tb.Complete();
    // The yoyo was in its second, backward loop, whose end is the start value 0. The restarting
    // tween ends each loop at 1.
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(ta.IsActive());
}

// One row per way to end a tween early. The flags say whether the value jumps to its end and which
// of the two callbacks run. The function pointer accepts the lambdas below because they capture
// nothing.
struct EndCase {
    const char* name;
    void (*end)(Tween&);
    bool atEnd;
    bool completeRuns;
    bool killRuns;
};

TEST_F(TweenTest, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
    const EndCase cases[] = {
        {"Kill()", [](Tween& t) { t.Kill(); }, false, false, true},
        {"Kill(true)", [](Tween& t) { t.Kill(true); }, true, true, true},
        {"Complete()", [](Tween& t) { t.Complete(); }, true, true, true},
        {"Complete(false)", [](Tween& t) { t.Complete(false); }, true, false, false},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        Loop local;
        float v = 0;
        bool completed = false, killed = false;
        Tween t = FloatTo(v, 1.0f, 1.0f).SetEase(Ease::Linear);
        t.OnComplete([&] { completed = true; }).OnKill([&] { killed = true; });
        local.Step(0.25f);
        c.end(t);
        EXPECT_EQ(v, c.atEnd ? 1.0f : 0.25f);
        EXPECT_EQ(completed, c.completeRuns);
        EXPECT_EQ(killed, c.killRuns);
        EXPECT_FALSE(t.IsActive());
        // A value no tween here would produce, so that any late write shows up.
        v = -3;
        local.Step(0.25f);
        EXPECT_EQ(v, -3.0f);  // gone: nothing writes any more
        // The old handle is used again on purpose: in the rows where completion must not run,
        // these calls must not bring it about later.
        t.Complete();
        t.Kill(true);
        EXPECT_FALSE(completed && !c.completeRuns);
    }
}

TEST_F(TweenTest, KillAndCompleteByTargetReachOnlyThatTargetsTweens) {
    GameObject* a = loop.scene().CreateObject("a");
    GameObject* b = loop.scene().CreateObject("b");
    int aCompletes = 0;
    Tweens::Move(a->transform(), {4, 0, 0}, 1.0f).OnComplete([&] { ++aCompletes; });
    Tweens::Scale(a->transform(), 2.0f, 1.0f).OnComplete([&] { ++aCompletes; });
    Tween bMove = Tweens::Move(b->transform(), {0, 4, 0}, 1.0f);
    loop.Step(0.5f);
    EXPECT_TRUE(Tweens::IsTweening(a->transform()));
    // The tweens were made on the Transform, yet asking by its GameObject finds them too. Kill(b)
    // below relies on the same.
    EXPECT_TRUE(Tweens::IsTweening(a));

    Tweens::Complete(a->transform(), false);
    EXPECT_EQ(a->transform().position(), (Vector3{4, 0, 0}));
    EXPECT_EQ(a->transform().localScale(), (Vector3{2, 2, 2}));
    // Both tweens have reached their ends, but false kept their callbacks from running.
    EXPECT_EQ(aCompletes, 0);
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_TRUE(bMove.IsActive());

    Vector3 bHalf = b->transform().position();
    Tweens::Kill(b);
    loop.Step(0.5f);
    EXPECT_EQ(b->transform().position(), bHalf);

    // Completing by target with callbacks.
    Tweens::Move(a->transform(), {0, 0, 0}, 1.0f).OnComplete([&] { ++aCompletes; });
    // With true, Kill first completes the tween: the position jumps to the end and OnComplete
    // runs.
    Tweens::Kill(a->transform(), true);
    EXPECT_EQ(a->transform().position(), (Vector3{0, 0, 0}));
    EXPECT_EQ(aCompletes, 1);

    float free = 0;
    Tween loose = FloatTo(free, 1.0f, 1.0f);
    Tweens::Move(b->transform(), {1, 1, 1}, 1.0f);
    // The only call here that ends both a tween with a target and one without.
    Tweens::KillAll();
    EXPECT_FALSE(loose.IsActive());
    EXPECT_EQ(loop.tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, ATweenWhoseObjectIsDestroyedIsDroppedWithoutCallingBack) {
    GameObject* go = loop.scene().CreateObject("card");
    bool called = false;
    auto mark = [&] { called = true; };
    Tween move = Tweens::Move(go->transform(), {1, 2, 3}, 1.0f);
    move.OnUpdate(mark).OnComplete(mark).OnKill(mark);
    loop.Step(0.25f);
    // OnUpdate has already set the flag while the object was alive. It is cleared here and again
    // after the next frame, so that only calls made after the destruction count.
    called = false;
    loop.scene().Destroy(go);
    loop.Step(0.25f);  // destroyed at the end of this frame, after the tweens ran
    called = false;
    loop.Step(0.25f);
    loop.Step(1.0f);
    EXPECT_FALSE(called);
    EXPECT_FALSE(move.IsActive());

    // Destroyed at once, then completed through the handle before the next frame: still silent.
    GameObject* other = loop.scene().CreateObject("other");
    Tween scale = Tweens::Scale(other->transform(), 3.0f, 1.0f).OnComplete(mark).OnKill(mark);
    // The sequence is tied to the object through the move inside it, so it has to fall silent
    // along with the plain tween.
    Tween seq = Tweens::NewSequence().Append(Tweens::MoveX(other->transform(), 5.0f, 1.0f)).OnComplete(mark);
    loop.Step(0.25f);
    loop.scene().DestroyImmediate(other);
    // The Transform no longer exists at this point. Completing would normally write the end value
    // and call back, so the tween has to notice the loss first.
    scale.Complete();
    seq.Complete();
    Tweens::KillAll(true);
    loop.Step(0.25f);
    EXPECT_FALSE(called);
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, CallbacksMayKillOrCompleteTheirOwnTweenAndStartNewOnes) {
    GameObject* go = loop.scene().CreateObject("x");
    Transform& t = go->transform();

    // OnUpdate kills its own tween: no completion, one OnKill.
    int kills = 0, completes = 0;
    // Declared before the tween is made, because the lambda refers to the handle by reference. It
    // is assigned before the first step can run the callback.
    Tween self;
    self =
        Tweens::MoveX(t, 10.0f, 1.0f).OnUpdate([&] { self.Kill(); }).OnKill([&] { ++kills; }).OnComplete([&] {
            ++completes;
        });
    loop.Step(0.1f);
    // A second frame makes sure that the killed tween neither updates nor reports its kill again.
    loop.Step(0.1f);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(completes, 0);

    // OnUpdate completes its own tween: it lands on the end once the step returns.
    Tween jumpy;
    jumpy = Tweens::MoveY(t, 3.0f, 1.0f).OnUpdate([&] { jumpy.Complete(); }).OnComplete([&] { ++completes; });
    loop.Step(0.1f);
    EXPECT_EQ(t.position().y, 3.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(jumpy.IsActive());

    // OnComplete kills everything on the target, then starts a new tween on it.
    Tween next;
    Tweens::MoveZ(t, 1.0f, 0.2f).OnComplete([&] {
        // Runs while the tweens are being stepped, and the tween that is just completing is among
        // those addressed. The new tween is made after both kills, so they do not touch it.
        Tweens::Kill(t);
        Tweens::KillAll();
        next = Tweens::MoveZ(t, -1.0f, 0.2f).SetEase(Ease::Linear);
    });
    Tweens::Scale(t, 2.0f, 0.5f);
    loop.Step(0.2f);
    EXPECT_EQ(t.position().z, 1.0f);
    ASSERT_TRUE(next.IsActive());
    loop.Step(0.1f);
    // Linear from 1 to -1 over 0.2 s, so half the time gives 0.
    EXPECT_FLOAT_EQ(t.position().z, 0.0f);
    loop.Step(0.1f);
    EXPECT_EQ(t.position().z, -1.0f);

    // A callback that replaces itself keeps running the new one.
    int first = 0, second = 0;
    Tween swap;
    swap = Tweens::MoveX(t, 0.0f, 1.0f).OnUpdate([&] {
        ++first;
        // Replaces the callback while that same callback is running. The first frame counts in
        // first, and the remaining two of the three count in second.
        swap.OnUpdate([&] { ++second; });
    });
    Steps(3, 0.1f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST_F(TweenTest, PausedTweensHoldAndUnscaledTweensIgnoreTheTimeScale) {
    float a = 0, b = 0, c = 0;
    // Without auto play the tween exists and is active, but waits for Play(). The half second
    // stepped before that is not made up later, so a is 0.25 after the next quarter second.
    Tween held = FloatTo(a, 1.0f, 1.0f).SetEase(Ease::Linear).SetAutoPlay(false);
    Tween paused = FloatTo(b, 1.0f, 1.0f).SetEase(Ease::Linear);
    paused.Pause();
    EXPECT_FALSE(held.IsPlaying());
    EXPECT_TRUE(held.IsActive());
    loop.Step(0.5f);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
    held.Play();
    EXPECT_TRUE(held.IsPlaying());
    loop.Step(0.25f);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_EQ(b, 0.0f);

    // SetUpdate(true) puts the tween on unscaled time: with the time scale at 0 it still gains
    // 0.5, while the tween on scaled time stays at 0.25.
    FloatTo(c, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    loop.SetTimeScale(0);
    loop.Step(0.5f);
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(c, 0.5f);
}

TEST_F(TweenTest, HandlesToNothingOrToGoneTweensAreHarmless) {
    Tween none;
    // An empty handle accepts the whole chain, so callers need no check first. FAIL() in the
    // callback would report any completion.
    none.SetEase(Ease::InBack).SetDelay(1).SetLoops(3).From().OnComplete([] { FAIL(); });
    none.Play();
    none.Kill(true);
    none.Complete();
    EXPECT_FALSE(none.IsActive());
    EXPECT_EQ(none.Duration(), 0.0f);

    Tween orphan;
    float v = 0;
    {
        // The inner scope destroys the loop while the handle lives on. Complete() must then
        // neither reach the lost manager nor write to v, although v itself still exists.
        Loop shortLived;
        orphan = FloatTo(v, 1.0f, 1.0f);
    }
    orphan.Complete();  // its loop and manager are gone
    orphan.Kill();
    EXPECT_FALSE(orphan.IsActive());
    EXPECT_EQ(v, 0.0f);

    // Without a loop no tween is made.
    Tween noLoopYet;
    EXPECT_FALSE(noLoopYet.IsActive());
}

}  // namespace
