#pragma once

// The player in the armed humanoids' test world, steered by the least form of the touch controls.

#include "GunsFixture.h"

#include "actors/Player.h"
#include "app/GameState.h"
#include "hud/Controls.h"
#include "levels/LevelNumbers.h"
#include "state/GameData.h"
#include "state/GameDataForMiscData.h"

class PlayerTest : public GunsTest {
protected:
    static constexpr int kCityLevel = LevelNumberCityFirst;

    void SetUp() override {
        GunsTest::SetUp();
        controls = Controls::create();
        ASSERT_TRUE(controls);
        layer->parent()->addChild(controls.get());
    }

    // Created as the hunt scene creates it, on the current level with the worn accessory, standing at `at`.
    std::shared_ptr<Player> player(ActorTemplates actorTemplate = ActorTemplateAlienPlayer,
                                   const engine::Vec2& at = engine::Vec2(0, 100), int accessory = 0) {
        GameData::sharedData()->getMiscData()->selectedAccessoryId = accessory;
        auto made = Player::createWithWorld(&world, at, 1, actorTemplate, ActorSubTypeNone);
        EXPECT_TRUE(made);
        if (!made) return made;
        gameLayer->addChild(made.get());
        made->associateControls(controls);
        made->_startingPosition = at;
        made->updateMaxSpeed(8);
        return made;
    }

    static void onLevel(int level) { GameState::sharedState()->currentLevelNumber = level; }

    std::shared_ptr<Controls> controls;
};
