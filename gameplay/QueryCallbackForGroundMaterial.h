#pragma once

#include <box2d/box2d.h>

class BodyTable;

// Finds one fixture of the level's own ground in a box (whose user data carries its material). Stops at the first.
class QueryCallbackForGroundMaterial : public b2QueryCallback {
public:
    explicit QueryCallbackForGroundMaterial(const BodyTable& bodies) : _bodies(bodies) {}
    bool ReportFixture(b2Fixture* fixture) override;

    b2Fixture* fixture = nullptr;

private:
    const BodyTable& _bodies;
};
