#pragma once

#include "app/EventListenerHandle.h"
#include "app/IGNSceneActions.h"
#include "frontend/TutorialTypes.h"
#include "frontend/VersionCheckPopupLayer.h"
#include "content/MachineIds.h"
#include "content/ProductTypes.h"
#include "content/ZombieIds.h"
#include "ui/PopupController.h"
#include "engine/actions/Actions.h"
#include "engine/base/Types.h"
#include "engine/nodes/Scene.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Event;
class ProgressFill;
class Label;
class LayerColor;
class Node;
class Sprite;
class Touch;
enum class KeyCode;
} // namespace engine
namespace gn {
class SoundSource;
}
class ButtonGraphics;
class CurrencyIndicator;
class GameplayProgressBar;
class GNButtonData;
class KioskGraphics;
class KioskScrollBar;
class KioskVehicle;
class LevelProgressionInfo;
class LevelUpMissions;
class MachinePartsIndicator;
class MaskedContainer;
class MissionData;
class ProductInTube;
class PopupController;
class ProductOnCounter;
class ScalableBgSprite;
class RankProgressButton;
class ScrollController;
class TextContainer;
class TouchPointInfo;
class TutorialLayer;
class ZombieListItem;
class ZombieMachine;

// The kiosk: stored zombies go into the squeezer machines below the building, products climb the pipes to the
// counter and customers buy them. The world node's height is the scroll position; the machines stand in 13 rows
// of three under the kiosk, each in front of a laboratory.
// A screen-fixed button of the kiosk: its touch data, its face and the place it returns to.
struct KioskUIButton {
    std::shared_ptr<GNButtonData> data;
    std::shared_ptr<ButtonGraphics> graphics;
    engine::Vec2 home;
};

// One finger on the kiosk: its record and what it holds, a machine or a button (at most one).
struct KioskTouch {
    std::shared_ptr<TouchPointInfo> point;
    std::shared_ptr<ZombieMachine> machine;
    std::shared_ptr<GNButtonData> button;
    bool hasTarget() const { return machine || button; }
};

class KioskScene : public engine::Scene,
                   public engine::TweenDelegate,
                   public VersionCheckPopupLayer,
                   public IGNSceneActions {
public:
    static constexpr int kRowCount = 13;
    static constexpr int kSnapPositionCount = 14;
    static constexpr int kCarQueueLength = 5;
    // The developers' kiosk test: the back key buys and builds machine 3, the stored-zombie list hides and the
    // machine rows' stops start 20 lower.
    static constexpr bool kTestSwitch = false;
    static constexpr float kOverscrollLimit = 256;
    static constexpr float kDragDeadZone = 15;     // a world drag first leaves this
    static constexpr float kPressSlop = 20;        // a press moved further becomes a drag
    static constexpr float kFlickSpeed = 15;       // a release faster than this flicks to the next stop
    // ButtonIds: the scene's own buttons (machine build buttons are 15 + the machine id, 54 for machine 40;
    // upgrade buttons 57 + the id, 96 for machine 40).
    static constexpr int kMapButtonId = 1, kCurrencyButtonId = 2, kMainMenuButtonId = 3, kLevelUpButtonId = 4,
                         kShopButtonId = 5, kRankButtonId = 6, kChallengeButtonId = 7, kFirstMissionButtonId = 10,
                         kOfferwallButtonId = 97, kFreeCoinsButtonId = 98, kMiniGameButtonId = 99,
                         kMoreGamesButtonId = 100;
    static constexpr int kScrollBarHandleId = 9;
    static constexpr int kListSlideTag = 984;
    // Second codes of the buttons the scene hit-tests itself.
    static constexpr int kUiButtonKind = 0, kBuildButtonKind = 1, kUpgradeButtonKind = 2, kMissionButtonKind = 3;

    static KioskScene* createScene();
    KioskScene();
    ~KioskScene() override;
    std::string typeName() const override { return "KioskScene"; }

    bool init() override;
    void update(float dt) override;
    void onEnterTransitionDidFinish() override;

    // --- life cycle -------------------------------------------------------------------------------------------
    void versionOk() override;
    virtual void onKeyReleased(engine::KeyCode key, engine::Event* event);
    void versionCheck() override;
    void leftScene() override;
    void updateTweenAction(float value, const std::string& key) override;
    void enteredBackground();
    void enteredForeground();
    bool canRefreshScene() const;
    void handleRestartScene();
    void restartSceneAfterFbLogin();
    void saveCurrentStateToFile();
    void _goToMainMenu();
    void kioskIntroFinished();

    // --- touch (bound to the scene's one-by-one listener) -------------------------------------------------------
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void removeTouchPoint(engine::Touch* touch);
    void updateWorldPositionWithTouchPointForMovingMapAndNewPosition(const engine::Vec2& point);
    float currentSnapRatio() const;
    // Glides the world to a stop (clamped) in at most half a second; the flag plays no part.
    void tweenBgToOffset(int index, bool);
    void bgTweenComplete() {}
    void updateScrollBar();
    // Hit tests on a point in scene coordinates.
    std::shared_ptr<ZombieMachine> touchableZombieMachineAtTouchPoint(const engine::Vec2& point) const;
    std::shared_ptr<GNButtonData> buttonAtTouchPosition(const engine::Vec2& point) const;
    std::shared_ptr<ZombieListItem> zombieListItemAtTouchPosition(const engine::Vec2& point) const;
    void disableUITouching() { _uiTouchEnabled = _bgTouchEnabled = false; }
    void enableUITouching() { _uiTouchEnabled = _bgTouchEnabled = true; }
    // Touches reach the buttons but never drag the world.
    void enableUITouchingOnly() {
        _uiTouchEnabled = true;
        _bgTouchEnabled = false;
    }
    void disableBgTouching() { _bgTouchEnabled = false; }
    void enableBgTouching() { _bgTouchEnabled = true; }
    // A clean tap on a machine (one finger, never moved off it).
    void machineClicked(const std::shared_ptr<ZombieMachine>& machine);

    // --- stored-zombie list -------------------------------------------------------------------------------------
    void addZombiesToList();
    void refreshZombieList();
    // Saves the kiosk group and rebuilds the list from storage.
    void updateZombieList();
    // One zombie of the kind leaves storage; a kind not in storage changes nothing.
    void removeZombieFromListWithId(ZombieIds id);
    void updateListAppearance();
    void hideZombieListForTutorial();
    void showZombieListForTutorial();

    // --- machine grid -------------------------------------------------------------------------------------------
    void addLaboratoryToPosition(const engine::Vec2& position, int index);
    void createMachineWithId(MachineIds id);
    std::shared_ptr<ZombieMachine> machineWithId(MachineIds id) const;
    static int rowNumberWithMachineId(MachineIds id);
    bool machinePiped(MachineIds id) const {
        return int(id) >= 0 && std::size_t(id) < _machinePiped.size() && _machinePiped[std::size_t(id)];
    }
    bool allMachinesStoppedProduction() const;
    // The scroll position in machine rows: 0 at the kiosk, k at snap position k, fractions between.
    float snapRatioWithPosY(float y) const;
    // The column offset of the grid: wider on windows of 1024 points or more.
    static float columnOffset();
    // A machine's place in the background node's space; unknown ids take machine 1's.
    static engine::Vec2 machinePosition(MachineIds id);

    // --- building, upgrading and boosting machines ---------------------------------------------------------------
    static int machineBuildButtonIdWithMachineId(MachineIds id);
    static int machineUpgradeButtonIdWithMachineId(MachineIds id);
    void updateBuildButtonWithMachineId(MachineIds id);
    void registerMachineUpgradeButtonWithMachine(const std::shared_ptr<ZombieMachine>& machine);
    // A purchase: the interface goes, the world glides to the machine's row, then the machine is built there.
    void machineBought(MachineIds id);
    void buildMachine(MachineIds id);
    void machineBuildConversationClosed();
    void machineProductUpgraded(MachineIds id);
    void machineBoosted(MachineIds id);
    static void playBuildSound();
    static void playBoostSound();
    // Tops the cash up to the jetpack's price for its lesson.
    void checkIfPlayerHasEnoughCashForJetpack();
    std::shared_ptr<GNButtonData> buttonWithId(int id) const;
    bool buildPending() const { return _buildPending; }

    // --- pipes and products (background node space) -----------------------------------------------------------
    void createPipeFromPosition(const engine::Vec2& from, const engine::Vec2& to);
    void createPipeTurnToPosition(const engine::Vec2& position, float rotation);
    void createPipeTCrossToPosition(const engine::Vec2& position, float rotation);
    void createPipeHoleToPosition(const engine::Vec2& position);
    // The machine's own hole, rise and bend, and once per row the row's shared pipes.
    void createPipesForMachine(MachineIds id);
    std::vector<engine::Vec2> movePointArrayWithMachineId(MachineIds id) const;
    void productReady(ZombieMachine* machine);
    // One segment of the product's way at 400 points a second; with one point left it reaches the counter.
    void startProductAnimationStep(const std::shared_ptr<ProductInTube>& product, bool);
    void startProductAnimationStep(const std::shared_ptr<ProductInTube>& product) {
        startProductAnimationStep(product, false);
    }
    void addProductToKiosk(ProductIds productId, bool playSound);

    // --- customers and selling ----------------------------------------------------------------------------------
    // Tops the queue up to five cars, each customer other than the one ahead.
    void createCars();
    void driveFirstCarToKiosk();
    void tweenCarsToRightPosition();
    // A customer buys one product (more when over ten wait); sellAll empties the counter without car effects.
    void sellCurrentProductsToCustomer(bool sellAll);
    void sellCurrentProductsToCustomer() { sellCurrentProductsToCustomer(false); }
    void tweenCoinsToPlayer(int amount);
    void customersHonkCheck();
    void kioskIntroAnimationPlayHorns();
    void kioskIntroAnimationPlayHorn2();
    const std::vector<std::shared_ptr<KioskVehicle>>& vehicles() const { return _vehicles; }
    bool carAtCounter() const { return _carAtCounter; }

    // --- UI buttons ---------------------------------------------------------------------------------------------
    void _createUIButtonWithId(int id, ButtonGraphicTypes type) override;
    std::shared_ptr<engine::Sprite> createDroidProgressBarToNode(engine::Node* node);
    void updateDroidProgressBar();
    void updateDroidButtonToZombiesFound(bool playSound);
    void addGlowToMiniGameButton();
    void animateMoreGameButton();
    void updateCurrencyValue();
    void updateCashAmount();
    void cashAmountUpdated() { updateCashAmount(); }
    void updateTapjoyCurrency(float);
    void tapjoyOfferClose() { _offerwallOpen = false; }
    void updateBannerState();

    // --- level-up -----------------------------------------------------------------------------------------------
    void showLevelUpGraphicsWithSoundEffect(bool sound);
    void checkIfPlayerLeveled();
    void addUpgradeParticleExplosionAtPosition(const engine::Vec2& position, float delay);

    // --- missions -----------------------------------------------------------------------------------------------
    std::shared_ptr<GNButtonData> createButtonDataForMission(bool listSize, const std::shared_ptr<engine::Node>& node);
    void updateMissionButtons();
    void updateMissionButtonTouch();
    void mission1Pressed() { missionPressedAt(0); }
    void mission2Pressed() { missionPressedAt(1); }
    void mission3Pressed() { missionPressedAt(2); }
    void missionPressedWithMissionData(const std::shared_ptr<MissionData>& mission);
    void updateMissionGhostValues();
    void updateMachineHelperIcons();
    void updateShopButtonHelperIcons();

    // --- openers (KioskSceneOpeners.cpp) -------------------------------------------------------------------------
    // Currency 0 opens the coins view, 1 the premium view, any other the currency view; an open shop only switches.
    void openCurrencyShopWithDefaultCurrency(int currency);
    void openShop();
    void openEquipmentShop();
    void openSqueezerShop();
    void openAccessoryShop();
    void openDroidShop();
    void openMoreGamesShop();
    void openMiniGameSlotMachine();
    // The squeezer view on the machine's tab; an open shop only switches to it.
    void openMachineShopWithMachineId(MachineIds id);
    void openCompetition();
    void openChallenges();
    void openBundleSale();
    void openSlotMachine();
    void challengeRewardClaimed() { openSlotMachine(); }
    void openNewChallengeConfirm();
    void openChallengeChangePopup() { openNewChallengeConfirm(); }
    // The mini game, when the level, the per-run count and its video placement allow it.
    void showMinigamePopupIfAvailable();
    // --- lessons --------------------------------------------------------------------------------------------------
    // --- lessons (KioskSceneLessons.cpp) ---------------------------------------------------------------------------
    void startIntroMachineProduction();
    void showZombieUsageConversationPart1();
    void showZombieUsageConversationPart2();
    void productReadyAtZombieTutorial();
    void showJetpackTutorial();
    void showJetpackConversation();
    void showFreeCatchingTutorial();
    void showFreeCatchingConversation();
    void showConversationAfterFirstFreeCatching();
    void showMachineUpgradeIntro();
    void showMachineUpgradeConversation();
    // Once: the conversation about machine parts, with its pointers step by step.
    void showMachinePartTutorial();
    void showBossUsageTutorial();
    void showRankIntro();
    void rankIntroFinished();
    void showChallengeIntro();
    void challengeIntroFinished();
    // Shows the challenge bar and the rank button once the level allows; never hides them.
    void checkChallengeAndRankVisiblity();
    // False when none shows (machines 2 to 38 have one).
    bool showMachineBuildConversationForMachine(MachineIds id);
    // "TUTORIAL_BUBBLE_HIDDEN": the step after a conversation has closed.
    void tutorialLayerAnimatedOut();
    // "TUTORIAL_STEP_CHANGED": the pointers inside the machine-parts conversation.
    void tutorialStepChanged();
    void moveTutorialArrowToMissions();
    bool rankIntroRunning() const { return _rankIntroRunning; }
    bool challengeIntroRunning() const { return _challengeIntroRunning; }
    // --- seasonal ambience ----------------------------------------------------------------------------------------
    void createInitialSnowflakes();
    void addSnowFlakeToPosition(const engine::Vec2& position);
    void addFlyingGhost();
    void addFlyingBat();
    bool snowActive() const { return _snowActive; }
    engine::Node* snowLayer() const { return _snowLayer.get(); }
    engine::Node* batLayer() const { return _batLayer.get(); }

    // --- popup hosting ------------------------------------------------------------------------------------------
    // Where the kiosk keeps each kind of popup it opened, until it has animated out.
    enum class PopupSlot { Shop, Machine, LevelUp, NotEnoughResources, Challenge, NewChallenge, LeagueRank, BundleSale,
                           SlotMachine, MiniGame, Count };
    // Centred, or grown from a world position: dims the kiosk for the first of a stack, locks touches, slides the
    // interface away and listens to the popup's events while it lives.
    void openPopupWithPopupController(const std::shared_ptr<PopupController>& popup);
    void openPopupWithPopupController(const std::shared_ptr<PopupController>& popup, const engine::Vec2& position);
    void openPopupWithPopupController(const std::shared_ptr<PopupController>& popup, const engine::Vec2& position,
                                      bool centred);
    void popUpOpened();
    void allPopupsClosed();
    void popupAnimatedOut(PopupController* popup);
    void notEnoughResources(const PopupController::NotEnoughResourcesInfo& info);
    void openShopToBuyResources(const PopupController::NotEnoughResourcesInfo& info);
    void squeezerViewOpened();
    void squeezerViewClosed();
    void droidBought(PopupController* popup) { moveToWorldMapAfterDroidBought(popup); }
    void moveToWorldMapAfterDroidBought(PopupController* popup);
    void showAdsAtPlayerLevelUp();
    void productIncreaseAccessoryBought();
    std::shared_ptr<PopupController>& popupSlot(PopupSlot slot);
    int openPopupCount() const { return int(_openPopups.size()); }
    float uiHideRatio() const { return _uiHideRatio; }
    bool bannerSuppressed() const { return _bannerSuppressed; }

    // --- machine taps and feeding --------------------------------------------------------------------------------
    void addBossZombieToMachine(MachineIds id);
    // Glides to the machine that can take the boss just caught; waits while its lesson is pending.
    void scrollToBossZombieMachine();
    void showNoZombiesMessageWithMachine(const std::shared_ptr<ZombieMachine>& machine);
    void showProductionStartedMessageWithMachine(const std::shared_ptr<ZombieMachine>& machine);
    void showZombieAddedMessageWithMachine(const std::shared_ptr<ZombieMachine>& machine, ZombieIds zombie);
    void removeNoMoreZombiesText(engine::Node* bubble);
    // The machine popup's boost and use-boss forms, grown from a world point above the machine.
    void openTurboPopupForMachine(MachineIds id, const engine::Vec2& worldPoint);
    void openUseBossPopupForMachine(MachineIds id, const engine::Vec2& worldPoint, bool playerHasBoss);

    // --- what tests and the debug picture read ------------------------------------------------------------------
    engine::Node* worldNode() const { return _worldNode.get(); }
    engine::Node* backgroundNode() const { return _backgroundNode.get(); }
    const std::vector<std::shared_ptr<ZombieMachine>>& machines() const { return _machines; }
    const std::vector<float>& snapPositions() const { return _snapPositions; }
    const std::vector<std::shared_ptr<ProductInTube>>& productsInTubes() const { return _productsInTubes; }
    const std::vector<std::shared_ptr<ProductOnCounter>>& productsOnCounter() const { return _productsOnCounter; }
    engine::Node* pipeLayer() const;
    bool restartPending() const { return _restartPending; }
    bool wasInBackground() const { return _wasInBackground; }
    bool sceneLeft() const { return _sceneLeft; }
    bool kioskIntroMode() const { return _kioskIntroMode; }
    const std::vector<std::shared_ptr<ZombieListItem>>& zombieListItems() const { return _zombieListItems; }
    engine::Node* zombieListNode() const { return _zombieListNode.get(); }
    const std::shared_ptr<ScrollController>& scrollController() const { return _scrollController; }
    const std::shared_ptr<KioskScrollBar>& scrollBar() const { return _scrollBar; }
    const std::vector<std::shared_ptr<GNButtonData>>& buttons() const { return _buttons; }
    float zombieListOffset() const { return _zombieListOffsetFromZombieCount; }
    bool zombieListHasEntries() const { return _zombieListHasEntries; }
    float zombieListShownOffset() const { return _zombieListShownOffset; }
    float zombieListHiddenOffset() const { return _zombieListHiddenOffset; }
    bool uiTouchEnabled() const { return _uiTouchEnabled; }
    bool bgTouchEnabled() const { return _bgTouchEnabled; }
    int snapIndex() const { return _snapIndex; }
    int snapCount() const { return _snapCount; }
    const std::vector<KioskTouch>& touchPoints() const { return _touchPoints; }
    const KioskUIButton* uiButton(int id) const;
    const std::shared_ptr<TutorialLayer>& tutorialLayer() const { return _tutorialLayer; }
    const std::shared_ptr<CurrencyIndicator>& currencyIndicator() const { return _currencyIndicator; }
    const std::shared_ptr<MachinePartsIndicator>& machinePartsIndicator() const { return _machinePartsIndicator; }
    const std::shared_ptr<LevelUpMissions>& missionsPanel() const { return _levelUpMissionsPanel; }
    const std::shared_ptr<LevelUpMissions>& missionsList() const { return _levelUpMissionsList; }
    const std::shared_ptr<GameplayProgressBar>& challengeBar() const { return _challengeBar; }
    const std::shared_ptr<RankProgressButton>& rankButton() const { return _rankButton; }
    const std::shared_ptr<ButtonGraphics>& levelUpButton() const { return _levelUpButton; }
    const std::shared_ptr<GNButtonData>& missionButton(int index) const { return _missionButtons[std::size_t(index)]; }
    engine::ProgressFill* droidProgressTimer() const { return _droidProgressTimer.get(); }
    bool droidZombiesFoundShown() const { return _droidZombiesFoundShown; }
    bool popupOpen() const { return _popupOpen; }
    void setPopupOpen(bool open) { _popupOpen = open; }
    void setUiHideRatio(float ratio) { _uiHideRatio = ratio; }
    bool zombieUsageMode() const { return _zombieUsageMode; }
    bool freeCatchingMode() const { return _freeCatchingMode; }
    bool reducedUiMode() const { return _reducedUiMode; }
    bool machineUpgradeIntroMode() const { return _machineUpgradeIntroMode; }
    bool afterFreeCatchingMode() const { return _afterFreeCatchingMode; }
    bool jetpackTutorialMode() const { return _jetpackTutorialMode; }
    bool bossUsageMode() const { return _bossUsageMode; }
    bool machinePartTutorialMode() const { return _machinePartTutorialMode; }
    bool boostHintEnabled() const { return _boostHintEnabled; }
    bool boostHintShown() const { return _boostHintShown; }
    engine::Node* messageLayer() const { return _messageLayer.get(); }
    engine::Node* coinLayer() const { return _coinLayer.get(); }
    engine::Node* fingerTarget() const { return _fingerTarget.get(); }
    const std::shared_ptr<TouchPointInfo>& worldScrollTouch() const { return _worldScrollTouch; }
    const std::shared_ptr<TouchPointInfo>& listScrollTouch() const { return _listScrollTouch; }

private:
    void registerListeners();
    void registerSceneListeners();
    void createComingSoonText();
    void createZombieListScrollBar();
    void deriveTutorialState();
    void creditProductsSoldWhileAway();
    void createLayout();
    void createBackground();
    void createUILayers();
    // Any lesson that the background and foreground leave alone.
    bool lessonGuard() const;
    void stopAmbientSound();
    void createZombieList();
    void removeAllZombieListItems();
    // The list's layout each frame: slide, hide ratio and the reach flag.
    void layoutZombieList(float slideLeft);
    void updateScrollBarFromWorld();
    KioskTouch* touchRecordFor(engine::Touch* touch);
    bool anyTouchHasTarget() const;
    bool anyTouchTargetsButton() const;
    void startWorldScroll(const std::shared_ptr<TouchPointInfo>& record);
    void updateButtonPressLooks();
    void updateBoostHint();
    void updateAmbience();
    void createInterface();
    void createMissions();
    void createCounters();
    void runEntryBranch();
    void hideLessonInterface();
    void showLessonInterface();
    void createBuildButtonForMachine(const std::shared_ptr<ZombieMachine>& machine);
    void addBuildButtonForMachine(const std::shared_ptr<ZombieMachine>& machine);
    void buildButtonPressed(MachineIds id);
    void registerPopupListeners(const std::shared_ptr<PopupController>& popup);
    void tweenUiHideRatio(float target);
    void levelUpClosed();
    void levelUpFollowUp();
    // A rank or challenge intro: the lesson interface away, the element at home and lit, the arrow on its point
    // `target` (in the element's space).
    void _startPopupIntro(const char* tutorialId, engine::Node* element, const engine::Vec2& home,
                          const std::shared_ptr<GNButtonData>& data, UIArrowRotationType rotation, bool& running,
                          const engine::Vec2& target = engine::Vec2(0, 0));
    void _conversationClosed(int conversation);
    // Keeps the popup in its slot and opens it, grown from the node's origin or centred without one.
    void _openFrom(PopupSlot slot, const std::shared_ptr<PopupController>& popup, const engine::Node* from);
    void _openShopView(int view, const engine::Node* from);
    // A slot machine with the counters linked in, over a minimised challenge popup.
    void _openSlotMachineIn(PopupSlot slot, const std::shared_ptr<PopupController>& popup);
    void zombieWentIntoMachine(const std::shared_ptr<ZombieMachine>& machine, ZombieIds zombie, bool boss);
    void slideInterface(float m);
    void missionPressedAt(int index);
    void scrollWorldTo(float y);
    void setNodeVisible(const std::shared_ptr<engine::Node>& node, bool visible);

    // --- scene graph ---
    std::shared_ptr<engine::Node> _rootNode, _worldNode, _backgroundNode;
    std::shared_ptr<engine::Sprite> _undergroundLayer, _skyLayer, _groundSprite, _groundUpperSprite, _treesLayer;
    std::shared_ptr<engine::Sprite> _pipeLayer, _tubeProductLayer, _ghostLayer, _batLayer, _snowLayer, _carLayer;
    std::shared_ptr<engine::Sprite> _coinLayer;
    std::shared_ptr<KioskGraphics> _kioskGraphics;
    std::shared_ptr<engine::Node> _messageLayer, _uiLayer, _currencyLayer, _partsLayer;
    std::shared_ptr<engine::LayerColor> _dimLayer;

    // --- collections ---
    std::vector<std::shared_ptr<ZombieMachine>> _machines;
    std::vector<std::shared_ptr<ProductInTube>> _productsInTubes;
    std::vector<std::shared_ptr<ProductOnCounter>> _productsOnCounter;
    std::vector<std::shared_ptr<KioskVehicle>> _vehicles;
    std::vector<std::shared_ptr<ZombieListItem>> _zombieListItems;
    std::vector<KioskTouch> _touchPoints;
    std::vector<std::shared_ptr<GNButtonData>> _buttons;
    std::vector<EventListenerHandle> _listeners;
    std::vector<float> _snapPositions;

    std::shared_ptr<LevelProgressionInfo> _levelProgression;

    // --- layout ---
    float _uiMarginUnit = 0, _screenLeft = 0, _screenRight = 0, _screenTop = 0, _screenBottom = 0;
    float _firstRowY = 0, _rowStep = 0;
    float _pipeStartY = 0, _pipeBendSize = 0, _pipeRowRise = 0, _pipeRiserX = 0, _pipeTrunkX = 0;
    engine::Vec2 _pipeExitOffset;
    std::array<bool, kRowCount> _rowPipesBuilt{};
    // Machines standing built with their pipes in this scene, by machine id: a machine is built once.
    std::array<bool, MachineIdLate + 1> _machinePiped{};
    float _snapTopY = 0, _scrollTopY = 0;
    int _snapIndex = 0;
    int _snapCount = 0;

    // --- stored-zombie list ---
    std::shared_ptr<engine::Node> _zombieListNode, _zombieListInnerNode;
    std::shared_ptr<ScalableBgSprite> _zombieListBackground, _zombieListShine;
    std::shared_ptr<MaskedContainer> _zombieListMask;
    std::shared_ptr<engine::Label> _zombieListLabel;
    std::shared_ptr<ScrollController> _scrollController;
    engine::Rect _zombieListArea; // in the list node's space
    float _zombieListBaseY = 0;
    float _zombieListShownOffset = 0, _zombieListHiddenOffset = 0;
    bool _zombieListHasEntries = false, _zombieListHidden = false, _zombieListReachable = false;

    // --- touch and scrolling ---
    std::shared_ptr<TouchPointInfo> _worldScrollTouch, _listScrollTouch;
    std::shared_ptr<ZombieListItem> _pressedListItem;
    bool _worldTouchMoved = false;
    std::shared_ptr<KioskScrollBar> _scrollBar;
    std::shared_ptr<GNButtonData> _scrollBarHandle;
    engine::Vec2 _scrollBarBasePosition;

    // --- UI buttons ---
    KioskUIButton _mapButton, _currencyButton, _menuButton, _shopButton, _offerwallButton, _freeCoinsButton,
        _miniGameButton, _moreGamesButton;

    // --- interface ---
    std::shared_ptr<TutorialLayer> _tutorialLayer;
    std::shared_ptr<CurrencyIndicator> _currencyIndicator;
    std::shared_ptr<MachinePartsIndicator> _machinePartsIndicator;
    std::shared_ptr<LevelUpMissions> _levelUpMissionsPanel, _levelUpMissionsList;
    engine::Vec2 _missionsPanelBase, _missionsListBase, _levelUpButtonBase, _comingSoonBase;
    std::array<std::shared_ptr<GNButtonData>, 6> _missionButtons;
    std::shared_ptr<ButtonGraphics> _levelUpButton;
    std::shared_ptr<GNButtonData> _levelUpButtonData;
    std::shared_ptr<TextContainer> _missionsComingSoonText;
    std::shared_ptr<GameplayProgressBar> _challengeBar;
    std::shared_ptr<GNButtonData> _challengeBarData;
    engine::Vec2 _challengeBarHome;
    std::shared_ptr<RankProgressButton> _rankButton;
    std::shared_ptr<GNButtonData> _rankButtonData;
    engine::Vec2 _rankButtonHome;
    std::shared_ptr<engine::Sprite> _droidProgressBar, _shopMissionPointer;
    std::shared_ptr<TextContainer> _droidTimeLabel, _introTitle;
    std::shared_ptr<engine::ProgressFill> _droidProgressTimer;
    bool _droidZombiesFoundShown = false;
    bool _missionArrowShown = false, _fingerFollowsTarget = false, _buildPending = false;
    bool _noZombiesBubbleShown = false, _zombieUsageProductionStarted = false;

    // --- popups ---
    std::array<std::shared_ptr<PopupController>, std::size_t(PopupSlot::Count)> _popupSlots;
    // Every popup opened and not yet animated out, compared by identity only.
    std::vector<const PopupController*> _openPopups;
    std::shared_ptr<engine::Node> _fingerTarget;

    // --- touch gates ---
    bool _bgTouchEnabled = false, _uiTouchEnabled = false;
    bool _carAtCounter = false;
    engine::Vec2 _carQueueStart;
    float _carSpacing = 0;

    // --- lessons ---
    bool _kioskIntroMode = false, _zombieUsageMode = false, _zombieUsagePart1 = false, _zombieUsagePart2 = false;
    bool _rankIntroRunning = false, _challengeIntroRunning = false;
    bool _zombieUsageProductScrolled = false; // the lesson's first product has been followed to the counter
    bool _shopTaskReported = false; // the jetpack lesson's shop task was reported in this scene
    bool _jetpackTutorialMode = false, _freeCatchingMode = false, _afterFreeCatchingMode = false;
    bool _machineUpgradeIntroMode = false, _bossUsageMode = false, _machinePartTutorialMode = false;
    bool _reducedUiMode = false, _tutorialRunning = false, _showZombiesFoundAtEntry = false;
    bool _currencyShopOffered = false; // the store could sell and no lesson ran when the counters were placed
    bool _boostHintEnabled = false, _boostHintShown = false;

    // --- life cycle ---
    float _uiHideRatio = 0, _zombieListOffsetFromZombieCount = 0;
    float _musicVolume = 0, _ambienceGain = 0;
    std::shared_ptr<gn::SoundSource> _ambientSound;
    bool _wasInBackground = false, _restartPending = false, _enterTransitionDone = false, _sceneLeft = false;
    bool _offerwallOpen = false, _bannerSuppressed = false, _popupOpen = false;
    double _backgroundTime = 0;
    float _ghostTimer = 0, _batTimer = 0, _snowTimer = 0;
    bool _halloweenGhosts = false, _halloweenBats = false, _snowActive = false;
};
