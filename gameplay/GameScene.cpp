#include "gameplay/GameScene.h"

bool GameScene::init() {
    return Scene::init();
}
