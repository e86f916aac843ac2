#pragma once

#include <box2d/box2d.h>

// Finds the first fixture in an area that belongs to an actor's body part (what nudges a smell puff).
class QueryCallbackForParticle : public b2QueryCallback {
public:
    bool ReportFixture(b2Fixture* fixture) override;

    b2Fixture* fixture = nullptr;
};
