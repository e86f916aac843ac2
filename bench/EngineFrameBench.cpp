// One engine frame of a busy scene against a bare loop over the same nodes. The scene: groups of 20 nodes (a
// group node and 19 children, a third of them colour layers that queue a draw command), as many running actions
// as a quarter of the nodes and scheduled updates as a tenth, at 2,000 and at 20,000 nodes. The bare loop does the
// least any such frame must do, from flat lists: it turns and moves the animated nodes as their updates and actions
// do, recomputes those nodes' local transforms, walks the nodes in visit order composing each world transform from
// its parent's and records one quad per colour layer. Both are timed in thread CPU time, the first frame left out.
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/testkit/Harness.h"

#include "bench/ThreadClock.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <map>
#include <vector>

namespace {

struct Spinner : engine::Node {
    float phase = 0;
    void update(float dt) override {
        phase += dt;
        setRotation(phase * 10);
    }
};

constexpr int kPerGroup = 19;
constexpr float kFrame = 1.0f / 60;
constexpr float kRadiansPerDegree = 3.14159265358979323846f / 180.0f;

// What changes the scene's nodes every frame.
struct Motions {
    std::vector<const engine::Node*> spinners; // turned by their scheduled update
    std::vector<const engine::Node*> turners;  // rotateBy(1 s, 90 degrees) forever
    std::vector<const engine::Node*> movers;   // moveBy(0.5 s, (1, 0)) forever
};

// The nodes of the scene in visit order, with their parents' places in the list and whether they draw.
struct FlatScene {
    std::vector<const engine::Node*> nodes;
    std::vector<int> parents;
    std::vector<bool> draws;
};

engine::Scene* buildScene(int nodeCount, Motions& motions) {
    engine::Scene* scene = engine::Scene::create();
    const int groups = nodeCount / (kPerGroup + 1);
    // Updates and actions grow with the scene, as a bigger hunt has more of both.
    const int maxUpdates = nodeCount / 10;
    const int maxActions = nodeCount / 4;
    int actions = 0, updates = 0;
    for (int g = 0; g < groups; ++g) {
        engine::Node* group = engine::Node::create();
        group->setPosition(static_cast<float>(g % 10) * 60, static_cast<float>(g / 10 % 18) * 40);
        scene->addChild(group, g % 3);
        for (int i = 0; i < kPerGroup; ++i) {
            engine::Node* node;
            Spinner* spinner = nullptr;
            if (i % 3 == 0) {
                node = engine::LayerColor::create(engine::Color4B(200, 100, 50, 255), 8, 8);
            } else if (updates < maxUpdates && i % 3 == 1) {
                spinner = new Spinner();
                spinner->init();
                spinner->autorelease();
                node = spinner;
            } else {
                node = engine::Node::create();
            }
            node->setPosition(static_cast<float>(i) * 3, static_cast<float>(i % 5) * 2);
            group->addChild(node, i % 4 - 1);
            if (spinner) {
                spinner->scheduleFrameUpdate(i % 3 - 1);
                motions.spinners.push_back(spinner);
                ++updates;
            }
            if (actions < maxActions && i % 4 == 0) {
                node->run(engine::act::forever(engine::act::rotateBy(1.0f, 90)));
                node->run(engine::act::forever(engine::act::moveBy(0.5f, {1, 0})));
                motions.turners.push_back(node);
                motions.movers.push_back(node);
                actions += 2;
            }
        }
    }
    return scene;
}

// Visit order: children below z 0, the node, the rest; ties by arrival.
void flatten(const engine::Node* node, int parent, FlatScene& flat) {
    std::vector<const engine::Node*> order(node->children().begin(), node->children().end());
    std::stable_sort(order.begin(), order.end(), [](const engine::Node* a, const engine::Node* b) {
        return a->z() != b->z() ? a->z() < b->z() : a->arrivalOrder() < b->arrivalOrder();
    });
    const int self = static_cast<int>(flat.nodes.size());
    flat.nodes.push_back(node);
    flat.parents.push_back(parent);
    flat.draws.push_back(node->typeName() == "LayerColor");
    for (const engine::Node* child : order)
        flatten(child, self, flat);
}

struct Quad {
    const engine::Node* node;
    engine::Mat4 transform;
};

// The geometry of a node that moves, kept by the bare loop itself.
struct Pose {
    engine::Vec2 position;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
    engine::Vec2 anchor; // in points
    bool ignoreAnchor = false;
    float phase = 0;     // a spinner's clock
    engine::Mat4 local;

    explicit Pose(const engine::Node* node)
        : position(node->position()), rotation(node->rotation()), scaleX(node->scaleX()), scaleY(node->scaleY()),
          anchor(node->anchorPoint().x * node->contentSize().width,
                 node->anchorPoint().y * node->contentSize().height),
          ignoreAnchor(node->ignoresAnchor()), local(node->localToParent()) {}

    // The node's transform without skew: T(position) R(-rotation) S(scale) T(-anchor).
    void recompute() {
        const float angle = -rotation * kRadiansPerDegree;
        const float c = std::cos(angle), s = std::sin(angle);
        const float a = c * scaleX, b = s * scaleX, cc = -s * scaleY, d = c * scaleY;
        const engine::Vec2 origin = ignoreAnchor ? position + anchor : position;
        local = engine::Mat4::affine(a, b, cc, d, origin.x - (a * anchor.x + cc * anchor.y),
                                     origin.y - (b * anchor.x + d * anchor.y));
    }
};

// The floor: the frame's changes applied to plain data, the changed local transforms recomputed, world transforms
// from a flat list and one recorded quad per drawing node, buffers reused.
struct BareLoop {
    const FlatScene& flat;
    std::vector<Pose> poses;
    std::vector<int> spins, turns, moves; // places in poses
    std::vector<const engine::Mat4*> local;
    std::vector<engine::Mat4> world;
    std::vector<Quad> quads;

    BareLoop(const FlatScene& scene, const Motions& motions) : flat(scene), world(scene.nodes.size()) {
        quads.reserve(world.size());
        std::map<const engine::Node*, int> poseOf;
        auto place = [&](const engine::Node* node) {
            auto found = poseOf.find(node);
            if (found != poseOf.end()) return found->second;
            poses.emplace_back(node);
            return poseOf[node] = static_cast<int>(poses.size()) - 1;
        };
        for (const engine::Node* node : motions.spinners)
            spins.push_back(place(node));
        for (const engine::Node* node : motions.turners)
            turns.push_back(place(node));
        for (const engine::Node* node : motions.movers)
            moves.push_back(place(node));
        for (const engine::Node* node : flat.nodes) {
            auto found = poseOf.find(node);
            local.push_back(found == poseOf.end() ? &node->localToParent() : &poses[found->second].local);
        }
    }

    void run(float dt) {
        for (int k : spins) {
            poses[k].phase += dt;
            poses[k].rotation = poses[k].phase * 10;
        }
        for (int k : turns)
            poses[k].rotation += 90 * dt;
        for (int k : moves)
            poses[k].position.x += 2 * dt;
        for (Pose& pose : poses)
            pose.recompute();
        quads.clear();
        const std::size_t n = flat.nodes.size();
        for (std::size_t i = 0; i < n; ++i) {
            world[i] = flat.parents[i] < 0 ? *local[i] : engine::multiplyAffine(world[flat.parents[i]], *local[i]);
            if (flat.draws[i]) quads.push_back({flat.nodes[i], world[i]});
        }
        benchmark::DoNotOptimize(quads.data());
    }
};

// Seconds per frame at each size, for the growth figure of the larger scene.
std::map<int, double>& frameSecondsBySize() {
    static std::map<int, double> seconds;
    return seconds;
}

void BM_EngineFrame(benchmark::State& state) {
    const int nodeCount = static_cast<int>(state.range(0));
    engine::Harness harness;
    FlatScene flat;
    Motions motions;
    engine::Scene* scene = buildScene(nodeCount, motions);
    engine::Director::shared().start(scene);
    harness.step(); // the first frame enters the scene; left out
    flatten(scene, -1, flat);
    BareLoop bare(flat, motions);
    bare.run(kFrame);

    double frameSeconds = 0, bareSeconds = 0;
    for (auto _ : state) {
        const double t0 = threadSeconds();
        harness.step(kFrame);
        const double t1 = threadSeconds();
        bare.run(kFrame);
        const double t2 = threadSeconds();
        frameSeconds += t1 - t0;
        bareSeconds += t2 - t1;
        state.SetIterationTime(t1 - t0);
    }
    const double frames = static_cast<double>(state.iterations());
    const double nodes = static_cast<double>(flat.nodes.size());
    state.counters["ns_per_node"] = 1e9 * frameSeconds / frames / nodes;
    state.counters["bare_ns_per_node"] = 1e9 * bareSeconds / frames / nodes;
    // The frame over the bare loop of the same nodes.
    state.counters["vs_bare"] = bareSeconds > 0 ? frameSeconds / bareSeconds : 0;
    auto& sizes = frameSecondsBySize();
    sizes[nodeCount] = frameSeconds / frames;
    // The frame over the frame of the first, smaller size run before it (10 x the nodes should give 10 x).
    if (sizes.size() > 1 && sizes.begin()->first < nodeCount) {
        state.counters["vs_smallest"] = sizes[nodeCount] / sizes.begin()->second;
    }
    state.counters["commands"] = static_cast<double>(engine::Director::shared().renderer().commands().size());
}
BENCHMARK(BM_EngineFrame)->Arg(2000)->Arg(20000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
