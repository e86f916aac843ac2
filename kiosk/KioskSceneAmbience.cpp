// The kiosk's seasonal looks: snow falling in winter, ghosts and flocks of bats at Halloween.
#include "kiosk/KioskScene.h"

#include "app/DravikMathUtil.h"
#include "app/FPSManager.h"
#include "app/GNUtils.h"
#include "app/HardwareDetection.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "gameplay/Box2dParticle.h"
#include "kiosk/detail/KioskObjectNodes.h"

#include <cmath>

using kiosk_detail::uniformDraw;

namespace {

namespace act = engine::act;

constexpr float kPi = 3.14159265f;
constexpr ParticleTypes kKioskSnowflake = ParticleKioskSnowflake;

// A draw of 0.25 gives -0.5, 0.5 gives 0 and 0.75 gives 0.5, so callers multiply by the largest
// swing they want to either side.
float signedDraw() {
    return 2 * uniformDraw() - 1;
}

engine::ActionInterval* breathTo(float seconds, float sx, float sy) {
    return act::sineInOut(act::scaleTo(seconds, sx, sy));
}

} // namespace

// Scatters five flakes from 20 up to 1.2 window heights plus 20, so the snow does not start with
// an empty sky. updateAmbience adds later flakes at the top.
void KioskScene::createInitialSnowflakes() {
    const engine::Size win = HardwareDetection::realWinSize();
    for (int i = 0; i < 5; ++i)
        addSnowFlakeToPosition({win.width * uniformDraw() - 0.5f * win.width, 1.2f * win.height * uniformDraw() + 20});
}

void KioskScene::addSnowFlakeToPosition(const engine::Vec2& position) {
    if (!_snowLayer) return;
    // Minus kPi / 2 points straight down, and the draw leans it by up to 0.4 radians, about 23
    // degrees. A draw of 0.5 gives the direction (0, -1).
    const float a = signedDraw() * 0.4f - kPi / 2;
    auto flake = Box2dParticle::createWithWorld(nullptr, kKioskSnowflake, position, {std::cos(a), std::sin(a)},
                                                {0, -0.35f}, 15, 0.9f, 0, false, 0);
    if (!flake) return;
    flake->addGroundPositionY(20 * uniformDraw() + 10);
    _snowLayer->addChild(flake.get());
}

void KioskScene::addFlyingGhost() {
    if (!_ghostLayer) return;
    const engine::Size win = HardwareDetection::realWinSize();
    auto ghost = GNUtils::createSprite("halloween_ghost.png");
    if (!ghost) return;
    _ghostLayer->addChild(ghost.get());
    engine::Vec2 start(-0.7f * win.width, -2000 * uniformDraw());
    float endX = 0.7f * win.width, s = 1;
    // About half of the ghosts cross from right to left. s mirrors the picture through a negative
    // x scale, so it has to be a factor in the later x scales too, or the ghost would turn round
    // in flight.
    if (uniformDraw() < 0.5f) {
        start.x = 0.7f * win.width;
        endX = -0.7f * win.width;
        s = -1;
    }
    ghost->setPosition(start);
    // The control points are measured from where the ghost really starts, so a ghost from the right flies the
    // same arc mirrored instead of swinging past its end and back.
    const float dx = endX - start.x;
    const engine::Vec2 end(endX, start.y + signedDraw() * 250);
    // In a window 1000 wide a ghost from the left has dx 1400 and control points at x -238 and
    // 224; from the right dx is -1400 and they lie at 238 and -224.
    const engine::Vec2 c1(start.x + dx * 0.33f, start.y + signedDraw() * 250);
    const engine::Vec2 c2(start.x + dx * 0.66f, start.y + signedDraw() * 250);
    const float k = 0.6f + 0.3f * uniformDraw();
    ghost->setScale(s * k, k);
    const float T = 9 + uniformDraw();
    const float k1 = 0.6f + 0.3f * uniformDraw(), k2 = 0.6f + 0.3f * uniformDraw();
    // The two breaths take T / 2 each, so they end together with the flight, and removeSelf then
    // takes the ghost off the layer.
    ghost->run(act::sequence({act::together({act::sineOut(act::bezierTo(T, c1, c2, end)),
                                             act::sequence({breathTo(T / 2, s * k1, k1), breathTo(T / 2, s * k2, k2)})}),
                              act::removeSelf()}));
    ghost->run(act::forever(act::sequence({act::sineInOut(act::skewTo(2.5f, 4, 1)), act::sineInOut(act::skewTo(2.5f, -4, 1))})));
}

void KioskScene::addFlyingBat() {
    if (!_batLayer) return;
    const engine::Size win = HardwareDetection::realWinSize();
    auto body = GNUtils::createSprite("empty_kiosk.png", {signedDraw() * 50, 100}, 1, {0, 0});
    if (!body) return;
    _batLayer->addChild(body.get());
    // One picture serves both wings: side mirrors it and also flips the angles, so the two beats
    // mirror each other.
    for (float side : {1.0f, -1.0f})
        if (auto wing = GNUtils::createSprite("bat_wing.png", {0, 0}, 1, {0.9f, 0.5f})) {
            wing->setScaleX(side);
            body->addChild(wing.get());
            wing->run(act::forever(act::sequence({act::sineInOut(act::rotateTo(0.08f, 30 * side)),
                                                  act::sineInOut(act::rotateTo(0.13f, -40 * side))})));
        }
    if (auto torso = GNUtils::createSprite("bat_torso.png")) body->addChild(torso.get());
    body->setScale(0.4f + 0.2f * uniformDraw());
    const engine::Vec2 end(win.width * uniformDraw() - 0.5f * win.width, 1.2f * win.height);
    const float c = signedDraw() * 300;
    const float T = 2 + uniformDraw();
    const float wait = 1.5f * uniformDraw();
    const float s1 = 0.4f + 0.2f * uniformDraw(), s2 = 0.4f + 0.2f * uniformDraw();
    // The random wait spreads bats added in one call into a loose flock. Both control points are
    // (c, 300), which bends the path to one side, and c also sets the first tilt: 200 gives -10
    // degrees.
    body->run(act::sequence(
        {act::delay(wait),
         act::together({act::sineOut(act::bezierTo(T, {c, 300}, {c, 300}, end)),
                        act::sequence({breathTo(T / 2, s1, s1), breathTo(T / 2, s2, s2)}),
                        act::sequence({act::sineInOut(act::rotateTo(T / 2, -c / 20)),
                                       act::sineInOut(act::rotateTo(T / 2, -7.5f * (end.x / win.width)))})}),
         act::removeSelf()}));
}

void KioskScene::updateAmbience() {
    // The timers fall by FPSRatio rather than by a fixed 1 per call. A timer at zero or below
    // fires and is refilled, and is not lowered in that call.
    const float step = FPSManager::sharedManager()->FPSRatio();
    if (_halloweenBats) {
        if (_batTimer <= 0) {
            _batTimer = 60 * DravikMathUtil::randomNumberFrom(3, 7);
            // The cast drops the fraction, so a draw of 3.9 gives three bats.
            for (int i = int(DravikMathUtil::randomNumberFrom(1, 4)); i > 0; --i) addFlyingBat();
        } else {
            _batTimer -= step;
        }
    }
    if (_halloweenGhosts) {
        if (_ghostTimer <= 0) {
            _ghostTimer = 60 * DravikMathUtil::randomNumberFrom(10, 50);
            addFlyingGhost();
        } else {
            _ghostTimer -= step;
        }
    }
    if (_snowActive) {
        if (_snowTimer <= 0) {
            _snowTimer = 150;
            const engine::Size win = HardwareDetection::realWinSize();
            addSnowFlakeToPosition({win.width * uniformDraw() - win.width * 0.5f, win.height * 1.2f});
        } else {
            _snowTimer -= step;
        }
    }
}
