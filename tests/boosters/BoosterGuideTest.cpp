// The booster hint mark: hidden while its booster is locked, shown once it is unlocked, gone for good
// after one tap; and the guide pointers of which only one shows at a time.
#include "boosters/BoosterGuide.h"

#include <gtest/gtest.h>

#include <memory>

#include "boosters/OnlyOneGuide.h"
#include "engine/scene/Scene.h"
#include "foundation/DataManager.h"
#include "tests/support/GameHarness.h"

namespace {

class BoosterGuideTest : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<testsupport::GameHarness>();
        OnlyOneGuide::count = 0;
    }
    void TearDown() override {
        game.reset();
        OnlyOneGuide::count = 0;
    }

    BoosterGuide* MakeGuide(int index) {
        engine::GameObject* holder = game->scene().CreateObject("Guide");
        engine::GameObject* content = game->scene().CreateObject("Content", holder);
        auto* guide = holder->AddComponent<BoosterGuide>();
        guide->index = index;
        guide->objContent = content;
        game->Frames(1);
        guide->RefreshContent();
        return guide;
    }
    bool Shown(const BoosterGuide& guide) const { return guide.objContent->activeSelf(); }

    OnlyOneGuide* MakePointer(const char* name) {
        engine::GameObject* pointer = game->scene().CreateObject(name);
        auto* guide = pointer->AddComponent<OnlyOneGuide>();
        pointer->SetActive(false);
        return guide;
    }

    std::unique_ptr<testsupport::GameHarness> game;
};

TEST_F(BoosterGuideTest, ALockedBoostersHintWaitsForTheUnlockThenShowsUntilTappedOnce) {
    DataManager::SetToolStatus(3, true);
    BoosterGuide* guide = MakeGuide(3);
    EXPECT_FALSE(Shown(*guide));

    // The unlock is told through the event: the hint shows without any other refresh.
    DataManager::SetToolStatus(3, false);
    EXPECT_TRUE(Shown(*guide));
    // Another booster's unlock changes nothing for it.
    DataManager::SetToolStatus(4, false);
    EXPECT_TRUE(Shown(*guide));

    guide->OnButtonTaped();
    EXPECT_FALSE(Shown(*guide));
    EXPECT_EQ(game->store().GetInt("guide_finish_3", 0), 1);

    // Answered for good: a new hint of that booster stays hidden.
    BoosterGuide* again = MakeGuide(3);
    EXPECT_FALSE(Shown(*again));
}

TEST_F(BoosterGuideTest, ADisabledHintNoLongerFollowsTheUnlocks) {
    DataManager::SetToolStatus(5, true);
    BoosterGuide* guide = MakeGuide(5);
    guide->gameObject()->SetActive(false);
    DataManager::SetToolStatus(5, false);
    EXPECT_FALSE(Shown(*guide));
    // Enabled again, it refreshes at once.
    guide->gameObject()->SetActive(true);
    EXPECT_TRUE(Shown(*guide));
}

TEST_F(BoosterGuideTest, OnlyTheFirstOfTwoPointersShowsAndTheSecondGetsItsTurnAfterTheHide) {
    OnlyOneGuide* first = MakePointer("First");
    OnlyOneGuide* second = MakePointer("Second");
    first->Show();
    second->Show();
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_FALSE(second->gameObject()->activeSelf());

    // Hiding a pointer that is not showing changes nothing.
    second->Hide();
    EXPECT_EQ(OnlyOneGuide::count, 1);
    second->Show();
    EXPECT_FALSE(second->gameObject()->activeSelf());

    first->Hide();
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(OnlyOneGuide::count, 0);
    second->Show();
    EXPECT_TRUE(second->gameObject()->activeSelf());
    // Showing again while showing does nothing more.
    second->Show();
    EXPECT_EQ(OnlyOneGuide::count, 1);
}

TEST_F(BoosterGuideTest, APointerDestroyedWhileShowingGivesTheTurnBack) {
    OnlyOneGuide* first = MakePointer("First");
    OnlyOneGuide* second = MakePointer("Second");
    first->Show();
    game->scene().Destroy(first->gameObject());
    game->Frames(1);
    second->Show();
    EXPECT_TRUE(second->gameObject()->activeSelf());
}

}  // namespace
