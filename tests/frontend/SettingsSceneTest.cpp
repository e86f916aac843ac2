/*
 * Checks the settings scene's reset, language and cloud views: which view the static selectors
 * choose, how it is laid out, and what presses, dialog answers and the back key do. A selector
 * only records the next view in static state; open() then creates the scene from it, runs it and
 * clears the target scene. Touches go through the harness at world positions, and their effects
 * are read from the game settings, the game data and the target scene. Order matters, since the
 * selected view, the saved language and the game data carry over between steps of a test.
 */
#include "app/GameSettings.h"
#include "app/HardwareDetection.h"
#include "app/SceneIds.h"
#include "app/SceneInfo.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "engine/director/Director.h"
#include "engine/nodes/FrameCache.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/testkit/Harness.h"
#include "frontend/SettingsScene.h"
#include "state/GameData.h"
#include "tests/support/BridgeTest.h"
#include "tests/support/Jvm.h"
#include "tests/support/Pictures.h"
#include "ui/ButtonGraphics.h"
#include "ui/ScalableBgSprite.h"
#include "ui/GNButtonData.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/frontend/SettingsSceneFixture.h"

namespace {

TEST_F(SettingsSceneTest, SelectorsChooseTheViewAndOnlyTheCloudFormsSetTheInitialType) {
    struct Case {
        void (*select)();
        int view;
        int initialType;
    };
    // The rows depend on their order, because the type is kept between calls. The second row calls
    // the form without an argument and must find the Compare type left by the first; the selectors
    // of the other views put the type back to Plain.
    const Case cases[] = {
        {[] { SettingsScene::updateToCloudSettingsView(CloudInitialViewCompare); }, SettingsViewCloud,
         CloudInitialViewCompare},
        {[] { SettingsScene::updateToCloudSettingsView(); }, SettingsViewCloud, CloudInitialViewCompare}, // kept
        {&SettingsScene::updateToResetProgressView, SettingsViewResetProgress, CloudInitialViewPlain},
        {[] { SettingsScene::updateToCloudSettingsView(CloudInitialViewCloudNewer); }, SettingsViewCloud,
         CloudInitialViewCloudNewer},
        {&SettingsScene::updateToLanguageView, SettingsViewLanguage, CloudInitialViewPlain},
        {[] { SettingsScene::updateToCloudSettingsView(CloudInitialViewVersionConflict); }, SettingsViewCloud,
         CloudInitialViewVersionConflict},
        {&SettingsScene::updateToRedeemCodeView, SettingsViewRedeemCode, CloudInitialViewPlain},
    };
    for (const Case& c : cases) {
        // No scene is opened here: the selectors and both getters are static.
        c.select();
        EXPECT_EQ(SettingsScene::nextView(), c.view);
        EXPECT_EQ(SettingsScene::cloudInitialViewType(), c.initialType) << c.view;
    }
}

TEST_F(SettingsSceneTest, EachViewHasItsTitleAndTheCommonLayout) {
    struct Case {
        void (*select)();
        std::string title;
        bool warningShown;
    };
    // The cloud selector is wrapped in a lambda without captures, which converts to the plain
    // function pointer that open() takes.
    const Case cases[] = {
        {&SettingsScene::updateToResetProgressView, localized("TEXT_RESET_PROGRESS_TITLE"), true},
        {&SettingsScene::updateToLanguageView, localized("TEXT_LANGUAGE_SELECTION_TITLE"), false},
        {[] { SettingsScene::updateToCloudSettingsView(); }, localized("TEXT_GOOGLE_PLAY_SETTING_TITLE"), true},
    };
    const engine::Size window = HardwareDetection::realWinSize();
    for (const Case& c : cases) {
        open(c.select);
        EXPECT_EQ(scene->titleText()->text(), c.title);
        EXPECT_EQ(scene->warningIcon()->isVisible(), c.warningShown) << c.title;
        EXPECT_EQ(scene->warningIcon()->position(), engine::Vec2(0.5f * window.width, 0.75f * window.height));
        EXPECT_FLOAT_EQ(scene->backgroundGradient()->scaleX(), window.width / 20);
        const auto& back = scene->buttonData(SettingsScene::kBackButton)->getContainerNode();
        // Title and back button share one line, whatever the height of the screen.
        EXPECT_EQ(scene->titleText()->position().y, back->position().y);
        // The button is 74 high and its position is its centre. With a window height of 640 and a
        // margin of 0 that gives 640 - 20 - 37 = 583.
        EXPECT_EQ(back->position().y, HardwareDetection::realWinSize().height -
                                          HardwareDetection::UIMargins()[2] - 20 - 74 / 2.0f);
    }
    // The loop ended on the cloud view, so the reset view is opened again for its own texts and
    // button.
    open(&SettingsScene::updateToResetProgressView);
    EXPECT_EQ(scene->descriptionLabel()->text(), localized("TEXT_RESET_PROGRESS_WARNING"));
    // The height is rounded to a whole number: a window 768 high gives 268.8, so the button stands
    // at 269.
    EXPECT_EQ(scene->buttonData(SettingsScene::kResetProgressButton)->getContainerNode()->position(),
              engine::Vec2(0.5f * window.width, std::round(0.35f * window.height)));
}

TEST_F(SettingsSceneTest, TheLanguageGridHasRowsOfThreeCentredOnTheScreen) {
    open(&SettingsScene::updateToLanguageView);
    const engine::Size window = HardwareDetection::realWinSize();
    const auto& buttons = scene->languageButtons();
    ASSERT_EQ(buttons.size(), 10u);
    const float cx = 0.5f * window.width, cy = 0.5f * window.height;
    // A step is the button size plus a gap of 16, so 248 across and 86 up or down.
    const float dx = 232 + 16, dy = 70 + 16;
    // column, row offset from the centre, in steps
    const std::pair<float, float> places[] = {{-1, 1.5f}, {0, 1.5f},   {1, 1.5f},  {-1, 0.5f},  {0, 0.5f},
                                              {1, 0.5f},  {-1, -0.5f}, {0, -0.5f}, {1, -0.5f}, {-1, -1.5f}};
    // Ten buttons make four rows, placed evenly about the centre at 1.5, 0.5, -0.5 and -1.5 steps,
    // with y growing upwards. The first button is thus at cx - 248, cy + 129. The tenth stands
    // alone in the left column, not in the middle of its row.
    for (size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->position(), engine::Vec2(cx + dx * places[i].first, cy + dy * places[i].second)) << i;
        // Buttons, codes and names run in the same order, so one index serves all three lists.
        EXPECT_EQ(buttons[i]->stringValue, scene->languageCodes()[i]);
        // A button carries its caption either as plain text or as styled text; the second is
        // looked at only if the first is missing.
        const auto& caption = buttons[i]->text() ? buttons[i]->text() : buttons[i]->styledText();
        ASSERT_TRUE(caption) << i;
        EXPECT_FALSE(caption->text().empty()) << i;
    }
    EXPECT_EQ(scene->languageNames()[1], "Espa\xc3\xb1ol");
    // The first letter is the single ASCII byte P; the Cyrillic letter of the same shape would be
    // the two bytes d0 a0. The other letters are Cyrillic.
    EXPECT_EQ(scene->languageNames()[8], "P\xd1\x83\xd1\x81\xd1\x81\xd0\xba\xd0\xb8\xd0\xb9") << "a Latin P";
}

// The press, not the release, chooses: the code is stored, one button is marked and moving off undoes nothing.
TEST_F(SettingsSceneTest, PressingALanguageStoresItsCodeAndMarksOnlyItsButton) {
    open(&SettingsScene::updateToLanguageView);
    const auto& buttons = scene->languageButtons();
    const engine::Vec2 german = worldCentre(buttons[3]);
    harness.touchDown(1, german);
    harness.step();
    // Checked while the finger is still down, which proves that the press alone has stored the
    // code.
    EXPECT_EQ(GameSettings::sharedSettings()->savedLanguage(), "de");
    // Moves 300 below the button before lifting the finger, where an ordinary button would drop
    // the press.
    harness.touchMove(1, german + engine::Vec2(0, -300));
    harness.touchUp(1, german + engine::Vec2(0, -300));
    harness.step();
    EXPECT_EQ(GameSettings::sharedSettings()->savedLanguage(), "de");
    // Background pieces fully shown, per button: the chosen one's are, the others' are cleared.
    auto shownPieces = [](const ButtonGraphics& button) {
        int shown = 0;
        // -1 marks a button without a usable background. Such a button passes as less than the
        // chosen one, but if the chosen one gave -1 itself, no other could be below it and the
        // test would fail.
        if (!button.background() || !button.background()->piece(4)) return -1;
        for (int i = 0; i < ScalableBgSprite::kPieceCount; ++i) shown += button.background()->piece(i)->opacity() == 255;
        return shown;
    };
    const int chosen = shownPieces(*buttons[3]);
    for (size_t i = 0; i < buttons.size(); ++i)
        if (i != 3) {
            EXPECT_LT(shownPieces(*buttons[i]), chosen) << i;
        }
    EXPECT_EQ(scene->titleText()->text(), localized("TEXT_LANGUAGE_SELECTION_TITLE"));
}

// English pressed after another language brings back what English texts look like in the same run: the pictures
// with English words in them, and the layouts that go with them.
TEST_F(SettingsSceneTest, EnglishPressedAfterAnotherLanguageRestoresTheEnglishLook) {
    open(&SettingsScene::updateToLanguageView);
    const auto& buttons = scene->languageButtons();
    // English comes twice, after German and after Spanish, so going back is proved to work more
    // than once in a run.
    const struct {
        size_t button;
        const char* code;
        bool english;
        const char* menuIcon;
    } presses[] = {{3, "de", false, "main_menu_icon_2.png"},
                   {0, "en", true, "main_menu_icon.png"},
                   {1, "es", false, "main_menu_icon_2.png"},
                   {0, "en", true, "main_menu_icon.png"}};
    int finger = 1;
    for (const auto& press : presses) {
        // Guards the table: a press tells something about a language only while the button index
        // still belongs to that code.
        ASSERT_EQ(scene->languageCodes()[press.button], press.code);
        harness.touchDown(finger, worldCentre(buttons[press.button]));
        harness.touchUp(finger, worldCentre(buttons[press.button]));
        harness.step();
        ++finger;
        EXPECT_EQ(GameSettings::sharedSettings()->savedLanguage(), press.code);
        EXPECT_EQ(TextManager::sharedManager()->isEnglish(), press.english) << press.code;
        // A new button is made after each press, so its icon name is picked under the language
        // just chosen; the icon of an older button would not prove that.
        const auto menuButton = ButtonGraphics::create(static_cast<ButtonGraphicTypes>(3), "");
        ASSERT_TRUE(menuButton && menuButton->icon()) << press.code;
        EXPECT_EQ(menuButton->icon()->frameName(), press.menuIcon) << press.code;
    }
}

// Cancel keeps everything; any other answer resets the progress and goes on in the kiosk.
TEST_F(SettingsSceneTest, TheResetDialogResetsOnlyOnItsSecondButtonAndEndsInTheKiosk) {
    auto data = GameData::sharedData();
    data->setPlayerLevel(7);
    open(&SettingsScene::updateToResetProgressView);
    // -2 and -1 are the numbers Android gives the negative and the positive button of a dialog.
    // After -2 the level 7 must remain, and the target must still be the 0 that open() wrote.
    tapAndAnswer(SettingsScene::kResetProgressButton, "-2");
    EXPECT_EQ(data->playerLevel(), 7);
    EXPECT_EQ(target(), 0);
    EXPECT_FALSE(scene->hasLeftScene());

    tapAndAnswer(SettingsScene::kResetProgressButton, "-1");
    // Asks the shared object again instead of using data, so the check holds even if the reset
    // puts a new object in its place.
    EXPECT_EQ(GameData::sharedData()->playerLevel(), 1);
    EXPECT_EQ(target(), SceneIdKiosk);
    EXPECT_TRUE(scene->hasLeftScene());
}

// The back key leaves for the main menu, as the back button does.
TEST_F(SettingsSceneTest, TheBackKeyAndTheBackButtonReturnToTheMainMenu) {
    open(&SettingsScene::updateToLanguageView);
    harness.keyBack();
    harness.step();
    EXPECT_EQ(target(), SceneIdMainMenu);
    EXPECT_TRUE(scene->hasLeftScene());

    // Opening another view clears the target scene, so the check below cannot pass on the value
    // the back key left.
    open(&SettingsScene::updateToResetProgressView);
    tap(SettingsScene::kBackButton);
    EXPECT_EQ(target(), SceneIdMainMenu);
}

// Pictures for a person: build/pictures/settings_language.png and settings_reset.png.
TEST_F(SettingsSceneTest, PicturesShowTheLanguageAndResetViews) {
    for (const auto& [name, select] : {std::pair<const char*, void (*)()>{"settings_language",
                                                                           &SettingsScene::updateToLanguageView},
                                       {"settings_reset", &SettingsScene::updateToResetProgressView}}) {
        open(select);
        // One more frame before the picture is taken, after the transition in open() has ended.
        harness.step();
        EXPECT_TRUE(harness.renderPNG(picturePath(name))) << name;
    }
}

} // namespace
