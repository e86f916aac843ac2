// The hunt's contact filter: collision bits as Box2D's own, but the ship's hook meets the ship alone.

#include "tests/gameplay/HuntFixture.h"

#include "actors/CageHook.h"
#include "actors/CageShip.h"
#include "gameplay/BodyHandle.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/CollisionCategories.h"

#include <box2d/box2d.h>

namespace {

using HuntContactFilterTest = HuntTest;

// The first fixture of a static level body of the solid category (the ground).
b2Fixture* groundFixture(b2World& world) {
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() != b2_staticBody || BodyHandle::of(body).kind == BodyKind::CageShip) continue;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
            if (f->GetFilterData().categoryBits == bits(CollisionCategories::solid)) return f;
    }
    return nullptr;
}

} // namespace

TEST_F(HuntContactFilterTest, TheHookMeetsTheShipAloneAndEverythingElseGoesByTheBits) {
    ASSERT_TRUE(startHunt());
    b2ContactFilter* filter = scene->_world->GetContactManager().m_contactFilter;
    ASSERT_TRUE(filter);
    CageShip& ship = *level()._ship;
    b2Fixture* hook = ship._hook->_body->GetFixtureList()->GetNext(); // the main fixture; the weight is first
    b2Fixture* ground = groundFixture(*scene->_world);
    ASSERT_TRUE(hook && ground);
    ASSERT_TRUE(CollisionFilters::collide(CollisionFilters::shipHook, CollisionFilters::levelGround))
        << "the bits alone let the hook meet the ground";
    EXPECT_FALSE(filter->ShouldCollide(hook, ground));
    EXPECT_FALSE(filter->ShouldCollide(ground, hook));
    EXPECT_TRUE(filter->ShouldCollide(hook, ship._bumperFixture));
    EXPECT_TRUE(filter->ShouldCollide(ship._bumperFixture, hook));
    b2Fixture* feet = scene->_player->_body->GetFixtureList();
    EXPECT_TRUE(filter->ShouldCollide(feet, ground));
}

// The first tutorial's ship flies in from beyond the level's left border: its hook comes along instead of staying
// caught behind the border.
TEST_F(HuntContactFilterTest, TheHookFliesInWithTheShip) {
    ASSERT_TRUE(startHunt(LevelNumberFirstTutorial));
    CageShip& ship = *level()._ship;
    harness.stepFrames(400);
    ASSERT_FALSE(ship._isFlyingScripted);
    const b2Vec2 gap = ship._body->GetPosition() - ship._hook->_body->GetPosition();
    EXPECT_LT(gap.Length() * 32, 100.0f);
}
