/*
 * Checks that the built layouts for the level chest and the jackpot hub are wired to their
 * features. The tests set the player's level or open levels, build an item on the fixture's
 * canvas, call its tap handlers, and look up the resulting popup in the UI manager. The chest item
 * and its popup share the model's isOpening flag, which outlives a test and must be cleared around
 * each one.
 */
#include "rewards/layouts/JackpotLayouts.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/LevelDataManager.h"
#include "foundation/UIManager.h"
#include "localization/MultiLanguage.h"
#include "rewards/JackpotItem.h"
#include "rewards/LevelChestItem.h"
#include "rewards/LevelChestModel.h"
#include "rewards/UIChestOpen.h"
#include "rewards/UILevelChestInfo.h"
#include "rewards/layouts/ChestLayouts.h"
#include "tests/rewards/RewardPanelFixture.h"

namespace {

class JackpotLayoutsTest : public rewardstest::RewardPanelFixture {
protected:
    // Both sets of layouts are registered before a tap asks for a popup. The flag is cleared here
    // and in the destructor, because one left true would hide the open button in the next test.
    JackpotLayoutsTest() {
        ChestLayouts::Register();
        JackpotLayouts::Register();
        LevelChestModel::Instance().isOpening = false;
    }
    ~JackpotLayoutsTest() override { LevelChestModel::Instance().isOpening = false; }

    // GetPanel can give null, so the panel is tested before the manager is asked whether it is
    // open.
    static bool IsOpen(UIPanelType type) {
        UIBasePanel* panel = UIManager::Instance().GetPanel(type);
        return panel && UIManager::Instance().IsOpen(panel);
    }
};

TEST_F(JackpotLayoutsTest, TheInfoPopupNamesTheNextChestLevel) {
    // At level 7 the next chest comes at level 10, the number placed between the two language
    // strings.
    LevelDataManager::Instance().SetCurrentLevel(7);
    LevelChestItem* item = JackpotLayouts::BuildLevelChestItem(scene(), canvas, {0, 0});
    item->OnButtonChestInfoTaped();
    harness.Frames(2);
    ASSERT_TRUE(IsOpen(UIPanelType::UILevelChestInfo));
    auto* info =
        dynamic_cast<UILevelChestInfo*>(UIManager::Instance().GetPanel(UIPanelType::UILevelChestInfo));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->textContent->text(),
              MultiLanguage::GetLanguageStringById(100) + " 10 " + MultiLanguage::GetLanguageStringById(101));
}

TEST_F(JackpotLayoutsTest, TheOpenButtonOpensTheChestPopupOnceWhileItIsBeingOpened) {
    // Level 10 is itself a chest level, so the item offers the open button at once.
    LevelDataManager::Instance().SetCurrentLevel(10);
    LevelChestItem* item = JackpotLayouts::BuildLevelChestItem(scene(), canvas, {0, 0});
    ASSERT_TRUE(item->objOpen->activeSelf());
    item->OnButtonChestOpenTaped();
    harness.Frames(2);
    ASSERT_TRUE(IsOpen(UIPanelType::UIChestOpen));
    auto* popup = dynamic_cast<UIChestOpen*>(UIManager::Instance().GetPanel(UIPanelType::UIChestOpen));
    ASSERT_NE(popup, nullptr);
    // The popup must already carry the chest's contents when it opens: its kind, 20 of the first
    // reward, and Boost8 as the second.
    EXPECT_EQ(popup->rewards.chest, ChestType::LevelChest);
    EXPECT_EQ(popup->rewards.counts[0], 20);
    EXPECT_EQ(popup->rewards.types[1], GameItem::Boost8);
    EXPECT_TRUE(LevelChestModel::Instance().isOpening);
    // The level is still 10, so only the isOpening flag can hide the button here; this is what
    // stops a second tap from opening the chest again.
    item->RefreshContent();
    EXPECT_FALSE(item->objOpen->activeSelf());
}

TEST_F(JackpotLayoutsTest, TheHubItemShowsFromTenOpenLevels) {
    SetOpenLevels(3);
    JackpotItem* hidden = JackpotLayouts::BuildJackpotItem(scene(), canvas, {0, 0});
    EXPECT_FALSE(hidden->gameObject()->activeSelf());
    // The second item is built after the change because an item decides at its showing whether to
    // hide.
    SetOpenLevels(10);
    JackpotItem* shown = JackpotLayouts::BuildJackpotItem(scene(), canvas, {0, 200});
    EXPECT_TRUE(shown->gameObject()->activeSelf());
    // The tips are lit although no drops were saved, since the first showing at ten levels gives
    // the opening gift.
    EXPECT_TRUE(shown->objTips->activeSelf());
}

}  // namespace
