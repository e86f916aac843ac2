#pragma once

#include <box2d/box2d.h>

#include <memory>
#include <vector>

class ActorBodyPart;
class BodyTable;

// Collects the actor body parts whose fixtures overlap a box (net shots and the bomb net), found through the world
// owner's body table. Each part is held for as long as the list lives.
class QueryCallbackForNet : public b2QueryCallback {
public:
    explicit QueryCallbackForNet(const BodyTable& bodies) : _bodies(bodies) {}
    ~QueryCallbackForNet() override = default;
    // Always true: the query goes on, also past fixtures without user data.
    bool ReportFixture(b2Fixture* fixture) override;

    std::vector<std::shared_ptr<ActorBodyPart>> bodyParts;

private:
    const BodyTable& _bodies;
};
