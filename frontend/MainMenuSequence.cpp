/*
 * Takes the player from the title image to the live main menu. A timer started with the image ends
 * in a gate, which stays shut while a version conflict or suggestion is flagged and then asks
 * whether consent is recorded. From there the path leads either through the consent popup or
 * straight to _showMainMenu, which skips to the intro for a new player or slides the title away
 * and starts the logo animation. The flags _titleDelayFinished, _titleStarted and
 * _versionPopupShown let the timer and the popups arrive in different orders without opening the
 * menu twice.
 */
#include "frontend/MainMenu.h"

#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/HardwareDetection.h"
#include "app/SceneChanger.h"
#include "app/SceneIds.h"
#include "app/SoundPlayer.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "engine/actions/Actions.h"
#include "frontend/GDPRPopup.h"
#include "frontend/SettingsPopup.h"
#include "frontend/VersionConflictPopup.h"
#include "platform/GNLOG.h"
#include "platform/JNIDevice.h"
#include "platform/JNIGameServices.h"
#include "services/AnalyticsTracker.h"
#include "state/GameData.h"
#include "ui/ButtonGraphics.h"
#include "ui/GNButtonData.h"

namespace act = engine::act;

void MainMenu::buildTitleImage() {
    const engine::Size window = HardwareDetection::realWinSize();
    after("delayed_title_graphics_finished", kTitleDelaySeconds, [this](float) { _titleGraphicsDelayFinished(); });
    _titleStarted = false;
    // The back key stays off until the title has slid out; _splashImageAnimatedOut turns it on.
    _backKeyEnabled = false;
    _titleLayer = GNUtils::createSprite("empty_mainmenu.png", engine::Vec2(0, 0), 1.0f, engine::Vec2(0, 0));
    // The layer must exist even if its frame is missing, since the image, the logo and the
    // slide-out all depend on it.
    if (!_titleLayer) _titleLayer = GNUtils::createSprite();
    addChild(_titleLayer.get(), kTitleLayerZ);

    _titleImage = GNUtils::createSprite("mainmenu_image.png", engine::Vec2(window.width / 2, window.height / 2), 1.0f,
                                        engine::Vec2(0.5f, 0.5f), true);
    if (_titleImage) {
        // The image covers the window; its longer side is cropped.
        const engine::Size image = _titleImage->contentSize();
        float k = 1;
        // The larger of the two ratios wins. For an 800 by 600 image in a 1000 by 500 window, 0.8
        // is less than 1.2, so k = 1000 / 800 = 1.25 and the image becomes 1000 by 750. An image
        // with a zero side keeps k = 1, which avoids a division by zero.
        if (image.width > 0 && image.height > 0)
            k = image.width / window.width < image.height / window.height ? window.width / image.width
                                                                            : window.height / image.height;
        // The slide-out moves the layer up by this height. It is at least the window's height, so
        // the centred image clears the top edge.
        _titleImageHeight = image.height * k;
        // Starts 3% too large and settles to the covering scale in exactly the time the title is
        // held, so the edges stay covered throughout.
        _titleImage->setScale(1.03f * k);
        _titleImage->run(act::scaleTo(kTitleDelaySeconds, k));
        _titleLayer->addChild(_titleImage.get());
    }
    // The logo is anchored at its bottom centre. With a window width of 1024 and a margin of 10
    // its x is 1024 - 182 - 20 = 822 and its y is 10.
    const float logoX = window.width - 280 * 0.65f - 2 * _marginX, logoY = 2 * _marginX - 10;
    if (auto logo = GNUtils::createSprite("game_logo.png", engine::Vec2(logoX, logoY), 0.65f, engine::Vec2(0.5f, 0))) {
        _titleLayer->addChild(logo.get());
    }
    const std::string localizedName = TextManager::sharedManager()->localizedGameName();
    if (!localizedName.empty())
        if (auto name = TextContainer::create(localizedName, TextStyles(0), 0.325f, false, 280,
                                              TextContainer::TextHAlignment::Center,
                                              TextContainer::TextVAlignment::Top)) {
            name->setPosition(logoX, logoY + 26);
            _titleLayer->addChild(name.get());
        }
}

void MainMenu::_titleGraphicsDelayFinished() {
    // Recorded as a flag because versionOk may come before or after the timer, and whichever comes
    // last opens the gate.
    _titleDelayFinished = true;
    _checkIfTitleDelayFinished();
}

void MainMenu::_checkIfTitleDelayFinished() {
    const AnalyticsTracker& tracker = AnalyticsTracker::instance();
    if (tracker.getVersionConflict() || tracker.getVersionSuggestion()) {
        // Held shut until the player postpones a suggested update; a required one never opens it.
        showVersionPopupOnce();
        return;
    }
    // Stops a second pass once the menu has started, and an early one while the title is still
    // being held.
    if (_titleStarted || !_titleDelayFinished) return;
    passGate();
}

// Consent recorded: the title goes on; otherwise the consent popup first.
void MainMenu::passGate() {
    // Recorded consent leads on at once; without it the menu waits for Resume.
    if (GameData::sharedData()->isGDPRCached()) {
        _showMainMenu();
        AnalyticsTracker::instance().sendLoginEvent();
        return;
    }
    TextManager::changeDefaultLanguageWithOutInit();
    // The popup comes up 1.5 seconds later, over the title image, which is still in place.
    after("privacy_policy", 1.5f, [this](float) { openPrivacyPolicy(); });
}

void MainMenu::showVersionPopupOnce() {
    if (_versionPopupShown) return;
    // Set before the popup is shown, so a further check while it is open cannot stack another one.
    _versionPopupShown = true;
    versionCheck();
}

// If the title delay is over, the gate opens now. If not, clearing the flags is what lets the
// timer's own check through later.
void MainMenu::versionOk() {
    if (!_titleStarted && _titleDelayFinished) passGate();
    AnalyticsTracker& tracker = AnalyticsTracker::instance();
    tracker.setVersionConflict(false);
    tracker.setVersionSuggestion(false);
}

void MainMenu::versionCheck() {
    VersionConflictPopup::showOver(this, this);
}

void MainMenu::openPrivacyPolicy() {
    // At most one consent popup is made. The pointer stays set, and the play and settings buttons
    // ask it whether it is active.
    if (_consentPopup) return;
    _consentPopup = GDPRPopup::create(this);
    if (!_consentPopup) return;
    const engine::Size window = HardwareDetection::realWinSize();
    // One above the title layer, which would otherwise cover the popup.
    addChild(_consentPopup.get(), (_titleLayer ? _titleLayer->z() : kTitleLayerZ) + 1);
    _consentPopup->setPosition(window.width / 2, window.height / 2);
    _consentPopup->setVisible(false);
    _consentPopup->animateIn();
    _consentPopup->setVisible(true);
    GNLOG::LOG("MainMenu: the consent popup asks for the player's consent");
}

// Takes the same two steps as passGate does for recorded consent, without looking at the record
// again.
void MainMenu::Resume() {
    _showMainMenu();
    AnalyticsTracker::instance().sendLoginEvent();
}

void MainMenu::_showMainMenu() {
    AnalyticsTracker& tracker = AnalyticsTracker::instance();
    tracker.setVersionConflict(false);
    tracker.setVersionSuggestion(false);
    const DebugVariables& switches = *DebugVariables::sharedVariables();
    bool skip = false;
    // A player at level 1 with the tutorial undone is sent to the intro, provided menuOptionB and
    // menuOptionC are both off. Reaching level 2 or finishing the tutorial brings up the menu
    // instead. With neither releaseBuild nor menuRouteOption set, the menu always shows.
    if (switches.releaseBuild || switches.menuRouteOption) {
        auto data = GameData::sharedData();
        skip = !data->isTutorialCompleted("jjdibdsf2") && data->playerLevel() == 1 && !switches.menuOptionB &&
               !switches.menuOptionC;
    }
    if (skip) {
        // This is a repeating timer, so _skipToIntro has to cancel it. The title layer stays up
        // and _titleStarted stays false on this path.
        every("delayed_skip_to_intro", 0.2f, [this](float) { _skipToIntro(); });
        return;
    }
    // After 0.1 seconds of rest and a slide of 0.4 seconds, the back key comes on about half a
    // second after the menu starts.
    if (_titleLayer)
        _titleLayer->run(act::sequence({act::delay(0.1f),
                                        act::sineIn(act::moveTo(0.4f, engine::Vec2(0, _titleImageHeight))),
                                        act::call([this] { _splashImageAnimatedOut(); })}));
    _titleStarted = true;
    // Starts the music only when none is set, so a tune that is already playing is not restarted.
    if (SoundPlayer::sharedPlayer()->currentMusicId() == MusicIdNone)
        SoundPlayer::sharedPlayer()->playBackgroundMusic(MusicIds(3));
    _showLogoAnimation();
}

void MainMenu::_skipToIntro() {
    // While settings are bound the scene change is left out, but the timer is cancelled either way
    // and does not try again.
    if (!_settingsBound) {
        leftScene();
        SceneChanger::sharedChanger()->changeScene(SceneIdKiosk);
    }
    cancelTimer("delayed_skip_to_intro");
}

void MainMenu::_splashImageAnimatedOut() {
    _backKeyEnabled = true;
}

// Staggers the entrance by delays alone; the actions run side by side. The characters and the glow
// start at 0.4 seconds, the two figures at 0.82 and 0.96, the play button at 0.96 and the zombie
// at 1.45.
void MainMenu::_showLogoAnimation() {
    after("delayed_logo_sound", 0.1f, [this](float) { _playLogoSound(); });
    auto popUp = [](engine::Node* figure, float delay) {
        figure->setScaleY(0);
        figure->run(act::sequence({act::delay(delay), act::backOut(act::scaleTo(0.28f, 1, 1))}));
    };
    popUp(_quix.get(), 0.82f);
    popUp(_dobb.get(), 0.96f);
    // Read before the scale is set to zero, so the container returns to its own size: from 0.8 it
    // goes to 0, then 0.88, then back to 0.8.
    const float c = _characterContainer->scaleX();
    _characterContainer->setScale(0);
    _characterContainer->run(act::sequence({act::delay(0.4f), act::sineOut(act::scaleTo(0.35f, 1.1f * c)),
                                            act::sineInOut(act::scaleTo(0.14f, c))}));
    _logoGlow->setScale(0);
    _logoGlow->run(act::sequence({act::delay(0.4f), act::backOut(act::scaleTo(0.7f, 2))}));
    _logoGlow->run(act::sineOut(act::rotateBy(2.8f, 360)));

    auto rise = [](engine::Node* node, float delay, std::function<void()> then) {
        // Drops the node by 500 and lifts it by the same amount, so it ends where its creator put
        // it: 114 goes to -386 and back. The button must have its final position before this runs.
        node->setPositionY(node->position().y - 500);
        std::vector<engine::FiniteTimeAction*> steps = {act::delay(delay),
                                                        act::sineOut(act::moveBy(0.56f, engine::Vec2(0, 500)))};
        if (then) steps.push_back(act::call(std::move(then)));
        node->run(act::sequence(steps));
    };
    // Either the button or its container may be absent, and then nothing rises. The highlight
    // follows the lift, 0.96 + 0.56 = 1.52 seconds after the start.
    if (GNButtonData* play = buttonData(kPlayButton); play && play->getContainerNode())
        rise(play->getContainerNode().get(), 0.96f, [this] { _highlightPlayButton(); });
    if (_zombieGraphic) rise(_zombieGraphic.get(), 1.45f, nullptr);
}

void MainMenu::_playLogoSound() {
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("catch_zombies_start.aifc", 1.0f);
}

void MainMenu::_highlightPlayButton() {
    // Looked up again, since a second and a half has passed since the animation was set up.
    if (GNButtonData* play = buttonData(kPlayButton)) play->highlightButton();
}

// Amazon builds only refresh the look. Elsewhere the sign-in callback is registered anew each
// time, and a failed sign-in signs out before the look is refreshed.
void MainMenu::enteredForeground() {
    if (JNI::isAmazonBuild()) {
        if (!_leftScene) refreshSignInLook();
        return;
    }
    JNI::setSignInCallback(whileAlive([this](bool success, std::string) {
        if (!success) JNI::signOut();
        if (!_leftScene) refreshSignInLook();
    }));
}
