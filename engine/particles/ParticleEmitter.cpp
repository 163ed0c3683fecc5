/*
 * Each Update first ages, moves and drops the live particles, then turns the elapsed time into new
 * ones, so a particle emitted by the rate stays at age 0 until the next frame. The burst, the rate
 * and outside callers add particles through Emit, which applies the maxParticles limit. The
 * playing flag gates only the second half of Update, so particles already out keep moving after
 * emission ends.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Loop.h"
#include "engine/scene/Transform.h"

namespace engine {

ParticleEmitter::ParticleEmitter(const ParticleEmitter& other)
    : CloneableComponent<ParticleEmitter>(other),
      playOnAwake_(other.playOnAwake_),
      emissionRate_(other.emissionRate_),
      burstCount_(other.burstCount_),
      duration_(other.duration_),
      lifetime_(other.lifetime_),
      startVelocity_(other.startVelocity_),
      velocitySpread_(other.velocitySpread_),
      gravity_(other.gravity_),
      maxParticles_(other.maxParticles_),
      random_(other.random_) {}

void ParticleEmitter::OnEnable() {
    if (playOnAwake_) Play();
}

void ParticleEmitter::OnDisable() {
    Stop(true);
}

void ParticleEmitter::Play() {
    if (!isActiveAndEnabled()) return;
    playing_ = true;
    playTime_ = 0;
    emitDebt_ = 0;
    Emit(burstCount_);
}

void ParticleEmitter::Stop(bool clear) {
    playing_ = false;
    emitDebt_ = 0;
    if (clear) Clear();
}

void ParticleEmitter::Emit(int count) {
    if (count <= 0 || !gameObject()) return;
    Vector3 at = transform().position();
    // An axis without spread draws no random number, so for a given seed the sequence depends on
    // which axes have one.
    auto spread = [this](float range) { return range == 0 ? 0.0f : random_.Range(-range, range); };
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles_; ++i) {
        Vector3 v = startVelocity_ +
                    Vector3{spread(velocitySpread_.x), spread(velocitySpread_.y), spread(velocitySpread_.z)};
        particles_.push_back({at, v, 0, lifetime_});
    }
}

void ParticleEmitter::Update() {
    const float dt = loop().deltaTime();
    if (dt <= 0) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity_ * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (!playing_) return;
    float emitting = dt;
    // The last frame counts only up to the end: with duration 1, playTime_ 0.95 and dt 0.1, it
    // emits for 0.05 s.
    if (duration_ > 0) emitting = std::min(dt, std::max(0.0f, duration_ - playTime_));
    playTime_ += dt;
    emitDebt_ += emissionRate_ * emitting;
    // Whole particles are emitted and the fraction carried over: at rate 10 and dt 0.016 the debt
    // grows by 0.16, so the seventh frame reaches 1.12, emits one and keeps 0.12.
    auto whole = static_cast<int>(std::floor(emitDebt_));
    emitDebt_ -= static_cast<float>(whole);
    Emit(whole);
    if (duration_ > 0 && playTime_ >= duration_) playing_ = false;
}

}  // namespace engine
