#pragma once

#include "app/EventListenerHandle.h"
#include "app/GNBase.h"
#include "engine/actions/Action.h"
#include "engine/base/Types.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Node.h"
#include "hud/GameplayPopupTypes.h"
#include "ui/ButtonGraphicTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Event;
class Label;
class Sprite;
} // namespace engine
class ButtonGraphics;
class GameDataForRankInfo;
class GNButtonData;
class GlobalRankMeter;
class LevelInfo;
class PerfectHuntModule;
class PlutoniumProgressBar;
class PopupWatchVideo;
class ScalableBgSprite;
class TextContainer;
class TouchPointInfo;
class ZombieSprite;

// The layer over a paused or finished hunt. The pause screen offers to leave or go on; the level end shows the
// caught zombies popping into the plutonium bar and flying into the kiosk button, the plutonium earned, a video
// that doubles the catch, and for a new league rank first the rank-up screen with its reward. Its buttons send the
// hunt scene the event of the way out they stand for ("GAMEPLAY_POPUP_LEAVE_TO_MAP" and the rest); the scene
// does the rest. Positions are points from the window centre (the centre node), y up.
class GameplayPopup : public GNBase<engine::Node>, public std::enable_shared_from_this<GameplayPopup> {
public:
    enum ButtonIds {
        PauseLeaveButton = 0,
        PauseResumeButton = 1,
        EndMapButton = 2,
        EndKioskButton = 3,
        RankUpClaimButton = 8,
        LeaderboardContinueButton = 9,
        BossRetryButton = 11,
        RankUpVideoButton = 12,
    };
    static constexpr float kBgWidth = 632;
    static constexpr float kBgWidthForLeaderboards = 800;
    // Seconds of the closing before "GAMEPLAY_POPUP_ANIMATED_OUT".
    static constexpr float kAnimateOutSeconds = 0.15f;

    static std::shared_ptr<GameplayPopup> create();
    // The level record may be empty (the pause popup). Empty when the node cannot be made.
    static std::shared_ptr<GameplayPopup> createWithGameplayPopupType(GameplayPopupTypes type,
                                                                      const std::shared_ptr<LevelInfo>& levelInfo);
    // The ending and rank-up texts the scene prepared (or empty pointers).
    static std::shared_ptr<GameplayPopup>
    createWithGameplayPopupType(GameplayPopupTypes type, const std::shared_ptr<LevelInfo>& levelInfo,
                                const std::shared_ptr<engine::Node>& endingText,
                                const std::shared_ptr<engine::Node>& rankUpText);
    ~GameplayPopup() override;

    bool init() override;
    bool initWithGameplayPopupType(GameplayPopupTypes type, const std::shared_ptr<LevelInfo>& levelInfo);
    bool initWithGameplayPopupType(GameplayPopupTypes type, const std::shared_ptr<LevelInfo>& levelInfo,
                                   const std::shared_ptr<engine::Node>& endingText,
                                   const std::shared_ptr<engine::Node>& rankUpText);

    static float bgWidth() { return kBgWidth; }
    static float bgWidthForLeaderboards() { return kBgWidthForLeaderboards; }
    // Texts built before the hunt for languages that show long texts on one line.
    static std::shared_ptr<engine::Node> oneLinerEndingText(bool bossSuccess);
    static std::shared_ptr<engine::Node> rankUpText();

    // --- construction (GameplayPopup.cpp, GameplayPopupEndScreen.cpp) ---------------------------------------
    std::shared_ptr<ButtonGraphics> createButtonWithType(ButtonGraphicTypes type, int buttonId);
    std::shared_ptr<ButtonGraphics> createBuybuttonWithType(ButtonGraphicTypes type, int buttonId, int price);
    // Zombies waiting in the kiosk's storage.
    static int totalZombiesCount();
    void disableButtons() { _buttonsDisabled = true; }
    void enableButtons() { _buttonsDisabled = false; }

    // --- results and plutonium (GameplayPopupResults.cpp) ---------------------------------------------------
    void animateResultsScreenIn();
    void startAnimatingZombies();
    void addOneZombieToProgressbar();
    void tweenZombiesToButton();
    void zombieAddedToButton(const std::shared_ptr<ZombieSprite>& zombie);
    void allZombiesTweened();
    void addOnePlutoniumToPlayer();
    void plutoniumAddedToPlayer(engine::Node* carrier);
    // Where flying plutonium ends, a world point.
    void updatePlutoniumEndPosition(const engine::Vec2& worldPosition);
    void showButtons();
    void animateIn() {}
    void animateInComplete();
    // The process may be killed while away: the plutonium earned and not paid yet is paid now; the flights still
    // to come only show themselves.
    void enteredBackground();

    // --- rank-up and global rank (GameplayPopupRankUp.cpp) --------------------------------------------------
    void claimReward(int extraAmount);
    void animateRankUpScreenIn();
    void animateRankUpScreenOut();
    void claimRewardButtonAnimatedIn();
    void playRankChangeSound();
    void addParticleExplosionAtPosition(const engine::Vec2& position);
    void animateLeaderboardScreenIn();
    void animateLeaderboardScreenOut();
    void globalRankMeterAnimatedIn();
    void continueButtonAnimatedIn();
    void continueToLeaderboardScreen() { animateRankUpScreenOut(); }
    void continueToEndingScreen();

    // --- buttons, touches, closing (GameplayPopupButtons.cpp) ----------------------------------------------
    void onButtonActionHandling(const std::shared_ptr<GNButtonData>& buttonData,
                                const std::shared_ptr<ButtonGraphics>& graphics, int buttonId);
    // A button's action; ignored while the buttons are disabled (during the entrance and after any way out).
    void buttonClicked(int buttonId);
    virtual bool touchBegan(engine::Touch* touch, engine::Event* event);
    virtual void removeTouchPoint(engine::Touch* touch);
    virtual void touchMoved(engine::Touch* touch, engine::Event* event);
    virtual void touchCancelled(engine::Touch* touch, engine::Event* event);
    void touchEnded(engine::Touch* touch, engine::Event* event);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);
    void touchBeganWithTouchInfo(const std::shared_ptr<TouchPointInfo>&) {}
    void touchEndedWithTouchInfo(const std::shared_ptr<TouchPointInfo>&) {}
    void updateForContainerMasks(float) {}
    void update(float dt) override;
    // Once: the closing, then "GAMEPLAY_POPUP_ANIMATED_OUT" with the popup, and the popup leaves its parent.
    void animateOut();
    void animateOutComplete();

    std::string typeName() const override { return "GameplayPopup"; }

    // --- state, in the order the screens fill it ---------------------------------------------------------
    std::vector<std::shared_ptr<TouchPointInfo>> _touchPoints;
    float _uiScale = 1;
    float _popupScale = 1;
    float _bgWidth = kBgWidth;
    float _bgWidthForLeaderboards = kBgWidthForLeaderboards;
    std::shared_ptr<engine::Node> _titlePart1, _titlePart2, _titlePart3;
    std::shared_ptr<engine::Node> _endIcon;
    std::shared_ptr<engine::Node> _oneLinerEndingText;
    std::shared_ptr<engine::Node> _rankUpTextNode;
    float _rightEdge = 0, _leftEdge = 0, _topEdge = 0, _bottomEdge = 0;
    std::shared_ptr<PerfectHuntModule> _perfectHuntModule;
    std::shared_ptr<ButtonGraphics> _firstButton;
    std::shared_ptr<ButtonGraphics> _secondButton;
    std::shared_ptr<engine::Sprite> _background;
    std::shared_ptr<engine::Sprite> _zombieRow;
    std::shared_ptr<engine::Sprite> _zombieCountBadge;
    std::shared_ptr<engine::Label> _zombieCountLabel;
    std::shared_ptr<engine::Node> _titleText;
    int _zombieCountValue = 0;
    std::vector<std::shared_ptr<ZombieSprite>> _zombieSprites;
    // Per zombie picture: whether the catch stored its zombie (the video stores only those again).
    std::vector<bool> _zombieStoredByCatch;
    std::vector<std::shared_ptr<engine::Sprite>> _zombieShadows;
    std::vector<std::shared_ptr<engine::Sprite>> _zombieSilhouettes;
    int _scoreBefore = 0;
    bool _highlightFirstButton = false, _highlightSecondButton = false;
    std::shared_ptr<PlutoniumProgressBar> _plutoniumBar;
    int _zombieStep = 0;
    bool _buttonsShown = false;
    float _buttonsSlideDistance = 0;
    int _popupType = GameplayPopupTypePause;
    int _plutoniumEarned = 0;
    engine::Vec2 _plutoniumEndPosition;
    bool _updateEnabled = false;
    std::shared_ptr<engine::Node> _centerNode;
    std::shared_ptr<engine::ActionInterval> _rankUpTitleEntrance, _titlePart1Entrance, _titlePart2Entrance,
        _titlePart3Entrance, _plutoniumBarAppear;
    float _zombiesStartDelay = 0;
    bool _hasCaughtZombies = false;
    std::shared_ptr<engine::Node> _rankRewardNode;
    std::shared_ptr<engine::Node> _rankAccessoryNode;
    std::shared_ptr<engine::Node> _rankUpScreen;
    std::shared_ptr<engine::Node> _rankUpTitle;
    std::shared_ptr<engine::Sprite> _rewardShine, _accessoryShine;
    std::shared_ptr<engine::Node> _currentRankBadge, _previousRankBadge;
    std::shared_ptr<engine::Sprite> _badgeShine;
    std::shared_ptr<TextContainer> _previousRankName, _currentRankName, _shareRewardText;
    std::shared_ptr<ScalableBgSprite> _rankPanelBackground;
    float _badgeScale = 1;
    std::shared_ptr<engine::Sprite> _rewardCurrencyIcon, _rewardAccessoryIcon;
    std::shared_ptr<ButtonGraphics> _claimRewardButton, _videoRewardButton;
    std::shared_ptr<engine::Node> _leaderboardScreen;
    std::shared_ptr<GlobalRankMeter> _globalRankMeter;
    std::shared_ptr<ButtonGraphics> _leaderboardContinueButton;
    std::shared_ptr<TextContainer> _leaderboardTitle;
    std::shared_ptr<engine::Node> _rankPanel;
    bool _rewardClaimable = false;
    bool _leaderboardContinuable = false;
    bool _reachedTopRank = false;
    std::shared_ptr<LevelInfo> _levelInfo;
    std::vector<EventListenerHandle> _listeners;
    std::shared_ptr<GameDataForRankInfo> _previousRankInfo, _currentRankInfo;
    std::shared_ptr<GNButtonData> _buttonData0, _buttonData1, _buttonData3, _buttonData2, _buttonData8, _buttonData12,
        _buttonData9;
    bool _doubleZombiesOfferUsed = false;
    std::shared_ptr<PopupWatchVideo> _watchVideoPopup;
    std::shared_ptr<engine::Node> _contentNode;
    bool _buttonsDisabled = false;
    int _premiumFromRankUp = 0;
    // Plutonium of _plutoniumEarned already credited: by the bar one by one, or all at once by a way out or the
    // background.
    int _plutoniumCredited = 0;
    // The earned plutonium has raised the zombie targets: at the end of the opening, or earlier at the background.
    bool _plutoniumEarnedRecorded = false;
    // The behaviour of the boss-retry buy button.
    std::shared_ptr<GNButtonData> _buyButtonData;

private:
    struct EndCase;
    struct TitleLayout;
    bool _isBossLevel() const;
    void _buildPauseScreen(float entranceSeconds);
    // The level-end screens (GameplayPopupEndScreen.cpp).
    void _buildEndScreen();
    void _buildEndButtons(const EndCase& endCase);
    void _buildZombieCountBadge(const EndCase& endCase);
    void _countPlutoniumEarned(int caught);
    void _buildZombieRow(const std::vector<int>& unlockLevels);
    TitleLayout _titleLayout() const;
    void _buildCaughtTitle();
    void _buildRankUpScreen();
    void _buildLeaderboardScreen();
    void _buildNothingCaughtScreen(bool bossLevel);
    std::shared_ptr<engine::Node> _endingTextNode(bool bossSuccess);
    // The watched double-the-zombies video: the catch is stored again and flies a second time.
    void _doubleTheZombies();
    // Credits at once whatever the bar has not paid yet of the plutonium earned, so that no flight pays it again:
    // through the hunt scene's "ADD_ONE_PLUTONIUM_TO_PLAYER" while the scene stays, else straight into the game
    // data (the scene is going).
    void _creditUnpaidPlutonium(bool throughScene = false);
    // Reports the earned plutonium and raises the zombie targets by it, once.
    void _recordPlutoniumEarned();
};
