#pragma once

#include <cstdint>

// The one table of collision bits of a hunt. Two fixtures collide when each one's mask holds a bit of the
// other's category; the group is 0 everywhere. Contact dispatch, ray casts and queries rely on these values.
enum class CollisionCategories : uint16_t {
    playerLegs = 0x0001,
    playerBody = 0x0002,
    zombieLegs = 0x0004,
    zombieBody = 0x0008,
    risingZombie = 0x0010,
    ragdoll = 0x0020,
    projectile = 0x0040,
    balloon = 0x0080,
    looseItem = 0x0100,
    solid = 0x0200,
    scenery = 0x0400,
    // 0x0800 has no member: no fixture carries it, several masks hold it.
    hazard = 0x1000,
    trap = 0x2000,
    bait = 0x4000,
};

constexpr uint16_t bits(CollisionCategories category) {
    return static_cast<uint16_t>(category);
}
constexpr uint16_t operator|(CollisionCategories a, CollisionCategories b) {
    return bits(a) | bits(b);
}
constexpr uint16_t operator|(uint16_t a, CollisionCategories b) {
    return a | bits(b);
}

// The bit that stands in masks only.
constexpr uint16_t kCollisionBit11 = 0x0800;

// Category and mask of one kind of body or fixture.
struct CollisionFilter {
    uint16_t categoryBits;
    uint16_t maskBits;
};

// Every kind of body or fixture of a hunt with its filter. The classes that make the bodies write these.
namespace CollisionFilters {
using C = CollisionCategories;

constexpr uint16_t kNone = 0;
constexpr uint16_t kAll = 0xFFFF;

constexpr uint16_t kPlayerMask =
    C::zombieLegs | C::ragdoll | C::balloon | C::solid | kCollisionBit11 | C::trap | C::bait; // 0x6AA4
constexpr uint16_t kPlayerLegsMask = C::playerLegs | C::zombieLegs | C::zombieBody | C::ragdoll | C::balloon |
                                     C::solid | C::scenery | kCollisionBit11 | C::trap | C::bait; // 0x6EAD
constexpr uint16_t kZombieMask =
    C::playerLegs | C::zombieLegs | C::projectile | C::solid | kCollisionBit11 | C::trap; // 0x2A45
constexpr uint16_t kZombieLegsMask = C::playerLegs | C::playerBody | C::zombieLegs | C::projectile | C::solid |
                                     C::scenery | kCollisionBit11 | C::trap | C::bait; // 0x6E47
constexpr uint16_t kRisingZombieMask = C::projectile | C::trap | C::bait;              // 0x6040
constexpr uint16_t kRagdollMask = C::solid | C::scenery | C::trap;                     // 0x2600
constexpr uint16_t kShipForegroundMask = C::ragdoll | C::solid;                        // 0x0220
constexpr uint16_t kShipOpenFloorMask = C::zombieLegs | C::zombieBody | C::risingZombie | C::solid | C::scenery |
                                        kCollisionBit11 | C::trap | C::bait; // 0x6E1C
constexpr uint16_t kBaitMask = C::zombieLegs | C::zombieBody | C::risingZombie | C::ragdoll | C::solid | C::scenery |
                               kCollisionBit11 | C::trap;                                 // 0x2E3C
constexpr uint16_t kCarriedSurfboardMask = C::playerLegs | C::playerBody | C::projectile; // 0x0043
constexpr uint16_t kZombieBubbleMask =
    C::playerLegs | C::playerBody | C::projectile | C::solid | C::trap | C::bait; // 0x6243
constexpr uint16_t kBulletMask = C::zombieLegs | C::zombieBody | C::risingZombie | C::solid | C::scenery |
                                 kCollisionBit11 | C::hazard | C::trap | C::bait;                           // 0x7E1C
// A tesla shot flies through scenery, bait and traps to reach the zombies.
constexpr uint16_t kTeslaShotMask = C::zombieLegs | C::zombieBody | C::risingZombie | C::solid | C::hazard; // 0x121C
constexpr uint16_t kSpentBulletMask = C::solid | C::scenery | kCollisionBit11 | C::trap | C::bait;          // 0x6E00
constexpr uint16_t kThrownWeaponMask = C::playerLegs | C::playerBody | C::solid | C::scenery | C::trap;     // 0x2603
// Everything but looseItem, scenery and bit 15.
constexpr uint16_t kArmedTrapMask = 0x7AFF;
constexpr uint16_t kObstacleMask = static_cast<uint16_t>(kAll & ~bits(C::solid)); // 0xFDFF
constexpr uint16_t kSceneryMask =
    C::playerLegs | C::zombieLegs | C::ragdoll | C::projectile | C::balloon | C::solid | C::trap | C::bait; // 0x62E5
constexpr uint16_t kHazardMask = C::projectile | C::solid | C::trap;                                        // 0x2240

constexpr CollisionFilter playerUpperBody{bits(C::playerBody), kPlayerMask};
constexpr CollisionFilter playerLegs{bits(C::playerLegs), kPlayerLegsMask};
constexpr CollisionFilter playerLegsFurther{bits(C::playerBody), kPlayerMask};
constexpr CollisionFilter playerBall{bits(C::playerLegs), kNone};
constexpr CollisionFilter zombieUpperBody{bits(C::zombieBody), kZombieMask};
constexpr CollisionFilter zombieLegs{bits(C::zombieLegs), kZombieLegsMask};
constexpr CollisionFilter zombieLegsFurther{bits(C::zombieBody), kZombieMask};
constexpr CollisionFilter zombieBall{bits(C::zombieLegs), kNone};
constexpr CollisionFilter risingZombie{bits(C::risingZombie), kRisingZombieMask};
constexpr CollisionFilter ragdollLimb{bits(C::ragdoll), kRagdollMask};
constexpr CollisionFilter catchBalloon{bits(C::balloon), kRagdollMask};
constexpr CollisionFilter shipHook{bits(C::looseItem), bits(C::solid)};
constexpr CollisionFilter shipHookSecond{kNone, kNone};
constexpr CollisionFilter shipCageCreated{bits(C::solid), kNone};
constexpr CollisionFilter shipCageForeground{bits(C::solid), kShipForegroundMask};
constexpr CollisionFilter shipFloorOpen{bits(C::solid), kShipOpenFloorMask};
constexpr CollisionFilter shipHull{bits(C::solid), kAll};
constexpr CollisionFilter shipHullBackground{kNone, kNone};
constexpr CollisionFilter harpoonRopeLink{bits(C::looseItem), bits(C::solid)};
// The rope links while the rope collision switch is on (its default): they rest on solids and traps.
constexpr CollisionFilter harpoonRopeLinkSolid{bits(C::balloon), kRagdollMask};
constexpr CollisionFilter graphicItem{bits(C::looseItem), bits(C::solid)};
constexpr CollisionFilter graphicItemBait{bits(C::bait), kBaitMask};
constexpr CollisionFilter pickable{bits(C::looseItem), bits(C::solid)};
constexpr CollisionFilter surfboardCarried{bits(C::solid), kCarriedSurfboardMask};
constexpr CollisionFilter surfboardDropped{bits(C::solid), bits(C::solid)};
constexpr CollisionFilter zombieBalloon{bits(C::solid), bits(C::projectile)};
constexpr CollisionFilter zombieBubble{bits(C::solid), kZombieBubbleMask};
constexpr CollisionFilter bullet{bits(C::projectile), kBulletMask};
constexpr CollisionFilter teslaShot{bits(C::projectile), kTeslaShotMask};
constexpr CollisionFilter netProjectileClosed{bits(C::projectile), kNone};
constexpr CollisionFilter spentBullet{bits(C::projectile), kSpentBulletMask};
constexpr CollisionFilter thrownZombieWeapon{bits(C::trap), kThrownWeaponMask};
constexpr CollisionFilter trapBase{bits(C::looseItem), bits(C::solid)};
constexpr CollisionFilter trapTriggerClosed{bits(C::trap), kNone};
constexpr CollisionFilter trapTriggerArmed{bits(C::trap), kArmedTrapMask};
constexpr CollisionFilter trapBait{bits(C::bait), kBaitMask};
constexpr CollisionFilter teslaTrapBody{bits(C::trap), kArmedTrapMask};
constexpr CollisionFilter teslaTrapTrigger{bits(C::trap), kNone};
constexpr CollisionFilter capturingNetLink{bits(C::looseItem), bits(C::solid)};
constexpr CollisionFilter capturingNetCentre{bits(C::projectile), kBulletMask};
constexpr CollisionFilter levelGround{bits(C::solid), kAll};
constexpr CollisionFilter levelBorder{bits(C::solid), kAll};
constexpr CollisionFilter customObstacle{bits(C::solid), kObstacleMask};
constexpr CollisionFilter sceneryItem{bits(C::scenery), kSceneryMask};
constexpr CollisionFilter breakableSpawnObject{bits(C::trap), kArmedTrapMask};
constexpr CollisionFilter levelDetailItem{bits(C::trap), kArmedTrapMask};
constexpr CollisionFilter levelHazard{bits(C::hazard), kHazardMask};
constexpr CollisionFilter switchedOff{kNone, kNone};

// Whether fixtures with these filters touch (group 0 on both).
constexpr bool collide(const CollisionFilter& a, const CollisionFilter& b) {
    return (a.maskBits & b.categoryBits) != 0 && (b.maskBits & a.categoryBits) != 0;
}
} // namespace CollisionFilters
