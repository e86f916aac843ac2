#pragma once

#include "app/IGNSceneActions.h"
#include "engine/nodes/Scene.h"

// The view the settings scene opens on.
enum CloudInitialViewTypes : int {
    CloudInitialViewCloud = 0,
    CloudInitialViewCompareOnEntry = 3,
};

// The settings scene (least form: an empty scene that remembers the view it is to open on).
class SettingsScene : public engine::Scene, public IGNSceneActions {
public:
    bool init() override;
    std::string typeName() const override { return "SettingsScene"; }

    // The next settings scene opens on its cloud view.
    static void updateToCloudSettingsView() { updateToCloudSettingsView(CloudInitialViewCloud); }
    static void updateToCloudSettingsView(CloudInitialViewTypes view) {
        _initialCloudView = view;
        _initialView = InitialView::Cloud;
    }
    static CloudInitialViewTypes initialCloudView() { return _initialCloudView; }
    // The next settings scene opens on its progress-reset, language or reward-code view.
    static void updateToResetProgressView() { _initialView = InitialView::ResetProgress; }
    static void updateToLanguageView() { _initialView = InitialView::Language; }
    static void updateToRedeemCodeView() { _initialView = InitialView::RedeemCode; }
    enum class InitialView { Cloud, ResetProgress, Language, RedeemCode };
    static InitialView initialView() { return _initialView; }

private:
    static inline CloudInitialViewTypes _initialCloudView = CloudInitialViewCloud;
    static inline InitialView _initialView = InitialView::Cloud;
};
