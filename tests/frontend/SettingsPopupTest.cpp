#include "app/GNUtils.h"
#include "engine/debugdraw/PngFile.h"
#include "frontend/SettingsPopup.h"
#include "tests/frontend/MainMenuFixture.h"
#include "tests/support/Jvm.h"
#include "tests/support/Pictures.h"
#include "ui/ButtonGraphics.h"

namespace {

using testing_support::Jvm;
using SettingsPopupTest = MainMenuTest;

// The first logged-out event marks its tutorial and hides the Facebook buttons; a second only hides them.
TEST_F(SettingsPopupTest, AFacebookLogOutIsRecordedOnce) {
    auto popup = SettingsPopup::create();
    EXPECT_FALSE(popup->facebookConnectButtonGraphics()->isVisible());
    EXPECT_FALSE(popup->facebookLogOutButtonGraphics()->isVisible());
    GNUtils::dispatchCustomEvent("FacebookConnectLoggedOut");
    EXPECT_TRUE(GameData::sharedData()->isTutorialCompleted("jjdibdsf35"));
    popup->facebookLogOutButtonGraphics()->setVisible(true);
    GNUtils::dispatchCustomEvent("FacebookConnectLoggedOut");
    EXPECT_FALSE(popup->facebookLogOutButtonGraphics()->isVisible());
    EXPECT_NEAR(popup->container()->scaleX(), 0.01f, 1e-6) << "shrunk until it animates in";
}

// The layout of the panel, and the cloud notice 15 points left of the cloud-save button.
TEST_F(SettingsPopupTest, ButtonsSitWhereThePanelPutsThem) {
    auto popup = SettingsPopup::create();
    const std::pair<std::shared_ptr<ButtonGraphics>, engine::Vec2> places[] = {
        {popup->soundButtonGraphics(), {0, 171}},       {popup->musicButtonGraphics(), {0, 101}},
        {popup->notificationsButtonGraphics(), {0, 31}}, {popup->gpsLogInButtonGraphics(), {0, -39}},
        {popup->languageChangeButtonGraphics(), {-132, -121}}, {popup->iCloudSettingButtonGraphics(), {-132, -183}},
        {popup->redeemCodeButtonGraphics(), {132, -121}}, {popup->resetProgressButtonGraphics(), {132, -183}},
        {popup->privacyButtonGraphics(), {-132, -248}},   {popup->exitButtonGraphics(), {132, -248}},
    };
    for (const auto& [button, place] : places) {
        ASSERT_TRUE(button);
        EXPECT_EQ(button->position(), place) << button->type();
    }
    EXPECT_EQ(popup->closeContainer()->position(), engine::Vec2(296, 276));
    auto notice = GNUtils::createSprite();
    popup->addCloudOutOfSyncIcon(notice);
    EXPECT_EQ(notice->position(), engine::Vec2(-132 - 130 - 15, -183));
}

// In the Amazon build there is no cloud save and no sign-in, and privacy and exit move.
TEST_F(SettingsPopupTest, TheAmazonBuildHasNoCloudSaveNorSignIn) {
    Jvm::setSetting("amazonBuild", "true");
    auto popup = SettingsPopup::create();
    EXPECT_FALSE(popup->iCloudSettingButtonGraphics());
    EXPECT_FALSE(popup->gpsLogInButtonGraphics());
    EXPECT_FALSE(popup->gpsLogOutButtonGraphics());
    EXPECT_EQ(popup->privacyButtonGraphics()->position(), engine::Vec2(-132, -183));
    EXPECT_EQ(popup->exitButtonGraphics()->position(), engine::Vec2(0, -248));
    auto notice = GNUtils::createSprite();
    popup->addCloudOutOfSyncIcon(notice);
    EXPECT_EQ(notice->parent(), nullptr);
}

// Pictures for a person: build/pictures/title_after_sequence.png and title_settings_open.png.
TEST_F(SettingsPopupTest, PicturesShowTheTitleAndTheOpenSettingsPopup) {
    returningPlayer();
    open();
    harness.stepSeconds(6);
    ASSERT_TRUE(menu->titleStarted());
    ASSERT_TRUE(harness.renderPNG(picturePath("title_after_sequence")));
    engine::Image title;
    ASSERT_TRUE(engine::readPng(picturePath("title_after_sequence"), title));
    // The play button has risen to its place, at the window's centre: 54 + 36 + 75 points up on a 768-high window,
    // less 44/128 of the 48 points this one lacks.
    const float playY = (720.0f - 768) * 44 / 128 + 54 + 36 + 75;
    EXPECT_EQ(menu->buttonData(MainMenu::kPlayButton)->getContainerNode()->position(), engine::Vec2(640, playY));
    // Its title's glyphs lie about that point (the built-in glyphs leave gaps between letters).
    bool lit = false;
    for (int dy = -8; dy <= 8; dy += 4)
        for (int dx = -8; dx <= 8; dx += 4) lit = lit || litNear(title, 640 + dx, int(playY) + dy);
    EXPECT_TRUE(lit);
    EXPECT_EQ(menu->characterContainer()->scaleX(), 1 + 0.15f * (720.0f - 768) / 128);

    tapButton(MainMenu::kSettingsButton);
    harness.stepSeconds(0.3f);
    ASSERT_TRUE(harness.renderPNG(picturePath("title_settings_open")));
    engine::Image open;
    ASSERT_TRUE(engine::readPng(picturePath("title_settings_open"), open));
    // The sounds row sits 171 points above the window's centre, over the dim layer.
    EXPECT_TRUE(litNear(open, 640, 360 + 171));
    EXPECT_TRUE(menu->settingsPopup()->isVisible());
}

} // namespace
