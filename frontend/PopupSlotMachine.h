#pragma once

#include "ui/PopupController.h"

#include <memory>
#include <string>

class TutorialLayer;

// The challenge-reward slot machine (popup type 10). Least form: the framed popup its hosts open, stack and close; the
// reels, odds and prizes are not built yet.
class PopupSlotMachine : public PopupController {
public:
    static constexpr int kPopupType = 10;

    // Empty when the frame cannot be built.
    static std::shared_ptr<PopupSlotMachine> createWithTutorialLayer(const std::shared_ptr<TutorialLayer>& layer);
    bool init() override;

    const std::shared_ptr<TutorialLayer>& tutorialLayer() const { return _tutorialLayer; }
    std::string typeName() const override { return "PopupSlotMachine"; }

protected:
    PopupSlotMachine() = default;

private:
    std::shared_ptr<TutorialLayer> _tutorialLayer;
};
