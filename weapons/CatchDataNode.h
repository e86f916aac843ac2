#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"

#include <memory>
#include <vector>

class Actor;

// How a catch happened, as the catching level records it.
enum CatchTypes : int {
    CatchTypeHarpoon = 0,
    CatchTypeBalloon = 1,
    CatchTypeNetOrChain = 2,
};

// The record of one catch, queued at the cage ship: the actors caught together and how. Its pointers do not keep
// the actors alive.
class CatchDataNode : public GNBase<engine::Node> {
public:
    static std::shared_ptr<CatchDataNode> createWithActorArray(const std::vector<std::weak_ptr<Actor>>& actors,
                                                               CatchTypes type);
    bool initWithActorArray(const std::vector<std::weak_ptr<Actor>>& actors, CatchTypes type);

    std::string typeName() const override { return "CatchDataNode"; }

    int _catchType = 0;
    std::vector<std::weak_ptr<Actor>> _actors;
};
