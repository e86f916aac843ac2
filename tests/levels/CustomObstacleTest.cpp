// The city's and lagoon's solid props: their kinds, fixtures, bobbing and the hanging container.

#include "LevelFixture.h"

#include "levels/CustomObstacle.h"
#include "levels/LevelFixtureData.h"

#include <algorithm>
#include <set>
#include <vector>

// Builds one obstacle per kind number through make() and reads back its body, fixtures, pictures
// and tween state. The shared layer node serves twice: it is handed to createWithWorld and it is
// the parent of the finished obstacle. fixtures() and mainPicture() turn the Box2D list and the
// child sprites into plain values that can be compared. Two tests look at obstacles fresh from
// creation, two run them through frames, and the last calls the tween hook directly.
class Obstacles : public LevelWithBodiesTest {
protected:
    void SetUp() override {
        LevelWithBodiesTest::SetUp();
        layer = makeNode<engine::Node>();
        scene->addChild(layer.get());
    }

    // Kind numbers outside the known ones are allowed, as the cast to CustomObstacleItemIds is
    // unchecked; the tests pass 7, 9 and -1. A failed creation is reported here but still returned
    // as null, because a gtest ASSERT cannot be used in a function that returns a value.
    std::shared_ptr<CustomObstacle> make(int kind, engine::Vec2 at = engine::Vec2(400, 100)) {
        auto obstacle = CustomObstacle::createWithWorld(&world, CustomObstacleItemIds(kind), at, layer);
        EXPECT_TRUE(obstacle) << kind;
        if (obstacle) layer->addChild(obstacle.get());
        return obstacle;
    }
    // Vertex count and material of each fixture, in the order made.
    static std::vector<std::pair<int, int>> fixtures(b2Body* body) {
        std::vector<std::pair<int, int>> out;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            const auto* data = reinterpret_cast<const LevelFixtureData*>(f->GetUserData().pointer);
            // The cast to b2PolygonShape is unchecked, so the body may carry polygons only. A
            // fixture without user data is listed with material -1.
            out.emplace_back(static_cast<const b2PolygonShape*>(f->GetShape())->m_count,
                             data ? data->_materialType : -1);
            EXPECT_EQ(f->GetFilterData().categoryBits, 0x0200);
            // 0xFDFF is the 16-bit complement of 0x0200: the fixtures collide with every category
            // except their own, so two obstacles pass through each other.
            EXPECT_EQ(f->GetFilterData().maskBits, 0xFDFF);
            EXPECT_FLOAT_EQ(f->GetFriction(), 1.2f);
        }
        std::reverse(out.begin(), out.end()); // Box2D lists the newest first
        return out;
    }
    // Returns the first child sprite that is neither a LevelFixtureData nor a chain picture, or an
    // empty string if there is none. The result depends on child order: a front picture is also a
    // sprite, so the main one has to come before it.
    static std::string mainPicture(const CustomObstacle& obstacle) {
        for (engine::Node* child : obstacle.children())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && !dynamic_cast<LevelFixtureData*>(child))
                if (sprite->frameName().rfind("city_game_container_chain.png", 0) != 0) return sprite->frameName();
        return {};
    }

    std::shared_ptr<engine::Node> layer;
};

TEST_F(Obstacles, EachKindTakesItsPicturesLiftAndFixtures) {
    struct Case {
        int kind;
        const char* front;
        // Pixels added to the y passed to make(), which is 100 here: kind 0 rests at 380, kind 3
        // at 530.
        float lift;
        float amplitude;
        std::vector<std::pair<int, int>> fixtures; // vertex count, material
    };
    // The rows for 7 and -1 pin down the fallback: an unknown kind is still created, but with no
    // lift, no bobbing and no fixtures.
    const Case cases[] = {
        {0, "city_flying_obstacle_bilboard_ad_2_front.png", 280, 20, {{6, 4}}},
        {1, "city_flying_obstacle_bilboard_ad_1_front.png", 200, 20, {{6, 4}, {8, 3}, {6, 4}}},
        {2, nullptr, 270, 20, {{8, 4}, {5, 4}, {4, 4}, {5, 4}}},
        {3, nullptr, 430, 0, {{6, 4}, {6, 4}}},
        {4, "lagoon_game_boat_1_front.png", 63, 5, {{7, 4}, {6, 4}, {6, 4}, {8, 4}, {4, 4}, {4, 4}, {3, 4}}},
        {5, nullptr, 30, 5, {{8, 4}, {5, 1}}},
        {6, "lagoon_game_boat_3_front.png", 63, 5, {{7, 4}, {5, 2}, {5, 2}, {4, 4}, {4, 4}}},
        {7, nullptr, 0, 0, {}},
        {-1, nullptr, 0, 0, {}},
    };
    for (const Case& c : cases) {
        auto obstacle = make(c.kind);
        ASSERT_TRUE(obstacle);
        EXPECT_EQ(obstacle->_body->GetType(), b2_kinematicBody);
        EXPECT_EQ(bodies.find<CustomObstacle>(obstacle->_body), obstacle.get());
        EXPECT_FLOAT_EQ(obstacle->_basePosition.y, 100 + c.lift) << c.kind;
        EXPECT_FLOAT_EQ(obstacle->position().y, 100 + c.lift) << c.kind;
        EXPECT_EQ(obstacle->_isFloating, c.amplitude > 0) << c.kind;
        EXPECT_FLOAT_EQ(obstacle->_floatingAmplitude, c.amplitude) << c.kind;
        EXPECT_EQ(fixtures(obstacle->_body), c.fixtures) << c.kind;
        // A missing front sprite and a null name both become an empty string, so the same line
        // checks presence and picture.
        EXPECT_EQ(obstacle->_frontSprite ? obstacle->_frontSprite->frameName() : "", c.front ? c.front : "")
            << c.kind;
        EXPECT_EQ(obstacle->_dynamicBody != nullptr, c.kind == 3) << c.kind;
    }
}

TEST_F(Obstacles, OnlyTheWaterTowerAndUnknownKindsMirrorAndBothBillboardAdsShow) {
    std::set<std::string> ads;
    std::set<int> mirroredKinds;
    // Mirroring and the choice of ad are random, so a range of fixed seeds is tried and the
    // outcomes are gathered in sets. A kind that never mirrors must stay out of the set for all 24
    // seeds.
    for (int seed = 1; seed <= 24; ++seed) {
        std::srand(seed);
        for (int kind : {0, 1, 2, 3, 4, 5, 6, 9}) {
            auto obstacle = make(kind);
            const b2Fixture* first = obstacle->_body->GetFixtureList();
            bool mirrored = false;
            for (engine::Node* child : obstacle->children())
                if (child->scaleX() < 0) mirrored = true;
            if (mirrored) mirroredKinds.insert(kind);
            if (kind == 0) ads.insert(mainPicture(*obstacle));
            if (kind == 2 && first) {
                // The tower's last fixture (newest first) spans x -2.09 to 0.78 m, flipped when mirrored.
                const auto* shape = static_cast<const b2PolygonShape*>(first->GetShape());
                float minX = 1e9f;
                for (int i = 0; i < shape->m_count; ++i) minX = std::min(minX, shape->m_vertices[i].x);
                // Mirroring negates x, so the old right edge becomes the new left one. At 32
                // pixels per metre the span is -67 to 25 px, and mirrored it is -25 to 67 px,
                // which gives -0.78125 m as the smallest x.
                EXPECT_FLOAT_EQ(minX, mirrored ? -0.78125f : -2.09375f) << seed;
            }
        }
    }
    EXPECT_EQ(mirroredKinds, (std::set<int>{2, 9}));
    EXPECT_EQ(ads, (std::set<std::string>{"city_flying_obstacle_bilboard_ad_2.png",
                                          "city_flying_obstacle_bilboard_ad_3.png"}));
}

TEST_F(Obstacles, FloatingKindsBobBetweenRestAndAmplitudeWithoutMovingSideways) {
    for (int kind : {1, 5}) {
        auto obstacle = make(kind);
        const float restY = obstacle->_basePosition.y;
        const float x = obstacle->_body->GetPosition().x;
        float lowest = 1e9f, highest = -1e9f;
        // The 300 frames must cover a full rise and fall, or the extremes below are not reached.
        // Kind 1 should move between 300 and 320, kind 5 between 130 and 135.
        for (int frame = 0; frame < 60 * 5; ++frame) {
            harness.step();
            const float y = Box2dHelper::toPixels(obstacle->_body->GetPosition()).y;
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
            EXPECT_FLOAT_EQ(obstacle->_body->GetPosition().x, x);
        }
        // The loose tolerance is there because a frame need not land exactly on the turning point.
        EXPECT_NEAR(lowest, restY, 0.1f) << kind;
        EXPECT_NEAR(highest, restY + obstacle->_floatingAmplitude, 0.1f) << kind;
        // The node follows the body one frame late.
        const float bodyY = Box2dHelper::toPixels(obstacle->_body->GetPosition()).y;
        // Setting the phase by hand and calling update() directly keeps the tween out of it. The
        // node first takes the body's old position, then the body moves to rest plus phase times
        // amplitude: 300 + 0.5 * 20 = 310 for kind 1.
        obstacle->_floatingPhase = 0.5f;
        obstacle->update(1.0f / 60);
        EXPECT_FLOAT_EQ(obstacle->position().y, bodyY) << kind;
        EXPECT_NEAR(Box2dHelper::toPixels(obstacle->_body->GetPosition()).y, restY + obstacle->_floatingAmplitude / 2,
                    1e-3f);
    }
}

TEST_F(Obstacles, TheContainerHangsOnTwoRigidLinksAndItsPicturesOnlyTurn) {
    auto obstacle = make(3);
    b2Body* box = obstacle->_dynamicBody;
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetType(), b2_dynamicBody);
    EXPECT_NEAR(box->GetMass(), 70, 1e-3f);
    EXPECT_FLOAT_EQ(Box2dHelper::toPixels(box->GetPosition()).y, 322) << "222 px above the given point";
    EXPECT_EQ(bodies.find<CustomObstacle>(box), obstacle.get());
    // The container picture hangs in the layer, not under the obstacle, so it does not move with
    // the obstacle node.
    EXPECT_EQ(obstacle->_containerSprite->parent(), layer.get());
    EXPECT_FLOAT_EQ(obstacle->_containerSprite->position().y, 500);
    EXPECT_FALSE(obstacle->_isFloating);

    std::vector<b2DistanceJoint*> links;
    for (b2JointEdge* e = box->GetJointList(); e; e = e->next)
        links.push_back(static_cast<b2DistanceJoint*>(e->joint));
    ASSERT_EQ(links.size(), 2u);
    for (b2DistanceJoint* link : links) {
        // Equal minimum and maximum lengths make a Box2D distance joint a rod, and zero stiffness
        // means that no spring is involved.
        EXPECT_FLOAT_EQ(link->GetMinLength(), link->GetLength());
        EXPECT_FLOAT_EQ(link->GetMaxLength(), link->GetLength());
        EXPECT_FLOAT_EQ(link->GetStiffness(), 0);
    }
    // A push sets it swinging; under gravity for three seconds it stays on its links.
    box->ApplyLinearImpulseToCenter(b2Vec2(300, 0), true);
    const engine::Vec2 pictureAt = obstacle->_containerSprite->position();
    float turned = 0;
    for (int frame = 0; frame < 180; ++frame) {
        // The world steps first so that the obstacle's update sees the new angle of the box in the
        // same frame.
        world.Step(1.0f / 60, 8, 3);
        harness.step();
        turned = std::max(turned, std::fabs(obstacle->_containerSprite->rotation()));
        for (b2DistanceJoint* link : links)
            EXPECT_NEAR((link->GetAnchorA() - link->GetAnchorB()).Length(), link->GetLength(), 0.05f);
    }
    // The box starts at 322 px, so this leaves it 22 px of sag at most.
    EXPECT_GT(box->GetPosition().y, Box2dHelper::toMeters(engine::Vec2(0, 300)).y) << "it has not fallen";
    // Without a real turn the comparison of the two rotations below would pass trivially as 0
    // equals 0.
    EXPECT_GT(turned, 0.5f);
    EXPECT_EQ(obstacle->_containerSprite->position(), pictureAt) << "the pictures keep their place";
    EXPECT_FLOAT_EQ(obstacle->_containerFrontSprite->rotation(), obstacle->_containerSprite->rotation());
}

TEST_F(Obstacles, TheFloatingTweenOnlyTakesItsOwnKey) {
    auto obstacle = make(9);
    obstacle->updateTweenAction(0.4f, "_floatingPhase");
    // The key lacks the leading underscore, so it has to be ignored and the phase stays at 0.4.
    obstacle->updateTweenAction(0.9f, "floatingPhase");
    EXPECT_FLOAT_EQ(obstacle->_floatingPhase, 0.4f);
    EXPECT_EQ(obstacle->_body->GetFixtureList(), nullptr);
    EXPECT_FLOAT_EQ(obstacle->position().y, 100);
}
