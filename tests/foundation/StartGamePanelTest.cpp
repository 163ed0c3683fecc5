/*
 * Exercises the title overlay: its falling cards, the Play tap and the ways it goes away. Booting
 * the game already creates the first four batches of three cards, and a repeating CardFall adds
 * the later ones. ButtonPlay stops that repeat, shrinks the overlay for about 0.3 s and then calls
 * the static tryGotoGameScene; in the test that sets no such function, the switch to the board
 * starts instead. Tests that set one keep the game on the level screen and can count the calls.
 */
#include "foundation/StartGamePanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "foundation/DataManager.h"
#include "foundation/SceneMngr.h"
#include "tests/composition/GameSceneFixture.h"

namespace foundationtest {
namespace {

class StartGamePanelTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Boot();
        overlay = Find("/Level/LevelCanvas/StartGamePanel")->GetComponent<StartGamePanel>();
        ASSERT_NE(overlay, nullptr);
    }

    std::vector<engine::GameObject*> Cards() const {
        std::vector<engine::GameObject*> cards;
        for (engine::Transform* t : overlay->transformMask->transform().children())
            cards.push_back(t->gameObject());
        return cards;
    }
    // The three cards of the newest batch.
    std::vector<engine::GameObject*> NewestBatch() const {
        // New cards are added as the last children, so the last three are the newest batch. At
        // least three cards must exist.
        auto cards = Cards();
        return {cards.end() - 3, cards.end()};
    }
    size_t EventsSent() const { return game->android().CallsTo("onEvent").size(); }

    StartGamePanel* overlay = nullptr;
};

TEST_F(StartGamePanelTest, FourBatchesFillTheScreenAtOnceAndOneMoreFollowsEvery1_5s) {
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 12u);
    EXPECT_EQ(overlay->cardCount, 12);
    // The base height ends at 300, which is why a later batch lands between 350 and 449.
    EXPECT_EQ(overlay->posY, 300);
    const float bases[] = {300, 100, -100, -300};
    for (size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE("card " + std::to_string(i));
        const engine::Transform& t = cards[i]->transform();
        const int column = static_cast<int>(i % 3);
        const float base = bases[i / 3];
        const float x = t.localPosition().x;
        const float y = t.localPosition().y;
        // Column 0 spans 70 to 229, column 1 spans -80 to 79 and column 2 spans -230 to -71.
        EXPECT_GE(x, -80 - 150 * column + 150);
        EXPECT_LE(x, 79 - 150 * column + 150);
        EXPECT_GE(y, base + 50);
        EXPECT_LE(y, base + 149);
        // Depth follows the running card number: the first card is at 100, the twelfth at 1200.
        EXPECT_FLOAT_EQ(t.localPosition().z, 100.0f * static_cast<float>(i + 1));
        EXPECT_FLOAT_EQ(t.localScale().x, 0.9f);
        EXPECT_TRUE(cards[i]->activeSelf());
    }

    // Created with the scene at time 0; the first frame has run.
    game->Advance(1.47);
    // The next batch is due at 1.5 s, so 1.47 s stays just short of it and 0.03 s more reaches it.
    EXPECT_EQ(overlay->cardCount, 12);
    game->Advance(0.03);
    EXPECT_EQ(overlay->cardCount, 15);
    for (engine::GameObject* card : NewestBatch()) {
        EXPECT_GE(card->transform().localPosition().y, 350);
        EXPECT_LE(card->transform().localPosition().y, 449);
    }
}

TEST_F(StartGamePanelTest, CardsFadeInAndAreDestroyedAtTheEndOfTheirFall) {
    // Held as Ref because the cards are destroyed during the test; a Ref then reads as empty,
    // where a plain pointer would dangle.
    std::vector<engine::Ref<engine::GameObject>> first;
    for (engine::GameObject* card : Cards()) first.emplace_back(card);
    for (auto& card : first)
        for (engine::Image* image : card->GetComponentsInChildren<engine::Image>(true))
            EXPECT_EQ(image->color().a, 0);
    // Long enough for the fade-in to finish, short enough that no card has landed.
    game->Advance(0.55);
    for (auto& card : first) {
        ASSERT_TRUE(card);  // the shortest fall takes 1 s
        for (engine::Image* image : card->GetComponentsInChildren<engine::Image>(true))
            EXPECT_FLOAT_EQ(image->color().a, 1);
    }
    // The longest fall, from 449 at 100 units a second, takes 8.49 s.
    game->Advance(8.5);
    // 9.05 s have passed by now. The longest fall covers 849 units, from 449 down to -400.
    for (auto& card : first) EXPECT_FALSE(card);
    EXPECT_TRUE(overlay->cardPool.empty());
}

TEST_F(StartGamePanelTest, ABatchThatTakesTheCounterAbove20ResetsIt) {
    struct Case {
        int before;
        int after;
    };
    // The limit is checked after the three cards are added: 17 + 3 = 20 is kept, while 18 + 3 = 21
    // goes back to 0.
    for (const Case& c : {Case{17, 20}, Case{18, 0}, Case{19, 0}, Case{20, 0}}) {
        overlay->cardCount = c.before;
        overlay->CardFall();
        EXPECT_EQ(overlay->cardCount, c.after) << "from " << c.before;
    }
    // The next card after a reset starts again at depth 100.
    overlay->CardFall();
    // The last case left the counter at 0, so this batch takes depths 100, 200 and 300.
    const auto batch = NewestBatch();
    EXPECT_FLOAT_EQ(batch[0]->transform().localPosition().z, 100);
    EXPECT_FLOAT_EQ(batch[2]->transform().localPosition().z, 300);
}

TEST_F(StartGamePanelTest, PlayReportsTheTitleTestOnEveryTapOfGroupOneOnly) {
    for (int group : {1, 2}) {
        SCOPED_TRACE("group " + std::to_string(group));
        game->store().SetInt("test_paramtest_start", group);
        // Drops the events of the group before, so that group 2 really counts from zero.
        game->android().Clear();
        StartGamePanel::tryGotoGameScene = [] {};
        overlay->ButtonPlay();
        overlay->ButtonPlay();
        // Two taps with no time between them give two events, so the report has no once-only
        // guard.
        EXPECT_EQ(EventsSent(), group == 1 ? 2u : 0u);
        if (group == 1) {
            const auto calls = game->android().CallsTo("onEvent");
            EXPECT_EQ(calls.front().args,
                      (std::vector<engine::AndroidArg>{std::string("test_start1_reached")}));
        }
    }
}

TEST_F(StartGamePanelTest, PlayShrinksTheOverlayAwayAndThenTakesTheLevelScreensRoad) {
    int roads = 0;
    StartGamePanel::tryGotoGameScene = [&] { ++roads; };
    game->audio().Clear();
    overlay->ButtonPlay();
    const auto shots = game->audio().CallsOf(engine::AudioCall::Kind::OneShot);
    ASSERT_FALSE(shots.empty());
    EXPECT_EQ(shots.front().name, "Sound/button_taped");
    // The repeat is cancelled by the tap itself, not when the overlay is hidden.
    EXPECT_FALSE(overlay->IsInvoking("CardFall"));

    // Just before the end of the shrink the overlay is still active, though its image has already
    // faded out. The 0.04 s that follow hide it and make the call, once.
    game->Advance(0.28);
    EXPECT_TRUE(overlay->gameObject()->activeSelf());
    EXPECT_EQ(roads, 0);
    EXPECT_FLOAT_EQ(overlay->GetComponent<engine::Image>()->color().a, 0);
    game->Advance(0.04);
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    EXPECT_EQ(roads, 1);
    EXPECT_FLOAT_EQ(overlay->panel->transform().localScale().x, 0);
    // No switch of its own: the level screen decides.
    EXPECT_FALSE(FadeObject()->activeSelf());
    // No further batches.
    const int count = overlay->cardCount;
    // Two batch intervals of 1.5 s, so a repeat left running would have changed the counter.
    game->Advance(3);
    EXPECT_EQ(overlay->cardCount, count);
}

TEST_F(StartGamePanelTest, WithoutALevelScreenPlayGoesStraightToTheBoard) {
    overlay->ButtonPlay();
    // Covers the shrink; the switch starts only after it, and the 1.05 s below cover its full
    // second.
    game->Advance(0.32);
    EXPECT_TRUE(FadeObject()->activeSelf());
    game->Advance(1.05);
    EXPECT_EQ(SceneMngr::currentScene, CurrentScene::Game);
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
}

// The first run's intro starts level 1 without Play: the title must not come back after that level.
TEST_F(StartGamePanelTest, ALevelStartedByAnyRoadHidesTheTitleForTheRun) {
    // The switch is requested directly, without ButtonPlay, so the overlay has to hide and stop
    // its cards on its own.
    SceneMngr::Instance()->GotoSceneGame();
    game->Advance(1.05);
    ASSERT_EQ(SceneMngr::currentScene, CurrentScene::Game);
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    EXPECT_FALSE(overlay->IsInvoking("CardFall"));
    SceneMngr::Instance()->GotoSceneLevel();
    game->Advance(1.05);
    ASSERT_EQ(SceneMngr::currentScene, CurrentScene::Level);
    // Returning activates the level root again, but the overlay's own flag stays off, so the title
    // does not reappear.
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
}

TEST_F(StartGamePanelTest, PlayCountsForTheTimedQuestOnlyWhenThatIsItsGoal) {
    StartGamePanel::tryGotoGameScene = [] {};
    // The tap under the other goal comes first and must leave the count at 0, so the 1 at the end
    // comes from the second tap alone.
    DataManager::SetTaskType(TaskType::WinCount);
    overlay->ButtonPlay();
    EXPECT_EQ(DataManager::GetTaskCount(), 0);
    DataManager::SetTaskType(TaskType::PlayCount);
    overlay->ButtonPlay();
    EXPECT_EQ(DataManager::GetTaskCount(), 1);
}

}  // namespace
}  // namespace foundationtest
