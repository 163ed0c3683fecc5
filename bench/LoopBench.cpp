// One frame of the loop under a busy scene: 500 objects with an updating component, 300 running
// tweens and 50 sequences waiting on timers and frames.
#include <benchmark/benchmark.h>

#include "engine/core/Loop.h"
#include "engine/tween/TransformTweens.h"

using namespace engine;

namespace {

struct Spinner : Component {
    float angle = 0;
    void Update() override { angle += loop().deltaTime(); }
    Sequence Pulse(int seed) {
        for (;;) {
            co_await seconds(0.05 + (seed % 7) * 0.01);
            co_await nextFrame();
        }
    }
};

void BM_LoopFrame(benchmark::State& state) {
    Loop loop;
    std::vector<GameObject*> objects;
    for (int i = 0; i < 500; ++i) {
        GameObject* go = loop.scene().CreateObject("o" + std::to_string(i), i % 10 ? objects[i - i % 10] : nullptr);
        auto* s = go->AddComponent<Spinner>();
        if (i < 50) s->StartSequence(s->Pulse(i));
        objects.push_back(go);
    }
    for (int i = 0; i < 300; ++i)
        Tweens::Move(objects[i]->transform(), Vector3{float(i % 17), float(i % 13), 0}, 1e6f)
            .SetLoops(-1, LoopType::Yoyo);
    loop.Step(0.01f);
    for (auto _ : state) loop.Step(0.01f);
}
BENCHMARK(BM_LoopFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
