/*
 * Covers the saved gold-card balance and the label that displays it. SetCount writes the store and
 * raises actionCardChanged, and a label redraws from that event, even while hidden. The event
 * belongs to the class rather than to a label, so a destroyed label has to unsubscribe and a
 * copied one has to write to its own text.
 */
#include "economy/CardGold.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/support/GameHarness.h"

namespace {

class CardGoldTest : public ::testing::Test {
protected:
    // A gold-card label as a screen carries one.
    CardGold* MakeWidget(engine::GameObject* parent = nullptr) {
        // Label and text share one object, which the copy test relies on when it looks the text up
        // on the copy.
        engine::GameObject* object = harness.scene().CreateObject("CardGold", parent);
        auto* widget = object->AddComponent<CardGold>();
        widget->cardText = object->AddComponent<engine::Text>();
        return widget;
    }

    static std::string Label(const CardGold* widget) { return widget->cardText->text(); }

    testsupport::GameHarness harness;
};

TEST_F(CardGoldTest, TheBalanceIsSavedAsGivenAndEveryWriteIsRaised) {
    EXPECT_EQ(CardGold::Count(), 0);
    int raised = 0;
    auto subscription = CardGold::actionCardChanged.Subscribe([&] { ++raised; });
    CardGold::SetCount(CardGold::Count() + 5);
    EXPECT_EQ(harness.store().GetInt("gold_card"), 5);
    // No lower bound: the spenders test the balance first.
    CardGold::SetCount(-3);
    EXPECT_EQ(CardGold::Count(), -3);
    CardGold::SetCount(-3);
    // Three writes, three events: 5, -3 and -3 again. Writing an unchanged value is announced too.
    EXPECT_EQ(raised, 3);

    // Reopening shows that the balance comes from the saved data and is not just held in memory.
    harness.ReopenStore();
    EXPECT_EQ(CardGold::Count(), -3);
}

TEST_F(CardGoldTest, TheLabelShowsTheBalanceAndFollowsItWhileHidden) {
    CardGold::SetCount(7);
    CardGold* widget = MakeWidget();
    harness.Frames(1);
    EXPECT_EQ(Label(widget), "7");

    widget->gameObject()->SetActive(false);
    // No reshow and no frame follow, so the new text can only come from the event.
    CardGold::SetCount(12);
    EXPECT_EQ(Label(widget), "12");
}

TEST_F(CardGoldTest, AFreshInstallShowsNoCards) {
    CardGold* widget = MakeWidget();
    harness.Frames(1);
    EXPECT_EQ(Label(widget), "0");
}

TEST_F(CardGoldTest, ADestroyedLabelStopsListening) {
    const auto listeners = CardGold::actionCardChanged.Count();
    CardGold* widget = MakeWidget();
    // The subscription exists as soon as the component is added, before a frame has run.
    EXPECT_EQ(CardGold::actionCardChanged.Count(), listeners + 1);
    harness.scene().DestroyImmediate(widget->gameObject());
    EXPECT_EQ(CardGold::actionCardChanged.Count(), listeners);
    CardGold::SetCount(4);
}

TEST_F(CardGoldTest, ACopiedLabelShowsOnItsOwnText) {
    CardGold* original = MakeWidget();
    engine::GameObject* copy = harness.scene().Instantiate(*original->gameObject());
    auto* copied = copy->GetComponent<CardGold>();
    ASSERT_NE(copied, nullptr);
    // If the copy still pointed at the original's text, its own would stay unchanged after
    // SetCount.
    EXPECT_EQ(copied->cardText.Get(), copy->GetComponent<engine::Text>());
    CardGold::SetCount(9);
    EXPECT_EQ(Label(copied), "9");
    EXPECT_EQ(Label(original), "9");
}

}  // namespace
