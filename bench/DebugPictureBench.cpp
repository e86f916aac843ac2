// The debug picture of a busy 1280 x 720 screen with no art (every sprite a placeholder), as the desktop host
// leaves one a step: eight backgrounds as wide as the screen, 400 sprites of 64 points, a fifth of them turned, and
// 60 labels. The picture (visit, queue and painting) against the bare visit and queue of the same scene, which any
// picture must do (`vs_queue`), and per picture (`ms_per_picture`). Timed in thread CPU time.
#include "engine/debugdraw/DebugPicture.h"
#include "engine/director/Director.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/testkit/Harness.h"

#include "bench/ThreadClock.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

engine::Scene* buildScene() {
    engine::Scene* scene = engine::Scene::create();
    for (int i = 0; i < 8; ++i) {
        engine::Sprite* background = engine::Sprite::createWithFrameName("bench_bg_" + std::to_string(i) + ".png");
        background->setAnchorPoint(engine::Vec2(0, 0));
        background->setPosition(0, static_cast<float>(i) * 60);
        background->setScale(1280.0f / 64, 4);
        scene->addChild(background);
    }
    for (int i = 0; i < 400; ++i) {
        engine::Sprite* sprite = engine::Sprite::createWithFrameName("bench_part_" + std::to_string(i % 90) + ".png");
        sprite->setPosition(static_cast<float>(i * 37 % 1280), static_cast<float>(i * 53 % 720));
        if (i % 5 == 0) sprite->setRotation(static_cast<float>(i % 90));
        scene->addChild(sprite);
    }
    for (int i = 0; i < 60; ++i) {
        engine::Label* label = engine::Label::createWithSystemFont("TEXT_BENCH_" + std::to_string(i), "DEFAULT",
                                                                   static_cast<float>(16 + i % 4 * 8));
        label->setPosition(static_cast<float>(i * 97 % 1200 + 40), static_cast<float>(i * 31 % 680 + 20));
        scene->addChild(label);
    }
    return scene;
}

void BM_DebugPicture(benchmark::State& state) {
    engine::Harness harness;
    engine::Scene* scene = buildScene();
    engine::Director::shared().start(scene);
    harness.step();
    double pictureSeconds = 0, queueSeconds = 0;
    for (auto _ : state) {
        const double t0 = threadSeconds();
        engine::Image image = engine::renderPicture(scene);
        benchmark::DoNotOptimize(image);
        const double t1 = threadSeconds();
        engine::Renderer renderer;
        scene->visit(renderer, engine::Mat4(), 0);
        renderer.execute();
        benchmark::DoNotOptimize(renderer.commands().data());
        const double t2 = threadSeconds();
        pictureSeconds += t1 - t0;
        queueSeconds += t2 - t1;
        state.SetIterationTime(t1 - t0);
    }
    const double pictures = static_cast<double>(state.iterations());
    state.counters["ms_per_picture"] = 1e3 * pictureSeconds / pictures;
    state.counters["vs_queue"] = queueSeconds > 0 ? pictureSeconds / queueSeconds : 0;
}
BENCHMARK(BM_DebugPicture)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
