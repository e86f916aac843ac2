#include "weapons/TrapPart.h"

#include "app/Allocators.h"
#include "engine/nodes/FrameCache.h"

std::shared_ptr<TrapPart> TrapPart::create() {
    auto part = gn_vantic_allocator<TrapPart>::alloc();
    if (!part->init()) return {};
    return part;
}

bool TrapPart::init() {
    // Sprite's own init calls back here: the frame goes on after it.
    engine::Frame* frame = engine::FrameCache::shared().frame("empty.png");
    if (!frame || !Sprite::init()) return false;
    setFrame(frame);
    setAnchorPoint(engine::Vec2(0, 0));
    return true;
}
