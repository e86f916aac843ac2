/*
 * Gives tests short ways to the shared game records and a log of custom events, which holds only
 * events named to listen beforehand, in the order they arrive.
 */
#pragma once

#include "engine/director/Director.h"
#include "content/MachineIds.h"
#include "engine/events/EventDispatcher.h"
#include "state/GameData.h"
#include "state/GameDataForGeneralInfo.h"
#include "state/GameDataForMachine.h"
#include "tests/support/TextsFromTheActivity.h"

#include <string>
#include <utility>
#include <vector>

// A new game's player records, and the mission events recorded in order.
class ContentFixture : public testing_support::TextsFromTheActivity {
protected:
    static void setLevel(int level) { GameData::sharedData()->getGeneralInfo()->playerLevel = level; }
    static std::shared_ptr<GameDataForMachine> machine(int id) {
        return GameData::sharedData()->machineDataWithIdNumber(MachineIds(id));
    }

    // Events named here are recorded as (name, user data).
    void listen(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            std::string event = name;
            // The name is captured by value because the local string ends with each pass. The user
            // data is kept as a bare pointer, so a test may follow it only while its owner lives.
            engine::Director::shared().eventDispatcher().onCustom(
                event, [this, event](engine::CustomEvent* e) { events.emplace_back(event, e->userData()); });
        }
    }

    std::vector<std::pair<std::string, void*>> events;
};
