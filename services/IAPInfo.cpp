#include "services/IAPInfo.h"

#include "app/ResetRegistry.h"
#include "platform/GNLOG.h"

std::shared_ptr<IAPInfo> IAPInfo::_sharedInfo;

std::shared_ptr<IAPInfo> IAPInfo::sharedInfo() {
    if (!_sharedInfo) {
        _sharedInfo = std::make_shared<IAPInfo>();
        ResetRegistry::addHolder("IAPInfo", _sharedInfo);
    }
    return _sharedInfo;
}

std::shared_ptr<CurrencyPackInfo> IAPInfo::updatedCurrencyPackInfoWithProductId(const std::string& productId) {
    for (const auto& pack : packs)
        if (pack && pack->productId == productId) return pack;
    return {};
}

void IAPInfo::requestProductInfoFromAppStore() {
    GNLOG::LOG("IAPInfo: requestProductInfoFromAppStore");
}
