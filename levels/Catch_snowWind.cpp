// The snow's gusts of wind, its snowfall and the clean-up of finished flakes.

#include "levels/Catch_snow.h"

#include "actors/Player.h"
#include "app/DravikMathUtil.h"
#include "app/FPSManager.h"
#include "app/GameState.h"
#include "app/SoundPlayer.h"
#include "gameplay/Box2dParticle.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/CatchWorld.h"
#include "levels/LevelBgItem.h"

using CatchWorld::unitRandom;

namespace {
constexpr int kGustPauseMin = 300, kGustPauseMax = 600; // ratio units
constexpr int kGustWidthMin = 300, kGustWidthMax = 600; // px
constexpr float kLeftGustChance = 0.2f;
constexpr float kGustSpeed = 15;          // px per frame at strength 1
constexpr float kSoundDistance = 350;     // px before the player
constexpr float kWindVolume = 0.25f;
constexpr int kPushFrames = 5;
constexpr float kSnowFlakeInterval = 8;   // ratio units
constexpr float kCleanupInterval = 30;    // ratio units
constexpr float kFlakeStartAbove = 10;    // px over the top border
constexpr float kBossFlakeStartAbove = 150;

// Both edges are excluded, and left is the band's left edge whichever way the gust moves.
bool insideBand(float x, float left, float width) { return left < x && x < left + width; }

const char* windSound() {
    const float u = unitRandom();
    if (u < 0.33f) return "env_snow_wind_1.aifc";
    if (u < 0.66f) return "env_snow_wind_2.aifc";
    return "env_snow_wind_3.ogg";
}
} // namespace

// Does nothing while a gust is running, so a call can't restart one halfway. About one gust in
// five comes from the right, and the strength ends up between 0.5 and 1.
void Catch_snow::startRandomWindGust() {
    if (_gustActive) return;
    _gustActive = true;
    _framesToNextGust = DravikMathUtil::randomNumberFrom(kGustPauseMin, kGustPauseMax);
    // The start uses the previous gust's width; this gust's own is drawn after it.
    _gustToRight = true;
    _gustPosition = _leftBottomBorder.x - _gustWidth;
    if (unitRandom() < kLeftGustChance) {
        _gustToRight = false;
        _gustPosition = _rightTopBorder.x + _gustWidth;
    }
    _gustStrength = 0.5f + 0.5f * unitRandom();
    _gustWidth = DravikMathUtil::randomNumberFrom(kGustWidthMin, kGustWidthMax);
    _windSoundPlayed = false;
}

// Shifts the band by 7.5 to 15 px a call, depending on the strength, and retires it once it has
// left the level.
void Catch_snow::_moveGust() {
    _gustPosition += (_gustToRight ? kGustSpeed : -kGustSpeed) * _gustStrength;
    // The position is the band's left edge, so the two ends differ. In a level from 0 to 3000 with
    // width 400, a gust to the right ends past 3000, one to the left only below -400, when its
    // right edge is out too.
    if (_gustToRight ? _gustPosition > _rightTopBorder.x : _gustPosition < _leftBottomBorder.x - _gustWidth)
        _gustActive = false;

    if (!_windSoundPlayed && !_players.empty() && _players.front()) {
        const float playerX = _players.front()->position().x;
        // Measured from the band's left edge to the first player. With the player at 1000 the
        // sound starts past 650 for a gust to the right and below 1350 for one to the left; the
        // flag keeps it to once per gust.
        if (_gustToRight ? _gustPosition > playerX - kSoundDistance : _gustPosition < playerX + kSoundDistance) {
            _windSoundPlayed = true;
            SoundPlayer::sharedPlayer()->playGlobalSoundWithFile(windSound(), kWindVolume);
        }
    }
    if (GameState::sharedState()->matchesFrameNumber(kPushFrames)) _pushWithGust();
}

void Catch_snow::_pushWithGust() {
    // Finished flakes can stay in the list until the next clean-up, so they are skipped here.
    for (const auto& flake : _snowFlakes)
        if (flake && !flake->isFinished() && insideBand(flake->position().x, _gustPosition, _gustWidth))
            flake->addWindWithRatio(_gustStrength, _gustToRight);
    for (const auto& item : _windItems)
        if (item && insideBand(item->position().x, _gustPosition, _gustWidth))
            item->addWindWithRatio(_gustStrength, _gustToRight);
}

void Catch_snow::_letSnowFall() {
    if (_snowFlakeTimer > 0) {
        _snowFlakeTimer -= FPSManager::sharedManager()->FPSRatio();
        return;
    }
    // Rearmed before the holder is checked, so a missing holder costs one interval instead of a
    // retry on the next call.
    _snowFlakeTimer = kSnowFlakeInterval;
    const float left = _leftBottomBorder.x, right = _rightTopBorder.x;
    const float x = left + (right - left) * unitRandom();
    const float above = _isBossLevel() ? kBossFlakeStartAbove : kFlakeStartAbove;
    auto front = FrontGraphicsHolder::sharedHolder();
    if (!front) return;
    if (auto flake = front->addSnowFlakeToPosition(engine::Vec2(x, _rightTopBorder.y + above)))
        _snowFlakes.push_back(flake);
}

void Catch_snow::_cleanUpSnowFlakes() {
    if (_snowFlakeCleanupTimer > 0) {
        _snowFlakeCleanupTimer -= FPSManager::sharedManager()->FPSRatio();
        return;
    }
    _snowFlakeCleanupTimer = kCleanupInterval;
    // The index advances only past flakes that stay; after an erase the next flake has moved into
    // slot i.
    for (std::size_t i = 0; i < _snowFlakes.size();) {
        // A copy and not a reference, because the flake is still used after its slot is erased.
        auto flake = _snowFlakes[i];
        if (flake && !flake->isFinished()) {
            ++i;
            continue;
        }
        _snowFlakes.erase(_snowFlakes.begin() + static_cast<std::ptrdiff_t>(i));
        if (!flake) continue;
        flake->setRemoveNow(true);
        flake->tryRemoveManually();
    }
}
