// The tesla shot's charge, sparks and lightning chain, and the freezer dart's homing light.

#include "weapons/Bullet.h"

#include "app/DravikMathUtil.h"
#include "app/GNUtils.h"
#include "content/EquipmentIds.h"
#include "engine/actions/Actions.h"
#include "gameplay/Box2dHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Tesla: frames of growth, seconds between spark and lightning redraws, degrees the sprite turns a frame, the
// bolt length of x scale 1 (px), frames a new target holds the chain.
constexpr float kTeslaGrowFrames = 5;
constexpr float kSparkSeconds = 0.03f;
constexpr float kLightningSeconds = 0.05f;
constexpr float kTeslaTurnDegrees = 10;
constexpr float kBoltLengthPx = 200;
constexpr float kChainHoldFrames = 10;
constexpr int kSparkCount = 4;
const std::string kShortLightning[5] = {"lighting_short_1.png", "lighting_short_2.png", "lighting_short_3.png",
                                        "lighting_short_4.png", "lighting_short_5.png"};
const std::string kLongLightning[5] = {"lighting_long_1.png", "lighting_long_2.png", "lighting_long_3.png",
                                       "lighting_long_4.png", "lighting_long_5.png"};

float random01() {
    return DravikMathUtil::randomFloatFrom(0, 1);
}

void showFrame(engine::Sprite* sprite, const std::string& name) {
    if (sprite) sprite->setFrame(name);
}

// Leaves static bodies alone and wakes the body just for a non-zero velocity, so a stop doesn't
// rouse a sleeping one.
void setVelocity(b2Body* body, const b2Vec2& v) {
    if (!body || body->GetType() == b2_staticBody) return;
    body->SetLinearVelocity(v);
    if (v.x != 0.0f || v.y != 0.0f) body->SetAwake(true);
}

} // namespace

// Scales the velocity the body has now, so it belongs after the launch and once per shot; a second
// call would slow the shot again. The comparison is made in double: a charge of 0.9f is slightly
// below 0.9 and still lands in the middle step.
void Bullet::updateBulletWithChargeRatio(float charge) {
    if (_weaponId != EquipmentIdTeslaGun || !_body) return;
    float factor = 1.0f;
    if (static_cast<double>(charge) < 0.2) {
        factor = 0.56f;
        _teslaChargeFactor = 0.93f;
    } else if (static_cast<double>(charge) < 0.9) {
        factor = 0.8f;
        _teslaChargeFactor = 0.94f;
    } else {
        _teslaChargeFactor = 0.95f;
    }
    setVelocity(_body, factor * _body->GetLinearVelocity());
}

// The first target turns the flying ball into a chain: it stops colliding, falling and moving, and
// its sprite shrinks away. Later targets just extend the list, whose order is the order of the
// bolts, and each restarts the hold time. The same target given twice is listed twice.
void Bullet::addElectrocuteTarget(const std::shared_ptr<engine::Sprite>& target) {
    if (!target) return;
    if (_electrocuteTargets.empty()) {
        _electrocuting = true;
        if (_body) {
            Box2dHelper::changeFixtureMaskBits(mainFixture(), 0);
            _body->SetGravityScale(0);
            _body->SetLinearVelocity(b2Vec2(0, 0));
        }
        if (_bulletSprite) _bulletSprite->run(engine::act::sineIn(engine::act::scaleTo(0.1f, 0)));
        _electrocutedSomething = true;
    }
    _electrocuteTargets.push_back(target);
    _chainHoldTimer = kChainHoldFrames;
}

// Searches from the newest target back and skips those that no longer exist; with none left, the
// bullet's own position is the answer.
engine::Vec2 Bullet::lastElectrocuteTargetPosition() const {
    for (auto it = _electrocuteTargets.rbegin(); it != _electrocuteTargets.rend(); ++it) {
        if (auto target = it->lock()) return target->position();
    }
    return position();
}

// The bolts are hidden with their container but kept, so updateLightning can use them again.
void Bullet::electrocutingEnded() {
    _electrocuting = false;
    _electrocuteTargets.clear();
    if (_lightningContainer) _lightningContainer->setVisible(false);
}

void Bullet::blinkHomingLight(bool on) {
    if (!_homingLight) return;
    if (!on) {
        _homingLight->setVisible(false);
        return;
    }
    --_homingLightBlinkCounter;
    // The counter is lowered before the test, so a 3 lasts two calls and a 6 lasts five: the light
    // is on for two calls and off for five.
    if (_homingLightBlinkCounter <= 1) {
        _homingLight->setVisible(!_homingLight->isVisible());
        _homingLightBlinkCounter = _homingLight->isVisible() ? 3 : 6;
    }
}

void Bullet::updateTeslaSparks(float ratio) {
    // The frame on which the count reaches or passes the growth's end still grows, so that the ball ends at its
    // full size at any frame rate; the count already holds this frame.
    if (_framesAlive - ratio < kTeslaGrowFrames) {
        setScale(_scaleStart + (_scaleEnd - _scaleStart) * std::min(1.0f, _framesAlive / kTeslaGrowFrames));
    }
    if (_teslaSparkTimer > 0) {
        // The ratio counts sixtieths of a second, so dividing by 60 gives seconds.
        _teslaSparkTimer -= ratio / 60;
        return;
    }
    _teslaSparkTimer = kSparkSeconds;
    if (_bulletSprite && _body) {
        const float turn = kTeslaTurnDegrees * ratio * (_body->GetLinearVelocity().x < 0 ? -1.0f : 1.0f);
        _bulletSprite->setRotation(_bulletSprite->rotation() + turn);
    }
    if (!_sparkContainer) return;
    // The sprites are made at the first redraw and reused afterwards with a new frame, length and
    // angle.
    if (_sparks.empty()) {
        for (int i = 0; i < kSparkCount; ++i) {
            auto spark = GNUtils::createSprite(kShortLightning[0]);
            if (!spark) return;
            spark->setAnchorPoint(engine::Vec2(0, 0.5f));
            _sparkContainer->addChild(spark.get());
            _sparks.push_back(spark);
        }
    }
    for (std::size_t i = 0; i < _sparks.size(); ++i) {
        engine::Sprite& spark = *_sparks[i];
        showFrame(&spark, kShortLightning[static_cast<int>(DravikMathUtil::randomNumberFrom(1, 5)) - 1]);
        spark.setScaleX(0.3f + 0.5f * random01());
        // Every other spark is mirrored, so that equal frames look different.
        spark.setScaleY(i % 2 == 1 ? -1.0f : 1.0f);
        spark.setPosition(engine::Vec2(0, 0));
        spark.setRotation(360 * random01());
    }
}

void Bullet::updateLightning(float ratio) {
    if (_bulletSprite) _bulletSprite->setVisible(false);
    if (_sparkContainer) _sparkContainer->setVisible(false);
    // The node goes to the origin, unturned and unscaled, so that its own transform adds nothing
    // to bolts placed at the targets' positions. This happens on each call, before the timer can
    // return.
    setRotation(0);
    setPosition(engine::Vec2(0, 0));
    setScale(1);
    if (_lightningTimer > 0) {
        _lightningTimer -= ratio / 60;
        return;
    }
    _lightningTimer = kLightningSeconds;
    if (!_lightningContainer) return;
    _lightningContainer->setVisible(true);
    std::size_t used = 0;
    std::shared_ptr<engine::Sprite> previous;
    // A bolt joins each live target to the live one before it. If the middle one of three is gone,
    // a single bolt spans from the first to the third.
    for (const auto& weak : _electrocuteTargets) {
        auto target = weak.lock();
        if (!target) continue;
        if (previous) {
            // The pool grows just when the chain needs more bolts than it ever did; the sprites
            // made earlier are used first.
            if (used == _lightnings.size()) {
                auto bolt = GNUtils::createSprite(kLongLightning[0]);
                if (!bolt) break;
                bolt->setAnchorPoint(engine::Vec2(0, 0.5f));
                _lightningContainer->addChild(bolt.get());
                _lightnings.push_back(bolt);
            }
            engine::Sprite& bolt = *_lightnings[used];
            showFrame(&bolt, kLongLightning[static_cast<int>(DravikMathUtil::randomNumberFrom(1, 5)) - 1]);
            const engine::Vec2 d = target->position() - previous->position();
            bolt.setVisible(true);
            bolt.setPosition(previous->position());
            // The length is a share of the image's: targets 300 px apart give a scale of 1.5.
            bolt.setScaleX(std::sqrt(d.x * d.x + d.y * d.y) / kBoltLengthPx);
            bolt.setScaleY(used % 2 == 1 ? -1.0f : 1.0f);
            bolt.setRotation(std::atan2(d.y, d.x) * kRadiansToEngineDegrees);
            ++used;
        }
        previous = target;
    }
    // A chain that got shorter leaves bolts over, which would otherwise stay at their old places.
    for (std::size_t i = used; i < _lightnings.size(); ++i)
        _lightnings[i]->setVisible(false);
}
