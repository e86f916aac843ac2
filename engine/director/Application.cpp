/*
 * Keeps the current application object and the facts the platform reports about app and device.
 * The setters write to storage in this file and need no application object. The static getters for
 * version and language ask the object if there is one, and fall back to that storage.
 */
#include "engine/director/Application.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

// Not owned: the constructor sets it and the destructor clears it.
Application* g_application = nullptr;
std::string& versionNameStorage() {
    // Built on first use, so static initialisers elsewhere can call the setter in any order.
    static std::string name = "1.0.0";
    return name;
}
std::string& languageCodeStorage() {
    static std::string code = "en";
    return code;
}
std::vector<std::string>& openedURLStorage() {
    static std::vector<std::string> urls;
    return urls;
}
float g_dpi = 320;
int g_maxTextureSize = 4096;

} // namespace

Application::Application() {
    g_application = this;
}

Application::~Application() {
    // If a second object has taken over, destroying the first must not clear the pointer.
    if (g_application == this) g_application = nullptr;
}

Application* Application::shared() {
    return g_application;
}

std::string Application::versionName() const {
    return versionNameStorage();
}

void Application::setVersionName(const std::string& name) {
    versionNameStorage() = name;
}

std::string Application::currentVersionName() {
    // The call is virtual, so an override wins over the stored name.
    return g_application ? g_application->versionName() : versionNameStorage();
}

std::string Application::currentLanguageCode() const {
    return languageCodeStorage();
}

void Application::setLanguageCode(const std::string& code) {
    languageCodeStorage() = code;
}

std::string Application::deviceLanguageCode() {
    return g_application ? g_application->currentLanguageCode() : languageCodeStorage();
}

bool Application::openURL(const std::string& url) {
    openedURLStorage().push_back(url);
    Log::write(LogPriority::Info, "engine", "open URL " + url);
    return true;
}

const std::vector<std::string>& Application::openedURLs() {
    return openedURLStorage();
}

void Application::clearOpenedURLs() {
    openedURLStorage().clear();
}

float Device::dpi() {
    return g_dpi;
}
void Device::setDpi(float dpi) {
    g_dpi = dpi;
}
int Device::maxTextureSize() {
    return g_maxTextureSize;
}
void Device::setMaxTextureSize(int size) {
    g_maxTextureSize = size;
}

} // namespace engine
