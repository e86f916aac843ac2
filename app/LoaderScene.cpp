/*
 * Carries the game from the scene being left to the one named in SceneInfo::targetScene. Once the
 * loader is on screen, startLoading settles the caches and the cloud question,
 * prepareAndProceedToNextScene does the bookkeeping and loads the atlases, and a short timer later
 * changeScene builds the target and transitionWithScene hands it to the director. The steps read
 * targetScene afresh, so a change made between them, as by the cloud dialog, redirects the rest.
 * shownScene still names the scene being left until the handover.
 */
#include "app/LoaderScene.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/GameSettings.h"
#include "app/GameState.h"
#include "app/HardwareDetection.h"
#include "app/SceneChanger.h"
#include "app/SceneInfo.h"
#include "app/SoundPlayer.h"
#include "app/SoundPreloadLists.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/nodes/FrameCache.h"
#include "engine/nodes/LayerColor.h"
#include "frontend/MainMenu.h"
#include "frontend/SettingsScene.h"
#include "gameplay/GameScene.h"
#include "kiosk/KioskScene.h"
#include "levels/LevelInfo.h"
#include "platform/GNLOG.h"
#include "services/AnalyticsHelper.h"
#include "services/FirebaseAnalyticsHelper.h"
#include "services/GameCenterHelper.h"
#include "services/IAPInfo.h"
#include "state/CloudUtil.h"
#include "state/GameData.h"
#include "ui/GNButtonData.h"
#include "worldmap/WorldMap.h"

namespace {

const char* const kChangeSceneKey = "change_scene_key";

// The engine's two-phase creation: allocate, init, autorelease; destroyed at once when init fails.
template <typename T> T* createWithInit() {
    T* scene = new T();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

// Moves among these three can keep their caches; a hunt and the settings are left out on purpose
// of the check in startLoading.
bool isKeptScene(int id) {
    return id == SceneIdMainMenu || id == SceneIdKiosk || id == SceneIdWorldMap;
}

// Looks the record up anew on each call. Callers use the result without a null check, so
// currentLevelNumber must name an existing level before the loader runs for a hunt.
std::shared_ptr<LevelInfo> currentLevel() {
    return LevelInfo::levelInfoForLevelNumber(static_cast<LevelNumbers>(GameState::sharedState()->currentLevelNumber));
}

} // namespace

LoaderScene* LoaderScene::createScene() {
    return createWithInit<LoaderScene>();
}

bool LoaderScene::init() {
    if (!Scene::init()) return false;
    setClearsBackground(false);
    // Both listeners are in place before startLoading can open the dialog, so its answer finds
    // them. The callbacks capture this, so their handles are kept in the scene itself.
    _listeners.push_back(GNUtils::addCustomEventListenerCallWithVoid("kCloudUserWantsToLoadFromCloud",
                                                                     [this] { playerWantsToLoadFromICloud(); }));
    _listeners.push_back(GNUtils::addCustomEventListenerCallWithVoid("kCloudUserCanceledCloudDialog",
                                                                     [this] { playerCanceledCloudDialog(); }));
    // Loaded before the badge is created from its frame name. startLoading may clear the cache
    // again, so the atlas lists of the targets name these two once more.
    loadTexturesToCache({"general_hud_assets", "general_hud_assets_2"});

    const engine::Size window = HardwareDetection::realWinSize();
    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), window.width, window.height));
    // Centred, then moved by 40: a 480 by 320 window gives (240, 200). The sprite can be null, and
    // the loader then works without its badge.
    _badge = GNUtils::createSprite("empty_general_hud.png", engine::Vec2(window.width / 2, window.height / 2 + 40), 1,
                                   engine::Vec2(0, 0));
    if (_badge) addChild(_badge.get());
    return true;
}

void LoaderScene::onEnterTransitionDidFinish() {
    std::shared_ptr<SoundPlayer> player = SoundPlayer::sharedPlayer();
    // The music stays: the same music plays on into the target.
    player->stopAllEffects();
    // Frees the sounds of the scene being left; preloadSounds brings in the target's own set just
    // before the handover.
    player->unloadAllSounds();
    // These two flags are static and outlive the scene, so a press or animation cut short by the
    // change could otherwise still count in the target.
    GNButtonData::setIsAnyButtonAlreadyPressed(false);
    GNButtonData::setIsAnyUIAnimationRunning(false);

    _loaderIcon = GNUtils::createSprite("zombie_icon_loader_1.png");
    // The icon's action carries the call to startLoading. Loading begins when the 0.15 second fade
    // is over, with the icon fully visible.
    if (_loaderIcon && _badge) {
        _loaderIcon->setScale(0.8f);
        _loaderIcon->setOpacity(0);
        _badge->addChild(_loaderIcon.get());
        _loaderIcon->run(engine::act::sequence(
            {engine::act::sineInOut(engine::act::fadeTo(0.15f, 255)), engine::act::call([this] { startLoading(); })}));
    } else {
        // With no icon to run the action, loading must be started directly, or the loader would
        // stay on screen for good.
        startLoading();
    }

    _loadingText =
        TextContainer::create(TextManager::sharedManager()->localizedStringForKey("TEXT_LOADING_SCREEN_TEXT"),
                              TextStyleGrey, 0.5f, false, 420, engine::TextHAlign::Center, engine::TextVAlign::Top);
    if (_loadingText && _badge) {
        _loadingText->setPosition(engine::Vec2(0, -80));
        _badge->addChild(_loadingText.get());
        // Lets the container's opacity reach its children, so that the fade below shows on the
        // text itself. It ends at 191 of 255, about 75 percent.
        GNUtils::setCascadeOpacityEnabledForAllChildren(_loadingText, true);
        _loadingText->setOpacity(0);
        _loadingText->run(engine::act::sineInOut(engine::act::fadeTo(0.15f, 191)));
    }
    Scene::onEnterTransitionDidFinish();
}

void LoaderScene::startLoading() {
    std::shared_ptr<SceneInfo> info = SceneInfo::sharedInfo();
    const int shown = info->shownScene;
    // From the world map (4) to the kiosk (3) the caches stay; from a hunt (2) to the world map
    // they are cleared. A shown value of 0, before the first handover, counts as a kept scene, so
    // 0 to 1 clears nothing but 0 to 2 does.
    const int target = info->targetScene;
    // Into or out of a hunt or the settings: start from empty caches.
    if (!((shown == 0 || isKeptScene(shown)) && isKeptScene(target))) {
        engine::FrameCache::shared().clear();
        engine::Director::shared().purgeCaches();
    }
    // These two targets go ahead without the cloud question.
    if (target == SceneIdMainMenu || target == SceneIdSettings) {
        prepareAndProceedToNextScene();
        return;
    }
    // An open dialog answers with one of the two events of init.
    if (!CloudUtil::sharedUtil()->openCloudPopupIfNeeded()) prepareAndProceedToNextScene();
}

void LoaderScene::playerWantsToLoadFromICloud() {
    SceneInfo::sharedInfo()->targetScene = SceneIdSettings;
    // The settings have no music of their own, and SceneChanger may have let a track play on for
    // the earlier target.
    SoundPlayer::sharedPlayer()->stopBackgroundMusic();
    prepareAndProceedToNextScene();
}

// Picks up where startLoading stopped, with the target unchanged.
void LoaderScene::playerCanceledCloudDialog() {
    prepareAndProceedToNextScene();
}

void LoaderScene::prepareAndProceedToNextScene() {
    const int target = SceneInfo::sharedInfo()->targetScene;
    std::shared_ptr<GameSettings> settings = GameSettings::sharedSettings();
    // False while the calls below run, and true again at the end whatever the target is.
    settings->rewardedVideoAvailable = false;
    if (target != SceneIdSettings) {
        // The game data is brought up to date first, so achievements reached by then can be
        // registered in the same pass.
        GameData::sharedData()->updateAchievements();
        GameCenterHelper::sharedHelper()->registerCachedAchievements();
    }
    if (target == SceneIdKiosk || target == SceneIdWorldMap) GameData::sharedData()->checkLeagueRewards();

    switch (target) {
    case SceneIdKiosk:
        IAPInfo::sharedInfo()->requestProductInfoFromAppStore();
        // Runs before changeScene builds the kiosk, so the scene starts from current data.
        GameData::sharedData()->updateKioskSceneDataToCurrentTime();
        loadTexturesToCache({"popup_assets", "popup_assets_2", "popup_assets_3", "kiosk_assets", "kiosk_assets_2",
                             "general_hud_assets", "general_hud_assets_2", "competition_assets", "tapjoy_offerwall",
                             "inAppGradient"});
        break;
    case SceneIdWorldMap:
        loadTexturesToCache({"popup_assets", "popup_assets_2", "popup_assets_3", "world_map_assets",
                             "world_map_mist_assets", "general_hud_assets", "general_hud_assets_2",
                             "competition_assets", "tapjoy_offerwall", "inAppGradient"});
        break;
    case SceneIdGame: {
        std::shared_ptr<LevelInfo> level = currentLevel();
        // Set before GameScene is built, so the scene can read the theme of its own level.
        GameState::sharedState()->currentWorldTheme = level->theme;
        std::vector<std::string> atlases = {"popup_assets",       "popup_assets_2",       "popup_assets_3",
                                            "general_hud_assets", "bait_smell_assets",    "game_assets",
                                            "hud_assets",         "general_hud_assets_2", "competition_assets"};
        // Both background names are optional, and an empty one would turn into the file name
        // ".plist". levelAssets is added unchecked, so a level record must name it. A level
        // without backgrounds loads ten atlases, one with both loads twelve.
        if (!level->backgroundAssets.empty()) atlases.push_back(level->backgroundAssets);
        atlases.push_back(level->levelAssets);
        if (!level->secondBackgroundAssets.empty()) atlases.push_back(level->secondBackgroundAssets);
        loadTexturesToCache(atlases);
        break;
    }
    case SceneIdMainMenu:
    case SceneIdSettings:
        loadTexturesForMainMenu();
        break;
    default:
        break;
    }
    settings->rewardedVideoAvailable = true;
    // The delay lets the current action or event callback return before the running scene is
    // replaced.
    after(kChangeSceneKey, kChangeSceneDelay, [this](float) { changeScene(); });
}

void LoaderScene::changeScene() {
    // Lifts the sound pause set by SceneChanger::changeScene, before transitionWithScene starts
    // the target's music.
    GameSettings::sharedSettings()->updateSoundsPausedForTransition(false);
    std::shared_ptr<SceneInfo> info = SceneInfo::sharedInfo();
    engine::Scene* scene = createSceneFromSceneType(static_cast<SceneIds>(info->targetScene));
    // A main menu that failed is not tried a second time; it falls through to the null check
    // below.
    if (!scene && info->targetScene != SceneIdMainMenu) {
        // Never hand the director a null scene: the player lands on the main menu instead.
        GNLOG::LOG("LoaderScene: scene %d could not be built; going to the main menu", info->targetScene);
        // Written back because transitionWithScene and preloadSounds read it again for the music,
        // the sounds and shownScene. The menu's atlases are loaded here since the preparation
        // served the failed target.
        info->targetScene = SceneIdMainMenu;
        loadTexturesForMainMenu();
        scene = createSceneFromSceneType(SceneIdMainMenu);
    }
    if (!scene) {
        GNLOG::LOG("LoaderScene: the main menu could not be built; staying on the loader");
        return;
    }
    transitionWithScene(scene);
}

engine::Scene* LoaderScene::createSceneFromSceneType(SceneIds id) {
    switch (id) {
    case SceneIdMainMenu:
        return MainMenu::create();
    case SceneIdGame:
        return createWithInit<GameScene>();
    case SceneIdKiosk:
        return createWithInit<KioskScene>();
    case SceneIdSettings:
        return SettingsScene::createScene();
    default: {
        std::shared_ptr<WorldMap> map = gn_vantic_allocator<WorldMap>::alloc();
        // The allocation's pending autorelease keeps it alive until the director takes it.
        return map->init() ? map.get() : nullptr;
    }
    }
}

void LoaderScene::transitionWithScene(engine::Scene* scene) {
    std::shared_ptr<SceneInfo> info = SceneInfo::sharedInfo();
    const int target = info->targetScene;
    // Until this tutorial is completed, the kiosk fades in over 0.6 seconds instead of 0.3.
    const bool longFade = target == SceneIdKiosk && !GameData::sharedData()->isTutorialCompleted("jjdibdsf2");

    std::shared_ptr<LevelInfo> level;
    if (target == SceneIdGame) {
        level = currentLevel();
        // Logged at the handover, so a hunt whose scene could not be built is not counted: its
        // target is the main menu by now.
        FirebaseAnalyticsHelper::sharedHelper()->logEvent(FirebaseAnalyticsHelper::huntStartedLogEventName,
                                                          AnalyticsHelper::themeNameWithTheme(level->theme));
    }
    const MusicIds music = SceneChanger::musicIdForScene(static_cast<SceneIds>(target), level);
    std::shared_ptr<SoundPlayer> player = SoundPlayer::sharedPlayer();
    // From the main menu to the world map both ids are MusicIdMap, so the track runs on without a
    // restart.
    if (music != player->currentMusicId()) player->playBackgroundMusic(music);

    preloadSounds();
    // The next loader reads this as the scene being left, so it must change only after the target
    // has been built.
    info->shownScene = target;
    engine::Director::shared().replaceRunningScene(
        scene, engine::FadeThrough{longFade ? kFirstKioskFadeTime : kFadeTime, engine::Color3B::BLACK});
}

void LoaderScene::loadTexturesToCache(const std::vector<std::string>& names) {
    for (const std::string& name : names)
        engine::FrameCache::shared().loadAtlas(name + ".plist");
}

void LoaderScene::loadTexturesForMainMenu() {
    loadTexturesToCache({"general_hud_assets", "general_hud_assets_2", "mainmenu_assets"});
}

void LoaderScene::preloadSounds() {
    const int target = SceneInfo::sharedInfo()->targetScene;
    // Only a hunt has a level to take a theme from; other targets pass 0 to the list.
    const int theme = target == SceneIdGame ? currentLevel()->theme : 0;
    for (const std::string& name : soundPreloadList(target, theme))
        SoundPlayer::sharedPlayer()->preloadSound(name);
}
