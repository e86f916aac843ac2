#pragma once

// Zombies in a small real world: level ground whose top is y = 0, a player-team humanoid to be seen, and zombies
// made from their records the way the hunt scene makes them. `frames` plays the scene's part: it places every
// actor on its body after the physics step and tells every zombie where the player is.

#include "actors/HumanoidTemplates.h"
#include "actors/Zombie.h"
#include "app/GNUtils.h"
#include "content/ZombieInfoForGameplay.h"
#include "engine/events/EventListener.h"
#include "state/ChallengeTypes.h"
#include "state/GameData.h"
#include "state/GameDataForChallengeItem.h"
#include "tests/actors/ActorFixture.h"

#include <memory>
#include <string>
#include <vector>

class ZombieTest : public ActorTest {
protected:
    void SetUp() override {
        ActorTest::SetUp();
        ground(0);
    }

    // The height (px) at which an actor of the template stands on the ground.
    static float standY(int actorTemplate) {
        const auto g = humanoidTemplateGeometry(ActorTemplates(actorTemplate), 0);
        return -(g.footCenterY - g.halfWidth - 1);
    }

    static std::shared_ptr<ZombieInfoForGameplay> record(int zombieTemplate = 12) {
        return ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(zombieTemplate));
    }

    std::shared_ptr<Zombie> zombie(float x, const std::shared_ptr<ZombieInfoForGameplay>& info = record()) {
        auto made = Zombie::createWithWorld(&world, engine::Vec2(x, standY(info->zombieTemplate)), info);
        EXPECT_TRUE(made);
        if (!made) return made;
        layer->addChild(made.get());
        if (_player) made->_nearestEnemy = _player;
        made->_enemyPosition = _player ? _player->position() : engine::Vec2(-100000, 0);
        _zombies.push_back(made);
        return made;
    }

    std::shared_ptr<Humanoid> player(float x) {
        _player = humanoid(ActorTemplateAlienPlayer, 1, engine::Vec2(x, standY(ActorTemplateAlienPlayer)));
        _player->_eyeHeight = 30;
        for (const auto& z : _zombies) {
            z->_nearestEnemy = _player;
            z->_enemyPosition = _player->position();
        }
        return _player;
    }

    // A static wall of the level: its centre and half sizes in pixels.
    b2Body* wall(const engine::Vec2& centre, float halfWidth, float halfHeight) {
        b2Body* b = body(level, Box2dHelper::toMeters(centre), b2_staticBody);
        box(b, halfWidth / 32, halfHeight / 32, CollisionFilters::levelGround);
        return b;
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            harness.step();
            world.Step(1.0f / 60, 12, 6);
            if (_player && _player->_body) _player->setPosition(Box2dHelper::toPixels(_player->_body->GetPosition()));
            for (const auto& z : _zombies) {
                if (z->_body && !z->_hasDecayed) z->setPosition(Box2dHelper::toPixels(z->_body->GetPosition()));
                if (_player) z->_enemyPosition = _player->position();
            }
        }
    }

    // Counts the custom events of a name and keeps the last payload.
    struct EventLog {
        int count = 0;
        void* lastData = nullptr;
        EventListenerHandle handle;
    };
    std::shared_ptr<EventLog> listen(const std::string& name) {
        auto log = std::make_shared<EventLog>();
        EventLog* raw = log.get();
        log->handle = GNUtils::addCustomEventListenerCallWithEventCustom(name, [raw](engine::CustomEvent* event) {
            raw->count += 1;
            raw->lastData = event->userData();
        });
        return log;
    }

    // The daily challenge of that kind runs with a far target and no time limit; its score counts the hooks.
    std::shared_ptr<GameDataForChallengeItem> runChallenge(int type, int subType = 0) {
        auto current = GameData::sharedData()->getCurrentChallengeData();
        current->type = type;
        current->subType = subType;
        current->targetAmount = 1000;
        current->currentScore = 0;
        current->timeLimit = 1 << 30;
        GameData::sharedData()->challengeAcceptedWithData(current);
        return current;
    }

    std::shared_ptr<Humanoid> _player;
    std::vector<std::shared_ptr<Zombie>> _zombies;
};
