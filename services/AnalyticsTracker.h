#pragma once

#include "app/Singleton.h"
#include "engine/base/Value.h"
#include "engine/net/HttpCall.h"
#include "services/EventLogLimits.h"
#include "services/INetworkObserver.h"
#include "services/NetworkHandler.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

// The sender of the analytics event log and of the limits file, the version file and the location lookup. A
// request is sent at once while the network is up and the country is known, held in the queue of its priority
// while the network is down, and the queues drain when the network returns or the country arrives.
class AnalyticsTracker : public NetworkHandler, public Singleton<AnalyticsTracker>, public INetworkObserver {
public:
    // Service names of the base addresses (engine::Http settings); none is built in.
    static constexpr const char* kEventLogService = "eventLog";
    static constexpr const char* kFileStoreService = "fileStore";
    static constexpr const char* kGeolocationService = "geolocation";
    // Save keys of the stored location and of the version check's cache (persisted names: never change them).
    static constexpr const char* kLocationSaveKey = "apsjpadu0989";
    static constexpr const char* kVersionCacheSaveKey = "aoisdsajio12";
    // Resends of a request that fails while it could be sent; after them it waits for the network to return.
    static constexpr int kMaxResends = 3;
    // Held requests a drain hands on per frame (all queues together); the rest follow in the next frames.
    static constexpr int kDrainPerFrame = 128;

    // Held requests of one priority, oldest first.
    class RequestQueue {
    public:
        std::size_t size() const { return _requests.size(); }
        bool empty() const { return _requests.empty(); }
        bool contains(engine::HttpCall* request) const { return _members.count(request) != 0; }
        const std::deque<engine::HttpCall*>& requests() const { return _requests; }

        // Held requests at the front still to be looked at by a running drain.
        std::size_t draining() const { return _drainLeft; }

    private:
        friend class AnalyticsTracker;
        std::deque<engine::HttpCall*> _requests;
        std::unordered_set<engine::HttpCall*> _members;
        std::size_t _drainLeft = 0;
        bool _drainFillsCountry = false;
        bool _drainAfterReturn = false;
    };

    explicit AnalyticsTracker(Singleton<AnalyticsTracker>::initializer);
    ~AnalyticsTracker() override;

    // Addresses under the service bases; empty when the service has no base address.
    static std::string eventLogAddress();
    static std::string fileStoreAddress(const std::string& path);
    static std::string geolocationAddress();

    void onHttpRequestCompleted(engine::Http& client, const engine::HttpReply& response) override;
    void sendRequest(const char* url, const char* data, std::string tag, bool purgeQueue,
                     engine::HttpMethod method) override;
    void notifyNetworkAvailability(bool available) override;

    int getPriorityWithRequestTag(std::string tag);
    void proceedRequest(RequestQueue& queue, engine::HttpCall* request, bool purgeQueue, int limit);
    void purgeRequests(RequestQueue& queue, bool fillCountry);
    void onHttpRequestResponseSuccess(engine::HttpCall* request, const engine::HttpReply& response);
    void onHttpRequestResponseFailure(engine::HttpCall* request, const engine::HttpReply& response);
    void parseResponseOnAnalyticsLimitTag(std::string body);
    void getAnalyticsLimitSet();

    // Version check.
    void versionCheck();
    void countVersionCheck();
    void getGameVersion();
    std::string getConfigVersion();
    void parseResponseOnVersionCheckTag(std::string body);
    bool getVersionConflict() const { return _versionConflict; }
    void setVersionConflict(bool value) { _versionConflict = value; }
    bool getVersionSuggestion() const { return _versionSuggestion; }
    void setVersionSuggestion(bool value) { _versionSuggestion = value; }
    bool getVersionConflictDuringGameplay() const { return _versionConflictDuringGameplay; }
    void setVersionConflictDuringGameplay(bool value) { _versionConflictDuringGameplay = value; }
    // Whether a scene should show the new-version popup, and the player's postponing of it.
    bool versionNoticePending() const {
        return _versionConflict || _versionSuggestion || _versionConflictDuringGameplay;
    }
    void clearVersionNotices() {
        _versionConflict = false;
        _versionSuggestion = false;
        _versionConflictDuringGameplay = false;
    }
    std::string getRequiredVersionString() const { return _requiredVersion; }
    std::string getSuggestedVersionString() const { return _suggestedVersion; }
    void sendLoginEvent();

    // Geolocation.
    void getCountrySet();
    void runCountryRequest();
    void parseResponseOnLocationRequestTag(std::string body);
    // The stored location's value as text; "unknown" when missing or null.
    std::string getResponseValue(std::string key);

    const EventLogLimits& limits() const { return *_limits; }
    const RequestQueue& heldRequests(int priority) const;
    engine::HttpCall* locationRequest() const { return _locationRequest; }
    bool isNetworkAvailable() const { return _networkAvailable; }
    int versionCheckCount() const { return _versionCheckCount; }
    int updateSuggestInterval() const { return _updateSuggestInterval; }

    // Tests: back to the state of a new process's first use (the construction steps run again).
    static void resetForTesting();

private:
    void _construct();
    void _releaseAll();
    bool _countryKnown() const { return !_locationData.empty(); }
    RequestQueue& _queueForPriority(int priority);
    int _limitForPriority(int priority) const;
    void _hold(RequestQueue& queue, engine::HttpCall* request, int limit);
    void _drain(RequestQueue& queue, bool fillCountry, bool networkReturned);
    void _continueDrains();
    void _drainOne(RequestQueue& queue, engine::HttpCall* request, const std::string& country);
    void _giveUp(engine::HttpCall* request);
    void _replaceLocationRequest(engine::HttpCall* request);
    engine::HttpCall* _makeRequest(engine::HttpMethod method, const std::string& url, const std::string& data,
                                   const std::string& tag, int priority);
    bool _exhausted(engine::HttpCall* request) const;

    bool _networkAvailable = false;
    bool _versionConflict = false;
    bool _versionSuggestion = false;
    bool _versionConflictDuringGameplay = false;
    int _updateSuggestInterval = 0;
    int _versionCheckCount = 0;
    std::string _requiredVersion;
    std::string _suggestedVersion;
    std::unique_ptr<EventLogLimits> _limits;
    engine::HttpCall* _locationRequest = nullptr;
    RequestQueue _highPriorityRequests;
    RequestQueue _mediumPriorityRequests;
    RequestQueue _lowPriorityRequests;
    engine::ValueMap _locationData;
    engine::ValueMap _versionCache;
    // Failed sends of the requests the tracker holds, while they could have been sent.
    std::unordered_map<engine::HttpCall*, int> _failures;
    // The frame whose drain budget is being spent, and how much of it is spent.
    uint64_t _drainFrame = 0;
    int _drainedThisFrame = 0;

    static bool _constructed;
    void _forget();
};
