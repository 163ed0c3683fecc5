/*
 * Makes an inactive object whose emitter throws ten particles in one burst and emits nothing
 * steadily.
 */
#include "board/DustTemplate.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

engine::GameObject* DustTemplate::Build(engine::Scene& scene, engine::GameObject* parent) {
    engine::GameObject* dust = scene.CreateObject("Dust", parent);
    dust->SetActive(false);
    auto* emitter = dust->AddComponent<engine::ParticleEmitter>();
    emitter->SetPlayOnAwake(true);
    emitter->SetEmissionRate(0);
    emitter->SetBurstCount(10);
    // Emission of 0.2 seconds plus 0.6 of life ends within the second GameManager waits before
    // taking the puff back.
    emitter->SetDuration(0.2f);
    emitter->SetLifetime(0.6f);
    emitter->SetStartVelocity({0, 0.5f, 0});
    emitter->SetVelocitySpread({1.2f, 0.5f, 0});
    emitter->SetGravity({0, -0.8f, 0});
    emitter->SetMaxParticles(20);
    return dust;
}
