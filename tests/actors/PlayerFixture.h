#pragma once

// The player in the armed humanoids' test world, steered by the least form of the touch controls.

#include "GunsFixture.h"

#include "actors/HumanoidTemplates.h"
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

    // A finger down on, or lifted from, a button of the controls (their rectangles are screen points).
    void hold(const engine::Rect& button, int finger) {
        harness.touchDown(finger, engine::Vec2(button.midX(), button.midY()));
    }
    void letGo(const engine::Rect& button, int finger) {
        harness.touchUp(finger, engine::Vec2(button.midX(), button.midY()));
    }
    // The shoot button pressed by a new finger, and that finger lifted on it.
    void pressShoot() { hold(controls->_shootButtonRect, ++_shootFinger); }
    void releaseShoot() { letGo(controls->_shootButtonRect, _shootFinger); }
    int _shootFinger = 20;

    // A player whose feet rest on the level ground at y = 0.
    std::shared_ptr<Player> standingPlayer(ActorTemplates actorTemplate = ActorTemplateAlienPlayer, float x = 0) {
        if (!grounded) {
            ground();
            grounded = true;
        }
        const auto g = humanoidTemplateGeometry(actorTemplate, 0);
        return player(actorTemplate, engine::Vec2(x, -(g.footCenterY - g.halfWidth - 1) + 1));
    }

    // Hunt frames as the hunt runs them: the control step, the physics step, the ground contact and the timers
    // that follow it, the node placed on its body, the engine's updates (the player's tick among them), then the frame count.
    void huntFrames(Player& p, int count) {
        for (int i = 0; i < count; ++i) {
            p.updatePlayerBeforeSolve(1.0f, false, false, nullptr);
            const float vy = p._body->GetLinearVelocity().y;
            world.Step(1.0f / 60, 12, 6);
            if (p.isGroundUnderLegs()) p.resetGroundLiftoffTimer();
            p.advanceJumpAndGroundTimers(1, vy);
            p.setPosition(Box2dHelper::toPixels(p._body->GetPosition()));
            harness.step();
            GameState::sharedState()->advanceOneFrame();
        }
    }
    // Out of the world for good, its bodies too.
    void discard(const std::shared_ptr<Player>& p) {
        p->removeFromParent(true);
        world.DestroyBody(p->_body);
        world.DestroyBody(p->_torsoBody);
        p->_body = p->_torsoBody = nullptr;
    }
    float bodyX(const Player& p) const { return p._body->GetPosition().x * 32; }
    float bodyY(const Player& p) const { return p._body->GetPosition().y * 32; }

    std::shared_ptr<Controls> controls;
    bool grounded = false;
};
