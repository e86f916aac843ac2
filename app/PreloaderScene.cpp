#include "app/PreloaderScene.h"

#include "app/GNUtils.h"
#include "engine/director/Director.h"
#include "engine/nodes/LayerColor.h"
#include "frontend/MainMenu.h"
#include "platform/GNLOG.h"
#include "platform/JNIDevice.h"
#include "platform/SaveLoadWrapper.h"
#include "services/AnalyticsTracker.h"
#include "services/GameCenterHelper.h"
#include "services/NetworkListener.h"
#include "state/GameData.h"

namespace {
const char* const kLeaveSceneKey = "leave_scene";
// The achievement records: the Java side holds them, and a file copy comes only with every tenth write.
const char* const kAchievementDictionaries[] = {GameCenterHelper::kProgressDictionary,
                                                GameCenterHelper::kCountersDictionary};
} // namespace

PreloaderScene* PreloaderScene::createScene() {
    auto* scene = new PreloaderScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool PreloaderScene::init() {
    if (!Scene::init()) return false;
    setClearsBackground(false);
    every(
        kLeaveSceneKey, kPollInterval, [this](float) { tryLeavingScene(); }, engine::kRepeatForever, kPollInterval);

    _answerCount = 0;
    _listeners.push_back(
        GNUtils::addCustomEventListenerCallWithVoid("DICTIONARY_PRELOADED", [this] { dictionaryLoaded(); }));
    // The analytics service's stored location; its preload sends no answer event.
    gn::SaveLoadWrapper::preloadAdditionalDictionary(AnalyticsTracker::kLocationSaveKey);
    for (const char* name : kAchievementDictionaries)
        gn::SaveLoadWrapper::preloadAdditionalDictionary(name);
    // The list only: creating the game state now would load its groups before their dictionaries arrived.
    const std::vector<std::string>& keys = GameData::dataSaveKeys();
    _expectedAnswerCount = static_cast<int>(keys.size());
    for (const std::string& key : keys)
        gn::SaveLoadWrapper::preloadDictionary(key);

    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 255)));
    return true;
}

void PreloaderScene::dictionaryLoaded() {
    ++_answerCount;
    if (_answerCount != 1) return;
    NetworkListener::instance().run();
    AnalyticsTracker::instance().getCountrySet();
}

void PreloaderScene::tryLeavingScene() {
    if (_leaving) return;
    if (!JNI::hasWritePermission()) return;
    // Progress loaded before its dictionary has answered would be stale and could be saved over newer data;
    // every preload answers, also on failure, so this wait ends.
    if (_answerCount < _expectedAnswerCount) return;
    for (const char* name : kAchievementDictionaries)
        if (gn::SaveLoadWrapper::isPreloadPending(name)) return;
    // The count alone could be met early: the trusted-time record answers again after each of its writes.
    if (GameData::isSavedProgressPending()) return;

    engine::Scene* menu = MainMenu::create();
    if (!menu) {
        GNLOG::LOG("PreloaderScene: the main menu could not be built; trying again");
        return;
    }
    _leaving = true;
    _listeners.clear();
    cancelTimer(kLeaveSceneKey);
    engine::Director::shared().replaceRunningScene(menu);
    JNI::discardSplashDialog(kSplashDismissDelay);
}
