#pragma once

#include "services/CurrencyPackInfo.h"

#include <memory>
#include <string>
#include <vector>

// The currency packs the shop sells (the lookup the purchase analytics uses).
class IAPInfo {
public:
    static std::shared_ptr<IAPInfo> sharedInfo();

    // The first pack whose product id equals the id; empty when none does.
    std::shared_ptr<CurrencyPackInfo> updatedCurrencyPackInfoWithProductId(const std::string& productId);

    // Asks the store for the current product prices (logs only here).
    void requestProductInfoFromAppStore();
    // The language-change hook of the pack list.
    void languageUpdated() {}

    std::vector<std::shared_ptr<CurrencyPackInfo>> packs;

private:
    static std::shared_ptr<IAPInfo> _sharedInfo;
};
