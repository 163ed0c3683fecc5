#pragma once
// An orthographic camera: it sits at its transform's position and looks along its local +z, with y up.
// orthographicSize is half the visible height in world units; the visible width follows the screen's
// aspect, so a taller screen shows more of the world above and below, never less across.
//
// Screen points are pixels from the bottom-left corner (see Screen); their z is the distance in front
// of the camera along its view direction, as world points' z is in WorldToScreenPoint's result.
#include <cstdint>
#include <vector>

#include "engine/camera/Ray.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }
    // Camera::main() prefers a camera tagged main.
    bool taggedMain() const { return taggedMain_; }
    void SetTaggedMain(bool on) { taggedMain_ = on; }
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float d) { nearClipPlane_ = d; }
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float d) { farClipPlane_ = d; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color c) { backgroundColor_ = c; }

    // Screen width over height.
    float aspect() const;
    // Half the visible width in world units.
    float orthographicHalfWidth() const { return orthographicSize_ * aspect(); }

    // The first enabled camera (on an active object) tagged main, else the first enabled camera, in
    // creation order, of the running loop's scene; null when there is none.
    static Camera* main();
    // Enabled cameras on active objects, in creation order, of every scene.
    static const std::vector<Camera*>& allCameras();

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // Viewport points run from (0, 0) at the bottom-left to (1, 1) at the top-right.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // Starts on the near clip plane under the screen point and runs along the view direction.
    Ray ScreenPointToRay(Vector2 screen) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = 5;
    bool taggedMain_ = false;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000;
    Color backgroundColor_{0.19f, 0.3f, 0.47f, 1};
    uint64_t creationOrder_;
    bool registered_ = false;
};

}  // namespace engine
