// The card-bonus meter: its size and level from the gift data, the fill that carries over between levels,
// the full state while the stock runs low, and a level too small for the meter.
#include "board/UI_CardBonus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "board/CardValueCode.h"
#include "economy/GiftData.h"
#include "engine/store/Preferences.h"
#include "tests/board/GameUIManagerFixture.h"

namespace boardtest {
namespace {

class UI_CardBonusTest : public GameUIManagerFixture {
protected:
    void SetUp() override {
        GameUIManagerFixture::SetUp();
        Settings(6, 30);
        meter = UI_CardBonus::Instance();
    }

    static void Settings(int showLevel, int canBonusCount) {
        DataManager::giftData = std::make_unique<GiftData>();
        DataManager::giftData->collectCardBonus.showLevel = showLevel;
        DataManager::giftData->collectCardBonus.canBonusCount = canBonusCount;
    }
    // `cards` face-up table cards in rows of ten, and the stock.
    static LevelData Cards(int cards, int handCards) {
        const int rows = (cards + 9) / 10;
        std::vector<int> cells(static_cast<size_t>(rows * 10), 0);
        for (int i = 0; i < cards; ++i) cells[static_cast<size_t>(i)] = 1;
        return MakeLevel(1, rows, 10, cells, handCards, 0);
    }
    float Saved() { return engine::Preferences::Store().GetFloat(UI_CardBonus::kFillKey, -1); }
    bool Shown() const { return meter->gameObject()->activeSelf(); }
    bool Pulsing() const { return meter->animator->enabled(); }

    UI_CardBonus* meter = nullptr;
};

TEST_F(UI_CardBonusTest, TheMeterIsSizedByTheGiftDataAndStartsFromTheSavedFraction) {
    engine::Preferences::Store().SetFloat(UI_CardBonus::kFillKey, 0.5f);
    StartLevel(8, Cards(40, 6));
    ASSERT_TRUE(Shown());
    EXPECT_EQ(meter->maxValue, 12);  // 40 cards x 30 %
    EXPECT_EQ(meter->currentValue, 6);
    game->Advance(0.3);
    EXPECT_NEAR(meter->slider->fillAmount(), 0.5f, 1e-6);
}

TEST_F(UI_CardBonusTest, BelowTheGiftDatasLevelTheMeterStaysHidden) {
    Settings(9, 30);
    StartLevel(8, Cards(40, 6));
    EXPECT_FALSE(Shown());
    hub()->ChangeCardBonus(1, {});
    EXPECT_EQ(meter->currentValue, 0);
    EXPECT_EQ(Saved(), -1);  // nothing written
}

TEST_F(UI_CardBonusTest, EachCardTakenFillsTheMeterAndSavesItsFraction) {
    StartLevel(8, Cards(40, 6));
    hub()->ChangeCardBonus(1, {});
    hub()->ChangeCardBonus(1, {});
    hub()->ChangeCardBonus(1, {});
    EXPECT_EQ(meter->currentValue, 3);
    EXPECT_FLOAT_EQ(Saved(), 0.25f);
    game->Advance(0.1);
    EXPECT_LT(meter->slider->fillAmount(), 0.25f);
    game->Advance(0.2);
    EXPECT_NEAR(meter->slider->fillAmount(), 0.25f, 1e-6);
    hub()->ChangeCardBonus(-1, {});  // an undo put one back
    EXPECT_FLOAT_EQ(Saved(), 2.0f / 12.0f);

    // The level's reset empties the meter on the screen but keeps the saved fraction for the next level.
    SceneMngr::Instance()->GotoSceneLevel();
    EXPECT_EQ(meter->currentValue, 0);
    EXPECT_EQ(meter->slider->fillAmount(), 0);
    EXPECT_FLOAT_EQ(Saved(), 2.0f / 12.0f);
}

// Through the board's own rules: a table card taken raises the meter by one, its undo lowers it again.
TEST_F(UI_CardBonusTest, APickRaisesTheMeterAndItsUndoLowersIt) {
    StartLevel(8, Cards(40, 6));
    game->Advance(6);
    ASSERT_TRUE(board()->canTouch);
    const int before = meter->currentValue;
    // A joker open: any uncovered card fits.
    board()->currentValue = CardValueCode::JokerValue;
    Card* card = board()->tableCardList.front().Get();
    game->TapWorld(card->transform().position());
    game->Advance(1.2);
    ASSERT_TRUE(card->isUsed);
    EXPECT_EQ(meter->currentValue, before + 1);
    ASSERT_TRUE(board()->UnDo());
    game->Advance(1.2);
    EXPECT_EQ(meter->currentValue, before);
    // A card taken outside the match rule (the Hammer, a collection) raises it too.
    board()->StartSequence(board()->CollectCard(board()->tableCardList.front().Get(), false));
    EXPECT_EQ(meter->currentValue, before + 1);
}

TEST_F(UI_CardBonusTest, AFullMeterPulsesOnlyWhileTheStockHoldsOneToFourCards) {
    struct Case {
        int stock;
        bool full;
    };
    for (const Case& c : std::vector<Case>{{4, true}, {1, true}, {5, false}}) {
        engine::Preferences::Store().SetFloat(UI_CardBonus::kFillKey, 1.0f);
        game->audio().Clear();
        StartLevel(8, Cards(40, c.stock));
        EXPECT_EQ(meter->isFull, c.full) << c.stock;
        EXPECT_EQ(Pulsing(), c.full) << c.stock;
        EXPECT_EQ(Played("CardBonusFull"), c.full ? 1 : 0) << c.stock;
        EXPECT_EQ(meter->ani->CurrentAnimationName(0), c.full ? "animation2" : "animation") << c.stock;
        if (c.full) {
            game->Advance(UI_CardBonus::kPulseLength / 4);
            EXPECT_GT(meter->transform().localScale().x, 1.01f) << c.stock;
            hub()->ChangeCardBonus(1, {});  // full already: no second sound
            EXPECT_EQ(Played("CardBonusFull"), 1);
        } else {
            EXPECT_EQ(meter->transform().localScale().x, 1) << c.stock;
        }
        SceneMngr::Instance()->GotoSceneLevel();
        game->Advance(1.1);
    }
}

TEST_F(UI_CardBonusTest, ALevelTooSmallForTheMeterKeepsItHiddenAndSavesNoBrokenFill) {
    // 3 cards x 30 % is less than one step: the meter would divide by nothing.
    engine::Preferences::Store().SetFloat(UI_CardBonus::kFillKey, 0.75f);
    StartLevel(8, Cards(3, 2));
    EXPECT_EQ(meter->maxValue, 0);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(meter->isFull);
    hub()->ChangeCardBonus(1, {});
    meter->Bonus();
    EXPECT_FLOAT_EQ(Saved(), 0.75f);
    EXPECT_EQ(Played("CardBonusFull"), 0);

    // The next level large enough for the meter finds the fraction intact.
    SceneMngr::Instance()->GotoSceneLevel();
    game->Advance(1.1);
    StartLevel(9, Cards(40, 6));
    EXPECT_TRUE(Shown());
    EXPECT_EQ(meter->currentValue, 9);
}

TEST_F(UI_CardBonusTest, ASavedFillThatIsNoFiniteNumberStartsTheMeterEmpty) {
    engine::Preferences::Store().SetFloat(UI_CardBonus::kFillKey, std::numeric_limits<float>::infinity());
    StartLevel(8, Cards(40, 6));
    EXPECT_EQ(meter->currentValue, 0);
    EXPECT_TRUE(std::isfinite(Saved()));
    EXPECT_EQ(Saved(), 0);
}

TEST_F(UI_CardBonusTest, ATapOnAMeterShortOfFullDoesNothing) {
    StartLevel(8, Cards(40, 6));
    hub()->ChangeCardBonus(5, {});
    meter->Bonus();
    EXPECT_EQ(meter->currentValue, 5);
    EXPECT_EQ(engine::Preferences::Store().GetInt(UI_CardBonus::kCountKey, 0), 0);
    EXPECT_EQ(Played("button_taped"), 0);
}

}  // namespace
}  // namespace boardtest
