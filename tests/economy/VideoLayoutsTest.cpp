/*
 * Opens the video panels through the real panel manager and closes them by clicking the buttons
 * their layouts built. This ties together the registered layout, the object names inside it and
 * the close handlers. The notice for a missing video is also checked for its text and its second
 * way out, the OK button.
 */
#include "economy/layouts/VideoLayouts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "localization/MultiLanguage.h"
#include "tests/economy/VideoFixture.h"

namespace {

class VideoLayoutsTest : public videotest::VideoFixture {};

TEST_F(VideoLayoutsTest, EveryVideoPanelOpensAndItsCloseButtonClosesIt) {
    const std::vector<PanelType> kinds = {PanelType::FreeCoinsAndBoosters, PanelType::VideoAgain,
                                          PanelType::Video, PanelType::PassVideoNotReady};
    for (PanelType kind : kinds) {
        const std::string name(PanelTypeName(kind));
        SCOPED_TRACE(name);
        panels->EnterPanel(kind);
        PanelBase* p = Top();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->gameObject()->name(), name);
        EXPECT_NE(p->animator.Get(), nullptr);
        EXPECT_EQ(p->animator->gameObject()->name(), "Panel") << "the panel's own animator";
        p->gameObject()->FindChild("Panel/CloseButton")->GetComponent<engine::Button>()->Click();
        // No frame runs between the click and this check, so the panel must leave the top within
        // the click itself.
        EXPECT_EQ(Top(), nullptr);
        // A second of game time separates this closing from the opening of the next kind.
        harness.Advance(1);
    }
}

TEST_F(VideoLayoutsTest, TheNotReadyNoticeSaysSoAndItsOkClosesIt) {
    panels->EnterPanel(PanelType::PassVideoNotReady);
    PanelBase* p = Top();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->gameObject()->FindChild("Panel/Text")->GetComponent<engine::Text>()->text(),
              MultiLanguage::GetLanguageStringById(63));
    p->gameObject()->FindChild("Panel/OkButton")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(Top(), nullptr);
}

}  // namespace
