#include "kiosk/KioskScene.h"

bool KioskScene::init() {
    return Scene::init();
}
