/*
 * Leans a bush's pictures over and lets them swing back. A hit sets a target skew; update pulls
 * the front picture towards it and the back one towards three quarters of it, while the target
 * itself sinks to zero. The skews live in the sprites, the speeds in the bush.
 */
#include "levels/LevelItemBush.h"

#include "app/Allocators.h"

namespace {
// Degrees per frame by which the target returns to upright.
constexpr float kTargetReturn = 5;
constexpr float kSpring = 0.1f;
constexpr float kDamping = 0.9f;
// The back picture follows this share of the front's target.
constexpr float kBackShare = 0.75f;
} // namespace

std::shared_ptr<LevelItemBush> LevelItemBush::createWithFrontBush(const std::shared_ptr<engine::Sprite>& front,
                                                                  const std::shared_ptr<engine::Sprite>& back) {
    auto bush = gn_vantic_allocator<LevelItemBush>::alloc();
    if (!bush->initWithFrontBush(front, back)) return {};
    return bush;
}

bool LevelItemBush::init() {
    if (!GNBase<engine::Node>::init()) return false;
    _frontSkewSpeed = _backSkewSpeed = _targetSkew = 0;
    _swingResponse = 1.0f;
    scheduleFrameUpdate();
    return true;
}

bool LevelItemBush::initWithFrontBush(const std::shared_ptr<engine::Sprite>& front,
                                      const std::shared_ptr<engine::Sprite>& back) {
    // The front is tested before init runs, so a bush refused for lacking one schedules no
    // updates.
    if (!front || !init()) return false;
    _frontBush = front;
    _backBush = back;
    return true;
}

void LevelItemBush::swingWithSpeed(int speed) {
    // A new hit replaces what is left of the old target, while the swing speeds carry on.
    _targetSkew = static_cast<float>(speed);
}

void LevelItemBush::update(float) {
    if (!_frontBush) return;
    // At response 1 a hit of 10 at rest gives speed 1 and skew 1. In the next frame the target is
    // 5, so the speed is 0.4 + 0.9 = 1.3 and the skew 2.3.
    _frontSkewSpeed = ((_targetSkew - _frontBush->skewX()) * kSpring + _frontSkewSpeed * kDamping) * _swingResponse;
    _frontBush->setSkewX(_frontBush->skewX() + _frontSkewSpeed);
    if (_backBush) {
        _backSkewSpeed =
            ((kBackShare * _targetSkew - _backBush->skewX()) * kSpring + _backSkewSpeed * kDamping) * _swingResponse;
        _backBush->setSkewX(_backBush->skewX() + _backSkewSpeed);
    }
    if (_targetSkew > kTargetReturn) {
        _targetSkew -= kTargetReturn;
    } else if (_targetSkew < -kTargetReturn) {
        _targetSkew += kTargetReturn;
    } else {
        _targetSkew = 0;
    }
}
