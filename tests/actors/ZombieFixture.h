#pragma once

// Zombies in a small real world: ground, a player-team humanoid to be seen, and zombies made from their records
// the way the hunt scene makes them.

#include "actors/Zombie.h"
#include "content/ZombieInfoForGameplay.h"
#include "tests/actors/ActorFixture.h"

#include <memory>

class ZombieTest : public ActorTest {
protected:
    // Ground top at y = 0 px; actors stand at y = 40 px (their feet 40 px below the position).
    static constexpr float kStandY = 40;

    void SetUp() override {
        ActorTest::SetUp();
        ground(0);
    }

    static std::shared_ptr<ZombieInfoForGameplay> record(int zombieTemplate = 11) {
        return ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(zombieTemplate));
    }

    std::shared_ptr<Zombie> zombie(const engine::Vec2& position,
                                   const std::shared_ptr<ZombieInfoForGameplay>& info = record()) {
        auto made = Zombie::createWithWorld(&world, position, info);
        EXPECT_TRUE(made);
        if (made) layer->addChild(made.get());
        return made;
    }

    std::shared_ptr<Humanoid> player(const engine::Vec2& position) {
        auto made = humanoid(ActorTemplateAlienPlayer, 1, position);
        made->_eyeHeight = 30;
        return made;
    }
};
