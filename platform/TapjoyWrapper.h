#pragma once

#include <cstdint>
#include <functional>

namespace gn {

// The offerwall's calls on the Java side.
class TapjoyWrapper {
public:
    static void initSDK();
    static bool isInitialised();
    // False when the activity could not be asked (no bridge, no method, or it threw): it will not report a close.
    static bool showOfferwall();
    // Asks for the earned balance; it comes back through the currency listener.
    static void updateCurrency();
    static bool isOfferwallReady();
    // Registers the four listeners with the activity, for the life of the process; an empty one goes as 0.
    static void setCallbacks(std::function<void(int64_t)> currencyEarned, std::function<void()> connectSuccess,
                             std::function<void()> connectFailure, std::function<void()> offerwallClosed);
};

} // namespace gn
