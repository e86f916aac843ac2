/*
 * Checks how the text manager picks and saves a language, passes keys to the platform, groups
 * digits and shrinks labels to a given width. The language tests set a platform setting, act, and
 * then search the log of bridge calls. That log grows until takeCalls empties it, so the moment of
 * each take decides which calls a search can see. The label tests work on a manager of their own
 * and compare scales or font sizes with widths that follow from the character count.
 */
#include "app/TextManager.h"
#include "app/GameSettings.h"
#include "app/TimerController.h"
#include "engine/labels/Label.h"
#include "engine/testkit/Harness.h"
#include "tests/support/BridgeTest.h"
#include "tests/support/FreshTest.h"

#include <cmath>

namespace {

// The harness is a member, so it is built after the BridgeTest base and destroyed before it.
class LocalisedText : public testing_support::BridgeTest {
protected:

    engine::Harness harness;
};

TEST_F(LocalisedText, TheFirstCallTakesThePlatformLocaleWhenNoneIsSaved) {
    // The locale has to be in place before the first sharedManager call, because that call reads
    // it and saves it as the language.
    testing_support::Jvm::setSetting("locale", "fr");
    std::shared_ptr<TextManager> texts = TextManager::sharedManager();
    EXPECT_FALSE(texts->isEnglish());
    EXPECT_EQ(GameSettings::sharedSettings()->savedLanguage(), "fr");
    // The log is taken once and kept, since a second take would no longer hold the calls that both
    // searches look for.
    const std::string calls = testing_support::Jvm::takeCalls();
    EXPECT_NE(calls.find("setDefaultLocale(fr)"), std::string::npos);
    // The unit letters follow the language at once.
    EXPECT_NE(calls.find("getLocalizedString(TEXT_TIME_UNIT_SECONDS)"), std::string::npos);
    EXPECT_EQ(TextManager::sharedManager(), texts);
}

TEST_F(LocalisedText, ASavedLanguageWinsAndAnUnlistedCodeKeepsEnglish) {
    // A code without a translation leaves the manager in English, yet it stays saved as it is and
    // still goes to the platform as the default locale.
    GameSettings::sharedSettings()->updateLanguage("xx");
    std::shared_ptr<TextManager> texts = TextManager::sharedManager();
    EXPECT_TRUE(texts->isEnglish());
    EXPECT_EQ(GameSettings::sharedSettings()->savedLanguage(), "xx");
    EXPECT_NE(testing_support::Jvm::takeCalls().find("setDefaultLocale(xx)"), std::string::npos);

    // setLanguage switches and saves in one step, so the unlisted code saved above is replaced.
    texts->setLanguage("de");
    EXPECT_FALSE(texts->isEnglish());
    EXPECT_EQ(GameSettings::sharedSettings()->savedLanguage(), "de");
    texts->setLanguage("en"); // English again, in the same run
    EXPECT_TRUE(texts->isEnglish());
    EXPECT_EQ(GameSettings::sharedSettings()->savedLanguage(), "en");
}

TEST_F(LocalisedText, KeysGoToThePlatformExceptTheEmptyOne) {
    std::shared_ptr<TextManager> texts = TextManager::sharedManager();
    // Creating the manager can look up texts by itself, such as the unit letters. The log is
    // emptied here so that the search below sees only the lookup under test.
    testing_support::Jvm::takeCalls();
    EXPECT_EQ(texts->localizedStringForKey(""), "");
    EXPECT_EQ(testing_support::Jvm::takeCalls().find("getLocalizedString"), std::string::npos);
    EXPECT_EQ(texts->localizedStringForKey("ok"), "OK");
    EXPECT_EQ(texts->localizedStringForKey("NO_SUCH_KEY"), "NO_SUCH_KEY"); // passed on as the platform answers
}

TEST_F(LocalisedText, ReapplyingTheDefaultLocaleCreatesNoManager) {
    testing_support::Jvm::setSetting("locale", "it");
    TextManager::changeDefaultLanguageWithOutInit();
    const std::string calls = testing_support::Jvm::takeCalls();
    // The newline in the pattern demands that the two calls are neighbours: the locale is read and
    // set again with no other bridge call in between.
    EXPECT_NE(calls.find("getDefaultLocale()\nsetDefaultLocale(it)"), std::string::npos) << calls;
    // Creating a manager would have saved the locale, as the first test shows with fr, so the
    // saved setting tells whether one was made.
    EXPECT_EQ(GameSettings::sharedSettings()->savedLanguage(), "");
}

TEST_F(LocalisedText, LanguageDependentTexts) {
    std::shared_ptr<TextManager> texts = TextManager::sharedManager();
    std::shared_ptr<GameSettings> settings = GameSettings::sharedSettings();
    // The row for esp guards against a prefix match: it begins like es but must not get the space.
    const struct {
        const char* language;
        bool spaceAfterUnit;
        bool hasName;
    } cases[] = {{"es", true, false}, {"en", false, false}, {"esp", false, false},
                 {"ko", false, true}, {"ja", false, true},  {"ru", false, true}};
    for (const auto& c : cases) {
        // The setting is written directly, without setLanguage, so the manager has to read the
        // language at each call for the rows to differ.
        settings->language = c.language;
        EXPECT_EQ(texts->useSpaceAfterUnit(), c.spaceAfterUnit) << c.language;
        EXPECT_EQ(!texts->localizedGameName().empty(), c.hasName) << c.language;
    }
}

// Six digits behind a minus sign are the telling case: counting the sign as a digit would give "-
// 123 456". The last row is the smallest int, which has no positive counterpart, so negating it as
// an int would overflow.
TEST(LongNumbers, GroupsOfThreeDigitsWithTheSignInFront) {
    const struct {
        int n;
        const char* text;
    } cases[] = {{0, "0"},
                 {999, "999"},
                 {1000, "1 000"},
                 {123456, "123 456"},
                 {1234567, "1 234 567"},
                 {-999, "-999"},
                 {-12345, "-12 345"},
                 {-123456, "-123 456"},
                 {-2147483647 - 1, "-2 147 483 648"}};
    for (const auto& c : cases)
        EXPECT_EQ(TextManager::formatLongNumber(c.n), c.text);
}

class LabelFitting : public testing_support::FreshTest {
protected:
    void SetUp() override { texts = std::make_shared<TextManager>(); }
    // Bitmap labels without a font file measure 20 per character; TrueType and system fonts 0.5 x size.
    static engine::Label* bitmap(const std::string& text) {
        return engine::Label::createWithBMFont("none.fnt", text, engine::TextHAlign::Center, 0);
    }
    // The content size leaves the scale out, so the width on screen is their product.
    static float scaledWidth(const engine::Label* label) { return label->contentSize().width * label->scale(); }

    engine::Harness harness;
    std::shared_ptr<TextManager> texts;
};

TEST_F(LabelFitting, BitmapLabelsShrinkInStepsUntilTheyFit) {
    engine::Label* narrow = bitmap("ABC");
    texts->scaleBmLabel(narrow, 500, 0.01f);
    // Three characters are 60 wide and fit into 500 at once, so no step is taken and the requested
    // 0.01 shows up raised to 0.05.
    EXPECT_FLOAT_EQ(narrow->scale(), 0.05f); // only the clamped start

    engine::Label* wide = bitmap("ABCDEFGHIJ"); // 200 wide
    texts->scaleBmLabel(wide, 150, 1);
    EXPECT_LE(scaledWidth(wide), 150);
    // At 0.76 the label is 152 wide and at 0.74 it is 148, so 0.74 is expected. One step back up
    // must be too wide again, which rules out shrinking further than needed.
    EXPECT_GT(wide->contentSize().width * (wide->scale() + 0.02f), 150); // the first step that fits
    // Starting from 1, the result has to lie a whole number of 0.02 steps lower, here 13. The
    // tolerance absorbs the error of repeated float subtraction.
    const float steps = (1 - wide->scale()) / 0.02f;
    EXPECT_NEAR(steps, std::round(steps), 1e-3);
}

TEST_F(LabelFitting, FittingStopsAtTheLastPositiveScaleAndAFontSizeOfTwo) {
    engine::Label* wide = bitmap(std::string(200, 'W'));
    // The text is 4000 wide, so fitting into 1 would take a scale of 0.00025. Shrinking has to end
    // one step above zero, as a further step would give a scale of zero or less.
    texts->scaleBmLabel(wide, 1, 1);
    EXPECT_GT(wide->scale(), 0);
    EXPECT_LT(wide->scale(), 0.021f);

    engine::Label* ttf = engine::Label::createWithTTF(std::string(200, 'W'), "fonts/RobotoCondensed-Bold.ttf", 58);
    texts->scaleTTFLabel(ttf, 10, 1);
    EXPECT_GT(ttf->scale(), 0);
    EXPECT_LT(ttf->scale(), 0.021f);

    engine::Label* system = engine::Label::createWithSystemFont(std::string(30, 'W'), "DEFAULT", 40);
    // At size 2 the 30 characters are still 30 wide, so the lower limit ends the loop here and not
    // the fit. The size reached is returned and also set on the label.
    EXPECT_FLOAT_EQ(texts->scaleSystemFontLabel(system, 10, 40), 2);
    EXPECT_FLOAT_EQ(system->fontSize(), 2);
}

TEST_F(LabelFitting, TrueTypeLabelsTakeBigStepsWhileFarTooWide) {
    engine::Label* ttf = engine::Label::createWithTTF(std::string(40, 'W'), "fonts/RobotoCondensed-Bold.ttf", 20);
    // 400 wide into 150: 0.1 steps while more than 100 over, then 0.02.
    texts->scaleTTFLabel(ttf, 150, 1);
    EXPECT_LE(scaledWidth(ttf), 150);
    // Scales 1, 0.9, 0.8 and 0.7 are more than 100 over. At 0.6 the width is 240, only 90 over, so
    // steps of 0.02 follow: 0.38 gives 152 and 0.36 gives 144.
    EXPECT_NEAR(ttf->scale(), 0.36f, 1e-4);

    engine::Label* system = engine::Label::createWithSystemFont(std::string(20, 'W'), "DEFAULT", 40);
    // 400 wide into 150: size 40, 32, 24, 16 (160 wide), then 15 (150).
    EXPECT_FLOAT_EQ(texts->scaleSystemFontLabel(system, 150, 40), 15);
}

} // namespace
