// The save-slot purchase panel: 30 coins hide the slot's "+" mark; fewer open the coin shop and take
// nothing; without a ready video the video button stays dimmed.
#include "map/PanelSaveArea.h"

#include <gtest/gtest.h>

#include "board/GameUIManager.h"
#include "board/UI_SaveArea.h"
#include "foundation/PanelManager.h"
#include "tests/map/LevelEndFixture.h"

namespace maptest {
namespace {

const std::string kPath = "/PopupCanvas/PanelManager/SaveArea";

class PanelSaveAreaTest : public LevelEndFixture {
protected:
    // Follows the chain from the display manager to the save slot to its mark anew on each call,
    // and gives null as soon as a link is missing.
    engine::GameObject* Mark() const {
        GameUIManager* display = GameUIManager::Instance();
        UI_SaveArea* slot = display ? display->saveArea.Get() : nullptr;
        return slot ? slot->addMark.Get() : nullptr;
    }
    void OpenWithCoins(int gold) {
        StartLevel(21, 21);
        ASSERT_NE(Mark(), nullptr);
        // The mark is switched on first, so finding it inactive later shows that the purchase hid
        // it.
        Mark()->SetActive(true);
        game->store().SetInt("Gold", gold);
        PanelManager::instance->EnterPanel(PanelType::SaveArea);
        game->Advance(0.5);
        ASSERT_TRUE(IsShown(kPath));
    }
};

TEST_F(PanelSaveAreaTest, ThirtyCoinsPayForTheSlotAndLeaveNone) {
    OpenWithCoins(30);
    auto* panel = game->scene().Find(kPath, true)->GetComponent<PanelSaveArea>();
    EXPECT_FLOAT_EQ(panel->canvasGroup->alpha(), PanelSaveArea::kDimmedAlpha);
    EXPECT_FALSE(panel->videoButton->IsInteractable());
    ASSERT_TRUE(game->PressButton(kPath + "/Panel/GoldButton"));
    // Balance and mark are read before the clock moves: the press itself must take 30 - 30 = 0 and
    // hide the mark, while the panel gets a second to close.
    EXPECT_EQ(DataManager::GetGoldCount(), 0);
    EXPECT_FALSE(Mark()->activeSelf());
    game->Advance(1);
    EXPECT_FALSE(IsShown(kPath));
}

// One coin below the price pins the boundary: the button still accepts the press, but the balance
// stays 29 and the panel stays open.
TEST_F(PanelSaveAreaTest, TwentyNineCoinsTakeNothingAndKeepTheMark) {
    OpenWithCoins(29);
    ASSERT_TRUE(game->PressButton(kPath + "/Panel/GoldButton"));
    EXPECT_EQ(DataManager::GetGoldCount(), 29);
    EXPECT_TRUE(Mark()->activeSelf());
    EXPECT_TRUE(IsShown(kPath));
}

}  // namespace
}  // namespace maptest
