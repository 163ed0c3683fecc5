/*
 * Pins down how the scene runs its objects: the order of component callbacks, activation,
 * destruction, lookup by path, cloning, and the transform maths. A small component writes every
 * callback to a shared log, and tests compare that log with the exact order they expect. Creating
 * or activating an object calls some callbacks at once, while the others wait for Loop::Step,
 * which also carries out pending destruction. Tests therefore step the loop wherever a deferred
 * effect has to become visible.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/scene/CloneContext.h"

using namespace engine;

namespace {

// One log for all components, so that the order between different objects can be seen too. It
// outlives each test and has to be emptied before the next.
std::vector<std::string> steps;

class Steps : public CloneableComponent<Steps> {
public:
    explicit Steps(std::string t = "") : tag(std::move(t)) {}
    std::string tag;
    // Set by the cloning test to an object inside or outside the template, to see where the copy's
    // reference ends up.
    Ref<GameObject> buddy;
    void Awake() override { steps.push_back(tag + ".Awake"); }
    void OnEnable() override { steps.push_back(tag + ".OnEnable"); }
    void Start() override { steps.push_back(tag + ".Start"); }
    void Update() override { steps.push_back(tag + ".Update"); }
    void OnDisable() override { steps.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { steps.push_back(tag + ".OnDestroy"); }
    // Right after copying, buddy still names the template's object. Map swaps it for the matching
    // copy when the target was cloned along, and leaves a target outside the cloned tree as it is.
    void OnCloned(CloneContext& ctx) override { buddy = ctx.Map(buddy); }
};

struct SceneTest : ::testing::Test {
    Loop loop;
    // Refers into loop, so loop has to be declared first.
    Scene& scene = loop.scene();
    void SetUp() override { steps.clear(); }
    // The name serves as both object name and log tag, so an object "a" logs "a.Awake".
    Steps* Make(const std::string& name, GameObject* parent = nullptr) {
        return scene.CreateObject(name, parent)->AddComponent<Steps>(name);
    }
};

// Awake and OnEnable run inside AddComponent, so a finishes both before b exists. Start waits for
// the first step, and there every Start comes before the first Update, so an Update can count on
// the other components having started.
TEST_F(SceneTest, CreationStepsInOrder) {
    Make("a");
    Make("b");
    EXPECT_EQ(steps, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    steps.clear();
    loop.Step(0.01f);
    EXPECT_EQ(steps, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update"}));
}

// An inactive parent holds back its children even though their own flag is still on: activeSelf
// stays true while activeInHierarchy is false. Not even Awake runs until the whole chain is
// active.
TEST_F(SceneTest, ComponentOnInactiveObjectWaitsUntilFirstActive) {
    GameObject* root = scene.CreateObject("root");
    root->SetActive(false);
    GameObject* child = scene.CreateObject("child", root);
    child->AddComponent<Steps>("c");
    loop.Step(0.01f);
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    root->SetActive(true);
    EXPECT_EQ(steps, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    // Switching off and on before any step repeats OnDisable and OnEnable but not Awake, and the
    // pending Start still runs just once.
    root->SetActive(false);
    root->SetActive(true);
    loop.Step(0.01f);
    EXPECT_EQ(steps, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable", "c.Start",
                                               "c.Update"}));
}

// Destroying an object also takes its components and children, so all three references must read
// null after the step. Until then they stay valid, which lets other code in the same frame finish
// with the object.
TEST_F(SceneTest, RefsReadNullAfterDestroy) {
    Steps* s = Make("a");
    GameObject* child = scene.CreateObject("child", s->gameObject());
    Ref<GameObject> refObj = s->gameObject();
    Ref<Steps> refComp = s;
    Ref<GameObject> refChild = child;
    scene.Destroy(s->gameObject());
    EXPECT_TRUE(refObj);  // deferred to the end of the frame
    loop.Step(0.01f);
    EXPECT_FALSE(refObj);
    EXPECT_FALSE(refComp);
    EXPECT_FALSE(refChild);
    EXPECT_EQ(scene.objectCount(), 0u);
    // A new object reusing the slot does not revive old refs.
    scene.CreateObject("new");
    EXPECT_FALSE(refObj);
    EXPECT_EQ(steps.back(), "a.OnDestroy");
}

TEST_F(SceneTest, DelayedDestroy) {
    GameObject* go = scene.CreateObject("x");
    Ref<GameObject> r = go;
    scene.Destroy(go, 0.3f);
    // Two steps reach only 0.2 of the 0.3 seconds, so the object is still there. The third step
    // uses up the delay.
    for (int i = 0; i < 2; ++i) loop.Step(0.1f);
    EXPECT_TRUE(r);
    loop.Step(0.1f);
    EXPECT_FALSE(r);
}

// DestroyImmediate clears references at once, but the memory must last until the frame ends
// because the component's own Update is still running. The second step checks that the loop gets
// by without the destroyed component.
TEST_F(SceneTest, ObjectDestroyingItselfInUpdateIsSafe) {
    struct Suicide : Component {
        int updates = 0;
        void Update() override {
            ++updates;
            scene().DestroyImmediate(gameObject());
            ++updates;  // memory still valid until the end of the frame
        }
    };
    auto* s = scene.CreateObject("s")->AddComponent<Suicide>();
    Ref<Suicide> r = s;
    loop.Step(0.01f);
    EXPECT_FALSE(r);
    loop.Step(0.01f);
}

// The leading slash is optional, and FindChild paths start below the object it is called on. Scene
// lookups pass over inactive objects unless the second argument is true. That also covers "Deep",
// which is active itself but sits under an inactive parent.
TEST_F(SceneTest, FindByPathAndChildByName) {
    GameObject* manager = scene.CreateObject("Manager");
    GameObject* data = scene.CreateObject("DataManager", manager);
    GameObject* deep = scene.CreateObject("Deep", data);
    EXPECT_EQ(scene.Find("/Manager/DataManager"), data);
    EXPECT_EQ(scene.Find("Manager/DataManager/Deep"), deep);
    EXPECT_EQ(manager->FindChild("DataManager/Deep"), deep);
    EXPECT_EQ(scene.Find("/Manager/Nope"), nullptr);
    data->SetActive(false);
    EXPECT_EQ(scene.Find("/Manager/DataManager"), nullptr);
    EXPECT_EQ(scene.Find("/Manager/DataManager", true), data);
    EXPECT_EQ(manager->FindChild("DataManager"), data);  // children are found inactive too
    EXPECT_EQ(scene.FindByName("Deep", true), deep);
}

// The order goes from a, b, c to c, a, b, then c, b, a, and finally b, c, a. Each move shifts the
// siblings in between, so indices stay without gaps.
TEST_F(SceneTest, SiblingOrder) {
    GameObject* p = scene.CreateObject("p");
    GameObject* a = scene.CreateObject("a", p);
    GameObject* b = scene.CreateObject("b", p);
    GameObject* c = scene.CreateObject("c", p);
    c->transform().SetAsFirstSibling();
    EXPECT_EQ(p->transform().GetChild(0), &c->transform());
    a->transform().SetAsLastSibling();
    EXPECT_EQ(b->transform().GetSiblingIndex(), 1);
    EXPECT_EQ(a->transform().GetSiblingIndex(), 2);
    b->transform().SetSiblingIndex(0);
    EXPECT_EQ(p->transform().GetChild(0), &b->transform());
}

TEST_F(SceneTest, InstantiateCopiesTreeAndRemapsInnerRefs) {
    Steps* tpl = Make("tpl");
    GameObject* inner = scene.CreateObject("inner", tpl->gameObject());
    inner->transform().SetLocalPosition({1, 2, 3});
    GameObject* outside = scene.CreateObject("outside");
    tpl->buddy = inner;
    GameObject* hidden = scene.CreateObject("hidden", tpl->gameObject());
    hidden->SetActive(false);
    // Drops the template's own callbacks, so the log below holds only those of the copy. The
    // copied tag is still "tpl".
    steps.clear();

    GameObject* copy = scene.Instantiate(*tpl->gameObject());
    auto* cs = copy->GetComponent<Steps>();
    ASSERT_NE(cs, nullptr);
    EXPECT_NE(cs, tpl);
    GameObject* copyInner = copy->FindChild("inner");
    ASSERT_NE(copyInner, nullptr);
    EXPECT_EQ(cs->buddy.Get(), copyInner);
    EXPECT_EQ(copyInner->transform().localPosition(), (Vector3{1, 2, 3}));
    EXPECT_FALSE(copy->FindChild("hidden")->activeSelf());
    // The copy has been awakened and enabled by the time Instantiate returns, without a step.
    EXPECT_EQ(steps, (std::vector<std::string>{"tpl.Awake", "tpl.OnEnable"}));

    tpl->buddy = outside;
    GameObject* copy2 = scene.Instantiate(*tpl->gameObject());
    EXPECT_EQ(copy2->GetComponent<Steps>()->buddy.Get(), outside);
}

TEST_F(SceneTest, NamedLayouts) {
    // Registered on the class and not on one scene. The builder gets the scene and parent to use
    // and must return the root it made, which is what CreateFromLayout hands back.
    Scene::RegisterLayout("TestPanel", [](Scene& s, GameObject* parent) {
        GameObject* root = s.CreateObject("TestPanel", parent);
        s.CreateObject("body", root);
        return root;
    });
    GameObject* holder = scene.CreateObject("holder");
    GameObject* made = scene.CreateFromLayout("TestPanel", holder);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parent(), holder);
    EXPECT_NE(made->FindChild("body"), nullptr);
    // An unknown name gives null, so callers have to check the result before using it.
    EXPECT_EQ(scene.CreateFromLayout("Missing"), nullptr);
}

// Each round makes 11 objects and destroys only the parent. A child left behind in each round
// would add up to 100 by the end.
TEST_F(SceneTest, ObjectCountStaysFlatOverManyCreateDestroyRounds) {
    for (int round = 0; round < 100; ++round) {
        GameObject* p = scene.CreateObject("p");
        for (int i = 0; i < 10; ++i) Make("x", p);
        scene.Destroy(p);
        loop.Step(0.01f);
    }
    EXPECT_EQ(scene.objectCount(), 0u);
}

TEST(TransformTest, WorldAndLocalValues) {
    Loop loop;
    Scene& scene = loop.scene();
    GameObject* parent = scene.CreateObject("p");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    parent->transform().SetLocalScale({2, 2, 1});
    GameObject* child = scene.CreateObject("c", parent);
    child->transform().SetLocalPosition({1, 0, 0});
    // Scale applies first, then rotation, then position: (1, 0, 0) becomes (2, 0, 0), turns by 90
    // degrees to (0, 2, 0), and moves to (10, 2, 0).
    Vector3 w = child->transform().position();
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 2, 1e-4);
    EXPECT_NEAR(child->transform().eulerAngles().z, 90, 1e-3);
    EXPECT_NEAR(child->transform().lossyScale().x, 2, 1e-6);

    // Reparenting keeps the world position unless asked otherwise.
    child->transform().SetParent(nullptr);
    // With no parent, local and world values are the same, so the local scale has to take over the
    // 2 that came from the parent.
    EXPECT_NEAR(child->transform().position().y, 2, 1e-4);
    EXPECT_NEAR(child->transform().localScale().x, 2, 1e-4);
    // Passing false keeps the local values instead, so the former world position (10, 2, 0) is now
    // read relative to the parent and the child moves in the world.
    child->transform().SetParent(&parent->transform(), false);
    EXPECT_NEAR(child->transform().localPosition().y, 2, 1e-4);

    // Takes a world position and has to undo the parent's transform. The offset (-10, 0) turned
    // back by 90 degrees is (0, 10), and halved by the scale it gives a local position of (0, 5).
    child->transform().SetPosition({0, 0, 0});
    EXPECT_NEAR(child->transform().position().x, 0, 1e-4);
    EXPECT_NEAR(child->transform().position().y, 0, 1e-4);

    // A negative scale mirrors.
    parent->transform().SetLocalEulerAngles({0, 0, 0});
    parent->transform().SetLocalScale({-1, 1, 1});
    // The parent is still at x = 10, so the child lands at 10 + (-1 * 3) = 7.
    child->transform().SetLocalPosition({3, 0, 0});
    EXPECT_NEAR(child->transform().position().x, 7, 1e-4);
}

// Angles come back between 0 and 360 whatever was put in: -90 returns as 270 and 450 as 90. The
// case with three different angles also needs Euler and EulerAngles to use the same axis order.
TEST(QuaternionTest, EulerRoundTripsIn0To360) {
    struct Case {
        Vector3 in, out;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},     {{0, 0, -90}, {0, 0, 270}}, {{0, 180, 0}, {0, 180, 0}},
        {{30, 45, 60}, {30, 45, 60}}, {{0, 0, 450}, {0, 0, 90}},  {{-30, 0, 0}, {330, 0, 0}},
    };
    for (auto& c : cases) {
        Vector3 e = Quaternion::Euler(c.in).EulerAngles();
        EXPECT_NEAR(e.x, c.out.x, 1e-3) << c.in.x << "," << c.in.y << "," << c.in.z;
        EXPECT_NEAR(e.y, c.out.y, 1e-3);
        EXPECT_NEAR(e.z, c.out.z, 1e-3);
    }
    // Rotation about z turns x toward y.
    Vector3 v = Quaternion::Euler(0, 0, 90) * Vector3{1, 0, 0};
    // Fixes the direction of rotation: (1, 0, 0) must turn to (0, 1, 0), where the opposite
    // direction would give y = -1.
    EXPECT_NEAR(v.y, 1, 1e-5);
}

}  // namespace
