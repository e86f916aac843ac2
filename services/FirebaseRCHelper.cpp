#include "services/FirebaseRCHelper.h"

#include "app/Allocators.h"
<<<<<<< HEAD
#include "platform/GNLOG.h"
#include "services/FirebaseRCWrapper.h"
#include "services/JsonReaders.h"
#include "state/GameData.h"

#include <algorithm>

FirebaseRCHelper::FirebaseRCHelper() = default;
FirebaseRCHelper::~FirebaseRCHelper() = default;
FirebaseRCHelper::FirebaseRCHelper(FirebaseRCHelper&&) noexcept = default;
FirebaseRCHelper& FirebaseRCHelper::operator=(FirebaseRCHelper&&) noexcept = default;

std::shared_ptr<FirebaseRCHelper> FirebaseRCHelper::sharedHelper() {
    static std::shared_ptr<FirebaseRCHelper> helper = create();
    return helper;
}

std::shared_ptr<FirebaseRCHelper> FirebaseRCHelper::create() {
    auto helper = gn_managed_allocator<FirebaseRCHelper>::alloc();
    helper->init();
    return helper;
}

void FirebaseRCHelper::initRemoteConfig() {
    if (_initialised) {
        GNLOG::LOG("FirebaseRCHelper RemoteConfig already inited!");
        return;
    }
    _reader = std::make_unique<gn::FirebaseRCWrapper>();
    _reader->setIsAmazonBuild();
    _reader->initRemoteConfig();
    _initialised = _reader->isRemoteConfigInitialised();
}

// Both need initRemoteConfig first; without a reader there is nothing to drive.
void FirebaseRCHelper::setDefaults() {
    if (_reader) _reader->setDefaults();
}

void FirebaseRCHelper::fetchValues() {
    if (_reader) _reader->fetchValues();
}

bool FirebaseRCHelper::isInterstitialLevelPlayEnable() {
    if (!_enableInterstitialAds) return false;
    auto data = GameData::sharedData();
    if (data->isPaidUser()) return false;
    int level = data->playerLevel();
    if (level < _minLevelToShowInterstitial) return false;
    if (level < getMinUserLevelToShowLevelPlayAd()) return false;
    return JsonReaders::isTrue(_interstitialData, "levelPlayAdEnabled");
}

int32_t FirebaseRCHelper::getFreeCoinsRewardedVideoRewardAmount() {
    int level = GameData::sharedData()->playerLevel();
    for (const auto& row : _freeCoinsData) {
        if (row.playerLevel != level) continue;
        if (row.variants.empty()) {
            _freeCoinsRewardedVideoRewardAmount = 0;
        } else if (row.currentVariant >= 1 && static_cast<size_t>(row.currentVariant) <= row.variants.size()) {
            _freeCoinsRewardedVideoRewardAmount = row.variants[row.currentVariant - 1];
        }
        // A variant number outside the row keeps the amount in force.
        break;
    }
    return _freeCoinsRewardedVideoRewardAmount;
}

void FirebaseRCHelper::setMoreGamesData(std::vector<MoreGamesModel> games) {
    _moreGamesData = std::move(games);
    std::sort(_moreGamesData.begin(), _moreGamesData.end(),
              [](const MoreGamesModel& a, const MoreGamesModel& b) { return a.order < b.order; });
}

bool FirebaseRCHelper::isMoreGameAvailable() const {
    return std::any_of(_moreGamesData.begin(), _moreGamesData.end(),
                       [](const MoreGamesModel& game) { return game.enabled; });
}

MoreGamesModel FirebaseRCHelper::getMoreGameUnitWithTag(int32_t tag) const {
    for (const auto& game : _moreGamesData)
        if (game.tag == tag) return game;
    return _moreGamesData.empty() ? MoreGamesModel() : _moreGamesData.front();
=======

#include <string>

std::shared_ptr<FirebaseRCHelper> FirebaseRCHelper::sharedHelper() {
    static std::shared_ptr<FirebaseRCHelper> helper = gn_managed_allocator<FirebaseRCHelper>::alloc();
    return helper;
}

void FirebaseRCHelper::setMaxDronePurchaseCount(int count) {
    _maxDronePurchaseCount = count;
}

void FirebaseRCHelper::setDroneMetaData(rapidjson::Document& document) {
    _droneMetaData.Swap(document);
}

void FirebaseRCHelper::setDroneTimerMetaData(rapidjson::Document& document) {
    _droneTimerMetaData.Swap(document);
}

int FirebaseRCHelper::getMaxDronePurchaseCount() {
    return _maxDronePurchaseCount;
}

int FirebaseRCHelper::getDronePriceByDroneId(int n) {
    if (!_droneMetaData.IsObject()) return 1;
    const std::string key = std::to_string(n);
    auto member = _droneMetaData.FindMember(key.c_str());
    if (member == _droneMetaData.MemberEnd() || !member->value.IsInt()) return 1;
    return member->value.GetInt();
}

int FirebaseRCHelper::getDroneTimerByLevel(int level) {
    if (!_droneTimerMetaData.IsArray()) return 600;
    auto intMember = [](const rapidjson::Value& row, const char* name) {
        auto member = row.FindMember(name);
        return member != row.MemberEnd() && member->value.IsInt() ? member->value.GetInt() : 0;
    };
    for (const auto& row : _droneTimerMetaData.GetArray()) {
        if (!row.IsObject()) continue;
        if (intMember(row, "startLevel") <= level && level <= intMember(row, "endLevel")) return intMember(row, "time");
    }
    return 600;
>>>>>>> main
}
