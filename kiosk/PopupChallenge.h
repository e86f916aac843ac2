#pragma once

#include "ui/PopupController.h"

#include <cstdint>
#include <memory>
#include <string>

class ButtonGraphics;
class ChallengeItem;
class GNButtonData;
class GameDataForChallengeItem;
class TextContainer;
class TutorialLayer;

// The daily challenge popup (popup type 9): the day's challenge card and, by the challenge's state, the accept and
// change buttons, the running mark, the completed screen with its claim button or the failed screen, and the time
// until the next day's challenge. Claiming and changing go to the host as "CHALLENGE_REWARD_CLAIMED" and
// "CHALLENGE_CHANGE" (this popup as user data); the host hands back by maximising it. It knows nothing of its host,
// so the kiosk and the world map both open it.
class PopupChallenge : public PopupController {
public:
    static constexpr int kPopupType = 9;
    static constexpr int kMainButtonId = 3, kInfoButtonId = 5;
    static constexpr int kAcceptCode = 1000, kClaimRewardCode = 1001, kChangeCode = 1002;

    // Empty when the frame cannot be built.
    static std::shared_ptr<PopupChallenge> create();
    static std::shared_ptr<PopupChallenge> createWithTutorialLayer(const std::shared_ptr<TutorialLayer>& layer);
    bool initWithTutorialLayer(const std::shared_ptr<TutorialLayer>& layer);
    bool init() override;

    void update(float dt) override;
    // The next-day timer every call; the layout when the challenge's state changed.
    void updateAppearance();
    void animateCompleteScreenIn();
    void animateFailScreenIn();
    void animateRewardButtonIn();
    void animateNextDayTimerIn();
    // The host's answer to a confirmed change.
    void changeChallenge();

    void buttonClicked(int buttonId, const std::shared_ptr<TouchPointInfo>& touch,
                       const std::shared_ptr<GNButtonData>& button) override;
    using PopupController::buttonClicked;
    void maximizePopup() override;
    void popupMaximized() override;
    void animateInComplete() override;
    std::string typeName() const override { return "PopupChallenge"; }

    const std::shared_ptr<ChallengeItem>& challengeItem() const { return _challengeItem; }
    const std::shared_ptr<ButtonGraphics>& acceptButton() const { return _acceptButton; }
    const std::shared_ptr<ButtonGraphics>& claimRewardButton() const { return _claimRewardButton; }
    const std::shared_ptr<ButtonGraphics>& changeButton() const { return _changeButton; }
    const std::shared_ptr<GNButtonData>& acceptButtonData() const { return _acceptButtonData; }
    const std::shared_ptr<GNButtonData>& claimRewardButtonData() const { return _claimRewardButtonData; }
    const std::shared_ptr<GNButtonData>& changeButtonData() const { return _changeButtonData; }
    const std::shared_ptr<engine::Node>& nextDayTimerNode() const { return _nextDayTimerNode; }
    const std::shared_ptr<TextContainer>& nextDayTimerLabel() const { return _nextDayTimerLabel; }
    const std::shared_ptr<engine::Node>& activeChallengeNode() const { return _activeChallengeNode; }
    const std::shared_ptr<engine::Node>& completedTitle() const { return _completedTitle; }
    const std::shared_ptr<engine::Node>& failedTitle() const { return _failedTitle; }
    int shownState() const { return _shownState; }

protected:
    PopupChallenge() = default;

private:
    void _buildTitles();
    void _buildNextDayTimer();
    void _buildActiveNode();
    std::shared_ptr<GNButtonData> _addMainButton(const std::shared_ptr<ButtonGraphics>& graphics, int code,
                                                 const engine::Vec2& at);
    void _showTitles(bool completed, bool shown);
    // The title lines pop in; the first line's pop ends with `then`.
    void _popTitlesIn(bool completed, const char* sound, std::function<void()> then);

    std::shared_ptr<ChallengeItem> _challengeItem;
    std::shared_ptr<ButtonGraphics> _acceptButton, _claimRewardButton, _changeButton, _infoButton;
    std::shared_ptr<GNButtonData> _acceptButtonData, _claimRewardButtonData, _changeButtonData;
    std::shared_ptr<GameDataForChallengeItem> _challengeData;
    std::int32_t _shownState = -1;
    std::shared_ptr<engine::Node> _nextDayTimerNode;
    std::shared_ptr<TextContainer> _nextDayTimerLabel;
    std::shared_ptr<engine::Node> _completedTitle, _completedTitleLine2, _failedTitle, _failedTitleLine2;
    std::shared_ptr<engine::Node> _activeChallengeNode;
    bool _rewardClaimed = false, _challengeChanged = false;
    std::shared_ptr<TutorialLayer> _tutorialLayer;
};
