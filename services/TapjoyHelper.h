#pragma once

#include <memory>

// The offerwall (least form: no offerwall network is linked in, so no place offers it).
class TapjoyHelper {
public:
    static std::shared_ptr<TapjoyHelper> sharedHelper();

    // Places: 0 the kiosk, 1 the squeezer machine.
    bool canShowOfferwallForType(int) const { return false; }
    void showOfferwall() {}
    // The balance answer comes as "TAPJOY_CURRENCY_UPDATED"; without a network none comes.
    void updateTapjoyCurrencyBalance() {}
};
