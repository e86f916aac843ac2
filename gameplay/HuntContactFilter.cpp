/*
 * Looks at the body kinds before the collision bits, so a hook paired with anything but the ship
 * is refused whatever its bits say.
 */
#include "gameplay/HuntContactFilter.h"

#include "gameplay/BodyHandle.h"

namespace {
BodyKind kindOf(const b2Fixture* fixture) { return BodyHandle::of(fixture->GetBody()).kind; }
} // namespace

bool HuntContactFilter::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const BodyKind a = kindOf(fixtureA), b = kindOf(fixtureB);
    // Both orders are tested because the hook may be either fixture; two hooks refuse each other
    // here.
    if (a == BodyKind::CageHook) return b == BodyKind::CageShip && b2ContactFilter::ShouldCollide(fixtureA, fixtureB);
    if (b == BodyKind::CageHook) return a == BodyKind::CageShip && b2ContactFilter::ShouldCollide(fixtureA, fixtureB);
    return b2ContactFilter::ShouldCollide(fixtureA, fixtureB);
}
