#pragma once

#include "frontend/SlotMachinePopup.h"

#include <memory>
#include <string>

// The reward of a claimed daily challenge, over the kiosk or the world map: three prizes drawn when the popup is
// built (parts the player still needs first, the very first rewards fixed) and written to the game state as its
// opening starts; a touch pulls the lever, a touch after the spin flies the symbols to the counters and closes it.
class PopupSlotMachine : public SlotMachinePopup {
public:
    static std::shared_ptr<PopupSlotMachine> createWithTutorialLayer(const std::shared_ptr<TutorialLayer>& tutorial);
    bool initWithTutorialLayer(const std::shared_ptr<TutorialLayer>& tutorial);
    bool init() override;

    // One new random prize with the challenge machine's odds; allowNeededPart lets a part kind the player still
    // needs many of come up now and then (the reels' display symbols).
    static std::shared_ptr<SlotPrizeInfo> randomPrize(bool allowNeededPart);

    void touchBeganWithTouchInfo(const std::shared_ptr<TouchPointInfo>& touch) override;
    void buttonClicked(int, const std::shared_ptr<TouchPointInfo>&, const std::shared_ptr<GNButtonData>&) override {}
    using SlotMachinePopup::buttonClicked;
    void animateIn() override;
    void animateInComplete() override;
    std::string typeName() const override { return "PopupSlotMachine"; }

protected:
    PopupSlotMachine() = default;
    std::vector<std::shared_ptr<SlotPrizeInfo>> _drawPrizes() override;
    std::shared_ptr<SlotMachineLight> _createLight(bool isSignLight) const override;
    std::shared_ptr<SlotRoll> _createRoll(const std::shared_ptr<SlotPrizeInfo>& prize,
                                          const std::shared_ptr<SlotMachineLight>& lockLight) const override;
};
