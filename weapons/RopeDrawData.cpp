/*
 * Builds a rope record as a blank sprite that carries the rope's pieces as children.
 */
#include "weapons/RopeDrawData.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"

std::shared_ptr<RopeDrawData> RopeDrawData::createWithRopePosition(const engine::Vec2& position, float value,
                                                                   int count) {
    auto data = gn_vantic_allocator<RopeDrawData>::alloc();
    // The blank sprite is initialised first, so the pieces join a ready parent.
    if (!data->initWithFrameName("empty.png") || !data->initWithRopePosition(position, value, count)) return {};
    return data;
}

bool RopeDrawData::initWithRopePosition(const engine::Vec2& position, float value, int count) {
    setAnchorPoint(engine::Vec2(0, 0));
    _ropePosition = position;
    _value = value;
    // A count of zero or less adds no pieces and still succeeds.
    for (int i = 0; i < count; ++i) {
        auto piece = GNUtils::createSprite("rope_piece_1x1.png");
        if (!piece) return false;
        piece->setAnchorPoint(engine::Vec2(0, 0.5f));
        piece->setOpacity(255);
        addChild(piece);
        // Kept here as well as among the children, so pieces can be reached by index.
        _pieces.push_back(piece);
    }
    return true;
}
