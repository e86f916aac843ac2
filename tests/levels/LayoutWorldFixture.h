#pragma once

// A world class built on a level whose layout it runs, drawn with its physics for a picture.

#include "CatchLevelFixture.h"
#include "LayoutChecks.h"
#include "WorldTestHelpers.h"

#include "gameplay/PhysicsDebugDraw.h"
#include "tests/support/PhysicsView.h"
#include "tests/support/Pictures.h"

#include <memory>
#include <string>

template <class World> class LayoutWorldTest : public CatchLevelTest {
protected:
    void build(int level, PhysicsView* view) {
        GameState::sharedState()->currentLevelNumber = level;
        built = World::createWithWorld(&world, middle, &bodies);
        ASSERT_TRUE(built);
        hunt = built;
        view->addChild(built.get());
    }
    void picture(const std::string& name) {
        PhysicsDebugDraw draw;
        draw.SetFlags(b2Draw::e_shapeBit);
        world.SetDebugDraw(&draw);
        harness.step();
        EXPECT_TRUE(harness.renderPNG(picturePath(name)));
        world.SetDebugDraw(nullptr);
    }
    // Builds the level, checks its ground at the listing's samples, leaves build/pictures/NAME.png and takes the level
    // down again.
    void expectBuiltGroundFollows(int level, const LayoutListing& listing, const std::string& name) {
        SCOPED_TRACE(level);
        auto* view = physicsViewAt(engine::Vec2(640, 360), 0.2f);
        build(level, view);
        const auto samples = groundSamples(listing);
        EXPECT_GE(samples.size(), 2u);
        for (const auto& [x, top] : samples) EXPECT_NEAR(groundTop(world, built->_groundBody, x), top, 1) << x;
        picture(name);
        bodies.clear();
        built->removeFromParent();
        built.reset();
        hunt.reset();
        view->removeFromParent();
    }
    void TearDown() override {
        built.reset();
        CatchLevelTest::TearDown();
    }
    std::shared_ptr<World> built;
};
