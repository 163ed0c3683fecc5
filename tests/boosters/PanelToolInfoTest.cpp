// The booster info panel: the booster of the info button the level-start panel pressed, its picture
// and its own description only.
#include "boosters/PanelToolInfo.h"

#include <gtest/gtest.h>

#include "map/PanelLevel.h"
#include "tests/boosters/ToolInPlayFixture.h"

namespace {

using boostertest::ToolInPlayFixture;

constexpr const char* kPanelPath = "/PopupCanvas/PanelManager/ToolInfo";

class PanelToolInfoTest : public ToolInPlayFixture {
protected:
    void SetUp() override {
        ToolInPlayFixture::SetUp();
        BootOnLevelScreen();
        Stock(0);
    }
    // Gives null when no object stands at the path. The test reads the result without a null
    // check, so it calls this only after PanelInFront has confirmed the panel is there.
    PanelToolInfo* Panel() {
        engine::GameObject* object = game->scene().Find(kPanelPath, true);
        return object ? object->GetComponent<PanelToolInfo>() : nullptr;
    }
};

TEST_F(PanelToolInfoTest, TheInfoButtonsOfTheLevelStartPanelExplainTheirBooster) {
    PanelManager::instance->EnterPanel(PanelType::UIPlayGoal);
    game->Advance(0.5);
    PanelLevel* start = PanelManager::instance->TopPanel()
                            ? dynamic_cast<PanelLevel*>(PanelManager::instance->TopPanel())
                            : nullptr;
    ASSERT_NE(start, nullptr);
    // One level-start panel serves all three rounds: each ends with the OK button, which must
    // bring UIPlayGoal back to the front before the next ShowToolTip.
    for (int tool : {3, 4, 5}) {
        SCOPED_TRACE(tool);
        start->ShowToolTip(tool);
        game->Advance(0.5);
        ASSERT_TRUE(PanelInFront("ToolInfo"));
        PanelToolInfo* info = Panel();
        EXPECT_EQ(PanelToolInfo::toolIndex, tool);
        EXPECT_EQ(info->toolImage->sprite(), info->toolSprite[static_cast<size_t>(tool)]);
        // Exactly one of the seven descriptions may show. In the round for booster 4, index 4 must
        // be visible and index 3, shown a round earlier, hidden again.
        for (int i = 0; i < 7; ++i) EXPECT_EQ(IsShown(info->textGo[static_cast<size_t>(i)]), i == tool);
        ASSERT_TRUE(game->PressButton(std::string(kPanelPath) + "/Panel/OKButton"));
        game->Advance(0.5);
        EXPECT_TRUE(PanelInFront("UIPlayGoal"));
    }
}

}  // namespace
