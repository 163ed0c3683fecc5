/*
 * Checks how a RectTransform turns anchors, pivot, anchored position and size delta into a
 * rectangle and a local position under its parent. The fixture builds a fresh scene with a 720 x
 * 1280 canvas for every test, and the tests hang children below it, change one input and compare
 * the result with hand-worked numbers. Later tests change things from outside: a parent's size,
 * the plain transform, the parent itself, the canvas's scale and rotation, or a copy of the
 * object.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Compares per component within 0.001, since the layout is float arithmetic; the label tells apart
// the many checks that fail through this one helper.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

class UiRectTransformTest : public ::testing::Test {
protected:
    // A canvas root covering the reference area, centred on the world origin.
    void SetUp() override {
        canvas = scene.CreateObject("Canvas");
        canvasRt = canvas->AddComponent<RectTransform>();
        canvasRt->StretchOverParent();
    }
    // Leaves the new RectTransform at its defaults, which the tests lean on: anchors and pivot in
    // the middle, so an anchored position counts from the parent's centre.
    RectTransform* Child(GameObject* parent, const char* name = "child") {
        return scene.CreateObject(name, parent)->AddComponent<RectTransform>();
    }

    Scene scene;
    GameObject* canvas = nullptr;
    RectTransform* canvasRt = nullptr;
};

// A root has no parent rectangle to be placed in, so its anchored position must not overwrite the
// transform: (3, 4, 5) has to survive the set.
TEST_F(UiRectTransformTest, RootCoversTheReferenceAreaAndKeepsItsOwnPlace) {
    canvas->transform().SetLocalPosition({3, 4, 5});
    EXPECT_EQ(canvasRt->rect(), (Rect{-360, -640, 720, 1280}));
    canvasRt->SetAnchoredPosition({50, 50});
    EXPECT_EQ(canvas->transform().localPosition(), (Vector3{3, 4, 5}));
}

TEST_F(UiRectTransformTest, LayoutTable) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        // Measured from the pivot, so its minimum is minus pivot times size: a centred 100 x 50
        // box starts at (-50, -25).
        Rect rect;
        // Where the pivot lands in the parent: the parent's minimum, plus its size times the
        // anchor point (the pivot's place between the two anchors), plus the anchored position.
        // For the pivot-top case y is -640 + 1280 - 10 = 630, and the size is 1280 - 20 = 1260.
        Vector2 local;
    };
    const Case cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 20},
         {100, 50},
         {-50, -25, 100, 50},
         {10, 20}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {200, 100}, {0, -100, 200, 100}, {-340, 610}},
        {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {50, 50}, {-50, 0, 50, 50}, {350, -630}},
        {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-360, -640, 720, 1280}, {0, 0}},
        {"horizontal stretch with margins",
         {0, 0.5f},
         {1, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {-40, 80},
         {-340, -40, 680, 80},
         {0, 0}},
        {"middle half, pivot lower-left",
         {0.25f, 0.25f},
         {0.75f, 0.75f},
         {0, 0},
         {0, 0},
         {0, 0},
         {0, 0, 360, 640},
         {-180, -320}},
        {"stretch with pivot top and offset",
         {0, 0},
         {1, 1},
         {0.5f, 1},
         {0, -10},
         {-20, -20},
         {-350, -1260, 700, 1260},
         {0, 630}},
    };
    // The children pile up under one canvas, which is harmless because siblings do not influence
    // each other's layout.
    for (const Case& c : cases) {
        RectTransform* rt = Child(canvas, c.name);
        rt->SetAnchorMin(c.anchorMin);
        rt->SetAnchorMax(c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetAnchoredPosition(c.anchored);
        rt->SetSizeDelta(c.sizeDelta);
        Rect r = rt->rect();
        ExpectNear(r.min(), c.rect.min(), c.name);
        ExpectNear(r.size(), c.rect.size(), c.name);
        ExpectNear(rt->transform().localPosition().xy(), c.local, c.name);
    }
}

// Offsets are the distances of the corners from their anchors. Width is 720 - 10 - 30 = 680 and
// height 1280 - 20 - 40 = 1220.
TEST_F(UiRectTransformTest, OffsetsPlaceTheCornersAndEachKeepsTheOther) {
    RectTransform* rt = Child(canvas);
    rt->StretchOverParent();
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    ExpectNear(rt->rect().size(), {680, 1220}, "size");
    // The rectangle's lower-left corner in the canvas: the canvas corner plus offsetMin.
    Vector2 corner = rt->transform().localPosition().xy() + rt->rect().min();
    ExpectNear(corner, {-350, -620}, "corner");
    ExpectNear(rt->offsetMin(), {10, 20}, "offsetMin");
    ExpectNear(rt->offsetMax(), {-30, -40}, "offsetMax");

    // Moving the upper-right corner must change size and anchored position together, otherwise the
    // lower-left corner would drift. With (10, 20) kept, the size becomes 720 - 10 = 710 by 1280 -
    // 20 = 1260.
    rt->SetOffsetMax({0, 0});
    ExpectNear(rt->offsetMin(), {10, 20}, "offsetMin kept");
    ExpectNear(rt->rect().size(), {710, 1260}, "size after offsetMax");
}

TEST_F(UiRectTransformTest, ParentResizeMovesAnchoredChildrenWithoutReadingThem) {
    RectTransform* panel = Child(canvas, "panel");
    panel->SetSizeDelta({400, 300});
    RectTransform* corner = Child(panel->gameObject(), "corner");
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    corner->SetPivot({1, 1});
    corner->SetAnchoredPosition({-10, -10});
    corner->SetSizeDelta({50, 50});
    RectTransform* fill = Child(panel->gameObject(), "fill");
    fill->StretchOverParent();
    RectTransform* fillCorner = Child(fill->gameObject(), "fillCorner");
    fillCorner->SetAnchorMin({0, 0});
    fillCorner->SetAnchorMax({0, 0});
    // The panel's upper-right corner is at (200, 150) from its centre, and the offset of -10 on
    // both axes gives (190, 140).
    ExpectNear(corner->transform().localPosition().xy(), {190, 140}, "before");

    panel->SetSizeDelta({600, 300});
    // Nothing touched the children since the resize, so this read itself has to see the new
    // layout: 600 / 2 - 10 = 290.
    ExpectNear(corner->transform().localPosition().xy(), {290, 140}, "corner after resize");
    // The change passes through two levels: fill grows to 600 x 300, so its lower-left corner is
    // at (-300, -150). It is read before fill's own rectangle, so that no earlier read of fill can
    // have refreshed it.
    ExpectNear(fillCorner->transform().localPosition().xy(), {-300, -150}, "grandchild after resize");
    EXPECT_FLOAT_EQ(fill->rect().width, 600);
}

TEST_F(UiRectTransformTest, DirectTransformMoveIsTakenOverAndSurvivesResize) {
    RectTransform* panel = Child(canvas, "panel");
    panel->SetSizeDelta({400, 300});
    RectTransform* rt = Child(panel->gameObject());
    rt->SetAnchorMin({1, 0.5f});
    rt->SetAnchorMax({1, 0.5f});
    rt->SetAnchoredPosition({-50, 0});
    rt->transform().SetLocalPosition({100, 25, -3});  // e.g. a tween of the local position
    // The anchor sits on the panel's right edge at x = 200, so a local x of 100 is read back as an
    // anchored x of 100 - 200 = -100.
    ExpectNear(rt->anchoredPosition(), {-100, 25}, "taken over");

    // The right edge moves in to x = 100, and the anchored -100 now gives 0. The z of -3 is no
    // part of the layout and must be left as it was.
    panel->SetSizeDelta({200, 300});
    EXPECT_EQ(rt->transform().localPosition(), (Vector3{0, 25, -3}));
}

TEST_F(UiRectTransformTest, ReparentRelaysAgainstTheNewParent) {
    RectTransform* a = Child(canvas, "a");
    a->SetSizeDelta({400, 300});
    RectTransform* b = Child(canvas, "b");
    b->SetSizeDelta({200, 100});
    b->SetAnchoredPosition({0, 300});
    RectTransform* rt = Child(a->gameObject());
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetAnchoredPosition({5, 5});

    // With false the anchored (5, 5) is what stays. In b, whose lower-left corner is (-100, -50),
    // that means a local position of (-95, -45).
    rt->transform().SetParent(&b->transform(), false);
    EXPECT_EQ(rt->parentRectTransform(), b);
    // Lays out explicitly before the local position is read, because the parent changed without
    // any setter of the RectTransform being called.
    rt->RefreshLayout();
    ExpectNear(rt->transform().localPosition().xy(), {-95, -45}, "local keeps anchored");

    // Keeping the world place instead: the anchored position follows from where the object ended up.
    rt->transform().SetParent(&a->transform(), true);
    ExpectNear(rt->transform().position().xy(), {-95, 255}, "world kept");
    // Counted from a's lower-left corner at (-200, -150): -95 + 200 = 105 and 255 + 150 = 405.
    ExpectNear(rt->anchoredPosition(), {105, 405}, "anchored from the new place");
    ExpectNear(rt->transform().position().xy(), {-95, 255}, "world still kept after the layout");
}

TEST_F(UiRectTransformTest, WorldCornersAndHitsFollowTheCanvasTransform) {
    canvas->transform().SetLocalScale({0.01f, 0.01f, 1});  // 720 reference pixels make 7.2 world units
    RectTransform* button = Child(canvas);
    button->SetSizeDelta({200, 100});
    button->SetAnchoredPosition({100, 0});
    auto corners = button->GetWorldCorners();
    // Corner 0 is the lower left and corner 2 the upper right. The button spans x 0 to 200 and y
    // -50 to 50 in canvas units, a hundredth of that in the world.
    ExpectNear(corners[0].xy(), {0, -0.5f}, "lower-left");
    ExpectNear(corners[2].xy(), {2, 0.5f}, "upper-right");
    EXPECT_TRUE(button->ContainsWorldPoint({1.5f, 0.2f}));
    EXPECT_FALSE(button->ContainsWorldPoint({2.1f, 0}));

    // A quarter turn takes (x, y) to (-y, x), so the button now covers x -0.5 to 0.5 and y 0 to 2,
    // and the two test points swap their answers.
    canvas->transform().SetLocalEulerAngles({0, 0, 90});  // the button now stands above the origin
    EXPECT_TRUE(button->ContainsWorldPoint({0.2f, 1.5f}));
    EXPECT_FALSE(button->ContainsWorldPoint({1.5f, 0.2f}));
    canvas->transform().SetLocalEulerAngles({0, 90, 0});  // edge-on to the camera
    // The button has shrunk to a line through this very point, and a rectangle without visible
    // area must report no hit.
    EXPECT_FALSE(button->ContainsWorldPoint({0, 0}));
}

TEST_F(UiRectTransformTest, TemplateCopyLaysOutUnderItsNewParent) {
    RectTransform* slot = Child(canvas, "slot");
    slot->SetSizeDelta({400, 300});
    GameObject* holder = scene.CreateObject("holder", canvas);
    RectTransform* row = holder->AddComponent<RectTransform>();
    row->SetSizeDelta({100, 100});
    row->SetAnchorMin({0, 1});
    row->SetAnchorMax({0, 1});
    row->SetAnchoredPosition({10, -10});

    // The copy goes under a different parent than its template, so a position carried over from
    // the canvas would be wrong here.
    GameObject* copy = scene.Instantiate(*holder, slot->gameObject());
    RectTransform* copyRt = copy->GetComponent<RectTransform>();
    ASSERT_NE(copyRt, row);
    copyRt->RefreshLayout();
    // The same anchored (10, -10) from the slot's top-left corner (-200, 150) gives (-190, 140),
    // while the template stays at -360 + 10 and 640 - 10 in the canvas.
    ExpectNear(copy->transform().localPosition().xy(), {-190, 140}, "copy");
    ExpectNear(holder->transform().localPosition().xy(), {-350, 630}, "original");
}

}  // namespace
}  // namespace engine
