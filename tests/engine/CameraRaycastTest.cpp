/*
 * Casts rays at box colliders in a scene and checks which box is hit, where, and how far away.
 * Most tests place cards through the fixture, then ask for the name of the first hit along +z from
 * z -10, so a flat card at depth z lies at distance z + 10. The cases cover ordering, turned and
 * scaled transforms, colliders that are switched off, limits of reach and copied objects. One test
 * goes the whole way from a world point to a screen point, back to a ray and on to the card.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/BoxCollider.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Physics.h"
#include "engine/camera/Screen.h"
#include "engine/core/Loop.h"

using namespace engine;

namespace {

// Owns the loop and refers to its scene; the reference is initialised from the loop, so their
// order matters.
struct CameraRaycastTest : ::testing::Test {
    Loop loop;
    Scene& scene = loop.scene();

    // A card-like box: flat in z, 1 x 1.5, at a world position.
    BoxCollider* Card(const std::string& name, Vector3 at, GameObject* parent = nullptr) {
        GameObject* go = scene.CreateObject(name, parent);
        go->transform().SetPosition(at);
        return go->AddComponent<BoxCollider>(Vector3{1, 1.5f, 0});
    }
    // The name of what a ray straight along +z through (x, y) hits first, or "".
    std::string HitAt(float x, float y) {
        RaycastHit hit;
        // An empty result means a miss, so a test can check hits and misses with one comparison.
        if (!Physics::Raycast(Ray{{x, y, -10}, {0, 0, 1}}, &hit)) return "";
        return hit.object->name();
    }
};

}  // namespace

TEST_F(CameraRaycastTest, NearestOfOverlappingBoxesWinsWhateverTheOrder) {
    for (bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst ? "near created first" : "far created first");
        // Each round gets its own scene, so boxes from the round before cannot add to the two hits
        // expected.
        Loop fresh;
        Scene& s = fresh.scene();
        auto make = [&](const char* name, float z) {
            GameObject* go = s.CreateObject(name);
            go->transform().SetPosition({0, 0, z});
            go->AddComponent<BoxCollider>(Vector3{1, 1.5f, 0});
        };
        if (nearFirst) make("near", -0.3f);
        make("far", 0);
        if (!nearFirst) make("near", -0.3f);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(Ray{{0.2f, 0.2f, -10}, {0, 0, 1}}, &hit));
        EXPECT_EQ(hit.object->name(), "near");
        // From z -10 to the near box at z -0.3 is 9.7.
        EXPECT_NEAR(hit.distance, 9.7f, 1e-4f);
        EXPECT_NEAR(hit.point.z, -0.3f, 1e-4f);
        std::vector<RaycastHit> all = Physics::RaycastAll(Ray{{0.2f, 0.2f, -10}, {0, 0, 1}});
        ASSERT_EQ(all.size(), 2u);
        // RaycastAll gives the hits by distance, nearest first, even when the far box was created
        // first.
        EXPECT_EQ(all[0].object->name(), "near");
        EXPECT_EQ(all[1].object->name(), "far");
    }
}

TEST_F(CameraRaycastTest, EquallyNearBoxesGoToTheOneCreatedFirst) {
    Card("first", {0, 0, 0});
    // Turning about z leaves the card flat at z 0, so both boxes lie 10 away and only the order of
    // creation can decide.
    Card("second", {0.3f, 0, 0})->transform().SetEulerAngles({0, 0, 45});
    EXPECT_EQ(HitAt(0.2f, 0), "first");
}

TEST_F(CameraRaycastTest, CardTurnedAboutYIsHitOnItsTurnedFace) {
    BoxCollider* card = Card("card", {0, 0, 0});
    // cos 60 is 0.5, so the card of width 1 covers world x from -0.25 to 0.25.
    card->transform().SetEulerAngles({0, 60, 0});  // seen edge-on-ish: half as wide
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray{{0.2f, 0.5f, -10}, {0, 0, 1}}, &hit));
    // The face's local x of 0.4 sits at world x 0.2 and z -0.4 * sin 60.
    EXPECT_NEAR(hit.point.x, 0.2f, 1e-4f);
    EXPECT_NEAR(hit.point.z, -0.34641f, 1e-4f);
    EXPECT_NEAR(hit.distance, 10 - 0.34641f, 1e-4f);
    EXPECT_EQ(HitAt(0.3f, 0), "");  // local x 0.6: past the edge
}

TEST_F(CameraRaycastTest, ScaledAndRotatedParentsCarryTheBox) {
    GameObject* board = scene.CreateObject("board");
    // Scale applies before rotation: the child's local (1, 0) becomes (2, 0), and the quarter turn
    // takes it to (0, 2).
    board->transform().SetLocalScale({2, 2, 1});
    board->transform().SetLocalEulerAngles({0, 0, 90});
    GameObject* child = scene.CreateObject("child", board);
    child->transform().SetLocalPosition({1, 0, 0});
    child->AddComponent<BoxCollider>(Vector3{1, 1, 1});
    // Local x 1 of the board is world (0, 2); the box spans 2 x 2 world units around it.
    struct Probe {
        // The box covers x from -1 to 1 and y from 1 to 3. Apart from the centre, the probes lie
        // 0.1 inside or outside its edges.
        float x, y;
        bool hit;
    };
    for (Probe p : std::vector<Probe>{{0, 2, true},
                                      {0.9f, 2.9f, true},
                                      {-0.9f, 1.1f, true},
                                      {1.1f, 2, false},
                                      {0, 0.9f, false},
                                      {0, 3.1f, false}}) {
        SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y));
        EXPECT_EQ(HitAt(p.x, p.y) == "child", p.hit);
    }
    // A box offset by its centre moves with the same transforms.
    child->GetComponent<BoxCollider>()->SetCenter({0, 1, 0});  // local +y of the board is world -x
    // The centre's offset of 1 is doubled by the board's scale and turned to world -x, so the box
    // now covers x from -3 to -1. The next probe, at x 0.5, was inside it before the move.
    EXPECT_EQ(HitAt(-2, 2), "child");
    EXPECT_EQ(HitAt(0.5f, 2), "");
}

TEST_F(CameraRaycastTest, DisabledInactiveAndDestroyedCollidersAreNotHit) {
    // The three cards share x and y and differ only in depth, so taking one away uncovers the
    // next.
    BoxCollider* top = Card("top", {0, 0, -0.2f});
    BoxCollider* middle = Card("middle", {0, 0, -0.1f});
    GameObject* group = scene.CreateObject("group");
    Card("bottom", {0, 0, 0}, group);
    EXPECT_EQ(HitAt(0, 0), "top");
    top->SetEnabled(false);
    EXPECT_EQ(HitAt(0, 0), "middle");
    middle->gameObject()->SetActive(false);
    EXPECT_EQ(HitAt(0, 0), "bottom");
    group->SetActive(false);  // an inactive parent hides its children's colliders too
    EXPECT_EQ(HitAt(0, 0), "");
    top->SetEnabled(true);
    EXPECT_EQ(HitAt(0, 0), "top");
    scene.DestroyImmediate(top->gameObject());
    // The hit is gone without a loop step: immediate destruction takes the collider out at once.
    // The pointer to it must not be used after this.
    EXPECT_EQ(HitAt(0, 0), "");
}

TEST_F(CameraRaycastTest, OnlyWhatLiesAheadWithinReachIsHit) {
    Card("behind", {0, 0, -20});
    GameObject* big = scene.CreateObject("around");
    // The box spans z from -12 to -8, and the ray starts in its middle at -10. A box that holds
    // the origin is passed over, so the card behind it is found.
    big->transform().SetPosition({5, 0, -10});
    big->AddComponent<BoxCollider>(Vector3{4, 4, 4});  // holds the ray's origin
    Card("ahead", {5, 0, 2});
    // At x 0 the only box in line is at z -20, behind the start; the big one begins at x 3.
    EXPECT_EQ(HitAt(0, 0), "");
    EXPECT_EQ(HitAt(5, 0), "ahead");
    // The card at z 2 is 12 away, so a reach of 11.5 falls short and 12.5 is enough. Null is
    // accepted for the hit when only the answer matters.
    EXPECT_FALSE(Physics::Raycast(Ray{{5, 0, -10}, {0, 0, 1}}, nullptr, 11.5f));
    EXPECT_TRUE(Physics::Raycast(Ray{{5, 0, -10}, {0, 0, 1}}, nullptr, 12.5f));
    // A direction need not be of unit length; distances are world units all the same.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray{{5, 0, -10}, {0, 0, 4}}, &hit));
    // Counted in lengths of the direction vector this would be 3; the result is 12 because
    // distance is measured in world units.
    EXPECT_NEAR(hit.distance, 12, 1e-4f);
}

TEST_F(CameraRaycastTest, TapOnTheScreenFindsTheCardUnderIt) {
    Screen::SetSize(1080, 1920);
    GameObject* camObject = scene.CreateObject("Main Camera");
    camObject->transform().SetPosition({0, 0, -10});
    auto* cam = camObject->AddComponent<Camera>();
    // Half the view's height is 8, and at 1080 by 1920 half its width is 4.5, so both cards are in
    // view.
    cam->SetOrthographicSize(8);
    cam->SetTaggedMain(true);
    Card("card", {3, -2, 0});
    Card("other", {-3, 2, 0});
    // The point is 0.3 right of the card's centre and 0.6 below it, inside its half size of 0.5 by
    // 0.75. Swapped axes or a flipped y would miss it.
    Vector3 screen = Camera::main()->WorldToScreenPoint({3.3f, -2.6f, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Camera::main()->ScreenPointToRay(screen.xy()), &hit));
    EXPECT_EQ(hit.object->name(), "card");
    EXPECT_EQ(hit.collider, hit.object->GetComponent<BoxCollider>());
    // The screen size is shared by all tests, so the reference size is put back.
    Screen::SetSize(Screen::ReferenceWidth, Screen::ReferenceHeight);
}

TEST_F(CameraRaycastTest, CopiedTemplateCollidersAreHitAsTheirOwn) {
    BoxCollider* original = Card("template", {0, 0, 0});
    original->SetSize({2, 2, 0});
    // With the original out of the way, a hit at the same place can only come from the copy.
    original->gameObject()->SetActive(false);
    GameObject* copy = scene.Instantiate(*original->gameObject());
    copy->SetName("copy");
    copy->SetActive(true);
    // At 0.9 the point is outside the card's first size and inside the 2 by 2 one, so the changed
    // size must have been copied too.
    EXPECT_EQ(HitAt(0.9f, 0.9f), "copy");
    EXPECT_NE(copy->GetComponent<BoxCollider>(), original);
}
