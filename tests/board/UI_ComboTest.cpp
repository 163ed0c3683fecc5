// The streak display: its digits, the panel's slide, the flames, the praise words and their sounds, the
// celebrations, and the undo history cleared by a celebrated streak of 5.
#include "board/UI_Combo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/Card.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "foundation/Avatar.h"
#include "tests/board/GameUIManagerFixture.h"

namespace boardtest {
namespace {

class UI_ComboTest : public GameUIManagerFixture {
protected:
    void SetUp() override {
        GameUIManagerFixture::SetUp();
        StartLevel(12, MakeLevel(1, 1, 4, {1, 1, 1, 1}, 5, 0));
        combo = hub()->combo.Get();
    }

    bool DigitShown(int i) const {
        return combo->numImage[static_cast<size_t>(i)]->gameObject()->activeSelf();
    }
    std::string Digit(int i) const { return combo->numImage[static_cast<size_t>(i)]->sprite(); }
    bool PanelShown() const { return combo->comboGo->activeSelf(); }
    std::string Word() const { return combo->sgWords->CurrentAnimationName(0); }
    float WordScale() const { return combo->sgWords->transform().localScale().x; }
    bool Celebrating() const { return combo->effect.front()->activeSelf(); }
    void RecordAMove() {
        board()->unDoEventList.push_back([] {});
        board()->unDoCurrentValue.push_back(1);
    }

    UI_Combo* combo = nullptr;
};

// The counter slides in over the table: it must draw over the cards, not under them.
TEST_F(UI_ComboTest, TheCounterDrawsOverTheTableCards) {
    engine::Canvas* canvas = combo->comboGo->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_GT(engine::SortingLayers::IndexOf(canvas->sortingLayerName()), engine::SortingLayers::IndexOf("Card"));
}

TEST_F(UI_ComboTest, TheStreakShowsInOneOrTwoDigits) {
    struct Case {
        int value;
        bool second;
        const char* first;
        const char* units;
    };
    for (const Case& c : std::vector<Case>{{7, false, "ui_num_7", ""},
                                           {12, true, "ui_num_1", "ui_num_2"},
                                           {50, true, "ui_num_5", "ui_num_0"},
                                           {0, false, "ui_num_0", ""}}) {
        hub()->ShowCurrentCombo(c.value, false);
        EXPECT_TRUE(DigitShown(0)) << c.value;
        EXPECT_EQ(Digit(0), c.first) << c.value;
        EXPECT_EQ(DigitShown(1), c.second) << c.value;
        if (c.second) {
            EXPECT_EQ(Digit(1), c.units) << c.value;
        }
    }
}

TEST_F(UI_ComboTest, ThePanelSlidesInFromThreeAndGoesBelowIt) {
    hub()->ShowCurrentCombo(2, true);
    EXPECT_FALSE(PanelShown());
    hub()->ShowCurrentCombo(3, true);
    EXPECT_TRUE(PanelShown());
    game->Advance(0.25);
    const float halfway = combo->comboGo->transform().localPosition().x;
    EXPECT_GT(halfway, combo->hidePos.x);
    EXPECT_LT(halfway, combo->showPos.x);
    game->Advance(0.3);
    EXPECT_NEAR(combo->comboGo->transform().localPosition().x, combo->showPos.x, 1e-3);

    hub()->ShowCurrentCombo(0, true);  // a stock draw broke the streak
    EXPECT_FALSE(PanelShown());
    hub()->ShowCurrentCombo(4, true);  // the move towards hidePos is completed first: in from the left again
    game->Frames(2);
    EXPECT_LT(combo->comboGo->transform().localPosition().x, combo->showPos.x - 100);
}

TEST_F(UI_ComboTest, FlamesBurnFromAStreakOfFive) {
    for (int value : {0, 4, 5, 9, 4}) {
        hub()->ShowCurrentCombo(value, false);
        for (const auto& fire : combo->fireGo) EXPECT_EQ(fire->activeSelf(), value > 4) << value;
    }
}

TEST_F(UI_ComboTest, EveryFifthStreakFromTenToFortyFivePlaysItsSoundAndPraiseWord) {
    struct Case {
        int value;
        const char* sound;
        const char* word;
    };
    const std::vector<Case> cases = {{10, "good1", "smart"},      {15, "good2", "brilliant"},
                                     {20, "good3", "impressive"}, {25, "good4", "amazing"},
                                     {30, "good5", "splendid"},   {35, "good6", "magical"},
                                     {40, "good7", "majestic"},   {45, "good8", "genius"}};
    for (const Case& c : cases) {
        hub()->ShowCurrentCombo(c.value, true);
        EXPECT_EQ(Played(c.sound), 1) << c.value;
        EXPECT_EQ(Word(), c.word) << c.value;
        EXPECT_EQ(WordScale(), 1) << c.value;
        game->Advance(UI_Combo::kWordTime + 0.02);
        EXPECT_EQ(Word(), "init") << c.value;
        EXPECT_EQ(WordScale(), 0) << c.value;
    }
    // From 50 on only the number changes.
    game->audio().Clear();
    hub()->ShowCurrentCombo(50, true);
    EXPECT_EQ(Word(), "init");
    EXPECT_EQ(game->audio().calls().size(), 0u);
}

TEST_F(UI_ComboTest, AStreakRestoredByAnUndoPlaysItsSoundButNoPraise) {
    hub()->ShowCurrentCombo(15, false);
    EXPECT_EQ(Played("good2"), 1);
    EXPECT_EQ(WordScale(), 0);
    EXPECT_FALSE(Celebrating());
}

TEST_F(UI_ComboTest, CelebrationsComeEveryTenAndAFreshOneKeepsThemFourSeconds) {
    hub()->ShowCurrentCombo(10, true);
    EXPECT_TRUE(Celebrating());
    game->Advance(3);
    hub()->ShowCurrentCombo(15, true);  // no celebration of its own: the pending hide stays
    game->Advance(1.05);
    EXPECT_FALSE(Celebrating());

    hub()->ShowCurrentCombo(20, true);
    game->Advance(3);
    hub()->ShowCurrentCombo(30, true);  // replaces the pending hide
    game->Advance(1.5);
    EXPECT_TRUE(Celebrating());
    game->Advance(2.6);
    EXPECT_FALSE(Celebrating());
    hub()->ShowCurrentCombo(50, true);
    EXPECT_FALSE(Celebrating());
}

TEST_F(UI_ComboTest, ACelebratedStreakOfFiveClearsTheUndoHistory) {
    RecordAMove();
    hub()->ShowCurrentCombo(5, false);  // restored by an undo
    EXPECT_EQ(board()->unDoEventList.size(), 1u);
    hub()->ShowCurrentCombo(5, true);
    EXPECT_TRUE(board()->unDoEventList.empty());
    EXPECT_TRUE(board()->unDoCurrentValue.empty());
    RecordAMove();
    hub()->ShowCurrentCombo(5, true);  // reached again by a move
    EXPECT_TRUE(board()->unDoEventList.empty());
    EXPECT_EQ(Avatar::Instance()->sg->CurrentAnimationName(0), "smile1");
}

// The streak display on the board, with the rules feeding it: a streak of 5 reached by a pick clears
// the undo history, and the same 5 given back by an undo leaves the history alone.
class UI_ComboOnTheBoardTest : public GameUIManagerFixture {
protected:
    void Tap(Card* card) {
        ASSERT_NE(card, nullptr);
        game->TapWorld(card->transform().position());
        game->Advance(1.2);
    }
    Card* TableCard(int column) { return GameManager::tableCardIsPressedList.At(0, 0, column).Get(); }
    size_t Records() { return board()->unDoEventList.size(); }
};

TEST_F(UI_ComboOnTheBoardTest, AStreakOfFiveClearsTheUndoHistoryButAnUndoBackToFiveDoesNot) {
    // Over the first stock card, a Five: Sixes and Fives in a row, then a gold King that keeps the level
    // going; one left joker.
    LevelData level = MakeLevel(1, 1, 8, {1, 1, 1, 1, 1, 1, 1, 3}, 3, 1);
    level.fixedCard = {LevelDeal{{5, 9, 9}, {6, 5, 6, 5, 6, 5, 6, 12}}};
    // Three open levels: the display is on and the designed ranks are dealt as written.
    StartLevel(8, level, 3);
    game->Advance(6);
    ASSERT_TRUE(board()->canTouch);
    ASSERT_EQ(board()->currentValue, 5);

    for (int column = 0; column < 4; ++column) Tap(TableCard(column));
    ASSERT_EQ(board()->currentCombo, 4);
    EXPECT_EQ(Records(), 4u);
    Tap(TableCard(4));
    EXPECT_EQ(board()->currentCombo, 5);
    EXPECT_EQ(Records(), 0u);
    EXPECT_FALSE(board()->UnDo());

    // Two moves made at 5 and 6: the left joker (the streak stays 5) and a sixth card.
    ASSERT_EQ(board()->bossCardList.size(), 1u);
    Tap(board()->bossCardList.back().Get());
    Tap(TableCard(5));
    ASSERT_EQ(board()->currentCombo, 6);
    ASSERT_EQ(Records(), 2u);
    ASSERT_TRUE(board()->UnDo());
    game->Advance(1.2);
    EXPECT_EQ(board()->currentCombo, 5);
    EXPECT_EQ(Records(), 1u);
    ASSERT_TRUE(board()->UnDo());
    game->Advance(1.2);
    EXPECT_EQ(board()->bossCardList.size(), 1u);
    EXPECT_EQ(board()->currentValue, 6);
}

TEST_F(UI_ComboTest, NothingShowsWhileFewerThanThreeLevelsAreOpen) {
    game->store().SetInt("open_level_count", 2);
    RecordAMove();
    hub()->ShowCurrentCombo(10, true);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Played("good1"), 0);
    EXPECT_EQ(board()->unDoEventList.size(), 1u);
}

}  // namespace
}  // namespace boardtest
