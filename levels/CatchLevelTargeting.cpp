/*
 * Answers who can see, hit or jump to whom in the level, by distance checks and Box2D ray casts.
 * Positions come in as pixels and are converted to meters just for the cast. The bullet and tesla
 * searches walk the level's lists and keep the closest candidate that passes their filters, while
 * the two visibility queries share one ray helper and return a plain yes or no. The queries change
 * no level state; the homing search writes its result into the bullet it is given.
 */
#include "levels/CatchLevel.h"

#include "actors/Player.h"
#include "actors/RayCastCallbackForGroundOnly.h"
#include "actors/RayCastCallbackForZombieVision.h"
#include "actors/Zombie.h"
#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "gameplay/Box2dHelper.h"
#include "levels/LevelInfo.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/LevelHazard.h"
#include "weapons/Bullet.h"

#include <algorithm>

namespace {
constexpr float kHomingReach = 800;   // px
constexpr float kTeslaJumpReach = 250; // px
// Larger than the jump reach, so the reach alone limits the first candidate.
constexpr float kTeslaSearchStart = 10000;
// A zombie still this low in its rise out of the ground is not a tesla target.
constexpr float kTeslaLeastRise = 0.4f;
// The homing search also takes a line whose first obstacle lies at the very end.
constexpr float kClearFraction = 0.0001f, kFarEndFraction = 0.99f;
// A zombie sees the player this far; farther in the open snow and city worlds (px).
constexpr float kPlayerSightReach = 300, kWidePlayerSightReach = 450;
constexpr float kPlayerSightDrop = 5; // px below the player's position
// A player keeping still in a bush is seen only this close (px), unless moving faster (m/s).
constexpr float kBushSightReach = 80, kBushStillSpeed = 5;
constexpr float kZombieSightReach = 300; // px

// Both the homing search and the tesla search pass over zombies held like this.
bool isHeld(const Actor& actor) { return actor._isImmobilized || actor._caughtOnNetOrTrap; }
} // namespace

bool CatchLevel::visionLineIsClear(const engine::Vec2& from, const engine::Vec2& to, bool drawDebug) const {
    RayCastCallbackForZombieVision callback;
    Box2dHelper::rayCast(_world, &callback, Box2dHelper::toMeters(from), Box2dHelper::toMeters(to));
    const bool clear = !callback.blocked();
    if (drawDebug && DebugVariables::sharedVariables()->debugDrawRayCasts)
        if (auto front = FrontGraphicsHolder::sharedHolder()) {
            // A hit point of exactly (0, 0) is taken as "none recorded", so the debug line then
            // runs to the full target instead of to the world origin.
            const bool noHitPoint = callback._point.x == 0 && callback._point.y == 0;
            front->addDebugLineFromPosition(from, clear || noHitPoint ? to : Box2dHelper::toPixels(callback._point),
                                            true);
        }
    return clear;
}

void CatchLevel::registerFreezerGunBullet(Bullet* bullet) {
    if (bullet) _freezerGunBullets.push_back(gn_vantic_allocator<Bullet>::wrap(bullet));
}

void CatchLevel::freezerGunBulletRemoved(Bullet* bullet) {
    if (!bullet) return;
    auto at = std::find_if(_freezerGunBullets.begin(), _freezerGunBullets.end(),
                           [bullet](const auto& entry) { return entry.get() == bullet; });
    if (at != _freezerGunBullets.end()) _freezerGunBullets.erase(at);
    // Runs even when the bullet was not in the list, so its target is dropped either way.
    bullet->clearHomingTarget();
}

void CatchLevel::tryToFindHomingTargetForBullet(Bullet* bullet) {
    if (!bullet) return;
    const engine::Vec2 from = bullet->position();
    // Starts at the reach and shrinks with each find, so one comparison enforces both the range
    // and the closest choice.
    float best = kHomingReach;
    for (const auto& zombie : _zombies) {
        if (!zombie || zombie->_isHarpooned || isHeld(*zombie)) continue;
        RayCastCallbackForGroundOnly ground;
        Box2dHelper::rayCast(_world, &ground, Box2dHelper::toMeters(from), Box2dHelper::toMeters(zombie->position()));
        // A fraction near 0 counts as a free line. Ground at 0.5 of the way rules the zombie out,
        // ground at 0.995 does not, since that is practically at the zombie itself.
        if (ground._fraction > kClearFraction && ground._fraction < kFarEndFraction) continue;
        const float d = from.distance(zombie->position());
        if (d < best) {
            best = d;
            // Written only on a find: with no zombie in reach the bullet keeps the target it had.
            bullet->_homingTarget = zombie;
        }
    }
}

std::shared_ptr<engine::Node> CatchLevel::checkNearestElectrocuteTargetWithPosition(const engine::Vec2& position) {
    float best = kTeslaSearchStart;
    std::shared_ptr<engine::Node> target;
    // Zombies and hazards compete for the same best distance. The comparison is strict, so at
    // equal distance the earlier one stays, and zombies are offered first.
    const auto consider = [&](const std::shared_ptr<engine::Node>& node) {
        const float d = node->position().distance(position);
        if (d < kTeslaJumpReach && d < best) {
            best = d;
            target = node;
        }
    };
    for (const auto& zombie : _zombies) {
        if (!zombie || zombie->_isHarpooned || isHeld(*zombie) || zombie->_escaping || zombie->_isElectrocuted ||
            zombie->_wasElectrocuted)
            continue;
        if (zombie->_isRisingFromGround && zombie->_groundRiseRatio < kTeslaLeastRise) continue;
        consider(zombie);
    }
    for (const auto& hazard : _hazards) {
        if (!hazard || hazard->_electrocuted || hazard->_toBeRemoved || hazard->_killed) continue;
        consider(hazard);
    }
    return target;
}

bool CatchLevel::sendPlayerVisibilityRayCastFromPosition(const engine::Vec2& position) {
    auto player = getMainCharacter();
    if (!player) return false;
    const engine::Vec2 sight(player->position().x, player->position().y - kPlayerSightDrop);
    // Without level info the theme falls back to 0, which gives the shorter reach.
    const int theme = _levelInfo ? static_cast<int>(_levelInfo->theme) : 0;
    const float reach = theme == 2 || theme == 3 ? kWidePlayerSightReach : kPlayerSightReach;
    const float d = position.distance(sight);
    if (d > reach) return false;
    if (!visionLineIsClear(position, sight, true)) return false;
    // In a bush at 120 px, a player moving at 3 m/s stays unseen and one at 6 m/s is seen; at 70
    // px speed no longer matters. A player without a body counts as still.
    if (player->_isInBush && d >= kBushSightReach) {
        const float speed = player->_body ? player->_body->GetLinearVelocity().Length() : 0;
        if (speed <= kBushStillSpeed) return false;
    }
    return true;
}

bool CatchLevel::sendZombieVisibilityRayCastFromPosition(const engine::Vec2& position,
                                                         const std::shared_ptr<Zombie>& zombie) {
    // The distance test comes first, which saves the ray cast for zombies out of reach.
    if (!zombie || position.distance(zombie->position()) > kZombieSightReach) return false;
    return visionLineIsClear(position, zombie->position(), true);
}
