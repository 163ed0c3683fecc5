/*
 * Runs the life of game objects and components, from creation through per-frame steps to delayed
 * release. Activation leads to Awake and OnEnable, RunStarts then lets a component into
 * RunUpdates, and destruction runs the closing steps in reverse. Destroyed objects lose their ids
 * at once, but their memory waits in two lists until ReleaseDestroyed, so code still running
 * inside them can finish. Components are kept in one flat list in creation order, where destroyed
 * entries become null until the list is compacted.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/scene/CloneContext.h"

namespace engine {
namespace {

// Built on first use, so layouts can be registered during static initialisation in whatever order
// that happens.
std::unordered_map<std::string, Scene::LayoutFn>& Layouts() {
    static std::unordered_map<std::string, Scene::LayoutFn> layouts;
    return layouts;
}

}  // namespace

Scene::Scene(Loop* loop) : loop_(loop) {}

Scene::~Scene() {
    // Tear down from the roots so that every component gets its destroy step while the tree exists.
    while (!roots_.empty()) DestroyObjectNow(*roots_.back()->gameObject());
    destroyedComponents_.clear();
    destroyedObjects_.clear();
    objects_.clear();
}

// Fills a freed slot before growing the list. The slot is stored in the object so that
// DestroyObjectNow can find its owning pointer.
void Scene::Register(GameObject* object, std::unique_ptr<GameObject> owned) {
    size_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
        objects_[slot] = std::move(owned);
    } else {
        slot = objects_.size();
        objects_.push_back(std::move(owned));
    }
    object->slot_ = slot;
    ++liveObjects_;
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* go = owned.get();
    Register(go, std::move(owned));
    if (parent) {
        go->transform_.parent_ = &parent->transform_;
        parent->transform_.children_.push_back(&go->transform_);
        // The new object's own switch is on, so its state equals the parent's. It has no
        // components yet, so no steps need to run.
        go->activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        roots_.push_back(&go->transform_);
    }
    return go;
}

void Scene::RegisterComponent(Component* c) {
    c->sceneIndex_ = components_.size();
    components_.push_back(c);
}

void Scene::EnableComponent(Component& c) {
    // enableCalled_ keeps OnEnable and OnDisable strictly paired. It changes before the call, so a
    // step that toggles the state again does not run twice.
    if (c.enableCalled_) return;
    c.enableCalled_ = true;
    c.OnEnable();
}

void Scene::DisableComponent(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    c.OnDisable();
}

void Scene::OnActivated(GameObject& object) {
    // Indexed, with the size read each time, because Awake may add components to this same object.
    // Each component gets both Awake and OnEnable before the next one is looked at.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        if (!c->IsAlive() || !object.activeInHierarchy_) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (c->IsAlive() && c->enabled_ && object.activeInHierarchy_) EnableComponent(*c);
    }
}

void Scene::OnDeactivated(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        if (!c->IsAlive()) continue;
        DisableComponent(*c);
        // Sequences stop even for a component that was already disabled; its delayed calls are
        // left running.
        if (loop_) loop_->sequences().StopOwnedBy(c->id());
    }
}

void Scene::RunStarts() {
    // The count is fixed up front: components added by a Start wait for the next pass. Indexing
    // also survives the list growing during the loop.
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (!c || c->started_ || !c->enableCalled_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
}

void Scene::RunUpdates() {
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        // A component gets no Update before its Start, so one added during this pass waits until
        // RunStarts has seen it.
        if (!c || !c->started_ || !c->enableCalled_ || !c->isActiveAndEnabled()) continue;
        c->Update();
    }
}

void Scene::AddDestroyListener(std::function<void(GameObject&)> listener) {
    destroyListeners_.push_back(std::move(listener));
}

void Scene::Destroy(GameObject* object, float delaySeconds) {
    if (!object || !object->IsAlive()) return;
    // Without a loop there is no clock, so a delayed destroy is queued like an immediate one. Ids
    // are stored rather than pointers, because the object may be gone by the time its turn comes.
    if (delaySeconds > 0 && loop_)
        delayedDestroys_.emplace(loop_->time() + delaySeconds, object->id());
    else
        frameDestroys_.push_back(object->id());
}

void Scene::Destroy(Component* component) {
    if (!component || !component->IsAlive()) return;
    frameDestroys_.push_back(component->id());
}

void Scene::DestroyImmediate(GameObject* object) {
    if (object && object->IsAlive()) DestroyObjectNow(*object);
}

void Scene::DestroyImmediate(Component* component) {
    if (component && component->IsAlive()) DestroyComponentNow(*component);
}

void Scene::DestroyComponentNow(Component& c) {
    GameObject* go = c.gameObject_;
    // OnDisable and OnDestroy run while the component is still alive and attached, so they can use
    // its object and its Refs. A component that never had Awake gets no OnDestroy.
    DisableComponent(c);
    if (c.awoken_) c.OnDestroy();
    if (loop_) {
        loop_->sequences().StopOwnedBy(c.id());
        loop_->calls().CancelAll(c.id());
    }
    // Nulling the entry instead of erasing it keeps the other components' sceneIndex_ correct and
    // lets a running RunStarts or RunUpdates continue.
    if (c.sceneIndex_ < components_.size() && components_[c.sceneIndex_] == &c) {
        components_[c.sceneIndex_] = nullptr;
        ++nullComponents_;
    }
    c.MarkDestroyed();
    // The memory stays until the end of the frame: a component may be destroying itself.
    auto& list = go->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &c) {
            destroyedComponents_.push_back(std::move(*it));
            list.erase(it);
            break;
        }
}

void Scene::DestroyObjectNow(GameObject& object) {
    if (!object.IsAlive()) return;
    // Disable steps first, as a deactivation would run them.
    if (object.activeInHierarchy_) {
        object.activeSelf_ = false;
        object.RefreshActiveInHierarchy();
    }
    // Copied because each child removes itself from the original list as it is destroyed.
    auto children = object.transform_.children_;
    for (Transform* child : children) DestroyObjectNow(*child->gameObject());
    // Listeners are called after the children are gone but while this object still has its
    // components.
    for (auto& l : destroyListeners_) l(object);
    while (!object.components_.empty()) DestroyComponentNow(*object.components_.back());
    auto* sibs = object.transform_.Siblings();
    sibs->erase(std::remove(sibs->begin(), sibs->end(), &object.transform_), sibs->end());
    object.transform_.parent_ = nullptr;
    object.MarkDestroyed();
    // The slot can be reused right away, since the owning pointer has moved to the waiting list.
    destroyedObjects_.push_back(std::move(objects_[object.slot_]));
    freeSlots_.push_back(object.slot_);
    --liveObjects_;
}

void Scene::ProcessDestroys(double gameTime) {
    // Entries are sorted by due time: a destroy asked for at time 10 with delay 2 has key 12 and
    // leaves the map once gameTime comes within kTimeEpsilon of 12.
    while (!delayedDestroys_.empty() && delayedDestroys_.begin()->first <= gameTime + kTimeEpsilon) {
        frameDestroys_.push_back(delayedDestroys_.begin()->second);
        delayedDestroys_.erase(delayedDestroys_.begin());
    }
    std::vector<ObjectId> now;
    // Destroys requested by the steps below land in the emptied queue and wait for the next call.
    now.swap(frameDestroys_);
    for (ObjectId id : now) {
        // An object queued twice, or already destroyed with its parent, looks up as null, and both
        // casts then fail.
        Object* o = Object::Lookup(id);
        if (auto* go = dynamic_cast<GameObject*>(o))
            DestroyObjectNow(*go);
        else if (auto* c = dynamic_cast<Component*>(o))
            DestroyComponentNow(*c);
    }
}

void Scene::ReleaseDestroyed() {
    destroyedComponents_.clear();
    destroyedObjects_.clear();
    // Compacts when more than 64 entries are null and they exceed a quarter of the list: 65 nulls
    // among 259 entries qualify (260 > 259), among 260 they do not.
    if (nullComponents_ > 64 && nullComponents_ * 4 > components_.size()) CompactComponents();
}

void Scene::CompactComponents() {
    std::erase(components_, nullptr);
    // Every index may have shifted, and DestroyComponentNow relies on them.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->sceneIndex_ = i;
    nullComponents_ = 0;
}

GameObject* Scene::Find(std::string_view path, bool includeInactive) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (Transform* r : roots_) {
        GameObject* go = r->gameObject();
        if (go->name() != first) continue;
        // "Manager/DataManager" splits into the root "Manager" and the rest "DataManager". If this
        // root lacks the path or the hit is inactive, the next root with the same name is tried.
        GameObject* hit = rest.empty() ? go : go->FindChild(rest);
        if (hit && (includeInactive || hit->activeInHierarchy())) return hit;
    }
    return nullptr;
}

namespace {
GameObject* FindInTree(Transform* t, std::string_view name, bool includeInactive) {
    GameObject* go = t->gameObject();
    // Descendants of an inactive object are inactive as well, so the branch can be skipped.
    if (!includeInactive && !go->activeInHierarchy()) return nullptr;
    if (go->name() == name) return go;
    for (Transform* c : t->children())
        if (GameObject* hit = FindInTree(c, name, includeInactive)) return hit;
    return nullptr;
}
}  // namespace

GameObject* Scene::FindByName(std::string_view name, bool includeInactive) const {
    for (Transform* r : roots_)
        if (GameObject* hit = FindInTree(r, name, includeInactive)) return hit;
    return nullptr;
}

// Registering a name again replaces the earlier layout.
void Scene::RegisterLayout(const std::string& name, LayoutFn fn) { Layouts()[name] = std::move(fn); }

bool Scene::HasLayout(const std::string& name) { return Layouts().count(name) != 0; }

std::vector<std::string> Scene::LayoutNames() {
    std::vector<std::string> names;
    for (const auto& entry : Layouts()) names.push_back(entry.first);
    std::sort(names.begin(), names.end());
    return names;
}

GameObject* Scene::CreateFromLayout(const std::string& name, GameObject* parent) {
    auto it = Layouts().find(name);
    if (it == Layouts().end()) {
        Log::Warning("Scene", "no layout named '" + name + "'");
        return nullptr;
    }
    return it->second(*this, parent);
}

GameObject* Scene::CloneTree(GameObject& original, GameObject* parent, CloneContext& ctx,
                             std::vector<GameObject*>& made) {
    GameObject* copy = CreateObject(original.name(), parent);
    copy->activeSelf_ = original.activeSelf_;
    // Set directly rather than through SetActive, so no steps run while the copy is incomplete.
    copy->activeInHierarchy_ = original.activeSelf_ && (!parent || parent->activeInHierarchy_);
    copy->transform_.localPosition_ = original.transform_.localPosition_;
    copy->transform_.localRotation_ = original.transform_.localRotation_;
    copy->transform_.localScale_ = original.transform_.localScale_;
    // Records which copy stands for which original, for OnCloned to redirect references.
    ctx.Add(original, *copy);
    made.push_back(copy);
    for (auto& c : original.components_) {
        if (!c->IsAlive()) continue;
        std::unique_ptr<Component> cc = c->Clone();
        if (!cc) {
            Log::Warning("Scene", "a component of '" + original.name() + "' cannot be copied; left out");
            continue;
        }
        ctx.Add(*c, *cc);
        copy->Attach(std::move(cc));
    }
    for (Transform* child : original.transform_.children_) CloneTree(*child->gameObject(), copy, ctx, made);
    return copy;
}

GameObject* Scene::Instantiate(GameObject& original, GameObject* parent) {
    CloneContext ctx;
    std::vector<GameObject*> made;
    // Attach checks this counter and leaves Awake alone while it is above zero.
    ++holdAwake_;
    GameObject* root = CloneTree(original, parent, ctx, made);
    // References are redirected only after the whole tree exists, since a component may point at
    // an object cloned later, and before any Awake can use them.
    for (GameObject* go : made)
        for (auto& c : go->components_) c->OnCloned(ctx);
    --holdAwake_;
    // Parents come before children in this list. Copies that are inactive are passed over and get
    // Awake when first activated.
    for (GameObject* go : made)
        if (go->IsAlive() && go->activeInHierarchy_) OnActivated(*go);
    return root;
}

}  // namespace engine
