// Loose items in small real worlds: water, splashes, landing and timeouts, the hunt's step over them, thrown
// zombie weapons, and the boards, balloons and bubbles zombies carry.

#include "tests/weapons/WeaponsFixture.h"

#include "engine/debugdraw/DebugPicture.h"
#include "engine/nodes/FrameCache.h"
#include "gameplay/PhysicsDebugDraw.h"
#include "tests/support/PhysicsView.h"
#include "tests/support/Pictures.h"
#include "levels/CatchLevel.h"
#include "weapons/GraphicItem.h"
#include "weapons/Surfboard.h"
#include "weapons/ThrownZombieWeapon.h"
#include "weapons/TrapNormal.h"
#include "weapons/ZombieBalloon.h"
#include "weapons/ZombieBubble.h"

namespace {
// Counts the splashes the hunt's step asks for.
class SplashLevel : public CatchLevel {
public:
    // Keeps only the type; the position, velocity and flag are ignored, so the tests check how
    // often and which kind, not where.
    void makeWaterSplashToPosition(WaterSplashTypes type, const engine::Vec2&, const b2Vec2&, bool) override {
        splashes.push_back(type);
    }
    std::vector<WaterSplashTypes> splashes;
    size_t explosions() const { return _pendingExplosions.size(); }
};

// Gives each test a crate image of 32 by 16 pixels, which is 1 by 0.5 m, and a SplashLevel that
// receives what the items ask for during runPhysicsStep().
class LooseItems : public WeaponsTest {
protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        engine::FrameCache::shared().registerFrame("crate.png", engine::Size(32, 16));
        hunt = testing_support::makeNode<SplashLevel>();
    }

    std::shared_ptr<engine::Sprite> sprite() { return GNUtils::createSprite("crate.png"); }

    std::shared_ptr<GraphicItem> item(const engine::Vec2& at, const b2Vec2& velocity = {0, 0}, bool water = false,
                                      float waterLine = 0, bool circle = false) {
        auto made = GraphicItem::createWithWorld(&world, sprite(), engine::Vec2(1, 1), at, 0, velocity, 0, 0.4f, 1,
                                                 circle, false, water, waterLine);
        if (made) middle->addChild(made.get());
        return made;
    }

    // One hunt frame with the item pass after the step.
    template <typename T> void huntFrame(const std::shared_ptr<T>& item, int count = 1) {
        // The order matters: the world moves the bodies, runPhysicsStep() lets the item ask the
        // hunt for splashes or explosions and drop its body outside the Box2D step, and
        // harness.step() then updates the nodes. What the node update changes reaches the item's
        // pass one frame later, so several tests run another frame after a flag is set.
        for (int i = 0; i < count; ++i) {
            step();
            item->runPhysicsStep(hunt.get());
            harness.step();
        }
    }

    std::shared_ptr<SplashLevel> hunt;
};

TEST_F(LooseItems, AnItemIsABoxOfItsSpriteThatFollowsItsBody) {
    auto crate = item(engine::Vec2(64, 320), b2Vec2(1, 0));
    ASSERT_TRUE(crate && crate->_body);
    EXPECT_EQ(BodyHandle::of(crate->_body).kind, BodyKind::GraphicItem);
    const b2AABB box = crate->_body->GetFixtureList()->GetAABB(0);
    // The polygon's skin adds 0.01 m on every side.
    EXPECT_NEAR(box.upperBound.x - box.lowerBound.x, 1.02f, 1e-3f);
    EXPECT_NEAR(box.upperBound.y - box.lowerBound.y, 0.52f, 1e-3f);
    EXPECT_EQ(crate->_body->GetFixtureList()->GetFilterData().maskBits, 0x0200);
    huntFrame(crate, 5);
    EXPECT_NEAR(crate->position().x, Box2dHelper::toPixels(crate->_body->GetPosition()).x, 1e-3f);
    EXPECT_LT(crate->position().y, 320) << "it falls";
}

TEST_F(LooseItems, DegenerateShapesStillMakeBodiesWithMass) {
    engine::FrameCache::shared().registerFrame("flat.png", engine::Size(0, 0));
    auto flat = GraphicItem::createWithWorld(&world, GNUtils::createSprite("flat.png"), engine::Vec2(1, 1),
                                             engine::Vec2(0, 0), 0, b2Vec2(0, 0), 0, 0.4f, 1, false, false, false, 0);
    ASSERT_TRUE(flat && flat->_body);
    EXPECT_GT(flat->_body->GetMass(), 0);
    // The circle's radius comes out as 0, so its shape weighs nothing; Box2D gives a dynamic body
    // without mass a mass of 1, which is the value checked.
    auto point = item(engine::Vec2(0, 100), b2Vec2(0, 0), false, 0, true);
    ASSERT_TRUE(point->_body);
    EXPECT_FLOAT_EQ(point->_body->GetFixtureList()->GetShape()->m_radius, 0);
    EXPECT_FLOAT_EQ(point->_body->GetMass(), 1);
}

TEST_F(LooseItems, TheBrainBaitBodyHasTwoBouncyLobes) {
    b2Body* bait = GraphicItem::_brainBaitBodyToWorld(&world, sprite(), engine::Vec2(2, 2));
    ASSERT_TRUE(bait);
    EXPECT_FLOAT_EQ(bait->GetLinearDamping(), 1);
    EXPECT_FLOAT_EQ(bait->GetAngularDamping(), 2);
    int lobes = 0;
    // The loop counts the fixtures while checking each. The mask 0x2E3C includes 0x0200, the
    // ground, and 0x2000, the category thrown weapons carry.
    for (b2Fixture* f = bait->GetFixtureList(); f; f = f->GetNext(), ++lobes) {
        EXPECT_FLOAT_EQ(f->GetRestitution(), 0.6f);
        EXPECT_EQ(f->GetFilterData().categoryBits, 0x4000);
        EXPECT_EQ(f->GetFilterData().maskBits, 0x2E3C);
        const auto* circle = static_cast<const b2CircleShape*>(f->GetShape());
        EXPECT_NEAR(std::fabs(circle->m_p.x), 14.0f / 32, 1e-5f);
    }
    EXPECT_EQ(lobes, 2);
    EXPECT_EQ(GraphicItem::_brainBaitBodyToWorld(nullptr, sprite(), engine::Vec2(1, 1)), nullptr);
}

TEST_F(LooseItems, UnderWaterAnItemSinksAtEightMetresASecondAndSplashesOncePerCrossing) {
    // The crate starts 100 pixels above the line at 700, a little over 3 m, moving down at 12 m/s,
    // so it enters faster than 8 and has to be slowed.
    auto crate = item(engine::Vec2(0, 800), b2Vec2(0, -12), true, 700);
    crate->_splashesInWater = true;
    ASSERT_TRUE(harness.runUntil([&] {
        huntFrame(crate);
        return crate->_isUnderWater;
    }));
    EXPECT_FLOAT_EQ(crate->_body->GetLinearVelocity().y, -8);
    EXPECT_EQ(crate->_graphic->colour().r, 205);
    // One more frame carries the crossing to the hunt's pass, where the splash is asked for.
    huntFrame(crate);
    EXPECT_EQ(hunt->splashes, std::vector<WaterSplashTypes>{WaterSplashThrownItem});
    // Back out of the water.
    crate->_body->SetTransform(b2Vec2(0, 30), 0);
    huntFrame(crate, 2);
    EXPECT_EQ(hunt->splashes.size(), 2u);
    EXPECT_EQ(crate->_graphic->colour().r, 255);

    auto born = item(engine::Vec2(0, 100), b2Vec2(0, 0), true, 700);
    born->_splashesInWater = true;
    huntFrame(born, 3);
    EXPECT_TRUE(born->_isUnderWater);
    EXPECT_FALSE(born->_splashPending) << "no splash for an item made under water";
    EXPECT_EQ(hunt->splashes.size(), 2u);
}

TEST_F(LooseItems, AnItemLandsOnTheGroundOrTimesOutAndThenShrinksAway) {
    ground();
    auto crate = item(engine::Vec2(0, 24));
    ASSERT_TRUE(harness.runUntil([&] {
        huntFrame(crate);
        return crate->_isFinished || !crate->_body;
    }));
    // An age below 300 rules out the timeout, which would finish the item as well.
    EXPECT_LT(crate->_age, 300) << "it came to rest";
    huntFrame(crate);
    EXPECT_EQ(crate->_body, nullptr);
    for (int i = 0; i < 10; ++i) harness.step();
    EXPECT_EQ(crate->parent(), nullptr) << "shrunk away";

    // Falling for ever: finished at 300 frames.
    auto falling = item(engine::Vec2(0, 90000));
    int frames = 0;
    while (!falling->_isFinished && frames < 400) {
        huntFrame(falling);
        ++frames;
    }
    EXPECT_NEAR(frames, 300, 1);
}

TEST_F(LooseItems, APickedUpBaitCollisionItemKeepsItsNode) {
    // The flag after the circle one is true here, which gives the body category 0x4000, the same
    // as the brain bait.
    auto kept = GraphicItem::createWithWorld(&world, sprite(), engine::Vec2(1, 1), engine::Vec2(0, 0), 0,
                                             b2Vec2(0, 0), 0, 0.4f, 1, false, true, false, 0);
    middle->addChild(kept.get());
    EXPECT_EQ(kept->_body->GetFixtureList()->GetFilterData().categoryBits, 0x4000);
    kept->pickedUp();
    // Ten frames is as long as the finished crate had to shrink away, so a node still in place was
    // kept on purpose.
    huntFrame(kept, 10);
    EXPECT_EQ(kept->_body, nullptr);
    EXPECT_NE(kept->parent(), nullptr);
}

TEST_F(LooseItems, AHammerLandsButDynamiteWaitsForItsFuseAndExplodes) {
    ground();
    auto hammer = ThrownZombieWeapon::createWithWorld(&world, ThrownWeaponTypeHammer, sprite(), engine::Vec2(0, 24),
                                                      0, b2Vec2(0, 0), 0);
    EXPECT_NEAR(hammer->_body->GetMass(), 2, 1e-4f);
    EXPECT_EQ(hammer->_body->GetFixtureList()->GetFilterData().categoryBits, 0x2000);
    EXPECT_EQ(hammer->_body->GetFixtureList()->GetFilterData().maskBits, 0x2603);
    // groundHit() is called directly, without a contact, to compare the two types: it finishes a
    // hammer and leaves dynamite to its fuse.
    hammer->groundHit();
    EXPECT_TRUE(hammer->_isFinished);

    auto stick = ThrownZombieWeapon::createWithWorld(&world, ThrownWeaponTypeDynamite, sprite(), engine::Vec2(64, 24),
                                                     0, b2Vec2(0, 0), 0);
    middle->addChild(stick.get());
    stick->_fuse = 60;
    EXPECT_NEAR(stick->_body->GetMass(), 0.5f, 1e-4f);
    stick->groundHit();
    EXPECT_FALSE(stick->_isFinished) << "dynamite is not finished by landing";
    std::vector<std::string> shown;
    int frames = 0;
    // The age has to exceed 60, so the stick ends on frame 61. The label shows the seconds left
    // rounded up: after the first frame 59/60 gives 1, after the 60th nothing is left and it gives
    // 0. The 61st frame removes the label before the loop looks, so 60 texts are collected.
    while (!stick->_isFinished && frames < 200) {
        huntFrame(stick);
        if (stick->_countdownLabel) shown.push_back(stick->_countdownLabel->text());
        ++frames;
    }
    EXPECT_EQ(frames, 61) << "more than 60 frames";
    // Whole seconds left, raised: 1 until the fuse's last frame, which has none left.
    ASSERT_EQ(shown.size(), 60u);
    for (size_t i = 0; i + 1 < shown.size(); ++i) EXPECT_EQ(shown[i], "1") << i;
    EXPECT_EQ(shown.back(), "0");
    EXPECT_FALSE(stick->_countdownLabel) << "the label goes with the fuse";
    huntFrame(stick);
    EXPECT_EQ(hunt->explosions(), 1u);
    EXPECT_EQ(stick->_body, nullptr);
}

// A puff's draws in order: the next interval, its turn, its life, its drift across then up, its spin.
TEST_F(LooseItems, ASmokePuffDriftsAcrossAndUpByItsOwnDrawsInOrder) {
    auto stick = ThrownZombieWeapon::createWithWorld(&world, ThrownWeaponTypeDynamite, sprite(), engine::Vec2(0, 0),
                                                     0, b2Vec2(0, 0), 0);
    middle->addChild(stick.get());
    stick->_fuse = 1e9f; // the cord stays put, so the puff's drift is its own draws alone
    // Zeroing the timer makes smoke due at once, but the first time nothing is added: the stick is
    // still the last child. The second time the puff takes that place.
    stick->_smokeTimer = 0;
    stick->update(1.0f / 60);
    ASSERT_EQ(middle->children().back(), stick.get()) << "the first tick only marks where the smoke starts";

    constexpr unsigned kSeed = 11;
    // The generator is seeded twice: first to copy out the six numbers the puff will draw, then to
    // hand the same sequence to the stick. update() is called directly, so the puff has not yet
    // moved when its start is read. All six places in the order count, even those not checked,
    // because one draw more or fewer shifts the rest.
    std::srand(kSeed);
    float draw[6];
    for (float& d : draw) d = static_cast<float>(std::rand()) / (static_cast<float>(RAND_MAX) + 1.0f);
    std::srand(kSeed);
    stick->_smokeTimer = 0;
    stick->update(1.0f / 60);
    engine::Node* smoke = middle->children().back();
    ASSERT_NE(smoke, stick.get());
    // A draw of 0.5 gives 10 + round(2.5) = 13; the interval lies between 10 and 15.
    EXPECT_FLOAT_EQ(stick->_smokeTimer, 10 + std::round(5 * draw[0]));
    EXPECT_FLOAT_EQ(smoke->rotation(), 360 * draw[1]);
    const engine::Vec2 start = smoke->position();
    harness.step();
    const engine::Vec2 moved = smoke->position() - start;
    // 2 * draw - 1 maps a draw from 0 to 1 onto -1 to 1, so 0.75 becomes 0.5. Dividing by the
    // lengths leaves only the direction to compare; how far the puff goes in one frame stays open.
    const engine::Vec2 drift(2 * draw[3] - 1, 2 * draw[4] - 1);
    ASSERT_GT(moved.length(), 0);
    EXPECT_NEAR(moved.x / moved.length(), drift.x / drift.length(), 1e-3f);
    EXPECT_NEAR(moved.y / moved.length(), drift.y / drift.length(), 1e-3f);
}

TEST_F(LooseItems, AWeaponWhoseSecondPhaseFailsIsStillReturned) {
    // With no world and no sprite the body cannot be made, yet the object comes back, so the
    // hunt's pass has to accept a weapon whose _body is null.
    auto weapon = ThrownZombieWeapon::createWithWorld(nullptr, ThrownWeaponTypeSnowball, nullptr, engine::Vec2(0, 0),
                                                      0, b2Vec2(0, 0), 0);
    ASSERT_TRUE(weapon);
    EXPECT_EQ(weapon->_body, nullptr);
    weapon->runPhysicsStep(hunt.get());
}

TEST_F(LooseItems, BoardsAreCarriedThenDroppedAndGoneAfterEightyFrames) {
    auto board = Surfboard::createWithWorld(&world, sprite(), engine::Vec2(0, 200), 0, SurfboardTypeBoard);
    auto shield = Surfboard::createWithWorld(&world, sprite(), engine::Vec2(200, 200), 0, SurfboardTypeShield);
    middle->addChild(board.get());
    // A board has several fixtures, so its height is that of their joined boxes. The crate image
    // is 1 m wide and 0.5 m high: the end circles add 1.0, giving 1.4 for the board and 1.3 for
    // the shield.
    const auto height = [](b2Body* body) {
        b2AABB box = body->GetFixtureList()->GetAABB(0);
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) box.Combine(f->GetAABB(0));
        return box.upperBound.y - box.lowerBound.y;
    };
    // Box and end circles: h of the height plus a circle of the width's half at each end.
    EXPECT_NEAR(height(board->_body), 0.5f * 0.8f + 1.0f, 0.05f);
    EXPECT_NEAR(height(shield->_body), 0.5f * 0.6f + 1.0f, 0.05f);
    EXPECT_EQ(board->_body->GetFixtureList()->GetFilterData().maskBits, 0x0043);
    board->hitWithHarpoon();
    harness.step();
    EXPECT_NEAR(board->_hitRecoil, 0.9f, 1e-5f);
    board->surfboardDropped();
    EXPECT_EQ(board->_body->GetFixtureList()->GetFilterData().maskBits, 0x0200);
    // Unlike a hammer, a dropped board is not finished by the ground hit; its count of frames does
    // that.
    board->groundHit();
    EXPECT_FALSE(board->_isFinished);
    int frames = 0;
    while (!board->_isFinished && frames < 200) {
        huntFrame(board);
        ++frames;
    }
    EXPECT_NEAR(frames, 80, 1);
    huntFrame(board);
    EXPECT_EQ(board->_body, nullptr);
}

TEST_F(LooseItems, AReleasedBalloonRisesWithItsRopeAndAPoppedOneBurstsOnlyOnceLetGo) {
    auto balloon = ZombieBalloon::createWithWorld(&world, engine::Vec2(0, 300));
    ASSERT_TRUE(balloon);
    middle->addChild(balloon.get());
    // The target is only 20 pixels below, so the minimum length of 70 applies.
    balloon->updateRopeToPosition(engine::Vec2(0, 280));
    EXPECT_FLOAT_EQ(balloon->_ropeLength, 70) << "never shorter than 70";
    balloon->balloonDropped();
    huntFrame(balloon, 30);
    EXPECT_GT(balloon->_body->GetLinearVelocity().y, 1) << "it rises";
    EXPECT_NEAR(balloon->_rope->rotation(), 90, 1) << "the rope hangs straight down";
    EXPECT_FALSE(balloon->_isFinished);

    auto popped = ZombieBalloon::createWithWorld(&world, engine::Vec2(300, 300));
    middle->addChild(popped.get());
    // Two hits do not finish the balloon while it is attached; letting go allows the burst in the
    // very next frame, which also removes the body.
    popped->hitWithHarpoon();
    popped->hitWithHarpoon();
    huntFrame(popped, 3);
    EXPECT_FALSE(popped->_isFinished) << "attached: the zombie must let go first";
    popped->balloonDropped();
    huntFrame(popped);
    EXPECT_TRUE(popped->_isFinished);
    EXPECT_EQ(popped->_body, nullptr);
}

TEST_F(LooseItems, ABubbleFloatsToItsTargetAndPopsOnceNearTheSurface) {
    GameState::sharedState()->currentLevelNumber = kDryLevel;
    auto bubble = ZombieBubble::createWithWorld(&world, engine::Vec2(0, -1000), engine::Vec2(100, -1000));
    ASSERT_TRUE(bubble);
    middle->addChild(bubble.get());
    // The line is put at 0 so depths are easy to read: at -1000 the bubble is far below, while -1
    // m is -32 pixels, inside the 50 points where it pops.
    bubble->_popLine = 0;
    EXPECT_NEAR(bubble->_body->GetLinearVelocity().x, 3, 1e-4f);
    EXPECT_FLOAT_EQ(bubble->_body->GetGravityScale(), 0);
    huntFrame(bubble, 5);
    EXPECT_FALSE(bubble->_isPopped);
    bubble->_body->SetTransform(b2Vec2(0, -1), 0);
    huntFrame(bubble, 2);
    EXPECT_TRUE(bubble->_isPopped) << "50 points below the line";
    EXPECT_FALSE(bubble->_graphic->isVisible());
    bubble->popBubble();
    EXPECT_EQ(bubble->_body, nullptr);
}
TEST_F(LooseItems, APictureOfArmedTrapsAndLooseItemsAtRest) {
    auto* view = new PhysicsView(&world);
    view->init();
    view->autorelease();
    // World (0, 0) at picture pixel (200, 100).
    view->setPosition(200, 100);
    middle->addChild(view);
    // Invisible holders draw nothing.
    engine::FrameCache::shared().registerFrame("empty.png", engine::Size(0, 0));
    ground();
    std::vector<std::shared_ptr<TrapNormal>> traps;
    for (float x : {-96.0f, 64.0f}) {
        // x > 0 gives the two traps opposite flags, so the picture shows both variants.
        traps.push_back(TrapNormal::createWithWorld(&world, engine::Vec2(x, 24), x > 0, false, 0));
        view->addChild(traps.back().get());
    }
    std::vector<std::shared_ptr<GraphicItem>> items;
    for (float x : {-32.0f, 160.0f}) {
        items.push_back(GraphicItem::createWithWorld(&world, sprite(), engine::Vec2(1, 1), engine::Vec2(x, 40), 0.3f,
                                                     b2Vec2(0, 0), 0, 0.4f, 1, false, true, false, 0));
        view->addChild(items.back().get());
    }
    PhysicsDebugDraw draw;
    draw.SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit);
    world.SetDebugDraw(&draw);
    // Both traps must be armed before the picture; the 30 further frames let the items settle.
    ASSERT_TRUE(harness.runUntil([&] {
        frame();
        return traps[0]->_armed && traps[1]->_armed;
    }));
    frame(30);
    for (const auto& trap : traps) EXPECT_EQ(trap->_shownFrame, 0) << "open";
    for (const auto& item : items) EXPECT_LT(item->_body->GetLinearVelocity().Length(), 0.5f) << "at rest";
    ASSERT_TRUE(harness.renderPNG(picturePath("traps-and-items")));
    const engine::Image image = engine::renderPicture();
    const engine::Vec2 base = Box2dHelper::toPixels(traps[1]->_body->GetPosition());
    EXPECT_TRUE(litNear(image, static_cast<int>(200 + base.x), static_cast<int>(100 + base.y)));
    EXPECT_FALSE(litNear(image, 200 + 100, 100 + 400)) << "open sky";
    world.SetDebugDraw(nullptr);
}
} // namespace
