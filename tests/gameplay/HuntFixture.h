#pragma once

// A hunt as the loader starts it: the current level set in the play, the scene built by its init and made the
// running scene, then stepped frame by frame.

#include "actors/Player.h"
#include "actors/Zombie.h"
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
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

    // The hunt starts with the player in the ship: he walks out to the right (the move button held) until he has
    // left it, and lands. False when he has not left it within the frames.
    bool walkOutOfShip(int frames = 240) {
        Controls& c = controls();
        const engine::Vec2 button = engine::Director::shared().designToView(
            engine::Vec2(c._rightButtonRect.midX(), c._rightButtonRect.midY()));
        engine::Director::shared().eventDispatcher().touchesBegan({{7, button}});
        int frame = 0;
        for (; frame < frames && !level()._playerLeftShip; ++frame) harness.step();
        engine::Director::shared().eventDispatcher().touchesEnded({{7, button}});
        harness.stepFrames(60);
        return level()._playerLeftShip;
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
