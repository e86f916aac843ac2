/*
 * Feeds small property lists through the XML parser into the dictionary builder and compares the
 * values that come out. The builder receives the parser's events, keeps the current key and the
 * open containers, and gives up its root map or list once the parse is over. The cases run from
 * single values through nesting to damaged input, where values and containers turn up without a
 * proper place.
 */
#include "platform/DictMaker.h"
#include "engine/io/SaxParser.h"

#include <gtest/gtest.h>

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

// Wraps the body in the outer element and returns the finished map. A failed parse is noted with
// its text but does not stop the test, so the checks that follow still run on what was read.
ValueMap read(const std::string& body, bool keepAllRealDigits = false) {
    DictMaker maker(DictMaker::ResultKind::Dictionary, keepAllRealDigits);
    std::string text = "<plist version=\"1.0\">" + body + "</plist>";
    EXPECT_TRUE(engine::SaxParser::parse(text, maker)) << text;
    return maker.takeRootMap();
}

TEST(DictMaker, ScalarsFollowTheCLibraryConversions) {
    struct Case {
        const char* element;
        Value expected;
    };
    // Whole numbers are read from the leading digits: "12abc" gives 12 and "abc" gives 0. The
    // lowest 32-bit value is written as a subtraction, because 2147483648 does not fit an int
    // before the minus is applied.
    const Case cases[] = {
        {"<integer>12abc</integer>", Value(12)},
        {"<integer>  -42</integer>", Value(-42)},
        {"<integer>abc</integer>", Value(0)},
        {"<integer>2147483647</integer>", Value(2147483647)},
        {"<integer>-2147483648</integer>", Value(static_cast<int>(-2147483647 - 1))},
        // Beyond 32 bits: the nearest 32-bit value, never a wrapped one.
        {"<integer>2147483648</integer>", Value(2147483647)},
        {"<integer>99999999999999999999</integer>", Value(2147483647)},
        {"<integer>-2147483649</integer>", Value(static_cast<int>(-2147483647 - 1))},
        {"<real>0.1000000000000000</real>", Value(0.1)},
        {"<real>1.123456789</real>", Value(1.1234567)},
        {"<real>2.5e3</real>", Value(2500.0)},
        {"<real>7</real>", Value(7.0)},
        {"<true/>", Value(true)},
        {"<false/>", Value(false)},
        {"<string>a &amp; b</string>", Value("a & b")},
        {"<string/>", Value("")},
    };
    for (const Case& c : cases) {
        ValueMap map = read(std::string("<dict><key>k</key>") + c.element + "</dict>");
        // Stops before the lookup below, which would throw if the key had not been stored.
        ASSERT_EQ(map.count("k"), 1u) << c.element;
        EXPECT_EQ(map.at("k"), c.expected) << c.element << " gave " << map.at("k").toString();
    }
    // With the flag set the real keeps all its digits. Without it the same text gave 1.1234567,
    // cut and not rounded, as rounding to seven places would end in 8.
    EXPECT_EQ(read("<dict><key>k</key><real>1.123456789</real></dict>", true).at("k"), Value(1.123456789));
}

TEST(DictMaker, BuildsNestedContainersInOrder) {
    // The list mixes a number, a list, a dictionary and an empty list. The key "after" follows two
    // closed dictionaries, so it lands in the root only if each end tag returns to the container
    // around it.
    ValueMap map = read("<dict><key>list</key><array><integer>1</integer><array><string>x</string></array>"
                        "<dict><key>inner</key><false/></dict><array/></array>"
                        "<key>map</key><dict><key>deep</key><dict><key>n</key><integer>3</integer></dict></dict>"
                        "<key>after</key><integer>9</integer></dict>");
    const ValueVector& list = map.at("list").list();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0], Value(1));
    EXPECT_EQ(list[1], Value(ValueVector{Value("x")}));
    EXPECT_EQ(list[2], Value(ValueMap{{"inner", Value(false)}}));
    EXPECT_EQ(list[3], Value(ValueVector{}));
    EXPECT_EQ(map.at("map").map().at("deep").map().at("n"), Value(3));
    EXPECT_EQ(map.at("after"), Value(9));
}

TEST(DictMaker, KeysWithoutValuesVanishAndStrayValuesLandUnderThePreviousKey) {
    // A second key simply replaces "lonely" before any value has come. A key stays current after
    // its value, so the stray 2 is stored under "a" again and overwrites the 1.
    ValueMap map = read("<dict><key>lonely</key><key>a</key><integer>1</integer><integer>2</integer></dict>");
    EXPECT_EQ(map.count("lonely"), 0u);
    EXPECT_EQ(map.at("a"), Value(2));
    EXPECT_EQ(map.size(), 1u);
    // An empty key element names the empty key.
    EXPECT_EQ(read("<dict><key>a</key><integer>1</integer><key/><integer>2</integer></dict>"),
              (ValueMap{{"a", Value(1)}, {"", Value(2)}}));
}

// Damaged saved text must read without a crash: containers outside any dictionary have nowhere to go.
TEST(DictMaker, ContainersWithNoPlaceToGoAreDropped) {
    const char* const cases[] = {
        "<array><dict><key>a</key><integer>1</integer></dict></array>",
        "<array><array><real>1.5</real></array><dict><key>b</key><array/></dict></array>",
        "<array><true/></array><dict><key>kept</key><integer>3</integer></dict>",
    };
    for (const char* body : cases) {
        ValueMap map = read(body);
        // A map holds each key at most once, so the sum is 0 only when both are missing.
        EXPECT_EQ(map.count("a") + map.count("b"), 0u) << body;
    }
    EXPECT_EQ(read(cases[2]).at("kept"), Value(3));

    // A stray value replacing the list that was just read, then a stray list: nothing may point at the old one.
    ValueMap replaced = read("<dict><key>b</key><array><integer>1</integer></array></dict>"
                             "<key>b</key><integer>5</integer><array><integer>6</integer></array>");
    // The stray 5 takes the place of the list under "b". The list holding 6 comes outside any
    // dictionary, so it is dropped and must not touch the 5.
    EXPECT_EQ(replaced.at("b"), Value(5));

    // Asked for a list but given a dictionary as the root, the builder must get through the nested
    // content and still end with an empty list.
    DictMaker list(DictMaker::ResultKind::List, false);
    std::string text = "<plist><dict><key>a</key><dict><key>b</key><array><integer>1</integer></array></dict></dict></plist>";
    EXPECT_TRUE(engine::SaxParser::parse(text, list));
    EXPECT_TRUE(list.rootList().empty());
}

} // namespace
