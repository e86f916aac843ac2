// The front layer's explosions, the balloon pop and the loose pieces of broken armour, wings, spawn objects, lost
// umbrellas and masks, and eaten bait.
#include "hud/FrontGraphicsHolder.h"

#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/SoundPlayer.h"
#include "engine/actions/Actions.h"
#include "gameplay/Box2dParticle.h"
#include "hud/EffectMath.h"
#include "hud/HitAnimation.h"
#include "levels/WorldThemes.h"
#include "weapons/GraphicItem.h"

#include <cmath>

namespace act = engine::act;
using effects::along;
using effects::r;
using effects::signedR;

namespace {

// Zombies whose armour breaks their own way.
constexpr int kZombieKeepingItsHelmet = 112;
constexpr int kTallArmouredZombie = 125;
// Armour types 1 to 10 have a helmet picture with their number in its name; a type beyond that
// throws pieces without a helmet.
constexpr int kLastArmourWithHelmet = 10;

// `SpawnPositionTypes` of the breakable spawn objects with pieces of their own.
constexpr int kLagoonSurfaceItem = 5711;
constexpr int kSnowCastleObject = 5713;
constexpr int kPumpkinFirst = 5714, kPumpkinLast = 5717;
constexpr int kCoffinFirst = 5718, kCoffinLast = 5721;
constexpr int kBucketFirst = 5722, kBucketLast = 5725;

// One row describes count particles of one kind. Speed, vertical acceleration and life are each
// worked out per particle as base + range * r(), so a range may be negative: -0.1 with a range of
// -0.1 runs from -0.1 down to -0.2. Drag and bounce are the same for the whole group.
struct SmokeGroup {
    int count;
    int kind;
    float speedBase, speedRange;
    float accelerationBase, accelerationRange; // vertical
    float lifeBase, lifeRange;
    float drag, bounce;
};

// 50 particles in three groups. The first row gives 26 of them a speed from 44 to 58 and a life
// from 0.1 to 0.2.
constexpr SmokeGroup kNormalGroups[] = {
    {26, ParticleExplosionSmoke, 44, 14, -0.1f, -0.1f, 0.1f, 0.1f, 0.75f, 0.9f},
    {12, ParticleSparkBig, 10, 30, -0.05f, -0.15f, 0.4f, 0.2f, 0.8f, 0.8f},
    {12, ParticleExplosionSmokeBig, 7, 5, 0.1f, -0.1f, 0.1f, 0.2f, 0.9f, 0.8f},
};
// 24 particles in two groups, with no counterpart to the sparks of the normal explosion.
constexpr SmokeGroup kPlutoniumGroups[] = {
    {18, ParticlePlutoniumSmoke, 24, 14, -0.1f, -0.1f, 0.1f, 0.1f, 0.75f, 0.9f},
    {6, ParticlePlutoniumSmokeBig, 7, 5, 0.1f, -0.1f, 0.1f, 0.2f, 0.9f, 0.8f},
};

// Piece 1, 2 or 3 of a set of three by a draw.
const char* pieceOf(const char* const (&set)[3], float draw, float first, float second) {
    // Both limits belong to the piece above them: with limits 0.33 and 0.66, a draw of 0.33
    // already gives the second piece. The limits must rise, or the middle piece can't come up.
    return set[draw < first ? 0 : draw < second ? 1 : 2];
}

constexpr const char* kPumpkin[] = {"halloween_game_pumpkin_piece_1.png", "halloween_game_pumpkin_piece_2.png",
                                    "halloween_game_pumpkin_piece_3.png"};
constexpr const char* kCoffin[] = {"halloween_game_coffin_piece_1.png", "halloween_game_coffin_piece_2.png",
                                   "halloween_game_coffin_piece_3.png"};
constexpr const char* kBucket[] = {"halloween_game_bucket_piece_1.png", "halloween_game_bucket_piece_2.png",
                                   "halloween_game_bucket_piece_3.png"};
constexpr const char* kSnowCastle[] = {"snow_castle_particle_1.png", "snow_castle_particle_2.png",
                                       "snow_castle_particle_3.png"};
// The third entry is snowflake_4.png, so the place in this set is not the number in the file name.
constexpr const char* kSnowflake[] = {"snowflake_1.png", "snowflake_2.png", "snowflake_4.png"};
constexpr const char* kSandCastle[] = {"beach_sand_castle_particle_1.png", "beach_sand_castle_particle_2.png",
                                       "beach_sand_castle_particle_3.png"};
constexpr const char* kBox[] = {"city_box_particle_1.png", "city_box_particle_2.png", "city_box_particle_3.png"};
constexpr const char* kLagoonItem[] = {"lagoon_breakable_spawn_item_particle_1.png",
                                       "lagoon_breakable_spawn_item_particle_2.png",
                                       "lagoon_breakable_spawn_item_particle_3.png"};
constexpr const char* kUnderwaterItem[] = {"lagoon_breakable_spawn_item_underwater_particle_1.png",
                                           "lagoon_breakable_spawn_item_underwater_particle_2.png",
                                           "lagoon_breakable_spawn_item_underwater_particle_3.png"};
constexpr const char* kArmourFirstSet[] = {"zombie_armor_1_piece_1.png", "zombie_armor_1_piece_2.png",
                                           "zombie_armor_1_piece_3.png"};
constexpr const char* kArmourSecondSet[] = {"zombie_armor_2_piece_1.png", "zombie_armor_2_piece_2.png",
                                            "zombie_armor_2_piece_3.png"};
constexpr const char* kBrainCrumbs[] = {"brains_eating_particle_1.png", "brains_eating_particle_2.png",
                                        "brains_eating_particle_3.png"};

// The type is looked at first, and the world counts only for types without pieces of their own.
// With limits of 0.4 and 0.8 the third Halloween piece comes up half as often as either of the
// others.
const char* spawnObjectPiece(int type, int world, float draw) {
    if (type >= kPumpkinFirst && type <= kPumpkinLast) return pieceOf(kPumpkin, draw, 0.4f, 0.8f);
    if (type >= kCoffinFirst && type <= kCoffinLast) return pieceOf(kCoffin, draw, 0.4f, 0.8f);
    if (type >= kBucketFirst && type <= kBucketLast) return pieceOf(kBucket, draw, 0.4f, 0.8f);
    if (type == kSnowCastleObject) {
        // One draw picks both the set and the piece, so the limits lie inside each half: 0.2 gives
        // the second castle piece, 0.7 the second snowflake. Limits of 0.33 and 0.66 here would
        // upset the even split.
        if (draw < 0.5f) return pieceOf(kSnowCastle, draw, 0.16f, 0.33f);
        return pieceOf(kSnowflake, draw, 0.66f, 0.83f);
    }
    switch (world) {
    case WorldThemeBeach:
        return pieceOf(kSandCastle, draw, 0.33f, 0.66f);
    case WorldThemeCity:
        return pieceOf(kBox, draw, 0.33f, 0.66f);
    case WorldThemeLagoon:
        // In the lagoon one type has the surface pieces; any other type that gets this far has the
        // underwater ones.
        return pieceOf(type == kLagoonSurfaceItem ? kLagoonItem : kUnderwaterItem, draw, 0.33f, 0.66f);
    default:
        return pieceOf(kSnowCastle, draw, 0.33f, 0.66f);
    }
}

// Any direction: (2r - 1) × 6.3 + 2π.
float anyDirection() {
    // The result runs from about -0.02 to 12.58, two full turns, so the directions come up about
    // evenly.
    return signedR() * 6.3f + 2 * effects::kPi;
}

} // namespace

// Two rings and a cloud of particles, independent of each other: a ring whose sprite can't be made
// is skipped and the rest still shows. The rings take themselves off at the end of their fade, so
// no timer or clean-up call is needed.
void FrontGraphicsHolder::_explosion(const engine::Vec2& point, bool plutonium) {
    if (auto ring = GNUtils::createSprite(plutonium ? "plutonium_explosion_ring_1.png" : "explosion_ring_1.png")) {
        ring->setPosition(point);
        ring->setScale(0.1f);
        ring->setRotation(360 * r());
        // The two sequences share their timing: the ring grows for 0.07 s, then shrinks and fades
        // together for 0.175 s, and is gone after 0.245 s. A change to one sequence needs the same
        // change in the other, or the ring vanishes in mid-movement.
        ring->run(act::together({
            act::sequence({act::delay(0.07f), act::fadeTo(0.175f, 0), act::removeSelf()}),
            act::sequence({act::sineOut(act::scaleTo(0.07f, plutonium ? 1.0f : 1.5f)),
                           act::sineIn(act::scaleTo(0.175f, 0.5f))}),
        }));
        _batchNode->addChild(ring.get());
    }
    if (auto ring = GNUtils::createSprite(plutonium ? "plutonium_explosion_ring_2.png" : "explosion_ring_2.png")) {
        ring->setPosition(point);
        ring->setScale(0.1f);
        // The fade ends and removes the ring after 0.42 s, so the turn of 0.56 s is cut off three
        // quarters of the way through and the ring is still turning when it disappears.
        ring->run(act::together({
            act::sequence({act::delay(0.14f), act::fadeTo(0.28f, 0), act::removeSelf()}),
            act::sequence({act::sineOut(act::scaleTo(0.14f, 1.2f)), act::sineIn(act::scaleTo(0.28f, 0.5f))}),
            act::rotateTo(0.56f, 200),
        }));
        _batchNode->addChild(ring.get());
    }
    // The tables differ in length, so the loop runs between two pointers of the chosen table. Both
    // must come from the same table.
    const SmokeGroup* first = plutonium ? std::begin(kPlutoniumGroups) : std::begin(kNormalGroups);
    const SmokeGroup* last = plutonium ? std::end(kPlutoniumGroups) : std::end(kNormalGroups);
    for (const SmokeGroup* group = first; group != last; ++group) {
        for (int i = 0; i < group->count; ++i) {
            // Direction, speed, acceleration and life are drawn anew for each particle, which
            // makes the cloud ragged instead of a set of even rings.
            const float theta = anyDirection();
            const float speed = group->speedBase + group->speedRange * r();
            const float rise = group->accelerationBase + group->accelerationRange * r();
            const float life = group->lifeBase + group->lifeRange * r();
            _particle(group->kind, point, along(theta, speed), engine::Vec2(0, rise), life, group->drag, group->bounce);
        }
    }
}

void FrontGraphicsHolder::addExplosionGraphicsWithPosition(const engine::Vec2& point) {
    _explosion(point, false);
}

void FrontGraphicsHolder::addPlutoniumExplosionGraphicsWithPosition(const engine::Vec2& point) {
    _explosion(point, true);
}

void FrontGraphicsHolder::addBalloonPopToPosition(const engine::Vec2& point) {
    // Silent off screen; the flash shows all the same.
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("balloon_pop.aifc", 0.6f, point);
    auto flash = HitAnimation::createWithType(HitAnimationBalloonPop);
    if (!flash) return;
    flash->setPosition(point);
    _batchNode->addChild(flash.get());
    // The flash grows from nothing to 1.5 in 0.1 s. The fade starts halfway and ends at that same
    // moment, so the removal comes at full size with nothing left to see.
    flash->setScale(0);
    flash->run(act::together({
        act::sequence({act::delay(0.05f), act::fadeTo(0.05f, 0), act::removeSelf()}),
        act::sineOut(act::scaleTo(0.1f, 1.5f)),
    }));
}

// Throws a helmet if the armour has one, then seven pieces in any case, whatever the type or
// zombie.
void FrontGraphicsHolder::addBeakingArmorToPosition(const engine::Vec2& point, int armorType, int zombieId) {
    const bool helmet = armorType >= 1 && armorType <= kLastArmourWithHelmet && zombieId != kZombieKeepingItsHelmet;
    if (helmet) {
        // Drawn one by one: the order of a call's arguments is the compiler's.
        const float x = point.x + signedR() * 10;
        // The helmet starts 35 to 45 above point, about head height, and within 10 to either side.
        const float y = point.y + 40 + signedR() * 5;
        const float angle = signedR() * 6;
        const float vx = signedR() * 4;
        const float vy = 3 + 3 * r();
        const float spin = signedR() * 10;
        _debris(GNUtils::createSprite(GNUtils::sprintf("zombie_armor_%d_helmet.png", armorType)),
                engine::Vec2(0.8f, 0.8f), engine::Vec2(x, y), angle, b2Vec2(vx, vy), spin);
    }
    // The area is relative to point and the pieces start inside it: 20 below to 60 above for the
    // tall zombie, 20 below to 20 above for the others.
    const engine::Rect area =
        zombieId == kTallArmouredZombie ? engine::Rect(-30, -20, 60, 80) : engine::Rect(-20, -20, 40, 40);
    // Odd types from 1 to 9 use the first set; even types and those above 10 use the second. Type
    // 7 takes the first, type 8 the second, type 11 the second too.
    const bool firstSet = armorType % 2 == 1 && armorType <= 9;
    for (int i = 0; i < 7; ++i) {
        const char* frame = pieceOf(firstSet ? kArmourFirstSet : kArmourSecondSet, r(), 0.33f, 0.66f);
        const float x = point.x + area.origin.x + r() * area.size.width;
        const float y = point.y + area.origin.y + r() * area.size.height;
        const float angle = signedR() * 6;
        const float vx = signedR() * 4;
        // The upward speed runs from 3 to 6 and is never negative, so a piece jumps up before it
        // falls; sideways it goes up to 4 either way.
        const float vy = 3 + 3 * r();
        const float spin = signedR() * 10;
        _debris(frame, engine::Vec2(x, y), angle, b2Vec2(vx, vy), spin);
    }
}

void FrontGraphicsHolder::addBeakingWingsToPosition(const engine::Vec2& point) {
    // The piece number comes from the loop, not from a draw, so each of the four wing pieces flies
    // off exactly once.
    for (int piece = 1; piece <= 4; ++piece) {
        const float x = point.x + signedR() * 20;
        const float y = point.y + signedR() * 20;
        const float angle = signedR() * 6;
        const float vx = signedR() * 4;
        const float vy = 3 + 3 * r();
        const float spin = signedR() * 10;
        _debris(GNUtils::sprintf("wings_piece_%d.png", piece), engine::Vec2(x, y), angle, b2Vec2(vx, vy), spin);
    }
}

void FrontGraphicsHolder::addBreakingSpawnObjectParticlesToPosition(const engine::Vec2& point, int type) {
    const int world = GameState::sharedState()->currentWorldTheme;
    // The snow castle spreads its ten pieces over twice the width and height: 80 to either side
    // and 40 to 120 above point, against 40 to either side and 30 to 70 above for the rest.
    const bool wide = type == kSnowCastleObject;
    for (int i = 0; i < 10; ++i) {
        // Drawn per piece, so one object breaks into a mix and the same picture may come up
        // several times.
        const char* frame = spawnObjectPiece(type, world, r());
        const float x = point.x + signedR() * (wide ? 80 : 40);
        const float y = wide ? point.y + 40 + 80 * r() : point.y + 30 + 40 * r();
        const float angle = signedR() * 6;
        const float vx = signedR() * 5;
        const float vy = 2 + 3 * r();
        const float spin = signedR() * 10;
        _debris(frame, engine::Vec2(x, y), angle, b2Vec2(vx, vy), spin);
    }
}

// The sprite passed in becomes the loose piece itself; no new picture is made. Without a sprite
// nothing happens, and no random numbers are used up.
void FrontGraphicsHolder::addUmbrellaToPosition(const engine::Vec2& point, const std::shared_ptr<engine::Sprite>& sprite) {
    if (!sprite) return;
    // Falls at the angle the zombie held it.
    const float angle = -sprite->rotation() * effects::kPi / 180;
    const float vx = signedR() * 2;
    const float vy = 3 + 2 * r();
    const float spin = signedR() * 5;
    _debris(sprite, engine::Vec2(0.8f, 0.8f), point, angle, b2Vec2(vx, vy), spin);
}

void FrontGraphicsHolder::addHalloweenMaskToPosition(const engine::Vec2& point,
                                                     const std::shared_ptr<engine::Sprite>& sprite, bool flipped) {
    if (!sprite) return;
    const float angle = -sprite->rotation() * effects::kPi / 180;
    const float vx = signedR() * 2;
    const float vy = 3 + 2 * r();
    const float spin = signedR() * 5;
    auto item = _debris(sprite, engine::Vec2(0.8f, 0.8f), point, angle, b2Vec2(vx, vy), spin);
    // The picture turns upside down with its wearer.
    if (item && flipped) item->setScaleY(-item->scaleY());
}

void FrontGraphicsHolder::addBaitEatingParticlesToPosition(const engine::Vec2& point) {
    // Gives 3 to 6 crumbs. Because of the rounding, 3 and 6 come up half as often as 4 and 5: a
    // draw of 0.1 makes 3.3 and so 3, a draw of 0.5 makes 4.5, which lround takes up to 5.
    const int count = int(std::lround(3 * r() + 3));
    for (int i = 0; i < count; ++i) {
        const char* frame = pieceOf(kBrainCrumbs, r(), 0.33f, 0.66f);
        const float x = point.x + signedR() * 10;
        const float y = point.y + signedR() * 10;
        const float angle = signedR() * 6;
        const float vx = signedR() * 3;
        const float vy = 2 + 2 * r();
        const float spin = signedR() * 10;
        _debris(frame, engine::Vec2(x, y), angle, b2Vec2(vx, vy), spin);
    }
}
