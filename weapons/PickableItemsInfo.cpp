/*
 * Builds the records that say what a pickable is. Each named factory goes through record, which
 * sets the type code and sprite, and then adds the one value its kind needs, if there is one.
 */
#include "weapons/PickableItemsInfo.h"

#include "app/Allocators.h"

namespace {
// The blank default suits kinds whose item class picks its own sprites, such as the coin.
std::shared_ptr<PickableItemsInfo> record(int type, const char* spriteName = "empty.png") {
    auto info = PickableItemsInfo::create();
    info->type = type;
    info->spriteName = spriteName;
    return info;
}
} // namespace

// Leaves the type at 0, which matches none of the type codes, so the caller has to set it.
std::shared_ptr<PickableItemsInfo> PickableItemsInfo::create() { return gn_managed_allocator<PickableItemsInfo>::alloc(); }

std::shared_ptr<PickableItemsInfo> PickableItemsInfo::createWithPickableMachinePart(MachinePartIds part) {
    auto info = record(kMachinePart);
    info->machinePartId = part;
    return info;
}

std::shared_ptr<PickableItemsInfo> PickableItemsInfo::createWithPickableNet() {
    return record(kNet, "net_compressed.png");
}

// The value is stored as given, with no range check.
std::shared_ptr<PickableItemsInfo> PickableItemsInfo::createWithPickableCoin(int value) {
    auto info = record(kCoin);
    info->coinValue = value;
    return info;
}

std::shared_ptr<PickableItemsInfo> PickableItemsInfo::createWithPickablePlutonium() { return record(kPlutonium); }

std::shared_ptr<PickableItemsInfo> PickableItemsInfo::createWithPickableTranquilizerArrow() {
    return record(kTranquilizerArrow);
}

std::shared_ptr<PickableItemsInfo> PickableItemsInfo::createWithPickableBossTranquilizerArrow() {
    return record(kBossTranquilizerArrow);
}

std::shared_ptr<PickableItemsInfo> PickableItemsInfo::createWithPickableFreezerAmmo() { return record(kFreezerArrow); }

std::shared_ptr<PickableItemsInfo> PickableItemsInfo::createWithPickableTeslaAmmo() { return record(kTeslaAmmo); }
