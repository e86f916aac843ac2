#pragma once

#include "content/MachineIds.h"
#include "ui/PopupController.h"

#include <memory>
#include <string>

namespace engine {
class Label;
class Sprite;
}
class BuyButton;
class ButtonGraphics;
class MachineInfo;
class TextContainer;
class TutorialLayer;
struct GameDataForMachine;

// The popup of one squeezer machine over the kiosk (popup type 0), in the two forms the kiosk opens: the boost form
// shows the running batch and finishes it for premium currency, or shortens it by a rewarded video or the
// offerwall; the use-boss form shows the machine with its world's boss and uses or fetches it. It tells the kiosk
// with "MACHINE_BOOSTED_0" and "USE_BOSS_IN_SQUEEZER_0", the machine id as an int.
class PopupMachine : public PopupController {
public:
    static constexpr int kPopupType = 0;
    static constexpr int kBoostButtonId = 5, kVideoButtonId = 6, kUseBossButtonId = 7, kBossHintButtonId = 8,
                         kOfferwallButtonId = 9;

    static std::shared_ptr<PopupMachine> createTurboPopupWithMachineId(MachineIds id,
                                                                       const std::shared_ptr<TutorialLayer>& tutorial);
    static std::shared_ptr<PopupMachine> createUseBossPopupWithMachineId(MachineIds id,
                                                                         const std::shared_ptr<TutorialLayer>& tutorial,
                                                                         bool playerHasBoss);
    virtual bool initTurboPopupWithMachineId(MachineIds id, const std::shared_ptr<TutorialLayer>& tutorial);
    virtual bool initUseBossPopupWithMachineId(MachineIds id, const std::shared_ptr<TutorialLayer>& tutorial,
                                               bool playerHasBoss);
    bool init() override;

    // Whole seconds left in the running batch; 0 when it is not running.
    int timeRemaining() const;
    void updateBoostStatus();
    void updateProgressBarRatio(float ratio);
    void showBoostButton();
    void hideBoostButton();
    // The rewarded video's answer.
    void videoFinished(bool watched);

    void update(float dt) override;
    void itemBought(int buttonId) override;
    void buttonClicked(int buttonId, const std::shared_ptr<TouchPointInfo>& touch,
                       const std::shared_ptr<GNButtonData>& button) override;
    using PopupController::buttonClicked;
    void animateOut() override;
    void animateOutComplete() override;
    std::string typeName() const override { return "PopupMachine"; }

    MachineIds machineId() const { return _machineId; }
    bool isBoostPopup() const { return _isBoostPopup; }
    bool isUseBossPopup() const { return _isUseBossPopup; }
    bool machineBoosted() const { return _machineBoosted; }
    const std::shared_ptr<BuyButton>& boostButton() const { return _boostButton; }
    const std::shared_ptr<ButtonGraphics>& videoButton() const { return _videoButton; }
    const std::shared_ptr<TextContainer>& timeText() const { return _timeText; }
    engine::Label* productCountLabel() const { return _productCountLabel.get(); }
    engine::Label* productCashLabel() const { return _productCashLabel.get(); }
    engine::Sprite* progressFill() const { return _progressFill.get(); }
    const std::shared_ptr<engine::Sprite>& machineImage() const { return _machineImage; }

protected:
    PopupMachine() = default;

private:
    bool _bindMachine(MachineIds id);
    void _buildBoostContent();
    void _buildUseBossContent();
    std::shared_ptr<engine::Sprite> _createProgressBar();
    void _createMachineImage();
    // Which side button the boost form offers: the video, the offerwall or none; moves the boost button aside.
    void _applySideButtons(bool building);
    bool _videoAllowed() const;
    bool _videoReady() const;
    bool _offerwallOffered() const;
    void _useFreeVideo();
    void _dispatchWithMachineId(const char* name);

    MachineIds _machineId = MachineIdNone;
    int _eventMachineId = 0; // the int the events point to
    std::string _machineIdString;
    std::shared_ptr<GameDataForMachine> _machineData;
    std::shared_ptr<MachineInfo> _machineInfo;
    std::shared_ptr<TutorialLayer> _tutorialLayer;
    bool _isBoostPopup = false, _isUseBossPopup = false, _playerHasBoss = false, _freeVideoTutorial = false;
    bool _machineBoosted = false;
    std::shared_ptr<BuyButton> _boostButton;
    std::shared_ptr<ButtonGraphics> _videoButton, _offerwallButton, _bossInfoButton;
    std::shared_ptr<engine::Sprite> _progressBar, _progressFill, _machineImage;
    float _progressWidth = 366;
    engine::Color3B _progressColor{78, 204, 58};
    std::shared_ptr<TextContainer> _boosterHelpText, _timeText;
    std::shared_ptr<engine::Label> _productCountLabel, _productCashLabel;
};
