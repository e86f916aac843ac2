// One engine frame of a busy scene: 2,000 nodes (a third of them colour layers that queue a draw command),
// 500 running actions and 200 scheduled updates.
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/testkit/Harness.h"

#include <benchmark/benchmark.h>

namespace {

struct Spinner : engine::Node {
    float phase = 0;
    void update(float dt) override {
        phase += dt;
        setRotation(phase * 10);
    }
};

void buildScene(engine::Scene* scene) {
    constexpr int kGroups = 100;
    constexpr int kPerGroup = 19; // 100 groups of 1 + 19 nodes = 2,000
    int actions = 0, updates = 0;
    for (int g = 0; g < kGroups; ++g) {
        engine::Node* group = engine::Node::create();
        group->setPosition(static_cast<float>(g % 10) * 60, static_cast<float>(g / 10) * 40);
        scene->addChild(group, g % 3);
        for (int i = 0; i < kPerGroup; ++i) {
            engine::Node* node;
            if (i % 3 == 0) {
                node = engine::LayerColor::create(engine::Color4B(200, 100, 50, 255), 8, 8);
            } else if (updates < 200 && i % 3 == 1) {
                auto* spinner = new Spinner();
                spinner->init();
                spinner->autorelease();
                node = spinner;
            } else {
                node = engine::Node::create();
            }
            node->setPosition(static_cast<float>(i) * 3, static_cast<float>(i % 5) * 2);
            group->addChild(node, i % 4 - 1);
            if (auto* spinner = dynamic_cast<Spinner*>(node)) {
                spinner->scheduleFrameUpdate(i % 3 - 1);
                ++updates;
            }
            if (actions < 500 && i % 4 == 0) {
                node->run(engine::act::forever(engine::act::rotateBy(1.0f, 90)));
                node->run(engine::act::forever(engine::act::moveBy(0.5f, {1, 0})));
                actions += 2;
            }
        }
    }
}

void BM_EngineFrame(benchmark::State& state) {
    engine::Harness harness;
    engine::Scene* scene = engine::Scene::create();
    buildScene(scene);
    engine::Director::shared().start(scene);
    harness.step(); // the first frame enters the scene; left out
    for (auto _ : state) {
        harness.step();
    }
    state.counters["commands"] = static_cast<double>(engine::Director::shared().renderer().commands().size());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

} // namespace
