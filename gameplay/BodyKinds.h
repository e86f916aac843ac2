/*
 * Ties a class to the body kind it is registered under and to the kinds it accepts, all at compile
 * time. The typed `BodyTable::add` reads `kind` to stamp the handle, and `find` and `hold` ask
 * `matches` before they cast the node. That cast has no run-time check, so a kind may be accepted
 * only where the objects registered under it really are of that class. `Trap` and `GraphicItem`
 * accept several kinds, the other classes one each.
 */
#pragma once

#include "gameplay/BodyHandle.h"

// Which kinds of body a class answers for: `BodyTable::add` registers a T under `kind`, `BodyTable::find<T>` and
// `hold<T>` accept a handle whose kind `matches`. A class without a line here cannot be put in a body.
template <typename T> struct BodyKindOf;

// The one-to-one case: a class that inherits this accepts exactly the kind it registers under.
template <BodyKind K> struct BodyKindIs {
    static constexpr BodyKind kind = K;
    static constexpr bool matches(BodyKind k) { return k == K; }
};

// Names are enough here, since the traits do not look inside the classes; code that calls
// `find<T>` needs the full class for its cast from `Node`.
class Level;
class CustomObstacle;
class BreakableSpawnObject;
class LevelHazard;
class SceneryItem;
class LevelObject;
class LevelObjectBodyRecord;
class DetailObject;
class RopeDrawData;
class ActorBodyPart;
class CageShip;
class CageHook;
class Balloon;
class Bullet;
class Trap;
class TrapNormal;
class TrapFlyingNormal;
class TrapPart;
class CapturingNet;
class CapturingNetSensor;
class ThrownZombieWeapon;
class Surfboard;
class ZombieBalloon;
class ZombieBubble;
class GraphicItem;

template <> struct BodyKindOf<Level> : BodyKindIs<BodyKind::Level> {};
template <> struct BodyKindOf<CustomObstacle> : BodyKindIs<BodyKind::CustomObstacle> {};
template <> struct BodyKindOf<BreakableSpawnObject> : BodyKindIs<BodyKind::BreakableSpawnObject> {};
template <> struct BodyKindOf<LevelHazard> : BodyKindIs<BodyKind::LevelHazard> {};
template <> struct BodyKindOf<SceneryItem> : BodyKindIs<BodyKind::SceneryItem> {};
template <> struct BodyKindOf<LevelObject> : BodyKindIs<BodyKind::LevelObject> {};
// A handle of this kind is refused by `find<LevelObject>`, which accepts only
// `BodyKind::LevelObject`.
template <> struct BodyKindOf<LevelObjectBodyRecord> : BodyKindIs<BodyKind::LevelObjectBody> {};
template <> struct BodyKindOf<DetailObject> : BodyKindIs<BodyKind::DetailObject> {};
template <> struct BodyKindOf<RopeDrawData> : BodyKindIs<BodyKind::RopeDrawData> {};
template <> struct BodyKindOf<ActorBodyPart> : BodyKindIs<BodyKind::ActorBodyPart> {};
template <> struct BodyKindOf<CageShip> : BodyKindIs<BodyKind::CageShip> {};
template <> struct BodyKindOf<CageHook> : BodyKindIs<BodyKind::CageHook> {};
template <> struct BodyKindOf<Balloon> : BodyKindIs<BodyKind::Balloon> {};
template <> struct BodyKindOf<Bullet> : BodyKindIs<BodyKind::Bullet> {};
template <> struct BodyKindOf<TrapNormal> : BodyKindIs<BodyKind::TrapNormal> {};
template <> struct BodyKindOf<TrapFlyingNormal> : BodyKindIs<BodyKind::TrapFlyingNormal> {};
template <> struct BodyKindOf<TrapPart> : BodyKindIs<BodyKind::TrapPart> {};
template <> struct BodyKindOf<CapturingNet> : BodyKindIs<BodyKind::CapturingNet> {};
template <> struct BodyKindOf<CapturingNetSensor> : BodyKindIs<BodyKind::CapturingNetSensor> {};
template <> struct BodyKindOf<ThrownZombieWeapon> : BodyKindIs<BodyKind::ThrownZombieWeapon> {};
template <> struct BodyKindOf<Surfboard> : BodyKindIs<BodyKind::Surfboard> {};
template <> struct BodyKindOf<ZombieBalloon> : BodyKindIs<BodyKind::ZombieBalloon> {};
template <> struct BodyKindOf<ZombieBubble> : BodyKindIs<BodyKind::ZombieBubble> {};

// Every trap kind is a `Trap`.
template <> struct BodyKindOf<Trap> {
    static constexpr BodyKind kind = BodyKind::Trap;
    static constexpr bool matches(BodyKind k) {
        // `TrapPart` is left out, so `find<Trap>` on a trap part's handle gives null.
        return k == BodyKind::Trap || k == BodyKind::TrapNormal || k == BodyKind::TrapFlyingNormal;
    }
};

// Every loose item kind is a `GraphicItem`.
template <> struct BodyKindOf<GraphicItem> {
    // An item added through a `GraphicItem` pointer gets this kind whatever its real class, and
    // `find<Surfboard>` then refuses it.
    static constexpr BodyKind kind = BodyKind::GraphicItem;
    static constexpr bool matches(BodyKind k) {
        return k == BodyKind::GraphicItem || k == BodyKind::ThrownZombieWeapon || k == BodyKind::Surfboard ||
               k == BodyKind::ZombieBalloon || k == BodyKind::ZombieBubble || k == BodyKind::Pickable;
    }
};
