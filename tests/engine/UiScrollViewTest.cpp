/*
 * Checks how a ScrollView moves its content, limits the movement and reports it. The fixture
 * builds a window with a taller list inside a Loop's scene and records the reported values in one
 * vector, so a test can check both where the content went and how often listeners were told. Moves
 * made through the view are reported at once, and moves made directly on the content wait for the
 * next loop step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Loop.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

// A 400 x 400 window on a 400 x 1200 list whose top starts at the window's top.
class UiScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scene& scene = loop.scene();
        GameObject* canvas = scene.CreateObject("canvas");
        canvas->AddComponent<RectTransform>()->StretchOverParent();
        GameObject* view = scene.CreateObject("view", canvas);
        view->AddComponent<RectTransform>()->SetSizeDelta({400, 400});
        scroll = view->AddComponent<ScrollView>();
        content = scene.CreateObject("content", view)->AddComponent<RectTransform>();
        // With anchors and pivot at the top middle, the anchored y is how far the list has been
        // pushed up: 0 shows its top, and 1200 - 400 = 800 shows its end.
        content->SetAnchorMin({0.5f, 1});
        content->SetAnchorMax({0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({400, 1200});
        scroll->SetContent(content);
        scroll->onValueChanged().Add([this](Vector2 n) { changes.push_back(n); });
        // Runs one frame before the test's own moves; it reports nothing, so the tests start with
        // an empty record.
        loop.Step(0.016f);
    }

    Loop loop;
    ScrollView* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Vector2> changes;
};

TEST_F(UiScrollViewTest, DragsAreClampedToTheContent) {
    struct Case {
        Vector2 delta;
        float expectedY;
        float normalizedY;
    };
    // The cases build on each other, each drag starting where the last one ended: 0, 300, 500,
    // then 1500 cut to 800. The normalized y runs the other way, 1 - y / 800, so 300 gives 0.625.
    const Case cases[] = {
        {{0, -100}, 0, 1},         // the top edge cannot come down into the window
        {{0, 300}, 300, 0.625f},   // 300 of 800 pixels of room
        {{50, 200}, 500, 0.375f},  // no horizontal room: x stays
        {{0, 1000}, 800, 0},       // the bottom edge stops at the window's bottom
    };
    for (const Case& c : cases) {
        scroll->Drag(c.delta);
        EXPECT_FLOAT_EQ(content->anchoredPosition().y, c.expectedY);
        EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);
        EXPECT_NEAR(scroll->normalizedPosition().y, c.normalizedY, 1e-5f);
    }
    // The first drag moved nothing, so it told nobody; the others each raised once.
    ASSERT_EQ(changes.size(), 3u);
    // The first entry belongs to the second drag.
    EXPECT_NEAR(changes[0].y, 0.625f, 1e-5f);
}

TEST_F(UiScrollViewTest, SwitchesAndModesLimitDrags) {
    scroll->SetVertical(false);
    scroll->Drag({0, 100});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
    scroll->SetVertical(true);
    scroll->SetEnabled(false);
    scroll->Drag({0, 100});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
    scroll->SetEnabled(true);
    scroll->SetMovementType(ScrollView::MovementType::Unrestricted);
    // Unrestricted drops the clamping on both axes: x moves although the list is as wide as the
    // window, and y goes below 0. The start is still (0, 0), because both earlier drags were
    // ignored.
    scroll->Drag({30, -100});
    EXPECT_EQ(content->anchoredPosition(), (Vector2{30, -100}));
}

TEST_F(UiScrollViewTest, NormalizedPositionSetsTheContent) {
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 400);
    // Values beyond 1 are clamped, so 1.5 means the top of the list and y returns to 0.
    scroll->SetNormalizedPosition({0, 1.5f});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
    scroll->SetNormalizedPosition({0, 0});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 800);
    EXPECT_EQ(changes.size(), 3u);
}

TEST_F(UiScrollViewTest, MovesMadeElsewhereAreReportedOnTheNextFrame) {
    content->SetAnchoredPosition({0, 200});
    EXPECT_TRUE(changes.empty());
    loop.Step(0.016f);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0].y, 0.75f, 1e-5f);
    // A second frame without movement must stay silent, or listeners would be called on every
    // frame.
    loop.Step(0.016f);
    EXPECT_EQ(changes.size(), 1u);

    scroll->SetContentPosition({0, 900});  // not clamped: the caller bounds it
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 900);
    EXPECT_EQ(changes.size(), 2u);
    // The move was already reported when it was made, so the per-frame comparison must not report
    // it again.
    loop.Step(0.016f);
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(UiScrollViewTest, TemplateCopyPointsAtItsOwnContentWithoutHandlers) {
    GameObject* copy = loop.scene().Instantiate(*scroll->gameObject(), scroll->gameObject()->parent());
    auto* copied = copy->GetComponent<ScrollView>();
    ASSERT_NE(copied->content(), nullptr);
    // The reference has to be redirected to the copy's own child; otherwise dragging the copy
    // would scroll the original list.
    EXPECT_EQ(copied->content()->gameObject(), copy->FindChild("content"));
    EXPECT_EQ(copied->onValueChanged().Count(), 0u);
    copied->Drag({0, 100});
    EXPECT_FLOAT_EQ(copied->content()->anchoredPosition().y, 100);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
    EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace engine
