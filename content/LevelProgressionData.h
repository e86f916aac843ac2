#pragma once

#include "app/DataNode.h"
#include "app/GNBase.h"
#include "engine/nodes/Node.h"

#include <cstdint>
#include <memory>
#include <vector>

// Codes of what a player level unlocks, as the level-up popup shows them.
enum LevelupItemIds : std::int32_t {
    LevelupItemFreeCatching = 2,
    LevelupItemLeaderboards = 3, // no player level lists it
    LevelupItemLeagueRank = 4,
    LevelupItemMiniGame = 5,
    LevelupItemFirstEquipment = 6, // 6 to 15: harpoon 2 ... freeze gun
    LevelupItemFirstMachine = 16,  // 16 to 53: machine code - 15
    LevelupItemFirstUpgrade = 54,  // 54 to 91: upgrade of machine code - 53
    LevelupItemFirstZombie = 92,   // 92 to 116: zombie code - 91
    LevelupItemFirstBoss = 117,    // 117 to 121: boss code - 116
};

// What one player level unlocks and the premium currency it grants.
class LevelProgressionData : public GNBase<engine::Node> {
public:
    // Empty when the node's own initialisation fails.
    static std::shared_ptr<LevelProgressionData> levelProgressionDataForLevel(int playerLevel);
    void initWithPlayerLevel(int playerLevel);

    ~LevelProgressionData() override;

    std::vector<std::shared_ptr<DataNode>> _itemIds; // unlock codes in display order
    std::int32_t _premiumCurrencyReward = 0;
    bool _showZombiesFound = false;
};
