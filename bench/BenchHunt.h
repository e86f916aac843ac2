#pragma once

#include "actors/Player.h"
#include "app/GameState.h"
#include "content/ZombieInfoForGameplay.h"
#include "engine/director/Director.h"
#include "gameplay/GameScene.h"
#include "levels/LevelNumbers.h"

// The hunt of the play's current level as the loader builds it, made the running scene, before its first frame;
// null when it cannot be built.
inline GameScene* buildBenchHunt() {
    auto* scene = new GameScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    engine::Director::shared().start(scene);
    return scene;
}

// A swamp hunt as the loader starts it, one frame in, with `zombies` zombies (template 20) spread `spacing` px
// apart around the player and `rise` px above him; null when the hunt cannot be built.
inline GameScene* startBenchHunt(int zombies, float spacing, float rise) {
    GameState::sharedState()->currentLevelNumber = LevelNumberSwampFirst;
    GameScene* scene = buildBenchHunt();
    if (!scene) return nullptr;
    engine::Director::shared().step(1.0f / 60);
    const engine::Vec2 p = scene->_player->position();
    for (int i = 0; i < zombies; ++i) {
        CatchLevel::ZombieSpawnInfo info;
        info.position = p + engine::Vec2(static_cast<float>(i - zombies / 2) * spacing, rise);
        info.zombieInfo = ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(20));
        scene->handleZombieSpawn(info);
    }
    return scene;
}
