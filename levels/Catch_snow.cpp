/*
 * Creates the snow level, draws its random starting values and orders the work of each tick. The
 * countdown drawn in init runs down in levelTick until it starts a gust; while a gust is active
 * the tick moves it instead, and the countdown stands still. Snowfall and flake clean-up follow
 * the wind in either case.
 */
#include "levels/Catch_snow.h"

#include "app/Allocators.h"
#include "app/FPSManager.h"
#include "gameplay/Box2dParticle.h"
#include "levels/CatchWorld.h"
#include "levels/LevelBgItem.h"
#include "levels/LevelInfo.h"

using CatchWorld::unitRandom;

namespace {
constexpr float kBranchAreaChance = 0.5f;
constexpr float kFirstGustDelay = 60;      // ratio units
constexpr float kFirstGustDelayRange = 340; // ratio units
constexpr float kSurfaceLift = 5;          // px
} // namespace

std::shared_ptr<Catch_snow> Catch_snow::createWithWorld(b2World* world,
                                                        const std::shared_ptr<MiddleGraphicsHolder>& middleGraphics,
                                                        BodyTable* bodies) {
    auto level = gn_vantic_allocator<Catch_snow>::alloc();
    // A failed init gives an empty pointer, so callers must check the result.
    if (!level->initWithWorld(world, middleGraphics, bodies)) return {};
    return level;
}

Catch_snow::~Catch_snow() {
    _windItems.clear();
    _snowFlakes.clear();
    _cloudHolder.reset();
    _mountainHolder.reset();
}

bool Catch_snow::init() {
    if (!CatchLevel::init()) return false;
    _branchAreaChance = kBranchAreaChance;
    // The cast drops the fraction, giving a whole number from 60 to 399.
    _framesToNextGust = kFirstGustDelay + static_cast<float>(static_cast<int>(kFirstGustDelayRange * unitRandom()));
    _surfaceLift = kSurfaceLift;
    _cloudsDriftRight = unitRandom() < 0.5f;
    return true;
}

bool Catch_snow::_isBossLevel() const { return _levelInfo && _levelInfo->bossLevel == 1; }

bool Catch_snow::_hasDeepFloor() const { return _levelInfo && _levelInfo->deepFloor; }

void Catch_snow::updateDebugVariables() { CatchWorld::placeDebugMarker(_debugMarker); }

void Catch_snow::customActionAreaHit(const std::shared_ptr<LevelActionArea>& area,
                                     const std::shared_ptr<Actor>& actor) {
    // The shared handling runs first and also sees a null area; only the zombie wake-up needs a
    // real one.
    CatchLevel::customActionAreaHit(area, actor);
    if (area) CatchWorld::wakeZombieInArea(*area, zombieOf(actor));
}

void Catch_snow::levelTick(float dt) {
    CatchLevel::levelTick(dt);
    if (_gustActive) {
        _moveGust();
    } else {
        _framesToNextGust -= FPSManager::sharedManager()->FPSRatio();
        if (_framesToNextGust <= 0) startRandomWindGust();
    }
    _letSnowFall();
    _cleanUpSnowFlakes();
}
