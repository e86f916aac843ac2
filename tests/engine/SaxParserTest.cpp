/*
 * Feeds XML text to the parser and compares the callbacks it makes with an expected list. Recorder
 * turns each callback into one string, so order, nesting and text content are checked by a single
 * vector comparison. Well-formed input must return true with the exact sequence; malformed input
 * or a missing file must return false and leave a log line.
 */
#include "engine/io/SaxParser.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records the events as lines: "<name a=v>", "</name>", "text|...|".
class Recorder : public engine::SaxDelegate {
public:
    // The attributes come as one flat array of name, value, name, value, ended by a null, hence
    // the step of two. The array itself may also be null when an element has none.
    void startElement(void* ctx, const char* name, const char** atts) override {
        EXPECT_EQ(ctx, this);
        std::string line = std::string("<") + name;
        for (int i = 0; atts && atts[i]; i += 2)
            line += std::string(" ") + atts[i] + "=" + atts[i + 1];
        events.push_back(line + ">");
    }
    void endElement(void*, const char* name) override { events.push_back(std::string("</") + name + ">"); }
    // The length is passed on explicitly, so the text need not end in a null character.
    void textHandler(void*, const char* s, int len) override { events.push_back("text|" + std::string(s, len) + "|"); }
    std::vector<std::string> events;
};

TEST(SaxParser, PropertyListArrivesAsTheEventSequence) {
    // The declaration, the DOCTYPE and the blanks between elements must yield no event. The name
    // string keeps its outer spaces because it holds other characters too, and its entities arrive
    // decoded within one text event.
    const std::string plist = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>coins</key>
    <integer>12</integer>
    <key>ratio</key>
    <real>0.5000000</real>
    <key>name</key>
    <string>  Tom &amp; &lt;Jerry&gt;  </string>
    <key>on</key>
    <true/>
    <key>off</key>
    <false/>
    <key>list</key>
    <array>
        <integer>1</integer>
        <dict>
            <key>deep</key>
            <string>x</string>
        </dict>
    </array>
</dict>
</plist>
)";
    Recorder recorder;
    ASSERT_TRUE(engine::SaxParser::parse(plist, recorder));
    // clang-format off
    const std::vector<std::string> expected = {
        "<plist version=1.0>", "<dict>",
        "<key>", "text|coins|", "</key>", "<integer>", "text|12|", "</integer>",
        "<key>", "text|ratio|", "</key>", "<real>", "text|0.5000000|", "</real>",
        "<key>", "text|name|", "</key>", "<string>", "text|  Tom & <Jerry>  |", "</string>",
        "<key>", "text|on|", "</key>", "<true>", "</true>",
        "<key>", "text|off|", "</key>", "<false>", "</false>",
        "<key>", "text|list|", "</key>", "<array>", "<integer>", "text|1|", "</integer>",
        "<dict>", "<key>", "text|deep|", "</key>", "<string>", "text|x|", "</string>", "</dict>",
        "</array>", "</dict>", "</plist>",
    };
    // clang-format on
    EXPECT_EQ(recorder.events, expected);
}

TEST(SaxParser, TextEdgeCases) {
    struct Case {
        std::string xml;
        std::vector<std::string> events;
    };
    // A \r\n pair becomes one line feed, not two. Code point 233 arrives as the UTF-8 bytes C3 A9,
    // and that literal is split before the A because a hex escape would otherwise take it in as
    // another digit.
    const Case cases[] = {
        {"<s>a\r\nb\rc\n d</s>", {"<s>", "text|a\nb\nc\n d|", "</s>"}}, // line breaks read as line feeds
        {"<s>   </s>", {"<s>", "</s>"}},                                // blank only: no text
        {"<s></s>", {"<s>", "</s>"}},
        {"<s><![CDATA[<raw> & more]]></s>", {"<s>", "text|<raw> & more|", "</s>"}},
        {"<s>&#233;&#x41;&quot;&apos;</s>",
         {"<s>",
          "text|\xc3\xa9"
          "A\"'|",
          "</s>"}},
        {"<s a='1' b=\"x &amp; y\"/>", {"<s a=1 b=x & y>", "</s>"}},
        {"<!-- note --><s>x</s>", {"<s>", "text|x|", "</s>"}},
    };
    for (const auto& c : cases) {
        Recorder recorder;
        ASSERT_TRUE(engine::SaxParser::parse(c.xml, recorder)) << c.xml;
        EXPECT_EQ(recorder.events, c.events) << c.xml;
    }
}

TEST(SaxParser, MalformedTextIsRefusedWithALogLine) {
    // The embedded null needs the explicit length, 3 + 1 + 4 = 8; without it the string would stop
    // after "<a>".
    const std::string cases[] = {
        "",
        "<dict><key>a</key>",
        "<dict><key>a</dict></key>",
        "not xml at all",
        std::string("<a>\0</a>", 8),
        std::string(200, '<'),
        [] {
            // 5000 open tags, none closed: deep nesting has to end in an ordinary false return.
            std::string deep;
            for (int i = 0; i < 5000; ++i)
                deep += "<a>";
            return deep;
        }(),
    };
    for (const auto& text : cases) {
        // A fresh capture for each case, so a line logged for an earlier text cannot satisfy this
        // one.
        testing_support::LogCapture log;
        Recorder recorder;
        EXPECT_FALSE(engine::SaxParser::parse(text, recorder)) << text.substr(0, 40);
        EXPECT_TRUE(log.contains("SaxParser")) << text.substr(0, 40);
    }
}

TEST(SaxParser, MissingFileIsRefused) {
    testing_support::LogCapture log;
    Recorder recorder;
    EXPECT_FALSE(engine::SaxParser::parseFile("no/such/file.plist", recorder));
    EXPECT_TRUE(recorder.events.empty());
    // The log has to name the path that could not be read.
    EXPECT_TRUE(log.contains("no/such/file.plist"));
}

} // namespace
