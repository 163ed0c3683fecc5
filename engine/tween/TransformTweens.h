#pragma once
// Tweens of a Transform: moves, jumps, paths, scales, rotations, punches and shakes. Each is keyed by
// the transform's game object, so Tweens::Kill(transform) and the object's destruction end them.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"

namespace engine {

class Transform;

enum class RotateMode {
    Fast,           // to the given angles, the shortest way
    FastBeyond360,  // by the given angles, added about the object's own axes (720 about z spins twice)
};

// Positions are world positions unless the name says Local; punches and shakes work in local space.
namespace Tweens {

Tween Move(Transform& t, Vector3 end, float duration);
Tween MoveX(Transform& t, float end, float duration);
Tween MoveY(Transform& t, float end, float duration);
Tween MoveZ(Transform& t, float end, float duration);
Tween LocalMove(Transform& t, Vector3 end, float duration);
Tween LocalMoveX(Transform& t, float end, float duration);
Tween LocalMoveY(Transform& t, float end, float duration);
Tween LocalMoveZ(Transform& t, float end, float duration);

// Moves to end while y arcs numJumps times, each arc rising height above the straight line; the
// ease sets the pace along the whole jump.
Tween Jump(Transform& t, Vector3 end, float height, int numJumps, float duration);
Tween LocalJump(Transform& t, Vector3 end, float height, int numJumps, float duration);

// From the position when the tween starts through every point, at constant speed, in full 3D.
Tween Path(Transform& t, std::vector<Vector3> points, float duration, PathType type = PathType::CatmullRom,
           PathMode mode = PathMode::World);
Tween LocalPath(Transform& t, std::vector<Vector3> points, float duration,
                PathType type = PathType::CatmullRom);

// Local scale.
Tween Scale(Transform& t, Vector3 end, float duration);
Tween Scale(Transform& t, float end, float duration);
// Local scale, by the given amount added to the scale at the start.
Tween ScaleBy(Transform& t, Vector3 by, float duration);

Tween Rotate(Transform& t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);

// Swings towards amount and back, vibrato times over the duration with shrinking swings, and comes
// to rest exactly where it started. Elasticity (0..1) is how far each swing goes past the start.
// The rotation amount is in Euler degrees about the object's own axes.
Tween PunchPosition(Transform& t, Vector3 amount, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Transform& t, Vector3 amount, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Transform& t, Vector3 amount, float duration, int vibrato = 10, float elasticity = 1);

// Jitters in random directions, vibrato times, fading out, and ends exactly where it started.
// Randomness (0..180 degrees) is how far each change of direction strays from straight back.
// The single-number strength shakes in the screen plane: position and scale in x and y, rotation
// about z (strength in degrees). The random numbers come from the manager's seeded source.
Tween ShakePosition(Transform& t, float duration, float strength = 1, int vibrato = 10,
                    float randomness = 90);
Tween ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90);
Tween ShakeRotation(Transform& t, float duration, float strength = 90, int vibrato = 10,
                    float randomness = 90);
Tween ShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90);
Tween ShakeScale(Transform& t, float duration, float strength = 1, int vibrato = 10, float randomness = 90);
Tween ShakeScale(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90);

}  // namespace Tweens
}  // namespace engine
