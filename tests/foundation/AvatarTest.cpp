/*
 * Drives the mascot's pose methods in a simulated scene and checks which animation plays on track
 * 0, whether it loops and when the next one takes over. The fixture builds a fresh scene for each
 * test; a test then calls a pose method, advances time with Run and reads the result through Pose
 * and Looping. The tests move time only by stepping the loop, so they need no real waiting.
 */
#include "foundation/Avatar.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Loop.h"

namespace {

class AvatarTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Avatar::RegisterSkeletonData(); }

    void SetUp() override {
        loop = std::make_unique<engine::Loop>();
        mascot = loop->scene().CreateObject("Avatar");
        // The object stays inactive until both components exist and `sg` is set, so the avatar is
        // first activated with its skeleton already in place.
        mascot->SetActive(false);
        character = mascot->AddComponent<engine::SkeletonAnimation>(Avatar::kSkeletonName);
        character->SetStartingAnimation("idle", true);
        avatar = mascot->AddComponent<Avatar>();
        avatar->sg = character;
        mascot->SetActive(true);
        loop->Step(kFrame);
    }

    // Steps frames until `seconds` more have passed.
    void Run(double seconds) {
        // Time advances in whole frames, so an end between two frames rounds up: 2.137 s takes 214
        // steps. The 1e-6 slack keeps floating-point error from adding one more.
        const double end = loop->time() + seconds;
        while (loop->time() + 1e-6 < end) loop->Step(kFrame);
    }
    std::string Pose() const { return character->CurrentAnimationName(0); }
    bool Looping() const { return character->GetCurrent(0)->loop; }

    static constexpr float kFrame = 0.01f;
    std::unique_ptr<engine::Loop> loop;
    // These three pointers are borrowed from the scene and must not be used once `loop` is reset.
    engine::GameObject* mascot = nullptr;
    engine::SkeletonAnimation* character = nullptr;
    Avatar* avatar = nullptr;
};

TEST_F(AvatarTest, ReactionsPlayOnceAndMoveOnAfterTheirTime) {
    struct Case {
        const char* what;
        std::function<void(Avatar&)> call;
        const char* pose;
        const char* next;
        double after;
    };
    const Case cases[] = {
        {"DoShowUp", [](Avatar& a) { a.DoShowUp(); }, "show_up", "idle", 2.167},
        {"DoNotMatch", [](Avatar& a) { a.DoNotMatch(); }, "not_match", "idle", 2.033},
        {"DoPointDown", [](Avatar& a) { a.DoPointDown(); }, "point_down", "idle", 2.667},
        {"DoSmile1", [](Avatar& a) { a.DoSmile1(false); }, "smile1", "idle", 2},
        {"DoSmile2", [](Avatar& a) { a.DoSmile2(false); }, "smile2", "idle", 2.667},
        {"DoSmile3", [](Avatar& a) { a.DoSmile3(false); }, "smile3", "idle", 2},
        {"DoSmile4 false", [](Avatar& a) { a.DoSmile4(false); }, "smile4", "smile1", 2},
        {"DoSmile4 true", [](Avatar& a) { a.DoSmile4(true); }, "smile4", "smile1", 2},
        {"DoFear1", [](Avatar& a) { a.DoFear1(false); }, "fear1", "idle", 5},
        {"DoFear2", [](Avatar& a) { a.DoFear2(false); }, "fear2", "idle", 5},
        {"DoSad1", [](Avatar& a) { a.DoSad1(); }, "sad1_1", "sad1_2", 3.333},
        {"DoSad2", [](Avatar& a) { a.DoSad2(false); }, "sad2", "idle", 2},
        {"DoSleep", [](Avatar& a) { a.DoSleep(false); }, "sleepy", "idle", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.call(*avatar);
        EXPECT_EQ(Pose(), c.pose);
        EXPECT_FALSE(Looping());
        // The change is pinned to 0.03 s on either side: for 2.167 the pose must still hold at
        // 2.14 s and have changed by 2.20 s.
        Run(c.after - 0.03);
        EXPECT_EQ(Pose(), c.pose);
        Run(0.06);
        EXPECT_EQ(Pose(), c.next);
        EXPECT_TRUE(Looping());
        // Ten more seconds show that the follow-up pose is final and not one more step in a chain.
        Run(10);
        EXPECT_EQ(Pose(), c.next);
    }
}

TEST_F(AvatarTest, WithLoopSetAPoseLoopsAndDoesNotReturn) {
    struct Case {
        const char* what;
        std::function<void(Avatar&)> call;
        const char* pose;
    };
    const Case cases[] = {
        {"DoSmile1", [](Avatar& a) { a.DoSmile1(true); }, "smile1"},
        {"DoSmile2", [](Avatar& a) { a.DoSmile2(true); }, "smile2"},
        {"DoSmile3", [](Avatar& a) { a.DoSmile3(true); }, "smile3"},
        {"DoFear1", [](Avatar& a) { a.DoFear1(true); }, "fear1"},
        {"DoFear2", [](Avatar& a) { a.DoFear2(true); }, "fear2"},
        {"DoSad2", [](Avatar& a) { a.DoSad2(true); }, "sad2"},
        {"DoSleep", [](Avatar& a) { a.DoSleep(true); }, "sleepy"},
        {"DoIdle", [](Avatar& a) { a.DoIdle(); }, "idle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.call(*avatar);
        // Twelve seconds outlasts the longest timed return in the test above, the 9 s of sleepy.
        Run(12);
        EXPECT_EQ(Pose(), c.pose);
        EXPECT_TRUE(Looping());
        EXPECT_EQ(character->QueuedCount(0), 0u);
    }
}

TEST_F(AvatarTest, TheInitialPoseHoldsWithNothingAfterIt) {
    avatar->DoShowUp();
    avatar->DoInit();
    EXPECT_EQ(Pose(), "init");
    // DoShowUp had a return to idle pending, so an empty queue shows that DoInit dropped it.
    EXPECT_EQ(character->QueuedCount(0), 0u);
    Run(5);
    EXPECT_EQ(Pose(), "init");
}

TEST_F(AvatarTest, ALaterReactionReplacesTheFirstAndTimesItsOwnReturn) {
    avatar->DoSmile2(false);
    Run(1);
    avatar->DoNotMatch();
    EXPECT_EQ(Pose(), "not_match");
    // The smile's return (2.667 s after it) no longer comes.
    Run(1.9);
    EXPECT_EQ(Pose(), "not_match");
    // not_match began at 1 s and lasts 2.033 s, so its own return is due at 3.033 s. The check at
    // 2.9 s comes before that and this one, at 3.06 s, after it.
    Run(0.16);
    EXPECT_EQ(Pose(), "idle");
}

TEST_F(AvatarTest, SleepIsClearedOnlyWhenTheMascotIsShownAgain) {
    EXPECT_FALSE(avatar->isSleeping);
    avatar->DoSleep(true);
    EXPECT_TRUE(avatar->isSleeping);
    // A tap wakes the pose but not the flag: the board will not send it to sleep again this stay.
    avatar->DoIdle();
    EXPECT_EQ(Pose(), "idle");
    Run(25);
    EXPECT_TRUE(avatar->isSleeping);
    mascot->SetActive(false);
    EXPECT_TRUE(avatar->isSleeping);
    // Activation is what clears the flag; the deactivation just before it leaves the flag set.
    mascot->SetActive(true);
    EXPECT_FALSE(avatar->isSleeping);
}

TEST_F(AvatarTest, TheInstanceIsTheMascotOnceItIsCreated) {
    EXPECT_EQ(Avatar::Instance(), avatar);
    // Destroying the loop takes the scene and the avatar with it, and the static instance must not
    // keep pointing there.
    loop.reset();
    EXPECT_EQ(Avatar::Instance(), nullptr);
}

}  // namespace
