#pragma once

#include "app/GNBase.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Sprite.h"
#include "kiosk/LevelUpMissionItemGraphicTypes.h"

#include <memory>
#include <string>

class ProgressBarController;
class TextContainer;

// One row of the missions board: the mission's icon, a bar with its progress, a paler ghost bar of the progress the
// products already on their way would add, the count over the target (3/10), and a check mark and a full bar once
// complete. The row's content node is what a button made of the row presses.
class LevelUpMissionItem : public GNBase<engine::Sprite> {
public:
    // Empty when the node cannot be made.
    static std::shared_ptr<LevelUpMissionItem> createWithItemIcon(std::shared_ptr<engine::Sprite> icon, int count,
                                                                  int target, LevelUpMissionItemGraphicTypes type,
                                                                  const std::string& title);
    void initWithItemIcon(std::shared_ptr<engine::Sprite> icon, int count, int target,
                          LevelUpMissionItemGraphicTypes type, const std::string& title);

    // Shows count of target (the count held within 0 and the target; a target of 0 or less as 1 of 1) and moves
    // the bar: at once the first time, later over 0.2 s.
    void updateCount(int count, int target);
    // The ghost bar at (pending + count) of the target, moved as the normal bar is.
    void updateGhostCount(int pending);
    void updateIconSprite(std::shared_ptr<engine::Sprite> icon);
    void bounceItem();
    // Builds the background, ghost, normal and complete bars; returns the node holding their sprites.
    std::shared_ptr<engine::Sprite> createProgressBars();

    const std::shared_ptr<engine::Sprite>& contentNode() const { return _contentNode; }
    const std::shared_ptr<engine::Sprite>& iconSprite() const { return _iconSprite; }
    const std::shared_ptr<engine::Sprite>& backgroundSprite() const { return _backgroundSprite; }
    const std::shared_ptr<engine::Sprite>& checkMarkSprite() const { return _checkMarkSprite; }
    const std::shared_ptr<engine::Sprite>& completeBar() const { return _completeBar; }
    const std::shared_ptr<engine::Sprite>& barsNode() const { return _barsNode; }
    const std::shared_ptr<TextContainer>& titleText() const { return _titleText; }
    const std::shared_ptr<engine::Label>& countLabel() const { return _countLabel; }
    const std::shared_ptr<engine::Label>& targetLabel() const { return _targetLabel; }
    const std::shared_ptr<ProgressBarController>& normalBar() const { return _normalBar; }
    const std::shared_ptr<ProgressBarController>& ghostBar() const { return _ghostBar; }
    int currentCount() const { return _currentCount; }
    int targetCount() const { return _targetCount; }
    float barWidth() const { return _barWidth; }

    std::string typeName() const override { return "LevelUpMissionItem"; }

protected:
    LevelUpMissionItem() = default;

private:
    std::shared_ptr<ProgressBarController> _addFillBar(const char* borderFrame, const char* sliceFrame);
    void _moveBar(ProgressBarController& bar, bool& barSet, float ratio);

    std::shared_ptr<engine::Sprite> _iconSprite;
    std::shared_ptr<TextContainer> _titleText;
    std::shared_ptr<engine::Label> _countLabel;
    std::shared_ptr<engine::Label> _targetLabel;
    std::shared_ptr<engine::Sprite> _backgroundSprite;
    std::shared_ptr<engine::Sprite> _checkMarkSprite;
    std::shared_ptr<engine::Sprite> _completeBar;
    float _iconScale = 1;
    // The bars' full width and the x of their centre in the row (points).
    float _barWidth = 226;
    float _barX = 18;
    std::shared_ptr<ProgressBarController> _normalBar;
    std::shared_ptr<ProgressBarController> _ghostBar;
    std::shared_ptr<engine::Sprite> _barsNode;
    int _targetCount = 0;
    int _currentCount = 0;
    LevelUpMissionItemGraphicTypes _graphicType = LevelUpMissionItemGraphicTypeBig;
    bool _normalBarSet = false;
    bool _ghostBarSet = false;
    std::shared_ptr<engine::Sprite> _contentNode;
};
