#pragma once

#include "app/EventListenerHandle.h"
#include "app/GNUtils.h"
#include "app/IGNSceneActions.h"
#include "engine/actions/Actions.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "frontend/ShopViews.h"
#include "frontend/VersionCheckPopupLayer.h"
#include "ui/PopupController.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class BossZombiesOnMap;
class BuyButton;
class ButtonGraphics;
class CurrencyIndicator;
class Droid;
class DroidShopElement;
class GameDataForDroids;
class GameplayProgressBar;
class GNButtonData;
class LockedWorldItem;
class MachinePartsIndicator;
class PopupController;
class RankProgressButton;
class TouchPointInfo;
class TutorialLayer;
class UIHintBubble;
class WorldMapSearchProgress;
class ZombiesOnMap;
namespace engine {
class CustomEvent;
class Event;
class Label;
} // namespace engine

// Scene 4: the strip of the five worlds with the search droids, each world's search bar, the lock badges and the
// corner buttons. Rebuilt on every visit; only the remembered world and the boss-popup request outlive it.
class WorldMap : public engine::Scene,
                 public engine::TweenDelegate,
                 public VersionCheckPopupLayer,
                 public IGNSceneActions {
public:
    static constexpr int kNoWorld = 6;
    static constexpr int kWorlds = 5;

    WorldMap() = default;
    ~WorldMap() override;
    void onEnterTransitionDidFinish() override;
    void update(float dt) override;
    bool init() override;
    void versionOk() override;
    void versionCheck() override;
    void _createUIButtonWithId(int buttonId, ButtonGraphicTypes type) override;
    void updateTweenAction(float value, const std::string& key) override;
    std::string typeName() const override { return "WorldMap"; }

    // --- state that outlives a visit ---
    static void setLastWorldTheme(int theme, bool showBossPopup);
    static void gameResetedOrLoadedFromCloud();
    static int lastWorldTheme();
    static bool bossPopupRequested();

    // --- layout ---
    float mapScale() const;
    float worldWidth() const { return _worldWidth; }
    float mapOriginX() const { return _mapOriginX; }
    int currentWorld() const { return _currentWorld; }
    int latestUnlockedWorld() const { return _latestUnlockedWorld; }
    float mistStartX() const { return _mistStartX; }
    float uiSpacing() const { return _uiSpacing; }

    // --- droids ---
    void createDroids();
    engine::Rect moveAreaForWorldTheme(int theme) const;
    engine::Rect bossAreaForWorldTheme(int theme) const;
    engine::Vec2 emptySpotForWorldTheme(int theme) const;
    void droidRequestedEmptySpace(Droid* droid);
    std::shared_ptr<Droid> droidAtTouchPosition(const engine::Vec2& point) const;
    void droidFoundZombies(int droidId);
    std::shared_ptr<Droid> droidWithDroidId(int droidId) const;
    bool hasDroidWithId(int droidId) const { return droidWithDroidId(droidId) != nullptr; }
    void enableDroneTouching() { _droidTouching = true; }
    void disableDroneTouching() { _droidTouching = false; }
    const std::vector<std::shared_ptr<Droid>>& droids() const { return _droids; }

    // --- search bars and their buttons ---
    void createSearchProgressBars();
    std::shared_ptr<ButtonGraphics> createBuybuttonWithType(ButtonGraphicTypes type, int buttonId, int price,
                                                            int index);
    std::shared_ptr<ButtonGraphics> createButtonGraphicsWithType(ButtonGraphicTypes type, int buttonId, int index,
                                                                 int code = -1);
    const std::vector<std::shared_ptr<WorldMapSearchProgress>>& searchBars() const { return _searchBars; }

    // --- find-now and video shortcuts ---
    // The find-now button at that index of its list: ends the world's current search for plutonium.
    void findZombiesButtonAction(int index);
    // Pays the button's price, or opens the not-enough-resources popup and answers false.
    bool findNowButtonPressed(const std::shared_ptr<BuyButton>& button);
    void buySomethingForPremiumCurrencyAmount(int amount, bool playSound);
    void watchVideoButtonAction(int index);
    void openWatchVideoPopupWithTheme(int world);
    // The video's result for the world's search: shortens it when watched, drops the popup, brings the UI back.
    void rewardVideoWatched(bool watched, int world);
    void showAllDronesFoundZombiesMessageWithSearchBar(const WorldMapSearchProgress& bar);
    void showNoAdAvailableMessageWithSearchBar(const WorldMapSearchProgress& bar);
    // A text that floats up and fades (1.6 s); one at a time, the others dropped.
    void showMessageAtPosition(const engine::Vec2& position, const std::string& text);
    void messageFadedAway() { _messageShowing = false; }
    bool messageShowing() const { return _messageShowing; }
    void findZombiesInstantly(int droidId);
    std::shared_ptr<GNButtonData> findZombiesButtonDataWithId(int buttonId) const;

    // --- boss and free-zombie icons ---
    void createBossZombiesOnMap();
    void createZombiesOnMap();
    void updateBossZombiesOnMap();
    void hideAndDisableZombiesOnMap();
    // The nearest clickable icon within reach of a scene point; none while map touching is off or a droid moves.
    std::shared_ptr<BossZombiesOnMap> bossZombieAtTouchPosition(const engine::Vec2& point) const;
    std::shared_ptr<ZombiesOnMap> zombieAtTouchPosition(const engine::Vec2& point) const;
    const std::vector<std::shared_ptr<BossZombiesOnMap>>& bossIcons() const { return _bossIcons; }
    const std::vector<std::shared_ptr<ZombiesOnMap>>& freeZombieIcons() const { return _freeZombieIcons; }
    // Each grows from its icon, or opens centred without one.
    void openBossZombiePopupWithTheme(int world, const std::shared_ptr<BossZombiesOnMap>& icon);
    void openZombiePopupWithTheme(int world, const std::shared_ptr<ZombiesOnMap>& icon);

    // --- available-zombie panels and zombie cards ---
    void createAvailableZombieIcons();
    std::shared_ptr<engine::Sprite> availableZombieIconElementForTheme(int theme, int index);
    int numberOfUnopenedCards() const;
    void openZombieCards();
    std::shared_ptr<GNButtonData> findCardButtonsDataWithId(int buttonId) const;
    void updateTotalZombiesCount();
    const std::vector<std::shared_ptr<engine::Sprite>>& availableZombieIcons() const { return _availableZombieIcons; }
    const std::vector<std::shared_ptr<GNButtonData>>& cardButtons() const { return _cardButtons; }
    engine::Sprite* cardGlow(int world) const { return _cardGlows[std::size_t(world)].get(); }
    engine::Sprite* cardBadge(int world) const { return _cardBadges[std::size_t(world)].get(); }
    engine::Vec2 availableZombieIconBase() const { return _iconBase; }

    // --- locked worlds ---
    // Scrolls to the world, slides the mist off it and starts its conversation.
    void unlockWorld(int world);
    // 30 particles burst from a point of the particle layer.
    void addUpgradeParticleExplosionAtPosition(const engine::Vec2& position);
    engine::Node* particleLayer() const { return _particleLayer.get(); }

    // --- tutorial steps ---
    void showSecondDroneIntro();
    void showSecondDroneIntroConversation();
    void showDroidTransferTutorial();
    // Points at the droid, or at the first droid when none is given.
    void showArrowToDroid(const std::shared_ptr<Droid>& droid = nullptr);
    void showArrowToSearchingDroid();
    void moveArrowToSearchingDroidLocation();
    void showArrowToDroidShop();
    void hideTutorialArrow();
    // A conversation of the map's tutorial layer has closed.
    void tutorialLayerAnimatedOut();
    bool droidTransferStep() const { return _droidTransferStep; }
    bool secondDroidIntro() const { return _secondDroidIntro; }
    bool secondDroidIntroPending() const { return _secondDroidIntroPending; }
    bool droidTransferTutorialPending() const { return _droidTransferTutorialPending; }
    bool secondBeachStepPending() const { return _secondBeachStepPending; }
    bool droidTouching() const { return _droidTouching; }

    // --- popups: one routine opens them all, their events come back through the listeners it attaches ---
    // The popups the map holds while they are open, one field a kind.
    enum class HeldPopup {
        WatchVideo,
        NotEnoughResources,
        Droid,
        FreeZombies,
        Boss,
        Shop,
        MoreGamesShop,
        Competition,
        Challenge,
        NewChallengeConfirm,
        SlotMachine,
        Count
    };
    void holdPopup(HeldPopup slot, std::shared_ptr<PopupController> popup) { _popups[int(slot)] = std::move(popup); }
    PopupController* heldPopup(HeldPopup slot) const { return _popups[int(slot)].get(); }
    // Adds the popup over the map, hands it the dim layer if free, slides the UI away and attaches the listeners;
    // it grows from the point unless centred. An empty popup opens nothing.
    void openPopupWithPopupController(const std::shared_ptr<PopupController>& popup, const engine::Vec2& point,
                                      bool centred);
    void openPopupWithPopupController(const std::shared_ptr<PopupController>& popup, const engine::Vec2& point);
    void openPopupWithPopupController(const std::shared_ptr<PopupController>& popup);
    void popupAnimatedOut(PopupController* popup);
    void popupClosed();
    void popUpOpened();
    void popUpScreenClosed();
    void notEnoughResources(const PopupController::NotEnoughResourcesInfo& info);
    void openShopToBuyResources(const PopupController::NotEnoughResourcesInfo& info);
    void cashAmountUpdated();
    void updateCashAmount() { cashAmountUpdated(); }
    void updateCurrencyValue();
    void challengeRewardClaimed() { openSlotMachine(); }
    void openChallengeChangePopup() { openNewChallengeConfirm(); }
    // --- the droid popup and what its events do on the map ---
    // Opens the droid's popup, growing from the droid when one is given.
    void openDroidPopupWithDroidData(const std::shared_ptr<GameDataForDroids>& record,
                                     const std::shared_ptr<Droid>& droid);
    // Closes the droid popup (its droid kept for later) and opens the shop on the equipment's tab.
    void wantsToUpgradeEquipment(const GNUtils::IntIdInfo& info);
    void wantsToBuyAccessory();
    // A shop that replaced the droid popup leaves the dim layer dark for the popup that comes back.
    void popupStartedAnimatingOut();
    // The droid popup will not come back once the shop that replaced it has left the view and tab it opened on.
    void popupChangedView();
    void resetCachedDroid() { _cachedDroid.reset(); }
    // The currency-shop button stops advertising the bundle once its accessory is owned.
    void accessoryBought();
    void droidRadarUpgraded(const GNUtils::IntIdInfo& info);
    void droidSwappedToOtherTheme(const GNUtils::DoubleIntIdInfo& info);
    void tweenCurrencyElement(const std::shared_ptr<engine::Node>& node, const engine::Vec2& point);
    void openDroidShop();
    void openEquipmentShop();
    void openMoreGamesShop();
    // 0 coins, 1 plutonium, anything else the currency view; an open shop only changes its view.
    void openCurrencyShopWithDefaultCurrency(int currency);
    void openCompetition();
    void openChallenges();
    void openNewChallengeConfirm();
    void openSlotMachine();
    bool popupOpen() const { return _popupOpen; }
    void setCachedDroid(std::shared_ptr<GameDataForDroids> record) { _cachedDroid = std::move(record); }
    const std::shared_ptr<GameDataForDroids>& cachedDroid() const { return _cachedDroid; }
    engine::Node* dimLayer() const { return _dimLayer.get(); }

    // --- the corner buttons, the droid-shop element and the hint bubbles ---
    void createDroidShops();
    // Puts the droids bought since the map was built into the world on screen.
    void droidBought();
    void hideAllUIElements();
    void showAllUIElements();
    void animateMoreGameButton();
    void stopAnimatingMoreGameButton();
    void activateHintBubble(const std::shared_ptr<UIHintBubble>& bubble);
    void removeAllHintBubbles();
    DroidShopElement* droidShopElement() const { return _droidShopElement.get(); }
    const std::vector<std::shared_ptr<UIHintBubble>>& hintBubbles() const { return _hintBubbles; }
    engine::Vec2 cornerButtonHome(int buttonId) const;
    GNButtonData* cornerButtonData(int buttonId) const;
    RankProgressButton* rankButton() const { return _rankButton.get(); }
    GameplayProgressBar* challengeBar() const { return _challengeBar.get(); }
    CurrencyIndicator* currencyCounters() const { return _currencyCounters.get(); }
    MachinePartsIndicator* partCounters() const { return _partCounters.get(); }

    // --- touch and scrolling ---
    bool touchBegan(engine::Touch* touch, engine::Event* event);
    void touchMoved(engine::Touch* touch, engine::Event* event);
    void touchEnded(engine::Touch* touch, engine::Event* event);
    void touchCancelled(engine::Touch* touch, engine::Event* event);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);
    // Ends a finger; the finger that drags the map lets it glide to a world.
    void removeTouchPoint(engine::Touch* touch);
    // One drag step of the moving finger to p (scene points); nothing without one.
    void updateWorldPositionWithTouchPointForMovingMapAndNewPosition(const engine::Vec2& p);
    // Glides to the world, kept within 0..4, which becomes the current world.
    void tweenMapTopOffset(int world, bool unused);
    void mapMoveActionFinishedWithOffset(int world);
    void enableMapTouching() { _mapTouching = _droidTouching = true; }
    void disableMapTouching() { _mapTouching = false; }
    bool dragStarted() const { return _dragStarted; }

    // --- ways off the map ---
    void playerWentToDroidLevel(const GNUtils::DoubleIntIdInfo& info);
    void playerWentToBossLevel(const GNUtils::DoubleIntIdInfo& info);
    void playerWentStraitToLevelNumber(int level);
    void changeToKiosk();
    void openMainMenu();
    // 209..213 by world; 209 for any other value.
    static int bossLevelForWorld(int world);

    // --- life cycle ---
    void updateKioskState();
    // One shot after the enter transition: asks the offerwall for currency earned meanwhile.
    void updateTapjoyCurrency(float dt);
    void enteredBackground() {}
    // Rebuilds the map on the next frame unless a store dialog, a store return, an ad or the first tutorial holds.
    void enteredForeground();
    void handleRestartScene() { _restartRequested = true; }
    void restartSceneAfterFbLogin() { _restartRequested = true; }
    bool restartRequested() const { return _restartRequested; }
    bool canRefreshScene() const { return !_firstMapTutorial; }
    // Saves, pushes to the cloud, remembers the world in view and takes input off before the map is left.
    void sceneChanged();

    // --- nodes, for owners and tests ---
    engine::Node* mapRoot() const { return _mapRoot.get(); }
    engine::Node* mapContainer() const { return _mapContainer.get(); }
    engine::Node* droidLayer() const { return _droidLayer.get(); }
    engine::Node* frontLayer() const { return _frontLayer.get(); }
    engine::Node* lockLayer() const { return _lockLayer.get(); }
    engine::Node* mistHolder() const { return _mistHolder.get(); }
    engine::Node* mistLayer(int i) const { return _mistLayers[i].get(); } // back, centre, front, whole
    engine::Node* parallaxNode() const { return _parallaxNode.get(); }
    engine::Node* uiLayer() const { return _uiLayer.get(); }
    const std::vector<std::shared_ptr<LockedWorldItem>>& lockBadges() const { return _lockBadges; }
    TutorialLayer* tutorialLayer() const { return _tutorialLayer.get(); }
    bool mapTouching() const { return _mapTouching; }
    bool firstMapTutorial() const { return _firstMapTutorial; }
    bool mapIntroStarted() const { return _mapIntroStarted; }
    bool findNowTutorialArmed() const { return _findNowTutorialArmed; }
    bool unlockPending(int theme) const { return theme >= 1 && theme <= 4 && _unlockPending[theme]; }
    const std::vector<std::shared_ptr<GNButtonData>>& findZombiesButtons() const { return _findZombiesButtons; }
    const std::vector<std::shared_ptr<GNButtonData>>& videoButtons() const { return _videoButtons; }
    const std::vector<std::shared_ptr<GNButtonData>>& getMoreDroidsButtons() const { return _getMoreDroidsButtons; }
    ButtonGraphics* cornerButton(int buttonId) const;

private:
    void retireOutgrownTutorials(int level);
    void decideEntryTutorial(int level);
    void decideLatestUnlockedWorld(int level);
    void chooseStartWorld();
    void startEntryTutorial();
    void computeUIMetrics();
    void buildBackgroundStrip();
    void placeMapContainer();
    void buildFrontItems();
    void buildMist();
    void buildLockBadges();
    void buildCounters();
    void followScrolling();
    void restartIfRequested();
    void catchZombiesWithoutHunt(Droid& droid, int world);
    // A finger on the map and the droid or icon it came down on, if it is still over it.
    enum class TapTarget { None, Droid, FreeZombies, Boss };
    struct MapTouch {
        std::shared_ptr<TouchPointInfo> info;
        TapTarget kind = TapTarget::None;
        std::shared_ptr<engine::Node> target;
        void drop() {
            kind = TapTarget::None;
            target.reset();
        }
    };
    // The first of droid, free-zombie icon and boss icon under a scene point.
    std::pair<TapTarget, std::shared_ptr<engine::Node>> tapTargetAt(const engine::Vec2& point) const;
    std::shared_ptr<engine::Node> tapTargetOfKindAt(TapTarget kind, const engine::Vec2& point) const;
    void tapped(TapTarget kind, const std::shared_ptr<engine::Node>& target);
    MapTouch* mapTouchFor(engine::Touch* touch);
    void startMovingTouch(const std::shared_ptr<TouchPointInfo>& info);
    void listen(const std::string& event, std::function<void(engine::CustomEvent*)> handler);
    void listenToPopupsOncePerMap();
    void addZombieCountBadge(ButtonGraphics& kiosk);
    void showMoreGamesButtonForLevel(int level);
    void setAvailableZombieIconsVisible(bool visible);
    // Only the panel of the world in view stands at the base; p is the world position.
    void placeAvailableZombieIcons(float p);
    void tweenUiHideRatio(float target);
    void playDroidTimerVideo(int world);
    void openShop(ShopViews view, HeldPopup slot, engine::Node* from);
    // Closes the droid popup, caching its droid, and opens the shop centred on the view and tab.
    void openShopInPlaceOfDroidPopup(ShopViews view, TabButtons tab);

    // A corner button: its face, touch behaviour and where it stands while the UI is in.
    struct CornerButton {
        std::shared_ptr<ButtonGraphics> graphics;
        std::shared_ptr<GNButtonData> data;
        engine::Vec2 home;
    };

    std::vector<EventListenerHandle> _listeners;
    std::map<int, CornerButton> _cornerButtons; // by button id
    bool _currencyShopOffered = false; // the store could sell when the map was built
    EventListenerHandle _spotRequestListener;
    std::vector<std::shared_ptr<GNButtonData>> _findZombiesButtons, _videoButtons, _getMoreDroidsButtons;
    std::shared_ptr<GNButtonData> _rankButtonData, _challengeBarData;
    std::shared_ptr<engine::Node> _mapRoot, _mapContainer, _frontLayer, _uiLayer, _mistHolder, _parallaxNode,
        _particleLayer, _currencyLayer, _partsLayer;
    std::shared_ptr<engine::Sprite> _lockLayer, _droidLayer;
    std::array<std::shared_ptr<engine::Sprite>, 4> _mistLayers;
    std::vector<std::shared_ptr<LockedWorldItem>> _lockBadges;
    std::vector<std::shared_ptr<Droid>> _droids;
    std::vector<std::shared_ptr<BossZombiesOnMap>> _bossIcons;
    std::vector<std::shared_ptr<ZombiesOnMap>> _freeZombieIcons;
    std::vector<std::shared_ptr<engine::Sprite>> _availableZombieIcons; // by world
    engine::Vec2 _iconBase;
    std::vector<std::shared_ptr<GNButtonData>> _cardButtons; // ids 16 + world
    std::array<std::shared_ptr<engine::Sprite>, 5> _cardGlows, _cardBadges;
    bool _messageShowing = false;
    std::vector<std::shared_ptr<WorldMapSearchProgress>> _searchBars;
    std::array<std::shared_ptr<PopupController>, std::size_t(HeldPopup::Count)> _popups; // by HeldPopup
    std::shared_ptr<GameDataForDroids> _cachedDroid;
    int _cachedDroidShopView = 0; // the view and tab the shop that replaced the droid popup opened on
    TabButtons _cachedDroidShopTab = TabButtonNone;
    std::shared_ptr<DroidShopElement> _droidShopElement;
    engine::Vec2 _droidShopHome;
    std::vector<std::shared_ptr<UIHintBubble>> _hintBubbles;
    std::shared_ptr<engine::Sprite> _totalZombiesBackground;
    std::shared_ptr<engine::Label> _totalZombiesLabel;
    bool _popupOpen = false;
    bool _popupOpenedToggle = false;
    std::shared_ptr<engine::Node> _dimLayer;
    std::shared_ptr<CurrencyIndicator> _currencyCounters;
    std::shared_ptr<MachinePartsIndicator> _partCounters;
    std::shared_ptr<TutorialLayer> _tutorialLayer;
    std::shared_ptr<GameplayProgressBar> _challengeBar;
    std::shared_ptr<RankProgressButton> _rankButton;
    engine::Vec2 _rankButtonHome, _challengeBarHome, _searchBarBase;

    std::vector<MapTouch> _touchPoints; // in the order the fingers came down
    std::shared_ptr<TouchPointInfo> _movingTouch;
    bool _dragStarted = false;
    bool _restartRequested = false;
    float _mistStartX = 0, _mistOffset = -256;
    float _mistFactors[3] = {0.85f, 1.5f, 2.5f}; // back, centre, front
    bool _mapIntroStarted = false;
    bool _droidTransferStep = false;
    bool _secondDroidIntroPending = false;
    bool _enterTransitionFinished = false;
    float _uiHideRatio = 0;
    bool _mapTouching = false, _droidTouching = false;
    int _latestUnlockedWorld = 0;
    int _currentWorld = 0;
    float _mapOriginX = 0;
    int _lastScrollableWorld = 4;
    float _worldWidth = 1024;
    float _frontFactor = 1.25f, _lockFactor = 1.42f;
    float _uiRightX = 0, _uiLeftX = 0, _uiTopY = 0, _uiBottomY = 0, _uiSpacing = 0;
    bool _secondDroidIntro = false;
    bool _firstMapTutorial = false;
    bool _unlockPending[5] = {};
    bool _secondBeachStepPending = false;
    bool _droidTransferTutorialPending = false;
    bool _findNowTutorialArmed = false;
    bool _intro1Pending = false, _intro2Pending = false;
};
