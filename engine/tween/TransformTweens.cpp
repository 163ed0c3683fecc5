/*
 * Turns requests to move, rotate, scale, punch or shake a Transform into drivers that the
 * TweenManager runs. The public functions choose a driver or an accessor, and the Make helpers
 * check the target, build the driver and register it under the game object's id. A driver's Begin
 * records the starting pose, which Apply then reads, so Begin or From has to come before Apply.
 * From is the reverse entry: it takes the current pose as the end and moves the target to the
 * other one. Drivers keep a plain Transform pointer, so they must not be applied once the object
 * is gone.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueDriver.h"
#include "engine/util/Random.h"

namespace engine::Tweens {
namespace {

// ---- accessors for ValueDriver ----

struct WorldPosition {
    Transform* t;
    Vector3 Get() const { return t->position(); }
    void Set(Vector3 v) const { t->SetPosition(v); }
};

struct LocalPosition {
    Transform* t;
    Vector3 Get() const { return t->localPosition(); }
    void Set(Vector3 v) const { t->SetLocalPosition(v); }
};

// One axis only, so moves of different axes of one object run side by side.
struct PositionAxis {
    Transform* t;
    int axis;
    bool local;
    float Get() const {
        Vector3 p = local ? t->localPosition() : t->position();
        return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
    }
    void Set(float v) const {
        // The whole position is read again on every write, so the other two axes keep whatever
        // another tween has just given them. A vector cached at the start would undo those moves.
        Vector3 p = local ? t->localPosition() : t->position();
        (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = v;
        local ? t->SetLocalPosition(p) : t->SetPosition(p);
    }
};

struct LocalScale {
    Transform* t;
    Vector3 Get() const { return t->localScale(); }
    void Set(Vector3 v) const { t->SetLocalScale(v); }
};

// ---- drivers ----

class PositionDriverBase : public TweenDriver {
protected:
    PositionDriverBase(Transform* t, bool local) : t_(t), local_(local) {}
    Vector3 Get() const { return local_ ? t_->localPosition() : t_->position(); }
    void Set(Vector3 v) const { local_ ? t_->SetLocalPosition(v) : t_->SetPosition(v); }
    Transform* t_;
    bool local_;
};

class PathDriver final : public PositionDriverBase {
public:
    PathDriver(Transform* t, std::vector<Vector3> points, PathType type, bool local)
        : PositionDriverBase(t, local), points_(std::move(points)), type_(type) {}

    // The path is built here and not in the constructor because its first point is wherever the
    // target stands when the tween starts. Relative points are offsets from that start, not from
    // one another: from x = 1, points 2 and 5 give a path through 1, 3 and 6.
    void Begin(bool relative) override {
        const Vector3 start = Get();
        std::vector<Vector3> all;
        all.reserve(points_.size() + 1);
        all.push_back(start);
        for (const Vector3& p : points_) all.push_back(relative ? start + p : p);
        path_ = TweenPath(all, type_);
    }
    // The loop number is ignored, so later loops run over the same points again.
    void Apply(float p, int) override { Set(path_.Evaluate(p)); }

private:
    std::vector<Vector3> points_;
    PathType type_;
    TweenPath path_;
};

class JumpDriver final : public PositionDriverBase {
public:
    // At least one jump is needed, as zero would hold u at 0 in Apply and flatten the arc.
    JumpDriver(Transform* t, Vector3 end, float height, int jumps, bool local)
        : PositionDriverBase(t, local), end_(end), height_(height), jumps_(std::max(1, jumps)) {}

    void Begin(bool relative) override {
        start_ = Get();
        // The offset becomes an absolute end in place, so a relative jump relies on Begin running
        // once.
        if (relative) end_ = start_ + end_;
    }
    void Apply(float p, int loop) override {
        // Earlier loops shift the whole jump by the full distance: from 0 to 4, loop 2 at p = 0.5
        // gives 2 + 8 = 10.
        Vector3 v = tweenmath::Lerp(start_, end_, p) + (end_ - start_) * static_cast<float>(loop);
        // Each jump is a parabola over its share of the way; at the joints and at the end it is zero.
        float u = Mathf::Clamp01(p) * static_cast<float>(jumps_);
        // f is the progress within the current arc. With 2 jumps, p = 0.25 gives u = 0.5 and f =
        // 0.5, so 4 * f * (1 - f) is 1 and y rises by the full height. At p = 1, u is a whole
        // number and f is 0, which lands on the end. Because u is clamped, an ease that overshoots
        // cannot begin an extra arc.
        float f = u - std::floor(u);
        v.y += height_ * 4.0f * f * (1.0f - f);
        Set(v);
    }

private:
    Vector3 start_{};
    Vector3 end_;
    float height_;
    int jumps_;
};

// Expects unit quaternions. t may lie outside 0..1, which carries the turn past either end for
// eases that overshoot.
Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = Quaternion::Dot(a, b);
    // A quaternion and its negative are the same rotation; flipping b when the dot product is
    // negative picks the shorter way round.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    float wa, wb;
    // Above this limit the rotations are less than about 3.6 degrees apart and sin(theta) is too
    // near zero to divide by. Straight weights are close enough there, and the final normalising
    // restores unit length.
    if (d > 0.9995f) {
        wa = 1.0f - t;
        wb = t;
    } else {
        // theta is half the angle between the rotations. For 90 degrees apart and t = 0.5, both
        // weights are sin(22.5) / sin(45), about 0.541.
        float theta = std::acos(std::min(d, 1.0f));
        float s = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .Normalized();
}

// Fast blends between two stored rotations, so it turns by half a circle at most, overshoot aside.
// FastBeyond360 scales the Euler angles by the progress instead, because a quaternion cannot tell
// 720 degrees from none.
class RotateDriver final : public TweenDriver {
public:
    RotateDriver(Transform* t, Vector3 euler, RotateMode mode, bool local)
        : t_(t), euler_(euler), mode_(mode), local_(local) {}

    void Begin(bool relative) override {
        // From has already fixed both ends and placed the target at the start; capturing again
        // would lose the end it saved.
        if (fromDone_) return;
        start_ = Get();
        if (mode_ == RotateMode::Fast)
            end_ = relative ? start_ * Quaternion::Euler(euler_) : Quaternion::Euler(euler_);
    }
    void Apply(float p, int loop) override {
        if (mode_ == RotateMode::FastBeyond360) {
            // Incremental loops keep turning on from where the last loop ended.
            float turns = p + static_cast<float>(loop);
            // With 360 about z, p = 0.5 in loop 1 gives 1.5 turns, or 540 degrees. At zero the
            // start is written as captured, free of rounding.
            return Set(turns == 0.0f ? start_ : start_ * Quaternion::Euler(euler_ * turns));
        }
        // Both ends are written exactly as stored, so the blend leaves no rounding error in the
        // resting pose.
        if (p == 0.0f) return Set(start_);
        Set(p == 1.0f ? end_ : SlerpUnclamped(start_, end_, p));
    }
    bool From(bool relative) override {
        // FastBeyond360 has no stored end rotation to swap with, so the call is refused and the
        // target stays untouched.
        if (mode_ != RotateMode::Fast) return false;
        // The end is read on the first call alone. SetRelative may call From again, and by then
        // the transform holds the starting pose, not the one to return to.
        if (!fromDone_) {
            end_ = Get();
            fromDone_ = true;
        }
        start_ = relative ? end_ * Quaternion::Euler(euler_) : Quaternion::Euler(euler_);
        Set(start_);
        return true;
    }

private:
    Quaternion Get() const { return local_ ? t_->localRotation() : t_->rotation(); }
    void Set(Quaternion q) const { local_ ? t_->SetLocalRotation(q) : t_->SetRotation(q); }

    Transform* t_;
    Vector3 euler_;
    RotateMode mode_;
    bool local_;
    bool fromDone_ = false;
    Quaternion start_{};
    Quaternion end_{};
};

enum class Channel { Position, Rotation, Scale };

// Local position, rotation (as Euler offsets about the own axes) or scale, offset from where it began.
class OffsetDriver : public TweenDriver {
protected:
    OffsetDriver(Transform* t, Channel c) : t_(t), channel_(c) {}

    // Fills either startRotation_ or start_, depending on the channel; the other keeps its default
    // and is not read.
    void Capture() {
        if (channel_ == Channel::Rotation)
            startRotation_ = t_->localRotation();
        else
            start_ = channel_ == Channel::Position ? t_->localPosition() : t_->localScale();
    }
    // Writes the captured value itself, so the target rests exactly where it began, with no
    // rounding from adding or multiplying.
    void Restore() const { Offset({}, true); }
    // Offsets are applied to the captured start, not to the current value, so they do not pile up
    // from step to step. Other changes to the same channel are overwritten meanwhile.
    void Offset(Vector3 o, bool exact = false) const {
        switch (channel_) {
            case Channel::Position:
                t_->SetLocalPosition(exact ? start_ : start_ + o);
                break;
            case Channel::Scale:
                t_->SetLocalScale(exact ? start_ : start_ + o);
                break;
            case Channel::Rotation:
                t_->SetLocalRotation(exact ? startRotation_ : startRotation_ * Quaternion::Euler(o));
                break;
        }
    }

    Transform* t_;
    Channel channel_;
    Vector3 start_{};
    Quaternion startRotation_{};
};

class PunchDriver final : public OffsetDriver {
public:
    PunchDriver(Transform* t, Channel c, Vector3 amount, int vibrato, float elasticity)
        : OffsetDriver(t, c),
          amount_(amount),
          vibrato_(std::max(1, vibrato)),
          elasticity_(Mathf::Clamp01(elasticity)) {}

    void Begin(bool) override { Capture(); }
    void Apply(float p, int) override {
        // The negated test also sends a NaN progress to Restore. Past 1 the fade would turn
        // negative and swing the target again, so an overshooting ease simply rests.
        if (!(p > 0.0f) || p >= 1.0f) return Restore();
        // vibrato half-swings under a straight fade; the swings past the start are scaled by elasticity.
        float s = std::sin(Mathf::PI * static_cast<float>(vibrato_) * p);
        // With vibrato 10 and elasticity 0.5, p = 0.05 gives 0.95 of the amount, and p = 0.15
        // gives -0.5 * 0.85, or -0.425 of it.
        if (s < 0) s *= elasticity_;
        Offset(amount_ * (s * (1.0f - p)));
    }

private:
    Vector3 amount_;
    int vibrato_;
    float elasticity_;
};

class ShakeDriver final : public OffsetDriver {
public:
    ShakeDriver(Transform* t, Channel c, Vector3 strength, int vibrato, float randomness, Random& random)
        : OffsetDriver(t, c),
          strength_(strength),
          vibrato_(std::max(1, vibrato)),
          randomness_(Mathf::Clamp(randomness, 0.0f, 180.0f)),
          random_(random) {}

    // All random draws happen here, so Apply gives the same pose whenever it is asked for the same
    // progress.
    void Begin(bool) override {
        Capture();
        MakeOffsets();
    }
    void Apply(float p, int) override {
        // offsets_ is empty when the strength is zero on every axis, and the target then just
        // stays at its start.
        if (!(p > 0.0f) || p >= 1.0f || offsets_.empty()) return Restore();
        // Keyframes: rest, the offsets in turn, rest; straight lines between them.
        const size_t n = offsets_.size();
        // n offsets make n + 1 segments. With n = 4 and p = 0.5, x is 2.5, so k = 2 and f = 0.5:
        // halfway from offsets_[1] to offsets_[2].
        float x = p * static_cast<float>(n + 1);
        // A p just below 1 can round up to n + 1 in the product; without the limit, k - 1 would
        // then index past the last offset.
        size_t k = std::min(static_cast<size_t>(x), n);
        float f = x - static_cast<float>(k);
        Vector3 from = k == 0 ? Vector3{} : offsets_[k - 1];
        Vector3 to = k == n ? Vector3{} : offsets_[k];
        Offset(Vector3::LerpUnclamped(from, to, f));
    }

private:
    void MakeOffsets() {
        const bool on[3] = {strength_.x != 0, strength_.y != 0, strength_.z != 0};
        const int axes = int(on[0]) + int(on[1]) + int(on[2]);
        if (axes == 0) return;
        // Clears the axes without strength, so directions are normalised over the shaken axes
        // alone.
        auto mask = [&](Vector3 v) { return Vector3{on[0] ? v.x : 0, on[1] ? v.y : 0, on[2] ? v.z : 0}; };
        Vector3 dir;
        // Very short vectors are drawn again because they make a poor direction. The limit of 16
        // keeps the loop finite.
        for (int tries = 0; tries < 16 && dir.SqrMagnitude() < 0.01f; ++tries)
            dir = mask({random_.Range(-1.0f, 1.0f), random_.Range(-1.0f, 1.0f), random_.Range(-1.0f, 1.0f)});
        // If the draws still gave almost nothing, the diagonal of the shaken axes serves as the
        // first direction.
        dir = dir.SqrMagnitude() < 1e-6f ? mask(Vector3::One()).Normalized() : dir.Normalized();
        offsets_.reserve(static_cast<size_t>(vibrato_));
        for (int i = 0; i < vibrato_; ++i) {
            float size = 1.0f;
            if (i > 0) {
                // Roughly back the other way, turned by up to randomness degrees.
                Vector3 back = -dir;
                float angle = random_.Range(-randomness_, randomness_);
                // A single axis can only flip, so the random angle shortens the swing instead: 90
                // degrees gives 0.75 of the size, 180 gives 0.5.
                if (axes == 1) {
                    dir = back;
                    size = 1.0f - std::fabs(angle) / 360.0f;
                } else {
                    Vector3 axis;
                    if (axes == 2) {
                        // Turning about the one unused axis keeps the direction in the shaken
                        // plane; for x and y this is (0, 0, 1).
                        axis = Vector3{on[0] ? 0.0f : 1.0f, on[1] ? 0.0f : 1.0f, on[2] ? 0.0f : 1.0f};
                    } else {
                        Vector3 r{random_.Range(-1.0f, 1.0f), random_.Range(-1.0f, 1.0f),
                                  random_.Range(-1.0f, 1.0f)};
                        // The cross product is perpendicular to back, so the direction strays by
                        // the full angle. It vanishes if r is parallel to back; z is tried next,
                        // and x covers a back that itself lies along z.
                        axis = Vector3::Cross(back, r);
                        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(back, Vector3{0, 0, 1});
                        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3{1, 0, 0};
                    }
                    dir = mask(Quaternion::AngleAxis(angle, axis) * back).Normalized();
                    // A normalised direction has squared length 1, so a value under 0.5 means
                    // there was nothing left to normalise, and the plain reversal is used.
                    if (dir.SqrMagnitude() < 0.5f) dir = back;
                }
            }
            // With vibrato 4 the fades are 1, 0.75, 0.5 and 0.25. The last step to zero is the
            // closing segment in Apply.
            float fade = 1.0f - static_cast<float>(i) / static_cast<float>(vibrato_);
            offsets_.push_back(Vector3::Scale(strength_, dir) * (fade * size));
        }
    }

    Vector3 strength_;
    int vibrato_;
    float randomness_;
    // Held by reference and drawn from in Begin, so the source must still exist when the tween
    // starts.
    Random& random_;
    std::vector<Vector3> offsets_;
};

// ---- making ----

template <class Driver, class... Args>
Tween Make(Transform& t, float duration, Args&&... args) {
    TweenManager* m = ManagerFor(t);
    GameObject* go = t.gameObject();
    // A missing manager or a dead object yields an empty handle, on which chained options do
    // nothing.
    if (!m || !go || !go->IsAlive()) {
        if (!m) Log::Warning("Tween", "no loop runs tweens");
        return {};
    }
    // The transform's address always goes first, so a driver used here must take a Transform
    // pointer as its first constructor argument.
    return m->Create(std::make_unique<Driver>(&t, std::forward<Args>(args)...), duration, go->id());
}

template <class T, class Access>
Tween MakeValue(Transform& t, float duration, Access access, T end) {
    TweenManager* m = ManagerFor(t);
    GameObject* go = t.gameObject();
    if (!m || !go || !go->IsAlive()) {
        if (!m) Log::Warning("Tween", "no loop runs tweens");
        return {};
    }
    // The accessor is copied into the driver, so callers can pass a temporary; the Transform it
    // points to is not copied.
    return m->Create(std::make_unique<ValueDriver<T, Access>>(access, end), duration, go->id());
}

// The manager is fetched before Make runs because its random source is one of the driver's
// constructor arguments.
Tween MakeShake(Transform& t, Channel c, float duration, Vector3 strength, int vibrato, float randomness) {
    TweenManager* m = ManagerFor(t);
    if (!m) return {};
    return Make<ShakeDriver>(t, duration, c, strength, vibrato, randomness, m->random());
}

}  // namespace

Tween Move(Transform& t, Vector3 end, float duration) {
    return MakeValue<Vector3>(t, duration, WorldPosition{&t}, end);
}
Tween MoveX(Transform& t, float end, float duration) {
    return MakeValue<float>(t, duration, PositionAxis{&t, 0, false}, end);
}
Tween MoveY(Transform& t, float end, float duration) {
    return MakeValue<float>(t, duration, PositionAxis{&t, 1, false}, end);
}
Tween MoveZ(Transform& t, float end, float duration) {
    return MakeValue<float>(t, duration, PositionAxis{&t, 2, false}, end);
}
Tween LocalMove(Transform& t, Vector3 end, float duration) {
    return MakeValue<Vector3>(t, duration, LocalPosition{&t}, end);
}
Tween LocalMoveX(Transform& t, float end, float duration) {
    return MakeValue<float>(t, duration, PositionAxis{&t, 0, true}, end);
}
Tween LocalMoveY(Transform& t, float end, float duration) {
    return MakeValue<float>(t, duration, PositionAxis{&t, 1, true}, end);
}
Tween LocalMoveZ(Transform& t, float end, float duration) {
    return MakeValue<float>(t, duration, PositionAxis{&t, 2, true}, end);
}

Tween Jump(Transform& t, Vector3 end, float height, int numJumps, float duration) {
    return Make<JumpDriver>(t, duration, end, height, numJumps, false);
}
Tween LocalJump(Transform& t, Vector3 end, float height, int numJumps, float duration) {
    return Make<JumpDriver>(t, duration, end, height, numJumps, true);
}

Tween Path(Transform& t, std::vector<Vector3> points, float duration, PathType type, PathMode mode) {
    // Any mode other than Local runs in world space.
    return Make<PathDriver>(t, duration, std::move(points), type, mode == PathMode::Local);
}
Tween LocalPath(Transform& t, std::vector<Vector3> points, float duration, PathType type) {
    return Path(t, std::move(points), duration, type, PathMode::Local);
}

Tween Scale(Transform& t, Vector3 end, float duration) {
    return MakeValue<Vector3>(t, duration, LocalScale{&t}, end);
}
Tween Scale(Transform& t, float end, float duration) {
    return Scale(t, Vector3{end, end, end}, duration);
}
Tween ScaleBy(Transform& t, Vector3 by, float duration) {
    // SetRelative works here because the new tween has not begun; on an empty handle it does
    // nothing.
    return Scale(t, by, duration).SetRelative();
}

Tween Rotate(Transform& t, Vector3 euler, float duration, RotateMode mode) {
    return Make<RotateDriver>(t, duration, euler, mode, false);
}
Tween LocalRotate(Transform& t, Vector3 euler, float duration, RotateMode mode) {
    return Make<RotateDriver>(t, duration, euler, mode, true);
}

Tween PunchPosition(Transform& t, Vector3 amount, float duration, int vibrato, float elasticity) {
    return Make<PunchDriver>(t, duration, Channel::Position, amount, vibrato, elasticity);
}
Tween PunchRotation(Transform& t, Vector3 amount, float duration, int vibrato, float elasticity) {
    return Make<PunchDriver>(t, duration, Channel::Rotation, amount, vibrato, elasticity);
}
Tween PunchScale(Transform& t, Vector3 amount, float duration, int vibrato, float elasticity) {
    return Make<PunchDriver>(t, duration, Channel::Scale, amount, vibrato, elasticity);
}

Tween ShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness) {
    // Zero strength in z switches that axis off, so depth stays unchanged.
    return MakeShake(t, Channel::Position, duration, {strength, strength, 0}, vibrato, randomness);
}
Tween ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato, float randomness) {
    return MakeShake(t, Channel::Position, duration, strength, vibrato, randomness);
}
Tween ShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness) {
    // With z alone active, the shake takes the single-axis branch: it alternates sides, and
    // randomness varies the swing size.
    return MakeShake(t, Channel::Rotation, duration, {0, 0, strength}, vibrato, randomness);
}
Tween ShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato, float randomness) {
    return MakeShake(t, Channel::Rotation, duration, strength, vibrato, randomness);
}
Tween ShakeScale(Transform& t, float duration, float strength, int vibrato, float randomness) {
    return MakeShake(t, Channel::Scale, duration, {strength, strength, 0}, vibrato, randomness);
}
Tween ShakeScale(Transform& t, float duration, Vector3 strength, int vibrato, float randomness) {
    return MakeShake(t, Channel::Scale, duration, strength, vibrato, randomness);
}

}  // namespace engine::Tweens
