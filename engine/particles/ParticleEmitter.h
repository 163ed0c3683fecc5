#pragma once
// A small particle effect that plays while its object is active: it emits particles at its world
// position at a rate (plus a burst when it starts), moves them by their velocity and gravity on the game
// clock and drops them when their lifetime is over. Deactivating the object or disabling the component
// stops it and clears its particles; enabling it again starts it anew when playOnAwake is set. Drawing
// reads particles().
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/particles/Particle.h"
#include "engine/scene/Component.h"
#include "engine/util/Random.h"

namespace engine {

class ParticleEmitter : public CloneableComponent<ParticleEmitter> {
public:
    ParticleEmitter() = default;
    // A copy has the same settings and starts with no particles, not playing.
    ParticleEmitter(const ParticleEmitter& other);

    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
    // Particles per second while playing.
    float emissionRate() const { return emissionRate_; }
    void SetEmissionRate(float perSecond) { emissionRate_ = perSecond < 0 ? 0 : perSecond; }
    // Particles emitted at once when it starts playing.
    int burstCount() const { return burstCount_; }
    void SetBurstCount(int count) { burstCount_ = count < 0 ? 0 : count; }
    // Seconds it emits for once started; 0 or less: until stopped.
    float duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    float lifetime() const { return lifetime_; }
    void SetLifetime(float seconds) { lifetime_ = seconds; }
    Vector3 startVelocity() const { return startVelocity_; }
    void SetStartVelocity(Vector3 v) { startVelocity_ = v; }
    // Each axis of a new particle's velocity varies by up to this much either way.
    Vector3 velocitySpread() const { return velocitySpread_; }
    void SetVelocitySpread(Vector3 v) { velocitySpread_ = v; }
    Vector3 gravity() const { return gravity_; }
    void SetGravity(Vector3 g) { gravity_ = g; }
    // Emission beyond this many live particles is dropped.
    int maxParticles() const { return maxParticles_; }
    void SetMaxParticles(int n) { maxParticles_ = n < 0 ? 0 : n; }

    // Starts emitting from the beginning (with the burst); does nothing while the emitter is inactive.
    void Play();
    // Stops emitting; live particles play out their lifetime unless clear is set.
    void Stop(bool clear = false);
    // Drops every live particle.
    void Clear() { particles_.clear(); }
    // Emitting now (stopped, or its duration over, reads false).
    bool isPlaying() const { return playing_; }
    // Adds count particles at once (up to maxParticles).
    void Emit(int count);

    const std::vector<Particle>& particles() const { return particles_; }
    size_t particleCount() const { return particles_.size(); }

    // Fixes the random spread so a test or a replay sees the same particles.
    void SetSeed(unsigned seed) { random_.Seed(seed); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool playOnAwake_ = true;
    float emissionRate_ = 10;
    int burstCount_ = 0;
    float duration_ = 0;
    float lifetime_ = 1;
    Vector3 startVelocity_{0, 1, 0};
    Vector3 velocitySpread_{};
    Vector3 gravity_{};
    int maxParticles_ = 100;

    bool playing_ = false;
    float playTime_ = 0;
    float emitDebt_ = 0;  // fractional particles owed by the rate
    std::vector<Particle> particles_;
    Random random_;
};

}  // namespace engine
