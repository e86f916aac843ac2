#pragma once

#include "app/GNBase.h"
#include "app/GNUtils.h"
#include "content/ProductTypes.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Sprite.h"
#include "kiosk/LevelUpMissionGraphicsTypes.h"
#include "kiosk/LevelUpMissionItem.h"

#include <memory>
#include <vector>

class LevelProgressionInfo;

// The kiosk's missions board: the player's level on its badge and one row per current mission. It follows the
// missions' events by itself; the rows are rebuilt only when the player level has risen, otherwise their counts,
// icons and bars are refreshed. From level 82 on the rows are hidden.
class LevelUpMissions : public GNBase<engine::Sprite> {
public:
    static constexpr int kLastLevelWithMissions = 81;

    // Empty when the node cannot be made; nothing is then listened to.
    static std::shared_ptr<LevelUpMissions> createWithMissionGraphicsType(LevelUpMissionGraphicsTypes type);
    void initWithMissionGraphicsType(LevelUpMissionGraphicsTypes type);

    void updateStatus();
    void levelProgressionChanged() { updateStatus(); }

    // The rows, or empty when there are fewer; a button node is the row's content node.
    std::shared_ptr<LevelUpMissionItem> containerNodeForMission1() const { return _row(0); }
    std::shared_ptr<LevelUpMissionItem> containerNodeForMission2() const { return _row(1); }
    std::shared_ptr<LevelUpMissionItem> containerNodeForMission3() const { return _row(2); }
    std::shared_ptr<engine::Sprite> buttonNodeForMission1() const { return _button(0); }
    std::shared_ptr<engine::Sprite> buttonNodeForMission2() const { return _button(1); }
    std::shared_ptr<engine::Sprite> buttonNodeForMission3() const { return _button(2); }

    // Products made but not yet sold: of one type (for its selling missions) or of any type (selling any).
    void updateProductsInProductionWithType(ProductTypes type, int pending);
    void updateTotalProductCountInProduction(int pending);

    const std::vector<std::shared_ptr<LevelUpMissionItem>>& missionItems() const { return _missionItems; }
    engine::Label* levelLabel() const { return _levelLabel; }
    const std::shared_ptr<engine::Sprite>& levelBadge() const { return _levelBadge; }
    const std::shared_ptr<engine::Sprite>& ribbonNode() const { return _ribbonNode; }
    int shownPlayerLevel() const { return _shownPlayerLevel; }

    void update(float) override {}
    std::string typeName() const override { return "LevelUpMissions"; }

protected:
    LevelUpMissions() = default;

private:
    std::shared_ptr<LevelUpMissionItem> _row(std::size_t index) const;
    std::shared_ptr<engine::Sprite> _button(std::size_t index) const;
    void _buildRows();
    template <typename Matches> void _updateGhosts(int pending, Matches matches);

    std::shared_ptr<engine::Sprite> _panelNode;
    std::shared_ptr<engine::Sprite> _ribbonNode;
    std::shared_ptr<engine::Sprite> _levelBadge;
    std::shared_ptr<LevelProgressionInfo> _progressionInfo;
    int _shownPlayerLevel = 0;
    std::vector<std::shared_ptr<LevelUpMissionItem>> _missionItems;
    engine::Label* _levelLabel = nullptr; // owned by the node tree
    LevelUpMissionGraphicsTypes _graphicsType = LevelUpMissionGraphicsTypeFull;
    std::vector<EventListenerHandle> _listeners;
};
