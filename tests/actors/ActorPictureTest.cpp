// A picture of a test world with humanoids of two templates and a boss standing on the ground, physics drawn:
// build/pictures/actor-foundation.png.

#include "ActorFixture.h"

#include "actors/HumanoidTemplates.h"

#include "engine/debugdraw/DebugPicture.h"
#include "gameplay/PhysicsDebugDraw.h"
#include "tests/support/PhysicsView.h"
#include "tests/support/Pictures.h"

namespace {

// World (0, 0) sits at picture pixel (640, 200).
constexpr float kOriginX = 640, kOriginY = 200;

// Something is drawn within a few pixels of the world point (pixels).
bool lit(const engine::Image& image, float x, float y) {
    return litNear(image, static_cast<int>(kOriginX + x), static_cast<int>(kOriginY + y));
}

class ActorPicture : public ActorTest {};

} // namespace

TEST_F(ActorPicture, HumanoidsOfTwoTemplatesStandOnTheGround) {
    auto* view = new PhysicsView(&world);
    view->init();
    view->autorelease();
    view->setPosition(kOriginX, kOriginY);
    layer->addChild(view);
    ground();

    // Dropped from a few pixels above their standing height: the alien player, a zombie and the big boss.
    const struct {
        ActorTemplates actorTemplate;
        int team;
        float x;
    } cast[] = {{ActorTemplateAlienPlayer, 1, -300}, {ActorTemplates(12), 2, 0}, {ActorTemplateBigBoss, 2, 300}};
    std::vector<std::shared_ptr<Humanoid>> humanoids;
    for (const auto& c : cast) {
        const auto g = humanoidTemplateGeometry(c.actorTemplate, 0);
        auto h = humanoid(c.actorTemplate, c.team, engine::Vec2(c.x, -(g.footCenterY - g.halfWidth - 1) + 4), 10);
        h->removeFromParent(false);
        view->addChild(h.get());
        humanoids.push_back(h);
    }

    PhysicsDebugDraw draw;
    draw.SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit);
    world.SetDebugDraw(&draw);
    frames(90);
    for (const auto& h : humanoids) {
        // Where the humanoid's placement puts its node: on its lower body.
        h->setPosition(Box2dHelper::toPixels(h->_body->GetPosition()));
        const float feet = h->position().y + h->_footCenterY - h->_bodyHalfWidth - 1;
        EXPECT_NEAR(feet, 0, 1.5f) << h->_actorTemplate;
        EXPECT_NEAR(h->_body->GetLinearVelocity().Length(), 0, 0.01f) << h->_actorTemplate;
        EXPECT_NEAR(h->_bodyJoint->GetJointTranslation(), 0, 0.01f) << h->_actorTemplate;
    }
    harness.step();

    ASSERT_TRUE(harness.renderPNG(picturePath("actor-foundation")));
    const engine::Image image = engine::renderPicture();
    for (const auto& h : humanoids) {
        const engine::Vec2 p = h->position();
        EXPECT_TRUE(lit(image, p.x, p.y + h->_footCenterY)) << h->_actorTemplate;                   // the foot
        EXPECT_TRUE(lit(image, p.x, p.y + h->_bodyHeight + h->_bodyOffsetY)) << h->_actorTemplate; // the head
    }
    EXPECT_TRUE(lit(image, 150, -15));   // the ground between them
    EXPECT_FALSE(lit(image, -150, 150)); // open sky
    world.SetDebugDraw(nullptr);
}
