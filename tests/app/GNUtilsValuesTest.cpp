/*
 * Pins down how GNUtils reads engine values as int, double, bool, text or map, and when it falls
 * back to the caller's default. Tables pair one value of each kind with the result expected from
 * every getter; further tests cover missing keys, the narrower rules of isValueIntCompatible and
 * getIntFromValue, and numbers too large for an int.
 */
#include "app/GNUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Value;
using engine::ValueMap;

// Wraps the value under "k", the key that the getters in these tests ask for.
ValueMap mapWith(const Value& value) {
    return ValueMap{{"k", value}};
}

TEST(ValueGetters, ConvertEachKindAsTheirTypeAllows) {
    const ValueMap inner{{"a", Value(1)}};
    // One row feeds five getters. Integers, floats, doubles and bools convert to any number type
    // but not to text; maps, lists, bytes and unsigned values give the default for every number
    // type. Text always converts: its first four characters are skipped whatever they are and the
    // digits after them are read, so "ABCD42" gives 42, "LONG 12x" gives 12, and "LO" gives 0
    // rather than the default.
    struct Case {
        const char* what;
        Value value;
        int asInt;
        double asDouble;
        bool asBool;
        std::string asText;
        bool asMap;
    };
    // Defaults: int -7, double -7.5, bool true, text "fallback", map {}.
    const Case cases[] = {
        {"integer", Value(42), 42, 42.0, true, "fallback", false},
        {"zero integer", Value(0), 0, 0.0, false, "fallback", false},
        {"float", Value(2.9f), 2, 2.9f, true, "fallback", false},
        {"negative float", Value(-2.9f), -2, -2.9f, true, "fallback", false},
        {"double", Value(-2.9), -2, -2.9, true, "fallback", false},
        {"true", Value(true), 1, 1.0, true, "fallback", false},
        {"false", Value(false), 0, 0.0, false, "fallback", false},
        {"LONG text", Value("LONG123"), 123, 123.0, true, "LONG123", false},
        {"negative LONG", Value("LONG-5"), -5, -5.0, true, "LONG-5", false},
        {"any prefix", Value("ABCD42"), 42, 42.0, true, "ABCD42", false},
        {"LONG alone", Value("LONG"), 0, 0.0, false, "LONG", false},
        {"short text", Value("LO"), 0, 0.0, false, "LO", false},
        {"empty text", Value(""), 0, 0.0, false, "", false},
        {"no digits", Value("LONGabc"), 0, 0.0, false, "LONGabc", false},
        {"digits then junk", Value("LONG 12x"), 12, 12.0, true, "LONG 12x", false},
        {"map", Value(inner), -7, -7.5, true, "fallback", true},
        {"list", Value(engine::ValueVector{Value(1)}), -7, -7.5, true, "fallback", false},
        {"none", Value(), -7, -7.5, true, "fallback", false},
        {"byte", Value(static_cast<unsigned char>(3)), -7, -7.5, true, "fallback", false},
        {"unsigned", Value(3u), -7, -7.5, true, "fallback", false},
    };
    for (const Case& c : cases) {
        const ValueMap map = mapWith(c.value);
        EXPECT_EQ(GNUtils::getValueFromDictionaryOrDefault<int>(map, "k", -7), c.asInt) << c.what;
        EXPECT_NEAR(GNUtils::getValueFromDictionaryOrDefault<double>(map, "k", -7.5), c.asDouble, 1e-6) << c.what;
        // The default is true, so it is the rows expecting false that prove a real conversion,
        // such as "LONG" to 0 to false.
        EXPECT_EQ(GNUtils::getValueFromDictionaryOrDefault<bool>(map, "k", true), c.asBool) << c.what;
        EXPECT_EQ(GNUtils::getValueFromDictionaryOrDefault<std::string>(map, "k", "fallback"), c.asText) << c.what;
        // Maps are told apart by size: the inner map has one entry and the default none.
        EXPECT_EQ(GNUtils::getValueFromDictionaryOrDefault<ValueMap>(map, "k", ValueMap{}).size(), c.asMap ? 1u : 0u)
            << c.what;
    }
}

TEST(ValueGetters, AMissingKeyGivesTheDefaultAndInsertsNothing) {
    const ValueMap map{{"other", Value(1)}};
    EXPECT_EQ(GNUtils::getValueFromDictionaryOrDefault<int>(map, "k", 9), 9);
    EXPECT_EQ(GNUtils::getValueFromDictionaryOrDefault<bool>(map, "k", false), false);
    EXPECT_EQ(GNUtils::getValueFromDictionaryOrDefault<std::string>(map, "k", "d"), "d");
    // Without a default to return, a missing key gives a null Value.
    EXPECT_TRUE(GNUtils::getFromDictionary(map, "k").isNull());
    EXPECT_EQ(GNUtils::getFromDictionary(map, "other"), Value(1));
    EXPECT_EQ(map.size(), 1u);
}

// Only integers and text starting with "LONG" count as compatible, digits or not. getIntFromValue
// does not look at the prefix, so "ABCD42" is incompatible and still reads as 42. It is stricter
// than the dictionary getter with other kinds: 3.5f and true both give 0 here.
TEST(ValueGetters, IntCompatibilityAndTheIntOfAValue) {
    struct Case {
        const char* what;
        Value value;
        bool compatible;
        int asInt;
    };
    const Case cases[] = {
        {"integer", Value(7), true, 7},   {"LONG12", Value("LONG12"), true, 12}, {"ABCD42", Value("ABCD42"), false, 42},
        {"LONG", Value("LONG"), true, 0}, {"LON", Value("LON"), false, 0},       {"empty", Value(""), false, 0},
        {"float", Value(3.5f), false, 0}, {"bool", Value(true), false, 0},       {"none", Value(), false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GNUtils::isValueIntCompatible(c.value), c.compatible) << c.what;
        EXPECT_EQ(GNUtils::getIntFromValue(c.value), c.asInt) << c.what;
    }
}

TEST(ValueGetters, NumbersBeyondThirtyTwoBitsAndHugeFloatsStayDefined) {
    const std::string stored = "LONG5000000000";
    EXPECT_NE(static_cast<long long>(GNUtils::getIntFromValue(Value(stored))), 5000000000LL);
    EXPECT_NE(static_cast<long long>(GNUtils::getIntFromValue(Value("LONG99999999999999999999999"))), 0);
    // Converting a floating value outside the range of int is undefined in C++, so the getter has
    // to clamp: 1e30 gives the largest int and -1e30f the smallest. The smallest is written as a
    // subtraction because 2147483648 is no int literal.
    EXPECT_EQ(GNUtils::getValueFromDictionaryOrDefault<int>(mapWith(Value(1e30)), "k", 0), 2147483647);
    EXPECT_EQ(GNUtils::getValueFromDictionaryOrDefault<int>(mapWith(Value(-1e30f)), "k", 0), -2147483647 - 1);
}

} // namespace
