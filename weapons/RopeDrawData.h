#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Sprite.h"

#include <box2d/box2d.h>

#include <memory>
#include <vector>

// The drawing record of one harpoon rope body: the piece sprites of the rope segment that ends at the body, and
// the body's user data (its handle in the body table). The middle layer sets the body and the joint that ties it
// to the previous piece when it builds the rope.
class RopeDrawData : public GNBase<engine::Sprite> {
public:
    // Made from "empty.png", anchor (0, 0), with count pieces "rope_piece_1x1.png" as children; empty on failure.
    static std::shared_ptr<RopeDrawData> createWithRopePosition(const engine::Vec2& position, float value, int count);
    bool initWithRopePosition(const engine::Vec2& position, float value, int count);

    std::string typeName() const override { return "RopeDrawData"; }

    engine::Vec2 _ropePosition;
    float _value = 0;
    std::vector<std::shared_ptr<engine::Sprite>> _pieces;
    b2Body* _ropeBody = nullptr;
    b2Joint* _joint = nullptr;
    // Rope joints of the harpooned actor that still hold the body.
    int jointCount = 0;
    // The hunt's reel: the rope joint that pulls this piece in, and where the piece was when the harpoon let go (m).
    b2DistanceJoint* _reelJoint = nullptr;
    b2Vec2 _storedPosition{0, 0};
};
