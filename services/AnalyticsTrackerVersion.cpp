/*
 * Finds out whether the game must or should be updated, and sends the login event. versionCheck
 * asks the server only when the stored count is 0 and otherwise just advances that count. The
 * reply goes to parseResponseOnVersionCheckTag, which compares the version numbers, sets the
 * conflict and suggestion flags and counts the check. A conflict also holds back the login event.
 */
#include "services/AnalyticsTracker.h"

#include "app/GNUtils.h"
#include "content/DroidInfo.h"
#include "engine/director/Application.h"
#include "platform/GNLOG.h"
#include "platform/SaveLoadWrapper.h"
#include "services/AnalyticsJSONBuilder.h"
#include "services/DecimalText.h"
#include "state/GameData.h"

#include <climits>
#include <cstdio>

namespace {

// A stored count that is not a whole number in 32 bits reads as 0.
int storedCount(const engine::ValueMap& cache, const char* key) {
    long long number = 0;
    if (!readDecimal(GNUtils::getFromDictionary(cache, key), number) || number < INT_MIN || number > INT_MAX) return 0;
    return static_cast<int>(number);
}

} // namespace

void AnalyticsTracker::versionCheck() {
    if (_versionConflictDuringGameplay) return;
    // Both numbers are read again from _versionCache, so what countVersionCheck wrote last decides
    // whether this check asks the server.
    _versionCheckCount = storedCount(_versionCache, "version_cache_count");
    int interval = storedCount(_versionCache, "update_suggest_interval");
    // An interval that reads as 0, whether stored so or unreadable, becomes 5; a negative one is
    // kept.
    _updateSuggestInterval = interval != 0 ? interval : 5;
    if (_versionCheckCount != 0) {
        countVersionCheck();
        return;
    }
    GNLOG::LOG("Version check from AnalyticsTracker");
    // The count stays 0 here and moves on only when the reply is parsed, so a check whose reply
    // never comes is made again the next time.
    getGameVersion();
}

// With an interval of 5 the server's reply moves the count from 0 to 1, the next four checks make
// it 2, 3, 4 and 0, and the check after those asks the server again. With an interval of 1 the
// count stays 0 and each check asks.
void AnalyticsTracker::countVersionCheck() {
    // A count at or past the end of the cycle (the interval may have shrunk) starts it again; an interval of 0 or
    // less never wraps.
    if (_updateSuggestInterval > 0 && _versionCheckCount >= _updateSuggestInterval - 1)
        _versionCheckCount = 0;
    else if (_versionCheckCount < INT_MAX)
        ++_versionCheckCount;
    _versionCache["version_cache_count"] = engine::Value(std::to_string(_versionCheckCount));
    _versionCache["update_suggest_interval"] = engine::Value(std::to_string(_updateSuggestInterval));
    gn::SaveLoadWrapper::writeDictionary(_versionCache, kVersionCacheSaveKey, true);
}

void AnalyticsTracker::getGameVersion() {
    std::string base = fileStoreAddress("");
    if (base.empty()) {
        GNLOG::LOG("AnalyticsTracker: no address is set for the versionCheckTag request");
        return;
    }
    char url[256];
    std::snprintf(url, sizeof url, "%sversion_config/%s/force_update_settings.json", base.c_str(),
                  getConfigVersion().c_str());
    if (url[0]) sendRequest(url, "nodata", "versionCheckTag", false, engine::HttpMethod::Get);
}

std::string AnalyticsTracker::getConfigVersion() {
    // "3.12.4" gives "3.12" and "3" stays "3", so versions that differ only after the second part
    // share one settings file.
    std::vector<std::string> parts = GNUtils::splitString(engine::Application::currentVersionName(), '.');
    if (parts.size() < 2) return parts.empty() ? std::string() : parts[0];
    return parts[0] + "." + parts[1];
}

void AnalyticsTracker::parseResponseOnVersionCheckTag(std::string body) {
    engine::ValueMap map = AnalyticsJSONBuilder::instance().parseAnalyticsPropertyJSON(body.c_str());
    auto data = GameData::sharedData();
    int current = data->currentGameVersionInteger("");
    _requiredVersion = GNUtils::getValueFromDictionaryOrDefault<std::string>(map, "required_version", "");
    _suggestedVersion = GNUtils::getValueFromDictionaryOrDefault<std::string>(map, "suggest_version", "");
    // This has to be set before countVersionCheck runs, which wraps the count by it and stores it.
    // A 0 from the server is stored as 0 and read back by versionCheck as 5.
    _updateSuggestInterval = GNUtils::getValueFromDictionaryOrDefault<int>(map, "update_suggest_interval", 0);
    GNLOG::LOG("required version string is %s", _requiredVersion.c_str());
    GNLOG::LOG("suggested version number is %s", _suggestedVersion.c_str());
    int required = data->currentGameVersionInteger(_requiredVersion);
    int suggested = data->currentGameVersionInteger(_suggestedVersion);
    GNLOG::LOG("current version number is %d", current);
    GNLOG::LOG("required version number is %d", required);
    GNLOG::LOG("suggested version number is %d", suggested);
    // Equal numbers are no conflict. With current 105, required 100 and suggested 110 there is no
    // conflict but a suggestion, and the event is sent.
    _versionConflict = current < required;
    if (!_versionConflict) _versionSuggestion = current < suggested;
    GNLOG::LOG("version conflict %d", _versionConflict ? 1 : 0);
    countVersionCheck();
    // Sent last, so that listeners find the flags, the strings and the stored count already up to
    // date.
    if (_versionConflict || _versionSuggestion) GNUtils::dispatchCustomEvent("version_check_response_event", nullptr);
}

void AnalyticsTracker::sendLoginEvent() {
    if (_versionConflict) return;
    if (GameData::isSavedProgressPending()) {
        // Level, cash and droids would be a new game's, not the player's.
        GNLOG::LOG("AnalyticsTracker: the saved progress has not arrived yet; the login event is skipped");
        return;
    }
    auto data = GameData::sharedData();
    int level = data->playerLevel();
    int perfect = data->perfectHuntsTotal();
    int cash = data->currentCashAmount();
    int plutonium = data->currentPremiumCurrencyAmount();
    int droids = data->currentDroidCountForDroidType(DroidTypes(100), true);
    std::string body = AnalyticsJSONBuilder::instance().buildLoginEvent(level, perfect, cash, plutonium, droids);
    sendRequest(eventLogAddress().c_str(), body.c_str(), "loginTag", true, engine::HttpMethod::Post);
}
