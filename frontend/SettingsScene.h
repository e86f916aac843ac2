#pragma once

#include "app/IGNSceneActions.h"
#include "engine/nodes/Scene.h"

// The view the settings scene opens on.
enum CloudInitialViewTypes : int {
    CloudInitialViewCloud = 0,
    CloudInitialViewCompareOnEntry = 3,
};

// The settings scene (least form: an empty scene that remembers the cloud view it is to open on).
class SettingsScene : public engine::Scene, public IGNSceneActions {
public:
    bool init() override;
    std::string typeName() const override { return "SettingsScene"; }

    // The next settings scene opens on its cloud view.
    static void updateToCloudSettingsView() { updateToCloudSettingsView(CloudInitialViewCloud); }
    static void updateToCloudSettingsView(CloudInitialViewTypes view) { _initialCloudView = view; }
    static CloudInitialViewTypes initialCloudView() { return _initialCloudView; }

private:
    static inline CloudInitialViewTypes _initialCloudView = CloudInitialViewCloud;
};
