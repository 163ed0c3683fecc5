/*
 * Drives a particle emitter through a Loop and its Scene and checks when it plays, how its
 * particles move and age, and what limits their number. Make builds an emitter that gives 8
 * particles a second, and Steps runs frames of 0.125 s unless told otherwise, so one particle
 * falls due per default frame. The frame times and lifetimes are exact in binary, which lets the
 * tests expect exact counts.
 */
#include <gtest/gtest.h>

#include "engine/core/Loop.h"
#include "engine/particles/ParticleEmitter.h"

using namespace engine;

namespace {

struct ParticleEmitterTest : ::testing::Test {
    Loop loop;
    // Refers into loop, so loop has to be declared first: members are initialised in order of
    // declaration.
    Scene& scene = loop.scene();
    void Steps(int n, float dt = 0.125f) {
        for (int i = 0; i < n; ++i) loop.Step(dt);
    }
    ParticleEmitter* Make(bool playOnAwake = true) {
        GameObject* go = scene.CreateObject("effect");
        go->transform().SetPosition({1, 2, 0});
        // Kept inactive during setup, so that play-on-awake acts only at SetActive(true), when the
        // rate and lifetime are already in place.
        go->SetActive(false);
        auto* e = go->AddComponent<ParticleEmitter>();
        e->SetPlayOnAwake(playOnAwake);
        e->SetEmissionRate(8);
        e->SetLifetime(0.5f);
        go->SetActive(true);
        return e;
    }
};

}  // namespace

TEST_F(ParticleEmitterTest, PlaysWhileActiveAndStopsAndClearsWhenDeactivated) {
    ParticleEmitter* e = Make();
    EXPECT_TRUE(e->isPlaying());
    Steps(2);  // one particle per eighth of a second
    EXPECT_EQ(e->particleCount(), 2u);
    Steps(8);  // each lives half a second: four at a time
    EXPECT_EQ(e->particleCount(), 4u);

    e->gameObject()->SetActive(false);
    EXPECT_FALSE(e->isPlaying());
    EXPECT_EQ(e->particleCount(), 0u);
    Steps(4);
    EXPECT_EQ(e->particleCount(), 0u);

    e->gameObject()->SetActive(true);  // starts anew
    EXPECT_TRUE(e->isPlaying());
    Steps(1);
    EXPECT_EQ(e->particleCount(), 1u);
}

TEST_F(ParticleEmitterTest, ParticlesMoveFromTheEmitterAndAgeOut) {
    ParticleEmitter* e = Make(false);
    e->SetStartVelocity({2, 0, 0});
    e->SetGravity({0, -8, 0});
    e->SetLifetime(1);
    e->Emit(1);
    ASSERT_EQ(e->particleCount(), 1u);
    EXPECT_EQ(e->particles()[0].position, (Vector3{1, 2, 0}));
    Steps(2, 0.25f);
    const Particle& p = e->particles()[0];
    EXPECT_FLOAT_EQ(p.age, 0.5f);
    EXPECT_FLOAT_EQ(p.position.x, 2);
    EXPECT_FLOAT_EQ(p.velocity.y, -4);
    // The velocity is -2 after the first step and -4 after the second, so the particle falls 2 *
    // 0.25 = 0.5 and then 4 * 0.25 = 1.
    EXPECT_FLOAT_EQ(p.position.y, 2 - 0.5f - 1);  // semi-implicit: velocity first, then position
    Steps(2, 0.25f);
    // The age is now exactly the lifetime of 1, and that is already enough for removal.
    EXPECT_EQ(e->particleCount(), 0u);
    EXPECT_FALSE(e->isPlaying());  // emitting only when played
}

TEST_F(ParticleEmitterTest, BurstDurationCapAndStop) {
    ParticleEmitter* e = Make(false);
    e->SetBurstCount(5);
    e->SetDuration(0.25f);
    e->SetMaxParticles(6);
    e->SetLifetime(10);
    e->Play();
    EXPECT_EQ(e->particleCount(), 5u);
    Steps(4);  // 0.25 s of emission at 8 a second gives two more, capped at six
    EXPECT_EQ(e->particleCount(), 6u);
    EXPECT_FALSE(e->isPlaying());

    e->SetMaxParticles(100);
    e->SetDuration(0);
    e->Play();  // starts over: a new burst
    // The six particles from before are still within their 10 s and stay, so the burst makes 6 + 5
    // = 11. Under the old cap of six it would have had no room.
    EXPECT_EQ(e->particleCount(), 11u);
    e->Stop();  // particles alive play out their lifetime
    Steps(4);
    EXPECT_EQ(e->particleCount(), 11u);
    e->Stop(true);
    EXPECT_EQ(e->particleCount(), 0u);

    e->gameObject()->SetActive(false);
    e->Play();  // an inactive emitter does not play
    EXPECT_FALSE(e->isPlaying());
}

TEST_F(ParticleEmitterTest, CopiesKeepSettingsButStartEmpty) {
    ParticleEmitter* e = Make();
    e->SetBurstCount(3);
    e->Play();
    // Deactivated before copying so that the copy is inactive too; it plays only once activated,
    // and then holds just its own burst of three.
    e->gameObject()->SetActive(false);
    GameObject* copy = scene.Instantiate(*e->gameObject());
    auto* c = copy->GetComponent<ParticleEmitter>();
    EXPECT_EQ(c->burstCount(), 3);
    EXPECT_FLOAT_EQ(c->emissionRate(), 8);
    EXPECT_FALSE(c->isPlaying());
    copy->SetActive(true);
    EXPECT_TRUE(c->isPlaying());
    EXPECT_EQ(c->particleCount(), 3u);
}
