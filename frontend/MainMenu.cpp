/*
 * Sets up the title scene in init, then reacts through event listeners and a per-frame update. The
 * order in init matters: later children are drawn over earlier ones, and later steps use nodes
 * that earlier ones made, as the out-of-sync notice does with the settings button and popup. The
 * flags in menu_flags outlast the scene, so a later menu does not start the online services or
 * show the title picture again. Button data is kept in _buttons by id. An Amazon build leaves out
 * the sign-in, sign-out, achievement, leaderboard and cloud save buttons.
 */
#include "frontend/MainMenu.h"

#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/DravikMathUtil.h"
#include "app/GNUtils.h"
#include "app/GameSettings.h"
#include "app/GameState.h"
#include "app/HardwareDetection.h"
#include "app/LoaderScene.h"
#include "app/ResetRegistry.h"
#include "app/SoundPlayer.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "app/TimerController.h"
#include "engine/director/Director.h"
#include "engine/events/EventListener.h"
#include "engine/labels/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/ShapeNode.h"
#include "frontend/CreditsLayer.h"
#include "frontend/GDPRPopup.h"
#include "frontend/SettingsPopup.h"
#include "platform/GNLOG.h"
#include "platform/JNIDevice.h"
#include "services/AnalyticsHelper.h"
#include "services/AnalyticsTracker.h"
#include "services/FirebaseAnalyticsHelper.h"
#include "services/FirebaseAppHelper.h"
#include "services/FirebaseCloudMessagingHelper.h"
#include "services/FirebaseRCHelper.h"
#include "services/GameCenterHelper.h"
#include "services/IAPHelper.h"
#include "services/IAPInfo.h"
#include "services/IronSourceHelper.h"
#include "services/TapjoyHelper.h"
#include "state/CloudUtil.h"
#include "state/GameData.h"
#include "state/GameDataForGeneralInfo.h"
#include "ui/ButtonGraphics.h"
#include "ui/GNButtonData.h"

#include <cstdlib>

namespace menu_flags {
// Process-wide: false at load and never cleared by a scene.
bool servicesStarted = false;
bool titleShown = false;
bool playPressed = false;
bool twitterVariant = false; // drawn anew by every set-up
} // namespace menu_flags

namespace {

// Registers a way back to the values at load, so a reset makes the next menu act as the first one
// again.
const ResetRegistry::AtLoad resetFlags("MainMenu", [] {
    menu_flags::servicesStarted = menu_flags::titleShown = menu_flags::playPressed = false;
    menu_flags::twitterVariant = false;
});

// rand() as a ratio in [0, 1); in double, since a float rounds the values just below 2^31 up to 1.
double randomRatio() {
    return double(std::rand()) / 2147483648.0;
}

// Callers use the result without a test, hence the fallback to a sprite without a frame name when
// the named one cannot be made; position and anchor are not applied to that one.
std::shared_ptr<engine::Sprite> sprite(const std::string& frame, const engine::Vec2& position = {},
                                       const engine::Vec2& anchor = {0.5f, 0.5f}) {
    std::shared_ptr<engine::Sprite> made = GNUtils::createSprite(frame, position, 1.0f, anchor);
    return made ? made : GNUtils::createSprite();
}

} // namespace

bool MainMenu::servicesStarted() {
    return menu_flags::servicesStarted;
}

bool MainMenu::playPressed() {
    return menu_flags::playPressed;
}

bool MainMenu::twitterVariant() const {
    return menu_flags::twitterVariant;
}

// The scene is handed to the autorelease pool, so a caller that wants to keep it has to run or
// retain it. A scene whose init fails was never pooled and is deleted by hand.
MainMenu* MainMenu::create() {
    auto* scene = new MainMenu();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

MainMenu::~MainMenu() = default;

bool MainMenu::init() {
    TimerController::updateTimeOffset();
    if (!Scene::init()) return false;
    setClearsBackground(false);
    scheduleFrameUpdate();
    const engine::Size window = HardwareDetection::realWinSize();
    const auto margins = HardwareDetection::UIMargins(); // left, right, top, bottom
    _safeLeft = margins[0];
    // Insets become coordinates counted from the left and the bottom: a window 1334 wide with a
    // right margin of 44 gives 1290.
    _safeRight = window.width - margins[1];
    _safeTop = window.height - margins[2];
    _safeBottom = margins[3];
    LoaderScene::loadTexturesForMainMenu();

    engine::KeyListener* keys = engine::KeyListener::create();
    keys->released = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    _listeners.push_back(GNUtils::addEventListenerWithSceneGraphPriority(keys, this));
    if (!menu_flags::servicesStarted) {
        // The flag outlives this scene, so coming back to the menu does not initialise the
        // services a second time.
        menu_flags::servicesStarted = true;
        startOnlineServices();
    }
    menu_flags::twitterVariant = randomRatio() < 0.33;
    GNUtils::setUserInteractionEnabled(this, true);
    const float s = HardwareDetection::UIScale();
    _marginX = 36 * s;
    _marginY = 22 * s;
    _backKeyEnabled = true;
    // Added first, so that it lies behind the buttons, the credits and the popup.
    buildBackgroundAndCharacters();

    _uiLayer = gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
    addChild(_uiLayer.get());
    _createUIButtonWithId(kPlayButton, ButtonGraphicTypes(93));
    _createUIButtonWithId(kPublisherLogo, std::string("Quarrin_Logo_White_Filled.png"));
    _createUIButtonWithId(kRecordingNotice, std::string("rec_notice.png"));
    _createUIButtonWithId(kSocialFigure, ButtonGraphicTypes(110));
    _createUIButtonWithId(kSettingsButton, ButtonGraphicTypes(92));
    const bool amazon = JNI::isAmazonBuild();
    if (!amazon) {
        _createUIButtonWithId(kAchievementsButton, ButtonGraphicTypes(82));
        _createUIButtonWithId(kLeaderboardButton, ButtonGraphicTypes(83));
        if (!_leftScene) checkGpsStatus();
    }
    listen("GAME_CENTER_STATUS_CHANGED", [] {});
    buildDebugLabels();

    DebugVariables& switches = *DebugVariables::sharedVariables();
    // 51 of 255 is a fifth, so the notice stays faintly visible while recording is off.
    if (_recordingNotice && !switches.recordingEnabled) _recordingNotice->setOpacity(51);
    // The free space is divided down from bytes to gibibytes: 3221225472 bytes give 3, which
    // passes, while exactly 2 does not.
    if (_recordingNoticeContainer)
        _recordingNoticeContainer->setVisible(switches.recordButtonEnabled &&
                                              switches.getFreeSpace() / (1024.0f * 1024 * 1024) > 2);
    buildCredits();

    // Added between the menu and the settings popup: when shown it covers the buttons and credits
    // but not the popup. The raw pointer is for use, and the holder keeps the node alive.
    _dimLayer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255));
    _dimLayer->setOpacity(0);
    _dimLayer->setVisible(false);
    _dimLayerHolder = gn_vantic_allocator<engine::Node>::wrap(_dimLayer);
    addChild(_dimLayer);
    buildSettingsPopup();

    CloudUtil::sharedUtil()->start();
    GameCenterHelper::sharedHelper();
    GameData::sharedData()->updateAchievements();
    listen("kCloudUserWantsToLoadFromCloud", [this] { _playerWantsToLoadFromICloud(); });
    // A version answer that flags an update shows the popup once; the gate stays shut until "Later".
    listen("version_check_response_event", [this] {
        if (AnalyticsTracker::instance().versionNoticePending()) showVersionPopupOnce();
    });

    if (switches.releaseBuild && !menu_flags::titleShown) {
        buildTitleImage();
    } else {
        _titleStarted = true;
        auto state = GameState::sharedState();
        // The flag is cleared as it is read, so one cloud load opens the success popup once,
        // however often the menu is built afterwards.
        if (state->cloudProgressLoaded) {
            state->cloudProgressLoaded = false;
            _cloudLoaded = true;
            CloudUtil::sharedUtil()->openCloudLoadedSuccessfullyPopup();
        }
    }
    const bool notice = CloudUtil::sharedUtil()->shouldDisplayNoticeIcon();
    GNLOG::LOG("MainMenu: the cloud save %s",
               notice ? "is out of sync; the settings button shows a notice" : "is in sync");
    // Has to come after the settings button and buildSettingsPopup, since a notice is placed on
    // both.
    if (notice) _showCloudOutOfSyncIcon();
    if (switches.recordingEnabled) GameSettings::sharedSettings()->updateMusic(false);
    if (switches.firstMapTutorialDoneOnMenu) GameData::sharedData()->updateTutorialAsCompleted("jjdibdsf6");
    listen("DID_ENTER_FOREGROUND", [this] { enteredForeground(); });
    listen("GOOGLE_PLAY_STATUS_CHANGED", [this] { gpsStatusChanged(); });
    if (amazon) {
        CloudUtil::sharedUtil()->preloadDataFromCloud();
    } else if (!GameCenterHelper::sharedHelper()->handleGooglePlayAutologin() && !notice) {
        JNI::ShowRateDialogIfMeetsConditions();
    }
    // Set after the test for the title picture; set any earlier, that picture would never be
    // built.
    menu_flags::titleShown = true;
    if (switches.safeUIAreaShown) drawUISafeArea();
    return true;
}

void MainMenu::startOnlineServices() {
    const DebugVariables& switches = *DebugVariables::sharedVariables();
    gn::FirebaseAppHelper::sharedHelper()->initializeFireBaseApp();
    FirebaseCloudMessagingHelper::sharedHelper()->initCloudMessagingConfig();
    if (!switches.analyticsOff) AnalyticsHelper::initializeHelper();
    IAPInfo::sharedInfo();
    IAPHelper::sharedHelper();
    auto remote = FirebaseRCHelper::sharedHelper();
    // The defaults give the parameters a value until the fetch, which needs the network, has
    // brought new ones.
    remote->initRemoteConfig();
    remote->setDefaults();
    remote->fetchValues();
    if (!switches.adsOff) IronSourceHelper::sharedHelper()->initSDK();
    auto firebaseAnalytics = FirebaseAnalyticsHelper::sharedHelper();
    firebaseAnalytics->initAnalytics();
    firebaseAnalytics->setUserPropertyLevel(GameData::sharedData()->playerLevel());
    const std::string country = AnalyticsTracker::instance().getResponseValue("country");
    // Without a known country the property is left alone rather than reported as "unknown".
    if (country != "unknown") firebaseAnalytics->setUserPropertyCountry(country);
    TapjoyHelper::sharedHelper()->initSDK();
    TimerController::updateTimeOffset();
    // An inaudible first play of the click sound.
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("menu_select.aifc", 0.0001f);
}

void MainMenu::buildBackgroundAndCharacters() {
    const engine::Size window = HardwareDetection::realWinSize();
    const float s = HardwareDetection::UIScale();
    const float designHeight = engine::Director::shared().windowSize().height;
    _background = sprite("mainmenu_bg_gradient.png", {0, 0}, {0, 0});
    // The factors fill the window from a picture of 20 by 768 points: a window of 1000 by 768
    // stretches it 50 times across and leaves its height alone.
    _background->setScale(window.width / 20, window.height / 768);
    addChild(_background.get());

    _characterContainer = sprite("empty_mainmenu.png", {window.width / 2, window.height / 2 + 30 * s}, {0, 0});
    // Grows or shrinks by 0.15 for each 128 points of design height above or below 768: 896 gives
    // 1.15, 640 gives 0.85.
    _characterContainer->setScale(1 + 0.15f * (designHeight - 768) / 128);
    addChild(_characterContainer.get());
    // A point low on the picture and centred across, so that scaling or skewing a figure leaves
    // this lower point in place.
    const engine::Vec2 figureAnchor(0.5f, 13.0f / 70);
    _logoGlow = sprite("logo_glow.png");
    _logoGlow->setScale(2);
    _dobb = sprite("mainmenu_dobb.png", HardwareDetection::scalePoint({78, 56}), figureAnchor);
    _quix = sprite("mainmenu_quix.png", HardwareDetection::scalePoint({-60, 25}), figureAnchor);
    _gameLogo = sprite("game_logo.png");
    // This is also the drawing order: the glow behind, the two figures next, the logo in front.
    for (const auto& child : {_logoGlow, _dobb, _quix, _gameLogo}) _characterContainer->addChild(child.get());

    const std::string localizedName = TextManager::sharedManager()->localizedGameName();
    if (!localizedName.empty()) {
        if (auto name = TextContainer::create(localizedName, TextStyles(0), 0.5f, false, 420,
                                              TextContainer::TextHAlignment::Center,
                                              TextContainer::TextVAlignment::Top)) {
            name->setPosition(0, -100);
            _characterContainer->addChild(name.get());
        }
        // The logo shrinks and moves up by 20 to make room for the localized name under it.
        _gameLogo->setScale(0.8f);
        _gameLogo->setPosition(0, 20);
    }
    _dobbSwayNegative = true;
    _skewQUIX();
    _skewDobb();

    // Fonts warmed up off screen, so the first real text does not wait for them.
    std::vector<const char*> fonts = {"double_font.fnt", "number_font.fnt"};
    if (!TextManager::sharedManager()->isEnglish()) fonts.push_back("double_title_font.fnt");
    for (const char* font : fonts) {
        engine::Label* warmUp = engine::Label::createWithBMFont(font, "");
        warmUp->setPosition(-5000, 0);
        addChild(warmUp);
    }
}

// The beta line appears when either menu option is on. The statistics need a build that is not a
// release and the route option off, so the two labels can be seen together when the shortcut
// option alone is on.
void MainMenu::buildDebugLabels() {
    const DebugVariables& switches = *DebugVariables::sharedVariables();
    const engine::Size window = HardwareDetection::realWinSize();
    auto data = GameData::sharedData();
    if (switches.menuRouteOption || switches.menuShortcutOption) {
        engine::Label* beta = engine::Label::createWithBMFont(
            "double_font.fnt", GNUtils::sprintf("CONFIDENTIAL BETA BUILD v%s", data->currentGameVersionString().c_str()));
        beta->setScale(0.4f);
        beta->setPosition(window.width / 2, _marginY);
        beta->setAnchorPoint(engine::Vec2(0.5f, 0));
        addChild(beta);
    }
    if (switches.releaseBuild || switches.menuRouteOption) return;
    const auto general = data->getGeneralInfo();
    // Turns each number into text, so every placeholder is a plain %s whatever the counter's type.
    // The temporary strings live to the end of the full expression, so their c_str() pointers hold
    // during the call.
    auto n = [](long long value) { return std::to_string(value); };
    // The arguments must stay in the order of the placeholders. The lifetime earned plutonium is a
    // sum of two counters, one for zombies and one for level-ups.
    const std::string stats = GNUtils::sprintf_long(
        "Debug stats\n\nLevel: %s\n\nZombies caught lifetime: %s\n\nLifetime earned cash: %s\nEarned cash since "
        "levelup: %s\nLifetime spent cash: %s\nSpent cash since levelup: %s\n\nLifetime earned plutonium: %s\nSpent "
        "plutonium: %s\nSpent plutonium since levelup: %s\n\nLifetime bought cash: %s\nBought cash since levelup: "
        "%s\n\nLifetime bought plutonium: %s\nBought plutonium since levelup: %s\n\nHunt count since levelup:%s\nHunt "
        "count lifetime:%s",
        n(data->playerLevel()).c_str(), n(general->zombiesCaughtTotal).c_str(), n(general->cashEarnedTotal).c_str(),
        n(general->cashEarnedSinceLevelup).c_str(), n(general->cashSpentTotal).c_str(),
        n(general->cashSpentSinceLevelup).c_str(),
        n(general->premiumCurrencyFromZombies + general->premiumCurrencyFromLevelups).c_str(),
        n(general->premiumCurrencySpentTotal).c_str(), n(general->premiumCurrencySpentSinceLevelup).c_str(),
        n(general->cashBoughtTotal).c_str(), n(general->cashBoughtSinceLevelup).c_str(),
        n(general->premiumCurrencyBoughtTotal).c_str(), n(general->premiumCurrencyBoughtSinceLevelup).c_str(),
        n(general->levelStartsSinceLevelup).c_str(), n(general->levelStartsTotal).c_str());
    engine::Label* label = engine::Label::createWithBMFont("double_font.fnt", stats, engine::TextHAlign::Right);
    label->setScale(0.2f);
    label->setPosition(window.width - 10, window.height / 2);
    label->setAnchorPoint(engine::Vec2(1, 0.5f));
    label->setOpacity(76);
    addChild(label);
}

void MainMenu::buildCredits() {
    const engine::Size window = HardwareDetection::realWinSize();
    _creditsLayer = CreditsLayer::create();
    if (_creditsLayer) {
        _creditsLayer->setPosition(window.width / 2, window.height / 2);
        addChild(_creditsLayer.get());
    }
    _creditsClose = sprite("empty_general_hud.png", {_safeRight - 100, _safeTop - 100}, {0, 0});
    addChild(_creditsClose.get());
    std::shared_ptr<engine::Sprite> close = sprite("zombie_list_close_button.png");
    _creditsClose->addChild(close.get());
    // Close control 9 closes the credits.
    auto data = GNButtonData::create();
    data->updateButtonWithSize(DravikMathUtil::centeredRectFromWidth(90, 90), _creditsClose, close, kCreditsClose, 0);
    data->addOnButtonActionListener([this](engine::Ref*) { _creditsClosed(); }, true);
    _buttons[kCreditsClose] = data;
    _creditsClose->setVisible(false);
}

void MainMenu::buildSettingsPopup() {
    const engine::Size window = HardwareDetection::realWinSize();
    _settingsPopup = SettingsPopup::create();
    // Without a popup its buttons are not made either, so code that uses _settingsPopup has to
    // test it, as update and the notice code do.
    if (!_settingsPopup) return;
    _settingsPopup->setPosition(window.width / 2, window.height / 2);
    addChild(_settingsPopup.get());
    _settingsPopup->setVisible(false);
    const bool amazon = JNI::isAmazonBuild();
    SettingsPopup& popup = *_settingsPopup;
    _createUIButtonWithId(kSoundsToggle, popup.soundButtonGraphics());
    _createUIButtonWithId(kMusicToggle, popup.musicButtonGraphics());
    _createUIButtonWithId(kNotificationsToggle, popup.notificationsButtonGraphics());
    _createUIButtonWithId(kResetProgressButton, popup.resetProgressButtonGraphics());
    if (!amazon) _createUIButtonWithId(kCloudSaveButton, popup.iCloudSettingButtonGraphics());
    _createUIButtonWithId(kLanguageButton, popup.languageChangeButtonGraphics());
    _createUIButtonWithId(kRedeemCodeButton, popup.redeemCodeButtonGraphics());
    _createUIButtonWithId(kPrivacyButton, popup.privacyButtonGraphics());
    _createUIButtonWithId(kExitButton, popup.exitButtonGraphics());
    if (!amazon) {
        _createUIButtonWithId(kSignInButton, popup.gpsLogInButtonGraphics());
        _createUIButtonWithId(kSignOutButton, popup.gpsLogOutButtonGraphics());
    }
    auto close = GNButtonData::create();
    close->updateButtonWithSize(DravikMathUtil::centeredRectFromWidth(90, 90), popup.closeContainer(),
                                popup.closeSprite(), kSettingsClose);
    close->addOnButtonActionListener([this](engine::Ref*) { _settingsClosed(); }, true);
    // The map keeps the button data alive past this function and lets buttonData find it by id.
    _buttons[kSettingsClose] = close;
}

void MainMenu::update(float dt) {
    // Reached on each frame because init asked for frame updates; the popup gets the time even
    // while it is hidden.
    if (_settingsPopup) _settingsPopup->update(dt);
}

// The listener is kept in _listeners. Handlers that capture this are valid while the scene lives,
// so the listeners must not outlast it.
void MainMenu::listen(const std::string& event, std::function<void()> handler) {
    _listeners.push_back(GNUtils::addCustomEventListenerCallWithVoid(event, std::move(handler)));
}

GNButtonData* MainMenu::buttonData(int buttonId) const {
    auto it = _buttons.find(buttonId);
    // Null for an unknown id. The map keeps its ownership, so the pointer is good until the entry
    // is replaced or the scene goes.
    return it == _buttons.end() ? nullptr : it->second.get();
}

// Makes a new icon at each call, since a node can hang under one parent and the notice is needed
// in two places.
std::shared_ptr<engine::Sprite> MainMenu::_iconForOutOfSync() {
    std::shared_ptr<engine::Sprite> frame = sprite("empty_general_hud.png", {0, 0}, {0, 0});
    frame->addChild(sprite("zombie_list_zombie_count_bg.png").get());
    engine::Label* mark = engine::Label::createWithBMFont("double_font.fnt", "!");
    mark->setAnchorPoint(engine::Vec2(0.5f, 0.4f));
    mark->setScale(0.6f);
    mark->setPosition(0, 2);
    frame->addChild(mark);
    return frame;
}

void MainMenu::_showCloudOutOfSyncIcon() {
    if (_settingsPopup) _settingsPopup->addCloudOutOfSyncIcon(_iconForOutOfSync());
    GNButtonData* settings = buttonData(kSettingsButton);
    if (!settings || !settings->getContainerNode()) return;
    const float s = HardwareDetection::UIScale();
    std::shared_ptr<engine::Sprite> notice = _iconForOutOfSync();
    notice->setScale(0.8f * s);
    engine::Node* button = settings->getContainerNode().get();
    button->setScale(s);
    const engine::Size size = button->contentSize();
    // Near the button's upper right corner, 6 scaled points in: a button of 80 by 80 at (100, 50)
    // with s = 1 gives (134, 84). The button's own position is used as it stands, so it has to be
    // in the same space as the children of _uiLayer.
    notice->setPosition(button->position().x + size.width * 0.5f * s - 6 * s,
                        button->position().y + size.height * 0.5f * s - 6 * s);
    _uiLayer->addChild(notice.get());
}

void MainMenu::drawUISafeArea() {
    const engine::Rect safe = HardwareDetection::realWinSizeSafe();
    engine::ShapeNode* outline = engine::ShapeNode::create();
    outline->drawRect(safe.origin, engine::Vec2(safe.maxX(), safe.maxY()), engine::Color4F(1, 0, 0, 1));
    addChild(outline);
}

float MainMenu::_screenHeightDifference() const {
    // Positive on a design height below 768: 640 gives 128, while 896 gives -128.
    return 768 - engine::Director::shared().windowSize().height;
}
