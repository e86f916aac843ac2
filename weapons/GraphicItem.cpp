#include "weapons/GraphicItem.h"

#include "app/Allocators.h"
#include "gameplay/BodyTable.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/CollisionCategories.h"

#include <algorithm>
#include <cmath>

namespace {
// Smallest body radius, px: a zero-size picture still gets a body Box2D accepts.
constexpr float kMinRadiusPx = 2;
} // namespace

std::shared_ptr<GraphicItem> GraphicItem::createWithWorld(b2World* world, const std::shared_ptr<engine::Sprite>& sprite,
                                                          const engine::Vec2& position, const engine::Vec2&,
                                                          float rotation, const b2Vec2& linearVelocity,
                                                          float angularVelocity, float friction, int, bool, bool,
                                                          bool, float) {
    if (!world || !sprite) return {};
    auto item = gn_vantic_allocator<GraphicItem>::alloc();
    if (!item->init()) return {};
    item->innerSprite = sprite;
    sprite->removeFromParent();
    sprite->setPosition(0, 0);
    item->addChild(sprite.get());
    item->setPosition(position);

    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = Box2dHelper::toMeters(position);
    def.angle = rotation / kRadiansToEngineDegrees;
    def.linearVelocity = linearVelocity;
    def.angularVelocity = angularVelocity;
    if (BodyTable* table = BodyTable::ofWorld(world)) def.userData.pointer = table->add(item).bits();
    item->body = world->CreateBody(&def);

    const engine::Size size = sprite->contentSize();
    b2CircleShape circle;
    circle.m_radius = std::max(std::min(size.width, size.height) * 0.5f, kMinRadiusPx) * kMetersPerPixel;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 1;
    fixture.friction = friction;
    fixture.filter.categoryBits = CollisionFilters::graphicItem.categoryBits;
    fixture.filter.maskBits = CollisionFilters::graphicItem.maskBits;
    item->body->CreateFixture(&fixture);
    item->scheduleFrameUpdate();
    return item;
}

void GraphicItem::update(float) {
    if (!body) return;
    setPosition(Box2dHelper::toPixels(body->GetPosition()));
    if (!keepsRotation) setRotation(body->GetAngle() * kRadiansToEngineDegrees);
}
