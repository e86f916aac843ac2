// Smell puffs that drift, bounce, are lifted and fade against real level geometry, and the glow that merges their
// boxes each frame.
#include "tests/hud/LayersFixture.h"

#include "engine/nodes/ShapeNode.h"
#include "hud/SmellParticle.h"
#include "levels/Level.h"

#include <cmath>

class Smell : public LayersTest {
protected:
    SmellParticle* puff(std::size_t i = 0) const {
        return static_cast<SmellParticle*>(front->_smellNode->children().at(i));
    }
    // A still puff whose box is 64 × 64 points (the stand-in frame) at its scale, centred on the point.
    SmellParticle* placed(const engine::Vec2& at, float scale = 1) {
        auto made = SmellParticle::create();
        made->setPosition(at);
        made->setScale(scale);
        front->_smellNode->addChild(made.get());
        return made.get();
    }
    // The glow's rectangles as (x, y, width, height) in the front layer's points.
    std::vector<engine::Rect> glow() const {
        std::vector<engine::Rect> rects;
        for (const auto& p : front->_smellDrawNode->primitives()) {
            EXPECT_EQ(p.kind, engine::ShapeNode::Primitive::Kind::SolidRect);
            EXPECT_EQ(p.fill.g, 0.15f);
            rects.emplace_back(p.points[0], engine::Size(p.points[1].x - p.points[0].x, p.points[1].y - p.points[0].y));
        }
        return rects;
    }
    std::shared_ptr<Level> level = testing_support::makeNode<Level>();
};

TEST_F(Smell, APuffGrowsInDriftsAndFadesAway) {
    front->emitSmellFromPosition(engine::Vec2(200, 200), 7, 0.5f, true);
    ASSERT_EQ(front->_smellNode->childCount(), 1u);
    SmellParticle* p = puff();
    EXPECT_EQ(p->frameName(), "bait_smell_particle_2.png");
    EXPECT_EQ(p->blend(), (engine::BlendFunc{engine::gl::ZERO, engine::gl::ONE_MINUS_SRC_COLOR}));
    EXPECT_EQ(p->_origin, engine::Vec2(200, 200));
    EXPECT_EQ(p->scale(), 0);
    EXPECT_NEAR(p->_life, 0.55f, 1e-5f);
    harness.stepFrames(10);
    EXPECT_FALSE(p->_growing);
    EXPECT_NEAR(p->scale(), p->_targetScale, 1e-5f);
    EXPECT_NE(p->position(), engine::Vec2(200, 200));
    // Its life (0.55 s), then 50 frames of fading at most.
    harness.stepFrames(90);
    EXPECT_EQ(front->_smellNode->childCount(), 0u);

    front->emitSmellFromPosition(engine::Vec2(0, 0), 7, 0, false);
    EXPECT_EQ(puff()->frameName(), "edible_item_smell_particle.png");
    EXPECT_EQ(puff()->_drag, 0.995f);
}

TEST_F(Smell, EmittedPuffsLeaveTheirBaitRising) {
    struct Case {
        bool isBait;
        float spreadX, riseMax; // vx within ±spreadX, vy within [0.2, 0.2 + riseMax)
    };
    for (const Case c : {Case{true, 1.5f, 1.3f}, Case{false, 0.7f, 0.6f}}) {
        for (int i = 0; i < 40; ++i) {
            front->emitSmellFromPosition(engine::Vec2(100, 100), 3, 1, c.isBait);
            const engine::Vec2 v = puff(front->_smellNode->childCount() - 1)->_velocity;
            EXPECT_LT(std::fabs(v.x), c.spreadX) << c.isBait;
            EXPECT_GE(v.y, 0.2f) << c.isBait;
            EXPECT_LT(v.y, 0.2f + c.riseMax) << c.isBait;
        }
    }
}

TEST_F(Smell, PuffsFollowOnlyTheirOwnBaitAndEndWhenFarOrFlung) {
    front->emitSmellFromPosition(engine::Vec2(0, 0), 1, 1, true);
    front->emitSmellFromPosition(engine::Vec2(0, 0), 2, 1, true);
    front->updateBaitPosition(engine::Vec2(50, 0), 2);
    EXPECT_EQ(puff(0)->_origin, engine::Vec2(0, 0));
    EXPECT_EQ(puff(1)->_origin, engine::Vec2(50, 0));

    front->updateBaitPosition(engine::Vec2(1000, 0), 1); // its bait is far away now
    puff(1)->_velocity = engine::Vec2(5, 0);             // flung
    harness.step();
    EXPECT_EQ(puff(0)->_life, -1 - 1.0f / 60);
    EXPECT_EQ(puff(1)->_life, -1 - 1.0f / 60);
    EXPECT_EQ(puff(1)->_velocity.length(), 3.0f);
    // A puff at rest fades at once.
    placed(engine::Vec2(0, 0))->scheduleFrameUpdate();
    SmellParticle* still = puff(2);
    still->_growRatio = 1;
    harness.step();
    EXPECT_EQ(still->opacity(), 249);
    harness.stepFrames(50);
    EXPECT_EQ(front->_smellNode->childCount(), 0u);
}

TEST_F(Smell, PuffsBounceOffTheGroundAndAreLiftedOverIt) {
    PhysicsWorld::ground(level, 20, 0); // top at y = 0
    int lifted = 0;
    float lowest = 1000;
    for (int i = 0; i < 30; ++i) {
        front->emitSmellFromPosition(engine::Vec2(float(i * 10), 4), i, 1, true);
        puff(front->_smellNode->childCount() - 1)->_velocity = engine::Vec2(0.3f, -2.5f); // thrown at the ground
    }
    for (int frame = 0; frame < 40 && front->_smellNode->childCount(); ++frame) {
        frames(1);
        for (engine::Node* child : front->_smellNode->children()) {
            auto* p = static_cast<SmellParticle*>(child);
            lowest = std::min(lowest, p->position().y);
            lifted += p->_riseTimer > 0;
        }
    }
    EXPECT_GE(lowest, -0.5f); // never through the ground
    EXPECT_GT(lifted, 0);

    // A step too short for a ray moves the puff as if nothing were there.
    front->emitSmellFromPosition(engine::Vec2(0, 100), 99, 1, true);
    SmellParticle* crawling = puff(front->_smellNode->childCount() - 1);
    crawling->_velocity = engine::Vec2(1e-9f, 0);
    crawling->_gravity = 0;
    harness.step();
    EXPECT_EQ(crawling->position().y, 100);
}

TEST_F(Smell, TheGlowMergesPuffsThatMeetInX) {
    const engine::Size screen = HardwareDetection::scaledWinSize();
    ASSERT_GT(screen.width, 400);
    struct Case {
        const char* name;
        std::vector<engine::Vec2> puffs;
        std::vector<engine::Rect> expected;
    };
    const Case cases[] = {
        {"none", {}, {}},
        {"overlapping in x, far apart in y", {{100, 100}, {150, 300}}, {engine::Rect(68, 68, 114, 264)}},
        {"touching in x", {{100, 100}, {164, 100}}, {engine::Rect(68, 68, 128, 64)}},
        {"a gap in x", {{100, 100}, {165, 100}}, {engine::Rect(68, 68, 64, 64), engine::Rect(133, 68, 64, 64)}},
        {"left of the screen", {{-33, 100}}, {}},
        {"below the screen", {{100, -33}}, {}},
        {"at the right edge", {{screen.width + 32, 100}}, {}},
        {"partly on screen", {{-30, 100}}, {engine::Rect(-62, 68, 64, 64)}},
    };
    for (const Case& c : cases) {
        front->_smellNode->removeAllChildren();
        for (const auto& at : c.puffs) placed(at);
        front->update(0);
        const auto rects = glow();
        ASSERT_EQ(rects.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            EXPECT_EQ(rects[i].origin, c.expected[i].origin) << c.name;
            EXPECT_EQ(rects[i].size.width, c.expected[i].size.width) << c.name;
            EXPECT_EQ(rects[i].size.height, c.expected[i].size.height) << c.name;
        }
    }
    // Invisible puffs and puffs of no size add nothing.
    front->_smellNode->removeAllChildren();
    placed(engine::Vec2(100, 100))->setVisible(false);
    placed(engine::Vec2(300, 100), 0);
    front->update(0);
    EXPECT_TRUE(glow().empty());

    // The game layer moved by the camera: the glow still covers the puff in the layer's own points.
    gameLayer->setPosition(-500, 40);
    placed(engine::Vec2(600, 100));
    front->update(0);
    ASSERT_EQ(glow().size(), 1u);
    EXPECT_EQ(glow()[0].origin, engine::Vec2(568, 68));
}
