#pragma once

#include "frontend/SlotMachinePopup.h"

#include <memory>
#include <string>

class BuyButton;
class ButtonGraphics;
class TextContainer;

// The kiosk's slot mini game: three prizes drawn with the remote odds when the popup is built; a play is paid with
// plutonium (buy button) or a rewarded video at placement 5 (video button), which grants the prizes and spins the
// reels. A touch on the popup claims waiting prizes and otherwise closes it; one opening allows one play.
class PopupMiniGameSlotMachine : public SlotMachinePopup {
public:
    static constexpr int kBuyButtonId = 5;
    static constexpr int kVideoButtonId = 6;

    // The kiosk's opener; the first opening with a layer shows its conversation.
    static std::shared_ptr<PopupMiniGameSlotMachine> createWithTutorialLayer(
        const std::shared_ptr<TutorialLayer>& tutorial);
    // Without a layer: no first-opening conversation.
    static std::shared_ptr<PopupMiniGameSlotMachine> create();
    bool initWithTutorialLayer(const std::shared_ptr<TutorialLayer>& tutorial);
    bool init() override;
    ~PopupMiniGameSlotMachine() override;

    // One new random prize with the mini game's remote odds (read at each draw).
    static std::shared_ptr<MiniGameSlotPrizeInfo> randomPrize(bool allowNeededPart);

    void addPrizeToInventory();
    void addDelayedPrize(const std::shared_ptr<MiniGameSlotPrizeInfo>& prize) { SlotMachinePopup::addDelayedPrize(prize); }
    // Claims waiting prizes, else pulls the lever while that is allowed: the end of both ways to pay.
    void handleMiniGame();
    // A floating text at a point of the popup; ignored while another shows.
    void showMessageAtPosition(const engine::Vec2& position, const std::string& text);
    void messageFadedAway() { _messageShowing = false; }
    // The rewarded video's answer.
    void videoFinished(bool watched);

    engine::Vec2 endPositionForMiniGameSlotItem(const std::shared_ptr<SlotItem>& item) const {
        return endPositionForSlotItem(item);
    }
    engine::ActionInterval* moveSequenceForMiniGameSlotItemWithStartPosition(const engine::Vec2& start,
                                                                             const engine::Vec2& end) const {
        return moveSequenceForSlotItemWithStartPosition(start, end);
    }
    void miniGameSlotItemTweenCompleted(SlotItem* item) { slotItemTweenCompleted(item); }

    void startSignIdleAnimation() override;
    void update(float dt) override;
    void itemBought(int buttonId) override;
    void touchBeganWithTouchInfo(const std::shared_ptr<TouchPointInfo>& touch) override;
    void buttonClicked(int buttonId, const std::shared_ptr<TouchPointInfo>& touch,
                       const std::shared_ptr<GNButtonData>& button) override;
    using SlotMachinePopup::buttonClicked;
    void animateInComplete() override;
    void animateOut() override;
    std::string typeName() const override { return "PopupMiniGameSlotMachine"; }

    const std::shared_ptr<BuyButton>& buyButton() const { return _buyButton; }
    const std::shared_ptr<ButtonGraphics>& videoButton() const { return _videoButton; }
    const std::shared_ptr<TextContainer>& message() const { return _message; }
    bool isMessageShowing() const { return _messageShowing; }
    bool isWaitingForVideo() const { return _waitingForVideo; }

protected:
    PopupMiniGameSlotMachine() = default;
    void _buildControls() override;
    bool _signPulseStopsWhenPrizesWait() const override { return true; }
    std::vector<std::shared_ptr<SlotPrizeInfo>> _drawPrizes() override;
    std::shared_ptr<SlotMachineLight> _createLight(bool isSignLight) const override;
    std::shared_ptr<SlotRoll> _createRoll(const std::shared_ptr<SlotPrizeInfo>& prize,
                                          const std::shared_ptr<SlotMachineLight>& lockLight) const override;

private:
    void _setButtonsEnabled(bool enabled);
    void _showNoVideoMessage();
    void _dropVideoCallback();
    static void _videoOver();
    bool _touchesButton(const engine::Vec2& worldPoint) const;

    std::shared_ptr<BuyButton> _buyButton;
    std::shared_ptr<ButtonGraphics> _videoButton;
    std::shared_ptr<TextContainer> _message;
    bool _messageShowing = false;
    bool _waitingForVideo = false;
};
