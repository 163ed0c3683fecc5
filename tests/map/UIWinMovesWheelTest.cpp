// The win-moves wheel opened from the continue offer: free or paid decided at each spin, the turn to
// the drawn slot, play on with five more cards, booster prizes.
#include "map/UIWinMovesWheel.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/UISuccessful.h"
#include "localization/MultiLanguage.h"
#include "map/WinMovesWheelModel.h"
#include "tests/map/LevelEndFixture.h"

namespace maptest {
namespace {

const std::string kOffer = "/PopupCanvas/UIPanelViews/UIAddMovesAndBoosters";
const std::string kWheel = "/PopupCanvas/UIPanelViews/UIWinMovesWheel";

class UIWinMovesWheelTest : public LevelEndFixture {
protected:
    void OpenWheel() {
        StartLevel(6, 6);
        game->store().SetInt("Tool2", 0);
        board->StartSequence(board->AddMove());
        game->Advance(0.6);
        ASSERT_TRUE(IsShown(kOffer));
        ASSERT_TRUE(game->PressButton(kOffer + "/Panel/WheelHolder/Content/WinMovesButton"));
        wheel = static_cast<UIWinMovesWheel*>(UIManager::Instance().GetPanel(UIPanelType::UIWinMovesWheel));
        ASSERT_NE(wheel, nullptr);
        ASSERT_TRUE(IsShown(kWheel));
    }
    // Spins and lets the wheel come to rest on `slot` (a turn takes about 5.3 s).
    void SpinTo(int slot) {
        ASSERT_TRUE(game->PressButton(kWheel + "/Panel/SpinButton"));
        ASSERT_GT(wheel->endAngle, 0);
        wheel->rewardId = slot;
        wheel->endAngle = static_cast<float>(5400 + 45 * slot);
        game->Advance(8);
        ASSERT_EQ(wheel->endAngle, 0);
    }
    int Gold() const { return game->store().GetInt("Gold", 0); }

    UIWinMovesWheel* wheel = nullptr;
};

TEST_F(UIWinMovesWheelTest, AFreeSpinThatPlaysOnLeavesTheNextSpinPaid) {
    OpenWheel();
    game->store().SetInt("Gold", 100);
    EXPECT_TRUE(IsShown(kWheel + "/Panel/SpinButton/Free"));
    SpinTo(1);
    EXPECT_EQ(Gold(), 100);
    EXPECT_TRUE(IsShown(kWheel + "/Panel/PlayOnButton"));
    // The panel is not redrawn after play on; the next spin costs 70 coins all the same.
    SpinTo(3);
    EXPECT_EQ(Gold(), 30);
    // Too few coins for a third: nothing is spent and the wheel stays still.
    ASSERT_TRUE(game->PressButton(kWheel + "/Panel/SpinButton"));
    EXPECT_EQ(Gold(), 30);
    EXPECT_EQ(wheel->endAngle, 0);
}

TEST_F(UIWinMovesWheelTest, PlayOnClosesBothPanelsAndAddsFiveStockCardsForNothing) {
    OpenWheel();
    SpinTo(5);
    const size_t stock = board->handCardList.size();
    const int gold = Gold();
    ASSERT_TRUE(game->PressButton(kWheel + "/Panel/PlayOnButton"));
    EXPECT_FALSE(IsShown(kWheel));
    EXPECT_FALSE(IsShown(kOffer));
    game->Advance(2.5);
    EXPECT_EQ(board->handCardList.size(), stock + 5);
    EXPECT_EQ(Gold(), gold);
}

TEST_F(UIWinMovesWheelTest, AnEvenSlotGrantsItsBoosterAndLeavesTheOfferOpen) {
    struct Case {
        int slot;
        int booster;
    };
    for (const Case& c : {Case{0, 0}, Case{2, 4}, Case{4, 5}, Case{6, 3}}) {
        SCOPED_TRACE(c.slot);
        TearDown();
        SetUp();
        OpenWheel();
        const int before = DataManager::GetToolCount(c.booster);
        SpinTo(c.slot);
        EXPECT_EQ(DataManager::GetToolCount(c.booster), before + 1);
        EXPECT_EQ(UISuccessful::type, static_cast<UISuccessfullType>(c.booster + 1));
        EXPECT_EQ(UISuccessful::content, MultiLanguage::GetLanguageStringById(23) + " 1 " +
                                             MultiLanguage::GetLanguageStringById(170 + c.booster));
        EXPECT_FALSE(IsShown(kWheel + "/Panel/PlayOnButton"));
        EXPECT_TRUE(IsShown(kOffer));
    }
}

TEST_F(UIWinMovesWheelTest, ADrawnSpinStopsWithinOneDegreeOfAnAngleFifteenTurnsOn) {
    OpenWheel();
    ASSERT_TRUE(game->PressButton(kWheel + "/Panel/SpinButton"));
    const float end = wheel->endAngle;
    EXPECT_GE(end, 5380);
    EXPECT_LE(end, 5689);
    EXPECT_LT(wheel->rewardId, 7);
    game->Advance(8);
    EXPECT_EQ(wheel->endAngle, 0);
    EXPECT_GT(wheel->startAngle, end - 1);
}

}  // namespace
}  // namespace maptest
