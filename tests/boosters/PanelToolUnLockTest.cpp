// The unlock panel: every way of closing it unlocks the booster, taking it gives one, and the pointer
// request waits for a take.
#include "boosters/PanelToolUnLock.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/UIManager.h"
#include "foundation/UITips.h"
#include "localization/MultiLanguage.h"
#include "tests/boosters/ToolInPlayFixture.h"

namespace {

using boostertest::ToolInPlayFixture;

constexpr const char* kPanelPath = "/PopupCanvas/PanelManager/ToolUnLock";

class PanelToolUnLockTest : public ToolInPlayFixture {
protected:
    void SetUp() override {
        ToolInPlayFixture::SetUp();
        BootOnLevelScreen();
        Stock(0);
    }
    // Locks the booster first, so that finding it unlocked afterwards proves the panel did it. The
    // booster and the pointer request are static fields and are set before the panel is entered.
    void Offer(int tool, bool pointer) {
        DataManager::SetToolStatus(tool, true);
        PanelToolUnLock::toolIndex = tool;
        PanelToolUnLock::showTip = pointer;
        PanelManager::instance->EnterPanel(PanelType::ToolUnLock);
        game->Advance(0.5);
    }
    PanelToolUnLock* Panel() {
        engine::GameObject* object = game->scene().Find(kPanelPath, true);
        return object ? object->GetComponent<PanelToolUnLock>() : nullptr;
    }
    bool Open() { return PanelManager::instance->IsOpen(Panel()); }
};

TEST_F(PanelToolUnLockTest, EveryWayOfClosingUnlocksAndOnlyTakingGivesOne) {
    enum class Close { Take, CloseButton, BackKey };
    struct Case {
        const char* name;
        int tool;
        Close close;
        int countAfter;
        bool pointerStillAsked;
    };
    // Three cases share booster 1. They stay independent because each round empties its stock and
    // Offer locks it and sets the pointer request anew.
    const Case cases[] = {
        {"take", 1, Close::Take, 1, false},
        {"close button", 1, Close::CloseButton, 0, true},
        {"back key", 1, Close::BackKey, 0, true},
        {"take a Fireworks", 6, Close::Take, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taking away the whole current count brings the stock to 0, so countAfter is exactly what
        // the panel gave.
        DataManager::ChangeToolCount(c.tool, -DataManager::GetToolCount(c.tool));
        // Only the Hammer's offer asks for the pointer.
        Offer(c.tool, c.tool == 1);
        ASSERT_TRUE(Open());
        switch (c.close) {
            case Close::Take:
                ASSERT_TRUE(game->PressButton(std::string(kPanelPath) + "/Panel/ClaimButton"));
                break;
            case Close::CloseButton:
                ASSERT_TRUE(game->PressButton(std::string(kPanelPath) + "/Panel/CloseButton"));
                break;
            case Close::BackKey:
                game->PressBack();
                break;
        }
        game->Advance(1);
        EXPECT_FALSE(Open());
        EXPECT_FALSE(DataManager::IsToolLocked(c.tool));
        EXPECT_EQ(DataManager::GetToolCount(c.tool), c.countAfter);
        // For the Hammer the request starts as true: a take clears it, while the close button and
        // the back key leave it for later. For the Fireworks it starts as false and must not be
        // switched on.
        EXPECT_EQ(PanelToolUnLock::showTip, c.pointerStillAsked);
        // Nothing stays open: the back key did not open the settings panel behind.
        EXPECT_EQ(PanelManager::instance->TopPanel(), nullptr);
    }
}

TEST_F(PanelToolUnLockTest, TheOfferShowsItsBoosterAndHidesTheVideoButton) {
    for (int tool : {0, 1, 3, 4, 5, 6}) {
        SCOPED_TRACE(tool);
        Offer(tool, false);
        PanelToolUnLock* panel = Panel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->toolImage->sprite(), panel->toolSprite[static_cast<size_t>(tool)]);
        EXPECT_TRUE(panel->toolImage->gameObject()->activeSelf());
        // Being hidden and being disabled are separate states, so both are checked.
        EXPECT_FALSE(panel->buttonX2->gameObject()->activeSelf());
        EXPECT_FALSE(panel->buttonX2->interactable());
        EXPECT_EQ(panel->textX2Button->text(),
                  MultiLanguage::GetLanguageStringById(PanelToolUnLock::kNoVideoRow));
        // Closes the offer through the panel's own method, so that the next booster's offer is
        // entered afresh.
        panel->Exit();
        game->Advance(0.5);
    }
    // The loop reads the expected text from the same language row as the panel, so a wrong row
    // number would go unnoticed there. The literal fixes the wording.
    EXPECT_EQ(MultiLanguage::GetLanguageStringById(PanelToolUnLock::kNoVideoRow), "No video");
}

TEST_F(PanelToolUnLockTest, WithoutAVideoTheNoticeShowsAndTheOfferStaysOpen) {
    Offer(1, true);
    // The video button is hidden and disabled, as the test above checks, so its handler is called
    // directly instead of through a tap.
    Panel()->Video();
    game->Frames(2);
    // The notice is looked up in UIManager, while the offer is held by PanelManager. That is why
    // the notice can be on top here and the offer still count as open below.
    UIBasePanel* top = UIManager::Instance().TopPanel();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->gameObject()->name(), "UITips");
    EXPECT_EQ(UITips::content, "Video is not ready, try again later");
    EXPECT_TRUE(Open());
    // Asking for a video that is not there is neither a take nor a close: the booster stays locked
    // and the pointer request stays set.
    EXPECT_TRUE(DataManager::IsToolLocked(1));
    EXPECT_TRUE(PanelToolUnLock::showTip);
    // No video was asked for.
    EXPECT_EQ(Commands(8), 0);
}

}  // namespace
