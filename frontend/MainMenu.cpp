#include "frontend/MainMenu.h"

#include "app/LoaderScene.h"

MainMenu* MainMenu::create() {
    auto* scene = new MainMenu();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool MainMenu::init() {
    if (!Scene::init()) return false;
    LoaderScene::loadTexturesForMainMenu();
    return true;
}
