/*
 * Checks how a button keeps and calls its click handlers, when it accepts a press, which tint it
 * reports and what a template copy takes along. Every test starts with a fresh scene holding one
 * object with a Button and drives it directly through Press and Click, so no pointer or canvas is
 * involved. Handlers write to a list or a counter captured by reference, and the checks read these
 * once Click has returned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

class UiButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        object = scene.CreateObject("button");
        button = object->AddComponent<Button>();
    }
    Scene scene;
    GameObject* object = nullptr;
    Button* button = nullptr;
    std::vector<std::string> calls;
};

// A click walks the handlers registered when it began but skips one removed on the way: "second"
// is gone before its turn, "added" has to wait for the next click.
TEST_F(UiButtonTest, HandlersAddedAndRemovedDuringAClickFollowTheSnapshot) {
    // Declared ahead of the first handler, which captures it by reference: the token is only known
    // once the second handler has been added.
    Button::ListenerToken second = 0;
    button->AddListener([&] {
        calls.push_back("first");
        button->RemoveListener(second);
        button->AddListener([&] { calls.push_back("added"); });
    });
    second = button->AddListener([&] { calls.push_back("second"); });
    button->AddListener([&] { calls.push_back("third"); });

    button->Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    calls.clear();
    // "first" runs again and registers another "added", which this click leaves out, so the name
    // appears once and not twice.
    button->Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "added"}));

    button->RemoveAllListeners();
    calls.clear();
    button->Click();
    EXPECT_TRUE(calls.empty());
}

TEST_F(UiButtonTest, ClicksOnlyWhenInteractableActiveAndEnabled) {
    GameObject* panel = scene.CreateObject("panel");
    object->transform().SetParent(&panel->transform());
    auto* group = panel->AddComponent<CanvasGroup>();
    int clicks = 0;
    button->AddListener([&] { ++clicks; });

    struct Case {
        const char* name;
        void (*set)(Button&, GameObject&, CanvasGroup&, bool);
    };
    const Case cases[] = {
        {"interactable", [](Button& b, GameObject&, CanvasGroup&, bool on) { b.SetInteractable(on); }},
        {"enabled", [](Button& b, GameObject&, CanvasGroup&, bool on) { b.SetEnabled(on); }},
        {"object active", [](Button&, GameObject& o, CanvasGroup&, bool on) { o.SetActive(on); }},
        {"group interactable", [](Button&, GameObject&, CanvasGroup& g, bool on) { g.SetInteractable(on); }},
    };
    for (const Case& c : cases) {
        clicks = 0;
        c.set(*button, *object, *group, false);
        EXPECT_FALSE(button->IsInteractable()) << c.name;
        button->Press();
        EXPECT_FALSE(button->pressed()) << c.name;
        button->Click();
        EXPECT_EQ(clicks, 0) << c.name;
        // Switching the same condition back on keeps the rows independent, and the click that now
        // counts shows that nothing else was blocking. A count of 1, not 2, also shows that the
        // refused click was not kept for later.
        c.set(*button, *object, *group, true);
        button->Click();
        EXPECT_EQ(clicks, 1) << c.name;
    }
    group->SetIgnoreParentGroups(false);
    auto* inner = object->AddComponent<CanvasGroup>();
    inner->SetIgnoreParentGroups(true);
    group->SetInteractable(false);
    EXPECT_TRUE(button->IsInteractable()) << "a group that ignores its parents";
}

TEST_F(UiButtonTest, PressTintsTheTargetAndSwitchingOffEndsThePress) {
    auto* image = object->AddComponent<Image>();
    EXPECT_EQ(button->ResolvedTargetGraphic(), image);
    EXPECT_EQ(button->CurrentTint(), button->normalColor());
    button->Press();
    EXPECT_EQ(button->CurrentTint(), button->pressedColor());
    // The press was never released, so switching off has to end it by itself.
    button->SetInteractable(false);
    EXPECT_FALSE(button->pressed());
    EXPECT_EQ(button->CurrentTint(), button->disabledColor());
    button->SetTransition(Button::Transition::None);
    EXPECT_EQ(button->CurrentTint(), Color::White());
}

TEST_F(UiButtonTest, OwnedHandlerEndsWithItsOwner) {
    GameObject* owner = scene.CreateObject("owner");
    int clicks = 0;
    button->AddListener(owner, [&] { ++clicks; });
    scene.DestroyImmediate(owner);
    button->Click();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->listenerCount(), 0u);
}

TEST_F(UiButtonTest, TemplateCopyTakesSettingsButNotHandlers) {
    GameObject* icon = scene.CreateObject("icon", object);
    auto* iconImage = icon->AddComponent<Image>();
    button->SetTargetGraphic(iconImage);
    button->SetInteractable(false);
    button->SetPressedColor({1, 0, 0, 1});
    int clicks = 0;
    button->AddListener([&] { ++clicks; });

    GameObject* copy = scene.Instantiate(*object);
    auto* copied = copy->GetComponent<Button>();
    ASSERT_NE(copied, nullptr);
    EXPECT_FALSE(copied->interactable());
    EXPECT_EQ(copied->pressedColor(), (Color{1, 0, 0, 1}));
    // A target inside the template is mapped to the matching child of the copy; otherwise the copy
    // would tint the original's icon.
    EXPECT_EQ(copied->targetGraphic(), copy->FindChild("icon")->GetComponent<Image>());
    EXPECT_EQ(copied->listenerCount(), 0u);
    // The copy took over the switched-off state, and a click in that state would prove nothing
    // about handlers.
    copied->SetInteractable(true);
    copied->Click();
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiButtonTest, HandlerMayDestroyTheButton) {
    int after = 0;
    button->AddListener([&] { scene.DestroyImmediate(object); });
    button->AddListener([&] { ++after; });  // still in the snapshot of this click
    button->Click();
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(object->IsAlive());
}

}  // namespace
}  // namespace engine
