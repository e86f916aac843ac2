#include "services/FirebaseRCHelper.h"

#include "app/Allocators.h"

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
}
