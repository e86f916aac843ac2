#include "gameplay/NearbyFixtureBounds.h"

#include "gameplay/BodyTable.h"
#include "levels/Level.h"

const std::vector<b2AABB>* NearbyFixtureBounds::groundBoundsOf(b2Body* body) {
    const Level* level = BodyTable::findThroughWorld<Level>(body);
    if (!level || level->_groundBody != body) return nullptr;
    // A fixture made on the ground past the level would be missing from its list.
    std::size_t fixtures = 0;
    for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
        ++fixtures;
    return fixtures == level->_groundBounds.size() ? &level->_groundBounds : nullptr;
}
