#pragma once

#include "debug/IDebugToolsLayer.h"

#include <memory>

namespace engine {
class Label;
} // namespace engine
class GameDataForRankInfo;

// The league-rank panel: the current rank, its score, badge and rewards, and buttons that move the league rank
// score by 10 or 1 or to either end, paying the rewards of ranks completed on the way up and taking back those of
// ranks left on the way down.
class CatchRankDebugToolLayer : public IDebugToolsLayer {
public:
    void SetDebugToolsWindowShown(bool shown) override;
    void initDebugToolsLayerWithParentNode(std::shared_ptr<engine::Node> parentNode) override;
    void implementDebugToolsLayer() override;

    // Amount 0: to the end in that direction.
    void changeCatchRang(bool up, int amount);

    std::shared_ptr<engine::Label> _rankLabel;
    std::shared_ptr<engine::Label> _scoreToAdvanceLabel;
    std::shared_ptr<engine::Label> _totalCatchesLabel;
    std::shared_ptr<engine::Label> _rewardAmountLabel;
    std::shared_ptr<engine::Label> _plutoniumLabel;
    std::shared_ptr<engine::Sprite> _rewardIcon;
    std::shared_ptr<engine::Sprite> _badgeSprite;

private:
    std::shared_ptr<engine::Label> addLabel(const std::string& text, const engine::Vec2& position);
    void showRank(const GameDataForRankInfo& rank);
};
