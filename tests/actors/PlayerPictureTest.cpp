// A picture of the robot and the alien hunter in several costumes standing on the ground, physics drawn, their
// sprite trees at one and a half times their size: build/pictures/player-bodies.png.

#include "PlayerFixture.h"

#include "app/GNUtils.h"
#include "engine/debugdraw/DebugPicture.h"
#include "engine/nodes/FrameCache.h"
#include "gameplay/PhysicsDebugDraw.h"
#include "tests/support/PhysicsView.h"
#include "tests/support/Pictures.h"

namespace {

using engine::Vec2;

// A point at world pixels (x, y) lands in the picture at origin plus scale times the point, so the
// player standing at x = 80 is drawn around 90 + 1.5 * 80 = 210. The checks at the end of the test
// rely on this same mapping.
constexpr float kOriginX = 90, kOriginY = 200, kSpacing = 80, kScale = 1.5f;

// Picture sizes for the body's frames, so that the trees read as bodies; costume pieces get a small square.
void registerBodyFrames() {
    struct Size {
        const char* name;
        float w, h;
    } sizes[] = {
        {"player_alien_torso.png", 30, 32},  {"player_robot_torso.png", 38, 46},   {"player_alien_head_a1.png", 38, 44},
        {"player_robot_head_a1.png", 38, 44}, {"player_alien_shoulder.png", 22, 8}, {"player_robot_shoulder.png", 34, 10},
        {"player_alien_arm_1.png", 26, 7},   {"player_alien_arm_2.png", 26, 9},    {"player_robot_arm_1.png", 23, 8},
        {"player_robot_arm_2.png", 23, 8},   {"player_alien_leg.png", 18, 8},      {"player_robot_leg.png", 34, 12},
        {"player_alien_foot.png", 15, 10},   {"player_robot_foot.png", 44, 14},    {"player_alien_foot_tip.png", 12, 7},
        {"player_robot_foot_tip.png", 10, 14}, {"player_alien_weapon_belt.png", 14, 10},
        {"player_alien_antenna_ball.png", 6, 6}, {"player_alien_antenna_line.png", 2, 12},
        {"player_robot_antenna_ball.png", 7, 7}, {"player_robot_antenna_line.png", 2, 12},
        {"alien_jetpack.png", 16, 26},
    };
    auto& cache = engine::FrameCache::shared();
    for (const Size& s : sizes) cache.registerFrame(s.name, engine::Size(s.w, s.h));
    for (const char* name : {"empty.png", "laser.png"}) cache.registerFrame(name, engine::Size(2, 2));
    // The a1 heads are in the table above; the other faces get the same 38 by 44, so a change of
    // face does not change the size of the head.
    for (const char* face : {"b1", "c1", "d1", "d2", "d3", "e1", "e2", "g1"}) {
        cache.registerFrame(GNUtils::sprintf("player_alien_head_%s.png", face), engine::Size(38, 44));
        cache.registerFrame(GNUtils::sprintf("player_robot_head_%s.png", face), engine::Size(38, 44));
    }
}

class PlayerPicture : public PlayerTest {
protected:
    // The sizes go into the cache before the base set-up runs, and so before any player is built
    // from those frames.
    void SetUp() override {
        registerBodyFrames();
        PlayerTest::SetUp();
    }
};

TEST_F(PlayerPicture, BothBodiesInSeveralCostumes) {
    auto* view = new PhysicsView(&world);
    view->init();
    view->autorelease();
    view->setPosition(kOriginX, kOriginY);
    layer->addChild(view);
    ground();
    const struct {
        ActorTemplates actorTemplate;
        int accessory;
    } cast[] = {{ActorTemplateRobotPlayer, 0}, {ActorTemplateAlienPlayer, 0},  {ActorTemplateAlienPlayer, 12},
                {ActorTemplateAlienPlayer, 21}, {ActorTemplateAlienPlayer, 9}, {ActorTemplateAlienPlayer, 11},
                {ActorTemplateAlienPlayer, 28}, {ActorTemplateAlienPlayer, 17}};
    // The costume pieces read as small squares.
    for (const auto& c : cast) {
        // This first round of players is thrown away: building each costume makes the cache note
        // the frame names it was asked for but does not know. The loop below registers those
        // names, so the players built afterwards find a frame for every piece noted here.
        discard(player(c.actorTemplate, Vec2(0, 45), c.accessory));
    }
    for (const std::string& name : engine::FrameCache::shared().missingNames()) {
        engine::FrameCache::shared().registerFrame(name, engine::Size(12, 12));
    }
    // Holding the players here keeps them alive while they change parents and for the loops after
    // the simulation.
    std::vector<std::shared_ptr<Player>> players;
    float x = 0;
    for (const auto& c : cast) {
        auto p = player(c.actorTemplate, Vec2(x, 45), c.accessory);
        ASSERT_TRUE(p);
        // Under the view, the player's sprites take on its offset and scale.
        p->removeFromParent(false);
        view->addChild(p.get());
        players.push_back(p);
        x += kSpacing;
    }
    PhysicsDebugDraw draw;
    draw.SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit);
    world.SetDebugDraw(&draw);
    frames(60);
    // After the 60 frames each sprite tree is put where its body has come to rest, so that the
    // tree and the drawn shapes coincide.
    for (const auto& p : players) p->setPosition(Box2dHelper::toPixels(p->_body->GetPosition()));
    view->setScale(kScale);
    harness.step();
    ASSERT_TRUE(harness.renderPNG(picturePath("player-bodies")));
    const engine::Image image = engine::renderPicture();
    for (const auto& p : players) {
        const Vec2 at = p->position();
        // The torso body and a costume-free spot above the heads.
        EXPECT_TRUE(litNear(image, int(kOriginX + kScale * at.x), int(kOriginY + kScale * (at.y + 10))));
    }
    // This maps to (180, 440), between the first two players, who start at x = 0 and 80.
    EXPECT_FALSE(litNear(image, int(kOriginX + kScale * 60), int(kOriginY + kScale * 160)));
    // Box2D keeps only the pointer it was given, and draw ends with this function.
    world.SetDebugDraw(nullptr);
}

} // namespace
