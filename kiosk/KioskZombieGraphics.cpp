/*
 * Shows one zombie and squashes it under a press plate. scaleToSqueezerPosition turns the plate's
 * height into a target scale, and update moves the node's y scale towards it with a damped spring
 * while never letting it rise above the plate. update also arms the juice flag when the figure
 * stands nearly upright, and tryExtractJuice uses that flag up once the scale has fallen to the
 * figure's threshold. The machine therefore has to keep setting the plate position and asking for
 * juice, while the frame updates do the movement between.
 */
#include "kiosk/KioskZombieGraphics.h"

#include "app/Allocators.h"
#include "app/DravikUtil.h"
#include "app/FPSManager.h"
#include "app/GNUtils.h"

#include <algorithm>

namespace {

struct Figure {
    const char* frame;
    float juiceThreshold; // y scale at or below which a squeeze gives juice
    float height;         // pixels
};

// Zombies 101 to 130; the plutonium zombies and unknown ids are handled in figureFor.
const Figure kFigures[] = {
    {"machine_zombie_1_2.png", 0.7f, 80},     {"machine_zombie_2_2.png", 0.7f, 80},
    {"machine_zombie_3_2.png", 0.7f, 80},     {"machine_zombie_4.png", 0.75f, 68},
    {"machine_zombie_5.png", 0.65f, 100},     {"machine_zombie_6.png", 0.7f, 82},
    {"machine_zombie_7.png", 0.7f, 88},       {"machine_zombie_8.png", 0.7f, 90},
    {"machine_zombie_9.png", 0.75f, 68},      {"machine_zombie_10.png", 0.7f, 96},
    {"machine_zombie_11.png", 0.7f, 82},      {"machine_zombie_12.png", 0.7f, 88},
    {"machine_zombie_13.png", 0.7f, 90},      {"machine_zombie_14.png", 0.75f, 68},
    {"machine_zombie_15.png", 0.7f, 96},      {"machine_zombie_16.png", 0.7f, 90},
    {"machine_zombie_17.png", 0.7f, 75},      {"machine_zombie_18.png", 0.7f, 88},
    {"machine_zombie_19.png", 0.75f, 68},     {"machine_zombie_20.png", 0.7f, 106},
    {"machine_zombie_21.png", 0.7f, 105},     {"machine_zombie_22.png", 0.7f, 85},
    {"machine_zombie_23.png", 0.7f, 96},      {"machine_zombie_24.png", 0.75f, 75},
    {"machine_zombie_25.png", 0.7f, 105},     {"machine_zombie_boss_1.png", 0.7f, 72},
    {"machine_zombie_boss_2.png", 0.75f, 115}, {"machine_zombie_boss_3.png", 0.7f, 115},
    {"machine_zombie_boss_4.png", 0.7f, 115}, {"machine_zombie_boss_5.png", 0.7f, 115},
};

// The plutonium test comes before the range test, which would turn ids outside the table into the
// first figure. With the first id at 101, zombie 125 is index 24, machine_zombie_25.png.
const Figure& figureFor(ZombieIds id) {
    // The plutonium zombies share zombie 125's figure; anything else unknown shows zombie 101.
    if (id >= ZombieIdFirstPlutonium && id <= ZombieIdLastPlutonium) return kFigures[125 - ZombieIdFirst];
    if (id < ZombieIdFirst || id > ZombieIdLastBoss) return kFigures[0];
    return kFigures[id - ZombieIdFirst];
}

// The figure's standing point: 2/15 of the picture's height above its bottom edge.
const engine::Vec2 kFigureAnchor(0.5f, 2.0f / 15.0f);
constexpr float kSpringStiffness = 0.2f, kSpringDamping = 0.8f; // per frame, unscaled
constexpr float kReadyAgainScale = 0.9f;

} // namespace

std::shared_ptr<KioskZombieGraphics> KioskZombieGraphics::createWithZombieId(ZombieIds zombieId, bool interfaceAtlas) {
    std::shared_ptr<KioskZombieGraphics> figure = gn_vantic_allocator<KioskZombieGraphics>::alloc();
    if (!figure->initWithFrameName(interfaceAtlas ? "empty_general_hud.png" : "empty_kiosk.png")) return {};
    if (!figure->initWithZombieId(zombieId, false)) return {};
    return figure;
}

bool KioskZombieGraphics::initWithZombieId(ZombieIds zombieId, bool) {
    setAnchorPoint(engine::Vec2(0, 0));
    const Figure& figure = figureFor(zombieId);
    _zombieId = zombieId;
    _targetScaleY = 1;
    _juiceThreshold = figure.juiceThreshold;
    _figureHeight = figure.height;
    _figureSprite = GNUtils::createSprite(figure.frame);
    // Failing here makes the factory return nothing, so the tint methods can use the sprite
    // without checking it.
    if (!_figureSprite) return false;
    // The standing point lies on the node's origin, so scaling the node squashes the figure
    // towards its feet and leaves them in place.
    _figureSprite->setAnchorPoint(kFigureAnchor);
    addChild(_figureSprite);
    return true;
}

void KioskZombieGraphics::tintAsSilhouetteZombie() {
    _figureSprite->setColour(engine::Color3B(0, 0, 0));
}

void KioskZombieGraphics::tintAsBackZombie() {
    _figureSprite->setColour(DravikUtil::colorFromccc3(engine::Color3B(190, 190, 190)));
}

void KioskZombieGraphics::tintAsFrontZombie() {
    _figureSprite->setColour(DravikUtil::colorFromccc3(engine::Color3B(255, 255, 255)));
}

void KioskZombieGraphics::scaleToSqueezerPosition(float position) {
    // Kept unclamped beside the clamped target. A plate at 120 over an 80 pixel figure gives 1.5
    // with a target of 1, which leaves the spring room to overshoot; a plate at 40 gives 0.5 for
    // both.
    _squeezeRatio = position / _figureHeight;
    _targetScaleY = std::clamp(_squeezeRatio, 0.0f, 1.0f);
    // Later calls just change the target; the frame update is requested once.
    if (_isSqueezing) return;
    _isSqueezing = true;
    scheduleFrameUpdate();
}

bool KioskZombieGraphics::tryExtractJuice() {
    // The flag starts false and is set in update, so a figure gives no juice before a frame has
    // seen it above 0.9.
    if (!_juiceReady || scaleY() > _juiceThreshold) return false;
    _juiceReady = false;
    return true;
}

void KioskZombieGraphics::update(float) {
    if (!_isSqueezing) return;
    // With target 0.5 and a frame ratio of 1, a resting figure goes from 1 to 0.9 and then to
    // 0.74. The ratio scales the step but not the speed.
    _scaleSpeed = kSpringStiffness * (_targetScaleY - scaleY()) + kSpringDamping * _scaleSpeed;
    float scale = scaleY() + _scaleSpeed * FPSManager::sharedManager()->FPSRatio();
    // The press never lets the figure stand taller than the plate.
    if (scale > _squeezeRatio) scale = _squeezeRatio;
    setScaleY(scale);
    // The gap between 0.9 and the thresholds of 0.65 to 0.75 keeps a figure trembling around its
    // threshold from giving juice again and again.
    if (!_juiceReady && scale > kReadyAgainScale) _juiceReady = true;
}
