#include "HuntFixture.h"

#include "debug/DebugScreen.h"
#include "gameplay/Box2dHelper.h"
#include "engine/base/Value.h"
#include "engine/director/Director.h"
#include "engine/nodes/LayerColor.h"
#include "engine/render/Renderer.h"
#include "hud/FrontGraphicsHolder.h"
#include "hud/GameLayer.h"
#include "hud/MiddleGraphicsHolder.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

class HuntSetUp : public HuntTest {};

int zOf(const engine::Node* parent, const engine::Node* child) {
    const auto& children = parent->children();
    EXPECT_NE(std::find(children.begin(), children.end(), child), children.end()) << child->typeName();
    return child->z();
}

int popupsIn(const engine::Node& scene) {
    int count = 0;
    for (const engine::Node* child : scene.children())
        if (child->typeName() == "GameplayPopup") ++count;
    return count;
}

} // namespace

TEST_F(HuntSetUp, BuildsTheLayersTheWorldAndThePlayer) {
    ASSERT_TRUE(startHunt());
    EXPECT_EQ(zOf(scene, scene->_gameLayer.get()), -2);
    EXPECT_EQ(zOf(scene, scene->_controls.get()), -1);
    EXPECT_EQ(zOf(scene, scene->_dimLayer.get()), 1);
    EXPECT_FALSE(scene->_dimLayer->isVisible());
    EXPECT_EQ(scene->_dimLayer->opacity(), 0);
    EXPECT_EQ(zOf(scene->_gameLayer.get(), scene->_level.get()), -10);
    EXPECT_EQ(zOf(scene->_gameLayer.get(), scene->_middleGraphicsHolder.get()), 0);
    EXPECT_EQ(zOf(scene->_gameLayer.get(), scene->_frontGraphicsHolder.get()), 10);
    EXPECT_EQ(FrontGraphicsHolder::sharedHolder(), scene->_frontGraphicsHolder);

    EXPECT_EQ(scene->_world->GetGravity(), b2Vec2(0, -25));
    EXPECT_TRUE(scene->_world->GetAllowSleeping());
    EXPECT_EQ(scene->_debugDraw->GetFlags(), 0u);
    EXPECT_FALSE(scene->clearsBackground());
    EXPECT_TRUE(scene->hasFrameUpdate());

    ASSERT_TRUE(scene->_player);
    EXPECT_EQ(scene->_players, std::vector<std::shared_ptr<Player>>{scene->_player});
    EXPECT_EQ(level().getMainCharacter(), scene->_player);
    EXPECT_EQ(scene->_player->parent()->parent(), scene->_middleGraphicsHolder.get());
    EXPECT_FLOAT_EQ(scene->_player->_gravityScale, 1.3f);
    EXPECT_FLOAT_EQ(scene->_player->_jumpSpeed, 17);
    EXPECT_EQ(scene->_player->_startingPosition, level().playerStartingPosition());
    EXPECT_EQ(scene->_player->getControls(), scene->_controls);
    EXPECT_EQ(level()._camera, scene->_cameraHelper);
    // The camera starts where it aims, so the first frame does not swing.
    EXPECT_EQ(scene->_cameraHelper->position(), scene->_cameraHelper->_basePoint);
    EXPECT_EQ(scene->_gameLayer->_cameraStartOffset, -scene->_cameraHelper->position());
}

TEST_F(HuntSetUp, EachHuntStartsTheSwitchesThatLayoutsRaiseFromTheirDefaults) {
    auto debug = DebugVariables::sharedVariables();
    debug->levelStepOption = false;
    debug->levelHazardsPresent = true;
    debug->sceneStepOption = true;
    ASSERT_TRUE(startHunt(kSwampLevel));
    EXPECT_TRUE(debug->levelStepOption);
    EXPECT_EQ(debug->levelHazardsPresent, LevelInfo::levelInfoForLevelNumber(LevelNumbers(kSwampLevel))->tenHazards);
    EXPECT_EQ(debug->sceneStepOption, LevelInfo::levelInfoForLevelNumber(LevelNumbers(kSwampLevel))->bossHealthCarryOver);
}

TEST_F(HuntSetUp, CameraAnchorsAndWaterLineFollowTheRecord) {
    struct Case {
        int level;
        float anchorY, topY;
    };
    // The harness is no tablet: the first tutorials hold the player lower.
    const Case cases[] = {{186, 0.4f, 0.4f}, {187, 0.4f, 0.4f}, {kSwampLevel, 0.55f, 0.55f}, {LevelNumberLagoonFirst, 0.55f, 0.55f}};
    for (const auto& c : cases) {
        ASSERT_TRUE(startHunt(c.level)) << c.level;
        EXPECT_EQ(scene->_baseCameraAnchor, engine::Vec2(0.5f, c.anchorY)) << c.level;
        EXPECT_EQ(scene->_cameraAnchor, scene->_baseCameraAnchor) << c.level;
        EXPECT_FLOAT_EQ(scene->_topCameraAnchorY, c.topY) << c.level;
        const auto record = LevelInfo::levelInfoForLevelNumber(LevelNumbers(c.level));
        EXPECT_EQ(scene->_hasWaterLine, record->hasWater) << c.level;
        EXPECT_FLOAT_EQ(scene->_waterLineY, record->hasWater ? record->waterLevel : 0) << c.level;
    }
}

TEST_F(HuntSetUp, TheDeveloperOverlayExistsOnlyOutsideNormalPlay) {
    ASSERT_TRUE(startHunt());
    EXPECT_FALSE(scene->_debugScreen);
    engine::ValueMap values{{"DEBUG DRAW", engine::Value(true)}};
    engine::Value map(values);
    send("DEBUG_SETTINGS_ACCEPTED", &map);
    EXPECT_FALSE(scene->_debugDrawEnabled);

    DebugVariables::sharedVariables()->releaseBuild = false;
    DebugVariables::sharedVariables()->debugButtonHidden = false;
    ASSERT_TRUE(startHunt());
    ASSERT_TRUE(scene->_debugScreen);
    EXPECT_EQ(scene->_debugScreen->z(), 1000);
    send("DEBUG_SETTING_OPENED");
    EXPECT_TRUE(scene->_paused);
    send("DEBUG_SETTINGS_ACCEPTED", &map);
    EXPECT_FALSE(scene->_paused);
    EXPECT_TRUE(scene->_debugDrawEnabled);
    EXPECT_EQ(scene->_debugDraw->GetFlags(), static_cast<uint32_t>(b2Draw::e_shapeBit | b2Draw::e_jointBit));
    // Without the entry the draw stays as it is.
    engine::Value empty{engine::ValueMap{}};
    send("DEBUG_SETTINGS_ACCEPTED", &empty);
    EXPECT_TRUE(scene->_debugDrawEnabled);
}

TEST_F(HuntSetUp, TheDebugDrawAtStartDrawsTheWorldEveryFrame) {
    DebugVariables::sharedVariables()->debugDrawPhysics = true;
    ASSERT_TRUE(startHunt());
    EXPECT_TRUE(scene->_debugDrawEnabled);
    EXPECT_EQ(scene->_debugDraw->GetFlags(), static_cast<uint32_t>(b2Draw::e_shapeBit | b2Draw::e_jointBit));

    // The drawing lies over everything the scene drew, the game layer and the controls included.
    harness.step();
    const engine::Renderer& renderer = engine::Director::shared().renderer();
    ASSERT_FALSE(renderer.debugPrimitives().empty());
    const auto& commands = renderer.commands();
    const auto lastQuad = std::find_if(commands.rbegin(), commands.rend(), [](const engine::RenderCommand& c) {
        return c.kind == engine::RenderCommand::Kind::Quad;
    });
    ASSERT_NE(lastQuad, commands.rend());
    for (const engine::DebugPrimitive& p : renderer.debugPrimitives())
        EXPECT_GT(p.command, std::size_t(commands.rend() - lastQuad - 1));

    scene->disableDebugDraw();
    EXPECT_EQ(scene->_debugDraw->GetFlags(), 0u);
    harness.step();
    EXPECT_TRUE(engine::Director::shared().renderer().debugPrimitives().empty());
}

// Every level builds its hunt, and the perfect-hunt shortcut ends it with one level-end popup.
TEST_F(HuntSetUp, EveryLevelSetsUpAndThePerfectHuntEndsIt) {
    for (int n = LevelNumberFirst; n <= LevelNumberLast; ++n) {
        ASSERT_TRUE(startHunt(n)) << n;
        ASSERT_TRUE(scene->_player) << n;
        harness.stepFrames(2);
        scene->cheatPerfectHunt();
        // A level with an end conversation shows it first; its end asks for the screen.
        if (scene->levelInfo()->tutorialEndConversationId != 0) send("SHOW_ENDING_SCREEN");
        harness.stepFrames(40);
        EXPECT_TRUE(scene->_huntFinished) << n;
        ASSERT_TRUE(scene->_endingPopup) << n;
        EXPECT_EQ(popupsIn(*scene), 1) << n;
    }
}

TEST_F(HuntSetUp, TeardownLetsTheWorldGoAndDropsOnlyItsOwnFrontLayer) {
    // A retry builds the next hunt before the last one goes: the last one leaves the new front layer alone.
    ASSERT_TRUE(startHunt());
    ASSERT_TRUE(startHunt());
    harness.stepFrames(2);
    EXPECT_EQ(FrontGraphicsHolder::sharedHolder(), scene->_frontGraphicsHolder);
    std::weak_ptr<CatchLevel> oldLevel = scene->_level;
    std::weak_ptr<Player> oldPlayer = scene->_player;
    auto* next = engine::Scene::create();
    engine::Director::shared().start(next);
    scene = nullptr;
    harness.stepFrames(2);
    EXPECT_TRUE(oldLevel.expired());
    EXPECT_TRUE(oldPlayer.expired());
    // The listeners went with the scene.
    send("PAUSE_BUTTON_PRESSED");
    send("SHOW_ENDING_SCREEN");
    harness.stepFrames(40);
    EXPECT_FALSE(FrontGraphicsHolder::sharedHolder()->_world);
}

// Whether a static solid fixture holds a point well inside one of the player's own solid fixtures: he stands in
// the ground, not on it.
bool standsInTheGround(b2World& world, const Player& player) {
    std::vector<b2Vec2> inside;
    for (b2Body* body : {player._body, player._torsoBody}) {
        if (!body) continue;
        for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            if (f->IsSensor()) continue;
            if (f->GetType() == b2Shape::e_polygon) {
                const auto& shape = *static_cast<const b2PolygonShape*>(f->GetShape());
                inside.push_back(b2Mul(body->GetTransform(), shape.m_centroid));
                for (int i = 0; i < shape.m_count; ++i)
                    inside.push_back(b2Mul(body->GetTransform(),
                                           shape.m_centroid + 0.7f * (shape.m_vertices[i] - shape.m_centroid)));
            } else if (f->GetType() == b2Shape::e_circle) {
                const auto& shape = *static_cast<const b2CircleShape*>(f->GetShape());
                const float r = 0.7f * shape.m_radius;
                for (const b2Vec2& d : {b2Vec2(0, 0), b2Vec2(r, 0), b2Vec2(-r, 0), b2Vec2(0, r), b2Vec2(0, -r)})
                    inside.push_back(b2Mul(body->GetTransform(), shape.m_p + d));
            }
        }
    }
    for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() != b2_staticBody) continue;
        for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
            for (const b2Vec2& point : inside)
                if (!f->IsSensor() && f->TestPoint(point)) return true;
    }
    return false;
}

// Every hunt but a boss hunt (whose player stays in the ship) starts with the player clear of the ground and of the
// props the layout draws near the start, and walking right takes him out of the ship. The seeds put a random rock
// under the start on 82 (lagoon) and 63 (beach). On the special city level 162 the cage stands against the next
// roof's wall: he leaves it only by a long jump. Each case takes a seed and a quarter of the levels, so that a
// sanitizer build runs each well inside its time limit.
class HuntStart : public HuntTest, public ::testing::WithParamInterface<std::tuple<unsigned, int>> {};

TEST_P(HuntStart, EveryHuntStartsClearOfTheGroundAndTheWalkRightLeavesTheShip) {
    constexpr int kLeftByAJump = 162;
    constexpr int kQuarters = 4;
    const auto [seed, quarter] = GetParam();
    const int count = LevelNumberFirstBoss - LevelNumberFirst;
    const int first = LevelNumberFirst + count * quarter / kQuarters;
    const int end = LevelNumberFirst + count * (quarter + 1) / kQuarters;
    for (int number = first; number < end; ++number) {
        if (number == kLeftByAJump) continue;
        std::srand(seed);
        ASSERT_TRUE(startHunt(number)) << number;
        Player& player = *scene->_player;
        EXPECT_FALSE(standsInTheGround(*scene->_world, player)) << number << " starts in the ground, seed " << seed;
        const float startX = player._body->GetPosition().x * kPixelsPerMeter;
        EXPECT_TRUE(walkOutOfShip(300)) << number << ", seed " << seed;
        EXPECT_GT(player._body->GetPosition().x * kPixelsPerMeter, startX + 30) << number << ", seed " << seed;
        EXPECT_FALSE(standsInTheGround(*scene->_world, player)) << number << " walked into the ground, seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(SeedsAndLevels, HuntStart,
                         ::testing::Combine(::testing::Values(1u, 2u, 6u), ::testing::Range(0, 4)));
