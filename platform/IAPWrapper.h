#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace JNI {
struct ProductInfo;
}

namespace gn {

// The failure kind handed to the failure callback; every failure path passes 0.
enum IAPWrapperError : int { IAPWrapperErrorNone = 0 };

// The store side of in-app purchases: connects to the platform store through the activity, writes the store's
// prices into the currency packs, delivers purchases the store still holds as owned, consumes every purchase token
// it sees (all products are consumable) and buys a product. One request at a time; no time-out.
class IAPWrapper {
public:
    // (product id, message or receipt data, purchase token)
    using SuccessCallback = std::function<void(std::string, std::string, std::string)>;
    using FailureCallback = std::function<void(IAPWrapperError, std::string)>;

    // The request and store states, shared by the process.
    struct Status {
        // A connect or product query is outstanding.
        static bool connecting;
        // The last connect answer was a success.
        static bool storeReady;
        // The last product query succeeded: purchases are allowed.
        static bool queryReady;
    };

    // Created on first use and kept for the process; creating it clears the three flags.
    static IAPWrapper* sharedWrapper();

    // Replaces both callbacks.
    void registerCallbacks(SuccessCallback success, FailureCallback failure);
    // Connects when needed, queries the products, prices the packs, delivers owned products, consumes their
    // tokens, then calls done with the query's success. done(false) at once while a request is outstanding.
    void requestInformationForProducts(const std::vector<std::string>& productIds, std::function<void(bool)> done);
    // Without a successful query the failure callback hears (0, "Error") at once.
    void buyIAPWithId(const std::string& productId);
    bool isPurchasesEnabled() const;

    // The store's answers. A purchase token is delivered to the success callback once a run: the store may list
    // a purchase as owned again until its consumption has gone through.
    void queryAnswered(bool success, const std::vector<JNI::ProductInfo>& products,
                       const std::function<void(bool)>& done);
    // An answer with a token delivered before reaches the failure callback with the store's message.
    void purchaseAnswered(const std::string& productId, bool success, bool alreadyOwned, const std::string& message,
                          const std::string& token);

private:
    IAPWrapper();
    void _query(const std::vector<std::string>& productIds, std::function<void(bool)> done);
    // True the first time a run sees the token (or, for an owned product without one, the product id).
    bool _firstDelivery(const std::string& productId, const std::string& token);

    SuccessCallback _success;
    FailureCallback _failure;
    std::set<std::string> _deliveredTokens;
    // Owned products without a purchase token already delivered in this run.
    std::set<std::string> _deliveredWithoutToken;
};

} // namespace gn
