// Bushes that swing, springy scenery on its joint, and the records of random areas and decorations.

#include "LevelFixture.h"

#include "app/FPSManager.h"
#include "gameplay/CollisionCategories.h"
#include "levels/DecorationItemInfo.h"
#include "levels/LevelItemBush.h"
#include "levels/RandomAreaInfo.h"
#include "levels/SceneryItem.h"

#include <cmath>

namespace {
// Drives swinging bushes and springy scenery frame by frame and checks the angles, joints and
// sounds that come out. The bush tests need only pictures and calls to swingWithSpeed and update.
// The item tests first call buildLevel, because an item's joint hangs on the level's ground body.
// Where the physics moves an item, the world steps first, then the item follows its body, then it
// updates. The last test reads back plain records and needs no level.
constexpr float kHalfPi = 1.57079633f;
} // namespace

class Scenery : public LevelTest {
protected:
    std::shared_ptr<engine::Sprite> picture() { return makeNode<engine::Sprite>(); }
    // The front skews of a bush hit with the speed, frame after frame.
    std::vector<float> swing(const std::shared_ptr<LevelItemBush>& bush, int speed, int frames) {
        // Entry i holds the front skew after i + 1 updates, so index 4 is the fifth frame after
        // the hit.
        std::vector<float> skews;
        bush->swingWithSpeed(speed);
        for (int i = 0; i < frames; ++i) {
            bush->update(1.0f / 60);
            skews.push_back(bush->_frontBush->skewX());
        }
        return skews;
    }
};

TEST_F(Scenery, ABushLeansOverAndSwingsBackOnItsSpring) {
    auto bush = LevelItemBush::createWithFrontBush(picture(), picture());
    ASSERT_TRUE(bush);
    const std::vector<float> skews = swing(bush, 10, 300);
    // The target of 10 is back at 0 after two updates, yet the picture leans on until the fifth:
    // the spring carries it further, then past upright to -2.29 on the other side.
    EXPECT_NEAR(skews[4], 3.86f, 0.005f);
    EXPECT_EQ(std::max_element(skews.begin(), skews.end()) - skews.begin(), 4);
    EXPECT_NEAR(*std::min_element(skews.begin(), skews.end()), -2.29f, 0.005f);
    EXPECT_NEAR(skews.back(), 0, 0.05f);
    // The back picture follows three quarters of the target.
    EXPECT_NEAR(bush->_backBush->skewX(), 0.75f * skews.back(), 0.05f);

    auto city = LevelItemBush::createWithFrontBush(picture(), nullptr);
    city->_swingResponse = 0.7f;
    const std::vector<float> stiff = swing(city, 10, 60);
    // With the response at 0.7 the same hit peaks one frame earlier at about half the lean, and
    // hardly passes upright: -0.04 at the lowest against -2.29.
    EXPECT_NEAR(stiff[3], 1.91f, 0.005f);
    EXPECT_EQ(std::max_element(stiff.begin(), stiff.end()) - stiff.begin(), 3);
    EXPECT_GE(*std::min_element(stiff.begin(), stiff.end()), -0.04f);
}

TEST_F(Scenery, TheTargetReturnsFiveDegreesAFrame) {
    auto bush = LevelItemBush::createWithFrontBush(picture(), nullptr);
    // The step stops at zero instead of passing it: 12 goes to 7, 2 and 0, -7 climbs to -2 and 0,
    // and 3 is used up in one frame. Each case ends at 0, so one bush can take all three hits in
    // turn.
    const std::pair<int, std::vector<float>> cases[] = {{3, {0}}, {-7, {-2, 0}}, {12, {7, 2, 0}}};
    for (const auto& c : cases) {
        bush->swingWithSpeed(c.first);
        for (float expected : c.second) {
            bush->update(1.0f / 60);
            EXPECT_FLOAT_EQ(bush->_targetSkew, expected) << c.first;
        }
    }
}

TEST_F(Scenery, ABushNeedsAFrontPicture) {
    EXPECT_FALSE(LevelItemBush::createWithFrontBush(nullptr, picture()));
}

TEST_F(Scenery, AnItemHangsOnAMotorisedJointToTheGround) {
    buildLevel();
    auto item =
        SceneryItem::createSceneryItemToWorld(&world, &bodies, level->_groundBody, engine::Vec2(320, 64), 5, 11);
    ASSERT_TRUE(item);
    b2Body* body = item->_body;
    ASSERT_TRUE(body && item->_joint);
    EXPECT_EQ(bodies.find<SceneryItem>(body), item.get());
    EXPECT_EQ(body->GetType(), b2_dynamicBody);
    EXPECT_FLOAT_EQ(item->_restAngle, kHalfPi + 0.35f);
    EXPECT_FLOAT_EQ(body->GetAngle(), item->_restAngle);
    // Positions go from pixels to metres at 32 px each: 320 / 32 = 10 and 64 / 32 = 2.
    EXPECT_NEAR(body->GetPosition().x, 10, 1e-5f);
    EXPECT_NEAR(body->GetPosition().y, 2, 1e-5f);
    // The body stays at the anchor while the picture sits 11 px out along the rest angle, at about
    // (316.2, 74.3).
    EXPECT_NEAR(item->position().x, 320 + 11 * std::cos(kHalfPi + 0.35f), 1e-3f);
    EXPECT_NEAR(item->position().y, 64 + 11 * std::sin(kHalfPi + 0.35f), 1e-3f);
    // The ground is body B and the item body A, so a positive motor speed turns the item towards
    // smaller angles. Swapping the bodies would reverse the spring.
    EXPECT_EQ(item->_joint->GetBodyB(), level->_groundBody);
    EXPECT_TRUE(item->_joint->IsMotorEnabled());
    EXPECT_FLOAT_EQ(item->_joint->GetMaxMotorTorque(), 90);
    const b2Fixture* fixture = body->GetFixtureList();
    EXPECT_EQ(fixture->GetFilterData().categoryBits, 0x0400);
    EXPECT_EQ(fixture->GetFilterData().maskBits, 0x62E5);
    EXPECT_FLOAT_EQ(fixture->GetDensity(), 4);
    EXPECT_FLOAT_EQ(fixture->GetFriction(), 0);
    EXPECT_EQ(item->_branchSprite->frameName(), "swamp_game_trunk_and_rocks_branch.png");
    EXPECT_EQ(item->frameName(), "swamp_game_empty.png");
}

TEST_F(Scenery, MirroringTurnsTheRestAngleAndTheLagoonBranchKeepsItsOffset) {
    buildLevel();
    auto mirrored =
        SceneryItem::createSceneryItemToWorld(&world, &bodies, level->_groundBody, engine::Vec2(0, 0), 4, 0, true);
    // Mirroring reflects the angle about the vertical: pi - (pi/2 + 0.3) leaves pi/2 - 0.3, the
    // same lean to the other side.
    EXPECT_FLOAT_EQ(mirrored->_restAngle, static_cast<float>(3.14159265358979 - (kHalfPi + 0.3f)));
    auto lagoon =
        SceneryItem::createSceneryItemToWorld(&world, &bodies, level->_groundBody, engine::Vec2(0, 0), 14, 40);
    const float a = lagoon->_restAngle;
    // The 40 passed for id 14 does not reach the picture, which stands 5 px out along the rest
    // angle.
    EXPECT_NEAR(lagoon->position().x, 5 * std::cos(a), 1e-4f);
    EXPECT_NEAR(lagoon->position().y, 5 * std::sin(a), 1e-4f);
    EXPECT_TRUE(lagoon->_silent);
    EXPECT_FLOAT_EQ(lagoon->_springStrength, 0.3f);
    EXPECT_EQ(lagoon->_branchSprite->colour(), engine::Color3B(205, 220, 255));
    auto skis = SceneryItem::createSceneryItemToWorld(&world, &bodies, level->_groundBody, engine::Vec2(0, 0), 11, 0);
    EXPECT_TRUE(skis->_rotatesPictures && skis->_secondSprite && skis->_backSprite);
    EXPECT_EQ(skis->children().size(), 3u);
}

TEST_F(Scenery, UnknownIdsMakeNothing) {
    buildLevel();
    // Counted after buildLevel, so a body left behind by a refused id would show up as a
    // difference.
    const int bodiesBefore = world.GetBodyCount();
    for (int id : {0, 1, 16, -3})
        EXPECT_FALSE(SceneryItem::createSceneryItemToWorld(&world, &bodies, level->_groundBody, engine::Vec2(), id, 0))
            << id;
    EXPECT_EQ(world.GetBodyCount(), bodiesBefore);
}

TEST_F(Scenery, APushedItemSpringsBackAndSnapsToRest) {
    buildLevel();
    // Without gravity only the joint's motor can turn the item.
    world.SetGravity(b2Vec2(0, 0));
    auto item = SceneryItem::createSceneryItemToWorld(&world, &bodies, level->_groundBody, engine::Vec2(0, 0), 8, 0);
    b2Body* body = item->_body;
    item->update(1.0f / 60);
    EXPECT_FALSE(item->_joint->IsMotorEnabled());
    EXPECT_FLOAT_EQ(body->GetAngle(), item->_restAngle);

    body->SetTransform(body->GetPosition(), item->_restAngle + 0.3f);
    item->update(1.0f / 60);
    EXPECT_TRUE(item->_joint->IsMotorEnabled());
    // The speed is ten times the angle off rest times the spring strength, here 10 * 0.3 = 3 times
    // it. It is positive because the item was turned to a larger angle and has to come back.
    EXPECT_NEAR(item->_joint->GetMotorSpeed(), 3 * item->_springStrength, 1e-4f);
    float fastest = 0;
    for (int i = 0; i < 300; ++i) {
        world.Step(1.0f / 60, 12, 6);
        item->followBody();
        item->update(1.0f / 60);
        fastest = std::max(fastest, std::fabs(item->_joint->GetMotorSpeed()));
    }
    EXPECT_LE(fastest, 25.0f);
    // Equality holds after the five seconds because the item is set to the rest angle once it is
    // close; a spring alone would only draw near it.
    EXPECT_FLOAT_EQ(body->GetAngle(), item->_restAngle);
    EXPECT_FALSE(item->_joint->IsMotorEnabled());
}

TEST_F(Scenery, AQuickSwingSnapsATwigOnceInItsCooldown) {
    buildLevel();
    world.SetGravity(b2Vec2(0, 0));
    auto item =
        SceneryItem::createSceneryItemToWorld(&world, &bodies, level->_groundBody, engine::Vec2(640, 360), 6, 0);
    // This one swings exactly like the twig beside it but has to stay silent.
    auto lagoon =
        SceneryItem::createSceneryItemToWorld(&world, &bodies, level->_groundBody, engine::Vec2(640, 360), 15, 0);
    item->update(1.0f / 60);
    lagoon->update(1.0f / 60);
    // Past the first update's cooldown of 4 units, the items are turned by 20 degrees a frame.
    for (int i = 0; i < 40; ++i) {
        for (const auto& swinging : {item, lagoon}) {
            swinging->setRotation(swinging->rotation() + 20);
            swinging->update(1.0f / 60);
        }
    }
    // At most one sound in each 30 units: 40 frames hear two.
    EXPECT_EQ(soundsPlayed("environment_twig.aifc"), 2);
}

TEST_F(Scenery, RandomAreasAndDecorationsAreRecordsOfTheirOwn) {
    auto area = RandomAreaInfo::createWithRandomAreaType(RandomAreaHostileHazard, engine::Vec2(100, 50), 300);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->position(), engine::Vec2(100, 50));
    EXPECT_EQ(area->_areaPosition + engine::Vec2(area->_areaWidth, 0), engine::Vec2(400, 50));
    EXPECT_EQ(area->_randomAreaType, RandomAreaHostileHazard);
    std::string name = "swamp_ground_decorations_1.png";
    auto decoration = DecorationItemInfo::createWithFrameName(name, 400);
    // Changing the caller's string afterwards shows that the record keeps its own copy of the
    // name.
    name[0] = 'X';
    EXPECT_EQ(decoration->_frameName, "swamp_ground_decorations_1.png");
    EXPECT_FLOAT_EQ(decoration->_itemWidth, 400);
}
