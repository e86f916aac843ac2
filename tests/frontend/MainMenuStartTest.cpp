#include "app/GNUtils.h"
#include "app/SceneIds.h"
#include "app/SceneInfo.h"
#include "app/SoundPlayer.h"
#include "engine/nodes/Sprite.h"
#include "frontend/GDPRPopup.h"
#include "frontend/SettingsPopup.h"
#include "services/AnalyticsTracker.h"
#include "services/IronSourceHelper.h"
#include "services/TapjoyHelper.h"
#include "tests/frontend/MainMenuFixture.h"
#include "tests/support/SoundsPlayed.h"
#include "ui/GNButtonData.h"

#include <vector>

namespace {

using testing_support::soundsPlayed;

// Lines of the log in order; the index of the first holding the fragment at or after `from`, or -1.
int lineOf(const std::vector<std::string>& lines, const std::string& fragment, int from = 0) {
    for (size_t i = size_t(from); i < lines.size(); ++i)
        if (lines[i].find(fragment) != std::string::npos) return int(i);
    return -1;
}

// The services start once a process, in their order; only the first title scene shows the title image and waits
// for its gate, a later one is usable at once.
TEST_F(MainMenuTest, TheFirstTitleStartsTheServicesOnceInOrderAndShowsTheTitleImage) {
    open();
    const std::vector<std::string> lines = log.lines();
    int at = -1;
    for (const char* step : {"InitCloudMessagingConfig", "InitRemoteConfig", "FirebaseRCWrapper: Fetch...",
                             "JNI::isSignedIn() returned"}) {
        const int next = lineOf(lines, step, at + 1);
        EXPECT_GT(next, at) << step;
        at = next;
    }
    EXPECT_TRUE(IronSourceHelper::sharedHelper()->isSdkStarted());
    EXPECT_TRUE(MainMenu::servicesStarted());
    ASSERT_NE(menu->titleImage(), nullptr);
    EXPECT_EQ(menu->titleLayer()->z(), MainMenu::kTitleLayerZ);
    EXPECT_FALSE(menu->titleStarted());
    EXPECT_FALSE(menu->backKeyEnabled());

    log.clear();
    open();
    EXPECT_EQ(count("InitRemoteConfig"), 0);
    EXPECT_EQ(menu->titleImage(), nullptr);
    EXPECT_TRUE(menu->titleStarted());
    EXPECT_TRUE(menu->backKeyEnabled());
    harness.stepSeconds(5);
    EXPECT_EQ(menu->consentPopup(), nullptr) << "no consent step on a later title";
}

// With consent given: the image zooms for 3 s, the gate passes at 3.0 s with one login event, the image slides out
// and the back key works from 3.5 s, and the play button rises and pulses by 4.52 s, with the title music.
TEST_F(MainMenuTest, WithConsentTheGateOpensAtThreeSecondsIntoTheSequence) {
    returningPlayer();
    open();
    engine::Sprite* image = menu->titleImage();
    const float k = image->scaleX() / 1.03f;
    harness.stepSeconds(2.9f);
    EXPECT_FALSE(menu->titleStarted());
    EXPECT_EQ(count("login"), 0);
    harness.stepSeconds(0.15f);
    EXPECT_TRUE(menu->titleStarted());
    EXPECT_NEAR(image->scaleX(), k, 1e-3);
    EXPECT_EQ(count("login"), 1) << "one login event, right after the gate";
    EXPECT_FALSE(menu->backKeyEnabled());
    harness.stepSeconds(0.45f);
    EXPECT_TRUE(menu->backKeyEnabled());
    EXPECT_NEAR(menu->titleLayer()->position().y, menu->titleImageHeight(), 1e-3);
    EXPECT_EQ(soundsPlayed("catch_zombies_start.aifc"), 1);
    EXPECT_EQ(SoundPlayer::sharedPlayer()->currentMusicId(), MusicIds(3));
    harness.stepSeconds(1.1f);
    EXPECT_TRUE(menu->buttonData(MainMenu::kPlayButton)->isHighlighted());
    harness.stepSeconds(2);
    EXPECT_EQ(count("login"), 1);
}

// A new player who has given consent skips the sequence: no slide, no music, the kiosk about 0.2 s after the gate.
TEST_F(MainMenuTest, ANewPlayerGoesStraightToTheKioskAfterTheGate) {
    GameData::sharedData()->setGDPRCached();
    open();
    harness.stepSeconds(3.1f);
    EXPECT_EQ(SceneInfo::sharedInfo()->targetScene, 0);
    harness.stepSeconds(0.2f);
    EXPECT_EQ(SceneInfo::sharedInfo()->targetScene, SceneIdKiosk);
    EXPECT_TRUE(menu->hasLeftScene());
    EXPECT_EQ(SoundPlayer::sharedPlayer()->currentMusicId() == MusicIds(3) ? 1 : 0, 0) << "no title music";
    EXPECT_NEAR(menu->titleLayer()->position().y, 0, 1e-3) << "no slide";
    EXPECT_EQ(count("login"), 1);
}

// Without consent the locale goes back to the platform and the consent popup opens at 4.5 s; the title waits for
// Resume, which the accepted consent calls.
TEST_F(MainMenuTest, WithoutConsentThePopupOpensAtFourAndAHalfSecondsAndAcceptingResumes) {
    GameData::sharedData()->setPlayerLevel(5);
    for (const char* id : {"jjdibdsf2", "jjdibdsf4", "jjdibdsf5"}) GameData::sharedData()->updateTutorialAsCompleted(id);
    open();
    harness.stepSeconds(4.4f);
    EXPECT_EQ(menu->consentPopup(), nullptr);
    harness.stepSeconds(0.2f);
    ASSERT_NE(menu->consentPopup(), nullptr);
    EXPECT_TRUE(menu->consentPopup()->isVisible());
    EXPECT_TRUE(menu->consentPopup()->IsActive());
    EXPECT_EQ(menu->consentPopup()->z(), MainMenu::kTitleLayerZ + 1);
    EXPECT_FALSE(menu->titleStarted());
    EXPECT_EQ(count("login"), 0);
    // While it asks, play does nothing.
    tapButton(MainMenu::kPlayButton);
    tapButton(MainMenu::kSettingsButton);
    EXPECT_FALSE(menu->hasLeftScene());
    EXPECT_FALSE(menu->settingsPopup()->isVisible());

    menu->consentPopup()->acceptGDPRPopup(true);
    EXPECT_TRUE(GameData::sharedData()->isGDPRCached());
    EXPECT_FALSE(menu->consentPopup()->IsActive());
    EXPECT_TRUE(menu->titleStarted());
    EXPECT_EQ(count("login"), 1);
}

// An update flagged by the version answer shows the popup once and holds the gate; "Later" opens it.
TEST_F(MainMenuTest, AFlaggedUpdateHoldsTheGateUntilLater) {
    returningPlayer();
    open();
    auto& tracker = AnalyticsTracker::instance();
    tracker.setVersionSuggestion(true);
    auto popups = [this] {
        int n = 0;
        for (engine::Node* child : menu->children()) n += child->typeName() == "VersionConflictPopup";
        return n;
    };
    GNUtils::dispatchCustomEvent("version_check_response_event");
    GNUtils::dispatchCustomEvent("version_check_response_event");
    EXPECT_EQ(popups(), 1);
    harness.stepSeconds(3.5f);
    EXPECT_EQ(popups(), 1) << "the gate finds the flag: the popup is already up";
    EXPECT_FALSE(menu->titleStarted());
    EXPECT_EQ(count("login"), 0);
    menu->versionOk(); // "Later"
    EXPECT_TRUE(menu->titleStarted());
    EXPECT_FALSE(tracker.getVersionSuggestion());
    EXPECT_EQ(count("login"), 1);
}

// A required update flagged when the gate runs: the popup comes and stays, and nothing under it can be pressed.
TEST_F(MainMenuTest, ARequiredUpdateShowsThePopupAtTheGateAndKeepsTheTitleShut) {
    returningPlayer();
    open();
    AnalyticsTracker::instance().setVersionConflict(true);
    harness.stepSeconds(3.1f);
    int popups = 0;
    for (engine::Node* child : menu->children()) popups += child->typeName() == "VersionConflictPopup";
    EXPECT_EQ(popups, 1);
    EXPECT_FALSE(menu->titleStarted());
    harness.stepSeconds(3);
    harness.keyBack();
    EXPECT_EQ(count("NativeDialog"), 0);
    EXPECT_FALSE(menu->titleStarted());
}

} // namespace
