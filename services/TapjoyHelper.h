#pragma once

#include <memory>

// The offerwall (least form: no offerwall network is linked in, so no place offers it; starting it only records
// that it was asked).
class TapjoyHelper {
public:
    static std::shared_ptr<TapjoyHelper> sharedHelper();

    void initSDK() { ++_starts; }
    int startCount() const { return _starts; }
    // Places: 0 the kiosk, 1 the squeezer machine.
    bool canShowOfferwallForType(int) const { return false; }
    void showOfferwall() {}
    // The balance answer comes as "TAPJOY_CURRENCY_UPDATED"; without a network none comes.
    void updateTapjoyCurrencyBalance() {}

private:
    int _starts = 0;
};
