#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"

#include <memory>
#include <string>

struct CurrencyPackInfo;

// Which description the gift popup shows: the shop's offer, or what a purchase just brought.
enum IAPGiftPopupType : int {
    IAPGiftPopupTypeOffer = 0,
    IAPGiftPopupTypeAfterPurchase = 1,
};

// The popup that lists the gifts of a currency pack (least form: it keeps the pack and the description it was
// asked to show, and whether it opened).
class IAPGiftPopup : public GNBase<engine::Node> {
public:
    static std::shared_ptr<IAPGiftPopup> create();

    void showGiftDetails(const std::shared_ptr<CurrencyPackInfo>& pack, IAPGiftPopupType type);
    void animateIn() { _animatedIn = true; }

    const std::shared_ptr<CurrencyPackInfo>& pack() const { return _pack; }
    IAPGiftPopupType popupType() const { return _type; }
    bool animatedIn() const { return _animatedIn; }
    std::string typeName() const override { return "IAPGiftPopup"; }

protected:
    IAPGiftPopup() = default;

private:
    std::shared_ptr<CurrencyPackInfo> _pack;
    IAPGiftPopupType _type = IAPGiftPopupTypeOffer;
    bool _animatedIn = false;
};
