#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Node.h"
#include "ui/ProgressbarSizes.h"

#include <memory>
#include <string>

namespace engine {
class Label;
class Sprite;
} // namespace engine
namespace gn {
class SoundSource;
}
class ButtonGraphics;
class ChallengeIndicator;
class GameDataForChallengeItem;
class NumberBackground;
class ProgressBarController;
class TextContainer;

// An icon at the left end of a fill bar, in two uses:
// - the daily challenge bar: the challenge's icon button, its score against its target, its short title, the time
//   left on a plate and, by the challenge's state, a check mark, a shine, a pulsing highlight, the time until the
//   next challenge, a ticking sound while time runs and an expiry effect. It follows its challenge record on
//   every 5th frame;
// - the zombie counter of a hunt: a zombie head and a golden fill of caught zombies, with a glow when full and the
//   perfect-hunt badge animation.
// The bar and its texts are centred on x = X (the bar offset); the icon sits at x = -W/2. The button only draws:
// its owner handles the touches.
class GameplayProgressBar : public GNBase<engine::Node> {
public:
    static constexpr int kHighlightTag = 10;
    static constexpr float kElementHeight = 64;
    static constexpr float kPerfectHuntSeconds = 2.97f;

    // Empty data gives a bar with both amounts 0, the default icon and no texts.
    static std::shared_ptr<GameplayProgressBar>
    createWithChallengeData(const std::shared_ptr<GameDataForChallengeItem>& data, ProgressbarSizes sizeClass,
                            bool inGame);
    bool initWithChallengeData(const std::shared_ptr<GameDataForChallengeItem>& data, ProgressbarSizes sizeClass,
                               bool inGame);
    static std::shared_ptr<GameplayProgressBar> createZombieProgressbarWithMaxAmount(int maxAmount);
    bool initZombieProgressbarWithMaxAmount(int maxAmount);
    // A challenge bar of size class 0 without data.
    static std::shared_ptr<GameplayProgressBar> create();
    static std::string defaultChallengeIcon() { return "challenge_pointer_icon_big.png"; }
    ~GameplayProgressBar() override;

    // The build.
    bool init() override;

    void updateCurrentAmount(int current, int full);
    void updateCurrentAmount(int current);
    void updateMaxAmount(int full);
    void updateChallengeItem(const std::shared_ptr<GameDataForChallengeItem>& data);
    // Only the first call acts: the head turns grey and the challenge pointer goes.
    void zombieEscaped();
    // The end position in world coordinates, the badge flying into `target`; returns the animation's seconds.
    float showPerfectHuntAnimationWithEndPosition(const engine::Vec2& endPosition,
                                                  const std::shared_ptr<engine::Node>& target);
    void tweenChallengeIndicatorToHud();
    void addChallengeIndicator();
    void removeChallengeIndicator();

    float elementWidth() const { return 2 * _barOffsetX + _barWidth + 4; }
    float elementHeight() const { return _elementHeight; }
    // The touch area of the bar, centred on its origin.
    engine::Rect buttonArea() const;
    float leftAligmentOffset() const;

    void updateProgressBar(bool instant);
    void updateChallengeAppearance();
    void updateTimeLabel();
    void activateGlow();
    void removeGlow();
    void startButtonHightlight();
    void stopButtonHightlight();
    void animateCheckMarkIn();
    void startTickingSound(bool loud);
    void stopTickingSound();
    void showExpireAnimation();
    void expireAnimationFinished() { _expireAnimationFinished = true; }
    // The bar never holds what this would shrink away.
    void hideMissionHelper() {}
    void particleExplosionAtPosition(const engine::Vec2& offset);
    void iconExplosionAtPosition(const engine::Vec2& offset);
    void iconParticleTweenFromPosition(const engine::Vec2& from, const engine::Vec2& to, float height,
                                       const std::string& frameName);
    void iconTweenStarted();
    void playBadgeTweenSound();

    void update(float dt) override;
    std::string typeName() const override { return "GameplayProgressBar"; }

    // Off, the per-frame follow of the challenge stops and the bar keeps what it shows (the challenge card turns
    // it off while its challenge is being changed).
    bool appearanceUpdatesEnabled = true;
    // The challenge's icon (the zombie head on the counter), which the controls' first-challenge hint pulses.
    const std::shared_ptr<engine::Sprite>& iconNode() const { return _icon; }

    // For owners and tests.
    int currentAmount() const { return _currentAmount; }
    int maxAmount() const { return _maxAmount; }
    float barWidth() const { return _barWidth; }
    float barOffsetX() const { return _barOffsetX; }
    bool isGlowing() const { return _isGlowing; }
    bool isHighlighted() const { return _isHighlighted; }
    bool hasTickingSound() const { return static_cast<bool>(_tickingSound); }
    bool expireAnimationHasFinished() const { return _expireAnimationFinished; }
    int shownChallengeState() const { return _shownChallengeState; }
    const std::shared_ptr<ProgressBarController>& progressBarController() const { return _progressBarController; }
    const std::shared_ptr<engine::Node>& progressBar() const { return _progressBar; }
    const std::shared_ptr<engine::Node>& background() const { return _background; }
    const std::shared_ptr<engine::Label>& amountLabel() const { return _amountLabel; }
    const std::shared_ptr<NumberBackground>& timeBackground() const { return _timeBackground; }
    const std::shared_ptr<TextContainer>& timeText() const { return _timeText; }
    const std::shared_ptr<TextContainer>& nextChallengeTimeText() const { return _nextChallengeTimeText; }
    const std::shared_ptr<TextContainer>& titleText() const { return _titleText; }
    const std::shared_ptr<engine::Sprite>& checkMark() const { return _checkMark; }
    const std::shared_ptr<engine::Sprite>& shine() const { return _shine; }
    const std::shared_ptr<engine::Sprite>& pointerIcon() const { return _pointerIcon; }
    const std::shared_ptr<engine::Node>& iconHolder() const { return _iconHolder; }
    const std::shared_ptr<ChallengeIndicator>& challengeIndicator() const { return _challengeIndicator; }
    const std::shared_ptr<ButtonGraphics>& button() const { return _button; }
    const std::shared_ptr<engine::Node>& perfectHuntNode() const { return _perfectHuntNode; }

protected:
    GameplayProgressBar() = default;

private:
    void _buildBackground();
    void _createProgressBar();
    void _buildZombieIcon();
    void _buildChallengeParts();
    void _showAmounts(int current, int full);
    void _setIconFrame(const std::string& frameName, float scale);
    void _buildPerfectHuntBadge(const std::shared_ptr<engine::Node>& target, engine::Vec2& start);

    float _barWidth = 150;
    int _shownTimeLeft = -1;
    int _currentAmount = 0;
    int _maxAmount = 0;
    std::shared_ptr<ProgressBarController> _progressBarController;
    std::shared_ptr<engine::Node> _progressBar;
    std::shared_ptr<engine::Label> _amountLabel;
    std::shared_ptr<NumberBackground> _timeBackground;
    std::shared_ptr<TextContainer> _timeText;
    std::shared_ptr<TextContainer> _nextChallengeTimeText;
    bool _timeTextUpdated = false;
    bool _isZombieProgressBar = false;
    float _amountLabelScale = 1;
    std::shared_ptr<engine::Sprite> _icon;
    std::shared_ptr<engine::Sprite> _checkMark;
    bool _zombieEscaped = false;
    float _barOffsetX = 30;
    float _elementHeight = kElementHeight;
    std::shared_ptr<engine::Sprite> _leftEndSprite, _rightEndSprite, _sliceSprite;
    bool _isGlowing = false;
    std::shared_ptr<GameDataForChallengeItem> _challengeData;
    std::shared_ptr<TextContainer> _titleText;
    std::shared_ptr<engine::Node> _background;
    std::shared_ptr<engine::Node> _perfectHuntNode;
    std::shared_ptr<engine::Sprite> _perfectHuntIcon;
    std::shared_ptr<engine::Label> _perfectHuntLabel;
    std::shared_ptr<engine::Sprite> _shine;
    std::shared_ptr<engine::Node> _iconHolder;
    std::shared_ptr<ChallengeIndicator> _challengeIndicator;
    ProgressbarSizes _sizeClass = ProgressbarSizeWorldMap;
    float _iconScale = 1;
    std::shared_ptr<engine::Sprite> _pointerIcon;
    bool _isHighlighted = false;
    bool _isInGame = false;
    int _shownChallengeState = -1;
    bool _tickingStarted = false;
    std::shared_ptr<gn::SoundSource> _tickingSound;
    std::shared_ptr<ButtonGraphics> _button;
    bool _expireAnimationFinished = false;
};
