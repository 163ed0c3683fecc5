/*
 * Checks the back-to-front list that DrawOrder builds from a scene of sprites and canvases. The
 * fixture's helpers create named objects, and Names turns the collected entries back into those
 * names, so an expected order reads as a plain list. Sprites sort one by one, while the graphics
 * of a canvas move together at the canvas's layer and order and follow the hierarchy among
 * themselves. The later tests look at the entries themselves: kind, matrix, rectangle, tint and
 * whether they can be hit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/DrawOrder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

class UiDrawOrderTest : public ::testing::Test {
protected:
    // Uses the object's name as the sprite name too, so that there is something to draw. The depth
    // is set as a world position and therefore holds under a parent as well.
    GameObject* Sprite(const std::string& name, const std::string& layer, int order, float z,
                       GameObject* parent = nullptr) {
        GameObject* go = scene.CreateObject(name, parent);
        go->transform().SetPosition({0, 0, z});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->SetSprite(name);
        sr->SetSortingLayerName(layer);
        sr->SetSortingOrder(order);
        return go;
    }
    // Layer and order are set on a nested canvas too, but there they count only with
    // overrideSorting; without it the canvas stays at its place in the parent canvas.
    GameObject* CanvasObject(const std::string& name, const std::string& layer, int order,
                             GameObject* parent = nullptr, bool overrideSorting = false) {
        GameObject* go = scene.CreateObject(name, parent);
        go->AddComponent<RectTransform>()->StretchOverParent();
        auto* c = go->AddComponent<Canvas>();
        c->SetSortingLayerName(layer);
        c->SetSortingOrder(order);
        c->SetOverrideSorting(overrideSorting);
        return go;
    }
    GameObject* ImageObject(const std::string& name, GameObject* parent) {
        GameObject* go = scene.CreateObject(name, parent);
        go->AddComponent<RectTransform>();
        go->AddComponent<Image>();
        return go;
    }
    // Lists the owners' names in draw order. Button entries get a suffix, since a button and its
    // image sit on one object and would otherwise read the same.
    std::vector<std::string> Names(bool withButtons = false) {
        std::vector<std::string> out;
        for (const DrawEntry& e :
             withButtons ? DrawOrder::CollectWithButtons(scene) : DrawOrder::Collect(scene)) {
            std::string name = e.component->gameObject()->name();
            if (e.kind == DrawEntry::Kind::Button) name += "(button)";
            out.push_back(name);
        }
        return out;
    }

    Scene scene;
};

using List = std::vector<std::string>;

// The layers run Default, Card, Tip, BonusTip, and a lower key matters only when the ones before
// it are equal. So "tip" with order -5 still follows every card, and "cardLowOrder" comes before
// "cardFar" although it is the nearest at z -1.
TEST_F(UiDrawOrderTest, SpritesSortByLayerThenOrderThenFartherFirst) {
    Sprite("tip", "Tip", -5, 0);
    Sprite("cardNear", "Card", 1, -0.2f);
    Sprite("cardFar", "Card", 1, 0.3f);
    Sprite("cardLowOrder", "Card", 0, -1);
    Sprite("bonusTip", "BonusTip", 0, 0);
    Sprite("board", "Default", 10, 0);
    Sprite("tieA", "Default", 10, 0);  // same layer, order and depth: scene order
    EXPECT_EQ(Names(), (List{"board", "tieA", "cardLowOrder", "cardFar", "cardNear", "tip", "bonusTip"}));
}

// Canvases draw nothing themselves, so only their images appear in the list. "popupBody" takes
// order 5 from its canvas and lands between "background" at 0 and "overlay" at 6, whatever the
// order of creation.
TEST_F(UiDrawOrderTest, CanvasesInterleaveWithSpritesByLayerAndOrder) {
    GameObject* display = CanvasObject("display", "Default", 0);
    ImageObject("score", display);
    GameObject* lifted = CanvasObject("lifted", "Tip", 0);
    ImageObject("liftedButton", lifted);
    GameObject* popup = CanvasObject("popup", "Default", 5);
    ImageObject("popupBody", popup);
    Sprite("background", "Default", 0, 10);
    Sprite("overlay", "Default", 6, 0);
    Sprite("card", "Card", 0, 0);
    // Equal layer and order: the sprite first, the canvas over it.
    EXPECT_EQ(Names(), (List{"background", "score", "popupBody", "overlay", "card", "liftedButton"}));
}

TEST_F(UiDrawOrderTest, InsideACanvasHierarchyOrderAndNestedCanvases) {
    GameObject* root = CanvasObject("root", "Default", 0);
    GameObject* panel = ImageObject("panel", root);
    GameObject* first = ImageObject("first", panel);
    ImageObject("firstChild", first);
    GameObject* second = ImageObject("second", panel);
    GameObject* nested = CanvasObject("nested", "BonusTip", 9, panel);  // no override: stays in place
    ImageObject("nestedImage", nested);
    // With the override this canvas leaves its parent's run and sorts as Card 0. That ties with
    // the "card" sprite, and in a tie the sprite goes first.
    GameObject* raised = CanvasObject("raised", "Card", 0, panel, true);
    ImageObject("raisedImage", raised);
    ImageObject("after", root);
    Sprite("card", "Card", 0, 0);

    EXPECT_EQ(Names(), (List{"panel", "first", "firstChild", "second", "nestedImage", "after", "card",
                             "raisedImage"}));
    // Siblings draw in hierarchy order, so "second" now comes right after its parent, and "first"
    // moves back together with its child.
    second->transform().SetAsFirstSibling();
    EXPECT_EQ(Names(), (List{"panel", "second", "first", "firstChild", "nestedImage", "after", "card",
                             "raisedImage"}));
}

TEST_F(UiDrawOrderTest, SkipsWhatIsNotShown) {
    GameObject* root = CanvasObject("root", "Default", 0);
    GameObject* hidden = ImageObject("hidden", root);
    ImageObject("underHidden", hidden);
    hidden->SetActive(false);
    ImageObject("disabledImage", root)->GetComponent<Image>()->SetEnabled(false);
    ImageObject("shown", root);
    GameObject* off = CanvasObject("offCanvas", "Default", 1);
    // A disabled canvas takes its images out of the list, but a sprite below it does not depend on
    // the canvas and stays.
    off->GetComponent<Canvas>()->SetEnabled(false);
    ImageObject("underOffCanvas", off);
    Sprite("spriteUnderOffCanvas", "Default", 2, 0, off);
    ImageObject("noCanvas", nullptr);
    Sprite("noSprite", "Default", 0, 0)->GetComponent<SpriteRenderer>()->SetSprite("");
    Sprite("disabledSprite", "Default", 0, 0)->GetComponent<SpriteRenderer>()->SetEnabled(false);
    EXPECT_EQ(Names(), (List{"shown", "spriteUnderOffCanvas"}));
}

TEST_F(UiDrawOrderTest, EntriesCarryKindMatrixRectAndTint) {
    GameObject* root = CanvasObject("root", "Card", 3);
    // One hundred canvas units make one world unit, which the matrix checks below rely on.
    root->transform().SetLocalScale({0.01f, 0.01f, 1});
    root->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    GameObject* button = ImageObject("button", root);
    button->GetComponent<RectTransform>()->SetAnchoredPosition({100, 0});
    auto* b = button->AddComponent<Button>();
    GameObject* label = scene.CreateObject("label", button);
    label->AddComponent<RectTransform>()->SetSizeDelta({80, 20});
    label->AddComponent<Text>();
    GameObject* photo = scene.CreateObject("photo", root);
    photo->AddComponent<RawImage>();
    GameObject* gated = scene.CreateObject("gated", root);
    gated->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    gated->AddComponent<RectTransform>();
    gated->AddComponent<Image>();
    b->Press();

    auto entries = DrawOrder::Collect(scene);
    // Button image, label, photo and gated image: the Button component gets no entry of its own in
    // a plain Collect.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].kind, DrawEntry::Kind::Image);
    EXPECT_EQ(entries[1].kind, DrawEntry::Kind::Text);
    EXPECT_EQ(entries[2].kind, DrawEntry::Kind::RawImage);
    for (const DrawEntry& e : entries) {
        EXPECT_EQ(e.canvas, root->GetComponent<Canvas>());
        EXPECT_EQ(e.sortingLayer, 1);
        EXPECT_EQ(e.sortingOrder, 3);
    }
    EXPECT_NEAR(entries[0].world.MultiplyPoint({0, 0, 0}).x, 1.0f, 1e-5f);
    // The label is centred on the button at x 100, so its local 40 is canvas x 140, or 1.4 in the
    // world.
    EXPECT_NEAR(entries[1].world.MultiplyPoint({40, 0, 0}).x, 1.4f, 1e-5f);
    // The rectangle is local to the label and starts half its size left of and below the centre
    // pivot.
    EXPECT_EQ(entries[1].rect, (Rect{-40, -10, 80, 20}));
    // The pressed button tints its image; the group's alpha reaches every graphic under it.
    EXPECT_EQ(entries[0].tint, (Color{0.8f, 0.8f, 0.8f, 0.5f}));
    // The press colours only the button's target image; the label keeps white and takes just the
    // group's alpha.
    EXPECT_EQ(entries[1].tint, (Color{1, 1, 1, 0.5f}));
    EXPECT_TRUE(entries[2].raycastable);
    // Blocking raycasts is separate from drawing: the gated image is still listed, only marked as
    // not to be hit.
    EXPECT_FALSE(entries[3].raycastable);

    // The button's entry follows its own image and precedes its child label.
    EXPECT_EQ(Names(true), (List{"button", "button(button)", "label", "photo", "gated"}));
}

TEST_F(UiDrawOrderTest, MatricesFollowALayoutChangedSinceTheLastRead) {
    GameObject* root = CanvasObject("root", "Default", 0);
    GameObject* panel = ImageObject("panel", root);
    GameObject* corner = ImageObject("corner", panel);
    auto* cornerRt = corner->GetComponent<RectTransform>();
    cornerRt->SetAnchorMin({1, 1});
    cornerRt->SetAnchorMax({1, 1});
    GameObject* other = ImageObject("other", root);
    other->GetComponent<RectTransform>()->SetSizeDelta({300, 300});
    // Passing false keeps the local layout values instead of the world position, so the anchors at
    // (1, 1) now refer to the corner of "other".
    corner->transform().SetParent(&other->transform(), false);  // nobody reads the layout afterwards

    auto entries = DrawOrder::Collect(scene);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[2].component->gameObject(), corner);
    // "other" is 300 wide and centred, so its right edge is at 150. A matrix kept from the old
    // parent would not follow the move.
    EXPECT_NEAR(entries[2].world.MultiplyPoint({0, 0, 0}).x, 150, 1e-4f);
}

}  // namespace
}  // namespace engine
