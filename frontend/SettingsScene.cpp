#include "frontend/SettingsScene.h"

bool SettingsScene::init() {
    return Scene::init();
}
