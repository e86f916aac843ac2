/*
 * Looks up the player's country with a web request and keeps the answer for a limited time.
 * getCountrySet starts a lookup unless the stored answer is still current, runCountryRequest
 * builds the request, and parseResponseOnLocationRequestTag turns the reply into _locationData,
 * which getResponseValue reads. The pending request is held in _locationRequest, one at a time.
 */
#include "services/AnalyticsTracker.h"

#include "app/GNUtils.h"
#include "app/TimerController.h"
#include "engine/net/Http.h"
#include "platform/GNLOG.h"
#include "platform/SaveLoadWrapper.h"
#include "services/AnalyticsJSONBuilder.h"
#include "services/DecimalText.h"
#include "services/FirebaseAnalyticsHelper.h"

#include <cstdint>

namespace {

// Seconds a stored location stays current.
constexpr long long kLocationLifetime = 604800;

long long nowInWholeSeconds() {
    return static_cast<long long>(TimerController::currentTimeStamp());
}

} // namespace

void AnalyticsTracker::getCountrySet() {
    if (!_locationData.empty()) {
        // A stored expiry that is not a whole number counts as passed.
        long long expiry = 0;
        bool readable = readDecimal(GNUtils::getFromDictionary(_locationData, "time"), expiry);
        if (readable && expiry >= nowInWholeSeconds()) return;
    }
    runCountryRequest();
    // runCountryRequest may return without making a request, when the event log is off or no
    // address is set, hence the null test. Without a network the request stays in _locationRequest
    // unsent.
    if (_networkAvailable && _locationRequest) engine::Http::shared().sendNow(_locationRequest);
}

void AnalyticsTracker::_replaceLocationRequest(engine::HttpCall* request) {
    // The old request is given up before its pointer is overwritten; passing null just empties the
    // slot.
    if (_locationRequest) _giveUp(_locationRequest);
    _locationRequest = request;
}

void AnalyticsTracker::runCountryRequest() {
    if (!_limits->enabled) return;
    std::string url = geolocationAddress();
    if (url.empty()) {
        GNLOG::LOG("AnalyticsTracker: no address is set for the locationTag request");
        return;
    }
    _replaceLocationRequest(_makeRequest(engine::HttpMethod::Post, url, "", "locationTag", 2));
}

void AnalyticsTracker::parseResponseOnLocationRequestTag(std::string body) {
    engine::ValueMap answer = AnalyticsJSONBuilder::instance().parseJSON(body.c_str());
    // Only what the game reads is kept: the rest of the answer (address, city, coordinates) is not stored.
    _locationData.clear();
    engine::Value country = GNUtils::getFromDictionary(answer, "country");
    if (!country.isNull()) _locationData["country"] = country;
    long long now = static_cast<int32_t>(nowInWholeSeconds());
    // Stored at second 1000, the expiry is 605800, seven days on, and getCountrySet still accepts
    // the data in that very second. It is written even when the answer had no country.
    _locationData["time"] = engine::Value(std::to_string(now + kLocationLifetime));
    gn::SaveLoadWrapper::writeDictionary(_locationData, kLocationSaveKey, false);
    // getResponseValue reads _locationData, so this has to follow the filling above; without a
    // country it reports "unknown".
    FirebaseAnalyticsHelper::sharedHelper()->setUserPropertyCountry(getResponseValue("country"));
    _replaceLocationRequest(nullptr);
    purgeRequests(_highPriorityRequests, true);
    purgeRequests(_mediumPriorityRequests, true);
    purgeRequests(_lowPriorityRequests, true);
}

std::string AnalyticsTracker::getResponseValue(std::string key) {
    auto it = _locationData.find(key);
    if (it == _locationData.end() || it->second.isNull()) return "unknown";
    return it->second.toString();
}
