/*
 * Builds a body from the base item's box plus two end circles and moves it from the carried
 * collision filter to the dropped one. surfboardDropped() is the switch: it starts a frame timer
 * that update() counts down until it sets _isFinished. Before the drop, update() only runs the
 * base update and lets the harpoon jolt fade.
 */
#include "weapons/Surfboard.h"

#include "app/Allocators.h"
#include "app/DravikMathUtil.h"
#include "app/FPSManager.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/CollisionCategories.h"

#include <algorithm>
#include <cstdlib>

namespace {
constexpr float kDropFrames = 80;
constexpr float kRecoilStep = 0.1f;
constexpr float kDropSpin = 15; // rad/s

float random01() { return DravikMathUtil::randomFloatFrom(0, 1); }
} // namespace

std::shared_ptr<Surfboard> Surfboard::createWithWorld(b2World* world, const std::shared_ptr<engine::Sprite>& sprite,
                                                      const engine::Vec2& position, float angle, SurfboardTypes type) {
    auto board = gn_vantic_allocator<Surfboard>::alloc();
    board->initWithWorld(world, sprite, position, angle, type);
    return board;
}

bool Surfboard::initWithWorld(b2World* world, const std::shared_ptr<engine::Sprite>& sprite,
                              const engine::Vec2& position, float angle, SurfboardTypes type) {
    const float h = type == SurfboardTypeShield ? 0.6f : 0.8f;
    if (!GraphicItem::initWithWorld(world, sprite, engine::Vec2(1, h), position, angle, b2Vec2(0, 0), 0, 0.4f, 1,
                                    false, false, false, 0))
        return false;
    if (!_body) return false;
    // Half circles at both ends of the box.
    const engine::Size size = sprite->contentSize();
    b2CircleShape end;
    // Half the picture's width at 32 px to the metre: a 32 px picture gives 0.5 m. The floor of
    // 1/32 m keeps a very thin picture from making a circle with no radius.
    end.m_radius = std::max(size.width / 32 / 2, 1.0f / 32);
    b2FixtureDef fixture;
    fixture.shape = &end;
    fixture.density = 1;
    fixture.friction = 0.4f;
    for (float side : {1.0f, -1.0f}) {
        end.m_p.Set(0, side * size.height / 32 / 2 * h);
        _body->CreateFixture(&fixture);
    }
    // Must follow the two CreateFixture() calls: the fixture definition carries Box2D's default
    // filter, so circles added later would keep it.
    Box2dHelper::changeBodyFilterBits(_body, CollisionFilters::surfboardCarried.categoryBits,
                                      CollisionFilters::surfboardCarried.maskBits);
    return true;
}

void Surfboard::surfboardDropped() {
    _isDropped = true;
    _dropTimer = kDropFrames;
    if (!_body) return;
    Box2dHelper::changeBodyFilterBits(_body, CollisionFilters::surfboardDropped.categoryBits,
                                      CollisionFilters::surfboardDropped.maskBits);
    if (_body->GetType() == b2_staticBody) return;
    const float rx = random01();
    const float ry = random01();
    _body->SetLinearVelocity(b2Vec2(2 * rx - 1, 2 * ry - 1));
    _body->SetAngularVelocity(kDropSpin * (2 * random01() - 1));
    _body->SetAwake(true);
}

void Surfboard::update(float dt) {
    GraphicItem::update(dt);
    _hitRecoil = std::max(0.0f, _hitRecoil - kRecoilStep);
    if (!_isDropped) return;
    // Counted in frames, not updates: at a ratio of 2 the 80 frames pass in 40 updates.
    _dropTimer -= FPSManager::sharedManager()->FPSRatio();
    if (_dropTimer <= 0) _isFinished = true;
}
