#pragma once

#include "engine/base/Types.h"

#include <box2d/box2d.h>

#include <cstdint>

struct CollisionFilter;

// 32 pixels make one metre; no other scale is used in gameplay physics.
constexpr float kPixelsPerMeter = 32.0f;
constexpr float kMetersPerPixel = 0.03125f;
// Box2D angles are counter-clockwise radians, engine rotations clockwise degrees.
constexpr float kRadiansToEngineDegrees = -57.29578f;

// Changes of fixture and body properties, unit conversion, and guarded forms of the Box2D calls that assert on
// degenerate input (the library is built with assertions on). A missing body or fixture changes nothing.
class Box2dHelper {
public:
    Box2dHelper() = delete;

    static b2Vec2 toMeters(const engine::Vec2& pixels);
    static engine::Vec2 toPixels(const b2Vec2& meters);
    // A body velocity (m/s) as the distance it covers in one step at the current frame ratio (px per step):
    // v x 32 / 60 x FPSRatio. The water splash takes its velocity in this unit.
    static b2Vec2 toPixelsPerStep(const b2Vec2& metersPerSecond);

    // Through the fixture's filter setter, so Box2D re-filters its contacts in the next step.
    static void changeFixtureCategoryBits(b2Fixture* fixture, uint16_t categoryBits);
    static void changeFixtureMaskBits(b2Fixture* fixture, uint16_t maskBits);
    static void changeFixtureFilterBits(b2Fixture* fixture, uint16_t categoryBits, uint16_t maskBits);
    // Every fixture of the body, in fixture-list order.
    static void changeBodyCategoryBits(b2Body* body, uint16_t categoryBits);
    static void changeBodyMaskBits(b2Body* body, uint16_t maskBits);
    static void changeBodyFilterBits(b2Body* body, uint16_t categoryBits, uint16_t maskBits);
    // Written directly: contacts keep their mixed values until they are made again.
    static void changeBodyFriction(b2Body* body, float friction);
    static void changeBodyRestitution(b2Body* body, float restitution);
    // Scales every fixture's density so the body's mass becomes the target. A body without mass (static, or no
    // density) only has its mass data recomputed.
    static void changeBodyMass(b2Body* body, float targetMass);
    // A dynamic body whose fixtures give it no mass weighs 1 kg (turning freely no more), as the game's bodies
    // assume; Box2D would leave it weightless.
    static void ensurePositiveMass(b2Body* body);
    // Whether the body still lists the joint: Box2D destroys a body's joints with it, so a joint pointer kept
    // across frames is followed only while its body holds it.
    static bool bodyHoldsJoint(const b2Body* body, const b2Joint* joint);

    // --- guarded Box2D calls ----------------------------------------------------------------------------------
    // A ray Box2D accepts: finite ends that differ.
    static bool isValidRay(const b2Vec2& from, const b2Vec2& to);
    // b2World::RayCast, skipped (false) for a ray Box2D would assert on.
    static bool rayCast(b2World* world, b2RayCastCallback* callback, const b2Vec2& from, const b2Vec2& to);
    // b2World::QueryAABB, skipped (false) for a box with non-finite or swapped corners.
    static bool queryAABB(b2World* world, b2QueryCallback* callback, const b2AABB& box);
    // A convex polygon of 3 to 8 points with area, as b2PolygonShape::Set would take it; false (shape unchanged)
    // for fewer points, too many, or points that weld into a line or a dot.
    static bool setPolygon(b2PolygonShape& shape, const b2Vec2* points, int count);
    // A box of half sizes above the linear slop; false (shape unchanged) for a zero-size or non-finite box.
    static bool setAsBox(b2PolygonShape& shape, float halfWidth, float halfHeight);
    // A solid circle fixture (radius and centre in metres) with its material and filter; a missing body or a radius
    // that is not positive adds nothing and gives null.
    static b2Fixture* addCircleFixture(b2Body* body, float radius, const b2Vec2& centre, float density, float friction,
                                       float restitution, const CollisionFilter& filter);
    static bool setAsBox(b2PolygonShape& shape, float halfWidth, float halfHeight, const b2Vec2& centre, float angle);
    // A rope: a distance joint that only keeps its anchors (local, m) from parting further than the length, never
    // shorter than Box2D's linear slop (5 mm); the two bodies do not collide. Null for a missing or single body.
    static b2DistanceJoint* createRopeJoint(b2World* world, b2Body* a, const b2Vec2& localA, b2Body* b,
                                            const b2Vec2& localB, float maxLength);
};
