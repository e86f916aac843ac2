/*
 * Pins down how a Value that can hold scalars, strings or nested containers is built, converted,
 * compared, copied and moved. Conversions and container access do not fail on an unsuitable kind:
 * they give zero, false, an empty string or an empty container. Tables of cases drive the first
 * two tests, and the others change nested values in place to see which objects are affected.
 */
#include "engine/base/Value.h"

#include <gtest/gtest.h>

using engine::Value;
using engine::ValueMap;
using engine::ValueMapIntKey;
using engine::ValueVector;

namespace {

TEST(Value, EachConstructorGivesItsOwnKind) {
    struct Case {
        Value value;
        Value::Kind kind;
    };
    // The literal "7" needs a constructor of its own: a pointer converts to bool more readily than
    // to std::string, so it would otherwise arrive as a Boolean.
    const Case cases[] = {
        {Value(), Value::Kind::None},
        {Value(static_cast<unsigned char>(7)), Value::Kind::Byte},
        {Value(7), Value::Kind::Integer},
        {Value(7u), Value::Kind::Unsigned},
        {Value(7.0f), Value::Kind::Float},
        {Value(7.0), Value::Kind::Double},
        {Value(true), Value::Kind::Boolean},
        {Value("7"), Value::Kind::String},
        {Value(std::string("7")), Value::Kind::String},
        {Value(ValueVector{}), Value::Kind::Vector},
        {Value(ValueMap{}), Value::Kind::Map},
        {Value(ValueMapIntKey{}), Value::Kind::IntKeyMap},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.kind(), c.kind) << engine::kindName(c.kind);
}

TEST(Value, ScalarReadersConvert) {
    struct Case {
        Value value;
        int asInt;
        double asDouble;
        bool asBool;
        std::string asString;
    };
    // Fractions are cut towards zero (-2.75 gives -2), and 1e300 is held at the largest int, as a
    // plain cast would be undefined. Text is read up to the first character that does not fit a
    // decimal number: "12abc" gives 12 and "0x1A" gives 0. The words true and false count as 1 and
    // 0.
    const Case cases[] = {
        {Value(), 0, 0, false, ""},
        {Value(-3), -3, -3, true, "-3"},
        {Value(4000000000u), static_cast<int>(4000000000u), 4000000000.0, true, "4000000000"},
        {Value(2.75f), 2, 2.75, true, "2.75"},
        {Value(-2.75), -2, -2.75, true, "-2.75"},
        {Value(0.1), 0, 0.1, true, "0.1"},
        {Value(1e300), 2147483647, 1e300, true, "1e+300"},
        {Value(true), 1, 1, true, "true"},
        {Value(false), 0, 0, false, "false"},
        {Value("12abc"), 12, 12, true, "12abc"},
        {Value("  -4.5e1x"), -45, -45, true, "  -4.5e1x"},
        {Value(""), 0, 0, false, ""},
        {Value("true"), 1, 1, true, "true"},
        {Value("false"), 0, 0, false, "false"},
        {Value("0x1A"), 0, 0, false, "0x1A"},
        {Value("inf"), 0, 0, false, "inf"},
        {Value(ValueVector{Value(1)}), 0, 0, false, ""},
        {Value(ValueMap{{"a", Value(1)}}), 0, 0, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::kindName(c.value.kind()) + std::string(" ") + c.asString);
        EXPECT_EQ(c.value.toInt(), c.asInt);
        EXPECT_DOUBLE_EQ(c.value.toDouble(), c.asDouble);
        EXPECT_EQ(c.value.toBool(), c.asBool);
        EXPECT_EQ(c.value.toString(), c.asString);
    }
    // A float is printed with the digits a float needs; widened to double first, it would show as
    // 0.10000000149011612.
    EXPECT_EQ(Value(0.1f).toString(), "0.1");
    EXPECT_FLOAT_EQ(Value("2.5").toFloat(), 2.5f);
    EXPECT_EQ(Value(-1).toUnsigned(), 4294967295u);
    // Only the low eight bits remain: 300 - 256 is 44, and -5 + 256 is 251.
    EXPECT_EQ(Value(300).toByte(), 44); // as the C conversion wraps
    EXPECT_EQ(Value(-5.0).toByte(), 251);
}

TEST(Value, EqualityNeedsTheSameKindAndContents) {
    EXPECT_EQ(Value(1), Value(1));
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_NE(Value(1), Value(true));
    EXPECT_NE(Value("1"), Value(1));
    EXPECT_EQ(Value(), Value::Null);
    Value a(ValueMap{{"k", Value(ValueVector{Value(1), Value("x")})}});
    Value b(ValueMap{{"k", Value(ValueVector{Value(1), Value("x")})}});
    EXPECT_EQ(a, b);
    // Both accessors return references, so this changes b in place, two levels down, and the
    // comparison has to look that deep.
    b.map()["k"].list().push_back(Value(2));
    EXPECT_NE(a, b);
    EXPECT_EQ(Value(ValueMapIntKey{{3, Value(true)}}), Value(ValueMapIntKey{{3, Value(true)}}));
}

TEST(Value, CopiesAreDeepAndMovesLeaveNone) {
    Value original(ValueMap{{"inner", Value(ValueMap{{"n", Value(1)}})}});
    Value copy = original;
    copy.map()["inner"].map()["n"] = Value(2);
    EXPECT_EQ(original.map().at("inner").map().at("n").toInt(), 1);

    Value moved = std::move(copy);
    EXPECT_EQ(moved.map().at("inner").map().at("n").toInt(), 2);
    EXPECT_TRUE(copy.isNull()); // NOLINT(bugprone-use-after-move): moved-from state is defined

    // Assigning a value its own child keeps the child's contents.
    Value tree(ValueVector{Value(ValueVector{Value(5)})});
    // The source lives inside the target. An assignment that freed the old contents first would
    // destroy the child before copying it, so the child must be secured beforehand. The move
    // further down has the same overlap.
    tree = tree.list()[0];
    ASSERT_EQ(tree.kind(), Value::Kind::Vector);
    EXPECT_EQ(tree.list().at(0).toInt(), 5);
    Value tree2(ValueVector{Value(ValueVector{Value(6)})});
    tree2 = std::move(tree2.list()[0]);
    EXPECT_EQ(tree2.list().at(0).toInt(), 6);
}

TEST(Value, ContainersOfAnotherKindAreEmpty) {
    Value number(3);
    EXPECT_TRUE(number.list().empty());
    EXPECT_TRUE(number.map().empty());
    EXPECT_TRUE(number.intKeyMap().empty());
    number.map()["stray"] = Value(1); // writing into the shared empty map does not stick
    EXPECT_TRUE(Value("x").map().empty());
    EXPECT_EQ(number.kind(), Value::Kind::Integer);
}

} // namespace
