/*
 * Builds the world map scene anew for a visit and picks the one introduction, if there is one,
 * that the visit opens with. The player's level and the completed-tutorial flags in the shared
 * game data drive those choices, and the results are kept in pending flags that init sets before
 * it builds nodes and acts on once the tutorial layer exists. Two statics carry the world to show
 * and a boss-popup request from one map to the next. The destructor detaches the callbacks that
 * lead into the map.
 */
#include "worldmap/WorldMap.h"

#include "services/AnalyticsHelper.h"
#include "services/TutorialIds.h"
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/ResetRegistry.h"
#include "app/SoundPlayer.h"
#include "content/DroidInfo.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/nodes/LayerColor.h"
#include "app/Allocators.h"
#include "frontend/TutorialLayer.h"
#include "frontend/VersionConflictPopup.h"
#include "platform/GNLOG.h"
#include "services/AnalyticsTracker.h"
#include "services/IronSourceHelper.h"
#include "state/GameData.h"
#include "state/GameDataForDroids.h"
#include "state/GameDataForGeneralInfo.h"
#include "ui/CurrencyIndicator.h"
#include "ui/PopupController.h"
#include "ui/GNButtonData.h"
#include "worldmap/Droid.h"
#include "worldmap/BossZombiesOnMap.h"
#include "worldmap/LockedWorldItem.h"
#include "worldmap/PopupZombiesOnMap.h"
#include "worldmap/WorldMapSearchProgress.h"
#include "worldmap/ZombiesOnMap.h"

namespace {

// Kept outside the class instance because the scene is destroyed between visits. kNoWorld means
// nothing is remembered, so the next init picks a world itself.
int rememberedWorld = WorldMap::kNoWorld;
bool bossPopupRequest = false;
const ResetRegistry::AtLoad resetStatics("WorldMap", [] {
    rememberedWorld = WorldMap::kNoWorld;
    bossPopupRequest = false;
});

bool done(GameData& game, const char* tutorial) {
    return game.isTutorialCompleted(tutorial);
}

} // namespace

// Both values wait for the next init. The popup request is used up there, while the world stays
// remembered for later visits.
void WorldMap::setLastWorldTheme(int theme, bool showBossPopup) {
    rememberedWorld = theme;
    bossPopupRequest = showBossPopup;
}

// Forgets only the world, as it may not fit the newly loaded progress; a pending boss-popup
// request is left as it is.
void WorldMap::gameResetedOrLoadedFromCloud() {
    rememberedWorld = kNoWorld;
}

int WorldMap::lastWorldTheme() {
    return rememberedWorld;
}

bool WorldMap::bossPopupRequested() {
    return bossPopupRequest;
}

bool WorldMap::init() {
    if (!Scene::init()) return false;
    IronSourceHelper::sharedHelper()->loadIronSourceBanner();
    // The notice is read when the second has passed, not while the map is being built, so one that
    // arrives in between is still shown.
    after("versionCheck", 1.0f, [this](float) {
        if (AnalyticsTracker::instance().versionNoticePending()) {
            GNLOG::LOG("Version check from worldmap");
            versionCheck();
        }
    });
    setClearsBackground(false);
    DebugVariables::sharedVariables()->startRecording();
    _firstMapTutorial = false;
    _intro1Pending = false;

    engine::TouchListener* touches = engine::TouchListener::create();
    touches->began = [this](engine::Touch* touch, engine::Event* event) { return touchBegan(touch, event); };
    touches->moved = [this](engine::Touch* touch, engine::Event* event) { touchMoved(touch, event); };
    touches->ended = [this](engine::Touch* touch, engine::Event* event) { touchEnded(touch, event); };
    touches->cancelled = [this](engine::Touch* touch, engine::Event* event) { touchCancelled(touch, event); };
    _listeners.push_back(GNUtils::addEventListenerWithSceneGraphPriority(touches, this));
    engine::KeyListener* keys = engine::KeyListener::create();
    keys->released = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    _listeners.push_back(GNUtils::addEventListenerWithSceneGraphPriority(keys, this));
    listen("TAPJOY_CURRENCY_UPDATED", [this](engine::CustomEvent*) {
        if (_currencyCounters) _currencyCounters->updateCurrencyLabels();
    });

    auto game = GameData::sharedData();
    const int level = game->playerLevel();
    // Must come before decideEntryTutorial, which reads the flags completed here. Both run before
    // the start world is chosen, since the entry tutorial may clear the remembered world.
    retireOutgrownTutorials(level);
    decideEntryTutorial(level);
    setContentSize(engine::Size(1, 1));
    listen("DID_ENTER_BACKGROUND", [this](engine::CustomEvent*) { enteredBackground(); });
    listen("DID_ENTER_FOREGROUND", [this](engine::CustomEvent*) { enteredForeground(); });
    listen("UPDATE_BOSS_ZOMBIES_ON_MAP", [this](engine::CustomEvent*) { updateBossZombiesOnMap(); });
    listenToPopupsOncePerMap();
    _mapTouching = _droidTouching = true;
    computeUIMetrics();

    _mapRoot = GNUtils::createSprite();
    addChild(_mapRoot.get(), 0);
    _mapContainer = GNUtils::createSprite();
    _mapContainer->setAnchorPoint(engine::Vec2(0, 0));
    _mapRoot->addChild(_mapContainer.get());
    buildBackgroundStrip();

    // chooseStartWorld falls back on the latest unlocked world, so that has to be settled first;
    // placing the container comes after both.
    decideLatestUnlockedWorld(level);
    chooseStartWorld();
    placeMapContainer();
    _droidLayer = GNUtils::createSprite("world_map_empty.png", engine::Vec2(0, 0), 1.0f, engine::Vec2(0, 0));
    // An empty sprite stands in when the image gives no node, so the layer can still be added to
    // the map root and used as a parent.
    if (!_droidLayer) _droidLayer = GNUtils::createSprite();
    _mapRoot->addChild(_droidLayer.get());
    buildFrontItems();
    buildMist();

    _parallaxNode = GNUtils::createSprite();
    _parallaxNode->setPosition(0, 0);
    addChild(_parallaxNode.get(), 1);
    _uiLayer = GNUtils::createSprite();
    _uiLayer->setAnchorPoint(engine::Vec2(0, 0));
    addChild(_uiLayer.get());
    buildLockBadges();

    createSearchProgressBars();
    // While the second world waits to be unlocked, the first world's banked time is set 300
    // seconds short of the find interval: an interval of 3600 would give 3300. If all droids have
    // already found zombies, the first record is put back to not found, so at least one search is
    // open. This is done before createDroids so that the droids are built after the change.
    if (_unlockPending[1]) {
        auto general = game->getGeneralInfo();
        general->droidBankedSeconds[0] = DroidInfo::zombieFindIntervalWithDroidType(DroidTypes(100)) - 300;
        if (game->allDroidsHaveFoundZombies()) {
            auto records = game->getDroidData();
            if (!records.empty()) records.front()->hasFoundZombies = false;
        }
    }
    createBossZombiesOnMap();
    createDroids();
    createZombiesOnMap();

    _createUIButtonWithId(5, ButtonGraphicTypes(26));
    createDroidShops();
    for (const auto& [id, type] : {std::pair<int, int>{2, 4}, {3, 27}, {1, 2}, {23, 149}, {4, 3}})
        _createUIButtonWithId(id, ButtonGraphicTypes(type));
    showMoreGamesButtonForLevel(level);
    buildCounters();
    createAvailableZombieIcons();

    // Starts fully transparent and hidden; the map keeps it for the popups to darken the view
    // with.
    engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255));
    dim->setOpacity(0);
    dim->setVisible(false);
    _dimLayer = gn_vantic_allocator<engine::Node>::wrap(dim);
    addChild(dim);
    SoundPlayer::sharedPlayer()->updateBackgroundMusicVolume(1.0f);
    scheduleFrameUpdate();
    every("kiosk_state_update", 5.0f, [this](float) { updateKioskState(); });
    // The next hunt starts as no boss level and with no bait for the camera to watch.
    GameState::sharedState()->isBossLevel = false;
    GameState::sharedState()->baitFocus = false;

    _tutorialLayer = TutorialLayer::create();
    // The layer may be empty, so its later uses in this class's start-up code test it first.
    if (_tutorialLayer) {
        addChild(_tutorialLayer.get(), 2000);
        _tutorialLayer->setVisible(false);
    }
    listen("TUTORIAL_BUBBLE_HIDDEN", [this](engine::CustomEvent*) { tutorialLayerAnimatedOut(); });
    startEntryTutorial();
    // Cleared before the popup opens, so one request opens it once. chooseStartWorld has already
    // replaced kNoWorld by now, and with no icon given the popup opens centred.
    if (bossPopupRequest) {
        bossPopupRequest = false;
        openBossZombiePopupWithTheme(rememberedWorld, nullptr);
    }
    if (_tutorialLayer) _tutorialLayer->showSafeUIArea();
    return true;
}

void WorldMap::listen(const std::string& event, std::function<void(engine::CustomEvent*)> handler) {
    _listeners.push_back(GNUtils::addCustomEventListenerCallWithEventCustom(event, std::move(handler)));
}

// The steps add up: level 16 completes the flags of levels 4, 9 and 16, and level 21 completes all
// five. A player who passed a tutorial's level range without seeing it is therefore not shown it
// later.
void WorldMap::retireOutgrownTutorials(int level) {
    auto game = GameData::sharedData();
    if (level >= 4) game->updateTutorialAsCompleted("jjdibdsf6");
    if (level >= 9) {
        game->updateTutorialAsCompleted("jjdibdsf17");
        game->updateTutorialAsCompleted("jjdibdsf9");
    }
    if (level >= 16) game->updateTutorialAsCompleted("jjdibdsf15");
    if (level >= 21) game->updateTutorialAsCompleted("jjdibdsf16");
}

// The first matching branch wins, so at most one introduction is armed. At level 14, for example,
// the early flags are already retired, and the first intro is pending if its flag is open and no
// droid has found zombies. Levels 16 to 18 arm neither intro.
void WorldMap::decideEntryTutorial(int level) {
    GameData& game = *GameData::sharedData();
    if (!done(game, "jjdibdsf6") && level < 4) {
        _firstMapTutorial = true;
        // Forgetting the world makes chooseStartWorld pick one afresh instead of returning to the
        // last one viewed.
        rememberedWorld = kNoWorld;
        game.resetFirstDroidForWorldMapTutorial();
    } else if (!done(game, "jjdibdsf17") && game.currentDroidCountForDroidType(DroidTypes(100), false) == 2 &&
               level < 9) {
        rememberedWorld = kNoWorld;
        _secondDroidIntro = _secondDroidIntroPending = true;
    } else if (!done(game, "jjdibdsf9") && level < 9) {
        if (game.droidsHaveFoundZombies()) _findNowTutorialArmed = true;
    } else {
        const bool noneFound = !game.droidsHaveFoundZombies();
        if (!done(game, "jjdibdsf15") && level >= 13 && level <= 15 && noneFound)
            _intro1Pending = true;
        else if (!done(game, "jjdibdsf16") && level >= 19 && level <= 20 && noneFound)
            _intro2Pending = true;
    }
}

// The flags are completed strictly above an unlock level, but the world counts as reached at that
// level. If snow unlocked at 20, a player at 20 with an open flag would get a pending unlock and
// world 1 as the latest; at 21 the flag is completed and the latest is world 2. Testing from the
// highest world down leaves at most one unlock pending.
void WorldMap::decideLatestUnlockedWorld(int level) {
    GameData& game = *GameData::sharedData();
    if (level > game.levelWhenLagoonUnlocks()) game.updateTutorialAsCompleted("jjdibdsf36");
    if (level > game.levelWhenCityUnlocks()) game.updateTutorialAsCompleted("jjdibdsf26");
    if (level > game.levelWhenSnowUnlocks()) game.updateTutorialAsCompleted("jjdibdsf22");
    if (level > game.levelWhenBeachUnlocks()) {
        game.updateTutorialAsCompleted("jjdibdsf13");
        game.updateTutorialAsCompleted("jjdibdsf14");
    }
    if (level >= game.levelWhenLagoonUnlocks()) {
        _unlockPending[4] = !done(game, "jjdibdsf36");
        _latestUnlockedWorld = _unlockPending[4] ? 3 : 4;
    } else if (level >= game.levelWhenCityUnlocks()) {
        _unlockPending[3] = !done(game, "jjdibdsf26");
        _latestUnlockedWorld = _unlockPending[3] ? 2 : 3;
    } else if (level >= game.levelWhenSnowUnlocks()) {
        _unlockPending[2] = !done(game, "jjdibdsf22");
        _latestUnlockedWorld = _unlockPending[2] ? 1 : 2;
        _droidTransferTutorialPending = !_unlockPending[2] && !done(game, "jjdibdsf25");
    } else if (level >= game.levelWhenBeachUnlocks()) {
        _unlockPending[1] = !done(game, "jjdibdsf13");
        _latestUnlockedWorld = _unlockPending[1] ? 0 : 1;
        // The second beach flag is completed above the beach level, so this step can be pending
        // only at exactly that level, after the unlock itself is done.
        _secondBeachStepPending = !_unlockPending[1] && !done(game, "jjdibdsf14");
    } else {
        _latestUnlockedWorld = 0;
    }
    _lastScrollableWorld = 4;
}

// A remembered world is kept. Otherwise the world where droids have found zombies takes precedence
// over the latest unlocked one.
void WorldMap::chooseStartWorld() {
    if (rememberedWorld == kNoWorld) {
        rememberedWorld = _latestUnlockedWorld;
        const int found = GameData::sharedData()->latestWorldThemeWithDroidHaveFoundZombies();
        if (found != kNoWorld) rememberedWorld = found;
    }
    // Values of 5 and above show the first world, which keeps them from being used as a world
    // index; the remembered value itself is not changed.
    _currentWorld = rememberedWorld < 5 ? rememberedWorld : 0;
}

// Runs one start only, in order of precedence: first map tutorial, world unlock, arrow to a
// searching droid, the two intros, second droid, competition.
void WorldMap::startEntryTutorial() {
    auto showLater = [this](const char* key, int conversation) {
        // The conversation number is captured by value because showLater has returned long before
        // the delay ends.
        after(key, 0.3f, [this, conversation](float) {
            if (_tutorialLayer) _tutorialLayer->showConversationWithId(conversation);
        });
    };
    if (_firstMapTutorial) {
        AnalyticsHelper::trackTutorialStartEventWithTutorialId(TutorialIds(5));
        _mapTouching = false;
        showLater("show_map_intro_convo", 10);
        hideAllUIElements();
        _mapIntroStarted = true;
        return;
    }
    // World 0 needs no unlocking, so the search starts at 1.
    for (int theme = 1; theme <= 4; ++theme) {
        if (!_unlockPending[theme]) continue;
        unlockWorld(theme);
        _mapTouching = false;
        hideAllUIElements();
        return;
    }
    if (_droidTransferTutorialPending || _secondBeachStepPending) {
        showArrowToSearchingDroid();
    } else if (_intro1Pending || _intro2Pending) {
        _mapTouching = false;
        if (_intro1Pending)
            showLater("show_pemba_intro_1_convo", 18);
        else
            showLater("show_pemba_intro_2_convo", 19);
        hideAllUIElements();
        if (_tutorialLayer) _tutorialLayer->showBlackBars(false);
    } else if (_secondDroidIntro) {
        showSecondDroneIntro();
    } else if (GameState::sharedState()->reopenCompetitionOnLoad) {
        // Reached only when nothing above applied; until then the request stays set and waits for
        // a later map.
        GameState::sharedState()->reopenCompetitionOnLoad = false;
        openCompetition();
    }
}

void WorldMap::versionCheck() {
    VersionConflictPopup::showOver(this, this);
}

// The notices are dropped here and not when the popup is shown, so showing it alone does not use
// them up.
void WorldMap::versionOk() {
    AnalyticsTracker::instance().clearVersionNotices();
}


// The keys tell the map's tweens apart, and other keys are ignored. The mist key writes
// _mistStartX, not a member of the key's name.
void WorldMap::updateTweenAction(float value, const std::string& key) {
    if (key == "_uiHideRatio") _uiHideRatio = value;
    if (key == "_mistOffsetX") _mistStartX = value;
}

// The ad callback is replaced with an empty one first, so that no ad result reaches a map being
// torn down.
WorldMap::~WorldMap() {
    IronSourceHelper::sharedHelper()->setCallback({});
    PopupZombiesOnMap::leftFromWorldMap = true;
    _cardButtons.clear();
    _findZombiesButtons.clear();
    _videoButtons.clear();
    _getMoreDroidsButtons.clear();
    _droids.clear();
    _freeZombieIcons.clear();
    _bossIcons.clear();
    // Leaving the map takes input off in sceneChanged; without this the next scene would not
    // receive touches.
    engine::Director::shared().eventDispatcher().setInputEnabled(true);
    _listeners.clear();
    // The listeners the map attached to its open popups call into the map: they go with it.
    for (const auto& popup : _popups)
        if (popup) popup->clearHostEventListeners();
    IronSourceHelper::sharedHelper()->destroyIronSourceBanner();
}
