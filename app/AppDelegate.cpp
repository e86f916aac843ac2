/*
 * Starts the game and carries it through background and foreground changes. Launch seeds the
 * random generators, derives a screen scale factor, picks the resource folder and content scale
 * from it, sets up the director and then starts the preloader scene. The scale factor is cached in
 * a static the first time a view with a height exists. The two background routines are
 * counterparts: what one pauses, flags or schedules, the other resumes, clears or cancels.
 */
#include "app/AppDelegate.h"

#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/LocalNotificationHandler.h"
#include "app/PauseManager.h"
#include "app/PreloaderScene.h"
#include "app/ResetRegistry.h"
#include "app/TextManager.h"
#include "app/TimerController.h"
#include "engine/director/Director.h"
#include "engine/director/GlView.h"
#include "engine/io/Files.h"
#include "platform/GNLOG.h"
#include "platform/JNI.h"
#include "platform/SaveLoadWrapper.h"
#include "services/AnalyticsTracker.h"
#include "state/CloudUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

// Zero means not computed yet. A computed factor is above zero for any positive height, so the two
// cannot be confused.
float AppDelegate::_screenScaleFactor = 0;

namespace {
const char* const kGlViewName = "GrimnetX";
// Registered during static initialisation, before any launch, so that a reset can clear the cached
// factor.
const ResetRegistry::AtLoad registerReset("AppDelegate", &AppDelegate::resetScreenScaleFactorForTesting);
} // namespace

float AppDelegate::getScreenScaleFactor() {
    if (_screenScaleFactor != 0) return _screenScaleFactor;
    const engine::GlView* view = engine::Director::shared().glView();
    // The height is cut to whole pixels. A missing view counts as height 0 and takes the uncached
    // path below, so a later call can still compute the real factor.
    const float h = view ? static_cast<float>(static_cast<int>(view->frameSize().height)) : 0;
    if (h <= 0) return 1; // no screen yet: nothing to cache
    _screenScaleFactor = screenScaleFactorFor(h, engine::Device::dpi());
    return _screenScaleFactor;
}

float AppDelegate::screenScaleFactorFor(float h, float dpi) {
    // The bounds keep the design height h / s between 640 and 768. For h = 1080 and 480 dpi the
    // root is about 1.44, above 1080 / 768 = 1.41 and below 1080 / 640 = 1.69, so it stands and
    // the design height is about 750. For h = 600 the lower bound gives at least 1, then the cap
    // cuts it to 0.9375, for a design height of 640.
    float s = std::sqrt((dpi / 326.0f) * (h / 768.0f));
    s = std::max(s, std::max(h / 768.0f, 1.0f));
    // The cap comes last, so on screens lower than 640 pixels it wins over the minimum of 1.
    return std::min(s, h / 640.0f);
}

engine::ContextAttributes AppDelegate::contextAttributes() {
    engine::ContextAttributes attributes;
    attributes.red = attributes.green = attributes.blue = attributes.alpha = 8;
    // With no depth or stencil bits, drawing order alone decides what covers what, and stencil
    // clipping has no buffer to work with.
    attributes.depth = attributes.stencil = attributes.multisampling = 0;
    return attributes;
}

bool AppDelegate::onLaunch() {
    // Seeded from the game's wall clock: the desktop host's fixed clock then plays the same game twice.
    const auto seed = static_cast<unsigned>(static_cast<long long>(TimerController::currentTimeStampInternal()));
    srandom(seed);
    LocalNotificationHandler::registerForRemoteNotifications();
    // Seeds rand as well as random. Where the C library shares one generator between them, this
    // restarts the sequence, so draws made during the registration above don't shift it.
    srand(seed);

    std::string folder = "resources-hd";
    const float s = getScreenScaleFactor();
    float contentScale = 1;
    // Both conditions must hold: a large screen whose GPU cannot take 4096-pixel textures stays
    // with the smaller set. Folder and content scale change together, because the scale tells the
    // director how dense the chosen images are.
    if (s > kLargeScreenScale && engine::Device::maxTextureSize() >= kLargeTextureSize) {
        folder = "resources-ipadhd";
        contentScale = 2;
    }

    JNI::init();

    engine::Director& director = engine::Director::shared();
    if (engine::GlView* view = director.glView()) {
        const engine::Size frame = view->frameSize();
        view->setDesignResolution(frame.width / s, frame.height / s, engine::ResolutionPolicy::FixedHeight);
    }
    director.setContentScaleFactor(contentScale);

    engine::Files::shared().setSearchPaths(
        {folder, folder + "/batchnodes", folder + "/titlescreen", folder + "/worldmap", "shaders", "sounds",
         "sounds/ambient", "sounds/city", "sounds/gameplay", "sounds/kiosk", "sounds/map", "sounds/ui",
         "sounds/zombie vo", "sounds/music", "sounds/challenges", "sounds/lagoon", "sounds/boss"});

    // Only a launch that has no view yet creates one. The next line uses the view without a check.
    if (!director.glView()) director.setGlView(engine::GlView::create(kGlViewName, engine::Size(1280, 720)));
    director.glView()->setClearColour(engine::Color4F(0, 0, 0, 1));
    director.setStatsDisplay(false);
    director.setFrameInterval(DebugVariables::sharedVariables()->lowFrameRate ? 1.0 / 30 : 1.0 / 60);

    TextManager::changeDefaultLanguageWithOutInit();

    // A preloader that cannot be built is only logged; launch still reports success.
    if (engine::Scene* preloader = PreloaderScene::createScene())
        director.start(preloader);
    else
        GNLOG::LOG("AppDelegate: the preloader scene could not be built");
    return true;
}

void AppDelegate::onEnterBackground() {
    // The process may be killed in the background: nothing of the last frame stays unwritten.
    gn::SaveLoadWrapper::writeHeld();
    GameState::sharedState()->isInBackground = true;
    CloudUtil::sharedUtil()->enteredBackground();
    engine::Director::shared().pause();
    PauseManager::sharedManager()->devicePaused();
    LocalNotificationHandler::scheduleNotifications();
    GNUtils::dispatchCustomEvent("DID_ENTER_BACKGROUND");
}

void AppDelegate::onEnterForeground() {
    // Comes first, so that the steps after it work with the refreshed time offset.
    TimerController::updateTimeOffset();
    GameState::sharedState()->isInBackground = false;
    engine::Director::shared().resume();
    PauseManager::sharedManager()->deviceResumed();
    CloudUtil::sharedUtil()->enteredForeground();
    // Withdraws the notifications that onEnterBackground scheduled, since the player is back.
    LocalNotificationHandler::cancelAllNotifications();
    GNUtils::dispatchCustomEvent("DID_ENTER_FOREGROUND");
    AnalyticsTracker& tracker = AnalyticsTracker::instance();
    tracker.sendLoginEvent();
    GNLOG::LOG("Version check from applicationWillEnterForeground");
    tracker.versionCheck();
}
