/*
 * Checks how an orthographic camera maps between screen pixels and world points, and which camera
 * counts as the main one. Tests set the global screen size, place cameras through the fixture and
 * compare mapped points with values worked out from the aspect. In a screen point x and y are
 * pixels counted from the lower left corner, and z is the distance in front of the camera. The
 * fixture puts the reference size back after each test, which the test of the starting size relies
 * on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Loop.h"

using namespace engine;

namespace {

// Compares each axis by itself, so a failure shows which one is off.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct CameraTest : ::testing::Test {
    Loop loop;
    Scene& scene = loop.scene();
    void TearDown() override { Screen::SetSize(Screen::ReferenceWidth, Screen::ReferenceHeight); }
    Camera* MakeCamera(const char* name, Vector3 position, float size) {
        GameObject* go = scene.CreateObject(name);
        go->transform().SetPosition(position);
        auto* cam = go->AddComponent<Camera>();
        // The orthographic size is half the height of the view, in world units.
        cam->SetOrthographicSize(size);
        return cam;
    }
};

}  // namespace

TEST_F(CameraTest, ScreenStartsAtTheReferenceResolution) {
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_EQ(Screen::height(), 1280);
    EXPECT_FLOAT_EQ(Screen::aspect(), 720.0f / 1280.0f);
}

TEST_F(CameraTest, HeightIsFixedAndWidthFollowsTheAspect) {
    Camera* cam = MakeCamera("cam", {2, 3, -10}, 6);
    // The aspect is 1.25, so a half height of 6 gives a half width of 7.5.
    Screen::SetSize(1000, 800);
    // Screen corners and centre at 10 units in front of the camera.
    ExpectNear(cam->ScreenToWorldPoint({0, 0, 10}), {2 - 7.5f, 3 - 6, 0});
    ExpectNear(cam->ScreenToWorldPoint({1000, 800, 10}), {2 + 7.5f, 3 + 6, 0});
    // The middle pixel stays on the camera's axis; a distance of 4 from z -10 gives z -6.
    ExpectNear(cam->ScreenToWorldPoint({500, 400, 4}), {2, 3, -6});
    // The aspect drops to 0.5: the half width becomes 3 and the half height stays 6.
    Screen::SetSize(400, 800);
    ExpectNear(cam->ScreenToWorldPoint({400, 800, 10}), {2 + 3, 3 + 6, 0});
    EXPECT_FLOAT_EQ(cam->orthographicHalfWidth(), 3);
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    Screen::SetSize(1080, 2340);
    Camera* plain = MakeCamera("plain", {0.5f, -1, -10}, 9);
    Camera* turned = MakeCamera("turned", {4, 4, -20}, 12);
    turned->transform().SetEulerAngles({0, 0, 30});  // rolled: the view turns with it
    // The third point, at y 10, is above the plain camera's view, which ends at y 8. Points off
    // the screen must survive the round trip too, so nothing may be clamped.
    const std::vector<Vector3> worldPoints = {{0, 0, 0}, {3.25f, -7.5f, -1}, {-4, 10, 5}, {0.5f, -1, -9.5f}};
    for (Camera* cam : {plain, turned}) {
        for (Vector3 w : worldPoints) {
            Vector3 s = cam->WorldToScreenPoint(w);
            // Depth is measured along z, which a roll about z leaves alone, so one formula fits
            // both cameras.
            EXPECT_NEAR(s.z, w.z - cam->transform().position().z, 1e-3f);
            ExpectNear(cam->ScreenToWorldPoint(s), w);
        }
    }
    // The rolled camera's right edge is its own x axis turned by 30 degrees.
    Vector3 right = turned->ScreenToWorldPoint({1080, 1170, 20}) - Vector3{4, 4, 0};
    // About 5.538; turned by 30 degrees, the edge lies 4.796 to the right and 2.769 up.
    float halfWidth = 12 * 1080.0f / 2340.0f;
    ExpectNear(right, {halfWidth * 0.8660254f, halfWidth * 0.5f, 0});
}

TEST_F(CameraTest, RayStartsOnTheNearPlaneAndLooksAlongPlusZ) {
    Screen::SetSize(800, 1200);
    Camera* cam = MakeCamera("cam", {0, 0, -10}, 6);
    Ray ray = cam->ScreenPointToRay({600, 300});
    // The half width is 4. Pixel 600 of 800 is halfway from the centre to the right edge, x 2;
    // pixel 300 of 1200 is halfway down, y -3.
    ExpectNear(ray.origin, {2, -3, -10 + cam->nearClipPlane()});
    ExpectNear(ray.direction, {0, 0, 1});
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraAmongEnabledOnes) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera("first", {}, 5);
    Camera* tagged = MakeCamera("tagged", {}, 5);
    // With no camera tagged, the one created first is main.
    EXPECT_EQ(Camera::main(), first);
    tagged->SetTaggedMain(true);
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    tagged->SetEnabled(true);
    tagged->gameObject()->SetActive(false);
    // An inactive object rules its camera out just as disabling the camera does, even though the
    // tag is still set.
    EXPECT_EQ(Camera::main(), first);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    tagged->gameObject()->SetActive(true);
    first->gameObject()->SetActive(true);
    EXPECT_EQ(Camera::main(), tagged);
    scene.DestroyImmediate(tagged->gameObject());
    // The choice must not hold on to a destroyed camera; the untagged one takes over at once.
    EXPECT_EQ(Camera::main(), first);
}
