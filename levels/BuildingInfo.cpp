/*
 * Hands out a record that still holds its default values.
 */
#include "levels/BuildingInfo.h"

std::shared_ptr<BuildingInfo> BuildingInfo::create() {
    auto info = std::make_shared<BuildingInfo>();
    info->init();
    return info;
}
