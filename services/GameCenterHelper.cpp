/*
 * Keeps achievement records and event counters, saves them as two dictionaries and reports
 * progress to the platform game services. A game event becomes a value for
 * updateAchievementScoreWithId, which updates the record and queues it; registerCachedAchievements
 * later sends the queue, and the progress dictionary is written with each record sent. Changed
 * event counters are saved at once. The first sharedHelper call creates the instance, and init
 * fills default records from the saved dictionaries. Cloud data goes through the same readers
 * after a reset. With services off or on an Amazon build, nothing is sent but progress is still
 * kept.
 */
#include "services/GameCenterHelper.h"

#include "app/ConnectionHandler.h"
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/PauseManager.h"
#include "app/ResetRegistry.h"
#include "app/TextManager.h"
#include "content/EquipmentIds.h"
#include "platform/GNLOG.h"
#include "platform/JNIDevice.h"
#include "platform/JNIGameServices.h"
#include "platform/NativeDialog.h"
#include "platform/SaveLoadWrapper.h"
#include "services/GameServicesSettings.h"
#include "state/CloudUtil.h"
#include "state/GameData.h"

#include <algorithm>
#include <cmath>

std::shared_ptr<GameCenterHelper>& GameCenterHelper::_sharedHelper = *new std::shared_ptr<GameCenterHelper>();

namespace {

// Equipment kinds whose first catch counts toward achievement 6, with their keys in the counters dictionary.
const EquipmentIds trackedEquipment[7] = {EquipmentIdHarpoon1,     EquipmentIdHarpoon2,   EquipmentIdNetGun,
                                          EquipmentIdTranquilizer, EquipmentIdFreezerGun, EquipmentIdTeslaGun,
                                          EquipmentIdTrap};
// The index ties three arrays together: trackedEquipment, these keys and _equipmentUsed must keep
// the same order and length. The keys are also the names in the saved dictionary, so a renamed key
// would no longer find its saved flag.
const char* const equipmentKeys[7] = {"sda1", "sda2", "sda3", "sda4", "sda15", "sda13", "sda5"};

// The records every start creates, in this order.
const AchievementIds defaultAchievements[] = {
    AchievementIdProductsSold1,      AchievementIdProductsSold2,      AchievementIdProductsSold3,
    static_cast<AchievementIds>(16), static_cast<AchievementIds>(17), static_cast<AchievementIds>(18),
    AchievementIdArmorsBroken,       AchievementIdAnimalsKilled,      static_cast<AchievementIds>(13),
    static_cast<AchievementIds>(14), static_cast<AchievementIds>(15),
};

// A counter from an integer-compatible value above 0; otherwise it keeps its value.
void readCounter(const engine::ValueMap& dictionary, const char* key, int& counter) {
    auto found = dictionary.find(key);
    if (found == dictionary.end() || !GNUtils::isValueIntCompatible(found->second)) return;
    const int value = GNUtils::getIntFromValue(found->second);
    if (value > 0) counter = value;
}

} // namespace

std::shared_ptr<GameCenterHelper> GameCenterHelper::sharedHelper() {
    if (!_sharedHelper) {
        // The pointer is set before init runs, so a sharedHelper call made during init gets this
        // same object instead of creating another.
        _sharedHelper = std::make_shared<GameCenterHelper>();
        ResetRegistry::add("GameCenterHelper", resetForTesting);
        _sharedHelper->init();
    }
    return _sharedHelper;
}

void GameCenterHelper::resetForTesting() {
    _sharedHelper.reset();
}

bool GameCenterHelper::init() {
    GameServicesSettings::shared().loadFromFile(GameServicesSettings::kSettingsFile);
    if (!servicesOff()) checkIfLeaderboardServerIsResponding();
    // The listener holds a plain pointer, because a shared one would keep the helper alive after
    // resetForTesting lets go of it. The handle is a member, so the listening ends together with
    // the helper.
    GameCenterHelper* self = this;
    _requestFinishedListener = GNUtils::addCustomEventListenerCallWithEventCustom(
        ConnectionHandler::kRequestFinishedEvent, [self](engine::CustomEvent* event) {
            self->connectionFinished(static_cast<ConnectionResult*>(event->userData()));
        });
    _achievements.clear();
    _queuedAchievements.clear();
    loadAchievements();
    // A developer preset of the score; never in a release configuration.
    auto variables = DebugVariables::sharedVariables();
    // This follows loadAchievements so that the preset replaces the saved score; set earlier, it
    // could be overwritten by the loaded one.
    if (!variables->releaseBuild && variables->initialLeaderboardScore > 0)
        _currentScore = variables->initialLeaderboardScore;
    return true;
}

bool GameCenterHelper::servicesOff() {
    return DebugVariables::sharedVariables()->gameServicesOff;
}

bool GameCenterHelper::isAmazonBuild() {
    return JNI::isAmazonBuild();
}

// --- sign-in ---------------------------------------------------------------------------------------------------------

bool GameCenterHelper::isGameCenterAvailable() {
    // Both cases are answered before the platform is asked, so a signed-in state there does not
    // count for them.
    if (servicesOff() || isAmazonBuild()) return false;
    return JNI::isSignedIn();
}

bool GameCenterHelper::isPlayerLoggedIn() {
    return isGameCenterAvailable();
}

bool GameCenterHelper::handleGooglePlayAutologin() {
    auto texts = TextManager::sharedManager();
    const std::string message = texts->localizedStringForKey("TEXT_POPUP_GOOGLE_PLAY_DIALOG");
    const std::string yes = texts->localizedStringForKey("TEXT_POPUP_GOOGLE_PLAY_DIALOG_YES");
    const std::string no = texts->localizedStringForKey("TEXT_POPUP_GOOGLE_PLAY_DIALOG_NO");
    // The question makes sense only while automatic sign-in is enabled and the player is not
    // signed in yet; otherwise the dialog is skipped and the result is false.
    if (!JNI::isAutoLoginEnabled() || JNI::isSignedIn()) return false;
    // A question that cannot be shown is not asked: nobody answers it, and it neither signs in nor out.
    return NativeDialog::show("Google Play", message, no, yes, [](int button) {
        // Button code -2 declines and signs out at once; any other code starts the sign-in. Both
        // paths end with the status event and the cloud preload, so a refusal also leads to
        // loggedToGooglePlay.
        if (button == -2) {
            JNI::signOut();
            GNUtils::dispatchCustomEvent(kStatusChangedEvent);
            GameCenterHelper::sharedHelper()->loggedToGooglePlay();
            return;
        }
        JNI::signIn([](bool success, std::string) {
            // A failed sign-in is turned into a sign-out before the event goes out, so that
            // listeners asking for the state come after that call. The helper is looked up again
            // because the answer arrives later, when the shared one may have been replaced.
            if (!success) JNI::signOut();
            GNUtils::dispatchCustomEvent(kStatusChangedEvent);
            GameCenterHelper::sharedHelper()->loggedToGooglePlay();
        });
    });
}

void GameCenterHelper::loggedToGooglePlay() {
    CloudUtil::sharedUtil()->preloadDataFromCloud();
}

// --- screens ---------------------------------------------------------------------------------------------------------

void GameCenterHelper::openGameCenterForAchievements() {
    if (!servicesOff()) PauseManager::sharedManager()->popupPaused();
}

void GameCenterHelper::openGameCenterForLeaderboard() {
    if (!servicesOff()) PauseManager::sharedManager()->popupPaused();
}

// --- achievements ----------------------------------------------------------------------------------------------------

std::shared_ptr<AchievementData> GameCenterHelper::achievementDataWithAchievementId(AchievementIds achievementId) {
    for (const auto& data : _achievements) {
        if (data->_achievementId == achievementId) return data;
    }
    // The new record is shared between this list and the queue, so a later change of progress is
    // also seen by the queued entry.
    auto data = AchievementData::create(achievementId);
    _achievements.push_back(data);
    return data;
}

void GameCenterHelper::updateAchievementScoreWithId(AchievementIds achievementId, int value) {
    auto data = achievementDataWithAchievementId(achievementId);
    const int progress = data->_progress;
    bool store;
    // The first accepted value of 1 or more in a run may equal the saved progress, so the platform
    // is told again: progress 3 with value 3 is queued. A value that reaches the target is taken
    // even when it is lower: progress 12, target 10 and value 10 store 10.
    if (value >= 1 && !data->_isQueued) {
        store = progress <= value || data->_target <= value;
    } else {
        // Once the flag is set, or for values below 1, only a real increase counts. After 3 was
        // queued, another 3 is ignored and 4 is stored.
        store = progress < value;
    }
    if (!store) return;
    data->_progress = value;
    // Sending the queue does not clear this flag, which is what limits the looser rule above to
    // once per run. The queue itself is searched separately below, so a record sent earlier can be
    // queued again but never stands in it twice.
    data->_isQueued = true;
    if (std::find(_queuedAchievements.begin(), _queuedAchievements.end(), data) == _queuedAchievements.end())
        _queuedAchievements.push_back(data);
}

void GameCenterHelper::registerCachedAchievements() {
    // The loop runs over a copy, so a change to the queue while records are sent cannot invalidate
    // the iteration.
    const auto queued = _queuedAchievements;
    for (const auto& data : queued)
        saveAchievementWithData(data);
    _queuedAchievements.clear();
}

void GameCenterHelper::saveAchievementWithData(const std::shared_ptr<AchievementData>& data) {
    if (!data) return;
    // This check also protects the division below from a zero target.
    if (data->_target <= 0) {
        // No target, no share of it: nothing the platform could be told.
        GNLOG::LOG("GameCenterHelper: achievement %d has no target; not sent", static_cast<int>(data->_achievementId));
    } else if (!servicesOff() && !isAmazonBuild()) {
        // An Amazon build has no platform game services: the progress is only kept.
        float percent = static_cast<float>(data->_progress) / static_cast<float>(data->_target) * 100.0f;
        // The platform gets whole percent as steps, whatever the target is. Progress 7 of 30 is
        // 23.3 percent and sends 23 steps; 45 of 30 is limited to 100.
        percent = std::min(100.0f, std::max(0.0f, percent));
        const int steps = static_cast<int>(std::floor(percent));
        // A one-time achievement is unlocked directly instead of being reported in steps. For
        // other targets nothing is sent below one percent: 1 of 200 is 0.5, which rounds down to
        // 0.
        if (data->_target == 1 && data->_progress >= 1) {
            JNI::unlockAchievement(data->_platformId, [](bool) {});
        } else if (steps >= 1) {
            JNI::setAchievementSteps(data->_platformId, steps, [](bool) {});
        }
    }
    // Reached for every record that is not null, even when nothing was sent. It writes the
    // progress of all records, not just this one.
    saveAchievementData();
}

float GameCenterHelper::progressForAchievement(AchievementIds achievementId) {
    achievementDataWithAchievementId(achievementId);
    return 0.0f;
}

void GameCenterHelper::checkCompletedAchievements() {
    GameData::sharedData()->updateAchievements();
    checkIfLeaderboardServerIsResponding();
}

// --- counters --------------------------------------------------------------------------------------------------------

void GameCenterHelper::armorBroken() {
    ++_armorsBroken;
    // The running total is passed, not the increment, because the record compares it with the
    // progress it already has. The other counters work the same way.
    updateAchievementScoreWithId(AchievementIdArmorsBroken, _armorsBroken);
    saveAchievementCustomData();
}

void GameCenterHelper::animalKilled() {
    ++_animalsKilled;
    updateAchievementScoreWithId(AchievementIdAnimalsKilled, _animalsKilled);
    saveAchievementCustomData();
}

void GameCenterHelper::headshotWithHarpoon() {
    ++_harpoonHeadshots;
    updateAchievementScoreWithId(AchievementIdHarpoonHeadshots, _harpoonHeadshots);
    saveAchievementCustomData();
}

void GameCenterHelper::zombieCardShared() {
    // There is no counter behind this one, so the value is a constant 1 and repeated sharing does
    // not add up.
    updateAchievementScoreWithId(AchievementIdZombieCardShared, 1);
}

void GameCenterHelper::productsSold(int count) {
    // Zero and negative counts are dropped, so the total can only grow and no save is made for
    // them.
    if (count < 1) return;
    _productsSold += count;
    // One total feeds three records, each measured against its own target.
    updateAchievementScoreWithId(AchievementIdProductsSold1, _productsSold);
    updateAchievementScoreWithId(AchievementIdProductsSold2, _productsSold);
    updateAchievementScoreWithId(AchievementIdProductsSold3, _productsSold);
    saveAchievementCustomData();
}

void GameCenterHelper::caughtZombieWithEquipmentId(EquipmentIds equipmentId) {
    bool newlySet = false;
    for (int i = 0; i < 7; ++i) {
        if (trackedEquipment[i] == equipmentId && !_equipmentUsed[i]) {
            _equipmentUsed[i] = true;
            newlySet = true;
        }
    }
    // Counts different kinds, not catches: two catches with the first harpoon and one with the
    // trap give 2. Equipment outside the tracked list changes no flag, but the current count is
    // still passed on.
    const int used = static_cast<int>(std::count(std::begin(_equipmentUsed), std::end(_equipmentUsed), true));
    updateAchievementScoreWithId(AchievementIdEquipmentUsed, used);
    // The counters are written only when a flag changed, which avoids a save on every catch.
    if (newlySet) saveAchievementCustomData();
}

// --- persistence -----------------------------------------------------------------------------------------------------

void GameCenterHelper::loadAchievements() {
    // The default records come first so that they exist in a fixed order even without saved data.
    // Saved progress is then written into them, and an id outside the defaults gets its record
    // during that step. An empty dictionary leaves the defaults alone.
    loadDefaultAchievementData();
    const engine::ValueMap progress = gn::SaveLoadWrapper::loadDictionary(kProgressDictionary);
    const engine::ValueMap counters = gn::SaveLoadWrapper::loadDictionary(kCountersDictionary);
    if (!progress.empty()) updateAchievementDataWithDictionary(progress);
    if (!counters.empty()) updateAchievementCustomDataWithDictionary(counters);
}

void GameCenterHelper::loadDefaultAchievementData() {
    for (AchievementIds id : defaultAchievements)
        achievementDataWithAchievementId(id);
}

void GameCenterHelper::saveAchievementData() {
    gn::SaveLoadWrapper::writeDictionary(createAchievementDataDictionary(), kProgressDictionary, false);
}

void GameCenterHelper::saveAchievementCustomData() {
    gn::SaveLoadWrapper::writeDictionary(createAchievementCustomDataDictionary(), kCountersDictionary, false);
}

engine::ValueMap GameCenterHelper::createAchievementDataDictionary() {
    engine::ValueMap map;
    for (const auto& data : _achievements) {
        // A record without a save string has no key to be found by later, so it is left out.
        if (!data->_saveString.empty()) map[data->_saveString] = engine::Value(data->_progress);
    }
    return map;
}

engine::ValueMap GameCenterHelper::createAchievementCustomDataDictionary() {
    engine::ValueMap map;
    for (int i = 0; i < 7; ++i)
        map[equipmentKeys[i]] = engine::Value(_equipmentUsed[i]);
    // These keys are the saved format and must match the ones read in
    // updateAchievementCustomDataWithDictionary. A new counter needs a line in both methods and in
    // clearProgress.
    map["sda6"] = engine::Value(_productsSold);
    map["sda7"] = engine::Value(_animalsKilled);
    map["sda8"] = engine::Value(_armorsBroken);
    map["sda12"] = engine::Value(_harpoonHeadshots);
    map["sda14"] = engine::Value(_currentScore);
    map["sda9"] = engine::Value(_carriedOverScore);
    return map;
}

engine::ValueMap GameCenterHelper::getAchievementProgressDataDictionary() {
    engine::ValueMap map;
    map[kProgressDictionary] = engine::Value(createAchievementDataDictionary());
    map[kCountersDictionary] = engine::Value(createAchievementCustomDataDictionary());
    return map;
}

void GameCenterHelper::updateAchievementDataWithDictionary(const engine::ValueMap& dictionary) {
    for (const auto& entry : dictionary) {
        // The save string is translated back to an id, and unknown keys or values of another kind
        // are skipped, so one bad entry does not stop the rest.
        const AchievementIds id = AchievementData::achievementIdWithSaveString(entry.first);
        if (id == AchievementIdNone || !GNUtils::isValueIntCompatible(entry.second)) continue;
        // Written straight into the record, without the rules of updateAchievementScoreWithId: a
        // lower value is accepted, and the record is not queued, so loading alone sends nothing.
        achievementDataWithAchievementId(id)->_progress = GNUtils::getIntFromValue(entry.second);
    }
}

void GameCenterHelper::updateAchievementCustomDataWithDictionary(const engine::ValueMap& dictionary) {
    for (int i = 0; i < 7; ++i) {
        auto found = dictionary.find(equipmentKeys[i]);
        if (found == dictionary.end()) continue;
        const engine::Value::Kind kind = found->second.kind();
        // Flags may be stored as booleans or integers, so an integer 1 counts as used. Unlike the
        // counters, a stored false does replace the current flag.
        if (kind == engine::Value::Kind::Boolean || kind == engine::Value::Kind::Integer)
            _equipmentUsed[i] = found->second.toBool();
    }
    readCounter(dictionary, "sda6", _productsSold);
    readCounter(dictionary, "sda7", _animalsKilled);
    readCounter(dictionary, "sda8", _armorsBroken);
    readCounter(dictionary, "sda12", _harpoonHeadshots);
    readCounter(dictionary, "sda14", _currentScore);
    // The carried-over score is taken only from a dictionary without the sda14 key. {"sda9": 40}
    // sets it to 40, while {"sda14": 10, "sda9": 40} sets the current score to 10 and leaves it
    // alone.
    if (dictionary.find("sda14") == dictionary.end()) readCounter(dictionary, "sda9", _carriedOverScore);
}

void GameCenterHelper::clearProgress() {
    // The saved dictionaries are cleared along with the values in memory, because loadAchievements
    // would otherwise bring the old progress back in resetToDefaultProgress.
    gn::SaveLoadWrapper::clearData(kProgressDictionary);
    gn::SaveLoadWrapper::clearData(kCountersDictionary);
    std::fill(std::begin(_equipmentUsed), std::end(_equipmentUsed), false);
    _productsSold = _animalsKilled = _armorsBroken = _harpoonHeadshots = 0;
    _currentScore = _carriedOverScore = 0;
    _achievements.clear();
    // Records still waiting in the queue are dropped without being sent.
    _queuedAchievements.clear();
}

void GameCenterHelper::resetToDefaultProgress() {
    clearProgress();
    loadAchievements();
}

void GameCenterHelper::resetAchievements() {
    resetToDefaultProgress();
}

void GameCenterHelper::updateAchievementProgressDataWithDictionary(const engine::ValueMap& image) {
    // The reset comes before the image is checked, so an image without usable maps leaves the
    // default state, not the earlier progress. It also clears the saved dictionaries, so the
    // restored values exist only in memory until a later save.
    resetToDefaultProgress();
    loadDefaultAchievementData();
    auto found = image.find(kCloudImageKey);
    if (found == image.end() || found->second.kind() != engine::Value::Kind::Map) return;
    const engine::ValueMap& maps = found->second.map();
    auto progress = maps.find(kProgressDictionary);
    // The two maps are checked separately, so an image with only one of them still restores that
    // part.
    if (progress != maps.end() && progress->second.kind() == engine::Value::Kind::Map)
        updateAchievementDataWithDictionary(progress->second.map());
    auto counters = maps.find(kCountersDictionary);
    if (counters != maps.end() && counters->second.kind() == engine::Value::Kind::Map)
        updateAchievementCustomDataWithDictionary(counters->second.map());
}
