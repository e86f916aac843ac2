#pragma once

#include <box2d/box2d.h>

#include <memory>
#include <vector>

class ActorBodyPart;

// Collects the actor body parts whose fixtures overlap a box (net shots and the bomb net). Each part is held for
// as long as the list lives.
class QueryCallbackForNet : public b2QueryCallback {
public:
    ~QueryCallbackForNet() override = default;
    // Always true: the query goes on, also past fixtures without user data.
    bool ReportFixture(b2Fixture* fixture) override;

    std::vector<std::shared_ptr<ActorBodyPart>> bodyParts;
};
