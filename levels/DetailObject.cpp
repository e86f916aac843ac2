/*
 * Allocates the sprite object and returns it only once its frame has been accepted.
 */
#include "levels/DetailObject.h"

#include "app/Allocators.h"

std::shared_ptr<DetailObject> DetailObject::createWithSpriteFrameNamed(const std::string& frame) {
    auto object = gn_vantic_allocator<DetailObject>::alloc();
    if (!object->initWithFrameName(frame)) return {};
    return object;
}
