// Contact rules of traps, nets, thrown weapons, bubbles, balloons and loose items, in small real worlds.

#include "PhysicsFixture.h"

#include "levels/LevelHazard.h"
#include "weapons/Bullet.h"
#include "weapons/CapturingNet.h"
#include "weapons/CapturingNetSensor.h"
#include "weapons/GraphicItem.h"
#include "weapons/Surfboard.h"
#include "weapons/ThrownZombieWeapon.h"
#include "weapons/TrapFlyingNormal.h"
#include "weapons/TrapNormal.h"
#include "weapons/TrapPart.h"
#include "weapons/ZombieBalloon.h"
#include "weapons/ZombieBubble.h"

using namespace CollisionFilters;

namespace {
// Records what the contact listener tells a loose item.
class RecordingItem : public GraphicItem {
public:
    // Does not call the base class, so the item's normal reaction to a bounce is left out and only
    // the side is kept.
    void bounce(int side) override { lastBounceSide = side; }
    // Notes the call and passes it on, so the item still settles as usual and its position can be
    // checked afterwards.
    void groundHit() override {
        onGround = true;
        GraphicItem::groundHit();
    }
    // Stays 0 until a bounce is reported.
    int lastBounceSide = 0;
    bool onGround = false;
};

class Contacts : public PhysicsTest {
protected:
    std::shared_ptr<RecordingItem> item(const b2Vec2& at, float angle = 0) {
        auto made = makeNode<RecordingItem>();
        made->_body = body(std::static_pointer_cast<GraphicItem>(made), at, b2_dynamicBody, angle);
        return made;
    }

protected:
    // An armed, fully open trap whose trigger is a sensor of the armed filter, at a position in metres.
    template <typename T> std::shared_ptr<T> trap(const b2Vec2& position, b2BodyType type = b2_dynamicBody) {
        auto t = makeNode<T>();
        b2Body* b = body(t, position, type);
        // The base's mask of 0x0200 leaves out zombies, players and hazards, so those can only
        // meet the trigger.
        box(b, 0.5f, 0.1f, trapBase);
        // As a sensor the trigger reports contacts but pushes nothing.
        t->_triggerFixture = box(b, 0.5f, 0.3f, trapTriggerArmed, true);
        t->_body = b;
        t->_armed = true;
        // 7 is the count at which a trap catches; the case table further down shows that 6 still
        // catches nothing.
        t->_openingCounter = 7;
        // Bodies are placed in metres and nodes in pixels, so the node is given the converted
        // position.
        t->setPosition(Box2dHelper::toPixels(position));
        return t;
    }

    std::shared_ptr<ZombieBubble> bubble(const b2Vec2& position) {
        auto b = makeNode<ZombieBubble>();
        b->_body = body(b, position);
        // Without gravity the bubble hangs where it is placed until something touches it.
        b->_body->SetGravityScale(0);
        circle(b->_body, 0.5f, zombieBubble);
        b->setPosition(Box2dHelper::toPixels(position));
        return b;
    }
};
} // namespace

TEST_F(Contacts, JawTrapTakesOneFreeZombie) {
    auto t = trap<TrapNormal>(b2Vec2(0, 0), b2_staticBody);
    // Both zombies reach the trigger in the same step, so the first catch has to block the second
    // within that step.
    auto first = humanoid<RecordingZombie>(b2Vec2(0.2f, 0.5f), false);
    auto second = humanoid<RecordingZombie>(b2Vec2(-0.2f, 0.5f), false);
    step();
    // Adding the two flags gives the number caught. Which zombie it is depends on the order of
    // contacts, so the test accepts either.
    const int caught = first->_isImmobilized + second->_isImmobilized;
    EXPECT_EQ(caught, 1);
    auto& taken = first->_isImmobilized ? *first : *second;
    EXPECT_EQ(taken.caughtByEquipment, 13);
    EXPECT_TRUE(taken.linkedEquipment);
    EXPECT_EQ(taken._catchingBody, t->_body);
    ASSERT_EQ(t->_caughtActors.size(), 1u);
    EXPECT_TRUE(t->_holding);
}

TEST_F(Contacts, TrapsIgnoreHeldZombiesAndWaitUntilFullyOpen) {
    struct Case {
        int openCounter;
        bool armed;
        bool harpooned;
        bool immobilised;
        bool dead;
        bool caught;
    };
    // The first row is the case that catches. Each of the others changes one condition: not fully
    // open, not armed, harpooned, already immobilised, or dead.
    const Case cases[] = {
        {7, true, false, false, false, true},   {6, true, false, false, false, false},
        {7, false, false, false, false, false}, {7, true, true, false, false, false},
        {7, true, false, true, false, false},   {7, true, false, false, true, false},
    };
    float x = 0;
    for (const auto& c : cases) {
        auto t = trap<TrapNormal>(b2Vec2(x, 0), b2_staticBody);
        // Replaces the ready state set by trap() before the step, because the contact is judged
        // during it.
        t->_openingCounter = c.openCounter;
        t->_armed = c.armed;
        auto z = humanoid<RecordingZombie>(b2Vec2(x, 0.5f), false);
        z->_isHarpooned = c.harpooned;
        z->_isImmobilized = c.immobilised;
        z->_isDead = c.dead;
        step();
        EXPECT_EQ(t->_holding, c.caught) << c.openCounter << c.armed << c.harpooned << c.immobilised << c.dead;
        EXPECT_EQ(t->_triggerPending, c.caught) << "a catch asks for the snap";
        // The next case is built 10 metres along and the bodies of this one are destroyed, so no
        // case can affect another.
        x += 10;
        world.DestroyBody(t->_body);
        world.DestroyBody(z->_body);
    }
}

// A zombie still rising from its hole, or already taken out of play in this step, is no catch.
TEST_F(Contacts, JawTrapLeavesZombiesOutOfPlay) {
    struct Case {
        const char* what;
        // A pointer to a data member of Actor, which lets one loop set a different flag in each
        // case.
        bool Actor::*flag;
    };
    const Case cases[] = {{"rising", &Actor::_isRisingFromGround},
                          {"rotted away", &Actor::_hasDecayed},
                          {"in the ship", &Actor::_liftedToCage}};
    float x = 0;
    for (const auto& c : cases) {
        auto t = trap<TrapNormal>(b2Vec2(x, 0), b2_staticBody);
        auto z = humanoid<RecordingZombie>(b2Vec2(x, 0.5f), false);
        (*z).*c.flag = true;
        step();
        // Trap and zombie are both checked, since a catch by a jaw trap marks the two of them.
        EXPECT_FALSE(t->_holding) << c.what;
        EXPECT_FALSE(z->_isImmobilized) << c.what;
        x += 10;
        world.DestroyBody(t->_body);
        world.DestroyBody(z->_body);
    }
}

TEST_F(Contacts, FlyingTrapTakesTheZombieWithoutMarkingIt) {
    auto t = trap<TrapFlyingNormal>(b2Vec2(0, 0), b2_staticBody);
    auto z = humanoid<RecordingZombie>(b2Vec2(0, 0.5f), false);
    step();
    // The zombie joins the trap's list, but its own immobilised flag and equipment link stay
    // unset, unlike with a jaw trap.
    EXPECT_EQ(t->_caughtActors.size(), 1u);
    EXPECT_FALSE(z->_isImmobilized);
    EXPECT_FALSE(z->linkedEquipment);
}

TEST_F(Contacts, JawTrapThrowsThePlayerTeslaTrapLeavesHim) {
    auto jaw = trap<TrapNormal>(b2Vec2(0, 0), b2_staticBody);
    auto player = humanoid<RecordingPlayer>(b2Vec2(0, 0.5f), true);
    // Set beforehand so that the check below proves the contact clears it.
    player->_jumpStarted = true;
    step();
    EXPECT_TRUE(jaw->_triggerPending);
    EXPECT_TRUE(player->_jumpPending);
    EXPECT_FALSE(player->_jumpStarted) << "a new jump, as a press starts one";
    EXPECT_EQ(player->jumpCounter, 10);
    EXPECT_EQ(player->jumpAnimations, 1);

    // Placed 10 metres from the first pair, which is still in the world and is stepped again.
    auto tesla = trap<TrapFlyingNormal>(b2Vec2(10, 0), b2_staticBody);
    auto other = humanoid<RecordingPlayer>(b2Vec2(10, 0.5f), true);
    step();
    EXPECT_FALSE(tesla->_triggerPending);
    EXPECT_FALSE(other->_jumpPending);
    EXPECT_EQ(other->jumpAnimations, 0);
}

TEST_F(Contacts, JawTrapSpringsAndHopsOffTheGround) {
    std::srand(7);
    ground();
    // A dynamic trap, since a static one could not hop. It starts low enough for its trigger to
    // meet the ground in the first step.
    auto t = trap<TrapNormal>(b2Vec2(0, 0.25f));
    step();
    EXPECT_TRUE(t->_triggerPending);
    // 10 to 20 m/s up, less one frame of gravity and the contact.
    EXPECT_GT(t->_body->GetLinearVelocity().y, 8);
}

TEST_F(Contacts, TrapsAndHazards) {
    auto hazard = makeNode<LevelHazard>();
    b2Body* hb = body(hazard, b2Vec2(0, 0.3f));
    box(hb, 0.3f, 0.3f, levelHazard);
    auto jaw = trap<TrapNormal>(b2Vec2(0, 0), b2_staticBody);
    step();
    // One contact has two results here: the hazard dies and the jaw trap is set to snap.
    EXPECT_TRUE(hazard->_killed);
    EXPECT_TRUE(jaw->_triggerPending);

    auto bat = makeNode<LevelHazard>();
    b2Body* bb = body(bat, b2Vec2(10, 0.3f));
    box(bb, 0.3f, 0.3f, levelHazard);
    auto tesla = trap<TrapFlyingNormal>(b2Vec2(10, 0), b2_staticBody);
    step();
    EXPECT_TRUE(bat->_killed);
    // The flying trap kills the hazard too, but plays a shock sound and stays unsprung.
    EXPECT_FALSE(tesla->_triggerPending);
    EXPECT_EQ(soundsPlayed("wpn_tesla_shock_1.ogg"), 1);
}

TEST_F(Contacts, TrapPopsABubbleEvenWhenNotOpen) {
    auto t = trap<TrapNormal>(b2Vec2(0, 0));
    // Undoes the open state from trap(): at 0 the trap is far from able to catch, yet it must
    // still pop a bubble.
    t->_openingCounter = 0;
    // Box2D keeps a body's fixtures in a linked list, so this walk reaches both the base and the
    // trigger.
    b2Fixture* f = t->_body->GetFixtureList();
    for (; f; f = f->GetNext())
        Box2dHelper::changeFixtureMaskBits(f, kArmedTrapMask);
    auto b = bubble(b2Vec2(0, 0.6f));
    step();
    EXPECT_TRUE(b->_isPopped);
    // Popping a bubble is no catch, so no snap is requested.
    EXPECT_FALSE(t->_triggerPending);
}

// Both kinds of trap are pushed 7 m/s straight away from a bubble they touch.
TEST_F(Contacts, ABubblePushesEitherTrapAwayFromIt) {
    // The auto parameter lets the same steps run for either trap type. The result is the trap's
    // horizontal speed after one step.
    const auto pushed = [&](auto made, float x) {
        // With gravity off, the bubble's push is the only thing that sets the trap moving.
        made->_body->SetGravityScale(0);
        // The bubble is to the right of the trap, so a push away from it points left and the
        // expected speed is -7.
        auto b = bubble(b2Vec2(x + 0.9f, 0));
        step();
        EXPECT_TRUE(b->_isPopped);
        return made->_body->GetLinearVelocity().x;
    };
    EXPECT_NEAR(pushed(trap<TrapNormal>(b2Vec2(0, 0)), 0), -7, 1) << "jaw trap";
    EXPECT_NEAR(pushed(trap<TrapFlyingNormal>(b2Vec2(10, 0)), 10), -7, 1) << "tesla mine";
}

TEST_F(Contacts, NetSensorTakesFreeZombiesOnly) {
    auto net = makeNode<CapturingNet>();
    auto sensor = makeNode<CapturingNetSensor>();
    // The sensor passes what it touches to this net, so the catches are looked up on the net and
    // not on the sensor.
    sensor->_ownerNet = net;
    b2Body* sb = body(sensor, b2Vec2(0, 0), b2_staticBody);
    // Wide enough to touch every zombie below and the bubble in a single step.
    box(sb, 3, 0.5f, capturingNetCentre, true);
    // The six zombies are spread along the sensor. Two are free; the others are harpooned,
    // plutonium, held by a trap, or dead.
    auto free1 = humanoid<RecordingZombie>(b2Vec2(-2, 0.5f), false);
    auto harpooned = humanoid<RecordingZombie>(b2Vec2(-1, 0.5f), false);
    harpooned->_isHarpooned = true;
    auto plutonium = humanoid<RecordingZombie>(b2Vec2(0, 0.5f), false);
    plutonium->plutonium = true;
    plutonium->instantlyCaught = true;
    auto free2 = humanoid<RecordingZombie>(b2Vec2(1, 0.5f), false);
    auto trapped = humanoid<RecordingZombie>(b2Vec2(-2.6f, 0.5f), false);
    trapped->_isImmobilized = true; // held by a trap
    auto dead = humanoid<RecordingZombie>(b2Vec2(1.7f, 0.5f), false);
    dead->_isDead = true;
    auto b = bubble(b2Vec2(2.5f, 0.8f));
    step();
    // Only free1 and free2 are counted.
    EXPECT_EQ(net->_caughtActors.size(), 2u);
    EXPECT_TRUE(net->_hasCaught);
    EXPECT_TRUE(b->_isPopped);

    // A net body that is not a sensor takes nobody.
    auto other = makeNode<CapturingNet>();
    auto solidSensor = makeNode<CapturingNetSensor>();
    solidSensor->_ownerNet = other;
    b2Body* ob = body(solidSensor, b2Vec2(10, 0), b2_staticBody);
    // The last argument is the only difference in this fixture that matters: it is solid, not a
    // sensor, so a free zombie touching it is left alone.
    box(ob, 1, 0.5f, capturingNetCentre, false);
    humanoid<RecordingZombie>(b2Vec2(10, 0.5f), false);
    step();
    EXPECT_TRUE(other->_caughtActors.empty());
}

TEST_F(Contacts, ThrownWeaponsStunThePlayerAboveThreeMetresPerSecond) {
    struct Case {
        ThrownWeaponTypes type;
        float speed;
        bool stunned;
        bool hit;
    };
    // The limit is exclusive: 3.0 hits without stunning, while 3.2 stuns. Dynamite at 8.0 neither
    // stuns nor is marked as having hit.
    const Case cases[] = {
        {ThrownWeaponTypeHammer, 3.0f, false, true},
        {ThrownWeaponTypeHammer, 3.2f, true, true},
        {ThrownWeaponTypeDynamite, 8.0f, false, false},
    };
    float x = 0;
    for (const auto& c : cases) {
        auto player = humanoid<RecordingPlayer>(b2Vec2(x, 0), true);
        // Gives the player the upper body filter. Its mask 0x6AA4 contains the weapon's 0x2000,
        // and the weapon's mask 0x2603 contains its 0x0002, so the two touch.
        Box2dHelper::changeBodyFilterBits(player->_body, playerUpperBody.categoryBits, playerUpperBody.maskBits);
        auto weapon = makeNode<ThrownZombieWeapon>();
        weapon->_kind = c.type;
        weapon->_body = body(weapon, b2Vec2(x + 0.5f, 0));
        // Without gravity the horizontal speed set below is the weapon's whole speed, which
        // matters this close to the limit.
        weapon->_body->SetGravityScale(0);
        circle(weapon->_body, 0.2f, thrownZombieWeapon);
        // The weapon starts half a metre to the right of the player and flies left into him.
        weapon->_body->SetLinearVelocity(b2Vec2(-c.speed, 0));
        step();
        EXPECT_EQ(player->_isStunned, c.stunned) << c.speed;
        EXPECT_EQ(weapon->_hasHit, c.hit) << c.speed;
        x += 10;
    }
    // Only once per weapon, and never a stunned or held player.
    auto player = humanoid<RecordingPlayer>(b2Vec2(40, 0), true);
    // Frozen counts as held: even 6 m/s does not stun him, though the weapon is still marked as
    // having hit.
    player->_isFrozen = true;
    auto weapon = makeNode<ThrownZombieWeapon>();
    weapon->_body = body(weapon, b2Vec2(40.5f, 0));
    circle(weapon->_body, 0.2f, thrownZombieWeapon);
    weapon->_body->SetLinearVelocity(b2Vec2(-6, 0));
    step();
    EXPECT_FALSE(player->_isStunned);
    EXPECT_TRUE(weapon->_hasHit);
}

TEST_F(Contacts, BubbleBouncesThePlayerAwayAndPops) {
    auto b = bubble(b2Vec2(0, 0));
    auto player = humanoid<RecordingPlayer>(b2Vec2(0.8f, 0), true);
    // Gravity is off so that the speed checked below comes from the bounce.
    player->_body->SetGravityScale(0);
    step();
    EXPECT_TRUE(b->_isPopped);
    // The player loses control of his movement for 12 frames, which keeps input from cancelling
    // the bounce at once.
    EXPECT_FLOAT_EQ(player->_movingDisabledFrames, 12);
    EXPECT_GT(player->_body->GetLinearVelocity().x, 6);

    // Zombies do not touch bubbles; trap parts pop them.
    auto z = humanoid<RecordingZombie>(b2Vec2(10.8f, 0), false);
    auto other = bubble(b2Vec2(10, 0));
    step();
    EXPECT_FALSE(other->_isPopped);
    auto part = makeNode<TrapPart>();
    b2Body* pb = body(part, b2Vec2(10, 0.7f));
    // The armed trigger filter has category 0x2000, which the bubble's mask does contain.
    box(pb, 0.2f, 0.2f, trapTriggerArmed);
    step();
    EXPECT_TRUE(other->_isPopped);
}

TEST_F(Contacts, ProjectilesPassBalloonsAndPopThem) {
    auto balloon = makeNode<ZombieBalloon>();
    b2Body* bb = body(balloon, b2Vec2(0, 0), b2_staticBody);
    circle(bb, 0.5f, zombieBalloon);
    auto P = makeNode<Bullet>();
    P->_weaponId = 0;
    P->_harpoonKind = true;
    // Starts at the balloon's left edge, so the two touch from the first step.
    P->_body = body(P, b2Vec2(-0.5f, 0));
    P->_body->SetGravityScale(0);
    // Turns on Box2D's continuous collision for this fast body.
    P->_body->SetBullet(true);
    circle(P->_body, 0.1f, bullet);
    P->_body->SetLinearVelocity(b2Vec2(25, 0));
    step(3);
    EXPECT_TRUE(balloon->_isPopped);
    // A resolved collision would have changed the speed. Keeping all 25 means the contact popped
    // the balloon without pushing back.
    EXPECT_NEAR(P->_body->GetLinearVelocity().x, 25, 1e-3f);
}

TEST_F(Contacts, TeslaAndFreezerShotsPassSurfboardsOthersBounce) {
    float y = 0;
    // 7 and 8 must pass through the board; 0, flagged as a harpoon below, must bounce.
    for (int type : {7, 8, 0}) {
        auto board = makeNode<Surfboard>();
        b2Body* sb = body(board, b2Vec2(0, y), b2_staticBody);
        box(sb, 0.1f, 1, surfboardCarried);
        auto P = makeNode<Bullet>();
        P->_weaponId = type;
        P->_harpoonKind = type == 0;
        P->_body = body(P, b2Vec2(-0.3f, y));
        P->_body->SetGravityScale(0);
        circle(P->_body, 0.1f, bullet);
        P->_body->SetLinearVelocity(b2Vec2(25, 0));
        step(2);
        if (type == 0) {
            // The recoil is counted only for the shot that bounces; it stays 0 for those that
            // pass.
            EXPECT_EQ(board->_hitRecoil, 1);
            EXPECT_LT(P->_body->GetLinearVelocity().x, 0) << "a harpoon glances off";
        } else {
            EXPECT_NEAR(P->_body->GetLinearVelocity().x, 25, 1e-3f) << type;
            EXPECT_EQ(board->_hitRecoil, 0);
        }
        // Each board and shot get their own row, 10 metres above the last.
        y += 10;
    }
}

TEST_F(Contacts, ActorsTouchingGroundResetTheirLiftoffTimer) {
    ground();
    auto z = humanoid<RecordingZombie>(b2Vec2(0, 0.89f), false);
    // A value that stands out, so that a reset to the configured delay can be seen.
    z->_groundLiftoffTimer = 50;
    z->groundContactDepth = 0;
    step();
    EXPECT_TRUE(z->_groundLiftoffTimerRunning);
    EXPECT_FLOAT_EQ(z->_groundLiftoffTimer, z->_groundLiftoffDelay);

    // A ceiling touching the head is not ground.
    auto ceiling = makeNode<Level>();
    b2Body* cb = body(ceiling, b2Vec2(30, 2.89f), b2_staticBody);
    box(cb, 2, 2, levelGround);
    auto under = humanoid<RecordingZombie>(b2Vec2(30, 0), false);
    // Reversed gravity lifts the zombie against the ceiling, so it is the head that makes contact.
    under->_body->SetGravityScale(-1);
    under->_groundLiftoffTimer = 50;
    step();
    // The 50 is untouched, so a level body counts as ground only when it is not met head first.
    EXPECT_FLOAT_EQ(under->_groundLiftoffTimer, 50);
}

TEST_F(Contacts, LooseItemsSettleBounceOrKeepRolling) {
    ground();
    auto resting = item(b2Vec2(0, 0.2f), 0.5f);
    resting->_graphic = gn_vantic_allocator<engine::Sprite>::wrap(engine::Sprite::create());
    box(resting->_body, 0.2f, 0.2f, graphicItem);
    // Turns the tilted body level before the first step, so the box lies flat on the ground.
    resting->_body->SetTransform(b2Vec2(0, 0.2f), 0);
    step(3);
    EXPECT_TRUE(resting->onGround);
    EXPECT_NEAR(resting->position().x, 0, 0.5f);
    // The node follows the body in pixels: 0.2 metres * 32 = 6.4.
    EXPECT_NEAR(resting->position().y, 0.2f * 32, 1);
    EXPECT_EQ(resting->lastBounceSide, 0);

    auto rolling = item(b2Vec2(5, 0.2f));
    circle(rolling->_body, 0.2f, graphicItem);
    // A spinning circle keeps moving on the ground, so it must not be reported as settled.
    rolling->_body->SetAngularVelocity(-3);
    step(2);
    EXPECT_FALSE(rolling->onGround);

    auto bouncing = item(b2Vec2(-5, 0.2f));
    bouncing->_isBouncy = true;
    box(bouncing->_body, 0.2f, 0.2f, graphicItem);
    // High restitution and a fast fall make the item leave the ground again, so the contact is
    // reported as a bounce and not as settling.
    bouncing->_body->GetFixtureList()->SetRestitution(0.9f);
    bouncing->_body->SetLinearVelocity(b2Vec2(0, -8));
    step();
    EXPECT_EQ(bouncing->lastBounceSide, 1);
    EXPECT_FALSE(bouncing->onGround);
}
