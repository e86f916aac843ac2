// The store's product lists and purchase answers come from the Java side: any of them, in any order, must be
// taken without a crash, price the packs they name as the store said, and deliver no purchase twice (a token is
// one purchase; an owned product without a token comes once a run).
#include "engine/base/Log.h"
#include "platform/IAPWrapper.h"
#include "platform/JNIStore.h"
#include "services/FirebaseRCHelper.h"
#include "services/IAPInfo.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

const std::vector<std::string> kPacks = {"coins.1", "coins.2", "plutonium.1"};

// Deliveries of the whole process, by token, and by product id for the owned products a list names without one
// (a purchase answer without a token is a new purchase each time: not counted).
std::map<std::string, int> delivered;
std::map<std::string, int> deliveredWithoutToken;
bool inQueryAnswer = false;

gn::IAPWrapper& wrapper() {
    static gn::IAPWrapper* made = [] {
        engine::Log::setEcho(false);
        std::map<std::string, InAppModel> offers;
        int order = 0;
        for (const std::string& id : kPacks) {
            InAppModel model;
            model.productId = id;
            model.order = ++order;
            model.tag = 100 + order;
            model.currencyType = order == 3 ? 1 : 0;
            model.rewardAmounts = {1000 * order};
            model.available = true;
            offers[id] = model;
        }
        FirebaseRCHelper::sharedHelper()->setInAppData(offers);
        IAPInfo::sharedInfo()->updateIAPData(0);
        for (const std::string& id : kPacks)
            check(IAPInfo::sharedInfo()->updatedCurrencyPackInfoWithProductId(id) != nullptr);
        // Registered after the rebuild, which may register the purchase service's own.
        gn::IAPWrapper* shared = gn::IAPWrapper::sharedWrapper();
        shared->registerCallbacks(
            [](std::string productId, std::string, std::string token) {
                if (!token.empty())
                    ++delivered[token];
                else if (inQueryAnswer)
                    ++deliveredWithoutToken[productId];
            },
            [](gn::IAPWrapperError, std::string) {});
        return shared;
    }();
    return *made;
}

std::string someId(FuzzedDataProvider& in) {
    return in.ConsumeBool() ? kPacks[in.ConsumeIntegralInRange<std::size_t>(0, kPacks.size() - 1)]
                            : in.ConsumeRandomLengthString(24);
}

// Tokens mostly from a small pool, so that the same purchase comes back in later answers and inputs.
std::string someToken(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0: return "";
    case 1: return in.ConsumeRandomLengthString(40);
    default: return "token-" + std::to_string(in.ConsumeIntegralInRange(0, 7));
    }
}

float somePrice(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 4)) {
    case 0: return NAN;
    case 1: return in.ConsumeBool() ? INFINITY : -INFINITY;
    case 2: return in.ConsumeFloatingPoint<float>();
    default: return static_cast<float>(in.ConsumeIntegralInRange(0, 100000)) / 100.0f;
    }
}

void checkPriced(const JNI::ProductInfo& product) {
    auto pack = IAPInfo::sharedInfo()->updatedCurrencyPackInfoWithProductId(product.productId);
    if (!pack) return;
    check(pack->priceString == product.priceString && pack->currency == product.unit);
    const double hundredths = std::round(static_cast<double>(product.price) * 100.0);
    if (std::fabs(hundredths) < 2e9) check(pack->priceInCents == static_cast<int>(hundredths));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    gn::IAPWrapper& store = wrapper();
    FuzzedDataProvider in(data, size);
    for (int answer = 0; answer < 16 && in.remaining_bytes() > 0; ++answer) {
        if (in.ConsumeBool()) {
            const bool success = in.ConsumeBool();
            std::vector<JNI::ProductInfo> products(in.ConsumeIntegralInRange(0, 6));
            for (JNI::ProductInfo& product : products) {
                product.productId = someId(in);
                product.title = in.ConsumeRandomLengthString(16);
                product.priceString = in.ConsumeRandomLengthString(16);
                product.price = somePrice(in);
                product.unit = in.ConsumeRandomLengthString(4);
                product.owned = in.ConsumeBool();
                product.purchaseToken = someToken(in);
                product.receiptData = in.ConsumeRandomLengthString(16);
            }
            bool heard = false, told = false;
            inQueryAnswer = true;
            store.queryAnswered(success, products, [&](bool ok) { heard = true, told = ok; });
            inQueryAnswer = false;
            check(heard && told == success && store.isPurchasesEnabled() == success);
            if (success) {
                // The last product of an id is the one whose price stays.
                std::map<std::string, const JNI::ProductInfo*> last;
                for (const JNI::ProductInfo& product : products) last[product.productId] = &product;
                for (const auto& entry : last) checkPriced(*entry.second);
            }
        } else {
            const std::string id = someId(in);
            const bool success = in.ConsumeBool(), owned = in.ConsumeBool();
            const std::string message = in.ConsumeRandomLengthString(32);
            store.purchaseAnswered(id, success, owned, message, someToken(in));
        }
        for (const auto& entry : delivered) check(entry.second == 1);
        for (const auto& entry : deliveredWithoutToken) check(entry.second == 1);
    }
    return 0;
}
