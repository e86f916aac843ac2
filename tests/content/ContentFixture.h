#pragma once

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "state/GameData.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// Puts the player's records back to a new game's and records the mission events in order.
class ContentFixture : public ::testing::Test {
protected:
    void SetUp() override { resetPlayer(); }
    void TearDown() override {
        engine::Director::shared().eventDispatcher().clear();
        resetPlayer();
    }

    static void resetPlayer() {
        auto data = GameData::sharedData();
        auto general = data->getGeneralInfo();
        general->playerLevel = 1;
        for (int& v : general->missionScores)
            v = 0;
        for (int& v : general->missionBaseScores)
            v = 0;
        for (int& v : general->missionValues)
            v = 0;
        for (auto& machine : data->machineDataArray()) {
            machine->isBought = false;
            machine->productLevel = 0;
            machine->speedLevel = 0;
        }
        for (int id = 0; id <= 16; ++id) {
            if (auto item = data->equipmentDataWithId(EquipmentIds(id))) {
                item->isOwned = id == EquipmentIdHarpoon1 || id == EquipmentIdBait;
                item->generalLevel1 = item->generalLevel2 = 0;
            }
        }
        for (int id = 1; id <= 29; ++id)
            data->accessoryDataWithId(AccessoryIds(id))->isOwned = false;
        data->updateStatIncreaseValues();
    }

    static void setLevel(int level) { GameData::sharedData()->getGeneralInfo()->playerLevel = level; }
    static std::shared_ptr<GameDataForMachine> machine(int id) {
        return GameData::sharedData()->machineDataWithIdNumber(MachineIds(id));
    }

    // Events named here are recorded as (name, user data).
    void listen(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            std::string event = name;
            engine::Director::shared().eventDispatcher().onCustom(
                event, [this, event](engine::CustomEvent* e) { events.emplace_back(event, e->userData()); });
        }
    }

    std::vector<std::pair<std::string, void*>> events;
};
