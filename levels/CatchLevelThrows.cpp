/*
 * Launches what is thrown in a level: hammers, snowballs, silverware, dynamite, bubbles and
 * jellyfish. Each Lob-based throw picks a set of flight numbers, and lobVelocity and spinOf turn
 * these with start and target into a launch velocity and a spin. Hammer, snowball and silverware
 * go through addLobbedWeapon, which also lowers their gravity; dynamite calls launchThrownWeapon
 * directly and gets a fuse instead. Jellyfish are made as level hazards and bubbles work out their
 * own flight from the two points.
 */
#include "levels/CatchLevel.h"

#include "hud/FrontGraphicsHolder.h"
#include "levels/LevelHazard.h"
#include "weapons/ThrownZombieWeapon.h"
#include "weapons/ZombieBubble.h"

#include <cmath>

// Below `near` px a throw goes straight at the aim point, farther it is raised by `lift` x the distance; it flies at
// `speed` m/s and spins at `spin` rad/s against the direction it goes.
struct CatchLevel::Lob {
    float near;
    float lift;
    float speed;
    float spin;
};

namespace {
using Lob = CatchLevel::Lob;
constexpr int kThrownZ = 10;
// Weaker gravity stretches the arc of the lobbed weapons.
constexpr float kLobGravityScale = 0.7f;

// Hammer, snowball and silverware by the thrower's speed class (0 slow).
constexpr Lob kHammerFast{200, 0.2f, 25, 15}, kHammerSlow{150, 0.35f, 18, 15};
constexpr Lob kLightFast{200, 0.27f, 20, 15}, kLightSlow{150, 0.35f, 18, 15};

// Dynamite by its throw kind; kinds 0 and 3 go up to a point beside the thrower instead of the target.
struct DynamiteThrow {
    Lob lob;
    bool besideThrower;
    float fuse;
};
// A distance is never below 0, so the straight throw is never chosen with this as the near limit.
constexpr float kAlwaysLifted = 0;
const engine::Vec2 kBesideThrower(100, 200);
// Indexed by throw kind, so the order of the rows matters. The last kind is always "lifted" but by
// 0, so it too starts straight at the target.
constexpr DynamiteThrow kDynamiteThrows[] = {
    {{kAlwaysLifted, 5, 16, 10}, true, 60},
    {{100, 0.17f, 20, 25}, false, 60},
    {{50, 3.5f, 10, 10}, false, 60},
    {{kAlwaysLifted, 5, 20, 10}, true, 80},
    {{kAlwaysLifted, 0, 9, 10}, false, 60},
};
constexpr int kDefaultDynamiteThrow = 3;

// A thrown jellyfish flies faster out of the water.
constexpr Lob kJellyFishLob{150, 0.35f, 18, 0};
constexpr float kJellyFishWaterSpeed = 12;

// The launch speed is the same for any distance; only the angle changes. With kHammerSlow from (0,
// 0) to (200, 0), 200 is not below 150, so the aim point rises by 0.35 x 200 = 70 px to (200, 70).
// That gives about 19 degrees and a velocity near (17.0, 5.9) m/s.
b2Vec2 lobVelocity(const Lob& lob, const engine::Vec2& start, const engine::Vec2& target) {
    const float d = start.distance(target);
    const engine::Vec2 aim = d < lob.near ? target : engine::Vec2(target.x, target.y + lob.lift * d);
    const float angle = std::atan2(aim.y - start.y, aim.x - start.x);
    return b2Vec2(lob.speed * std::cos(angle), lob.speed * std::sin(angle));
}

float spinOf(const Lob& lob, const engine::Vec2& start, const engine::Vec2& target) {
    // Positive spin is counterclockwise in Box2D, so a throw to the right rolls clockwise. A
    // target straight above or below counts as one to the left.
    return start.x < target.x ? -lob.spin : lob.spin;
}
} // namespace

std::shared_ptr<ThrownZombieWeapon> CatchLevel::launchThrownWeapon(int type,
                                                                   const std::shared_ptr<engine::Sprite>& weapon,
                                                                   const engine::Vec2& start,
                                                                   const engine::Vec2& target, const Lob& lob) {
    // The starting angle is 0; velocity and spin are both taken from the same start and target, so
    // they agree in direction.
    auto thrown = ThrownZombieWeapon::createWithWorld(_world, ThrownWeaponTypes(type), weapon, start, 0.0f,
                                                      lobVelocity(lob, start, target), spinOf(lob, start, target));
    if (!thrown) return nullptr;
    // The weapon is returned even when there is no front holder to add it to.
    if (auto front = FrontGraphicsHolder::sharedHolder()) front->addBatchNodeItem(thrown, kThrownZ);
    return thrown;
}

void CatchLevel::addLobbedWeapon(int type, const std::shared_ptr<engine::Sprite>& weapon, const engine::Vec2& start,
                                 const engine::Vec2& target, const Lob& lob) {
    auto thrown = launchThrownWeapon(type, weapon, start, target, lob);
    // Set after creation, on the body, because the shared launch leaves gravity alone for
    // dynamite.
    if (thrown && thrown->_body) thrown->_body->SetGravityScale(kLobGravityScale);
}

void CatchLevel::addThrownHammerWithWeaponSprite(const std::shared_ptr<engine::Sprite>& weapon,
                                                 const engine::Vec2& start, const engine::Vec2& target,
                                                 int speedClass) {
    addLobbedWeapon(ThrownWeaponTypeHammer, weapon, start, target, speedClass == 0 ? kHammerSlow : kHammerFast);
}

void CatchLevel::addThrownSnowballWithWeaponSprite(const std::shared_ptr<engine::Sprite>& weapon,
                                                   const engine::Vec2& start, const engine::Vec2& target,
                                                   int speedClass) {
    addLobbedWeapon(ThrownWeaponTypeSnowball, weapon, start, target, speedClass == 0 ? kLightSlow : kLightFast);
}

void CatchLevel::addThrownSilverwareWithWeaponSprite(const std::shared_ptr<engine::Sprite>& weapon,
                                                     const engine::Vec2& start, const engine::Vec2& target,
                                                     int speedClass) {
    addLobbedWeapon(ThrownWeaponTypeSilverware, weapon, start, target, speedClass == 0 ? kLightSlow : kLightFast);
}

void CatchLevel::addThrownDynamiteWithWeaponSprite(const std::shared_ptr<engine::Sprite>& weapon,
                                                   const engine::Vec2& start, const engine::Vec2& target,
                                                   int throwType) {
    // Checked before indexing: a negative or too large kind falls back to the default row instead
    // of reading outside the table.
    const bool known = throwType >= 0 && throwType < static_cast<int>(std::size(kDynamiteThrows));
    const DynamiteThrow& kind = kDynamiteThrows[known ? throwType : kDefaultDynamiteThrow];
    engine::Vec2 used = target;
    // Only the side of the target counts here. A thrower at (500, 0) with a target at x 300 throws
    // towards (400, 200); a target at his own x sends it to the right.
    if (kind.besideThrower)
        used = start + engine::Vec2(target.x < start.x ? -kBesideThrower.x : kBesideThrower.x, kBesideThrower.y);
    // The replaced point is passed on, so distance, lift and spin all follow it and not the
    // original target.
    auto thrown = launchThrownWeapon(ThrownWeaponTypeDynamite, weapon, start, used, kind.lob);
    if (thrown) thrown->_fuse = kind.fuse;
}

std::shared_ptr<ZombieBubble> CatchLevel::addThrownBubble(const engine::Vec2& start, const engine::Vec2& target) {
    auto bubble = ZombieBubble::createWithWorld(_world, start, target);
    auto front = FrontGraphicsHolder::sharedHolder();
    if (bubble && front) front->addBatchNodeItem(bubble, kThrownZ);
    return bubble;
}

void CatchLevel::addThrownJellyFish(const engine::Vec2& start, const engine::Vec2& target) {
    auto jellyFish = addJellyFishHazardToPosition(start);
    if (!jellyFish) return;
    // A copy, since the speed may be changed for this one throw.
    Lob lob = kJellyFishLob;
    // A start exactly at the water level counts as in the water.
    if (start.y <= _waterLevelY) lob.speed = kJellyFishWaterSpeed;
    jellyFish->jellyFishWasThrown(lobVelocity(lob, start, target));
}
