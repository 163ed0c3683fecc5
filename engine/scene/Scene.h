#pragma once
// The one scene: owns every game object, runs their creation steps and per-frame updates in
// creation order, finds objects by path, clones templates, builds named layouts and destroys.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

class Loop;

class Scene {
public:
    // Builds the objects of a named layout under parent and returns its root.
    using LayoutFn = std::function<GameObject*(Scene&, GameObject* parent)>;

    explicit Scene(Loop* loop = nullptr);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Loop& loop() const { return *loop_; }
    bool HasLoop() const { return loop_ != nullptr; }

    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // Deep copy of a template (its components must be cloneable); creation steps run afterwards.
    GameObject* Instantiate(GameObject& original, GameObject* parent = nullptr);

    // Layouts are registered once per process by name; a missing one logs and gives null.
    static void RegisterLayout(const std::string& name, LayoutFn fn);
    static bool HasLayout(const std::string& name);
    // Every registered layout's name, in name order (checks that go over all of them).
    static std::vector<std::string> LayoutNames();
    GameObject* CreateFromLayout(const std::string& name, GameObject* parent = nullptr);

    // Destroyed at the end of this frame, or after delaySeconds of game time.
    void Destroy(GameObject* object, float delaySeconds = 0);
    void Destroy(Component* component);
    // Destroyed now: creation steps' counterparts run and every Ref reads null at once.
    void DestroyImmediate(GameObject* object);
    void DestroyImmediate(Component* component);

    // "/Manager/DataManager" or "Manager/DataManager": a path from a root object.
    // Only active objects are found unless includeInactive.
    GameObject* Find(std::string_view path, bool includeInactive = false) const;
    // First object with this name at any depth (active only unless includeInactive).
    GameObject* FindByName(std::string_view name, bool includeInactive = false) const;

    const std::vector<Transform*>& roots() const { return roots_; }
    size_t objectCount() const { return liveObjects_; }

    // Called with every game object just before it is destroyed (tweens and systems drop it).
    void AddDestroyListener(std::function<void(GameObject&)> listener);

    // Frame steps, called by the loop.
    void RunStarts();
    void RunUpdates();
    void ProcessDestroys(double gameTime);
    void ReleaseDestroyed();

private:
    friend class GameObject;
    friend class Transform;
    friend class Component;

    void Register(GameObject* object, std::unique_ptr<GameObject> owned);
    void RegisterComponent(Component* c);
    void OnActivated(GameObject& root);    // Awake/OnEnable down the subtree
    void OnDeactivated(GameObject& root);  // OnDisable and sequence stops down the subtree
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void DestroyComponentNow(Component& c);
    void DestroyObjectNow(GameObject& object);
    GameObject* CloneTree(GameObject& original, GameObject* parent, CloneContext& ctx,
                          std::vector<GameObject*>& made);
    void CompactComponents();

    Loop* loop_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<size_t> freeSlots_;
    std::vector<Transform*> roots_;
    std::vector<Component*> components_;  // creation order; null where destroyed
    size_t nullComponents_ = 0;
    size_t liveObjects_ = 0;
    int holdAwake_ = 0;  // while cloning, creation steps wait for the whole copy
    std::multimap<double, ObjectId> delayedDestroys_;
    std::vector<ObjectId> frameDestroys_;
    std::vector<std::unique_ptr<GameObject>> destroyedObjects_;
    std::vector<std::unique_ptr<Component>> destroyedComponents_;
    std::vector<std::function<void(GameObject&)>> destroyListeners_;
};

}  // namespace engine
