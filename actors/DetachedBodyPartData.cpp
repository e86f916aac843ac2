/*
 * Keeps the sprite, placement and motion of a detached body part until it is turned into a physics
 * item. Creating the record only stores values and touches no world, so it can be done during a
 * Box2D step; createBodyPartToWorld has to wait until the step is over, since a locked world takes
 * no new bodies.
 */
#include "actors/DetachedBodyPartData.h"

#include "app/Allocators.h"
#include "gameplay/Box2dHelper.h"
#include "hud/FrontGraphicsHolder.h"
#include "weapons/GraphicItem.h"

std::shared_ptr<DetachedBodyPartData>
DetachedBodyPartData::createWithSprite(const std::shared_ptr<engine::Sprite>& sprite, const engine::Vec2& position,
                                       const engine::Vec2& offset, float rotation, const b2Vec2& linearVelocity,
                                       float angularVelocity) {
    auto data = gn_managed_allocator<DetachedBodyPartData>::alloc();
    data->initWithSprite(sprite, position, offset, rotation, linearVelocity, angularVelocity);
    return data;
}

bool DetachedBodyPartData::initWithSprite(const std::shared_ptr<engine::Sprite>& sprite_,
                                          const engine::Vec2& position_, const engine::Vec2& offset_, float rotation_,
                                          const b2Vec2& linearVelocity_, float angularVelocity_) {
    sprite = sprite_;
    position = position_;
    offset = offset_;
    rotation = rotation_;
    linearVelocity = linearVelocity_;
    angularVelocity = angularVelocity_;
    return true;
}

// Each call makes another item from the same stored sprite, so call it once per record.
void DetachedBodyPartData::createBodyPartToWorld(b2World* world) {
    auto item = GraphicItem::createWithWorld(world, sprite, engine::Vec2(1, 1), position,
                                             rotation / kRadiansToEngineDegrees, linearVelocity, angularVelocity, 0.4f,
                                             1, false, false, false, 0);
    auto front = FrontGraphicsHolder::sharedHolder();
    // Without an item or a front holder, nothing is added.
    if (item && front) front->addGraphicItem(item);
}
