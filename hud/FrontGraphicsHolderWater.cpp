// The front layer's effects of water, air and exhaust: air bubbles and their pops, water drops, the splash of a
// zombie coming out of the ground, snowflakes, and jetpack clouds, rings, sparks and plutonium glows.
#include "hud/FrontGraphicsHolder.h"

#include "app/DravikMathUtil.h"
#include "app/GNUtils.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Animation.h"
#include "gameplay/Box2dParticle.h"
#include "hud/EffectMath.h"
#include "hud/MotorCloud.h"

#include <cmath>

namespace act = engine::act;
using effects::along;
using effects::r;
using effects::signedR;

namespace {

// Bubbles rise and live 5 s (they fade above the water line); swamp bubbles fall back.
constexpr float kBubbleLife = 5;
// Stands where the bursts pass their downward pull, such as (0, -0.15); the positive y is what
// makes bubbles climb.
const engine::Vec2 kBubbleRise(0, 0.1f);
// The small pop is skipped this far below the water line (points).
constexpr float kPopDepthLimit = 20;
// Small pops get the higher z and so are drawn over the big bubble and its pop in the same batch
// node.
constexpr int kPopLevelZ = 1, kSmallPopLevelZ = 3;

} // namespace

// Swaps the bubble for its pop within 0.08 s and scatters small fry around the spot. Without the
// level's batch node both sprites are skipped, but the scattered bubbles still appear.
void FrontGraphicsHolder::addPoppingBigBubbleAnimationToPosition(const engine::Vec2& point) {
    if (_levelFrontGraphicsBatchNode) {
        if (auto bubble = GNUtils::createSprite("air_bubble_big.png")) {
            bubble->setPosition(point);
            _levelFrontGraphicsBatchNode->addChild(bubble.get(), kPopLevelZ);
            // The fade takes 0.025 + 0.025 = 0.05 s, as long as the growth, whose branch removes
            // the sprite. A longer fade would be cut off while still visible.
            bubble->run(act::together({
                act::sequence({act::delay(0.025f), act::fadeTo(0.025f, 0)}),
                act::sineOut(act::sequence({act::scaleTo(0.05f, 1.1f), act::removeSelf()})),
            }));
        }
        if (auto pop = GNUtils::createSprite("air_bubble_big_pop.png")) {
            pop->setPosition(point);
            _levelFrontGraphicsBatchNode->addChild(pop.get(), kPopLevelZ);
            pop->setOpacity(150);
            pop->setScale(0.5f);
            // The pop reaches full opacity at 0.05 s, just as the bubble above is gone, then fades
            // in 0.03 s. Together that is the 0.08 s of the growth that ends in its removal.
            pop->run(act::together({
                act::sequence({act::fadeTo(0.05f, 255), act::fadeTo(0.03f, 0)}),
                act::sineOut(act::sequence({act::scaleTo(0.08f, 2.2f), act::removeSelf()})),
            }));
        }
    }
    // The random value is cut to a whole number, so the loop runs with a fixed count drawn once.
    const int count = int(DravikMathUtil::randomNumberFrom(10, 14));
    for (int i = 0; i < count; ++i) {
        // Drawn one by one: the order of a call's arguments is the compiler's.
        const float x = point.x + signedR() * 40;
        const float y = point.y + signedR() * 40;
        const float vx = signedR() * 2.5f;
        const float vy = signedR() * 1.5f;
        _particle(ParticleAirBubbleBig, engine::Vec2(x, y), engine::Vec2(vx, vy), kBubbleRise, kBubbleLife, 1, 0.8f);
    }
}

// Returns true only if a pop was really placed; too great a depth, no batch node or no sprite all
// give false.
bool FrontGraphicsHolder::addPoppingBubbleAnimationToPosition(const engine::Vec2& point, float scale) {
    // With the water line at 300, a point at 279 is refused and one at 280 still pops. Points
    // above the line pass as well.
    if (point.y < _waterLevel - kPopDepthLimit) return false;
    if (!_levelFrontGraphicsBatchNode) return false;
    // An empty picture serves as the carrier; the animation below supplies the frames that are
    // seen.
    auto pop = GNUtils::createSprite("empty.png");
    if (!pop) return false;
    // Shifts the pop up or down by at most 7 points: a draw of 0.5 leaves the height unchanged.
    pop->setPosition(point.x, point.y + 14 * r() - 7);
    pop->setScale(scale);
    _levelFrontGraphicsBatchNode->addChild(pop.get(), kSmallPopLevelZ);
    engine::Animation* animation = engine::Animation::createWithFrameNames(
        {"air_bubble_pop_1.png", "air_bubble_pop_2.png", "air_bubble_pop_3.png", "air_bubble_pop_4.png",
         "air_bubble_pop_5.png"},
        0.016f);
    // Five frames of 0.016 s play for 0.08 s, after which the sprite removes itself.
    pop->run(act::sequence({act::animate(animation), act::removeSelf()}));
    return true;
}

// Lets out one bubble, with a spread in x only. Start, sideways speed and rise are drawn in
// separate statements to keep the order of the random draws fixed.
void FrontGraphicsHolder::addBreathingBubble(const engine::Vec2& point) {
    const engine::Vec2 start(point.x + signedR() * 10, point.y);
    const float vx = signedR() * 0.2f;
    const float vy = 0.1f * r();
    _particle(ParticleAirBubble, start, engine::Vec2(vx, vy), kBubbleRise, kBubbleLife, 1, 0.8f);
}

// Ten big bubbles spread wide and start at up to 1.5 upwards; six small ones start closer together
// but at up to 3.5, so many of them run ahead of the big ones.
void FrontGraphicsHolder::createBurpBubbles(const engine::Vec2& point) {
    for (int i = 0; i < 10; ++i) {
        const engine::Vec2 start(point.x + signedR() * 30, point.y);
        const float vx = signedR() * 0.7f;
        const float vy = 1.5f * r();
        _particle(ParticleAirBubbleBig, start, engine::Vec2(vx, vy), kBubbleRise, kBubbleLife, 1, 0.8f);
    }
    for (int i = 0; i < 6; ++i) {
        const engine::Vec2 start(point.x + signedR() * 20, point.y);
        const float vx = signedR() * 0.5f;
        const float vy = 3.5f * r();
        _particle(ParticleAirBubble, start, engine::Vec2(vx, vy), kBubbleRise, kBubbleLife, 1, 0.8f);
    }
}

// The angle is in radians. Speeds lie between 4 and 6, and the bubbles follow the angle without
// the fixed lift that burstVelocity adds.
void FrontGraphicsHolder::shootBubbles(const engine::Vec2& point, float angle) {
    for (int i = 0; i < 6; ++i) {
        const float theta = angle + signedR();
        const float speed = 4 + 2 * r();
        _particle(ParticleAirBubble, point, along(theta, speed), kBubbleRise, kBubbleLife, 1, 0.8f);
    }
}

void FrontGraphicsHolder::createJetPackBubbles(const engine::Vec2& point, float angle, int count,
                                               const engine::Vec2& velocity) {
    // The bubbles keep most of the sideways motion of their source but little of the vertical: a
    // velocity of (5, 10) adds (4, 3).
    const engine::Vec2 carried(0.8f * velocity.x, 0.3f * velocity.y);
    // A count of zero or less gives no bubbles.
    for (int i = 0; i < count; ++i) {
        const float theta = effects::exhaustDirection(angle) + signedR() * 0.2f;
        const float speed = 1 + 2.5f * r();
        _particle(ParticleAirBubble, point, along(theta, speed) + carried, kBubbleRise, kBubbleLife, 1, 0.8f);
    }
}

void FrontGraphicsHolder::addWaterSplashParticles(const engine::Vec2& point, float strength) {
    // Rounding up gives at least one drop for any strength above zero: 0.1 gives 1 and 0.5 gives
    // 3, while 0 gives none.
    const int drops = int(std::ceil(6 * strength));
    for (int i = 0; i < drops; ++i) {
        const engine::Vec2 start(point.x + signedR() * 20, point.y + 2);
        const float vx = signedR() * 1.5f;
        // The upward part starts at 0.5, so each drop first rises before the pull of -0.2 brings
        // it down.
        const float vy = 0.5f + 3.5f * r();
        _particle(ParticleWaterDrop, start, engine::Vec2(vx, vy), engine::Vec2(0, -0.2f), kBubbleLife, 1, 0.8f);
    }
}

// Below the water line the spot only gives off a few air bubbles; elsewhere swamp bubbles are
// thrown up and fall back.
void FrontGraphicsHolder::addZombieSpawnAreaSplashToPoint(const engine::Vec2& point, int size) {
    if (_hasWaterLevel && point.y < _waterLevel) {
        // About half of the calls under water show nothing at all.
        if (r() < 0.5f) return;
        const int count = int(DravikMathUtil::randomNumberFrom(1, 3));
        for (int i = 0; i < count; ++i) {
            const engine::Vec2 start(point.x + signedR() * 2, point.y);
            const float vx = signedR() * 0.7f;
            const float vy = 1.5f * r();
            _particle(ParticleAirBubble, start, engine::Vec2(vx, vy), kBubbleRise, kBubbleLife, 1, 0.8f);
        }
        return;
    }
    // Only size 1 is small; any other value gets the large splash.
    const bool small = size == 1;
    // Both counts are drawn before the first group, rounded half away from zero.
    const int big = int(std::round(small ? 2 + 2 * r() : 4 + 5 * r()));
    // For a small splash a draw of 0.5 gives 2.5, which rounds to 3. The result is 2 or 3 when
    // small and 4 to 6 when large.
    const int little = int(std::round(small ? 2 + r() : 4 + 2 * r()));
    for (int i = 0; i < big; ++i) {
        const float theta = effects::kPi / 2 + signedR() * 0.4f;
        // A large splash starts at 4 to 9, a small one at 1 to 6. The small one is also pulled
        // down harder, -0.35 against -0.25, so it stays lower.
        const float speed = small ? 1 + 5 * r() : 4 + 5 * r();
        _particle(ParticleSwampBubble, point, along(theta, speed), engine::Vec2(0, small ? -0.35f : -0.25f),
                  kBubbleLife, 0.9f, 0);
    }
    for (int i = 0; i < little; ++i) {
        // The full spread fans these out more widely than the group above, which uses 0.4 of it.
        const float theta = effects::kPi / 2 + signedR();
        const float speed = 1 + 1.3f * r();
        _particle(ParticleSwampBubbleBig, point, along(theta, speed), engine::Vec2(0, -0.1f), kBubbleLife, 0.9f, 0);
    }
}

// Starts the flake downwards, within a narrow spread around -π/2, and gives it 15 s instead of a
// bubble's 5. The particle is handed back, so callers have to allow for an empty result.
std::shared_ptr<Box2dParticle> FrontGraphicsHolder::addSnowFlakeToPosition(const engine::Vec2& point) {
    const float theta = -effects::kPi / 2 + signedR() * 0.4f;
    return _particle(ParticleSnowflake, point, along(theta, 1), engine::Vec2(0, -0.35f), 15, 0.9f, 0);
}

void FrontGraphicsHolder::addMotorCloudToPosition(const engine::Vec2& point, float angle,
                                                  const engine::Vec2& velocity, bool driftFlag) {
    auto cloud = MotorCloud::create();
    // Without a cloud there is nothing to add. Otherwise the cloud works out its own speed from
    // the angle and the velocity passed on below.
    if (!cloud) return;
    _batchNode->addChild(cloud.get(), 0);
    cloud->setPosition(point);
    cloud->calculateSpeedFromStartingAngle(angle, velocity, driftFlag);
}

// Sends one ring down the exhaust with the same share of the velocity as the jetpack bubbles. With
// no pull and a life of 0.2 s it keeps nearly straight; the flag only picks the fainter look.
void FrontGraphicsHolder::addRocketRingToPosition(const engine::Vec2& point, float angle,
                                                  const engine::Vec2& velocity, bool flag) {
    const engine::Vec2 carried(0.8f * velocity.x, 0.3f * velocity.y);
    _particle(flag ? ParticleJetpackRingFaint : ParticleJetpackRing, point,
              along(effects::exhaustDirection(angle), 2.5f) + carried, engine::Vec2(0, 0), 0.2f, 0.99f, 0);
}

void FrontGraphicsHolder::addRocketParticlesToPosition(const engine::Vec2& point, float angle,
                                                       const engine::Vec2& velocity) {
    // About six calls in ten add no spark, so the trail is thinner than the rate of the calls.
    if (r() >= 0.4f) return;
    const float theta = effects::exhaustDirection(angle) + signedR() * 0.4f;
    const float speed = 0.5f + r();
    const float life = 0.05f + 0.1f * r();
    // The turn is drawn after the particle has drawn its own look.
    if (auto spark = Box2dParticle::createWithWorld(_world, ParticleSparkSquare, point, along(theta, speed) + velocity,
                                                    along(theta, 0.5f), life, 0.99f, 0, _hasWaterLevel, _waterLevel)) {
        // Any turn of the full circle is possible.
        spark->setRotation(360 * r());
        _batchNode->addChild(spark.get());
    }
}

// Unlike the sparks, a glow is tried on each call. It carries the whole velocity passed in, sinks
// slowly at -0.05 and lives 0.3 to 0.6 s.
void FrontGraphicsHolder::createPlutoniumParticle(const engine::Vec2& point, float angle,
                                                  const engine::Vec2& velocity) {
    const float theta = effects::exhaustDirection(angle) + signedR() * 0.4f;
    const float speed = 1.2f * r();
    const float life = 0.3f + 0.3f * r();
    if (auto glow = Box2dParticle::createWithWorld(_world, ParticlePlutoniumZombie, point,
                                                   along(theta, speed) + velocity, engine::Vec2(0, -0.05f), life,
                                                   0.99f, 0, _hasWaterLevel, _waterLevel)) {
        glow->setRotation(360 * r());
        _batchNode->addChild(glow.get());
    }
}
