// The camera on screens taller than 16:9 widens its view from 18 at 16:9; 16:9 and wider keep their size.
#include "foundation/SetSize.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Loop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace foundationtest {
namespace {

// A tall screen gets height / width / (16/9) * 18: 1080x2160 has ratio 2, so 2 / 1.7777778 * 18 =
// 20.25. At exactly 16:9 the passed size 16 comes back, not 18.
TEST(SetSizeTest, TallerScreensWidenTheViewAndOthersKeepTheCamerasSize) {
    struct Case {
        int width, height;
        float size;
    };
    for (const Case& c : std::vector<Case>{{1080, 2160, 20.25f},
                                           {1080, 1920, 16},
                                           {720, 1280, 16},
                                           {1024, 720, 16},
                                           {768, 1024, 16},
                                           {1125, 2436, 2436.0f / 1125.0f / 1.7777778f * 18}})
        EXPECT_FLOAT_EQ(SetSize::SizeFor(c.width, c.height, 16), c.size) << c.width << "x" << c.height;
}

TEST(SetSizeTest, TheComponentSetsTheCameraOfItsObjectWhenItIsCreated) {
    // The screen size is set first because the component reads it as it is created.
    engine::Screen::SetSize(1080, 2160);
    engine::Loop loop;
    engine::GameObject* object = loop.scene().CreateObject("Camera");
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(16);
    // Inactive while SetSize is added, so its set-up runs on reactivation, after the camera has
    // its size of 16.
    object->SetActive(false);
    object->AddComponent<SetSize>();
    object->SetActive(true);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 20.25f);
    // The screen size is static and outlives the test, so a 16:9 size replaces the tall one.
    engine::Screen::SetSize(720, 1280);
}

}  // namespace
}  // namespace foundationtest
