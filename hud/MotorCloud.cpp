/*
 * Moves and fades one exhaust puff until it takes itself out of the scene. create gives it a
 * random size and fade delay, but it stands still until calculateSpeedFromStartingAngle sets its
 * velocity. After that update does everything, once per frame.
 */
#include "hud/MotorCloud.h"

#include "app/Allocators.h"
#include "app/FPSManager.h"
#include "hud/EffectMath.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kMaxVerticalSpeed = 5; // points per frame
constexpr int kFadePerFrame = 15;      // of 255
constexpr float kDriftCap = 1.5f;

} // namespace

std::shared_ptr<MotorCloud> MotorCloud::create() {
    auto cloud = gn_vantic_allocator<MotorCloud>::alloc();
    if (!cloud->init()) return {};
    return cloud;
}

bool MotorCloud::init() {
    if (!Sprite::init() || !setFrame("motor_cloud.png")) return false;
    scheduleFrameUpdate();
    _fadeDelay = std::round(20 * effects::r());
    setScale(0.5f + 0.5f * effects::r());
    return true;
}

void MotorCloud::calculateSpeedFromStartingAngle(float angle, const engine::Vec2& velocity, bool driftFlag) {
    // The sign flips the turning direction. Without the random part, angle 0 gives -90 degrees, so
    // the puff is pushed down; angle 90 gives -180 degrees, a push to the left.
    const float a = (angle + 90 + effects::signedR() * 20) * (-effects::kPi / 180);
    _velocityX = velocity.x + (1 + 2 * effects::r()) * std::cos(a);
    _velocityY = std::clamp(velocity.y + (1 + 2 * effects::r()) * std::sin(a), -kMaxVerticalSpeed, kMaxVerticalSpeed);
    _driftCap = kDriftCap;
    _driftFlag = driftFlag;
}

void MotorCloud::update(float) {
    _velocityY *= 0.95f;
    // With the drift flag, x speed below the cap drops by 0.12 per update and runs on into
    // negative values; at or above the cap it stays as it is.
    if (!_driftFlag)
        _velocityX *= 0.98f;
    else if (_velocityX < _driftCap)
        _velocityX -= 0.12f;
    if (_fadeDelay > 0)
        _fadeDelay -= FPSManager::sharedManager()->FPSRatio();
    else
        setOpacity(uint8_t(std::max(0, int(opacity()) - kFadePerFrame)));
    setPosition(position() + engine::Vec2(_velocityX, _velocityY));
    if (opacity() == 0) {
        stopFrameUpdate();
        removeFromParent(true);
    }
}
