/*
 * Creates text containers under different languages and styles and inspects the label inside.
 * Language and style together decide whether that label is a bitmap, TrueType or system font one,
 * and whether the text is upper-cased. Scale, alignment and maximum width then shape the label,
 * and later updates go through the container so that the same rules apply again. The language
 * comes from the shared settings, so tests set it before they create a container.
 */
#include "app/TextContainer.h"
#include "app/GameSettings.h"
#include "app/TextManager.h"
#include "engine/testkit/Harness.h"
#include "tests/support/FreshTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class TextNodes : public testing_support::FreshTest {
protected:
    static void speak(const char* language) { GameSettings::sharedSettings()->language = language; }

    engine::Harness harness;
};

TEST_F(TextNodes, EnglishUpperCasesUnlessTheStyleKeepsTheCase) {
    std::shared_ptr<TextContainer> plain = TextContainer::create(u8"caf\u00e9 night", TextStyleDefault, 1, false);
    ASSERT_TRUE(plain);
    // The accented letter must change too, so upper-casing cannot stop at ASCII.
    EXPECT_EQ(plain->text(), u8"CAF\u00c9 NIGHT");
    ASSERT_TRUE(plain->bitmapLabel());
    // Just one kind of label exists at a time; the accessor for the other returns an empty handle.
    EXPECT_FALSE(plain->ttfLabel());
    EXPECT_EQ(plain->bitmapLabel()->text(), plain->text());

    std::shared_ptr<TextContainer> roboto = TextContainer::create("Keep me", TextStyleRobotoBold, 1, true);
    EXPECT_EQ(roboto->text(), "Keep me");
    ASSERT_TRUE(roboto->ttfLabel());
    EXPECT_EQ(roboto->ttfLabel()->fontName(), "fonts/Roboto-Bold.ttf");
    EXPECT_FLOAT_EQ(roboto->fontSize(), 58);
}

TEST_F(TextNodes, TurkishNeverUpperCasesAndUsesTrueType) {
    speak("tr");
    std::shared_ptr<TextContainer> text = TextContainer::create("istanbul", TextStyleDefault, 0.5f, true);
    // Turkish has a dotted capital for i, so ordinary upper-casing would produce the wrong letter.
    EXPECT_EQ(text->text(), "istanbul");
    EXPECT_TRUE(text->usesTTF());
    ASSERT_TRUE(text->ttfLabel());
    // The size scale goes into the font size: 58 at scale 1, as in the Roboto case, becomes 29 at
    // 0.5.
    EXPECT_FLOAT_EQ(text->ttfLabel()->fontSize(), 29);
}

TEST_F(TextNodes, JapaneseAndKoreanAlwaysUseTheSystemFont) {
    for (const char* language : {"ja", "ko"}) {
        speak(language);
        std::shared_ptr<TextContainer> bitmapStyle = TextContainer::create(
            true, "abc", TextStyleBitmap, 1, false, 0, 0, engine::TextHAlign::Left, engine::TextVAlign::Top, "en");
        // The container asks for a bitmap style and passes "en" as override, yet the language in
        // the settings wins for these two.
        EXPECT_TRUE(bitmapStyle->usesSystemFont()) << language;
        EXPECT_FALSE(bitmapStyle->bitmapLabel()) << language;
        ASSERT_TRUE(bitmapStyle->ttfLabel());
        EXPECT_EQ(bitmapStyle->ttfLabel()->kind(), engine::Label::Kind::System);
        EXPECT_TRUE(TextContainer::useOneLinerTextForLongText());
    }
}

TEST_F(TextNodes, ALanguageOverrideChoosesTheFontKind) {
    std::shared_ptr<TextContainer> forced = TextContainer::create(
        true, "abc", TextStyleDefault, 1, false, 0, 0, engine::TextHAlign::Right, engine::TextVAlign::Bottom, "ru");
    EXPECT_TRUE(forced->usesTTF());
    ASSERT_TRUE(forced->ttfLabel());
    // Alignment is carried by the anchor point: right gives x = 1, while bottom gives y = 0.15,
    // not 0.
    EXPECT_FLOAT_EQ(forced->ttfLabel()->anchorPoint().x, 1);
    EXPECT_FLOAT_EQ(forced->ttfLabel()->anchorPoint().y, 0.15f);
    // The overloads with a trailing language pass no override on.
    std::shared_ptr<TextContainer> twin = TextContainer::create(
        "abc", TextStyleDefault, 1, false, 0, engine::TextHAlign::Center, engine::TextVAlign::Center, "ru");
    EXPECT_FALSE(twin->usesTTF());
}

TEST_F(TextNodes, SingleLineBitmapTextsShrinkIntoTheirWidth) {
    // 12 characters of 20: 240 wide at scale 1.
    std::shared_ptr<TextContainer> text = TextContainer::create("ABCDEFGHIJKL", TextStyleShadowed, 1, false, 100);
    ASSERT_TRUE(text->bitmapLabel());
    // From 1 in steps of 0.02, a scale of 0.42 is still 100.8 wide and 0.40 gives 96. The checks
    // below ask only for a fit and a whole number of steps.
    const float scale = text->bitmapLabel()->scale();
    EXPECT_LE(text->contentWidth(), 100);
    const float steps = (1 - scale) / 0.02f;
    EXPECT_NEAR(steps, std::round(steps), 1e-3);
    ASSERT_TRUE(text->shadowLabel());
    // The shadow is a second label, so it must shrink along with the text or the two would no
    // longer line up.
    EXPECT_FLOAT_EQ(text->shadowLabel()->scale(), scale);
    EXPECT_FLOAT_EQ(text->shadowLabel()->position().x, 2.5f);

    text->scaleToMaxWidth(0); // no limit: back to the size scale
    EXPECT_FLOAT_EQ(text->bitmapLabel()->scale(), 1);
}

TEST_F(TextNodes, StylesSetColoursSlantAndEffects) {
    std::shared_ptr<TextContainer> green = TextContainer::create("a", TextStyleGreen, 1, false);
    EXPECT_EQ(green->bitmapLabel()->colour(), engine::Color3B(90, 235, 90));

    std::shared_ptr<TextContainer> outlined = TextContainer::create("a", TextStyleOutlinedGrey, 0.5f, false);
    // This style brings a TrueType label under the same settings that give the default style a
    // bitmap one.
    ASSERT_TRUE(outlined->ttfLabel());
    EXPECT_EQ(outlined->ttfLabel()->outlineColour(), engine::Color4B(70, 70, 70, 255));
    EXPECT_EQ(outlined->ttfLabel()->outlineSize(), 4);

    std::shared_ptr<TextContainer> title = TextContainer::create("a", TextStyleTitle, 1, false);
    EXPECT_EQ(title->bitmapLabel()->fontName(), "double_title_font.fnt");
    EXPECT_FLOAT_EQ(title->bitmapLabel()->skewX(), 8);
    EXPECT_FLOAT_EQ(title->bitmapLabel()->anchorPoint().y, 0.40f);
}

TEST_F(TextNodes, UpdatesKeepTheRulesOfTheContainer) {
    std::shared_ptr<TextContainer> text = TextContainer::create("", TextStyleDefault, 1, false);
    // An empty text reports a size of 1 by 1, so code that divides by the size does not meet a
    // zero.
    EXPECT_FLOAT_EQ(text->contentWidth(), 1);
    EXPECT_FLOAT_EQ(text->contentHeight(), 1);
    text->updateText("score");
    // New text passes through the same upper-casing as at creation, and its five characters of 20
    // make the width 100.
    EXPECT_EQ(text->bitmapLabel()->text(), "SCORE");
    EXPECT_FLOAT_EQ(text->contentWidth(), 100);
    text->updateOpacity(0.5f);
    // Opacity is given from 0 to 1 and stored as a byte: 0.5 * 255 = 127.5, cut to 127.
    EXPECT_EQ(text->bitmapLabel()->opacity(), 127);
    text->updateColor(engine::Color3B(1, 2, 3));
    EXPECT_EQ(text->bitmapLabel()->colour(), engine::Color3B(1, 2, 3));
    text->updateSizeScale(0.5f);
    // The width follows the new scale at once: 100 * 0.5 = 50.
    EXPECT_FLOAT_EQ(text->contentWidth(), 50);
}

} // namespace
