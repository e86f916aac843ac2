#pragma once

// Hazards on a small real world: they leave it at the end, level boxes they can stand on, sense or hit, and a
// running hazard challenge for the icon.

#include "LevelFixture.h"

#include "app/FPSManager.h"
#include "app/GameState.h"
#include "app/TimerController.h"
#include "engine/nodes/FrameCache.h"
#include "gameplay/BodyTable.h"
#include "gameplay/CollisionCategories.h"
#include "levels/LevelActionArea.h"
#include "levels/LevelHazard.h"
#include "state/ChallengeTypes.h"
#include "state/GameData.h"
#include "state/GameDataForChallengeItem.h"
#include "tests/support/RunningChallenge.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class LevelHazards : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        BodyTable::attachToWorld(&world, &bodies);
    }
    void TearDown() override {
        for (const auto& h : made) h->removeFromWorld();
        made.clear();
        BodyTable::attachToWorld(&world, nullptr);
        LevelTest::TearDown();
    }

    // A hazard challenge in progress, so that new hazards show their icon.
    void runHazardChallenge() {
        ASSERT_TRUE(testing_support::runningChallenge(ChallengeTypeWildAnimals, 0, 10));
        ASSERT_TRUE(GameData::sharedData()->shouldAddChallengeIconForHazard());
    }

    std::shared_ptr<LevelHazard> keep(std::shared_ptr<LevelHazard> h) {
        if (h) {
            scene->addChild(h.get());
            made.push_back(h);
        }
        return h;
    }

    // A static box of the level, in pixels.
    b2Body* levelBox(const engine::Rect& box) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = Box2dHelper::toMeters(engine::Vec2(box.midX(), box.midY()));
        def.userData.pointer = bodies.add(BodyKind::Level, levelOwner).bits();
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape shape;
        Box2dHelper::setAsBox(shape, box.size.width / 64, box.size.height / 64);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.filter.categoryBits = CollisionFilters::levelGround.categoryBits;
        fixture.filter.maskBits = CollisionFilters::levelGround.maskBits;
        body->CreateFixture(&fixture);
        return body;
    }
    // Wide flat ground whose top is at `top`.
    b2Body* groundAt(float top) { return levelBox(engine::Rect(-1600, top - 64, 3200, 64)); }

    // Hit flashes on show in the front layer.
    int hitFlashes() const {
        int n = 0;
        for (engine::Node* child : front->_batchNode->children()) n += child->typeName() == "HitAnimation";
        return n;
    }

    // Frames the tests look at, so that a frame change shows.
    static void haveFrames(std::initializer_list<std::string> names) {
        for (const std::string& name : names) engine::FrameCache::shared().registerFrame(name, engine::Size(8, 8));
    }
    // Steps the world and the hazards together, a frame at a time.
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            world.Step(1.0f / 60, 8, 3);
            GameState::sharedState()->frameNumber += 1;
            harness.step();
        }
    }

    std::vector<std::shared_ptr<LevelHazard>> made;
    LevelHazard::CliffList cliffs{ActionAreaCliff::create()};
    std::shared_ptr<engine::Node> levelOwner = std::make_shared<engine::Node>();
};
