/*
 * Exercises DataNode as a holder of single values: a tween writes its integer by key, factories
 * fill one field each, and helpers turn lists into nodes and back. DataCCNode gets a shorter check
 * of the same conversions.
 */
#include "app/DataNode.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "engine/testkit/Harness.h"

#include <gtest/gtest.h>

namespace {

TEST(DataNode, TheIntegerTweenTruncatesAndOtherKeysAreIgnored) {
    engine::Harness harness;
    auto node = DataNode::dataWithInt(5);
    struct Case {
        const char* key;
        float value;
        int integer;
    };
    // The rows share one node, so order matters: the third leaves -3, which the rows with foreign
    // keys must find untouched. Truncation is towards zero: -0.7 gives 0, where rounding down
    // would give -1.
    const Case cases[] = {
        {"integer", 41.9f, 41}, {"integer", -0.7f, 0}, {"integer", -3.99f, -3},
        {"Integer", 99, -3},    {"integers", 99, -3},  {"", 99, -3},
    };
    for (const Case& c : cases) {
        node->updateTweenAction(c.value, c.key);
        EXPECT_EQ(node->integer, c.integer) << c.key << " " << c.value;
    }
}

TEST(DataNode, ACounterRollsUpThroughTheEnginesTween) {
    engine::Harness harness;
    engine::Scene* scene = engine::Scene::create();
    engine::Director::shared().start(scene);
    harness.step();
    auto node = DataNode::dataWithInt(0);
    scene->addChild(node.get());
    node->run(engine::act::tween(1.0f, "integer", 0, 100));
    harness.step(0.25f);
    harness.step(0.25f);
    // Two quarter-second steps give 50 if both count, or 25 if the first merely starts the tween;
    // 24 allows for truncating a value just under 25.
    EXPECT_GE(node->integer, 24);
    EXPECT_LE(node->integer, 50);
    harness.stepSeconds(1.0f);
    EXPECT_EQ(node->integer, 100);
}

TEST(DataNode, FactoriesAndListConversions) {
    engine::Harness harness;
    auto plain = DataNode::create();
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->integer, 0);
    EXPECT_FALSE(plain->flag);
    EXPECT_TRUE(plain->isVisible());
    EXPECT_FLOAT_EQ(DataNode::dataWithFloat(2.5f)->floatValue, 2.5f);
    EXPECT_EQ(DataNode::dataWithPoint({3, 4})->point, engine::Vec2(3, 4));

    const engine::ValueVector values{engine::Value(7), engine::Value("LONG12"), engine::Value(3.5f)};
    const auto nodes = DataNode::dataNodeArrayFromIntValueVectorArray(values);
    // The text yields its digits, 12, while the float yields 0 and not 3.
    EXPECT_EQ(DataNode::nsIntegerArrayFromDataNodeArray(nodes), (std::vector<int>{7, 12, 0}));
    EXPECT_TRUE(DataNode::dataNodeArrayFromIntValueVectorArray({}).empty());
    const auto fromInts = DataNode::dataNodeArrayFromIntegerNSArray({4, -1});
    EXPECT_EQ(DataNode::nsIntegerArrayFromDataNodeArray(fromInts), (std::vector<int>{4, -1}));

    auto older = DataCCNode::dataWithInt(9);
    // Unlike DataNode, which starts visible.
    EXPECT_FALSE(older->isVisible());
    EXPECT_EQ(DataCCNode::nsIntegerArrayFromDataNodeArray(DataCCNode::dataNodeArrayFromIntegerNSArray({1, 2})),
              (std::vector<int>{1, 2}));
}

} // namespace
