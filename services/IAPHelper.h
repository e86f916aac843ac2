#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"
#include "services/CurrencyPackInfo.h"
#include "services/IAPTransactionInfo.h"

#include <memory>
#include <string>

// Turns store purchases into goods: grants a pack (its currency, gift items, the paying-user marker), pushes the
// progress to the cloud, reports revenue and analytics, confirms with a native dialog and, once that is dismissed,
// shows the pack's gifts. Failures show their own dialog. Never added to a scene; lives for the process.
class IAPHelper : public GNBase<engine::Node> {
public:
    static std::shared_ptr<IAPHelper> sharedHelper();
    ~IAPHelper() override;

    // The store wrapper's success and failure callbacks; registered once, by the first price query.
    void registerCallbacks();
    // Marks a purchase in progress (the kiosk and the map then leave their refreshes alone) and buys.
    void buyIAPWithProductId(const std::string& productId);
    bool canMakePurchases() const;
    // Purchases are possible: the game's store flag is on and the store can take purchases.
    bool purchasesPossible() const;
    void purchaseSucceeded(const std::string& productId);
    // A failure dialog unless the kind is 2 or 4, then "EVENT_IAP_TRANSACTION_FAIL".
    void purchaseFailed(int kind, const std::string& message);
    void handleGiftForInApp(const std::shared_ptr<CurrencyPackInfo>& pack);
    // The pressed button's index is ignored.
    void dialogDismissedSuccess(int button);
    void dialogDismissedFailure(int button);
    void showGiftDialogue(float dt);

    const std::string& lastPurchasedProductId() const { return _lastPurchasedProductId; }
    std::string typeName() const override { return "IAPHelper"; }

    // Attribution revenue tokens of plutonium and coin packs.
    static std::string plutoniumRevenueToken();
    static std::string coinsRevenueToken();

protected:
    IAPHelper();

private:
    // The purchase ends and its gifts show on the next frame.
    void _successDialogEnded();

    static std::shared_ptr<IAPHelper> _instance;
    std::string _lastPurchasedProductId;
};
