/*
 * Builds the hook as one dynamic body with two circles: the hook itself at the origin and a small
 * dense weight below it that keeps it hanging upright. The picture is a child sprite anchored on
 * the body's origin. The two move methods change the weight's collision mask and rely on the order
 * in which the circles were added.
 */
#include "actors/CageHook.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "gameplay/BodyTable.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/CollisionCategories.h"

#include <box2d/box2d.h>

namespace {
constexpr float kHookRadius = 7.0f / 32;   // m
constexpr float kWeightRadius = 3.0f / 32; // m
constexpr uint16_t kWeightForegroundMask = 0x0200;
} // namespace

std::shared_ptr<CageHook> CageHook::createWithWorld(b2World* world, const engine::Vec2& position) {
    auto hook = gn_vantic_allocator<CageHook>::alloc();
    // The frame comes first, then the body. initWithWorld() does not test the world, so it must
    // not be null.
    if (!hook->initWithFrameName("empty.png") || !hook->initWithWorld(world, position)) return {};
    hook->setAnchorPoint(engine::Vec2(0, 0));
    return hook;
}

CageHook::~CageHook() {
    if (_body && _world) {
        if (BodyTable* table = BodyTable::ofWorld(_world)) table->remove(BodyHandle::of(_body));
    }
}

bool CageHook::initWithWorld(b2World* world, const engine::Vec2& position) {
    _world = world;
    setPosition(position);

    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.linearDamping = 1.5f;
    def.angularDamping = 2.0f;
    // A hook that never sleeps keeps answering the rope when the ship moves after a pause.
    def.allowSleep = false;
    def.awake = true;
    def.enabled = true;
    def.gravityScale = 1.0f;
    def.position = Box2dHelper::toMeters(position);
    if (BodyTable* table = BodyTable::ofWorld(world)) def.userData.pointer = table->add(shared_from_this()).bits();
    _body = world->CreateBody(&def);

    Box2dHelper::addCircleFixture(_body, kHookRadius, b2Vec2(0, 0), 15.0f, 0.4f, 0, CollisionFilters::shipHook);

    // Collides with nothing: it only lowers the centre of mass.
    b2CircleShape weight;
    weight.m_radius = kWeightRadius;
    // The weight's centre sits on the lower rim of the hook circle, 0.22 m below the origin. With
    // density 50 it has a mass of about 1.4 kg.
    weight.m_p.Set(0, -kHookRadius);
    b2FixtureDef low;
    low.shape = &weight;
    low.density = 50.0f;
    low.friction = 0;
    low.restitution = 0;
    low.filter.categoryBits = CollisionFilters::shipHookSecond.categoryBits;
    low.filter.maskBits = CollisionFilters::shipHookSecond.maskBits;
    // Must stay the last fixture added, or the move methods would change the mask of another one.
    _body->CreateFixture(&low);

    _hookSprite = GNUtils::createSprite("ship_hook.png");
    if (_hookSprite) {
        addChild(_hookSprite);
        _hookSprite->setAnchorPoint(engine::Vec2(0.505f, 0.67f));
    }
    return true;
}

// Box2D keeps a body's fixtures newest first: the weight is the list's head.
void CageHook::moveToBackground() {
    if (_body) Box2dHelper::changeFixtureMaskBits(_body->GetFixtureList(), 0);
}

void CageHook::moveToForeground() {
    // Without a shared group, Box2D lets two fixtures touch only if each one's mask accepts the
    // other's category, so this bit alone does not make the weight collide.
    if (_body) Box2dHelper::changeFixtureMaskBits(_body->GetFixtureList(), kWeightForegroundMask);
}
