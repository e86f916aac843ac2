#pragma once

#include "ui/PopupController.h"

#include <memory>
#include <string>

class ButtonGraphics;

// The offer of a rewarded video (popup type 3). The map's offer (button 1) asks for the video by closing with
// `videoRequested()` set, and closes by itself once the world's search no longer offers a video; the level end's
// offer (button 2) sends "DOUBLE_ZOMBIE_VIDEO_WATCHED" and stays open.
class PopupWatchVideo : public PopupController {
public:
    static constexpr int kPopupType = 3;
    static constexpr int kMapOfferButtonId = 1;
    static constexpr int kDoubleZombiesButtonId = 2;

    static std::shared_ptr<PopupWatchVideo> createWithTheme(int theme);
    static std::shared_ptr<PopupWatchVideo> create(const std::string& title, const std::string& icon, int buttonId);
    bool initWithTheme(int theme);
    bool init(const std::string& title, const std::string& icon, int buttonId);
    using PopupController::init;

    void setShouldCheckAdAvailability(bool check) { _shouldCheckAdAvailability = check; }
    void buttonClicked(int buttonId) override;
    using PopupController::buttonClicked;
    void update(float dt) override;
    void animateOutComplete() override { PopupController::animateOutComplete(); }

    bool videoRequested() const { return _videoRequested; }
    int theme() const { return _theme; }
    bool shouldCheckAdAvailability() const { return _shouldCheckAdAvailability; }
    const std::shared_ptr<ButtonGraphics>& watchButton() const { return _watchButton; }
    std::string typeName() const override { return "PopupWatchVideo"; }

protected:
    PopupWatchVideo() = default;

private:
    bool _shouldCheckAdAvailability = true;
    std::shared_ptr<ButtonGraphics> _watchButton;
    int _theme = 0;
    bool _videoRequested = false;
};
