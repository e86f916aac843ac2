#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"

#include <memory>

namespace engine {
class Label;
class Sprite;
} // namespace engine
class ButtonGraphics;
class TextContainer;

// A score panel for the leaderboard score of perfect hunts: a title, the score in a dark box beside a leaderboard
// button, and a share block that slides in from the left when the score went up. Widths in points.
class PerfectHuntModule : public GNBase<engine::Node> {
public:
    static constexpr float kDefaultWidth = 200;

    static std::shared_ptr<PerfectHuntModule> create();
    // 0 gives the default width.
    static std::shared_ptr<PerfectHuntModule> createWithMaxWidth(float maxWidth);
    bool initWithMaxWidth(float maxWidth);
    bool init() override;

    // The score before this hunt, shown; the current score is read again.
    void updateOldScore(int oldScore);
    void tintScoreLabelToGolden();
    void updateCurrentScoreLabel();
    // The share block slides in 1.5 s later.
    void showPerfectHuntAnimation();
    void tweenSharebuttons();
    // Only a score above the old one animates.
    void animateScores();
    std::string typeName() const override { return "PerfectHuntModule"; }

    int currentScore() const { return _currentScore; }
    float maxWidth() const { return _maxWidth; }
    const std::shared_ptr<engine::Label>& scoreLabel() const { return _scoreLabel; }
    const std::shared_ptr<engine::Sprite>& shareBlock() const { return _shareBlock; }
    const std::shared_ptr<ButtonGraphics>& leaderboardButton() const { return _leaderboardButton; }
    const std::shared_ptr<ButtonGraphics>& facebookButton() const { return _facebookButton; }
    const std::shared_ptr<ButtonGraphics>& twitterButton() const { return _twitterButton; }
    const std::shared_ptr<TextContainer>& titleText() const { return _titleText; }
    const std::shared_ptr<TextContainer>& shareTitleText() const { return _shareTitleText; }
    const std::shared_ptr<engine::Sprite>& trophyIcon() const { return _trophyIcon; }

protected:
    PerfectHuntModule() = default;

private:
    void _buildScoreBlock();
    void _buildShareBlock();

    std::shared_ptr<engine::Sprite> _scoreBlock;
    std::shared_ptr<engine::Sprite> _root;
    std::shared_ptr<engine::Sprite> _shareBlock;
    int _currentScore = 0;
    int _oldScore = 0;
    std::shared_ptr<engine::Label> _scoreLabel;
    float _scoreLabelScale = 0.5f;
    float _maxWidth = 0;
    float _margin = 12;
    float _scoreBoxWidth = 128;
    std::shared_ptr<ButtonGraphics> _leaderboardButton;
    std::shared_ptr<ButtonGraphics> _facebookButton;
    std::shared_ptr<ButtonGraphics> _twitterButton;
    std::shared_ptr<TextContainer> _titleText;
    std::shared_ptr<TextContainer> _shareTitleText;
    // Stands in for the leaderboard button without game services.
    std::shared_ptr<engine::Sprite> _trophyIcon;
    engine::Vec2 _scoreBoxPosition;
};
