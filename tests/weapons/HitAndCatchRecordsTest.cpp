// The records that carry a shot's outcome: a hit kept by the actor and a catch queued at the ship.

#include "WeaponsFixture.h"

#include "actors/CageShip.h"
#include "weapons/BulletHitData.h"
#include "weapons/CatchDataNode.h"

namespace {
class Records : public WeaponsTest {};
} // namespace

// Normalising divides by the length, which fails at 0, so tiny vectors stay as they are. (3, 4)
// has length 5 and becomes (0.6, 0.8); 2e-7 is above 2^-23, about 1.19e-7, and is scaled up to a
// full unit.
TEST_F(Records, AHitsDirectionIsAUnitVectorUnlessItIsTooShortToHaveOne) {
    struct Case {
        b2Vec2 direction;
        b2Vec2 kept;
    };
    const Case cases[] = {
        {b2Vec2(3, 4), b2Vec2(0.6f, 0.8f)},
        {b2Vec2(0, 0), b2Vec2(0, 0)},         // no not-a-number
        {b2Vec2(1e-8f, 0), b2Vec2(1e-8f, 0)}, // below 2^-23: kept as it is
        {b2Vec2(0, -2e-7f), b2Vec2(0, -1)},   // above it
    };
    for (const auto& c : cases) {
        auto hit = BulletHitData::createWithPosition(engine::Vec2(5, 6), c.direction, 2.5f, 1234.5);
        EXPECT_FLOAT_EQ(hit->_direction.x, c.kept.x) << c.direction.x << " " << c.direction.y;
        EXPECT_FLOAT_EQ(hit->_direction.y, c.kept.y) << c.direction.x << " " << c.direction.y;
        EXPECT_EQ(hit->_position, engine::Vec2(5, 6));
        EXPECT_FLOAT_EQ(hit->_force, 2.5f);
        EXPECT_DOUBLE_EQ(hit->_time, 1234.5);
    }
}

TEST_F(Records, ACatchHoldsItsActorsWithoutKeepingThemAndQueuesAtTheShip) {
    auto empty = CatchDataNode::createWithActorArray({}, CatchTypeHarpoon);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->_actors.empty());

    std::vector<std::weak_ptr<Actor>> actors;
    {
        // The block ends the local owners, leaving the zombies list to hold the actors.
        auto a = zombie(b2Vec2(0, 1));
        auto b = zombie(b2Vec2(2, 1));
        actors = {a, b};
    }
    auto caught = CatchDataNode::createWithActorArray(actors, CatchTypeNetOrChain);
    // Compared with the bare number, so renumbering the enum shows up here.
    EXPECT_EQ(caught->_catchType, 2);
    ASSERT_EQ(caught->_actors.size(), 2u);
    EXPECT_EQ(caught->_actors[0].lock(), zombies[0]);
    zombies.clear();
    for (b2Body* body = world.GetBodyList(); body;) {
        // GetNext() is read first because DestroyBody() frees the body. The registry entry goes
        // before that too, while the body can still give its handle.
        b2Body* next = body->GetNext();
        bodies.remove(BodyHandle::of(body));
        world.DestroyBody(body);
        body = next;
    }
    EXPECT_TRUE(caught->_actors[0].expired()) << "an actor gone in between no longer locks";

    auto ship = CageShip::create();
    ASSERT_TRUE(ship);
    ship->addCatchData(empty);
    ship->addCatchData(caught);
    // An empty catch is queued like a full one, but null is dropped, which leaves two entries in
    // the order added.
    ship->addCatchData(nullptr);
    ASSERT_EQ(ship->catchData().size(), 2u);
    EXPECT_EQ(ship->catchData()[1]->_catchType, CatchTypeNetOrChain);
}
