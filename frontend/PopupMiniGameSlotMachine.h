#pragma once

#include "ui/PopupController.h"

#include <memory>
#include <string>

class TutorialLayer;

// The kiosk's slot mini game (popup type 10). Least form: the framed popup its hosts open, stack and close; the
// reels, odds and prizes are not built yet.
class PopupMiniGameSlotMachine : public PopupController {
public:
    static constexpr int kPopupType = 10;

    // Empty when the frame cannot be built.
    static std::shared_ptr<PopupMiniGameSlotMachine> createWithTutorialLayer(const std::shared_ptr<TutorialLayer>& layer);
    bool init() override;

    const std::shared_ptr<TutorialLayer>& tutorialLayer() const { return _tutorialLayer; }
    std::string typeName() const override { return "PopupMiniGameSlotMachine"; }

protected:
    PopupMiniGameSlotMachine() = default;

private:
    std::shared_ptr<TutorialLayer> _tutorialLayer;
};
