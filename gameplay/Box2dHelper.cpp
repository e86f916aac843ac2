/*
 * Wraps Box2D calls so that input it would assert on or misuse is turned down first, and converts
 * between its metres and the game's pixels. The shape, ray and query helpers return false when
 * they refuse, and then leave the shape untouched or run no callback. The body-wide setters walk
 * the fixture list and apply one value to each fixture. Changing a mass goes through the fixtures'
 * densities, with a fallback that keeps a dynamic body from ending up without mass.
 */
#include "gameplay/Box2dHelper.h"

#include "app/FPSManager.h"
#include "gameplay/CollisionCategories.h"

#include <algorithm>
#include <cmath>

namespace {
bool finite(const b2Vec2& v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// The convex hull as b2PolygonShape::Set builds it (close points welded, gift wrapping); fewer than 3 points
// when the input is degenerate.
int convexHull(const b2Vec2* points, int count, b2Vec2* hull) {
    // Holds `b2_maxPolygonVertices` points, so `count` must not exceed that; `setPolygon` checks
    // it before the call.
    b2Vec2 welded[b2_maxPolygonVertices];
    int n = 0;
    for (int i = 0; i < count; ++i) {
        if (!finite(points[i])) return 0;
        bool unique = true;
        for (int j = 0; j < n; ++j) {
            // Squared distances are compared, which spares a root. Of two close points the earlier
            // one stays.
            if (b2DistanceSquared(points[i], welded[j]) < (0.5f * b2_linearSlop) * (0.5f * b2_linearSlop)) {
                unique = false;
                break;
            }
        }
        if (unique) welded[n++] = points[i];
    }
    if (n < 3) return 0;

    // Start from the rightmost point, the lowest one on a tie: it is certain to be a corner of the
    // hull.
    int i0 = 0;
    for (int i = 1; i < n; ++i) {
        if (welded[i].x > welded[i0].x || (welded[i].x == welded[i0].x && welded[i].y < welded[i0].y)) i0 = i;
    }
    int indices[b2_maxPolygonVertices];
    int m = 0;
    int ih = i0;
    for (;;) {
        // Rounding could keep the walk from coming back to its start; this ends it before
        // `indices` overflows.
        if (m >= b2_maxPolygonVertices) return 0;
        indices[m] = ih;
        int ie = 0;
        for (int j = 1; j < n; ++j) {
            // The candidate must not be the current corner itself, or `r` would be zero and tell
            // no direction.
            if (ie == ih) {
                ie = j;
                continue;
            }
            b2Vec2 r = welded[ie] - welded[indices[m]];
            b2Vec2 v = welded[j] - welded[indices[m]];
            float c = b2Cross(r, v);
            // A negative cross product puts `j` clockwise of the candidate, so taking it leaves no
            // point outside the edge and the hull runs counter-clockwise.
            if (c < 0.0f) ie = j;
            // On a straight line the farther point wins: from (0,0), (2,0) replaces (1,0), so
            // points in the middle of an edge drop out.
            if (c == 0.0f && v.LengthSquared() > r.LengthSquared()) ie = j;
        }
        ++m;
        ih = ie;
        if (ie == i0) break;
    }
    if (m < 3) return 0;
    for (int i = 0; i < m; ++i)
        hull[i] = welded[indices[i]];
    return m;
}

// Shoelace sum, positive for counter-clockwise points. The square (0,0), (1,0), (1,1), (0,1) gives
// crosses 0, 1, 1, 0, and half their sum is 1.
float polygonArea(const b2Vec2* points, int count) {
    float area = 0.0f;
    for (int i = 0; i < count; ++i)
        area += b2Cross(points[i], points[(i + 1) % count]);
    return 0.5f * area;
}
} // namespace

b2Vec2 Box2dHelper::toMeters(const engine::Vec2& pixels) {
    return b2Vec2(pixels.x * kMetersPerPixel, pixels.y * kMetersPerPixel);
}

engine::Vec2 Box2dHelper::toPixels(const b2Vec2& meters) {
    return engine::Vec2(meters.x * kPixelsPerMeter, meters.y * kPixelsPerMeter);
}

// At a ratio of 1, a speed of 6 m/s becomes a tenth of `kPixelsPerMeter` per step.
b2Vec2 Box2dHelper::toPixelsPerStep(const b2Vec2& metersPerSecond) {
    constexpr float kStepsPerSecond = 60;
    const float r = FPSManager::sharedManager()->FPSRatio();
    return b2Vec2(metersPerSecond.x * kPixelsPerMeter / kStepsPerSecond * r,
                  metersPerSecond.y * kPixelsPerMeter / kStepsPerSecond * r);
}

// Edits a copy so that the mask and group stay, then hands it back through `SetFilterData`, which
// makes Box2D filter the fixture's contacts again.
void Box2dHelper::changeFixtureCategoryBits(b2Fixture* fixture, uint16_t categoryBits) {
    if (!fixture) return;
    b2Filter filter = fixture->GetFilterData();
    filter.categoryBits = categoryBits;
    fixture->SetFilterData(filter);
}

void Box2dHelper::changeFixtureMaskBits(b2Fixture* fixture, uint16_t maskBits) {
    if (!fixture) return;
    b2Filter filter = fixture->GetFilterData();
    filter.maskBits = maskBits;
    fixture->SetFilterData(filter);
}

// Sets both in one write, so contacts are not filtered with one new value and one old.
void Box2dHelper::changeFixtureFilterBits(b2Fixture* fixture, uint16_t categoryBits, uint16_t maskBits) {
    if (!fixture) return;
    b2Filter filter = fixture->GetFilterData();
    filter.categoryBits = categoryBits;
    filter.maskBits = maskBits;
    fixture->SetFilterData(filter);
}

// Fixtures that had different categories all end up with the same one.
void Box2dHelper::changeBodyCategoryBits(b2Body* body, uint16_t categoryBits) {
    if (!body) return;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
        changeFixtureCategoryBits(f, categoryBits);
}

void Box2dHelper::changeBodyMaskBits(b2Body* body, uint16_t maskBits) {
    if (!body) return;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
        changeFixtureMaskBits(f, maskBits);
}

void Box2dHelper::changeBodyFilterBits(b2Body* body, uint16_t categoryBits, uint16_t maskBits) {
    if (!body) return;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
        changeFixtureFilterBits(f, categoryBits, maskBits);
}

// Contacts that already exist keep the friction they were made with.
void Box2dHelper::changeBodyFriction(b2Body* body, float friction) {
    if (!body) return;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
        f->SetFriction(friction);
}

void Box2dHelper::changeBodyRestitution(b2Body* body, float restitution) {
    if (!body) return;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
        f->SetRestitution(restitution);
}

// Scales all densities by one factor, so the fixtures keep their shares of the mass: from 2 to 5
// the factor is 2.5. A target that is not finite and positive leaves the densities alone.
void Box2dHelper::changeBodyMass(b2Body* body, float targetMass) {
    if (!body) return;
    const float mass = body->GetMass();
    // A static body or one without density has no mass to scale.
    if (mass > 0.0f && std::isfinite(targetMass) && targetMass > 0.0f) {
        const float factor = targetMass / mass;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
            f->SetDensity(f->GetDensity() * factor);
    }
    // `SetDensity` does not update the body's mass by itself.
    body->ResetMassData();
    ensurePositiveMass(body);
}

// Gives a massless dynamic body a mass of 1 with no rotational inertia. A later `ResetMassData`
// computes from the densities again, so this has to come after it.
void Box2dHelper::ensurePositiveMass(b2Body* body) {
    if (!body || body->GetType() != b2_dynamicBody || body->GetMass() > 0.0f) return;
    b2MassData data;
    data.mass = 1.0f;
    data.center = body->GetLocalCenter();
    data.I = 0.0f;
    body->SetMassData(&data);
}

// The joint is only compared by address, not read, so the pointer may be one whose joint has gone.
bool Box2dHelper::bodyHoldsJoint(const b2Body* body, const b2Joint* joint) {
    if (!body || !joint) return false;
    for (const b2JointEdge* e = body->GetJointList(); e; e = e->next) {
        if (e->joint == joint) return true;
    }
    return false;
}

// Box2D asserts on a ray without length. Points so close that the squared distance rounds to zero
// are refused too.
bool Box2dHelper::isValidRay(const b2Vec2& from, const b2Vec2& to) {
    return finite(from) && finite(to) && (to - from).LengthSquared() > 0.0f;
}

// True means that the cast ran, not that it hit something.
bool Box2dHelper::rayCast(b2World* world, b2RayCastCallback* callback, const b2Vec2& from, const b2Vec2& to) {
    if (!world || !callback || !isValidRay(from, to)) return false;
    world->RayCast(callback, from, to);
    return true;
}

bool Box2dHelper::queryAABB(b2World* world, b2QueryCallback* callback, const b2AABB& box) {
    if (!world || !callback) return false;
    if (!finite(box.lowerBound) || !finite(box.upperBound)) return false;
    // Equal bounds pass, so a box without width or height can still be queried.
    if (box.lowerBound.x > box.upperBound.x || box.lowerBound.y > box.upperBound.y) return false;
    world->QueryAABB(callback, box);
    return true;
}

// The points may come in any order, since the hull sorts them out.
bool Box2dHelper::setPolygon(b2PolygonShape& shape, const b2Vec2* points, int count) {
    if (!points || count < 3 || count > b2_maxPolygonVertices) return false;
    b2Vec2 hull[b2_maxPolygonVertices];
    const int m = convexHull(points, count, hull);
    // Box2D's centroid asserts on an area at or below its epsilon.
    if (m < 3 || polygonArea(hull, m) <= 10.0f * b2_epsilon) return false;
    shape.Set(hull, m);
    return true;
}

bool Box2dHelper::setAsBox(b2PolygonShape& shape, float halfWidth, float halfHeight) {
    return setAsBox(shape, halfWidth, halfHeight, b2Vec2(0.0f, 0.0f), 0.0f);
}

bool Box2dHelper::setAsBox(b2PolygonShape& shape, float halfWidth, float halfHeight, const b2Vec2& centre,
                           float angle) {
    if (!std::isfinite(halfWidth) || !std::isfinite(halfHeight) || !finite(centre) || !std::isfinite(angle)) {
        return false;
    }
    // Also refuses negative sizes; a half size of exactly `b2_linearSlop` passes.
    if (halfWidth < b2_linearSlop || halfHeight < b2_linearSlop) return false;
    shape.SetAsBox(halfWidth, halfHeight, centre, angle);
    return true;
}

b2Fixture* Box2dHelper::addCircleFixture(b2Body* body, float radius, const b2Vec2& centre, float density,
                                         float friction, float restitution, const CollisionFilter& filter) {
    // Written as a negation so that a NaN radius is refused as well.
    if (!body || !(radius > 0.0f)) return nullptr;
    b2CircleShape circle;
    circle.m_radius = radius;
    circle.m_p = centre;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = density;
    fixture.friction = friction;
    fixture.restitution = restitution;
    fixture.filter.categoryBits = filter.categoryBits;
    fixture.filter.maskBits = filter.maskBits;
    // The body clones the shape, so the local circle may go; the body owns the fixture returned.
    return body->CreateFixture(&fixture);
}

// The ends move freely up to `maxLength` apart and are held only there, as no spring is set. Box2D
// does not allow a joint from a body to itself.
b2DistanceJoint* Box2dHelper::createRopeJoint(b2World* world, b2Body* a, const b2Vec2& localA, b2Body* b,
                                              const b2Vec2& localB, float maxLength) {
    if (!world || !a || !b || a == b) return nullptr;
    b2DistanceJointDef def;
    def.bodyA = a;
    def.bodyB = b;
    def.localAnchorA = localA;
    def.localAnchorB = localB;
    def.collideConnected = false;
    def.minLength = 0;
    // A length of zero or less becomes `b2_linearSlop`, which keeps the maximum above the minimum.
    def.maxLength = std::max(maxLength, b2_linearSlop);
    def.length = def.maxLength;
    def.stiffness = 0;
    def.damping = 0;
    return static_cast<b2DistanceJoint*>(world->CreateJoint(&def));
}
