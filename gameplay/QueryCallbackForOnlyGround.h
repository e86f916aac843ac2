#pragma once

#include <box2d/box2d.h>

class BodyTable;

// Finds one fixture of standing ground in a box: the level, its objects, details, obstacles and breakable spawn
// objects. Stops at the first.
class QueryCallbackForOnlyGround : public b2QueryCallback {
public:
    explicit QueryCallbackForOnlyGround(const BodyTable& bodies) : _bodies(bodies) {}
    bool ReportFixture(b2Fixture* fixture) override;

    b2Fixture* fixture = nullptr;

private:
    const BodyTable& _bodies;
};
