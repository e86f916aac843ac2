#pragma once

#include "app/EventListenerHandle.h"
#include "app/SceneIds.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <string>
#include <vector>

class TextContainer;

// The short scene between two scenes: a black screen with the loading badge. It stops the effects, frees or loads
// the atlases of the target, offers the cloud dialog where the cloud asks for it, does the target's bookkeeping,
// builds the target and fades to it, starting the target's music when it differs.
class LoaderScene : public engine::Scene {
public:
    static constexpr float kFadeTime = 0.3f;
    static constexpr float kFirstKioskFadeTime = 0.6f;
    static constexpr float kChangeSceneDelay = 0.05f;

    // Allocate, init, autorelease; null when init fails.
    static LoaderScene* createScene();

    bool init() override;
    void onEnterTransitionDidFinish() override;

    void startLoading();
    void prepareAndProceedToNextScene();
    void changeScene();
    void playerWantsToLoadFromICloud();
    void playerCanceledCloudDialog();

    // Null when the scene cannot be built.
    static engine::Scene* createSceneFromSceneType(SceneIds id);
    void transitionWithScene(engine::Scene* scene);
    // Each name + ".plist" into the sprite-frame cache.
    static void loadTexturesToCache(const std::vector<std::string>& names);
    static void loadTexturesForMainMenu();
    void preloadSounds();

    std::string typeName() const override { return "LoaderScene"; }

private:
    std::vector<EventListenerHandle> _listeners;
    std::shared_ptr<engine::Sprite> _badge;
    std::shared_ptr<engine::Sprite> _loaderIcon;
    std::shared_ptr<TextContainer> _loadingText;
};
