// The collision table: every body kind's filter, and which kinds touch in a real world.

#include "PhysicsFixture.h"

#include <set>
#include <utility>

namespace {
using namespace CollisionFilters;

// Sets a filter constant beside the bits it should have, written out as plain numbers. A change to
// a filter therefore has to be repeated here on purpose before the tests pass.
struct Kind {
    // Used only in failure messages.
    const char* name;
    CollisionFilter filter;
    // Category and mask are 16 bits wide, the same as Box2D's own filter fields.
    uint16_t category;
    uint16_t mask;
};

// The values as the game's table writes them.
const Kind kKinds[] = {
    {"player upper body", playerUpperBody, 0x0002, 0x6AA4},
    {"player legs", playerLegs, 0x0001, 0x6EAD},
    {"player legs further", playerLegsFurther, 0x0002, 0x6AA4},
    {"player ball", playerBall, 0x0001, 0x0000},
    {"zombie upper body", zombieUpperBody, 0x0008, 0x2A45},
    {"zombie legs", zombieLegs, 0x0004, 0x6E47},
    {"zombie legs further", zombieLegsFurther, 0x0008, 0x2A45},
    {"zombie ball", zombieBall, 0x0004, 0x0000},
    {"rising zombie", risingZombie, 0x0010, 0x6040},
    {"ragdoll limb", ragdollLimb, 0x0020, 0x2600},
    {"catch balloon", catchBalloon, 0x0080, 0x2600},
    {"ship hook", shipHook, 0x0100, 0x0200},
    {"ship hook second", shipHookSecond, 0x0000, 0x0000},
    {"ship cage created", shipCageCreated, 0x0200, 0x0000},
    {"ship cage foreground", shipCageForeground, 0x0200, 0x0220},
    {"ship floor open", shipFloorOpen, 0x0200, 0x6E1C},
    {"ship hull", shipHull, 0x0200, 0xFFFF},
    {"ship hull background", shipHullBackground, 0x0000, 0x0000},
    {"harpoon rope link", harpoonRopeLink, 0x0100, 0x0200},
    {"harpoon rope link, rope collision on", harpoonRopeLinkSolid, 0x0080, 0x2600},
    {"graphic item", graphicItem, 0x0100, 0x0200},
    {"graphic item bait", graphicItemBait, 0x4000, 0x2E3C},
    {"pickable", pickable, 0x0100, 0x0200},
    {"surfboard carried", surfboardCarried, 0x0200, 0x0043},
    {"surfboard dropped", surfboardDropped, 0x0200, 0x0200},
    {"zombie balloon", zombieBalloon, 0x0200, 0x0040},
    {"zombie bubble", zombieBubble, 0x0200, 0x6243},
    {"bullet", bullet, 0x0040, 0x7E1C},
    {"tesla shot", teslaShot, 0x0040, 0x121C},
    {"net projectile closed", netProjectileClosed, 0x0040, 0x0000},
    {"spent bullet", spentBullet, 0x0040, 0x6E00},
    {"thrown zombie weapon", thrownZombieWeapon, 0x2000, 0x2603},
    {"trap base", trapBase, 0x0100, 0x0200},
    {"trap trigger closed", trapTriggerClosed, 0x2000, 0x0000},
    {"trap trigger armed", trapTriggerArmed, 0x2000, 0x7AFF},
    {"trap bait", trapBait, 0x4000, 0x2E3C},
    {"tesla trap body", teslaTrapBody, 0x2000, 0x7AFF},
    {"tesla trap trigger", teslaTrapTrigger, 0x2000, 0x0000},
    {"capturing net link", capturingNetLink, 0x0100, 0x0200},
    {"capturing net centre", capturingNetCentre, 0x0040, 0x7E1C},
    {"level ground", levelGround, 0x0200, 0xFFFF},
    {"level border", levelBorder, 0x0200, 0xFFFF},
    {"custom obstacle", customObstacle, 0x0200, 0xFDFF},
    {"scenery item", sceneryItem, 0x0400, 0x62E5},
    {"breakable spawn object", breakableSpawnObject, 0x2000, 0x7AFF},
    {"level detail item", levelDetailItem, 0x2000, 0x7AFF},
    {"level hazard", levelHazard, 0x1000, 0x2240},
    {"switched off", switchedOff, 0x0000, 0x0000},
};

// Records which fixture pairs began touching.
class PairRecorder : public b2ContactListener {
public:
    // Box2D calls this during Step when two fixtures start to touch. Which fixture comes as A and
    // which as B is not something to rely on, so the smaller id is stored first and one lookup
    // finds the pair either way round.
    void BeginContact(b2Contact* contact) override {
        auto a = contact->GetFixtureA()->GetUserData().pointer;
        auto b = contact->GetFixtureB()->GetUserData().pointer;
        touched.insert(std::make_pair(std::min(a, b), std::max(a, b)));
    }
    std::set<std::pair<uintptr_t, uintptr_t>> touched;
};
} // namespace

TEST(CollisionTable, EveryKindCarriesItsCategoryAndMask) {
    for (const auto& kind : kKinds) {
        EXPECT_EQ(kind.filter.categoryBits, kind.category) << kind.name;
        EXPECT_EQ(kind.filter.maskBits, kind.mask) << kind.name;
    }
    // Pins a few category values directly, apart from the filters built out of them.
    EXPECT_EQ(bits(CollisionCategories::playerLegs), 0x0001);
    EXPECT_EQ(bits(CollisionCategories::solid), 0x0200);
    EXPECT_EQ(bits(CollisionCategories::hazard), 0x1000);
    EXPECT_EQ(bits(CollisionCategories::bait), 0x4000);
}

// Every pair of kinds overlaps in one world; exactly the pairs the bits allow begin touching.
TEST(CollisionTable, RealWorldTouchesFollowTheBitsForEveryPair) {
    // No gravity, so the bodies stay in the grid cells where they are created.
    b2World world(b2Vec2(0, 0));
    PairRecorder recorder;
    // Must be attached before the step, because touches are reported while it runs.
    world.SetContactListener(&recorder);
    const int n = static_cast<int>(sizeof(kKinds) / sizeof(kKinds[0]));
    // Fixture user data: 1 + i * n + j for the first fixture of pair (i, j), and the pair's key for the second.
    for (int i = 0; i < n; ++i) {
        // Starting at i covers each unordered pair once, including a kind against itself, which
        // gives n(n + 1) / 2 cells.
        for (int j = i; j < n; ++j) {
            b2BodyDef def;
            // Box2D makes no contact between two bodies when neither is dynamic, so static ones
            // would never be reported.
            def.type = b2_dynamicBody;
            // Cells are 10 metres apart and the boxes 2 metres wide, so a body can only meet its
            // own partner. Both bodies of a pair share this definition and so overlap completely.
            def.position = b2Vec2(static_cast<float>(i) * 10, static_cast<float>(j) * 10);
            for (int side = 0; side < 2; ++side) {
                b2Body* b = world.CreateBody(&def);
                b2PolygonShape shape;
                // SetAsBox takes half extents, so this is a box of 2 by 2 metres.
                shape.SetAsBox(1, 1);
                b2FixtureDef fd;
                fd.shape = &shape;
                fd.density = 1;
                const CollisionFilter& f = side == 0 ? kKinds[i].filter : kKinds[j].filter;
                // The group index keeps its default of 0, which leaves the decision to the
                // category and mask bits alone.
                fd.filter.categoryBits = f.categoryBits;
                fd.filter.maskBits = f.maskBits;
                // With k = i * n + j the first side gets the odd number 1 + 2k and the second the
                // even number after it. For k = 5 that is 11 and 12. No id is 0, the value of user
                // data that was never set.
                fd.userData.pointer = static_cast<uintptr_t>(side == 0 ? 1 + 2 * (i * n + j) : 2 + 2 * (i * n + j));
                // Box2D clones the shape here, so the local one may go out of scope.
                b->CreateFixture(&fd);
            }
        }
    }
    // One step is enough: Box2D finds the pairs of new fixtures and reports their touches within
    // it.
    world.Step(1.0f / 60, 8, 3);

    int touching = 0;
    for (int i = 0; i < n; ++i) {
        for (int j = i; j < n; ++j) {
            // Must follow the numbering used when the fixtures were made; the partner's id is a +
            // 1.
            const uintptr_t a = static_cast<uintptr_t>(1 + 2 * (i * n + j));
            const bool touched = recorder.touched.count(std::make_pair(a, a + 1)) > 0;
            // Each side's mask must contain the other's category. For a custom obstacle and level
            // ground, 0xFFFF & 0x0200 is set but 0xFDFF & 0x0200 is 0, so one refusal is enough to
            // keep them apart.
            const bool expected = (kKinds[i].mask & kKinds[j].category) && (kKinds[j].mask & kKinds[i].category);
            EXPECT_EQ(touched, expected) << kKinds[i].name << " / " << kKinds[j].name;
            // Ties collide() to what the real world did, which lets other tests use it without
            // building a world.
            EXPECT_EQ(collide(kKinds[i].filter, kKinds[j].filter), expected);
            touching += touched;
        }
    }
    // If the table let almost nothing collide, every comparison above could still agree; this
    // bound would not.
    EXPECT_GT(touching, 100);
}

// What the other subsystems rely on.
TEST(CollisionTable, ConsequencesOfTheTable) {
    // One rule of play: two filters, whether they should touch, and the text shown on failure.
    struct Case {
        CollisionFilter a, b;
        bool touch;
        const char* what;
    };
    // Worked from the bits: a projectile's mask 0x7E1C holds zombie legs, 0x0004, but not player
    // legs, 0x0001. A tesla shot's mask 0x121C lacks scenery's 0x0400. An armed trigger differs
    // from a closed one only in its mask, 0x7AFF against 0.
    const Case cases[] = {
        {zombieUpperBody, playerUpperBody, false, "zombie and player upper bodies"},
        {bullet, playerUpperBody, false, "projectiles pass the player"},
        {bullet, playerLegs, false, "projectiles pass the player's legs"},
        {bullet, graphicItem, false, "projectiles pass loose items"},
        {playerLegs, pickable, false, "player and pickables"},
        {zombieLegs, levelHazard, false, "zombies and hazards"},
        {customObstacle, levelGround, false, "obstacles and ground"},
        {customObstacle, zombieLegs, true, "obstacles and zombies"},
        {bullet, zombieLegs, true, "projectiles hit zombies"},
        {bullet, risingZombie, true, "projectiles hit rising zombies"},
        {bullet, levelHazard, true, "projectiles hit hazards"},
        {teslaShot, sceneryItem, false, "tesla shots pass scenery"},
        {trapTriggerArmed, zombieLegs, true, "armed traps take zombies"},
        {trapTriggerClosed, zombieLegs, false, "closed traps do not"},
        {thrownZombieWeapon, playerUpperBody, true, "thrown weapons hit the player"},
        {thrownZombieWeapon, zombieUpperBody, false, "thrown weapons pass zombies"},
        {zombieBubble, playerLegs, true, "bubbles bounce the player"},
        {zombieBubble, zombieLegs, false, "bubbles pass zombies"},
        {zombieBalloon, bullet, true, "projectiles reach zombie balloons"},
        {spentBullet, zombieLegs, false, "spent projectiles pass zombies"},
        {spentBullet, levelGround, true, "spent projectiles fall on the ground"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(collide(c.a, c.b), c.touch) << c.what;
}
