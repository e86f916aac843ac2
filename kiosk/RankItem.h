#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"
#include "state/GameDataForRankInfo.h"

#include <memory>
#include <string>

class GNButtonData;
class ScalableBgSprite;

// One column of the league ranks strip: the rank's badge over a box that grows with the rank, a fill of how far the
// player is inside it, and under its name a check mark once passed, the reward while current, or question marks
// while locked (the badge drawn black, the name hidden).
class RankItem : public GNBase<engine::Node> {
public:
    static constexpr int kFirstButtonId = 100;
    static constexpr int kButtonKind = 100;

    // Empty when the node cannot be made.
    static std::shared_ptr<RankItem> createWithRankId(LeagueRankIds rankId);
    bool initWithRankId(LeagueRankIds rankId);
    ~RankItem() override;

    void tweenBadgeBigger();
    void tweenBadgeSmaller();

    std::string typeName() const override { return "RankItem"; }
    LeagueRankIds rankId() const { return _rankId; }
    bool isCurrentRank() const { return _isCurrentRank; }
    bool isReached() const { return _isReached; }
    const std::shared_ptr<GNButtonData>& buttonData() const { return _buttonData; }
    const std::shared_ptr<engine::Node>& badgeNode() const { return _badgeNode; }
    const std::shared_ptr<engine::Node>& badgeSprites() const { return _badgeSprites; }
    const engine::Vec2& badgeBasePosition() const { return _badgeBasePosition; }
    const std::shared_ptr<ScalableBgSprite>& progressFill() const { return _progressFill; }
    const std::shared_ptr<ScalableBgSprite>& currentStroke() const { return _currentStroke; }
    // The fill's share of the box: 1 passed, the score inside the rank over its span while current, 0 locked.
    float fillRatio() const { return _fillRatio; }
    // Where the fill ends, in the fill's own space; 0 on a locked rank, whose fill is never drawn.
    float offsetFromProgressBar() const;
    bool showsCheckMark() const { return _showsCheckMark; }
    bool showsName() const { return _showsName; }

protected:
    RankItem() = default;

private:
    void _addReward(const GameDataForRankInfo& rank);

    LeagueRankIds _rankId = LeagueRankIds(0);
    bool _isCurrentRank = false;
    bool _isReached = true;
    std::shared_ptr<GNButtonData> _buttonData;
    std::shared_ptr<engine::Node> _badgeNode, _badgeSprites;
    engine::Vec2 _badgeBasePosition;
    std::shared_ptr<ScalableBgSprite> _boxBase, _boxGradient, _boxBorder, _progressFill, _progressGradient, _currentStroke;
    float _fillRatio = 0;
    bool _showsCheckMark = false, _showsName = true;
};
