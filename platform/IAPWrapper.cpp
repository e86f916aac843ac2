/*
 * Takes the store through connect, product query and purchase, each step continuing in the answer
 * to a JNI call. The answers find the wrapper through sharedWrapper() instead of a captured
 * pointer, so one that arrives after a reset meets a new wrapper, not a deleted one. The Status
 * flags decide what may start: one request at a time, and no purchase before a successful query.
 * Both answer paths share the set of delivered tokens and write the save data before they consume.
 */
#include "platform/IAPWrapper.h"

#include "app/ResetRegistry.h"
#include "platform/JNIStore.h"
#include "platform/SaveLoadWrapper.h"
#include "services/CurrencyPackInfo.h"
#include "services/IAPInfo.h"

#include <cmath>
#include <limits>
#include <memory>

namespace gn {

bool IAPWrapper::Status::connecting = false;
bool IAPWrapper::Status::storeReady = false;
bool IAPWrapper::Status::queryReady = false;

namespace {

std::unique_ptr<IAPWrapper> wrapper;
// Dropping the wrapper also drops its callbacks and delivered tokens. The Status flags keep their
// values until sharedWrapper() builds the next one.
const ResetRegistry::AtLoad registerReset("IAPWrapper", [] { wrapper.reset(); });

// Hundredths of a store price, halves away from zero: 0.125 gives 13, 4.99 gives 499. A price no int can hold
// in hundredths is brought to the nearest limit, one that is not a number to 0.
int priceInHundredths(float price) {
    // Rounding absorbs the float's error: 4.99f times 100 is about 498.99998, which a plain cast
    // would cut to 498.
    const double hundredths = std::round(static_cast<double>(price) * 100.0);
    // Tested first, because every comparison with NaN is false and the value would reach the cast,
    // which is undefined for it.
    if (std::isnan(hundredths)) return 0;
    if (hundredths >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (hundredths <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(hundredths);
}

} // namespace

IAPWrapper* IAPWrapper::sharedWrapper() {
    if (!wrapper) wrapper.reset(new IAPWrapper());
    return wrapper.get();
}

IAPWrapper::IAPWrapper() {
    Status::connecting = false;
    Status::storeReady = false;
    Status::queryReady = false;
}

void IAPWrapper::registerCallbacks(SuccessCallback success, FailureCallback failure) {
    _success = std::move(success);
    _failure = std::move(failure);
}

bool IAPWrapper::isPurchasesEnabled() const {
    return Status::queryReady;
}

void IAPWrapper::requestInformationForProducts(const std::vector<std::string>& productIds,
                                               std::function<void(bool)> done) {
    if (Status::connecting) {
        if (done) done(false);
        return;
    }
    // Set before the call out, since the answer clears it; set afterwards, it would stay on if the
    // answer came at once.
    Status::connecting = true;
    if (Status::storeReady) {
        _query(productIds, std::move(done));
        return;
    }
    // The ids and done are captured by copy, as the caller's vector may be gone when the store
    // answers.
    JNI::connectStore([productIds, done](bool success, std::string) {
        Status::storeReady = success;
        if (!success) {
            if (done) done(false);
            Status::queryReady = false;
            Status::connecting = false;
            return;
        }
        sharedWrapper()->_query(productIds, done);
    });
}

void IAPWrapper::_query(const std::vector<std::string>& productIds, std::function<void(bool)> done) {
    JNI::queryInventory(productIds, [done](bool success, std::vector<JNI::ProductInfo> products, std::string) {
        sharedWrapper()->queryAnswered(success, products, done);
    });
}

bool IAPWrapper::_firstDelivery(const std::string& productId, const std::string& token) {
    // insert().second is true only for a new entry. Two sets keep a product id from ever being
    // taken for a token.
    return token.empty() ? _deliveredWithoutToken.insert(productId).second : _deliveredTokens.insert(token).second;
}

void IAPWrapper::queryAnswered(bool success, const std::vector<JNI::ProductInfo>& products,
                               const std::function<void(bool)>& done) {
    if (success) {
        std::vector<std::string> tokens;
        for (const JNI::ProductInfo& product : products) {
            std::string id = product.productId;
            auto pack = IAPInfo::sharedInfo()->updatedCurrencyPackInfoWithProductId(id);
            // A product without a currency pack is passed over whole: not priced, not delivered,
            // and its token not consumed.
            if (!pack) continue;
            pack->priceString = product.priceString;
            pack->price = product.price;
            pack->priceInCents = priceInHundredths(product.price);
            pack->currency = product.unit;
            // Without a token the store cannot consume it, so it would come back with every query: once a run.
            if (product.owned && _success && _firstDelivery(id, product.purchaseToken))
                _success(product.productId, product.receiptData, product.purchaseToken);
            // Collected even when the token was delivered earlier, so a purchase the store still
            // lists is consumed again without being granted again.
            if (!product.purchaseToken.empty()) tokens.push_back(product.purchaseToken);
        }
        // A consumed purchase is never offered again: what it granted is written first.
        SaveLoadWrapper::writeHeld();
        JNI::consume(tokens);
    }
    // done runs before the flags change: a new request made inside it is still refused, and
    // isPurchasesEnabled() still gives the earlier state.
    if (done) done(success);
    Status::queryReady = success;
    Status::connecting = false;
}

void IAPWrapper::buyIAPWithId(const std::string& productId) {
    if (!Status::queryReady) {
        if (_failure) _failure(IAPWrapperErrorNone, "Error");
        return;
    }
    JNI::purchase(productId, [productId](bool success, bool alreadyOwned, std::string message, std::string token) {
        sharedWrapper()->purchaseAnswered(productId, success, alreadyOwned, message, token);
    });
}

void IAPWrapper::purchaseAnswered(const std::string& productId, bool success, bool alreadyOwned,
                                  const std::string& message, const std::string& token) {
    // A purchase without a token is a new one each time; a token is one purchase, granted once.
    if ((success || alreadyOwned) && (token.empty() || _deliveredTokens.insert(token).second)) {
        if (_success) _success(productId, message, token);
    } else if (_failure) {
        _failure(IAPWrapperErrorNone, message);
    }
    // A repeated token comes here too: if a query delivered "t1" and the store then answers
    // alreadyOwned with "t1", the failure callback hears it and "t1" is consumed once more.
    if (!token.empty()) {
        SaveLoadWrapper::writeHeld();
        JNI::consume({token});
    }
}

} // namespace gn
