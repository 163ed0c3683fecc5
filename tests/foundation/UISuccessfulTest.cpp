/*
 * Opens the reward popup with different inputs and checks its picture, texts, sounds and lifetime.
 * The inputs are static fields which the popup takes over when it opens, so they have to be set
 * first. The popup closes itself after 2 s of stepped frames, and that timer must affect this
 * popup alone, whatever else has been opened or closed meanwhile.
 */
#include "foundation/UISuccessful.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/foundation/PanelFixture.h"

namespace foundationtest {
namespace {

using Log = std::vector<std::string>;

class UISuccessfulTest : public PanelFixture {
protected:
    UIManager& ui() { return UIManager::Instance(); }
    // The cast is unchecked and the result is null until the popup has been opened once, so the
    // helpers built on it need a Grant first.
    UISuccessful* Popup() { return static_cast<UISuccessful*>(ui().GetPanel(UIPanelType::UISuccessful)); }
    void Grant(UISuccessfullType type, const std::string& title, const std::string& content) {
        UISuccessful::type = type;
        UISuccessful::title = title;
        UISuccessful::content = content;
        // Opening comes last: fields changed after this point do not reach a popup that is already
        // showing.
        ui().OpenPanel(UIPanelType::UISuccessful);
    }
    // Returns the indices of all active pictures, so a leftover from another type would show up as
    // an extra entry.
    std::vector<int> ShownPictures() {
        std::vector<int> shown;
        for (size_t i = 0; i < Popup()->ojbContents.size(); ++i)
            if (Popup()->ojbContents[i]->activeSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }
    std::vector<std::string> StackNames() {
        std::vector<std::string> names;
        for (auto& p : ui().PanelStack()) names.push_back(p->gameObject()->name());
        return names;
    }
};

TEST_F(UISuccessfulTest, ShowsThePictureAndTextsWithTheFanfareAndClosesAfterTwoSeconds) {
    Grant(UISuccessfullType::Coins, "Congratulations!", "You have got 30 Coins");
    UISuccessful* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ojbContents.size(), static_cast<size_t>(kUISuccessfullTypeCount));
    EXPECT_EQ(popup->textTitel->text(), "Congratulations!");
    EXPECT_EQ(popup->textBottom->text(), "You have got 30 Coins");
    EXPECT_EQ(ShownPictures(), (std::vector<int>{0}));
    EXPECT_EQ(Played(), (Log{"Sound/dailog_enter", "Sound/successful"}));
    EXPECT_TRUE(popup->objEnterParticle->activeSelf());
    EXPECT_FALSE(BoardTouch::canTouch);

    // Stops at 1.9 s and 2.1 s, on either side of the 2 s limit.
    Run(1.9f);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    Run(0.2f);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_FALSE(ui().HasOpenPanel());
    EXPECT_TRUE(BoardTouch::canTouch);
}

struct PictureCase {
    UISuccessfullType type;
    int shown;
};

class UISuccessfulPictureTest : public UISuccessfulTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(UISuccessfulPictureTest, TheMembersValueIsThePictureShown) {
    Grant(GetParam().type, "", "");
    EXPECT_EQ(ShownPictures(), (std::vector<int>{GetParam().shown}));
}

// The numbers pin the enum's values to the order of the pictures: Undo must be 8 and Material16
// must be 40. Inserting a member in the middle without a matching picture shifts the later ones
// and breaks these cases.
INSTANTIATE_TEST_SUITE_P(Members, UISuccessfulPictureTest,
                         ::testing::Values(PictureCase{UISuccessfullType::Undo, 8},
                                           PictureCase{UISuccessfullType::UnlimitedLives, 11},
                                           PictureCase{UISuccessfullType::Food1, 15},
                                           PictureCase{UISuccessfullType::Material16, 40}));

TEST_F(UISuccessfulTest, SetTypeStoresTheThreeInputs) {
    UISuccessful::SetType(UISuccessfullType::Food3, "", "");
    EXPECT_EQ(UISuccessful::type, UISuccessfullType::Food3);
    EXPECT_EQ(UISuccessful::title, "");
    UISuccessful::SetType(UISuccessfullType::Lives, "Congratulations!", "You max lives +1 forever!");
    EXPECT_EQ(UISuccessful::content, "You max lives +1 forever!");
}

// The second Grant overwrites the static inputs, but the popup is already on the stack, so opening
// does nothing and the coin text stays. The timer is not restarted either: the popup is gone 2.1 s
// after the first opening.
TEST_F(UISuccessfulTest, SecondGrantWithinTwoSecondsIsNotShownAndTheFirstCloseStillRuns) {
    Grant(UISuccessfullType::Coins, "Congratulations!", "You have got 30 Coins");
    Run(1);
    Grant(UISuccessfullType::Lives, "Congratulations!", "You max lives +1 forever!");
    EXPECT_EQ(Popup()->textBottom->text(), "You have got 30 Coins");
    EXPECT_EQ(ShownPictures(), (std::vector<int>{0}));
    Run(1.1f);
    EXPECT_FALSE(ui().HasOpenPanel());
}

TEST_F(UISuccessfulTest, PanelOpenedAboveThePopupOutlivesThePopupsClose) {
    Grant(UISuccessfullType::JackpotBall, "", "");
    Run(0.5f);
    ui().OpenPanel(UIPanelType::UIJackpot);
    // The popup reaches 2.1 s beneath the jackpot panel and has to take itself off the stack from
    // below.
    Run(1.6f);
    EXPECT_EQ(StackNames(), (Log{"UIJackpot"}));
    EXPECT_FALSE(Popup()->gameObject()->activeSelf());
    EXPECT_TRUE(ui().GetPanel(UIPanelType::UIJackpot)->gameObject()->activeSelf());
}

TEST_F(UISuccessfulTest, PopupClosedEarlyDoesNotCloseALaterPanel) {
    Grant(UISuccessfullType::Coins, "", "");
    Run(0.5f);
    ui().ClosePanel();
    ui().OpenPanel(UIPanelType::UIJackpot);
    // Runs to 2.5 s after the popup opened, past the moment its cancelled timer would have fired.
    Run(2);
    EXPECT_EQ(StackNames(), (Log{"UIJackpot"}));
}

TEST_F(UISuccessfulTest, WithSoundOffThePopupShowsSilently) {
    // Set before the popup opens, because both the enter sound and the fanfare are played during
    // opening.
    store->SetFloat("Sound", 0);
    Grant(UISuccessfullType::Coins, "Congratulations!", "You have got 30 Coins");
    EXPECT_TRUE(Popup()->gameObject()->activeSelf());
    EXPECT_TRUE(Played().empty());
}

}  // namespace
}  // namespace foundationtest
