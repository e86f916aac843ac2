#pragma once

#include "engine/director/GlView.h"

#include <string>
#include <vector>

namespace engine {

// The single application object. The platform glue calls its hooks: contextAttributes, onLaunch once, then
// onEnterBackground / onEnterForeground alternating.
class Application {
public:
    Application();
    virtual ~Application();
    static Application* shared();

    virtual ContextAttributes contextAttributes() { return {}; }
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() {}
    virtual void onEnterForeground() {}
    // The app's version name ("1.0.0" unless the platform sets one).
    virtual std::string versionName() const;
    static void setVersionName(const std::string& name);
    // The version name of the running application object, or the platform's when there is none.
    static std::string currentVersionName();
    // The device's language code as the platform reports it ("en" unless it sets one).
    virtual std::string currentLanguageCode() const;
    static void setLanguageCode(const std::string& code);
    static std::string deviceLanguageCode();
    // Hands an address to the platform's browser or store: recorded (and logged) here; true when handed over.
    static bool openURL(const std::string& url);
    // What openURL was given since the last reset, in order.
    static const std::vector<std::string>& openedURLs();
    static void clearOpenedURLs();
};

// Device facts the platform reports; inputs of the harness.
class Device {
public:
    static float dpi();
    static void setDpi(float dpi);
    static int maxTextureSize();
    static void setMaxTextureSize(int size);
};

} // namespace engine
