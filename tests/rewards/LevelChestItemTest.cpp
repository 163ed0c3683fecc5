/*
 * Wires a LevelChestItem by hand to a button object and a label, then checks both against the
 * current level and the chests saved as opened. ShowAt sets the level and switches the root off
 * and on, which is when the item reads it. The last test changes the model instead and expects the
 * item to follow through the model's event.
 */
#include "rewards/LevelChestItem.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Scene.h"
#include "foundation/LevelDataManager.h"
#include "localization/MultiLanguage.h"
#include "rewards/LevelChestModel.h"
#include "tests/support/GameHarness.h"

namespace {

class LevelChestItemTest : public ::testing::Test {
protected:
    // isOpening belongs to the shared model instance, so it is cleared here and again in the
    // destructor to keep tests independent.
    LevelChestItemTest() {
        LevelChestModel::Instance().isOpening = false;
        engine::Scene& scene = harness.scene();
        root = scene.CreateObject("LevelChest");
        open = scene.CreateObject("Open", root);
        label = scene.CreateObject("Target", root)->AddComponent<engine::Text>();
        // Inactive while the component is added, so both references are set before ShowAt first
        // activates the item.
        root->SetActive(false);
        item = root->AddComponent<LevelChestItem>();
        item->objOpen = engine::Ref<engine::GameObject>(open);
        item->textTargetLevel = engine::Ref<engine::Text>(label);
    }
    ~LevelChestItemTest() override { LevelChestModel::Instance().isOpening = false; }

    void ShowAt(int level) {
        LevelDataManager::Instance().SetCurrentLevel(level);
        // Switched off first because the root may still be active from an earlier call, and
        // activating it again would then change nothing.
        root->SetActive(false);
        root->SetActive(true);
    }
    static std::string Label(int target) {
        return MultiLanguage::GetLanguageStringById(89) + " " + std::to_string(target);
    }

    testsupport::GameHarness harness;
    engine::GameObject* root = nullptr;
    engine::GameObject* open = nullptr;
    engine::Text* label = nullptr;
    LevelChestItem* item = nullptr;
};

struct ItemCase {
    int level;
    bool openShown;
    int target;
};

class LevelChestItemLevelTest : public LevelChestItemTest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(LevelChestItemLevelTest, TheLabelNamesTheNextChestAndTheButtonShowsWhileOneIsDue) {
    // With chest 1 opened, level 14 shows no button and names 20, while level 20 reaches the
    // unopened chest 2, shows the button and names 30.
    LevelChestModel::Instance().SetOpened(1);
    const ItemCase c = GetParam();
    ShowAt(c.level);
    EXPECT_EQ(open->activeSelf(), c.openShown);
    EXPECT_EQ(label->text(), Label(c.target));
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelChestItemLevelTest,
                         ::testing::Values(ItemCase{1, false, 10}, ItemCase{9, false, 10},
                                           ItemCase{14, false, 20}, ItemCase{20, true, 30},
                                           ItemCase{30, true, 40}));

TEST_F(LevelChestItemTest, OpeningTheChestHidesTheButtonThroughTheEvent) {
    ShowAt(10);
    EXPECT_TRUE(open->activeSelf());
    LevelChestModel::Instance().isOpening = true;
    item->OnButtonChestOpenTaped();  // ignored while opening
    LevelChestModel::Instance().isOpening = false;
    LevelChestModel::Instance().SetOpened(1);
    // ShowAt is not called again after SetOpened, so the item must have hidden the button on
    // hearing the event.
    EXPECT_FALSE(open->activeSelf());
}

}  // namespace
