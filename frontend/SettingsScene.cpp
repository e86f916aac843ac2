#include "frontend/SettingsScene.h"

#include "app/ResetRegistry.h"

namespace {

const ResetRegistry::AtLoad resetView("SettingsScene", [] { SettingsScene::updateToCloudSettingsView(); });

} // namespace

bool SettingsScene::init() {
    return Scene::init();
}
