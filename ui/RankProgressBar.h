#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"

#include <memory>

namespace engine {
class Label;
class Sprite;
} // namespace engine
class GameDataForRankInfo;
class ProgressBarController;
class TextContainer;

// The player's league rank: its badge on the left, a green fill of the perfect hunts within the rank against the
// rank's span, the rank's name above and a perfect-hunt icon beside the number. Meaningless until the first
// updateStatus, which draws at once; later calls tween.
class RankProgressBar : public GNBase<engine::Node> {
public:
    static std::shared_ptr<RankProgressBar> create();
    // The flag plays no part.
    static std::shared_ptr<RankProgressBar> createWithType(bool type);
    bool initWithType(bool type);
    bool init() override;

    // True after the first call counts one more perfect hunt on the rank already shown (it does not move on to the
    // next rank); otherwise the rank is read again, for the score plus one when the flag is set.
    void updateStatus(bool countNewPerfectHunt);
    void updateProgressBar(bool instant);
    void updateCurrentAmount(int current);
    void updateCurrentAmount(int current, int span, bool instant);
    void updateMaxAmount(int span);
    void bouncePerfectHuntIcon();
    std::string typeName() const override { return "RankProgressBar"; }

    int currentAmount() const { return _currentAmount; }
    int maxAmount() const { return _maxAmount; }
    int totalScore() const { return _totalScore; }
    bool isMaxRank() const { return _isMaxRank; }
    const std::shared_ptr<GameDataForRankInfo>& rankInfo() const { return _rankInfo; }
    const std::shared_ptr<ProgressBarController>& progressBarController() const { return _progressBarController; }
    const std::shared_ptr<engine::Label>& amountLabel() const { return _amountLabel; }
    const std::shared_ptr<TextContainer>& rankTitleText() const { return _rankTitleText; }
    const std::shared_ptr<engine::Sprite>& perfectHuntIcon() const { return _perfectHuntIcon; }
    const std::shared_ptr<engine::Sprite>& badgeMaterialSprite() const { return _badgeMaterialSprite; }
    const std::shared_ptr<engine::Sprite>& badgeNumberSprite() const { return _badgeNumberSprite; }

protected:
    RankProgressBar() = default;

private:
    void _buildBackgroundAndShine();
    void _createProgressBar();

    int _currentAmount = 0;
    int _maxAmount = 0;
    std::shared_ptr<ProgressBarController> _progressBarController;
    std::shared_ptr<engine::Node> _progressBar;
    std::shared_ptr<engine::Label> _amountLabel;
    float _amountLabelScale = 0.9f;
    float _barOffsetX = 20;
    std::shared_ptr<engine::Sprite> _leftEndSprite, _rightEndSprite, _sliceSprite;
    bool _statusShown = false;
    std::shared_ptr<GameDataForRankInfo> _rankInfo;
    bool _isMaxRank = false;
    int _totalScore = 0;
    float _perfectHuntIconScale = 0.8f;
    float _barWidth = 280;
    float _elementHeight = 50;
    std::shared_ptr<TextContainer> _rankTitleText;
    std::shared_ptr<engine::Node> _badgeNode;
    std::shared_ptr<engine::Sprite> _perfectHuntIcon;
    std::shared_ptr<engine::Sprite> _badgeMaterialSprite, _badgeNumberSprite;
};
