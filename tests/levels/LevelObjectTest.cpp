// Level objects: their box bodies, placement, damage states, pushes and flashes.

#include "LevelFixture.h"

#include "engine/nodes/FrameCache.h"
#include "gameplay/CollisionCategories.h"
#include "levels/LevelObject.h"

namespace {

// Ordered from intact to most damaged; the state index counts from 0, so index 2 shows
// crate_3.png.
const std::vector<std::string> kFourStates{"crate_1.png", "crate_2.png", "crate_3.png", "crate_4.png"};

class LevelObjects : public LevelWithBodiesTest {
protected:

    // The rectangle's origin of (10, 20) is deliberately not zero, since only its size may shape
    // the body. The height sets how far an object is lowered when it takes the body over.
    b2Body* box(bool isStatic = false, float height = 64) {
        return LevelObject::b2BodyToWorld(&world, engine::Rect(10, 20, 96, height), 0.6f, isStatic, 5, true, true,
                                          true);
    }
    std::shared_ptr<LevelObject> object(b2Body* body, int kind = 0, bool breakable = false, int hitPoints = 100,
                                        bool specialOnly = false) {
        return LevelObject::createWithObjectBody(body, 11, kind, engine::Vec2(300, 200), kFourStates, breakable,
                                                 hitPoints, specialOnly);
    }
    // Without a state sprite this gives an empty name, so a comparison fails instead of
    // dereferencing null.
    static std::string shown(const LevelObject& o) { return o._stateSprite ? o._stateSprite->frameName() : ""; }
};

TEST_F(LevelObjects, BodyIsABoxOfTheRectangleWithItsFilterAndMass) {
    struct Case {
        bool s1, s2, s3;
        uint16_t category, mask;
    };
    // With all three switches on the body gets the wide mask; with the last one off, or all of
    // them off, it gets the narrow pair.
    const Case cases[] = {
        {true, true, true, 0x2000, 0x7AFF}, {true, true, false, 0x0100, 0x0200}, {false, false, false, 0x0100, 0x0200}};
    for (const Case& c : cases) {
        b2Body* body =
            LevelObject::b2BodyToWorld(&world, engine::Rect(10, 20, 96, 64), 0.6f, false, 5, c.s1, c.s2, c.s3);
        ASSERT_TRUE(body);
        b2Fixture* f = body->GetFixtureList();
        ASSERT_TRUE(f && !f->GetNext());
        EXPECT_EQ(f->GetFilterData().categoryBits, c.category);
        EXPECT_EQ(f->GetFilterData().maskBits, c.mask);
        EXPECT_FLOAT_EQ(f->GetFriction(), 0.6f);
        EXPECT_FLOAT_EQ(f->GetRestitution(), 0);
        b2AABB bounds;
        // Box2D works in metres at 32 px each: 96 px is 3 m, so the right edge is at 1.5, and 64
        // px puts the lower edge at -1. The tolerance of 0.02 covers the thin skin Box2D adds
        // around polygons.
        f->GetShape()->ComputeAABB(&bounds, body->GetTransform(), 0);
        EXPECT_NEAR(bounds.upperBound.x, 1.5f, 0.02f); // 96 px wide, centred on the body, whatever the origin
        EXPECT_NEAR(bounds.lowerBound.y, -1, 0.02f);
        // The 5 passed in is the body's whole mass, not a density.
        EXPECT_FLOAT_EQ(body->GetMass(), 5);
        EXPECT_EQ(body->GetType(), b2_dynamicBody);
        // Until an object takes it over the body carries its half height in a typed record.
        const BodyHandle handle = BodyHandle::of(body);
        EXPECT_EQ(handle.kind, BodyKind::LevelObjectBody);
        ASSERT_TRUE(bodies.find<LevelObjectBodyRecord>(handle));
        EXPECT_FLOAT_EQ(bodies.find<LevelObjectBodyRecord>(handle)->_halfHeight, 32);
        // Lookups in the table go by type, so asking for an object finds nothing while the entry
        // is still the record.
        EXPECT_FALSE(bodies.find<LevelObject>(handle));
    }
    EXPECT_EQ(box(true)->GetType(), b2_staticBody);
    // The overload with a switch before the rectangle makes, when it is true, a body with no
    // fixture.
    EXPECT_FALSE(LevelObject::b2BodyToWorld(&world, true, engine::Rect(0, 0, 96, 64), 0.6f, false, 5, true, true, true)
                     ->GetFixtureList());
}

TEST_F(LevelObjects, TakesItsBodyOverAndSitsOnItsPosition) {
    b2Body* body = box(false, 64);
    auto o = object(body);
    ASSERT_TRUE(o);
    // The record's half height is taken off the given point: 200 - 64 / 2 = 168, and the body
    // moves along to 168 / 32 = 5.25 m.
    EXPECT_EQ(o->position(), engine::Vec2(300, 168)); // lowered by half its height
    EXPECT_NEAR(body->GetPosition().x, 300.0f / 32, 1e-4f);
    EXPECT_NEAR(body->GetPosition().y, 168.0f / 32, 1e-4f);
    EXPECT_EQ(bodies.find<LevelObject>(body), o.get());
    EXPECT_EQ(bodies.size(), 1u); // the record is gone
    EXPECT_FALSE(o->_isStaticBody);
    EXPECT_EQ(o->_world, &world);
    // The object's own frame is a blank; the visible picture is the child sprite.
    EXPECT_EQ(o->frameName(), "empty.png");
    EXPECT_EQ(o->anchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(shown(*o), "crate_1.png");

    auto kept = object(box(true), 7);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->position(), engine::Vec2(300, 200)); // kind 7 is not lowered
    EXPECT_TRUE(kept->_isStaticBody);
}

TEST_F(LevelObjects, RefusesWhatItCannotShowOrDamage) {
    EXPECT_FALSE(LevelObject::createWithObjectBody(box(), 1, 0, engine::Vec2(), {}, false, 100, false));
    EXPECT_FALSE(object(box(), 0, false, 0));
    EXPECT_FALSE(object(box(), 0, false, -5));
    EXPECT_FALSE(object(nullptr));
    // Comes last on purpose: the same call succeeds in other tests with the cache not strict, and
    // a strict cache earlier would hide the reasons tested above.
    engine::FrameCache::shared().setStrict(true);
    EXPECT_FALSE(object(box()));
}

TEST_F(LevelObjects, DamageStepsThroughTheStates) {
    auto worn = object(box());
    struct Step {
        int damage;
        int hitPoints;
        const char* picture;
    };
    // The hits add up on one object. The pictures fit one state per quarter lost: 25 lost gives
    // index 1, 55 lost gives 2 and 75 lost gives 3. The hit of 90 on 25 points stops at 0, because
    // this object cannot break.
    const Step steps[] = {{0, 100, "crate_1.png"}, {25, 75, "crate_2.png"}, {30, 45, "crate_3.png"},
                          {20, 25, "crate_4.png"}, {90, 0, "crate_4.png"},  {10, 0, "crate_4.png"}};
    for (const Step& s : steps) {
        worn->applyDamage(s.damage, false);
        EXPECT_EQ(worn->_hitPoints, s.hitPoints) << s.damage;
        EXPECT_EQ(shown(*worn), s.picture) << s.damage;
    }
    EXPECT_FALSE(worn->_destroyed); // not breakable
    // A change of picture must not leave the earlier sprite behind as a second child.
    EXPECT_EQ(worn->childCount(), 1u);

    auto breakable = object(box(), 0, true);
    breakable->applyDamage(80, false);
    EXPECT_EQ(shown(*breakable), "crate_4.png");
    breakable->applyDamage(30, false);
    EXPECT_TRUE(breakable->_destroyed);
    // On the destroying hit the points are not held at 0: 100 - 80 - 30 = -10.
    EXPECT_EQ(breakable->_hitPoints, -10);
    EXPECT_EQ(shown(*breakable), "crate_4.png");

    // An object for special damage only survives any plain hit at 0 points; a special hit of 1
    // then destroys it.
    auto specialOnly = object(box(), 0, true, 100, true);
    specialOnly->applyDamage(150, false);
    EXPECT_FALSE(specialOnly->_destroyed);
    EXPECT_EQ(specialOnly->_hitPoints, 0);
    specialOnly->applyDamage(1, true);
    EXPECT_TRUE(specialOnly->_destroyed);

    // Kind 3 keeps its first picture even with 1 point left.
    auto firstOnly = object(box(), 3);
    firstOnly->applyDamage(99, false);
    EXPECT_EQ(shown(*firstOnly), "crate_1.png");
}

TEST_F(LevelObjects, StateIndexIsClampedToTheFrames) {
    auto o = object(box());
    // With four frames the valid indices are 0 to 3: -3 becomes 0 and 4 becomes 3.
    for (auto [index, picture] : {std::pair{-3, "crate_1.png"}, {2, "crate_3.png"}, {4, "crate_4.png"}}) {
        o->changeGraphicsToState(index);
        EXPECT_EQ(shown(*o), picture) << index;
        EXPECT_EQ(o->childCount(), 1u);
    }
}

TEST_F(LevelObjects, HitsPushDynamicBodiesAndFlashCountedHits) {
    auto o = object(box(), 0, true, 100);
    auto fixed = object(box(true), 0, true, 100);
    scene->addChild(o.get()); // timers run in the running scene
    o->_flashOnHit = true;
    o->applyDamage(10, false, b2Vec2(0, 0), 1, b2Vec2(0.6f, 0.8f));
    fixed->applyDamage(10, false, b2Vec2(0, 0), 1, b2Vec2(0.6f, 0.8f));
    // The push adds strength times direction straight to the velocity: the body has a mass of 5,
    // and an impulse of 1 would have given only 0.12. No physics step runs in between, so gravity
    // has no part in the value.
    EXPECT_NEAR(o->_body->GetLinearVelocity().x, 0.6f, 1e-5f);
    EXPECT_NEAR(o->_body->GetLinearVelocity().y, 0.8f, 1e-5f);
    EXPECT_TRUE(o->_body->IsAwake());
    EXPECT_EQ(fixed->_body->GetLinearVelocity(), b2Vec2(0, 0));
    EXPECT_EQ(o->_stateSprite->colour(), engine::Color3B(180, 0, 0));
    EXPECT_EQ(fixed->_stateSprite->colour(), engine::Color3B(255, 255, 255)); // no flash asked

    // A new hit restarts the flash.
    harness.stepSeconds(0.05f);
    o->applyDamage(1, false, b2Vec2(0, 0), 1, b2Vec2(1, 0));
    harness.stepSeconds(0.05f);
    // Now 0.1 s after the first hit but 0.05 s after the second. Without the restart the first
    // flash would be over, as the second is after its own 0.1 s below.
    EXPECT_EQ(o->_stateSprite->colour(), engine::Color3B(180, 0, 0));
    harness.stepSeconds(0.05f);
    EXPECT_EQ(o->_stateSprite->colour(), engine::Color3B(255, 255, 255));

    // The destroying hit and any after it push nothing.
    const b2Vec2 before = o->_body->GetLinearVelocity();
    // The points stand at 89 here, so 200 destroys the object; the hit after it meets one already
    // destroyed.
    o->applyDamage(200, false, b2Vec2(0, 0), 5, b2Vec2(1, 0));
    o->applyDamage(1, false, b2Vec2(0, 0), 5, b2Vec2(1, 0));
    EXPECT_TRUE(o->_destroyed);
    EXPECT_EQ(o->_body->GetLinearVelocity(), before);
}

TEST_F(LevelObjects, WorksInAWorldWithoutBodyTable) {
    // With no table there is nowhere to keep the half-height record, so the body's user data stays
    // 0 and the object is not lowered: it sits at 200, not at 168.
    BodyTable::attachToWorld(&world, nullptr);
    b2Body* body = box();
    EXPECT_EQ(body->GetUserData().pointer, 0u);
    auto o = object(body);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->position(), engine::Vec2(300, 200));
    EXPECT_EQ(body->GetUserData().pointer, 0u);
}

} // namespace
