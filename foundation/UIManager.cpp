/*
 * Opens and closes panels on a stack and keeps one shared mask behind the front panel. OpenPanel
 * takes a panel from the cache or builds it from its layout, pushes it and lets it enter; both
 * ClosePanel forms take it off again, and the cached object stays hidden for the next opening.
 * Sibling order decides what lies in front, so the mask is moved to the end first and the panel
 * after it. Stack entries are references that can become empty when a panel is destroyed, so
 * opening and closing prune them first.
 */
#include "foundation/UIManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/math/Color.h"
#include "engine/scene/Scene.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/AudioManager.h"
#include "foundation/DictionaryExtension.h"

namespace {
constexpr engine::Color kMaskDim{0, 0, 0, UIManager::kMaskAlpha};

// The toast and the continue offer show without the dimming mask.
bool ShowsWithoutMask(UIPanelType type) {
    return type == UIPanelType::UITips || type == UIPanelType::UIAddMovesAndBoosters;
}
}  // namespace

engine::Transform* UIManager::RootTransform() {
    if (!rootTransform) {
        engine::Loop* loop = engine::Loop::Current();
        if (!loop) return nullptr;
        rootTransform = loop->scene().FindByName(kRootName, true);
    }
    engine::GameObject* root = rootTransform;
    return root ? &root->transform() : nullptr;
}

engine::GameObject* UIManager::Mask() {
    if (!mask) {
        engine::Transform* root = RootTransform();
        engine::Transform* child = root ? root->Find(kMaskName) : nullptr;
        mask = child ? child->gameObject() : nullptr;
        maskImage = child ? child->gameObject()->GetComponent<engine::Image>() : nullptr;
    }
    return mask;
}

void UIManager::OpenPanel(UIPanelType type) {
    PruneStack();
    if (!panelStack.empty()) {
        // With other panels open, the panel is fetched before anything changes, so a failed build
        // or a panel already open leaves the top panel and the mask as they are. With an empty
        // stack a failure is handled further down instead.
        UIBasePanel* panel = GetOrCreatePanel(type);
        if (!panel || IsOpen(panel)) return;
        TopPanel()->OnPause();
    }
    // Mask() also fills maskImage, so it has to run before the image is used.
    engine::GameObject* maskObject = Mask();
    if (maskObject) maskObject->SetActive(true);
    const bool undimmed = ShowsWithoutMask(type);
    if (engine::Image* image = maskImage; image && !undimmed) {
        // A fade-out from the last close may still be running; left alone it would work against
        // the new fade and switch the mask off at its end.
        engine::Tweens::Kill(image);
        image->SetColor(engine::Color::Clear());
        engine::Tweens::Color(*image, kMaskDim, kMaskFade);
    }
    if (maskObject) {
        maskObject->SetActive(!undimmed);
        // OnEnter moves the panel to the end after this, which leaves the mask directly beneath it
        // and above the panels opened earlier.
        maskObject->transform().SetAsLastSibling();
    }
    UIBasePanel* panel = GetOrCreatePanel(type);
    if (!panel) {
        // With nothing open, the mask switched on above has no panel to serve.
        if (panelStack.empty()) FadeMaskOut();
        return;
    }
    // Pushed first, so TopPanel and IsOpen already count the panel while OnEnter runs. Init must
    // come before OnEnter, which sets its trigger on the animator that Init finds.
    panelStack.push_back(panel);
    panel->Init();
    panel->OnEnter();
    if (engine::Transform* root = RootTransform()) root->SetAsLastSibling();
}

void UIManager::ClosePanel() {
    PruneStack();
    if (!panelStack.empty()) {
        UIBasePanel* panel = panelStack.back();
        // Popped before OnExit, so code called from there sees the stack without this panel.
        panelStack.pop_back();
        panel->OnExit();
        panel->gameObject()->SetActive(false);
        panel->transform().SetAsFirstSibling();
        if (UIBasePanel* top = TopPanel()) {
            top->OnResume();
            engine::GameObject* maskObject = Mask();
            // The mask goes to the end and the resumed panel after it. Closing B over A thus gives
            // the order B, mask, A, with A in front and the mask right behind it.
            if (maskObject) maskObject->transform().SetAsLastSibling();
            top->transform().SetAsLastSibling();
            // The name compared here is the one GetOrCreatePanel gave the object, so renaming a
            // panel object would change whether the mask shows.
            if (maskObject) maskObject->SetActive(top->gameObject()->name() != "UIAddMovesAndBoosters");
        }
    }
    if (panelStack.empty()) FadeMaskOut();
}

void UIManager::ClosePanel(UIBasePanel& panel) {
    PruneStack();
    // Only the top panel's closing has to resume another panel and move the mask, so that case
    // goes through the other form.
    if (TopPanel() == &panel) {
        ClosePanel();
        return;
    }
    auto it = std::find_if(panelStack.begin(), panelStack.end(),
                           [&panel](const engine::Ref<UIBasePanel>& r) { return r.Get() == &panel; });
    if (it == panelStack.end()) {
        // Not open (any more): only a mask left showing with nothing open is faded out.
        if (panelStack.empty()) FadeMaskOut();
        return;
    }
    // Below the top: it leaves the stack; the panels above keep the front and the mask.
    panelStack.erase(it);
    panel.OnExit();
    panel.gameObject()->SetActive(false);
    panel.transform().SetAsFirstSibling();
}

UIBasePanel* UIManager::GetPanel(UIPanelType type) const {
    return DictionaryExtension::TryGet(panelDict, type);
}

UIBasePanel* UIManager::GetOrCreatePanel(UIPanelType type) {
    if (type == UIPanelType::UIStore) {
        // Played before the cache is consulted, so a shop panel that already exists gets the sound
        // as well as a new one.
        if (AudioManager* audio = AudioManager::instance) audio->PlayEffect("coins_shop_open");
    }
    if (UIBasePanel* cached = GetPanel(type)) return cached;

    // One name serves as the layout to build from, the object's name in the scene and the text in
    // the error messages.
    const std::string name(UIPanelTypeName(type));
    engine::Transform* root = RootTransform();
    if (!root) {
        engine::Log::Error("UIManager", "no '" + kRootName + "' object to open '" + name + "' under");
        return nullptr;
    }
    engine::Scene& scene = root->gameObject()->scene();
    engine::GameObject* object = scene.CreateFromLayout(name, root->gameObject());
    if (!object) {
        engine::Log::Error("UIManager", "no panel layout named '" + name + "'");
        return nullptr;
    }
    object->transform().SetParent(root, false);
    object->SetName(name);
    UIBasePanel* panel = object->GetComponent<UIBasePanel>();
    if (!panel) {
        engine::Log::Error("UIManager", "the layout '" + name + "' has no UIBasePanel");
        // The object was already placed under the root, so it is removed at once rather than left
        // there without a panel to manage it.
        scene.DestroyImmediate(object);
        return nullptr;
    }
    // Cached only after every check has passed, so a failed build is tried again at the next
    // request.
    panelDict[type] = panel;
    return panel;
}

void UIManager::CleanUp() {
    // Everything forgotten here is destroyed too, or every return to the level screen would leave a
    // set of dead panels in the scene.
    std::vector<engine::Ref<engine::GameObject>> forgotten;
    // Objects are collected from both the cache and the stack before either is emptied, since an
    // open panel need not be cached. References are kept rather than pointers because OnExit runs
    // before they are used, and the last loop skips those that have become empty.
    for (auto& [type, panel] : panelDict)
        if (UIBasePanel* p = panel) forgotten.emplace_back(p->gameObject());
    for (auto& panel : panelStack)
        if (UIBasePanel* p = panel) forgotten.emplace_back(p->gameObject());
    panelDict.clear();
    // The panels close from the top down through ClosePanel, so each gets its OnExit, and one that
    // comes to the top gets OnResume before its own turn. Destruction waits until this is done,
    // because closing still works on the objects.
    PruneStack();
    while (!panelStack.empty()) ClosePanel();
    for (auto& object : forgotten)
        if (engine::GameObject* go = object) go->scene().Destroy(go);
}

UIBasePanel* UIManager::TopPanel() const {
    // This method is const and cannot prune, so it steps over empty references to the highest
    // living panel.
    for (auto it = panelStack.rbegin(); it != panelStack.rend(); ++it)
        if (UIBasePanel* p = *it) return p;
    return nullptr;
}

bool UIManager::IsOpen(const UIBasePanel* panel) const {
    return panel && std::any_of(panelStack.begin(), panelStack.end(),
                                [panel](const engine::Ref<UIBasePanel>& r) { return r.Get() == panel; });
}

void UIManager::FadeMaskOut() {
    engine::GameObject* maskObject = Mask();
    engine::Image* image = maskImage;
    if (!image) {
        // With no image there is nothing to fade, so the mask is switched off at once.
        if (maskObject) maskObject->SetActive(false);
        return;
    }
    engine::Tweens::Kill(image);
    // The mask object may be destroyed during the 0.3 s fade; the captured reference can then be
    // tested, where a plain pointer would dangle.
    engine::Ref<engine::GameObject> maskRef = maskObject;
    engine::Tweens::Color(*image, engine::Color::Clear(), kMaskFade).OnComplete([maskRef] {
        if (engine::GameObject* m = maskRef) m->SetActive(false);
    });
}

void UIManager::PruneStack() {
    // Without this, ClosePanel could take an empty reference from the back of the stack and call
    // OnExit through null, and empty() would report panels that no longer exist.
    std::erase_if(panelStack, [](const engine::Ref<UIBasePanel>& r) { return !r; });
}
