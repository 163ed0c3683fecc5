#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/render/DrawOrder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvents.h"

namespace engine {
namespace {

// The canvases map 100 reference pixels to one world unit, so a point (1, 0) is 100 pixels right of centre.
class UiEventsTest : public ::testing::Test {
protected:
    GameObject* MakeCanvas(const std::string& name, int order) {
        GameObject* go = scene.CreateObject(name);
        go->transform().SetLocalScale({0.01f, 0.01f, 1});
        go->AddComponent<RectTransform>()->StretchOverParent();
        go->AddComponent<Canvas>()->SetSortingOrder(order);
        return go;
    }
    GameObject* Box(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
        GameObject* go = scene.CreateObject(name, parent);
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetAnchoredPosition(pos);
        rt->SetSizeDelta(size);
        go->AddComponent<Image>();
        return go;
    }
    Button* MakeButton(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size = {200, 100}) {
        auto* b = Box(name, parent, pos, size)->AddComponent<Button>();
        b->AddListener([this, name] { ++clicks[name]; });
        return b;
    }
    void Tap(Vector2 world) {
        events.PointerDown(world);
        events.PointerUp(world);
    }

    Scene scene;
    UiEvents events{scene};
    std::map<std::string, int> clicks;
};

TEST_F(UiEventsTest, TopmostButtonInDrawOrderTakesTheTap) {
    GameObject* high = MakeCanvas("high", 5);  // made first, drawn last
    GameObject* low = MakeCanvas("low", 0);
    MakeButton("lowA", low, {0, 0});
    MakeButton("lowB", low, {50, 0});  // later sibling: over lowA where they overlap
    Tap({0.1f, 0});
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"lowB", 1}}));
    Tap({-0.9f, 0});
    EXPECT_EQ(clicks["lowA"], 1);

    MakeButton("popup", high, {0, 0});
    Tap({0.1f, 0});
    EXPECT_EQ(clicks["popup"], 1);
    EXPECT_EQ(clicks["lowB"], 1);
    Tap({3, 3});  // nothing there
    EXPECT_EQ(clicks.size(), 3u);
}

TEST_F(UiEventsTest, GraphicsBlockOrPassTaps) {
    GameObject* canvas = MakeCanvas("canvas", 0);
    MakeButton("under", canvas, {0, 0});
    GameObject* mask = Box("mask", canvas, {0, 0}, {720, 1280});

    Tap({0, 0});
    EXPECT_EQ(clicks["under"], 0) << "a full-screen picture blocks";
    EXPECT_EQ(events.Raycast({0, 0}).object, mask);

    mask->GetComponent<Image>()->SetRaycastTarget(false);
    Tap({0, 0});
    EXPECT_EQ(clicks["under"], 1) << "not a raycast target";

    mask->GetComponent<Image>()->SetRaycastTarget(true);
    mask->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    Tap({0, 0});
    EXPECT_EQ(clicks["under"], 2) << "a group letting taps through";

    mask->SetActive(false);
    Button* off = MakeButton("off", canvas, {0, 0});
    off->SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(clicks["under"], 2) << "a button that is not interactable still blocks with its picture";
    off->GetComponent<Image>()->SetRaycastTarget(false);
    Tap({0, 0});
    EXPECT_EQ(clicks["under"], 3) << "and without one lets taps through";
    EXPECT_EQ(clicks["off"], 0);
}

TEST_F(UiEventsTest, ChildGraphicsPassTheirTapToTheButton) {
    GameObject* canvas = MakeCanvas("canvas", 0);
    Button* button = MakeButton("button", canvas, {0, 0}, {100, 100});
    GameObject* label = scene.CreateObject("label", button->gameObject());
    auto* labelRt = label->AddComponent<RectTransform>();
    labelRt->SetSizeDelta({300, 40});  // wider than the button
    label->AddComponent<Text>()->SetText("Play");
    Tap({1.2f, 0});  // on the label, outside the button's own rectangle
    EXPECT_EQ(clicks["button"], 1);
}

TEST_F(UiEventsTest, ClickNeedsReleaseOverThePressedButton) {
    GameObject* canvas = MakeCanvas("canvas", 0);
    Button* a = MakeButton("a", canvas, {-200, 0});
    MakeButton("b", canvas, {200, 0});

    events.PointerDown({-2, 0});
    EXPECT_TRUE(a->pressed());
    EXPECT_EQ(events.pressedButton(), a);
    events.PointerUp({2, 0});
    EXPECT_FALSE(a->pressed());
    events.PointerDown({-2, 0});
    events.PointerUp({0, 5});
    EXPECT_TRUE(clicks.empty());

    events.PointerDown({-2, 0});
    events.PointerMove({-2.5f, 0.3f});  // moving within the button keeps the press
    events.PointerUp({-2.5f, 0.3f});
    EXPECT_EQ(clicks["a"], 1);
}

TEST_F(UiEventsTest, SwitchedOffTapsDoNothingAndEndAPress) {
    GameObject* canvas = MakeCanvas("canvas", 0);
    Button* b = MakeButton("b", canvas, {0, 0});
    events.SetEnabled(false);
    Tap({0, 0});
    EXPECT_FALSE(b->pressed());

    events.SetEnabled(true);
    events.PointerDown({0, 0});
    events.SetEnabled(false);
    EXPECT_FALSE(b->pressed());
    events.SetEnabled(true);
    events.PointerUp({0, 0});
    EXPECT_TRUE(clicks.empty());

    UiEvents::Current()->SetEnabled(false);
    EXPECT_FALSE(events.enabled());
    {
        UiEvents inner(scene);
        EXPECT_EQ(UiEvents::Current(), &inner);
    }
    EXPECT_EQ(UiEvents::Current(), &events);
}

TEST_F(UiEventsTest, DragOverAScrollViewScrollsAndCancelsTheClick) {
    GameObject* canvas = MakeCanvas("canvas", 0);
    GameObject* view = Box("view", canvas, {0, 0}, {400, 400});
    auto* scroll = view->AddComponent<ScrollView>();
    GameObject* content = scene.CreateObject("content", view);
    auto* contentRt = content->AddComponent<RectTransform>();
    contentRt->SetAnchorMin({0.5f, 1});
    contentRt->SetAnchorMax({0.5f, 1});
    contentRt->SetPivot({0.5f, 1});
    contentRt->SetSizeDelta({400, 1200});
    scroll->SetContent(contentRt);
    auto* levelRt = MakeButton("level", content, {0, -100})->GetComponent<RectTransform>();
    levelRt->SetAnchorMin({0.5f, 1});  // 100 pixels below the content's top edge
    levelRt->SetAnchorMax({0.5f, 1});

    events.PointerDown({0, 1});
    events.PointerMove({0, 1.05f});  // 5 pixels: still a tap
    EXPECT_FALSE(events.dragging());
    events.PointerMove({0, 1.5f});
    EXPECT_TRUE(events.dragging());
    EXPECT_EQ(events.pressedButton(), nullptr);
    events.PointerMove({0, 2});
    events.PointerUp({0, 2});
    EXPECT_FLOAT_EQ(contentRt->anchoredPosition().y, 100);
    EXPECT_TRUE(clicks.empty());

    // The button went up with the content, from canvas y 100 to 200.
    Tap({0, 1});
    EXPECT_TRUE(clicks.empty());
    Tap({0, 2});
    EXPECT_EQ(clicks["level"], 1);
}

// A list in a masked window 200 high, its rows 100 apart: a row scrolled out of the window is neither
// drawn nor tapped, a row half out is drawn cut to the window, and the wheel scrolls the list.
TEST_F(UiEventsTest, AMaskedListShowsAndTakesTapsOnlyInsideItsWindow) {
    GameObject* canvas = MakeCanvas("canvas", 0);
    GameObject* window = Box("window", canvas, {0, 0}, {300, 200});
    window->AddComponent<RectMask2D>();
    auto* scroll = window->AddComponent<ScrollView>();
    scroll->SetHorizontal(false);
    auto* content = scene.CreateObject("content", window)->AddComponent<RectTransform>();
    content->SetAnchorMin({0.5f, 1});
    content->SetAnchorMax({0.5f, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({300, 500});
    scroll->SetContent(content);
    for (int i = 0; i < 5; ++i)
        // Row i's centre 50 + 100 i below the list's top, placed from the list's centre.
        MakeButton("row" + std::to_string(i), content->gameObject(), {0, 200.0f - 100.0f * i}, {300, 90});

    auto drawn = [this](const std::string& name) -> const DrawEntry* {
        static std::vector<DrawEntry> entries;
        entries = DrawOrder::Collect(scene);
        for (const DrawEntry& e : entries)
            if (e.component->gameObject()->name() == name) return &e;
        return nullptr;
    };
    // Rows 0 and 1 fill the window; row 2 lies below it.
    ASSERT_NE(drawn("row0"), nullptr);
    EXPECT_TRUE(drawn("row0")->clipped);
    EXPECT_EQ(drawn("row2"), nullptr);
    Tap({0, -1.5f});  // where row 2 would be, under the window
    EXPECT_TRUE(clicks.empty());

    // Half a notch's worth down: row 2 comes half into the window and takes a tap there, cut at the edge.
    events.Wheel({0, 0}, {0, -0.5f});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, UiEvents::WheelStep() * 0.5f);
    ASSERT_NE(drawn("row2"), nullptr);
    Tap({0, -0.9f});
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"row2", 1}}));
    Tap({0, -1.1f});  // row 2's part outside the window
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"row2", 1}}));
}

}  // namespace
}  // namespace engine
