/*
 * Turns events and service lookups into HTTP requests, each carrying one reference owned by the
 * tracker until it succeeds or is dropped. sendRequest filters by the limits and builds the
 * request, and proceedRequest sends, holds or drops it by network state and stored country.
 * Replies return through onHttpRequestCompleted: success ends a request, while failure passes it
 * to proceedRequest again or, with its resends used up, parks it in its queue. Drains hand the
 * queues on across frames under one shared budget. The location lookup bypasses the queues and
 * lives in _locationRequest.
 */
#include "services/AnalyticsTracker.h"

#include "app/GNUtils.h"
#include "app/ResetRegistry.h"
#include "app/TimerController.h"
#include "engine/director/Director.h"
#include "engine/net/Http.h"
#include "engine/net/HttpReply.h"
#include "engine/scheduler/Scheduler.h"
#include "platform/GNLOG.h"
#include "platform/SaveLoadWrapper.h"
#include "services/AnalyticsJSONBuilder.h"
#include "services/GDPRHelper.h"

#include <cstdint>
#include <vector>

namespace {

// Joined to the file store base as it stands; fileStoreAddress puts no separator between the two.
const char* const kLimitsPath = "settings/eventlog-default.conf.txt";

// The user data slot holds the priority itself, written by _makeRequest, and not an address, so it
// must never be dereferenced. It lets a failed request find its queue again.
int priorityOf(engine::HttpCall* request) {
    return static_cast<int>(reinterpret_cast<intptr_t>(request->userData()));
}

bool isLocation(engine::HttpCall* request) {
    return request->tag() == "locationTag";
}

} // namespace

// Lets resetForTesting tell a first use, where instance() already runs the construction steps,
// from a later one, where they have to be repeated.
bool AnalyticsTracker::_constructed = false;

AnalyticsTracker::AnalyticsTracker(Singleton<AnalyticsTracker>::initializer) {
    _constructed = true;
    _construct();
    // Back to a tracker that has sent and loaded nothing; resetForTesting starts it again as at its first use.
    ResetRegistry::add("AnalyticsTracker", [] { instance()._forget(); });
}

AnalyticsTracker::~AnalyticsTracker() {
    _releaseAll();
}

// The limits and stored location come first: sendRequest dereferences _limits, and _countryKnown
// decides by whether _locationData is empty. While the network flag is false, requests made here
// through sendRequest are held at best, not sent.
void AnalyticsTracker::_construct() {
    _limits = std::make_unique<EventLogLimits>();
    _locationData = gn::SaveLoadWrapper::loadDictionary(kLocationSaveKey);
    _versionCache = gn::SaveLoadWrapper::loadDictionary(kVersionCacheSaveKey);
    versionCheck();
    GDPRHelper::instance().run();
    getAnalyticsLimitSet();
    getCountrySet();
}

void AnalyticsTracker::_releaseAll() {
    for (RequestQueue* queue : {&_highPriorityRequests, &_mediumPriorityRequests, &_lowPriorityRequests}) {
        for (engine::HttpCall* request : queue->_requests)
            request->release();
        queue->_requests.clear();
        queue->_members.clear();
        queue->_drainLeft = 0;
    }
    if (_locationRequest) _locationRequest->release();
    _locationRequest = nullptr;
    _failures.clear();
}

// On a first use, constructing the instance is the whole reset; going on would run _construct
// twice and issue its requests again.
void AnalyticsTracker::resetForTesting() {
    if (!_constructed) {
        instance();
        return;
    }
    AnalyticsTracker& tracker = instance();
    tracker._forget();
    tracker._construct();
}

void AnalyticsTracker::_forget() {
    // A drain still running has nothing left to hand on.
    engine::Director::shared().scheduler().removeFrameUpdate(this);
    _releaseAll();
    _drainFrame = 0;
    _drainedThisFrame = 0;
    _networkAvailable = false;
    _versionConflict = _versionSuggestion = _versionConflictDuringGameplay = false;
    _updateSuggestInterval = _versionCheckCount = 0;
    _requiredVersion.clear();
    _suggestedVersion.clear();
    _limits = std::make_unique<EventLogLimits>();
    _locationData.clear();
    _versionCache.clear();
}

std::string AnalyticsTracker::eventLogAddress() {
    return engine::Http::shared().baseAddress(kEventLogService);
}

std::string AnalyticsTracker::fileStoreAddress(const std::string& path) {
    std::string base = engine::Http::shared().baseAddress(kFileStoreService);
    // An empty base gives an empty address rather than a bare path, so the address check in
    // sendRequest stops the request.
    return base.empty() ? std::string() : base + path;
}

std::string AnalyticsTracker::geolocationAddress() {
    return engine::Http::shared().baseAddress(kGeolocationService);
}

// Tags are matched exactly, case included, and anything else gets 0. The limits reply sets a level
// of at most 2, so tags listed here still pass the level filter under it.
int AnalyticsTracker::getPriorityWithRequestTag(std::string tag) {
    for (const char* high :
         {"ppTag", "adTag", "iapTag", "loginTag", "locationTag", "versionCheckTag", "analyticslimitTag"})
        if (tag == high) return 2;
    return 0;
}

// The cut-offs must stay the same as in _limitForPriority, or a queue would be trimmed to the
// length of another.
AnalyticsTracker::RequestQueue& AnalyticsTracker::_queueForPriority(int priority) {
    if (priority >= 2) return _highPriorityRequests;
    if (priority == 1) return _mediumPriorityRequests;
    return _lowPriorityRequests;
}

const AnalyticsTracker::RequestQueue& AnalyticsTracker::heldRequests(int priority) const {
    return const_cast<AnalyticsTracker*>(this)->_queueForPriority(priority);
}

int AnalyticsTracker::_limitForPriority(int priority) const {
    if (priority >= 2) return _limits->highLimit;
    if (priority == 1) return _limits->mediumLimit;
    return _limits->lowLimit;
}

// The caller receives a request whose retained reference must end in _giveUp, in a queue or in
// _locationRequest.
engine::HttpCall* AnalyticsTracker::_makeRequest(engine::HttpMethod method, const std::string& url,
                                                 const std::string& data, const std::string& tag, int priority) {
    uint32_t now = 0;
    double stamp = TimerController::currentTimeStamp();
    // A zero or negative clock leaves the stamp at 0. Casting through 64 bits makes a larger value
    // wrap instead of being an undefined conversion: 4294967301 becomes 5.
    if (stamp > 0) now = static_cast<uint32_t>(static_cast<uint64_t>(stamp));
    engine::HttpCall* request = engine::HttpCall::create();
    request->retain(); // the tracker's reference
    request->setMethod(method);
    request->setUrl(url);
    request->setData(data);
    request->setTag(tag);
    request->setHeaders(
        {"Content-Type: application/json; charset=utf-8", "X-Client-Timestamp: " + std::to_string(now)});
    request->setCallback(
        [this](engine::Http& client, const engine::HttpReply& response) { onHttpRequestCompleted(client, response); });
    request->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(priority)));
    return request;
}

void AnalyticsTracker::sendRequest(const char* url, const char* data, std::string tag, bool purgeQueue,
                                   engine::HttpMethod method) {
    if (!_limits->enabled) return;
    int priority = getPriorityWithRequestTag(tag);
    // With level 1, a request of priority 0 stops here while one of priority 2 goes on. Nothing
    // has been allocated yet, so returning needs no release.
    if (priority < _limits->level) return;
    if (!url || !*url) {
        GNLOG::LOG("AnalyticsTracker: no address is set for the %s request", tag.c_str());
        return;
    }
    engine::HttpCall* request = _makeRequest(method, url, data ? data : "", tag, priority);
    proceedRequest(_queueForPriority(priority), request, purgeQueue, _limitForPriority(priority));
}

void AnalyticsTracker::_giveUp(engine::HttpCall* request) {
    // The count is keyed by pointer, so it has to go before the release; a later request created
    // at the same address would otherwise inherit it.
    _failures.erase(request);
    request->release();
}

// Makes room before adding, so the queue ends no longer than its limit. With limit 2 and three
// held, two are dropped and the new one brings the size back to 2. A limit of zero or less empties
// the queue and drops the new request too.
void AnalyticsTracker::_hold(RequestQueue& queue, engine::HttpCall* request, int limit) {
    // The queue stands for one reference per request; a second entry would lead to a second
    // release.
    if (queue.contains(request)) return;
    // A queue at (or, after a lowered limit, above) its length loses its oldest requests first.
    while (!queue._requests.empty() && static_cast<int>(queue._requests.size()) >= limit) {
        engine::HttpCall* oldest = queue._requests.front();
        queue._requests.pop_front();
        queue._members.erase(oldest);
        // The requests a running drain has yet to look at are at the front, so dropping one
        // shortens its count. Otherwise the drain would reach requests added later, or pop from an
        // empty queue.
        if (queue._drainLeft > 0) --queue._drainLeft;
        _giveUp(oldest);
    }
    if (limit <= 0) {
        _giveUp(request);
        return;
    }
    queue._requests.push_back(request);
    queue._members.insert(request);
}

void AnalyticsTracker::proceedRequest(RequestQueue& queue, engine::HttpCall* request, bool purgeQueue, int limit) {
    if (isLocation(request)) {
        // The location request is never queued: it waits in _locationRequest, which owns the tracker's reference.
        if (_networkAvailable) engine::Http::shared().sendNow(request);
        return;
    }
    if (_networkAvailable && _countryKnown()) {
        engine::Http::shared().sendNow(request);
        // A send is also the occasion to hand on what the queue still holds, with bodies
        // unchanged.
        if (purgeQueue) purgeRequests(queue, false);
    } else if (_networkAvailable) {
        _giveUp(request); // events wait for no country: they are dropped until one is known
    } else {
        _hold(queue, request, limit);
    }
}

// The count passes 3 at the fourth failure: the first send and three resends have then all failed.
bool AnalyticsTracker::_exhausted(engine::HttpCall* request) const {
    auto it = _failures.find(request);
    return it != _failures.end() && it->second > kMaxResends;
}

// Failure counts survive this kind of drain, so requests without resends left stay held.
void AnalyticsTracker::purgeRequests(RequestQueue& queue, bool fillCountry) {
    _drain(queue, fillCountry, false);
}

void AnalyticsTracker::_drain(RequestQueue& queue, bool fillCountry, bool networkReturned) {
    // Every request held now is looked at again; a drain still running takes on the new reasons.
    if (queue._drainLeft == 0) {
        queue._drainFillsCountry = fillCountry;
        queue._drainAfterReturn = networkReturned;
    } else {
        queue._drainFillsCountry = queue._drainFillsCountry || fillCountry;
        queue._drainAfterReturn = queue._drainAfterReturn || networkReturned;
    }
    // Counts only what is held now. Requests that the drain puts back, or that arrive meanwhile,
    // land behind this count and are not looked at again by it.
    queue._drainLeft = queue._requests.size();
    _continueDrains();
}

// Runs both directly from _drain and as a frame update, so the budget is tied to the frame number
// and not to the call. With 300 requests held and an unspent budget, successive frames take 128,
// 128 and 44.
void AnalyticsTracker::_continueDrains() {
    const uint64_t frame = engine::Director::shared().frameCount();
    if (frame != _drainFrame) {
        _drainFrame = frame;
        _drainedThisFrame = 0;
    }
    bool left = false;
    const std::string country = getResponseValue("country");
    // The order matters when the budget runs short: with 100 high and 100 low requests, the first
    // frame takes all the high ones and 28 low ones.
    for (RequestQueue* queue : {&_highPriorityRequests, &_mediumPriorityRequests, &_lowPriorityRequests}) {
        while (queue->_drainLeft > 0 && _drainedThisFrame < kDrainPerFrame) {
            --queue->_drainLeft;
            ++_drainedThisFrame;
            engine::HttpCall* request = queue->_requests.front();
            queue->_requests.pop_front();
            queue->_members.erase(request);
            _drainOne(*queue, request, country);
        }
        left = left || queue->_drainLeft > 0;
    }
    engine::Scheduler& scheduler = engine::Director::shared().scheduler();
    // One frame update serves all three queues; it is added once and removed when no queue has
    // anything left to look at.
    if (left && !scheduler.hasFrameUpdate(this)) {
        scheduler.addFrameUpdate(this, 0, [this](float) { _continueDrains(); });
    } else if (!left && scheduler.hasFrameUpdate(this)) {
        scheduler.removeFrameUpdate(this);
    }
}

void AnalyticsTracker::_drainOne(RequestQueue& queue, engine::HttpCall* request, const std::string& country) {
    const bool fillCountry = queue._drainFillsCountry;
    if (fillCountry) {
        request->setData(AnalyticsJSONBuilder::instance().modifyCountryValueInJson(request->data(), country.c_str()));
    }
    // Clearing the count has to precede the _exhausted test below, or the network's return would
    // not free requests that had used up their resends.
    if (queue._drainAfterReturn) _failures.erase(request);
    // Requests that used up their resends wait for the network to return; nothing is dropped here.
    const bool keep = _exhausted(request) || (fillCountry && !(_networkAvailable && _countryKnown()));
    if (keep) {
        queue._requests.push_back(request);
        queue._members.insert(request);
    } else if (fillCountry) {
        engine::Http::shared().sendNow(request);
    } else {
        request->setCallback([this](engine::Http& client, const engine::HttpReply& response) {
            onHttpRequestCompleted(client, response);
        });
        engine::Http::shared().enqueue(request);
    }
}

// Acts only on the change from down to up; repeating the same state sends nothing. Without a known
// country the queues stay untouched and just the pending location lookup is tried again, with a
// fresh failure count.
void AnalyticsTracker::notifyNetworkAvailability(bool available) {
    if (!_networkAvailable && available) {
        if (_countryKnown()) {
            _drain(_highPriorityRequests, false, true);
            _drain(_mediumPriorityRequests, false, true);
            _drain(_lowPriorityRequests, false, true);
        } else if (_locationRequest) {
            _failures.erase(_locationRequest);
            engine::Http::shared().sendNow(_locationRequest);
        }
    }
    _networkAvailable = available;
}

void AnalyticsTracker::onHttpRequestCompleted(engine::Http&, const engine::HttpReply& response) {
    engine::HttpCall* request = response.request();
    if (!request) return;
    // Any other status, even another 2xx code such as 204, takes the failure path and may be
    // resent.
    if (response.status() == 200 && response.succeeded())
        onHttpRequestResponseSuccess(request, response);
    else
        onHttpRequestResponseFailure(request, response);
}

void AnalyticsTracker::onHttpRequestResponseFailure(engine::HttpCall* request, const engine::HttpReply&) {
    if (isLocation(request)) {
        // An answer to a replaced lookup: the newer one stands.
        if (request != _locationRequest) return;
        // The queue and limit arguments have no effect for a location request. Failures count here
        // even while the network is down, and its return clears them.
        if (++_failures[request] <= kMaxResends) proceedRequest(_highPriorityRequests, request, true, 0);
        return;
    }
    int priority = priorityOf(request);
    RequestQueue& queue = _queueForPriority(priority);
    int limit = _limitForPriority(priority);
    bool couldSend = _networkAvailable && _countryKnown();
    // The short circuit counts a failure only when the request could have been sent. Failures 1 to
    // 3 go on to a resend; the fourth holds the request, its count kept so that ordinary drains
    // pass it over.
    if (couldSend && ++_failures[request] > kMaxResends) {
        _hold(queue, request, limit);
        return;
    }
    proceedRequest(queue, request, true, limit);
}

void AnalyticsTracker::onHttpRequestResponseSuccess(engine::HttpCall* request, const engine::HttpReply& response) {
    const std::string& body = response.body();
    const std::string tag = request->tag().empty() ? std::string("noTag") : request->tag();
    // Leaves before _giveUp, because the reference to this request belongs to _locationRequest.
    if (tag == "locationTag") {
        parseResponseOnLocationRequestTag(body);
        return;
    }
    if (tag == "analyticslimitTag")
        parseResponseOnAnalyticsLimitTag(body);
    else if (tag == "versionCheckTag")
        parseResponseOnVersionCheckTag(body);
    // Success ends the request's life here, whatever its tag; it must not be used afterwards.
    _giveUp(request);
}

void AnalyticsTracker::getAnalyticsLimitSet() {
    sendRequest(fileStoreAddress(kLimitsPath).c_str(), "nodata", "analyticslimitTag", false, engine::HttpMethod::Get);
}

// New queue lengths trim nothing at once; _hold applies them when the next request is held.
void AnalyticsTracker::parseResponseOnAnalyticsLimitTag(std::string body) {
    engine::ValueMap map = AnalyticsJSONBuilder::instance().parseAnalyticsPropertyJSON(body.c_str());
    _limits->enabled = GNUtils::getValueFromDictionaryOrDefault<bool>(map, "enabled", true);
    std::string level = GNUtils::getValueFromDictionaryOrDefault<std::string>(map, "level", "");
    // Any word other than medium or high gives 0, the level at which no tag is filtered out.
    _limits->level = level == "medium" ? 1 : level == "high" ? 2 : 0;
    engine::ValueMap limits = GNUtils::getValueFromDictionaryOrDefault<engine::ValueMap>(map, "limits", {});
    const std::pair<const char*, int*> fields[] = {
        {"high", &_limits->highLimit}, {"medium", &_limits->mediumLimit}, {"low", &_limits->lowLimit}};
    for (const auto& field : fields) {
        engine::Value value = GNUtils::getFromDictionary(limits, field.first);
        // A length that is missing or not a number keeps its earlier value, so a partial reply
        // changes only the lengths it names.
        if (GNUtils::isValueIntCompatible(value)) *field.second = GNUtils::getIntFromValue(value);
    }
}
