/*
 * Keeps the shop's pack list in step with the remote offers. A config event schedules
 * updateIAPData, which rebuilds and sorts the list and then asks the store for product
 * information. Two flags steer that request: one blocks a second request while the first is
 * pending, the other blocks repeats after a success until the next rebuild. The lookups search the
 * list as it stands, so before the first rebuild they find nothing.
 */
#include "services/IAPInfo.h"

#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/ResetRegistry.h"
#include "engine/director/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "platform/GNLOG.h"
#include "platform/IAPWrapper.h"
#include "services/FirebaseRCHelper.h"
#include "services/IAPHelper.h"

#include <algorithm>

namespace {

const char* const kRebuildKey = "updateIAPData";

// Skips null entries and returns the first match. After a rebuild the list is sorted, so of two
// matches with orders 3 and 7 the one with 3 is returned.
template <typename Match>
std::shared_ptr<CurrencyPackInfo> firstPack(const std::vector<std::shared_ptr<CurrencyPackInfo>>& packs, Match match) {
    for (const auto& pack : packs)
        if (pack && match(*pack)) return pack;
    return {};
}

} // namespace

std::shared_ptr<IAPInfo> IAPInfo::_sharedInfo;

std::shared_ptr<IAPInfo> IAPInfo::sharedInfo() {
    if (!_sharedInfo) {
        _sharedInfo = create();
        ResetRegistry::addHolder("IAPInfo", _sharedInfo);
    }
    return _sharedInfo;
}

// Returns an empty pointer when init fails, so callers must check it.
std::shared_ptr<IAPInfo> IAPInfo::create() {
    auto info = gn_vantic_allocator<IAPInfo>::alloc();
    if (!info->init()) return {};
    return info;
}

IAPInfo::~IAPInfo() {
    // The scheduled rebuild captures this object's address and must not run after it is gone.
    engine::Director::shared().scheduler().unscheduleAll(this);
}

bool IAPInfo::init() {
    if (!engine::Node::init()) return false;
    _remoteConfigListener =
        GNUtils::addCustomEventListenerCallWithEventCustom("REMOTE_CONFIG_UPDATED", [this](engine::CustomEvent*) {
            // Several events before the next frame give one rebuild.
            engine::Director::shared().scheduler().schedule(this, kRebuildKey, 0, engine::kRepeatForever, 0,
                                                            [this](float dt) { updateIAPData(dt); });
        });
    return true;
}

void IAPInfo::updateIAPData(float) {
    // The step repeats until removed; removing it first makes each scheduled rebuild run once.
    engine::Director::shared().scheduler().unschedule(this, kRebuildKey);
    // The new packs have no store answer yet, and a flag left true would stop the request at the
    // end.
    productInfoReceived = false;
    packs.clear();
    productIds.clear();
    // Ids are collected only here, so the two pseudo-packs added below are never sent to the
    // store. The sort moves packs but not productIds, so an index in one list does not fit the
    // other.
    for (const auto& [id, model] : FirebaseRCHelper::sharedHelper()->getInAppData()) {
        packs.push_back(CurrencyPackInfo::createDefaultInfoWithInAppModel(model));
        productIds.push_back(id);
    }
    packs.push_back(CurrencyPackInfo::createOfferwallItem());
    packs.push_back(CurrencyPackInfo::createFreeCoinsItem());
    std::sort(packs.begin(), packs.end(), compareCurrencyItem);
    requestProductInfoFromAppStore();
}

// Both pointers are dereferenced unchecked, so no null pack may be in the list when it is sorted.
// Packs of equal order may end up in either sequence, as std::sort is not stable.
bool IAPInfo::compareCurrencyItem(const std::shared_ptr<CurrencyPackInfo>& a,
                                  const std::shared_ptr<CurrencyPackInfo>& b) {
    return a->order < b->order;
}

void IAPInfo::requestProductInfoFromAppStore() {
    GNLOG::LOG("IAPInfo: requestProductInfoFromAppStore");
    if (DebugVariables::sharedVariables()->storeOff || productInfoReceived || requestInProgress) return;
    // Set before the store is called, so an answer given during the call can clear it.
    requestInProgress = true;
    // Once for the list's life, which is the process's.
    if (!callbacksRegistered) {
        callbacksRegistered = true;
        IAPHelper::sharedHelper()->registerCallbacks();
    }
    // The answer may come after the list is gone; the weak pointer then fails to lock and the
    // answer is dropped.
    std::weak_ptr<IAPInfo> weak = weak_from_this();
    gn::IAPWrapper::sharedWrapper()->requestInformationForProducts(productIds, [weak](bool success) {
        auto info = weak.lock();
        if (!info) return;
        info->requestInProgress = false;
        // After a failure this stays false, so a later call may ask again.
        info->productInfoReceived = success;
    });
}

std::shared_ptr<CurrencyPackInfo> IAPInfo::getBundlePackage() const {
    return firstPack(packs, [](const CurrencyPackInfo& pack) { return pack.isBundle; });
}

std::shared_ptr<CurrencyPackInfo> IAPInfo::getOfferwallPackage() const {
    return firstPack(packs, [](const CurrencyPackInfo& pack) { return pack.isOfferwall; });
}

std::shared_ptr<CurrencyPackInfo> IAPInfo::getFreeCoinsPackage() const {
    return firstPack(packs, [](const CurrencyPackInfo& pack) { return pack.isFreeCoins; });
}

std::shared_ptr<CurrencyPackInfo> IAPInfo::updatedCurrencyPackInfoWithButtonTag(int tag) const {
    return firstPack(packs, [tag](const CurrencyPackInfo& pack) { return pack.tag == tag; });
}

// The match is exact, including case.
std::shared_ptr<CurrencyPackInfo> IAPInfo::updatedCurrencyPackInfoWithProductId(const std::string& productId) const {
    return firstPack(packs, [&productId](const CurrencyPackInfo& pack) { return pack.productId == productId; });
}
