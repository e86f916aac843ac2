// Explosions, the balloon pop and the loose pieces of broken armour, wings, spawn objects, umbrellas, masks and
// eaten bait.
#include "tests/hud/LayersFixture.h"

#include "app/SoundPlayer.h"
#include "engine/nodes/Sprite.h"
#include "hud/HitAnimation.h"
#include "levels/WorldThemes.h"
#include "weapons/GraphicItem.h"

#include <functional>

// Loose pieces are read straight from the batch node's children, so a test that triggers several
// effects calls clear() between them to keep their counts apart.
class Breakables : public LayersTest {
protected:
    // The pictures of the loose pieces in the front layer's batch node.
    std::vector<std::string> pieces() const {
        std::vector<std::string> names;
        for (engine::Node* child : front->_batchNode->children()) {
            // Children of other types are skipped, and this check is what makes the cast below
            // valid.
            if (child->typeName() != "GraphicItem") continue;
            auto* item = static_cast<GraphicItem*>(child);
            EXPECT_TRUE(item->_body) << "a loose piece falls in the world";
            // A piece without a picture still adds an empty name, so the size of the list remains
            // the number of pieces.
            names.push_back(item->_graphic ? item->_graphic->frameName() : "");
        }
        return names;
    }
    void clear() {
        // Walks a copy of the child list, so the loop does not depend on the node's own list
        // staying unchanged. The bodies are destroyed while the items are still in the node,
        // before the children are removed.
        for (engine::Node* child : std::vector<engine::Node*>(front->_batchNode->children())) {
            if (child->typeName() == "GraphicItem") static_cast<GraphicItem*>(child)->destroyBody();
        }
        front->_batchNode->removeAllChildren();
    }
};

TEST_F(Breakables, ExplosionsMakeTwoRingsAndTheirSmokeAndSparks) {
    front->addExplosionGraphicsWithPosition(engine::Vec2(100, 100));
    auto names = made();
    // 38 smoke puffs and 12 sparks make up the whole 50, so no other picture is among the names.
    EXPECT_EQ(names.size(), 50u);
    EXPECT_EQ(countStartingWith(names, "explosion_smoke_"), 38);
    EXPECT_EQ(countStartingWith(names, "spark_particle_"), 12);
    // The rings are plain Sprites and have to be asked for by that type.
    EXPECT_EQ(countStartingWith(made("Sprite"), "explosion_ring_"), 2);

    clear();
    front->addPlutoniumExplosionGraphicsWithPosition(engine::Vec2(100, 100));
    names = made();
    EXPECT_EQ(names.size(), 24u);
    EXPECT_EQ(countStartingWith(names, "plutonium_explosion_smoke_"), 24);
    // Rings left from the first explosion cannot be counted here, because their names start with
    // "explosion_ring_" and not with "plutonium_".
    EXPECT_EQ(countStartingWith(made("Sprite"), "plutonium_explosion_ring_"), 2);

    // The second ring goes last, after 0.42 s.
    frames(24);
    // At 60 frames a second, 24 frames are 0.4 s, when one ring is gone and the other remains.
    // Four more make about 0.47 s, past the end of the second.
    EXPECT_EQ(countStartingWith(made("Sprite"), "plutonium_explosion_ring_"), 1);
    frames(4);
    EXPECT_EQ(countStartingWith(made("Sprite"), "plutonium_explosion_ring_"), 0);
}

TEST_F(Breakables, ABalloonPopFlashesEvenWhereItCannotBeHeard) {
    // Fixes the point of hearing first: the pop at x 100 is near it, the one at x -5000 far away.
    SoundPlayer::sharedPlayer()->updateCameraPosition(engine::Vec2(0, 0), 1);
    front->addBalloonPopToPosition(engine::Vec2(100, 100));
    front->addBalloonPopToPosition(engine::Vec2(-5000, 100));
    // Two pops but one sound; the two flashes below show that the far pop is still drawn.
    EXPECT_EQ(plays(), std::vector<std::string>{"balloon_pop.ogg 0.6"});
    const auto flashes = made("HitAnimation");
    EXPECT_EQ(flashes, (std::vector<std::string>{"player_hit.png", "player_hit.png"}));
    frames(7);
    EXPECT_TRUE(made("HitAnimation").empty());
}

TEST_F(Breakables, ArmourDropsItsHelmetAndSevenPiecesOfItsSet) {
    struct Case {
        int armour, zombie;
        const char* helmet; // empty: none
        const char* set;
    };
    // Armours 1 and 9 drop pieces of set 1, while 4 and 10 drop set 2. Numbers 0 and 11, on either
    // side of that range, give no helmet and set 2. The last row shows the zombie overriding the
    // armour: zombie 112 drops no helmet and uses set 1.
    const Case cases[] = {
        {1, 101, "zombie_armor_1_helmet.png", "zombie_armor_1_piece_"},
        {4, 101, "zombie_armor_4_helmet.png", "zombie_armor_2_piece_"},
        {9, 101, "zombie_armor_9_helmet.png", "zombie_armor_1_piece_"},
        {10, 101, "zombie_armor_10_helmet.png", "zombie_armor_2_piece_"},
        {0, 101, "", "zombie_armor_2_piece_"},
        {11, 101, "", "zombie_armor_2_piece_"},
        {3, 112, "", "zombie_armor_1_piece_"},
    };
    for (const Case& c : cases) {
        clear();
        front->addBeakingArmorToPosition(engine::Vec2(0, 0), c.armour, c.zombie);
        const auto names = pieces();
        EXPECT_EQ(countStartingWith(names, c.set), 7) << c.armour;
        // Seven pieces of the set, plus one when a helmet is expected. The helmet's name does not
        // match the set's prefix, so the count above leaves it out.
        EXPECT_EQ(names.size(), *c.helmet ? 8u : 7u) << c.armour;
        if (*c.helmet) {
            // The helmet has to be made before the other pieces.
            EXPECT_EQ(names.front(), c.helmet);
        }
    }
    // Zombie 125's pieces start in a taller area, up to 60 points above the point.
    float highest = 0;
    // Start heights are drawn at random, so the highest of six rounds is taken; a single round
    // might happen to stay low.
    for (int i = 0; i < 6; ++i) {
        clear();
        front->addBeakingArmorToPosition(engine::Vec2(0, 0), 0, 125);
        for (engine::Node* child : front->_batchNode->children())
            if (child->typeName() == "GraphicItem") highest = std::max(highest, child->position().y);
    }
    EXPECT_GT(highest, 20);
    EXPECT_LE(highest, 60);
}

TEST_F(Breakables, SpawnObjectsBreakIntoThePiecesOfTheirKindAndWorld) {
    struct Case {
        int type, world;
        std::vector<const char*> prefixes; // every piece starts with one of them
    };
    // Type 5707 appears in four worlds and its pieces follow the world, with snow and swamp
    // sharing the same ones. Type 5713 mixes two kinds of picture in one break.
    const Case cases[] = {
        {5714, WorldThemeBeach, {"halloween_game_pumpkin_piece_"}},
        {5720, WorldThemeCity, {"halloween_game_coffin_piece_"}},
        {5725, WorldThemeSwamp, {"halloween_game_bucket_piece_"}},
        {5713, WorldThemeCity, {"snow_castle_particle_", "snowflake_"}},
        {5707, WorldThemeBeach, {"beach_sand_castle_particle_"}},
        {5707, WorldThemeCity, {"city_box_particle_"}},
        {5711, WorldThemeLagoon, {"lagoon_breakable_spawn_item_particle_"}},
        {5708, WorldThemeLagoon, {"lagoon_breakable_spawn_item_underwater_particle_"}},
        {5707, WorldThemeSnow, {"snow_castle_particle_"}},
        {5707, WorldThemeSwamp, {"snow_castle_particle_"}},
    };
    for (const Case& c : cases) {
        clear();
        // The effect is given no world, so the current one has to be set before the call.
        GameState::sharedState()->currentWorldTheme = c.world;
        front->addBreakingSpawnObjectParticlesToPosition(engine::Vec2(0, 0), c.type);
        const auto names = pieces();
        // Stops the test on a wrong count, which also guarantees that names.front() in the message
        // below has an element.
        ASSERT_EQ(names.size(), 10u) << c.type;
        int matching = 0;
        // Sums over the prefixes because the share of each kind is not fixed. Neither prefix
        // begins the other, so no piece is counted twice.
        for (const char* prefix : c.prefixes) matching += countStartingWith(names, prefix);
        EXPECT_EQ(matching, 10) << c.type << " on " << c.world << ": " << names.front();
    }
}

TEST_F(Breakables, WingsCrumbsUmbrellasAndMasksFallAsLoosePieces) {
    front->addBeakingWingsToPosition(engine::Vec2(0, 0));
    EXPECT_EQ(pieces(), (std::vector<std::string>{"wings_piece_1.png", "wings_piece_2.png", "wings_piece_3.png",
                                                  "wings_piece_4.png"}));
    clear();
    // The number of crumbs varies from 3 to 6, so the bounds are checked over several rounds, each
    // starting from an empty node.
    for (int i = 0; i < 8; ++i) {
        front->addBaitEatingParticlesToPosition(engine::Vec2(0, 0));
        const auto names = pieces();
        EXPECT_GE(names.size(), 3u);
        EXPECT_LE(names.size(), 6u);
        EXPECT_EQ(countStartingWith(names, "brains_eating_particle_"), int(names.size()));
        clear();
    }

    auto umbrella = GNUtils::createSprite("zombie_umbrella.png");
    // Node rotation is in degrees clockwise and the body's angle in radians counterclockwise, so
    // 90 here is expected as -pi/2 below.
    umbrella->setRotation(90);
    front->addUmbrellaToPosition(engine::Vec2(10, 20), umbrella);
    auto mask = GNUtils::createSprite("halloween_mask.png");
    front->addHalloweenMaskToPosition(engine::Vec2(10, 20), mask, true);
    // A null mask adds no piece: the list below holds one mask, not two.
    front->addHalloweenMaskToPosition(engine::Vec2(10, 20), nullptr, true);
    const auto names = pieces();
    ASSERT_EQ(names, (std::vector<std::string>{"zombie_umbrella.png", "halloween_mask.png"}));
    // Children 0 and 1 are the umbrella and the mask in the order of the calls, since the node was
    // cleared before them.
    auto* held = static_cast<GraphicItem*>(front->_batchNode->children()[0]);
    // It keeps the angle at which the zombie held it.
    EXPECT_NEAR(held->_body->GetAngle(), -3.14159265f / 2, 1e-4f);
    auto* worn = static_cast<GraphicItem*>(front->_batchNode->children()[1]);
    // A negative vertical scale means that the mask is flipped top to bottom.
    EXPECT_LT(worn->scaleY(), 0);
    front->addBreakingTapParticlesToPosition(engine::Vec2(0, 0), 1);
    // Tap particles put nothing into the batch node, so the umbrella and the mask are still its
    // two children.
    EXPECT_EQ(front->_batchNode->childCount(), 2u);
}

// Draws are taken in reading order whatever order the compiler gives a call's arguments.
TEST_F(Breakables, APieceStartsAtItsSidewaysDrawThenItsUpwardOne) {
    const engine::Vec2 p(300, 200);
    const struct {
        const char* name;
        std::function<void()> effect;
        int across; // the index of the sideways draw
        // A draw d between 0 and 1 moves the start by (2d - 1) times the spread, that is up to the
        // spread either way; lift is a fixed rise added to y.
        float spreadX, lift, spreadY;
    } cases[] = {
        {"helmet", [&] { front->addBeakingArmorToPosition(p, 3, 1); }, 0, 10, 40, 5},
        {"wings", [&] { front->addBeakingWingsToPosition(p); }, 0, 20, 0, 20},
        {"bait crumbs", [&] { front->addBaitEatingParticlesToPosition(p); }, 2, 10, 0, 10}, // after count and picture
    };
    for (const auto& c : cases) {
        clear();
        // Taken right before the effect, so that the effect consumes the same numbers. The list
        // reaches the upward draw: bait crumbs need 4 values, of which indexes 2 and 3 place the
        // first crumb.
        const auto draw = drawsFromSeed(7, c.across + 2);
        c.effect();
        const engine::Node* piece = firstMade("GraphicItem");
        ASSERT_TRUE(piece) << c.name;
        // For the helmet, draws of 0.75 and 0.25 would give x = 300 + 0.5 * 10 = 305 and y = 200 +
        // 40 - 0.5 * 5 = 237.5. Swapped draws would give other values.
        EXPECT_FLOAT_EQ(piece->position().x, p.x + (2 * draw[std::size_t(c.across)] - 1) * c.spreadX) << c.name;
        EXPECT_FLOAT_EQ(piece->position().y, p.y + c.lift + (2 * draw[std::size_t(c.across) + 1] - 1) * c.spreadY)
            << c.name;
    }
}
