#pragma once

// The view the settings scene opens on.
enum CloudInitialViewTypes : int {
    CloudInitialViewCloud = 0,
    CloudInitialViewCompareOnEntry = 3,
};

// The settings scene (what others ask of it before it opens).
class SettingsScene {
public:
    // The next settings scene opens on its cloud view.
    static void updateToCloudSettingsView() { updateToCloudSettingsView(CloudInitialViewCloud); }
    static void updateToCloudSettingsView(CloudInitialViewTypes view) { _initialCloudView = view; }
    static CloudInitialViewTypes initialCloudView() { return _initialCloudView; }

private:
    static inline CloudInitialViewTypes _initialCloudView = CloudInitialViewCloud;
};
