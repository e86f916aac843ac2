#pragma once

#include "content/MachineIds.h"
#include "ui/PopupController.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Label;
class Sprite;
}
class BuyButton;
class KioskZombieGraphics;
class ButtonGraphics;
class MachineInfo;
class TextContainer;
class UpgradeProgressBar;
class TutorialLayer;
struct GameDataForMachine;

// The popup of one squeezer machine (popup type 0) in three forms: the boost form shows the running batch and
// finishes it for premium currency, or shortens it by a rewarded video or the offerwall; the use-boss form shows the
// machine with its world's boss and uses or fetches it; the plain form builds a machine not yet bought or shows a
// bought one's batch, product and time with the price of its next upgrade. It tells its host with
// "MACHINE_BOOSTED_0" and "USE_BOSS_IN_SQUEEZER_0", the machine id as an int.
class PopupMachine : public PopupController {
public:
    static constexpr int kPopupType = 0;
    static constexpr int kBuildButtonId = 1, kUpgradeButtonId = 3;
    static constexpr int kBoostButtonId = 5, kVideoButtonId = 6, kUseBossButtonId = 7, kBossHintButtonId = 8,
                         kOfferwallButtonId = 9;

    static std::shared_ptr<PopupMachine> createTurboPopupWithMachineId(MachineIds id,
                                                                       const std::shared_ptr<TutorialLayer>& tutorial);
    static std::shared_ptr<PopupMachine> createUseBossPopupWithMachineId(MachineIds id,
                                                                         const std::shared_ptr<TutorialLayer>& tutorial,
                                                                         bool playerHasBoss);
    static std::shared_ptr<PopupMachine> createWithMachineId(MachineIds id);
    virtual bool initWithMachineId(MachineIds id);
    virtual bool initTurboPopupWithMachineId(MachineIds id, const std::shared_ptr<TutorialLayer>& tutorial);
    virtual bool initUseBossPopupWithMachineId(MachineIds id, const std::shared_ptr<TutorialLayer>& tutorial,
                                               bool playerHasBoss);
    bool init() override;

    // The machine as a picture; nothing in the boost form. With a fixed size the glass stands as for one zombie.
    void createMachineImage(bool fixedSize, bool showCheckMark);
    void addZombiesInsideSprite(const std::shared_ptr<engine::Sprite>& holder);
    // The plain form's values for the record's levels, pulsing those that changed; nothing in the boost form.
    void updateAppearance();

    // Whole seconds left in the running batch; 0 when it is not running.
    int timeRemaining() const;
    void updateBoostStatus();
    // The bar of the boost form; sets its fill.
    std::shared_ptr<engine::Sprite> createProgressBar();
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
    bool machineBought() const { return _machineBought; }
    const std::shared_ptr<BuyButton>& buildButton() const { return _buildButton; }
    const std::shared_ptr<BuyButton>& upgradeButton() const { return _upgradeButton; }
    const std::shared_ptr<UpgradeProgressBar>& upgradeStars() const { return _upgradeStars; }
    engine::Label* batchValueLabel() const { return _batchValue.label.get(); }
    engine::Label* batchSizeLabel() const { return _batchSize.label.get(); }
    engine::Label* batchSizeIncreaseLabel() const { return _batchSize.increase.get(); }
    engine::Label* productValueLabel() const { return _productValue.label.get(); }
    engine::Label* productValueIncreaseLabel() const { return _productValue.increase.get(); }
    engine::Label* productionTimeLabel() const { return _productionTime.label.get(); }
    const std::shared_ptr<engine::Sprite>& missionPointer() const { return _missionPointer; }
    const std::vector<std::shared_ptr<KioskZombieGraphics>>& zombieFigures() const { return _zombieFigures; }
    const std::shared_ptr<BuyButton>& boostButton() const { return _boostButton; }
    const std::shared_ptr<ButtonGraphics>& videoButton() const { return _videoButton; }
    const std::shared_ptr<ButtonGraphics>& offerwallButton() const { return _offerwallButton; }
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
    void _buildPlainBoughtContent();
    void _buildPlainNotBoughtContent();
    // A value label with its increase beside it, centred together on the stored place.
    struct ValueLabels {
        std::shared_ptr<engine::Label> label, increase;
        engine::Vec2 at;
        float scale = 0.4f;
    };
    ValueLabels _addValueLabels(const engine::Vec2& at, bool withIncrease);
    void _showValue(ValueLabels& value, int current, int next, float maxWidth);
    void _updateMissionPointer();
    // Which side button the boost form offers: the video, the offerwall or none; moves the boost button aside.
    void _applySideButtons(bool building);
    bool _videoAllowed() const;
    bool _videoReady() const;
    bool _offerwallOffered() const;
    void _useFreeVideo();
    void _dispatchWithMachineId(const char* name);

    MachineIds _machineId = MachineIdNone;
    std::string _machineIdString;
    std::shared_ptr<GameDataForMachine> _machineData;
    std::shared_ptr<MachineInfo> _machineInfo;
    std::shared_ptr<TutorialLayer> _tutorialLayer;
    bool _isBoostPopup = false, _isUseBossPopup = false, _playerHasBoss = false, _freeVideoTutorial = false;
    bool _machineBoosted = false, _machineBought = false, _firstAppearance = false;
    std::shared_ptr<BuyButton> _buildButton, _upgradeButton, _boostButton;
    std::shared_ptr<ButtonGraphics> _videoButton, _offerwallButton, _bossInfoButton;
    std::shared_ptr<engine::Sprite> _progressBar, _progressFill, _machineImage;
    float _progressWidth = 366;
    engine::Color3B _progressColor{78, 204, 58};
    std::shared_ptr<TextContainer> _boosterHelpText, _timeText;
    std::shared_ptr<engine::Label> _productCountLabel, _productCashLabel;
    std::shared_ptr<engine::Sprite> _machineBottom, _machineTop, _machineProductIcon;
    std::vector<std::shared_ptr<KioskZombieGraphics>> _zombieFigures;
    // The plain form of a bought machine.
    std::shared_ptr<UpgradeProgressBar> _upgradeStars;
    ValueLabels _batchValue, _batchSize, _productValue, _productionTime;
    std::shared_ptr<engine::Sprite> _batchSizeIcon;
    float _batchSizeIconScale = 0.5f;
    std::shared_ptr<engine::Sprite> _missionPointer;
    std::string _productIconName;
};
