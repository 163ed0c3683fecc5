// The booster-use panel: it shows its booster for a second, shrinks away in half a second, and its timed
// close never closes a panel opened over it.
#include "boosters/PanelToolUseTip.h"

#include <gtest/gtest.h>

#include "tests/boosters/ToolInPlayFixture.h"

namespace {

using boostertest::ToolInPlayFixture;

constexpr const char* kPanelPath = "/PopupCanvas/PanelManager/ToolUseTip";

class PanelToolUseTipTest : public ToolInPlayFixture {
protected:
    void SetUp() override {
        ToolInPlayFixture::SetUp();
        BootOnLevelScreen();
    }
    PanelToolUseTip* Show(int tool) {
        PanelToolUseTip::toolIndex = tool;
        PanelManager::instance->EnterPanel(PanelType::ToolUseTip);
        engine::GameObject* object = game->scene().Find(kPanelPath, true);
        return object ? object->GetComponent<PanelToolUseTip>() : nullptr;
    }
    float BodyScale(PanelToolUseTip* panel) { return panel->panel->transform().localScale().x; }
};

TEST_F(PanelToolUseTipTest, ItShowsForASecondAndShrinksAwayInHalfASecond) {
    for (int tool : {3, 4, 5}) {
        SCOPED_TRACE(tool);
        const int exits = Played("PanelExit");
        const int uses = Played("UseTool");
        PanelToolUseTip* panel = Show(tool);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->toolImage->sprite(), panel->toolSprite[static_cast<size_t>(tool)]);
        EXPECT_EQ(Played("UseTool"), uses + 1);
        game->Advance(0.95);
        EXPECT_TRUE(PanelManager::instance->IsOpen(panel));
        EXPECT_FLOAT_EQ(BodyScale(panel), 1);
        // Closed at 1 s; the body first swells a little, as the ease winds up, then shrinks.
        game->Advance(0.45);
        EXPECT_FALSE(PanelManager::instance->IsOpen(panel));
        EXPECT_TRUE(panel->gameObject()->activeSelf());
        EXPECT_LT(BodyScale(panel), 0.8f);
        game->Advance(0.15);
        EXPECT_FALSE(panel->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(BodyScale(panel), 1);
        EXPECT_EQ(Played("PanelExit"), exits);
        // The board gets its taps back once the last panel has gone.
        EXPECT_EQ(PanelManager::instance->TopPanel(), nullptr);
    }
}

TEST_F(PanelToolUseTipTest, ThePanelOverItStaysAndItClosesOnceUncovered) {
    PanelToolUseTip* panel = Show(3);
    game->Advance(0.5);
    PanelManager::instance->EnterPanel(PanelType::GoldShop);
    game->Advance(1);
    EXPECT_TRUE(PanelInFront("GoldShop"));
    EXPECT_TRUE(PanelManager::instance->IsOpen(panel));
    PanelManager::instance->ExitPanel();
    game->Advance(1);
    EXPECT_FALSE(PanelManager::instance->IsOpen(panel));
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(PanelToolUseTipTest, ShownAgainWhileItShrinksItStaysItsFullSecond) {
    PanelToolUseTip* panel = Show(4);
    game->Advance(1.2);
    ASSERT_FALSE(PanelManager::instance->IsOpen(panel));
    Show(5);
    game->Advance(0.5);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(BodyScale(panel), 1);
    EXPECT_TRUE(PanelManager::instance->IsOpen(panel));
    game->Advance(1.2);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

}  // namespace
