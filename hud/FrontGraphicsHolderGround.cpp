// The front layer's effects of things meeting the ground: footsteps by material and world, mud in swamp areas, the
// splash of a shot in the ground, snow splashes, sparks and wood splinters.
#include "hud/FrontGraphicsHolder.h"

#include "actors/ActorTemplates.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/SoundPlayer.h"
#include "gameplay/Box2dParticle.h"
#include "hud/EffectMath.h"
#include "hud/LevelMaterialInfo.h"
#include "levels/LevelMaterialTypes.h"
#include "levels/WorldThemes.h"

#include <cmath>

using effects::along;
using effects::r;
using effects::signedR;

namespace {

constexpr float kMudStepVolume = 0.4f;
constexpr int kLandingSteps = 4;

// Other actors make no step sound and don't change the foot; in a swamp they still throw mud.
bool isPlayerBody(int actorTemplate) {
    return actorTemplate == ActorTemplateAlienPlayer || actorTemplate == ActorTemplateRobotPlayer;
}

struct StepSound {
    const char* family; // null: silent
    float volume;
};

// Looks up the sound of a step outside the swamp areas. The world matters for ground and rock
// alone, and belowWater for lagoon ground alone. A material not listed gives a null family, which
// the caller must test before it builds a file name.
StepSound stepSoundFor(int material, int world, bool belowWater) {
    switch (material) {
    case LevelMaterialGround:
        switch (world) {
        case WorldThemeSwamp:
            return {"grass", 0.4f};
        case WorldThemeBeach:
        case WorldThemeCity:
            return {"gravel", 0.2f};
        case WorldThemeLagoon:
            return belowWater ? StepSound{"mud", 0.4f} : StepSound{"grass", 0.4f};
        default:
            return {"snow", 0.3f};
        }
    case LevelMaterialWood:
        return {"wood", 0.4f};
    case LevelMaterialRock:
        return world == WorldThemeCity ? StepSound{"ceramic", 1.0f} : StepSound{"rock", 0.4f};
    case LevelMaterialMetal:
        return {"metal", 0.4f};
    default:
        return {nullptr, 0};
    }
}

// "move_grass_left_01.aifc": family, foot, then the variant by a draw in [0, 1).
void playStep(const char* family, bool leftFoot, float variantDraw, float volume) {
    // The four variants are equally likely: a draw of 0.6 gives 3, so wood under the right foot
    // plays "move_wood_right_03.aifc".
    const int variant = variantDraw < 0.25f ? 1 : variantDraw < 0.5f ? 2 : variantDraw < 0.75f ? 3 : 4;
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile(
        GNUtils::sprintf("move_%s_%s_0%d.aifc", family, leftFoot ? "left" : "right", variant), volume);
}

} // namespace

// Swamp areas come first and override the material: the first one that holds the point gives mud
// and ends the call. Outside them there are no particles, just a player's step sound.
void FrontGraphicsHolder::addWalkSplashToPosition(const engine::Vec2& point, float, int actorTemplate, int material) {
    const float variantDraw = r();
    const bool player = isPlayerBody(actorTemplate);
    // Flips the flag and returns the new foot. The flag belongs to the holder, so two players
    // share one run of left and right. Call it once per step, as a second call would swap the feet
    // back.
    auto takeFoot = [this] {
        _lastStepWasLeftFoot = !_lastStepWasLeftFoot;
        return _lastStepWasLeftFoot;
    };
    for (const auto& area : _swampAreas) {
        const engine::Rect& rect = area->_rect;
        // No lower bound: feet sunk deep in the swamp still splash.
        if (point.x > rect.minX() && point.x < rect.maxX() && point.y < rect.maxY()) {
            if (player) playStep("mud", takeFoot(), variantDraw, kMudStepVolume);
            // One to three bits, as ceil rounds up: a draw of 0.5 makes 1.5 and so 2. A draw of
            // exactly 0 gives none.
            const int bits = int(std::ceil(3 * r()));
            for (int i = 0; i < bits; ++i) {
                // Aimed into the ground: the bit bounces back up off it.
                const float theta = -effects::kPi / 2 + signedR() * 0.4f;
                const float speed = 0.7f + 3.5f * r();
                const float life = 0.3f + 0.2f * r();
                _particle(ParticleSwamp, point, along(theta, speed), engine::Vec2(0, -0.1f), life, 0.8f, 0.8f);
            }
            return;
        }
    }
    if (!player) return;
    // The foot is taken before the sound is known, so a step on a silent material still counts and
    // the next one uses the other foot.
    const bool leftFoot = takeFoot();
    const StepSound sound =
        stepSoundFor(material, GameState::sharedState()->currentWorldTheme, point.y < _waterLevel);
    if (sound.family) playStep(sound.family, leftFoot, variantDraw, sound.volume);
}

void FrontGraphicsHolder::addLandingSplashToPosition(const engine::Vec2& point, float ignored, int actorTemplate,
                                                     int material) {
    // A landing is four steps at once on the same spot. Each draws its own variant and mud, and as
    // the number is even, a player's left and right go on afterwards as if there had been no
    // landing.
    for (int i = 0; i < kLandingSteps; ++i) addWalkSplashToPosition(point, ignored, actorTemplate, material);
}

// The angle is in radians and is the middle of the spray. A big splash throws more and faster
// bits, 12 at 6 to 14 against 8 at 1 to 5, and adds sparks.
void FrontGraphicsHolder::addGroundSplashAtPosition(const engine::Vec2& point, float angle, bool big) {
    bool swamp = false;
    for (const auto& area : _swampAreas) {
        // Just the horizontal position counts here, so a hit at any height above or below a swamp
        // area is treated as mud, unlike a footstep, which must be below the area's top.
        if (point.x > area->_rect.minX() && point.x < area->_rect.maxX()) {
            swamp = true;
            break;
        }
    }
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile(
        swamp ? "wpn_harpoon_hit_swamp_01.aifc" : "wpn_harpoon_hit_ground_01.aifc", 1.0f);
    const int kind = swamp ? ParticleSwamp : ParticleGround;
    const int count = big ? 12 : 8;
    for (int i = 0; i < count; ++i) {
        const float theta = angle + signedR() * 0.6f;
        const float speed = big ? 6 + 8 * r() : 1 + 4 * r();
        const float life = 0.2f + r();
        _particle(kind, point, along(theta, speed), engine::Vec2(0, -0.2f), life, 0.95f, 0);
    }
    if (!big) return;
    for (int i = 0; i < 4; ++i) {
        // The sparks spread up to 1 radian, about 57 degrees, to either side, wider than the 0.6
        // of the bits.
        const float theta = angle + signedR();
        const float speed = 4 + 6 * r();
        const float life = 0.1f + 0.5f * r();
        _particle(ParticleSpark, point, along(theta, speed), engine::Vec2(0, -0.1f), life, 0.8f, 0.8f);
    }
}

// Takes no direction: the eight bits start up to 20 to the side and 30 up or down from point and
// fly any way. The flag has no effect.
void FrontGraphicsHolder::addSnowSplashAtPosition(const engine::Vec2& point, bool) {
    for (int i = 0; i < 8; ++i) {
        // Drawn one by one: the order of a call's arguments is the compiler's.
        const float x = point.x + signedR() * 20;
        const float y = point.y + signedR() * 30;
        const float theta = signedR() * 2 * effects::kPi;
        const float speed = 1 + 4 * r();
        const float life = 0.2f + r();
        _particle(ParticleGround, engine::Vec2(x, y), along(theta, speed), engine::Vec2(0, -0.2f), life, 0.95f, 0);
    }
}

// Two fans around angle: four fast sparks spread by up to 1 radian, and five small slow ones kept
// within 0.4, which live up to 0.85 s against 0.6 s.
void FrontGraphicsHolder::addSparklesAtPosition(const engine::Vec2& point, float angle) {
    for (int i = 0; i < 4; ++i) {
        const float theta = angle + signedR();
        const float speed = 4 + 6 * r();
        const float life = 0.1f + 0.5f * r();
        _particle(ParticleSpark, point, along(theta, speed), engine::Vec2(0, -0.1f), life, 0.8f, 0.8f);
    }
    for (int i = 0; i < 5; ++i) {
        const float theta = angle + signedR() * 0.4f;
        const float speed = 0.7f + 3.5f * r();
        const float life = 0.2f + 0.65f * r();
        _particle(ParticleSparkSmall, point, along(theta, speed), engine::Vec2(0, -0.1f), life, 0.8f, 0.8f);
    }
}

// Moves like the bits of a small ground splash, with speeds of 1 to 5 and lives of 0.2 to 1.2 s,
// but with half as many pieces in a narrower fan of 0.4 radians to either side. It plays no sound.
void FrontGraphicsHolder::addWoodSplintersAtPosition(const engine::Vec2& point, float angle) {
    for (int i = 0; i < 4; ++i) {
        const float theta = angle + signedR() * 0.4f;
        const float speed = 1 + 4 * r();
        const float life = 0.2f + r();
        _particle(ParticleWood, point, along(theta, speed), engine::Vec2(0, -0.2f), life, 0.95f, 0);
    }
}
