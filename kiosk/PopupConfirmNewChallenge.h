#pragma once

#include "ui/PopupController.h"

#include <memory>
#include <string>

class ButtonGraphics;

// Asks whether the day's challenge should be swapped for another (popup type 5). It changes nothing itself: it
// records the answer and closes; its host reads `confirmed()` once it has animated out.
class PopupConfirmNewChallenge : public PopupController {
public:
    static constexpr int kPopupType = 5;
    static constexpr int kConfirmButtonId = 1;

    static std::shared_ptr<PopupConfirmNewChallenge> create();
    bool init() override;
    void buttonClicked(int buttonId) override;
    using PopupController::buttonClicked;

    bool confirmed() const { return _confirmed; }
    const std::shared_ptr<ButtonGraphics>& confirmButton() const { return _confirmButton; }
    std::string typeName() const override { return "PopupConfirmNewChallenge"; }

protected:
    PopupConfirmNewChallenge() = default;

private:
    std::shared_ptr<ButtonGraphics> _confirmButton;
    bool _confirmed = false;
};
