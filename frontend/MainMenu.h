#pragma once

#include "app/EventListenerHandle.h"
#include "app/IGNSceneActions.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "frontend/VersionCheckPopupLayer.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class ButtonGraphics;
class CreditsLayer;
class GDPRPopup;
class GNButtonData;
class SettingsPopup;
namespace engine {
class Event;
class LayerColor;
} // namespace engine

// The title scene (scene 1). The first one of a process starts the online services, shows the title image and,
// 3 s later, passes the version and consent gate into the title sequence (or, for a new player, straight into the
// kiosk); every later one is usable at once. It holds the play button and its routing, the settings popup, the
// credits, the platform buttons and the social figure.
class MainMenu : public engine::Scene, public VersionCheckPopupLayer, public IGNSceneActions {
public:
    // Button ids of the title screen and of its settings popup.
    enum ButtonIds : int {
        kPlayButton = 1,
        kPublisherLogo = 7,
        kRecordingNotice = 8,
        kCreditsClose = 9,
        kSocialFigure = 10,
        kAchievementsButton = 12,
        kLeaderboardButton = 13,
        kSettingsButton = 15,
        kCloudSaveButton = 17,
        kLanguageButton = 18,
        kRedeemCodeButton = 19,
        kPrivacyButton = 20,
        kResetProgressButton = 21,
        kSoundsToggle = 22,
        kMusicToggle = 23,
        kNotificationsToggle = 24,
        kSettingsClose = 25,
        kSignInButton = 26,
        kSignOutButton = 27,
        kExitButton = 31,
    };
    static constexpr int kTitleLayerZ = 5000;
    static constexpr int kSwayTag = 499;
    static constexpr float kTitleDelaySeconds = 3.0f;

    // Allocate, init, autorelease; null when init fails.
    static MainMenu* create();
    ~MainMenu() override;

    bool init() override;
    void update(float dt) override;
    std::string typeName() const override { return "MainMenu"; }

    // Declared in slot order.
    void versionCheck() override;
    void leftScene() override;
    virtual void onKeyReleased(engine::KeyCode key, engine::Event* event);
    void _createUIButtonWithId(int buttonId, ButtonGraphicTypes type) override;
    void _createUIButtonWithId(int buttonId, std::shared_ptr<ButtonGraphics> graphic) override;
    void _createUIButtonWithId(int buttonId, std::string spriteName) override;
    void versionOk() override;
    using IGNSceneActions::_createUIButtonWithId;

    // --- version gate and title sequence ---
    void Resume();
    void openPrivacyPolicy();
    void enteredForeground();

    void _playButtonPressed();
    void _playerWantsToLoadFromICloud();
    void _toggleMusic();
    void _toggleSounds();
    void _toggleNotifications();
    void _openSettingsPopup();
    void _settingsClosed();
    void _settingsAnimatedOut();
    void _showCredits();
    void _creditsClosed();
    void checkGpsStatus();
    void gpsStatusChanged();
    void exitGameDialogDismissed(int button);
    void _recButtonPressed();
    void _showMoreGames();
    void _playShowAdButtonPressed();
    void _skewQUIX();
    void _skewDobb();
    void _skewZombie();
    void _gameCenterStatusChanged() {}
    void _checkMoreGamesAvailability() {}
    void _loadDebugToolsState() {}
    float _screenHeightDifference() const;

    void _showCloudOutOfSyncIcon();
    static std::shared_ptr<engine::Sprite> _iconForOutOfSync();
    void drawUISafeArea();

    // --- progress presets (debug/MainMenuPresets.cpp): fixed states of the saved progress for development, tests
    // and trailers; nothing in the game calls them. Each but the intro preset starts from a new game.
    static void _loadPlayerSkipStatus();
    static void _loadPlayerSkipStatusBeach();
    static void _loadPlayerSkipStatusIntro();
    static void _loadKioskTrailerScene();
    static void _loadPlayerDebugStatus();
    static void _loadPlayerDebugStatusSnowStart();
    static void _loadPlayerDebugStatusCityStart();
    static void _loadPlayerDebugStatusCityEnd();
    static void _loadPlayerDebugStatusLagoonEnd();
    static void _loadPlayerDebugStatusForQA();
    // Set by the first preset of their kind in a process; later ones that test them do nothing.
    static bool progressPresetApplied;
    static bool trailerPresetApplied;

    // --- process-wide flags (tests put the process back through the reset registry) ---
    static bool servicesStarted();
    static bool playPressed();

    // --- for owners and tests ---
    GNButtonData* buttonData(int buttonId) const;
    engine::Node* uiLayer() const { return _uiLayer.get(); }
    engine::Sprite* titleLayer() const { return _titleLayer.get(); }
    engine::Sprite* titleImage() const { return _titleImage.get(); }
    engine::Sprite* characterContainer() const { return _characterContainer.get(); }
    engine::Sprite* zombieFigureBase() const { return _zombieBase.get(); }
    SettingsPopup* settingsPopup() const { return _settingsPopup.get(); }
    GDPRPopup* consentPopup() const { return _consentPopup.get(); }
    CreditsLayer* creditsLayer() const { return _creditsLayer.get(); }
    engine::Sprite* creditsClose() const { return _creditsClose.get(); }
    engine::LayerColor* dimLayer() const { return _dimLayer; }
    engine::Sprite* recordingNotice() const { return _recordingNotice.get(); }
    engine::Sprite* recordingNoticeContainer() const { return _recordingNoticeContainer.get(); }
    bool backKeyEnabled() const { return _backKeyEnabled; }
    bool hasLeftScene() const { return _leftScene; }
    bool titleStarted() const { return _titleStarted; }
    bool titleDelayFinished() const { return _titleDelayFinished; }
    bool cloudLoaded() const { return _cloudLoaded; }
    bool creditsOpen() const { return _creditsOpen; }
    bool twitterVariant() const;
    float titleImageHeight() const { return _titleImageHeight; }

protected:
    MainMenu() = default;

private:
    void startOnlineServices();
    void buildBackgroundAndCharacters();
    void buildDebugLabels();
    void buildCredits();
    void buildSettingsPopup();
    void buildTitleImage();
    void buildZombieFigure(ButtonGraphics* graphic);
    void _titleGraphicsDelayFinished();
    void _checkIfTitleDelayFinished();
    void passGate();
    void _showMainMenu();
    void _skipToIntro();
    void _showLogoAnimation();
    void _playLogoSound();
    void _highlightPlayButton();
    void _splashImageAnimatedOut();
    void showVersionPopupOnce();
    void leaveToSettings(void (*selectView)());
    void refreshSignInLook();
    void sway(engine::Node* figure, bool& negative, float baseSeconds, float spreadSeconds, float baseDegrees,
              float spreadDegrees, void (MainMenu::*again)());
    void listen(const std::string& event, std::function<void()> handler);
    // A platform answer that may come after the scene has gone: it runs only while the scene lives.
    template <typename F> auto whileAlive(F fn) {
        return [alive = std::weak_ptr<int>(_alive), fn = std::move(fn)](auto... args) {
            if (!alive.expired()) fn(args...);
        };
    }

    std::map<int, std::shared_ptr<GNButtonData>> _buttons; // by button id
    bool _achievementsSent = false;
    std::vector<EventListenerHandle> _listeners;
    std::shared_ptr<engine::Sprite> _background, _characterContainer, _logoGlow, _dobb, _quix, _gameLogo;
    std::shared_ptr<engine::Sprite> _recordingNotice, _recordingNoticeContainer;
    std::shared_ptr<engine::Node> _uiLayer;
    float _safeRight = 0, _safeLeft = 0, _safeTop = 0, _safeBottom = 0;
    bool _backKeyEnabled = false;
    bool _leftScene = false;
    float _marginX = 0, _marginY = 0;
    float _titleImageHeight = 0;
    bool _settingsBound = false;
    bool _creditsOpen = false;
    bool _titleStarted = false;
    bool _zombieSwayNegative = false, _quixSwayNegative = false, _dobbSwayNegative = false;
    engine::LayerColor* _dimLayer = nullptr;
    std::shared_ptr<engine::Node> _dimLayerHolder;
    std::shared_ptr<engine::Sprite> _titleLayer, _titleImage;
    std::shared_ptr<engine::Sprite> _creditsClose;
    bool _titleDelayFinished = false;
    std::shared_ptr<CreditsLayer> _creditsLayer;
    std::shared_ptr<engine::Sprite> _zombieBase;
    std::shared_ptr<ButtonGraphics> _zombieGraphic;
    std::vector<std::shared_ptr<ButtonGraphics>> _graphics; // the builders' graphics live as long as the scene
    bool _cloudLoaded = false;
    std::shared_ptr<SettingsPopup> _settingsPopup;
    std::shared_ptr<GDPRPopup> _consentPopup;
    bool _versionPopupShown = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
