#pragma once

#include "engine/director/Application.h"

// The application object the start hook creates; the engine drives its launch and its background and foreground
// routines. It lives for the process.
class AppDelegate : public engine::Application {
public:
    static constexpr float kLargeScreenScale = 1.2f;
    static constexpr int kLargeTextureSize = 4096;

    // Computed from the GL view's height and the screen density on the first call, then kept.
    static float getScreenScaleFactor();
    // s = sqrt((dpi / 326) x (h / 768)), at least max(h / 768, 1), at most h / 640.
    static float screenScaleFactorFor(float heightPixels, float dpi);
    // Tests: forgets the cached factor.
    static void resetScreenScaleFactorForTesting() { _screenScaleFactor = 0; }

    engine::ContextAttributes contextAttributes() override;
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

private:
    static float _screenScaleFactor;
};
