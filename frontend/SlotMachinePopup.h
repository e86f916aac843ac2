#pragma once

#include "engine/actions/Action.h"
#include "frontend/SlotMachineLight.h"
#include "frontend/SlotPrizeInfo.h"
#include "frontend/SlotRoll.h"
#include "ui/PopupController.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace gn {
class SoundSource;
}
class MaskedContainer;
class TutorialLayer;

// What the two three-reel slot machines share: the machine with its reels, lock lights, lever and sign; the sign's
// power-on, idle blinking and chase; the pull with its timers and loop sounds; the wait for the claim; the flights
// of the won symbols to the host's counters; and the grant of the prizes. The challenge reward and the kiosk's
// mini game differ in their images, their odds, when they grant and what a touch does.
//
// Each prize goes into the game state once (_grantPrizes) and is given back to the host's counters once: when its
// symbol lands, or, when the popup closes before that, as the closing ends.
//
// Frame counters count frames, not time: the light patterns step every 3rd (chase) or 15th (idle) frame.
class SlotMachinePopup : public PopupController {
public:
    static constexpr int kPopupType = 10;
    static constexpr int kLeverActionTag = 300;
    static constexpr int kSignLightCount = 28;
    static constexpr float kFlightSeconds = 1.0f;
    // Every sound plays at this volume but the reel loop.
    static constexpr float kSoundVolume = 1.0f;
    static constexpr float kReelLoopVolume = 0.8f;

    ~SlotMachinePopup() override;

    void createSignLightAtPosition(const engine::Vec2& position);
    void turnSignOn();
    void turnSignOff();
    virtual void startSignIdleAnimation();
    void pullHandle();
    void handlePullAnimation();
    void changeRollLoopSound1();
    void changeRollLoopSound2();
    void stopRollLoopSound();
    void playMiddleMelody();
    void prizesCanBeClaimed();
    void claimPrizes();
    // In the popup's space: the counter of the prize's kind; zombies leave below the screen.
    engine::Vec2 endPositionForSlotItem(const std::shared_ptr<SlotItem>& item) const;
    engine::ActionInterval* moveSequenceForSlotItemWithStartPosition(const engine::Vec2& start,
                                                                     const engine::Vec2& end) const;
    void slotItemTweenCompleted(SlotItem* item);
    // Writes one prize to the game state and hides it in the linked counters until it is given back.
    void addDelayedPrize(const std::shared_ptr<SlotPrizeInfo>& prize);
    void updateHandle();

    void update(float dt) override;
    void updateTweenAction(float value, const std::string& key) override;
    void touchEndedWithTouchInfo(const std::shared_ptr<TouchPointInfo>&) override {}
    using PopupController::buttonClicked;
    void animateOutComplete() override;

    // --- read by hosts and tests ----------------------------------------------------------------------------
    const std::array<std::shared_ptr<SlotRoll>, 3>& rolls() const { return _rolls; }
    const std::array<std::shared_ptr<SlotMachineLight>, 3>& lockLights() const { return _lockLights; }
    const std::vector<std::shared_ptr<SlotMachineLight>>& signLights() const { return _signLights; }
    const std::shared_ptr<engine::Node>& machineNode() const { return _machineNode; }
    const std::shared_ptr<engine::Node>& signNode() const { return _signNode; }
    const std::shared_ptr<engine::Sprite>& signText() const { return _signText; }
    const std::shared_ptr<engine::Sprite>& lever() const { return _lever; }
    const std::shared_ptr<engine::Sprite>& leverHandle() const { return _leverHandle; }
    const std::shared_ptr<engine::Sprite>& leverBase() const { return _leverBase; }
    const std::shared_ptr<MaskedContainer>& reelWindow() const { return _reelWindow; }
    const std::shared_ptr<gn::SoundSource>& rollLoopSound() const { return _rollLoopSound; }
    const std::shared_ptr<TutorialLayer>& tutorialLayer() const { return _tutorialLayer; }
    float leverPhase() const { return _leverPhase; }
    bool isPulled() const { return _pulled; }
    bool isPullAllowed() const { return _pullAllowed; }
    bool prizesClaimable() const { return _claimable; }
    bool isChasing() const { return _chase; }
    bool isIdleBlinking() const { return _idleBlinking; }
    bool prizesGranted() const { return _prizesGranted; }

protected:
    // The three pictures that tell the machines apart.
    struct Look {
        const char* body;
        const char* signBackground;
        const char* signText;
    };

    SlotMachinePopup() = default;
    // Popup type, size, offset and scale, then the base popup; false when that fails.
    bool _initPopup();
    // The machine, its reels over the prizes of _drawPrizes, and the sign; the sign powers on after 1 s.
    void _buildMachine(const Look& look);
    // The machine's own buttons, added after the machine so that they draw over it; none by default.
    virtual void _buildControls() {}
    // The three prizes, in reel order left, middle, right.
    virtual std::vector<std::shared_ptr<SlotPrizeInfo>> _drawPrizes() = 0;
    virtual std::shared_ptr<SlotMachineLight> _createLight(bool isSignLight) const = 0;
    virtual std::shared_ptr<SlotRoll> _createRoll(const std::shared_ptr<SlotPrizeInfo>& prize,
                                                  const std::shared_ptr<SlotMachineLight>& lockLight) const = 0;
    // The challenge reward's sign text pulses on to the end; the mini game's stops when the prizes wait.
    virtual bool _signPulseStopsWhenPrizesWait() const { return false; }
    // Every reel's prize to the game state, and the plutonium won to analytics; once per popup.
    void _grantPrizes();
    // Marks the tutorial id done and shows the conversation on the host's layer, once; nothing without a layer.
    void _showFirstConversation(const char* tutorialId, int conversationId);

    std::shared_ptr<TutorialLayer> _tutorialLayer;

private:
    void _applySignLightPattern();
    // Lets the linked counter show a hidden prize; nothing for a prize already given back.
    void _giveBackPrize(const std::shared_ptr<SlotPrizeInfo>& prize);

    std::array<std::shared_ptr<SlotRoll>, 3> _rolls;
    std::array<std::shared_ptr<SlotMachineLight>, 3> _lockLights;
    std::vector<std::shared_ptr<SlotMachineLight>> _signLights;
    std::shared_ptr<engine::Node> _machineNode, _signNode;
    std::shared_ptr<engine::Sprite> _signText, _signBackgroundLeft, _signBackgroundRight;
    std::shared_ptr<engine::Sprite> _leverBase, _lever, _leverHandle;
    std::shared_ptr<MaskedContainer> _reelWindow;
    engine::Vec2 _leverRestPosition;
    float _leverRestRotation = 0;
    float _leverPhase = 0; // 0 at rest, 1 fully pulled
    engine::Color3B _signBackgroundDim{200, 200, 200}, _signTextDim{170, 170, 170};
    bool _idleBlinking = false, _chase = false;
    int _patternPhase = 0, _frameCounter = 0;
    bool _pulled = false, _pullAllowed = false, _claimable = false;
    bool _prizesGranted = false;
    // Granted prizes whose amounts the linked counters still hide, in grant order.
    std::vector<std::shared_ptr<SlotPrizeInfo>> _hiddenPrizes;
    float _flightDuration = kFlightSeconds;
    std::shared_ptr<gn::SoundSource> _rollLoopSound;
};
