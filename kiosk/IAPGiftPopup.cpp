#include "kiosk/IAPGiftPopup.h"

#include "app/Allocators.h"

std::shared_ptr<IAPGiftPopup> IAPGiftPopup::create() {
    auto popup = gn_vantic_allocator<IAPGiftPopup>::alloc();
    if (!popup->init()) return {};
    return popup;
}

void IAPGiftPopup::showGiftDetails(const std::shared_ptr<CurrencyPackInfo>& pack, IAPGiftPopupType type) {
    _pack = pack;
    _type = type;
}
