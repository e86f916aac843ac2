/*
 * Offers a button that resets the game state, the Game Center progress and the cloud bookkeeping
 * in turn, then changes the scene.
 */
#include "debug/TutorialDebugToolsLayer.h"

#include "app/SceneChanger.h"
#include "services/GameCenterHelper.h"
#include "state/CloudUtil.h"
#include "state/GameData.h"

void TutorialDebugToolsLayer::SetDebugToolsWindowShown(bool) {}

void TutorialDebugToolsLayer::initDebugToolsLayerWithParentNode(std::shared_ptr<engine::Node> parentNode) {
    IDebugToolsLayer::initDebugToolsLayerWithParentNode(std::move(parentNode));
}

void TutorialDebugToolsLayer::implementDebugToolsLayer() {
    // The callback holds a plain pointer to this layer, so the layer must outlive the button.
    addTitleButton(_parentNode.get(), engine::Color3B(0, 0, 128), 3, 8, "Reset\nTutorial", engine::Vec2(200, -20),
                   [this] { resetTutorials(); });
}

void TutorialDebugToolsLayer::resetTutorials() {
    GameData::sharedData()->resetCurrentGameProgressWithDefaultData();
    GameCenterHelper::sharedHelper()->resetToDefaultProgress();
    // The cloud save from before the reset is not offered back.
    CloudUtil::sharedUtil()->userDidResetProgress();
    // Comes last, so the kiosk scene is requested only after all three resets have been called.
    SceneChanger::sharedChanger()->changeScene(SceneIdKiosk);
}
