#pragma once
// The driver of tweens between two values of one type (float, Vector2, Vector3, Color) read and
// written through an accessor with Get() and Set(value): the start is read when the tween starts.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenDriver.h"

namespace engine {

namespace tweenmath {

inline float Add(float a, float b) {
    return a + b;
}
inline Vector2 Add(Vector2 a, Vector2 b) {
    return a + b;
}
inline Vector3 Add(Vector3 a, Vector3 b) {
    return a + b;
}
inline Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline float Sub(float a, float b) {
    return a - b;
}
inline Vector2 Sub(Vector2 a, Vector2 b) {
    return a - b;
}
inline Vector3 Sub(Vector3 a, Vector3 b) {
    return a - b;
}
inline Color Sub(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
inline float Mul(float a, float k) {
    return a * k;
}
inline Vector2 Mul(Vector2 a, float k) {
    return a * k;
}
inline Vector3 Mul(Vector3 a, float k) {
    return a * k;
}
inline Color Mul(Color a, float k) {
    return {a.r * k, a.g * k, a.b * k, a.a * k};
}

// Exact at both ends: a + (b - a) * 1 need not equal b in floating point.
template <class T>
T Lerp(T a, T b, float p) {
    if (p == 1.0f) return b;
    if (p == 0.0f) return a;
    return Add(a, Mul(Sub(b, a), p));
}

}  // namespace tweenmath

template <class T, class Access>
class ValueDriver final : public TweenDriver {
public:
    ValueDriver(Access access, T given) : access_(access), given_(given) {}

    void Begin(bool relative) override {
        if (fromDone_) return;
        start_ = access_.Get();
        end_ = relative ? tweenmath::Add(start_, given_) : given_;
    }

    void Apply(float p, int loop) override {
        T a = start_;
        T b = end_;
        if (loop != 0) {
            T shift = tweenmath::Mul(tweenmath::Sub(end_, start_), static_cast<float>(loop));
            a = tweenmath::Add(a, shift);
            b = tweenmath::Add(b, shift);
        }
        access_.Set(tweenmath::Lerp(a, b, p));
    }

    bool From(bool relative) override {
        if (!fromDone_) {
            end_ = access_.Get();
            fromDone_ = true;
        }
        start_ = relative ? tweenmath::Add(end_, given_) : given_;
        access_.Set(start_);
        return true;
    }

private:
    Access access_;
    T given_;
    T start_{};
    T end_{};
    bool fromDone_ = false;
};

}  // namespace engine
