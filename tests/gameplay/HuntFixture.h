#pragma once

// A hunt as the loader starts it: the current level set in the play, the scene built by its init and made the
// running scene, then stepped frame by frame.

#include "actors/Player.h"
#include "actors/Zombie.h"
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "engine/director/Director.h"
#include "engine/testkit/Harness.h"
#include "gameplay/CameraHelper.h"
#include "gameplay/GameScene.h"
#include "hud/Controls.h"
#include "hud/GameplayPopup.h"
#include "levels/CatchLevel.h"
#include "levels/LevelInfo.h"
#include "levels/LevelNumbers.h"
#include "state/GameData.h"
#include "state/GameDataForEquipment.h"
#include "state/GameDataForMiscData.h"
#include "tests/support/FreshTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

class HuntTest : public testing_support::FreshTest {
protected:
    static constexpr int kSwampLevel = LevelNumberSwampFirst;

    void SetUp() override { std::srand(3); }

    // The hunt of the level, running; null (and no scene) when its init refused.
    GameScene* startHunt(int levelNumber = kSwampLevel) {
        GameState::sharedState()->currentLevelNumber = levelNumber;
        auto* made = new GameScene();
        if (!made->init()) {
            delete made;
            return nullptr;
        }
        made->autorelease();
        // The hunt being replaced runs one more frame: its leave requests must not replace the new one.
        if (auto* last = dynamic_cast<GameScene*>(engine::Director::shared().runningScene())) {
            last->_sceneChangeStarted = true;
        }
        engine::Director::shared().start(made);
        harness.step();
        scene = made;
        return made;
    }

    // A selection of the misc record and what the equipment records say of owning and ammunition.
    static void select(int primary, int secondary = -2, int special = -2, int accessory = 0) {
        auto misc = GameData::sharedData()->getMiscData();
        misc->selectedPrimaryWeaponId = primary;
        misc->selectedSecondaryWeaponId = secondary;
        misc->selectedSpecialEquipmentId = special;
        misc->selectedAccessoryId = accessory;
    }
    static void own(EquipmentIds id, bool owned, int ammo) {
        auto record = GameData::sharedData()->equipmentDataWithId(id);
        record->isOwned = owned;
        record->ammoCount = ammo;
    }

    static void send(const std::string& event, void* data = nullptr) { GNUtils::dispatchCustomEvent(event, data); }

    CatchLevel& level() const { return *scene->_level; }
    Controls& controls() const { return *scene->_controls; }

    engine::Harness harness;
    GameScene* scene = nullptr;
};
