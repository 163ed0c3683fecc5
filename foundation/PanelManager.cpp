/*
 * Runs two ways of opening a panel, by kind or by object, through one pattern: drop dead
 * references, move the panel to the front, pause the old top, enter the panel and push it.
 * ExitPanel reverses this by popping, exiting and resuming what lies beneath. The stack holds weak
 * references, so the methods that act on its back prune it first. Update feeds the back key into
 * the same paths, after checking whether the second framework's popup is in front.
 */
#include "foundation/PanelManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AudioManager.h"
#include "foundation/BoardTouch.h"
#include "foundation/PanelPause.h"
#include "foundation/SceneMngr.h"
#include "foundation/UIManager.h"

void PanelManager::Awake() {
    instance = this;
    panelList.clear();
    panelStack.clear();
    backKeyLoop_ = nullptr;
    // The saved-state manager sits in the scene as a plain object; it must never show.
    if (engine::GameObject* dataManager = scene().Find("/Manager/DataManager"))
        dataManager->transform().SetLocalScale({0, 0, 0});
}

void PanelManager::Update() {
    if (TakeBackKey()) OnBackKey();
}

bool PanelManager::TakeBackKey() {
    engine::Loop* loop = engine::Loop::Current();
    if (!loop || !loop->input().GetKeyDown(engine::Key::Escape)) return false;
    // A frame number counts only together with its loop, since another loop can reach the same
    // number.
    if (backKeyLoop_ == loop && backKeyFrame_ == loop->frameCount()) return false;
    backKeyLoop_ = loop;
    backKeyFrame_ = loop->frameCount();
    return true;
}

UIBasePanel* PanelManager::SecondFrameworkPanelInFront() const {
    UIBasePanel* top = UIManager::Instance().TopPanel();
    if (!top) return nullptr;
    // With nothing open on this stack, the second framework's panel is in front without comparing
    // order.
    if (panelStack.empty()) return top;
    // Both frameworks move their root last among the popups when they open a panel: the later sibling
    // is the one the player sees in front.
    engine::Transform* root = UIManager::Instance().RootTransform();
    const engine::Transform& own = gameObject()->transform();
    // Sibling indices can be compared only under one parent; otherwise this framework keeps the
    // key.
    if (!root || root->parent() != own.parent()) return nullptr;
    return root->GetSiblingIndex() > own.GetSiblingIndex() ? top : nullptr;
}

void PanelManager::OnBackKey() {
    // Pruned first, so that an empty stack below really means no live panel is open.
    PruneStack();
    // The key belongs to the popup the player sees in front, whichever framework opened it.
    if (UIBasePanel* front = SecondFrameworkPanelInFront()) {
        front->OnBackKey();
        return;
    }
    if (panelStack.empty()) {
        // Set before the panel opens, because its exit button later branches on this static.
        PanelPause::type =
            SceneMngr::currentScene == CurrentScene::Game ? SettingType::Game : SettingType::Level;
        if (AudioManager* audio = AudioManager::instance) audio->PlaySound(SoundName::button_taped);
        EnterPanel(PanelType::UISetting);
        return;
    }
    // The rate-us panel stays up until the player answers it. The panel kind's slot counts too, so a
    // stand-in built for that kind behaves the same.
    PanelBase* top = TopPanel();
    if (top && top->StaysOnBackKey()) return;
    // Looked up with find, because indexing the map would add an empty entry for a panel never
    // opened.
    auto rate = panelList.find(PanelType::UIRateUS);
    if (rate != panelList.end() && rate->second == top) return;
    ExitPanel();
}

void PanelManager::EnterPanel(PanelType type) {
    PruneStack();
    PanelBase* p = FindOrCreate(type);
    if (!p) return;
    p->gameObject()->transform().SetAsLastSibling();
    // A panel opens in front of whatever shows, the second framework's popups included.
    gameObject()->transform().SetAsLastSibling();
    PanelBase* top = TopPanel();
    // A panel that is already in front is not paused, yet it still gets OnEnter again below.
    if (top && top != p) top->OnPause();
    // Entering an open panel brings it to the front: it stands on the stack once.
    std::erase_if(panelStack, [p](const engine::Ref<PanelBase>& r) { return r == p; });
    // The panel is off the stack while OnEnter runs, so IsOpen is false for it until the push.
    p->OnEnter();
    panelStack.push_back(p);
    // ExitPanel answers this with ReleaseAfterPanel once no panel is left.
    if (BoardTouch::StackPanelsGateTouch()) BoardTouch::SetCanTouch(false);
}

void PanelManager::EnterPanel(PanelBase* p) {
    PruneStack();
    if (!p) return;
    // Only the first entry adopts the object: it is moved under the manager, laid out and given
    // its one GetData call. Later entries skip straight to the ordering.
    if (!IsKnown(p)) {
        engine::Transform& t = p->gameObject()->transform();
        t.SetParent(&transform(), false);
        t.SetLocalScale({1, 1, 1});
        t.SetLocalPosition({0, 0, 0});
        if (auto* rect = p->GetComponent<engine::RectTransform>()) rect->StretchOverParent();
        p->GetData();
        unkinded_.emplace_back(p);
    }
    p->gameObject()->transform().SetAsLastSibling();
    PanelBase* top = TopPanel();
    if (top && top != p) top->OnPause();
    std::erase_if(panelStack, [p](const engine::Ref<PanelBase>& r) { return r == p; });
    p->OnEnter();
    panelStack.push_back(p);
    if (BoardTouch::StackPanelsGateTouch()) BoardTouch::SetCanTouch(false);
}

// The reference to a destroyed panel reads as null, so it cannot match a live panel passed in.
bool PanelManager::IsKnown(const PanelBase* p) const {
    return std::any_of(unkinded_.begin(), unkinded_.end(),
                       [p](const engine::Ref<PanelBase>& r) { return r.Get() == p; });
}

void PanelManager::EnterPanel(const std::string& panelTypeString) {
    if (auto type = ParsePanelType(panelTypeString)) {
        EnterPanel(*type);
        return;
    }
    engine::Log::Error("PanelManager", "no panel kind named '" + panelTypeString + "'");
}

void PanelManager::ExitPanel() {
    PruneStack();
    if (panelStack.empty()) return;
    PanelBase* p = panelStack.back();
    // Popped before OnExit, so TopPanel below finds the panel underneath and not the one closing.
    panelStack.pop_back();
    p->OnExit();
    if (PanelBase* top = TopPanel())
        top->OnResume();
    else if (BoardTouch::StackPanelsGateTouch())
        BoardTouch::ReleaseAfterPanel();
}

void PanelManager::OnLoadScene() {
    while (!panelStack.empty()) {
        engine::Ref<PanelBase> p = panelStack.back();
        // Each entry is removed before its panel is called, so the loop shrinks the stack even
        // when the reference is dead.
        panelStack.pop_back();
        if (PanelBase* live = p) live->OnLoadScene();
    }
}

// Skips dead references from the top down, so a caller that has not pruned still gets a live
// panel.
PanelBase* PanelManager::TopPanel() const {
    for (auto it = panelStack.rbegin(); it != panelStack.rend(); ++it)
        if (PanelBase* p = *it) return p;
    return nullptr;
}

bool PanelManager::IsOpen(const PanelBase* panel) const {
    return panel && std::any_of(panelStack.begin(), panelStack.end(),
                                [panel](const engine::Ref<PanelBase>& r) { return r.Get() == panel; });
}

// Looks in the cache, then among the manager's children, then builds from the layout; each later
// step runs only when the earlier one found nothing. Null means that the layout or its PanelBase
// is absent, and nothing is cached then, so the next call tries again.
PanelBase* PanelManager::FindOrCreate(PanelType type) {
    auto cached = panelList.find(type);
    // A cached panel that was since destroyed falls through, and its slot is refilled at the end.
    if (cached != panelList.end() && cached->second) return cached->second;

    const std::string name(PanelTypeName(type));
    engine::GameObject* object = gameObject()->FindChild(name);
    bool created = false;
    if (!object) {
        object = scene().CreateFromLayout(name, gameObject());
        if (!object) {
            engine::Log::Error("PanelManager", "no panel layout named '" + name + "'");
            return nullptr;
        }
        // The child search above goes by this name, so the object must carry the kind's name.
        object->SetName(name);
        created = true;
    }
    PanelBase* p = object->GetComponent<PanelBase>();
    if (!p) {
        engine::Log::Error("PanelManager", "the panel '" + name + "' has no PanelBase");
        // Only an object built by this call is removed; one that already stood in the scene stays.
        if (created) scene().DestroyImmediate(object);
        return nullptr;
    }
    engine::Transform& t = object->transform();
    t.SetParent(&transform(), false);
    t.SetLocalScale({1, 1, 1});
    t.SetLocalPosition({0, 0, 0});
    auto* rect = object->GetComponent<engine::RectTransform>();
    if (!rect) rect = object->AddComponent<engine::RectTransform>();
    rect->StretchOverParent();
    // Runs after the layout is settled, so positions read in GetData are the final ones. The cache
    // keeps later calls from reaching it again.
    p->GetData();
    panelList[type] = p;
    return p;
}

void PanelManager::PruneStack() {
    std::erase_if(panelStack, [](const engine::Ref<PanelBase>& r) { return !r; });
}
