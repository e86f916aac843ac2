#pragma once

#include "app/EventListenerHandle.h"
#include "app/GNBase.h"
#include "engine/nodes/Node.h"
#include "services/CurrencyPackInfo.h"

#include <memory>
#include <string>
#include <vector>

// The currency packs the shop sells for real money, with the offerwall and free-coins pseudo-packs in the same
// list. Rebuilt from the remote in-app offers on the frame after each "REMOTE_CONFIG_UPDATED", then priced by the
// store. Never added to a scene; lives for the process.
class IAPInfo : public GNBase<engine::Node>, public std::enable_shared_from_this<IAPInfo> {
public:
    static std::shared_ptr<IAPInfo> sharedInfo();
    static std::shared_ptr<IAPInfo> create();
    ~IAPInfo() override;
    bool init() override;

    // The rebuild; the delta is ignored.
    void updateIAPData(float dt);
    static bool compareCurrencyItem(const std::shared_ptr<CurrencyPackInfo>& a,
                                    const std::shared_ptr<CurrencyPackInfo>& b);
    // Asks the store for prices, unless switched off, already answered since the last rebuild, or pending.
    void requestProductInfoFromAppStore();
    // Pack texts are not localised here.
    void languageUpdated() {}

    // The first pack in list order that matches; empty when none does.
    std::shared_ptr<CurrencyPackInfo> getBundlePackage() const;
    std::shared_ptr<CurrencyPackInfo> getOfferwallPackage() const;
    std::shared_ptr<CurrencyPackInfo> getFreeCoinsPackage() const;
    std::shared_ptr<CurrencyPackInfo> updatedCurrencyPackInfoWithButtonTag(int tag) const;
    std::shared_ptr<CurrencyPackInfo> updatedCurrencyPackInfoWithProductId(const std::string& productId) const;

    std::string typeName() const override { return "IAPInfo"; }

    // The remote packs' product ids in ascending order: what the store is asked about.
    std::vector<std::string> productIds;
    std::vector<std::shared_ptr<CurrencyPackInfo>> packs;
    bool requestInProgress = false;
    bool callbacksRegistered = false;
    bool productInfoReceived = false;

protected:
    IAPInfo() = default;

private:
    static std::shared_ptr<IAPInfo> _sharedInfo;
    EventListenerHandle _remoteConfigListener;
};
