/*
 * Checks how labels measure, wrap and align text, with fixed metrics when no font file is read and
 * with real advances once a .fnt file is supplied. The harness provides a writable folder, and
 * asset() puts font files there and points the file service at them. The other tests supply no
 * file, so their expected sizes follow from character count, font size and line count alone.
 * Labels recompute their size and lines as text, font or box change, which the tests read straight
 * after each setter without running a frame.
 */
#include "engine/labels/Label.h"
#include "engine/director/Director.h"
#include "engine/io/Files.h"
#include "engine/labels/BitmapFont.h"
#include "engine/testkit/Harness.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace engine;

// Glyphs 49, 50 and 32 are the characters "1", "2" and space. The one kerning pair applies to "1"
// followed by "2", not to the reverse.
const char* kFont =
    R"(info face="Number" size=32 bold=0 italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=1,1
common lineHeight=36 base=29 scaleW=256 scaleH=256 pages=1 packed=0
page id=0 file="number_font.png"
chars count=3
char id=49   x=0 y=0 width=10 height=30 xoffset=0 yoffset=0 xadvance=12 page=0 chnl=0
char id=50   x=10 y=0 width=14 height=30 xoffset=0 yoffset=0 xadvance=16 page=0 chnl=0
char id=32   x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=8 page=0 chnl=0
kernings count=1
kerning first=49 second=50 amount=-2
)";

class LabelTest : public ::testing::Test {
protected:
    void asset(const std::string& name, const std::string& text) {
        // The trailing slash matters, since file names are appended to this root directly.
        std::string root = harness.writableFolder() + "assets/";
        std::filesystem::create_directories(root);
        std::ofstream(root + name, std::ios::binary) << text;
        Files::shared().setAssetRoot(root);
        Files::shared().setSearchPaths({});
    }
    Harness harness;
};

TEST_F(LabelTest, FixedMetricsGiveSizesThatFollowTextAndFontSize) {
    // TrueType: advance 0.5 x size, line 1.2 x size; bitmap without a file: 20 and 40.
    struct Case {
        Label::Kind kind;
        const char* text;
        float size;
        Size expected;
    };
    // The width is that of the longest line and the height counts all lines: "ab\nabcd" at size 10
    // gives 4 x 5 = 20 by 2 x 12 = 24. A final newline adds an empty line, while empty text has no
    // height at all. The size of 0 in the bitmap row is not passed on.
    const Case cases[] = {
        {Label::Kind::TrueType, "Hello", 20, {50, 24}},
        {Label::Kind::TrueType, "", 20, {0, 0}},
        {Label::Kind::TrueType, "ab\nabcd", 10, {20, 24}},
        {Label::Kind::TrueType, "a\n", 10, {5, 24}},
        {Label::Kind::System, "\xc3\xa9t\xc3\xa9", 10, {15, 12}}, // three code points
        {Label::Kind::Bitmap, "123", 0, {60, 40}},
    };
    for (const Case& c : cases) {
        Label* label = c.kind == Label::Kind::Bitmap   ? Label::createWithBMFont("double_font.fnt", c.text)
                       : c.kind == Label::Kind::System ? Label::createWithSystemFont(c.text, "DEFAULT", c.size)
                                                       : Label::createWithTTF(c.text, "fonts/Roboto-Bold.ttf", c.size);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->contentSize(), c.expected) << c.text;
    }

    Label* label = Label::createWithTTF("abc", "fonts/Roboto-Regular.ttf", 20);
    EXPECT_EQ(label->anchorPoint(), Vec2(0.5f, 0.5f));
    label->setString("abcdef");
    EXPECT_EQ(label->contentSize(), Size(60, 24));
    label->setFontSize(10);
    EXPECT_EQ(label->contentSize(), Size(30, 12));
    label->setBMFontFile("double_font.fnt");
    EXPECT_EQ(label->contentSize(), Size(120, 40));
    // The size of 10 set before the switch to the bitmap font is still in force: 6 x 5 = 30 wide,
    // 12 high.
    label->setSystemFontName("DEFAULT");
    EXPECT_EQ(label->contentSize(), Size(30, 12));
}

TEST_F(LabelTest, DimensionsFixTheBoxAndAlignmentMovesTheLinesInIt) {
    Label* label = Label::createWithTTF("aa bb cc", "fonts/Roboto-Bold.ttf", 20, Size(60, 100), TextHAlign::Right,
                                        TextVAlign::Bottom);
    // "aa bb" fits in 60; "cc" goes to the next line.
    ASSERT_EQ(label->lines().size(), 2u);
    EXPECT_EQ(label->contentSize(), Size(60, 100));
    EXPECT_EQ(label->lines()[0].text, "aa bb");
    // Origins are the lower left corners of lines, with y growing upwards. "aa bb" is 50 wide, so
    // right alignment in 60 leaves x = 10; the last line sits at y = 0 and the first one 24 above
    // it.
    EXPECT_EQ(label->lines()[0].origin, Vec2(10, 24));
    EXPECT_EQ(label->lines()[1].origin, Vec2(40, 0));
    label->setAlignment(TextHAlign::Left, TextVAlign::Top);
    // At the top the first line starts one line height below the edge: 100 - 24 = 76.
    EXPECT_EQ(label->lines()[0].origin, Vec2(0, 76));
    label->setVerticalAlignment(TextVAlign::Center);
    // Two lines take 48 of the 100, which leaves 26 below the last one.
    EXPECT_EQ(label->lines()[1].origin, Vec2(0, 26));
    label->setDimensions(0, 0);
    EXPECT_EQ(label->contentSize(), Size(80, 24));

    // A bitmap label's line width wraps without fixing its width.
    Label* bitmap = Label::createWithBMFont("number_font.fnt", "11 22", TextHAlign::Left, 50);
    ASSERT_EQ(bitmap->lines().size(), 2u);
    // Each line is two characters of 20, so the width is 40 and not the limit of 50.
    EXPECT_EQ(bitmap->contentSize(), Size(40, 80));
    bitmap->setMaxLineWidth(0);
    EXPECT_EQ(bitmap->contentSize(), Size(100, 40));
}

TEST_F(LabelTest, ExpectedLinesOfAWrappedParagraph) {
    Label* label = Label::createWithTTF("aa bb cccccccc", "fonts/Roboto-Bold.ttf", 20, Size(50, 0));
    std::vector<std::string> texts;
    for (const auto& line : label->lines())
        texts.push_back(line.text);
    // A word wider than the box is cut between characters: eight letters of 10 give five on one
    // line and three on the next. The height of 0 lets the box grow to 3 x 24 = 72, while the
    // width stays at 50.
    EXPECT_EQ(texts, (std::vector<std::string>{"aa bb", "ccccc", "ccc"}));
    EXPECT_EQ(label->contentSize(), Size(50, 72));
}

TEST_F(LabelTest, FntFilesGiveTheirAdvancesKerningAndLineHeight) {
    asset("number_font.fnt", kFont);
    Label* label = Label::createWithBMFont("number_font.fnt", "12 1");
    ASSERT_NE(label->bitmapFont(), nullptr);
    // 12 - 2 (kerning) + 16 + 8 + 12
    EXPECT_EQ(label->contentSize(), Size(46, 36));
    EXPECT_EQ(label->bitmapFont()->image, "number_font.png");
    // A content scale of 2 halves the font's measures, 46 by 36 becoming 23 by 18. The font is set
    // again so that the label is measured under the new factor.
    Director::shared().setContentScaleFactor(2);
    label->setBMFontFile("number_font.fnt");
    EXPECT_EQ(label->contentSize(), Size(23, 18));
}

TEST_F(LabelTest, FntFilesThatDoNotParseFallBackToFixedMetrics) {
    const char* broken[] = {
        "common base=3\nchar id=1 xadvance=3\n",       // no line height
        "info face=\"x\ncommon lineHeight=3\n",        // open quote
        "common lineHeight=3\n",                       // no glyphs
        "common lineHeight=3\nchar id=a xadvance=3\n", // not a number
        "BMF\x03\x01\x02garbage",                      // the binary form
    };
    int n = 0;
    for (const char* text : broken) {
        // Each text gets a file name of its own, so no case can meet a font loaded under an
        // earlier name.
        std::string name = "broken" + std::to_string(n++) + ".fnt";
        asset(name, text);
        testing_support::LogCapture log;
        Label* label = Label::createWithBMFont(name, "12");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->bitmapFont(), nullptr) << name;
        EXPECT_EQ(label->contentSize(), Size(40, 40)) << name;
        EXPECT_TRUE(log.contains("\"" + name + "\" does not parse")) << name;
    }
}

TEST_F(LabelTest, EffectsAreRecorded) {
    Label* label = Label::createWithTTF("x", "fonts/Roboto-Bold.ttf", 20);
    label->enableShadow(Color4B::BLACK, Size(1, -1), 1);
    label->enableOutline(Color4B(10, 20, 30, 255), 2);
    label->setSkewX(7);
    EXPECT_TRUE(label->hasShadow());
    EXPECT_EQ(label->shadowOffset(), Size(1, -1));
    EXPECT_EQ(label->outlineSize(), 2);
    EXPECT_EQ(label->skewX(), 7.f);
    // Taken with shadow and outline both on, so the later comparison shows that effects add
    // nothing to the size.
    Size before = label->contentSize();
    label->disableEffects();
    EXPECT_FALSE(label->hasShadow());
    EXPECT_FALSE(label->hasOutline());
    EXPECT_EQ(label->contentSize(), before);
}

} // namespace
