// Footsteps by material and world, mud in swamp areas, shots in the ground, snow, sparks and splinters.
#include "tests/hud/LayersFixture.h"

#include "actors/ActorTemplates.h"
#include "levels/LevelMaterialTypes.h"
#include "levels/WorldThemes.h"

#include <functional>

namespace {

// Calls the front layer's effect methods directly and reads back what they did: plays() lists the
// sounds and made() the particles. Both lists grow from call to call, so tests reset the audio and
// empty the batch node where they count afresh. The layer also remembers which foot comes next,
// which makes the order of steps within a test matter. Where the number of bits is random, the
// checks accept a range.
constexpr int kPlayer = ActorTemplateAlienPlayer;
constexpr int kZombie = 20;

// The family and volume of a step sound line, "move_grass_left_03.ogg 0.4" giving "grass 0.4".
std::string familyAndVolume(const std::string& play) {
    // In the example first is 5 and second is 10, which cuts out "grass". The tail is taken from
    // the space onward, so the space between family and volume comes with it.
    const size_t first = play.find('_') + 1;
    const size_t second = play.find('_', first);
    return play.substr(first, second - first) + play.substr(play.find(' '));
}

} // namespace

class GroundEffects : public LayersTest {
protected:
    // Resets the audio first, so the result holds only these steps. Particles are left in the
    // batch node, and the foot carries on from the last call.
    std::vector<std::string> stepsOf(int count, int actorTemplate, int material, float y = 100) {
        engine::Audio::reset();
        for (int i = 0; i < count; ++i)
            front->addWalkSplashToPosition(engine::Vec2(200, y), 3, actorTemplate, material);
        return plays();
    }
};

TEST_F(GroundEffects, PlayerStepsSoundByMaterialAndWorld) {
    struct Case {
        int material, world;
        float y;
        const char* sound; // family and volume; empty: silent
    };
    const Case cases[] = {
        {LevelMaterialGround, WorldThemeSwamp, 100, "grass 0.4"},
        {LevelMaterialGround, WorldThemeBeach, 100, "gravel 0.2"},
        {LevelMaterialGround, WorldThemeCity, 100, "gravel 0.2"},
        {LevelMaterialGround, WorldThemeSnow, 100, "snow 0.3"},
        {LevelMaterialGround, WorldThemeLagoon, -10, "mud 0.4"}, // below the water line (0 on a dry level)
        {LevelMaterialGround, WorldThemeLagoon, 0, "grass 0.4"},
        {LevelMaterialWood, WorldThemeSnow, 100, "wood 0.4"},
        {LevelMaterialRock, WorldThemeCity, 100, "ceramic 1.0"},
        {LevelMaterialRock, WorldThemeBeach, 100, "rock 0.4"},
        {LevelMaterialMetal, WorldThemeSwamp, 100, "metal 0.4"},
        {LevelMaterialNone, WorldThemeSwamp, 100, ""},
        {7, WorldThemeSwamp, 100, ""},
    };
    for (const Case& c : cases) {
        // One layer serves all the cases, so the theme has to take effect at the step itself and
        // not when the layer is made.
        GameState::sharedState()->currentWorldTheme = c.world;
        const auto played = stepsOf(1, kPlayer, c.material, c.y);
        if (!*c.sound) {
            EXPECT_TRUE(played.empty()) << c.material;
            continue;
        }
        ASSERT_EQ(played.size(), 1u) << c.material << " " << c.world;
        EXPECT_EQ(familyAndVolume(played[0]), c.sound) << c.material << " " << c.world;
        // The batch node is not emptied between cases, so this also covers the steps before.
        EXPECT_TRUE(made().empty()) << "no particles outside swamp areas";
    }
}

TEST_F(GroundEffects, FeetAlternateFromTheLeftWhateverTheZombiesAndSilentStepsDo) {
    auto foot = [](const std::string& play) { return play.find("_left_") != std::string::npos ? 'L' : 'R'; };
    std::string order;
    for (int i = 0; i < 2; ++i) {
        for (const auto& play : stepsOf(1, kPlayer, LevelMaterialWood)) order += foot(play);
        // An odd number on purpose: if zombies changed the foot, three steps would flip it and the
        // next player step would be left again. Two would hide that.
        stepsOf(3, kZombie, LevelMaterialWood); // zombies make nothing outside swamps
    }
    EXPECT_TRUE(stepsOf(1, kPlayer, LevelMaterialNone).empty()); // a silent step still changes feet
    for (const auto& play : stepsOf(1, kPlayer, LevelMaterialWood)) order += foot(play);
    // The steps are left, right, a silent left, then right, so the three heard give LRR.
    EXPECT_EQ(order, "LRR");
    EXPECT_TRUE(made().empty());

    // A landing is four steps at once, each with its own variant, alternating feet.
    engine::Audio::reset();
    front->addLandingSplashToPosition(engine::Vec2(0, 0), 1, kPlayer, LevelMaterialMetal);
    std::string landing;
    for (const auto& play : plays()) landing += foot(play);
    // The last step above was a right one, so the landing starts on the left. Resetting the audio
    // does not reset the foot.
    EXPECT_EQ(landing, "LRLR");
}

TEST_F(GroundEffects, SwampAreasThrowMudAndOnlyThePlayerSoundsInThem) {
    // Covers x from 0 to 100 with its top at y = 50. The points below probe both sides and the
    // top.
    front->addSwampAreaWithRect(engine::Rect(0, 0, 100, 50));
    struct Case {
        engine::Vec2 point;
        int actorTemplate;
        bool mud;
        int sounds;
    };
    const Case cases[] = {
        {{50, 20}, kZombie, true, 0},
        {{50, -500}, kZombie, true, 0}, // no lower bound
        {{50, 20}, kPlayer, true, 1},
        {{0, 20}, kPlayer, false, 1},   // on the left edge: outside, an ordinary step
        {{100, 20}, kZombie, false, 0}, // on the right edge: outside, nothing
        {{50, 51}, kZombie, false, 0},
    };
    for (const Case& c : cases) {
        // Bits of earlier cases would otherwise be counted with this one's.
        front->_batchNode->removeAllChildren();
        engine::Audio::reset();
        front->addWalkSplashToPosition(c.point, 0, c.actorTemplate, LevelMaterialGround);
        const auto bits = made();
        const auto played = plays();
        ASSERT_EQ(played.size(), size_t(c.sounds)) << c.point.x << "," << c.point.y;
        if (c.mud) {
            EXPECT_GE(bits.size(), 1u);
            EXPECT_LE(bits.size(), 3u);
            // Each bit must be of the swamp kind, so no ordinary ground particles are mixed in.
            EXPECT_EQ(countStartingWith(bits, "swamp_particle_swamp_"), int(bits.size()));
            if (c.sounds) {
                // Left because this is the first player step of the test; the zombies before it do
                // not change feet. A player case placed ahead of it would turn this one to the
                // right foot.
                EXPECT_EQ(played[0].rfind("move_mud_left_", 0), 0u) << played[0];
            }
        } else {
            EXPECT_TRUE(bits.empty()) << c.point.x << "," << c.point.y;
        }
    }
    // A landing in the swamp: four mud sounds and four sets of bits.
    front->_batchNode->removeAllChildren();
    engine::Audio::reset();
    front->addLandingSplashToPosition(engine::Vec2(50, 20), 0, kPlayer, LevelMaterialGround);
    EXPECT_EQ(plays().size(), 4u);
    // Four steps of one to three bits each give 4 to 12.
    EXPECT_GE(made().size(), 4u);
    EXPECT_LE(made().size(), 12u);
}

TEST_F(GroundEffects, ShotsSnowSparksAndSplintersMakeTheirParticleSets) {
    // Placed far to the right, so the effects at x = 10 fall outside it and only the shot at x =
    // 1050 hits mud.
    front->addSwampAreaWithRect(engine::Rect(1000, 0, 100, 50));
    struct Case {
        const char* name;
        // Stored as a function so that it runs in the loop, after the batch node and the audio
        // have been cleared.
        std::function<void()> effect;
        std::vector<std::pair<std::string, int>> counts; // frame prefix, count
        // Null when the effect makes no sound.
        const char* sound;
    };
    const Case cases[] = {
        {"ground splash", [&] { front->addGroundSplashAtPosition(engine::Vec2(10, 0), 1); },
         {{"ground_particle_swamp_", 8}}, "wpn_harpoon_hit_ground_01.ogg 1.0"},
        {"big ground splash", [&] { front->addGroundSplashAtPosition(engine::Vec2(10, 0), 1, true); },
         {{"ground_particle_swamp_", 12}, {"spark_particle_", 4}}, "wpn_harpoon_hit_ground_01.ogg 1.0"},
        // Swamp areas count on x alone for a shot.
        {"swamp splash", [&] { front->addGroundSplashAtPosition(engine::Vec2(1050, 900), 1); },
         {{"swamp_particle_swamp_", 8}}, "wpn_harpoon_hit_swamp_01.ogg 1.0"},
        {"snow splash", [&] { front->addSnowSplashAtPosition(engine::Vec2(10, 0), true); },
         {{"ground_particle_swamp_", 8}}, nullptr},
        {"sparkles", [&] { front->addSparklesAtPosition(engine::Vec2(10, 0), 1); },
         {{"spark_particle_", 9}}, nullptr},
        {"splinters", [&] { front->addWoodSplintersAtPosition(engine::Vec2(10, 0), 1); },
         {{"wood_particle_", 4}}, nullptr},
    };
    for (const Case& c : cases) {
        front->_batchNode->removeAllChildren();
        engine::Audio::reset();
        c.effect();
        const auto names = made();
        int total = 0;
        for (const auto& [prefix, count] : c.counts) {
            EXPECT_EQ(countStartingWith(names, prefix), count) << c.name << " " << prefix;
            total += count;
        }
        // The prefixes must account for everything made: the big splash gives 12 + 4 = 16, and a
        // particle of another kind would fail here.
        EXPECT_EQ(int(names.size()), total) << c.name;
        const auto played = plays();
        if (c.sound) {
            ASSERT_EQ(played.size(), 1u) << c.name;
            EXPECT_EQ(played[0], c.sound) << c.name;
        } else {
            EXPECT_TRUE(played.empty()) << c.name;
        }
    }
}

// Draws are taken in reading order whatever order the compiler gives a call's arguments.
TEST_F(GroundEffects, ASnowBitStartsAtItsSidewaysDrawThenItsUpwardOne) {
    const engine::Vec2 p(100, 200);
    // Supplies the two values the layer is about to draw. It has to come right before the splash,
    // as any draw in between would shift them.
    const auto draw = drawsFromSeed(5, 2);
    front->addSnowSplashAtPosition(p, false);
    // The first bit is the one to check, since its start uses the first two draws.
    const engine::Node* bit = firstMade("Box2dParticle");
    ASSERT_TRUE(bit);
    // 2 * d - 1 turns a draw from 0 to 1 into -1 to 1. A first draw of 0.75 gives 0.5 * 20 = 10,
    // so x is 110.
    EXPECT_FLOAT_EQ(bit->position().x, p.x + (2 * draw[0] - 1) * 20);
    // The second draw spreads 30 up or down: 0.75 would give y = 215. Draws taken in the other
    // order would fail both checks.
    EXPECT_FLOAT_EQ(bit->position().y, p.y + (2 * draw[1] - 1) * 30);
}
