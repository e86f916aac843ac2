#pragma once

#include "ui/PopupController.h"

#include <cstdint>
#include <memory>
#include <string>

class ButtonGraphics;
class TextContainer;

// The free-zombie offer of a world (popup type 11): a rewarded video puts one to three of one unlocked zombie of
// the world into the kiosk storage at once; the claim view then ends the offer. Closing before the claim keeps
// the offer pending.
class PopupZombiesOnMap : public PopupController {
public:
    static constexpr int kPopupType = 11;
    static constexpr int kVideoButtonId = 1;
    static constexpr int kClaimButtonId = 2;
    static constexpr int kPollFrames = 30;
    static constexpr double kVideoWaitSeconds = 10;

    // True until an offer popup opens in a map scene; the map sets it again when it goes.
    static bool leftFromWorldMap;

    static std::shared_ptr<PopupZombiesOnMap> createWithTheme(int theme);
    static std::shared_ptr<PopupZombiesOnMap> create();
    bool initWithTheme(int theme);
    bool init() override;

    void update(float dt) override;
    void buttonClicked(int buttonId) override;
    using PopupController::buttonClicked;
    void animateOutComplete() override;

    void activateVideoButton();
    // The video's answer: watched gives the zombies and shows the claim view; else the button works again.
    void videoWatched(bool watched);
    // Stores one to three of a random unlocked zombie of the world; false (nothing stored) without one.
    bool catchRandomZombies();
    void changeToZombieClaimView();
    void claimZombies();

    int theme() const { return _theme; }
    bool videoReady() const { return _videoReady; }
    int zombieCount() const { return _zombieCount; }
    int zombieId() const { return _zombieId; }
    const std::shared_ptr<ButtonGraphics>& videoButton() const { return _videoButton; }
    const std::shared_ptr<ButtonGraphics>& claimButton() const { return _claimButton; }
    const std::shared_ptr<engine::Sprite>& spinner() const { return _spinner; }
    const std::shared_ptr<TextContainer>& noVideoText() const { return _noVideoText; }
    const std::shared_ptr<TextContainer>& countText() const { return _countText; }
    const std::shared_ptr<engine::Sprite>& slot() const { return _slot; }
    std::string typeName() const override { return "PopupZombiesOnMap"; }

protected:
    PopupZombiesOnMap() = default;

private:
    void showWaitingOrNoVideo();
    void animateWatchViewOut();
    void animateZombieViewIn();
    void animatedZombieViewIn();
    void sendAdEvent(bool reward) const;
    // However the video ended, with this popup or without: the rewarded-video and ad-showing flags come back.
    static void videoOver();

    int _theme = 0;
    bool _videoReady = false;
    bool _videoPlaying = false; // a video was asked for and has not answered
    // Counted down by the frame ratio: whole-frame steps would poll late below 60 fps.
    float _pollCountdown = kPollFrames;
    int _zombieCount = 0;
    int _zombieId = 0;
    int64_t _openedTime = 0;
    std::shared_ptr<ButtonGraphics> _videoButton, _claimButton;
    std::shared_ptr<engine::Sprite> _spinner, _glow, _trap, _slot, _zombieHead;
    std::shared_ptr<TextContainer> _noVideoText, _countText;
};
