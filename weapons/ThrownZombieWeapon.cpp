/*
 * Sets up a thrown item's bounce, mass and collision filter, and gives the dynamite kind a burning
 * cord, a spark, a countdown label and a smoke trail. Other kinds get only the body settings and
 * then run on the base item's update. For dynamite, lightFuse() builds the parts once, and
 * update() moves them by the ratio of _age to _fuse. When the fuse has run out, update() marks the
 * item finished and takes the label away.
 */
#include "weapons/ThrownZombieWeapon.h"

#include "app/DravikMathUtil.h"
#include "app/FrameCount.h"
#include "app/Allocators.h"
#include "app/FPSManager.h"
#include "app/GNUtils.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Animation.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/CollisionCategories.h"
#include "hud/FrontGraphicsHolder.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {
constexpr float kCordBurn = 11;        // points the cord shortens over the fuse
constexpr float kLabelRise = 40;       // points above the weapon
constexpr float kSmokeInterval = 10;   // frames, plus up to 5
constexpr float kDynamiteMass = 0.5f;  // kg
constexpr float kWeaponMass = 2;

float random01() { return DravikMathUtil::randomFloatFrom(0, 1); }
} // namespace

std::shared_ptr<ThrownZombieWeapon> ThrownZombieWeapon::createWithWorld(b2World* world, ThrownWeaponTypes kind,
                                                                        const std::shared_ptr<engine::Sprite>& sprite,
                                                                        const engine::Vec2& position, float angle,
                                                                        const b2Vec2& velocity, float spin) {
    auto weapon = gn_vantic_allocator<ThrownZombieWeapon>::alloc();
    weapon->initWithWorld(world, kind, sprite, position, angle, velocity, spin);
    return weapon;
}

bool ThrownZombieWeapon::initWithWorld(b2World* world, ThrownWeaponTypes kind,
                                       const std::shared_ptr<engine::Sprite>& sprite, const engine::Vec2& position,
                                       float angle, const b2Vec2& velocity, float spin) {
    _kind = kind;
    if (!GraphicItem::initWithWorld(world, sprite, engine::Vec2(1, 1), position, angle, velocity, spin, 0.4f, 1, false,
                                    false, false, 0))
        return true;
    if (_kind == ThrownWeaponTypeDynamite) {
        lightFuse();
    } else if (_body) {
        // Silverware bounces twice as strongly as the other kinds that get here. Dynamite has its
        // own restitution and mass from lightFuse().
        Box2dHelper::changeBodyRestitution(_body, _kind == ThrownWeaponTypeSilverware ? 0.4f : 0.2f);
        Box2dHelper::changeBodyMass(_body, kWeaponMass);
    }
    if (_body)
        Box2dHelper::changeBodyFilterBits(_body, CollisionFilters::thrownZombieWeapon.categoryBits,
                                          CollisionFilters::thrownZombieWeapon.maskBits);
    return true;
}

void ThrownZombieWeapon::lightFuse() {
    // update() only sets _isFinished when the fuse ends; this flag marks that finish as an
    // explosion.
    _explodesWhenFinished = true;
    _fuse = 120;
    _smokeTimer = kSmokeInterval;
    if (_body) {
        Box2dHelper::changeBodyRestitution(_body, 0.5f);
        _body->SetAngularDamping(0.6f);
        Box2dHelper::changeBodyMass(_body, kDynamiteMass);
    }
    const engine::Size size = _graphic ? _graphic->contentSize() : engine::Size();
    // The cord's foot starts 12 points above the middle of the picture's top half edge to edge: a
    // picture 40 high gives 20 + 12 = 32.
    _cordRestHeight = size.height / 2 + 12;
    _cord = GNUtils::createSprite("zombie_weapon_2_cord.png");
    _spark = GNUtils::createSprite("zombie_weapon_2_spark_1.png");
    if (_cord && _graphic) {
        _cord->setAnchorPoint(engine::Vec2(0.5f, 0));
        _cord->setPosition(size.width / 2, _cordRestHeight);
        _graphic->addChild(_cord.get(), -1);
        // The spark hangs on the cord, not on the weapon, so it comes down with the cord as the
        // fuse burns. puffSmoke() relies on this when it converts the spark's position through the
        // cord.
        if (_spark) {
            _spark->setPosition(_cord->contentSize().width / 2, 13);
            _cord->addChild(_spark.get());
            engine::Animation* sparkle = engine::Animation::createWithFrameNames(
                {"zombie_weapon_2_spark_1.png", "zombie_weapon_2_spark_2.png", "zombie_weapon_2_spark_3.png",
                 "zombie_weapon_2_spark_4.png"},
                0.06f);
            if (sparkle) _spark->run(engine::act::forever(engine::act::animate(sparkle)));
        }
    }
    _countdownLabel = gn_vantic_allocator<engine::Label>::wrap(
        engine::Label::createWithBMFont("number_font.fnt", "", engine::TextHAlign::Left));
    if (_countdownLabel) {
        _countdownLabel->setScale(0.9f);
        // The label belongs to the front holder, so it doesn't follow the weapon or leave with it:
        // update() has to place it each time and remove it at the end.
        if (auto front = FrontGraphicsHolder::sharedHolder()) front->addChild(_countdownLabel.get(), 2);
    }
}

void ThrownZombieWeapon::groundHit() {
    if (_kind != ThrownWeaponTypeDynamite) GraphicItem::groundHit();
}

void ThrownZombieWeapon::update(float dt) {
    GraphicItem::update(dt);
    if (_kind != ThrownWeaponTypeDynamite) return;
    // The cord is lowered, not scaled: with a fuse of 120, an age of 60 puts it 5.5 points below
    // its rest height.
    if (_cord) _cord->setPosition(_cord->position().x, _cordRestHeight - kCordBurn * _age / _fuse);
    if (_countdownLabel) {
        // Rounded up, so the last second still reads 1: with a fuse of 120, age 59 shows 2, age 60
        // shows 1 and age 120 shows 0.
        _countdownLabel->setString(std::to_string(static_cast<int>(std::ceil((_fuse - _age) / 60))));
        _countdownLabel->setPosition(position() + engine::Vec2(0, kLabelRise));
    }
    if (frameCountExceeds(_age, _fuse)) {
        _isFinished = true;
        if (_countdownLabel) {
            _countdownLabel->removeFromParent();
            // Dropping the pointer makes later updates skip the label instead of writing to one
            // that has left the screen.
            _countdownLabel.reset();
        }
        return;
    }
    _smokeTimer -= FPSManager::sharedManager()->FPSRatio();
    if (_smokeTimer > 0) return;
    // The next puff comes after 10 to 15 whole frames, so the trail doesn't look evenly spaced.
    _smokeTimer = kSmokeInterval + std::round(5 * random01());
    puffSmoke();
}

void ThrownZombieWeapon::puffSmoke() {
    engine::Node* parent = this->parent();
    if (!parent || !_spark || !_cord) return;
    // Puffs are added to the weapon's parent so that they stay behind as it flies on. The spark's
    // place is therefore taken from the cord's space to the world and then into the parent's.
    const engine::Vec2 S = parent->toLocal(_cord->toWorld(_spark->position()));
    // The first call has no earlier point to measure movement from, so it only records one and
    // draws nothing.
    if (!_smokeStarted) {
        _smokeStarted = true;
        _lastSmokePoint = S;
        return;
    }
    auto smoke = GNUtils::createSprite("zombie_weapon_2_smoke.png");
    if (smoke) {
        smoke->setPosition(S);
        smoke->setRotation(360 * random01());
        smoke->setOpacity(204);
        smoke->setScale(0.7f);
        parent->addChild(smoke.get());
        const float H = 0.3f + 0.2f * random01();
        // Drawn one by one: the order of a call's arguments is the compiler's.
        const float across = 2 * random01() - 1;
        const float up = 2 * random01() - 1;
        // The smoke carries on with 0.3 of the distance covered since the last puff, plus a random
        // 12 points at most on each axis: after 10 points to the right, the drift across lies
        // between -9 and 15.
        const engine::Vec2 drift = 0.3f * (S - _lastSmokePoint) + 12 * engine::Vec2(across, up);
        using namespace engine::act;
        smoke->run(sequence({together({easeOut(moveBy(H, drift), 2), scaleTo(H, 1.2f * 0.7f), fadeTo(H, 0),
                                       rotateBy(H, (2 * random01() - 1) * 100)}),
                             removeSelf()}));
    }
    _lastSmokePoint = S;
}
