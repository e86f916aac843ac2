#pragma once

#include "ui/PopupController.h"

#include <memory>
#include <string>

class ButtonGraphics;

// The small popup that offers a rewarded video (popup type 3): a title, an icon in its glow and a pulsing watch
// button. The level end's double-the-zombies offer makes it with button id 2: the watch button then sends
// "DOUBLE_ZOMBIE_VIDEO_WATCHED" with the popup and leaves it open, and the level end plays the video.
class PopupWatchVideo : public PopupController {
public:
    static constexpr int kPopupType = 3;
    static constexpr int kDoubleZombiesButtonId = 2;

    // Empty when the popup's frame cannot be made.
    static std::shared_ptr<PopupWatchVideo> create(const std::string& title, const std::string& iconFrame,
                                                   int buttonId);
    bool init(const std::string& title, const std::string& iconFrame, int buttonId);
    using PopupController::init;
    ~PopupWatchVideo() override;

    // Whether the popup watches the video's availability while it is open.
    void setShouldCheckAdAvailability(bool checks) { _shouldCheckAdAvailability = checks; }
    void buttonClicked(int buttonId) override;
    using PopupController::buttonClicked;
    void animateOutComplete() override { PopupController::animateOutComplete(); }

    std::string typeName() const override { return "PopupWatchVideo"; }
    bool shouldCheckAdAvailability() const { return _shouldCheckAdAvailability; }
    const std::shared_ptr<ButtonGraphics>& watchButton() const { return _watchButton; }

protected:
    PopupWatchVideo() = default;

private:
    bool _shouldCheckAdAvailability = true;
    std::shared_ptr<ButtonGraphics> _watchButton;
};
