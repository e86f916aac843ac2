// Pictures of a small hunt with its physics drawn: a grenade's spikes and the player knocked away from it
// (build/pictures/hunt-explosion.png), and a zombie's hammer, snowball and dynamite in flight
// (build/pictures/hunt-thrown-weapons.png).

#include "HuntRulesFixture.h"

#include "engine/debugdraw/DebugPicture.h"
#include "gameplay/PhysicsDebugDraw.h"
#include "tests/support/PhysicsView.h"
#include "tests/support/Pictures.h"
#include "weapons/ThrownZombieWeapon.h"

namespace {

// Moves the hunt under a view that draws the physics shapes, so that a rendered picture can be
// checked at the places where the bodies are. run() advances physics and nodes together, and lit()
// looks a level point up in the picture.
class HuntRulesPicture : public HuntRulesTest {
protected:
    void SetUp() override {
        HuntRulesTest::SetUp();
        view = physicsViewAt(kOrigin);
        hunt->removeFromParent(false);
        view->addChild(hunt.get());
        block(-600, 600, -40, 0);
        player->_body->SetTransform(Box2dHelper::toMeters(engine::Vec2(0, 30)), 0);
        draw.SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit);
        world.SetDebugDraw(&draw);
    }
    void TearDown() override {
        // Box2D keeps the bare pointer, and draw, a member of this class, is destroyed before the
        // world of the base class.
        world.SetDebugDraw(nullptr);
        HuntRulesTest::TearDown();
    }
    // Physics and nodes together, the player's node following its body.
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Physics goes first, so the nodes' step already sees the player where this frame's
            // solve put him. Six frames are 0.1 s of physics.
            world.Step(1.0f / 60, 8, 3);
            player->setPosition(Box2dHelper::toPixels(player->_body->GetPosition()));
            harness.step();
        }
    }
    // The view is not scaled, so adding the origin is enough: level point (0, 380) is looked up at
    // (640, 580).
    bool lit(const engine::Image& image, const engine::Vec2& at) const {
        return litNear(image, static_cast<int>(kOrigin.x + at.x), static_cast<int>(kOrigin.y + at.y));
    }

    static constexpr engine::Vec2 kOrigin{640, 200};
    PhysicsView* view = nullptr;
    PhysicsDebugDraw draw;
};

TEST_F(HuntRulesPicture, AGrenadePushesThePlayerAwayAndThrowsSpikes) {
    // SetUp moved the body alone and run() has not yet copied its place to the node, so the node
    // is set by hand before the blast.
    player->setPosition(0, 30);
    hunt->addExplosionAtPosition(engine::Vec2(80, 10), true);
    hunt->createPossibleExplosionsAfterSolve();
    run(6);
    ASSERT_TRUE(harness.renderPNG(picturePath("hunt-explosion")));
    const engine::Image image = engine::renderPicture();
    const engine::Vec2 at = Box2dHelper::toPixels(player->_body->GetPosition());
    EXPECT_LT(at.x, -5) << "knocked to the left";
    EXPECT_GT(at.y, 30) << "and up";
    EXPECT_TRUE(lit(image, at)) << "the player's body";
    EXPECT_FALSE(lit(image, engine::Vec2(0, 380))) << "open sky above the spikes' reach";
}

TEST_F(HuntRulesPicture, AZombiesWeaponsFlyInLobs) {
    // This drops the hunt's reference; the fixture's own player pointer stays valid and run()
    // still uses it.
    hunt->_mainCharacter.reset();
    const engine::Vec2 thrower(400, 40), target(0, 30);
    // Makes a fresh sprite per call, so the three weapons do not share a node.
    const auto sprite = [] { return gn_vantic_allocator<engine::Sprite>::wrap(engine::Sprite::create()); };
    hunt->addThrownHammerWithWeaponSprite(sprite(), thrower, target, 1);
    hunt->addThrownSnowballWithWeaponSprite(sprite(), thrower, target, 0);
    hunt->addThrownDynamiteWithWeaponSprite(sprite(), thrower, target, 1);
    // Bare pointers into the batch node's children, good as long as the weapons stay in the level;
    // 12 frames, 0.2 s, is short enough.
    std::vector<ThrownZombieWeapon*> thrown;
    for (auto* child : front->_batchNode->children())
        if (child->typeName() == "ThrownZombieWeapon") thrown.push_back(static_cast<ThrownZombieWeapon*>(child));
    ASSERT_EQ(thrown.size(), 3u);
    run(12);
    ASSERT_TRUE(harness.renderPNG(picturePath("hunt-thrown-weapons")));
    const engine::Image image = engine::renderPicture();
    for (auto* weapon : thrown) {
        ASSERT_TRUE(weapon->_body);
        const engine::Vec2 at = Box2dHelper::toPixels(weapon->_body->GetPosition());
        // The target lies 400 px to the left, so a weapon must have passed x = 360 by now.
        EXPECT_LT(at.x, thrower.x - 40) << "flying toward the target";
        EXPECT_GT(at.y, thrower.y) << "on the rising part of its lob";
        EXPECT_TRUE(lit(image, at)) << "its body is drawn";
    }
}

} // namespace
