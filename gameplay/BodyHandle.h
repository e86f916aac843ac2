#pragma once

#include <cstdint>

class b2Body;

// What a body belongs to. The kind travels inside the body's handle, so contact dispatch can switch on it without
// touching the object. To add a kind: add its enumerator here and its `BodyKindOf` line in BodyKinds.h; the body's
// maker then registers the object with `BodyTable::add` and puts the handle in the body definition.
enum class BodyKind : uint8_t {
    None = 0,
    // levels/
    Level,
    CustomObstacle,
    BreakableSpawnObject,
    LevelHazard,
    SceneryItem,
    LevelObject,
    // A level object's body before the object takes it over.
    LevelObjectBody,
    DetailObject,
    // gameplay/
    RopeDrawData,
    // actors/
    ActorBodyPart,
    CageShip,
    CageHook,
    Balloon,
    // weapons/
    Bullet,
    Trap,
    TrapNormal,
    TrapFlyingNormal,
    TrapPart,
    CapturingNet,
    CapturingNetSensor,
    ThrownZombieWeapon,
    Surfboard,
    ZombieBalloon,
    ZombieBubble,
    GraphicItem,
    // Every pickable class; its record tells which.
    Pickable,
    Count
};

// A body's user data: kind, slot index and slot generation in 32 bits (so it fits Box2D's user data on every
// device). A handle whose generation no longer matches its slot is stale and is never followed. 0 is no handle.
struct BodyHandle {
    static constexpr unsigned kIndexBits = 16;
    static constexpr unsigned kGenerationBits = 10;
    static constexpr unsigned kKindBits = 6;
    static constexpr uint32_t kMaxIndex = (1u << kIndexBits) - 1;
    static constexpr uint32_t kGenerationMask = (1u << kGenerationBits) - 1;

    BodyKind kind = BodyKind::None;
    uint16_t generation = 0;
    uint32_t index = 0;

    bool empty() const { return kind == BodyKind::None; }
    explicit operator bool() const { return !empty(); }

    uint32_t bits() const {
        return empty() ? 0u
                       : static_cast<uint32_t>(kind) | (uint32_t(generation & kGenerationMask) << kKindBits) |
                             (index << (kKindBits + kGenerationBits));
    }
    static BodyHandle fromBits(uintptr_t bits);
    // The kind alone, as `fromBits` reads it (None for bits that are no handle): for walks over many bodies.
    static BodyKind kindOfBits(uintptr_t bits) {
        const auto kind = static_cast<uint8_t>(bits & ((1u << kKindBits) - 1));
        if (bits > UINT32_MAX || kind >= static_cast<uint8_t>(BodyKind::Count)) return BodyKind::None;
        return static_cast<BodyKind>(kind);
    }
    // The handle in a body's user data; empty for a body without one (or for none).
    static BodyHandle of(const b2Body* body);

    friend bool operator==(const BodyHandle& a, const BodyHandle& b) { return a.bits() == b.bits(); }
    friend bool operator!=(const BodyHandle& a, const BodyHandle& b) { return !(a == b); }
};

static_assert(static_cast<unsigned>(BodyKind::Count) <= (1u << BodyHandle::kKindBits), "too many body kinds");
