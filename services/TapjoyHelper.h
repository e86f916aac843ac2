#pragma once

#include "app/EventListenerHandle.h"
#include "app/GNBase.h"
#include "engine/nodes/Node.h"

#include <cstdint>
#include <memory>
#include <vector>

// The places that can show an offerwall button.
enum OfferwallType : int32_t {
    OfferwallTypeDriveThru = 0,
    OfferwallTypeSqueezer = 1,
    OfferwallTypeAmmoRefill = 2,
    OfferwallTypeCurrencyShop = 3,
};

// The offerwall: the player completes advertisers' offers and earns plutonium. Starts the SDK when the remote
// configuration enables the offerwall at some place, tells each place whether its button shows, opens the
// offerwall (after a one-time note; with an alert when no offer is ready) with the game paused, and grants what
// was earned with an alert that comes back until the player confirms it. Sends "TAPJOY_CURRENCY_UPDATED" and
// "TAPJOY_OFFER_CLOSE".
class TapjoyHelper : public GNBase<engine::Node> {
public:
    static constexpr int kEarnedAlertTag = 98651;
    static constexpr int kNoOffersAlertTag = 98652;
    static constexpr int kFirstTimeNoteTag = 98653;

    static std::shared_ptr<TapjoyHelper> sharedHelper();
    static std::shared_ptr<TapjoyHelper> create();
    ~TapjoyHelper() override;
    bool init() override;

    void initSDK();
    bool isAmazonBuild() const;
    // Some place's remote flag is on (the spender flag does not count).
    bool isOfferWallEnable() const;
    // The scheduled start; the delta is ignored.
    void initTapJoy(float dt);
    void updateCurrencyWithTapjoy(int64_t amount);
    void tapJoyConnectSuccess();
    void tapJoyConnectFailure();
    void tapJoyClose();
    // Shows a pending alert again, or asks the offerwall what the offers earned.
    void updateTapjoyCurrencyBalance();
    void showOfferwall();
    bool isOfferwallReady() const;
    bool canShowOfferwallForType(OfferwallType type) const;
    void showEarnedCurrencyAlert(int amount);
    void showNoOfferWallPopup();
    void showFirstOfferWallMessagePopup();
    void currencyPopupClose();
    void noOfferPopupClose() {}
    bool isPopupShown() const { return _alertPending; }
    int rewardedAmount() const { return _earnedAmount; }

    bool isSdkStarted() const { return _sdkStarted; }
    bool isConnected() const { return _connected; }
    std::string typeName() const override { return "TapjoyHelper"; }

protected:
    TapjoyHelper() = default;

private:
    void _scheduleStart();

    bool _sdkStarted = false;
    bool _connected = false;
    bool _alertPending = false;
    int32_t _earnedAmount = 0;
    std::vector<EventListenerHandle> _remoteConfigListeners;
};
