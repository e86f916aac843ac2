/*
 * Drives the engine from tests: the constructor resets the singletons and applies the config, the
 * methods step the director and feed touches and keys to its event dispatcher, and the destructor
 * resets everything again. State lives mostly in the engine's singletons rather than in the
 * harness, so two harnesses alive at once would disturb each other. Time advances only through
 * step(), which the other stepping helpers and drag() call.
 */
#include "engine/testkit/Harness.h"

#include "engine/actions/ActionManager.h"
#include "engine/audio/Audio.h"
#include "engine/base/GameThread.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/debugdraw/DebugPicture.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/GlView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/io/AppFolders.h"
#include "engine/io/Files.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/testkit/EngineReset.h"
#include "engine/testkit/MediaReset.h"
#include "engine/ui/EditBox.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

// Returns the new folder with a trailing slash, or an empty string when it cannot be made.
std::string makeTemporaryFolder() {
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) base = "/tmp";
    std::string pattern = (base / "engine-harness-XXXXXX").string();
    // mkdtemp writes the unique name over the X characters in place, so it needs the string's own
    // mutable buffer.
    if (!mkdtemp(pattern.data())) {
        log("Harness: cannot create a temporary folder under %s", base.c_str());
        return {};
    }
    return pattern + "/";
}

} // namespace

// The resets come first so that they cannot undo the configured values. The folders are set after
// the view exists and after the writable folder is settled.
Harness::Harness(HarnessConfig config) : _config(std::move(config)) {
    resetEngine();
    resetMedia(_config.strictAssets);
    Device::setDpi(_config.dpi);
    Device::setMaxTextureSize(_config.maxTextureSize);
    Director::shared().setGlView(GlView::create("harness", _config.frameSize));

    _writableFolder = _config.writableFolder;
    if (_writableFolder.empty()) {
        _writableFolder = makeTemporaryFolder();
        // Only a folder made here is deleted by the destructor; one given in the config is left in
        // place. After a failed creation there is nothing to own.
        _ownsFolder = !_writableFolder.empty();
    } else {
        std::error_code error;
        std::filesystem::create_directories(_writableFolder, error);
        // The path is not empty in this branch, so back() is valid. The slash matches the form
        // makeTemporaryFolder() returns.
        if (_writableFolder.back() != '/') _writableFolder += '/';
    }
    // The platform's own step: the folders, and the key-value store read from the writable one.
    setAppFolders(_config.assetRoot, _writableFolder);
    Files::shared().setSearchPaths({});
    drainAutoreleasePool();
}

Harness::~Harness() {
    resetEngine();
    // Also switches strict assets off again, in case the config had them on.
    resetMedia(false);
    Device::setDpi(320);
    Device::setMaxTextureSize(4096);
    // The folder is deleted only after the engine has been reset.
    if (_ownsFolder) {
        std::error_code error;
        std::filesystem::remove_all(_writableFolder, error);
    }
}

void Harness::step(float dt) {
    Director::shared().step(dt);
}

void Harness::stepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i)
        step(dt);
}

void Harness::stepSeconds(float seconds, float dt) {
    // A zero or negative dt would never reach the target time and the loop would not end.
    if (dt <= 0) return;
    double elapsed = 0;
    // Whole frames only, so the time may overshoot: 1 second at dt 0.3 takes four steps and ends
    // at about 1.2. The 1e-9 avoids an extra frame when the sum falls just short through rounding.
    while (elapsed < seconds - 1e-9) {
        step(dt);
        elapsed += dt;
    }
}

bool Harness::runUntil(const std::function<bool()>& predicate, int maxFrames, float dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) return true;
        step(dt);
    }
    // One more check, so that a condition met by the very last frame counts. With maxFrames 0 the
    // predicate is asked once and no frame runs.
    return predicate();
}

uint64_t Harness::frame() const {
    return Director::shared().frameCount();
}

namespace {

// Gate for downs, moves and the back key. A dropped event is logged, so a test that taps while
// input is off leaves a trace.
bool inputOpen(const char* what) {
    if (Director::shared().acceptsInput()) return true;
    log("Harness: %s dropped: input is off", what);
    return false;
}

// Tests give design points while the dispatcher is fed view points, so each touch with a position
// passes through here.
Vec2 toView(const Vec2& point) {
    return Director::shared().designToView(point);
}

} // namespace

void Harness::touchDown(int id, const Vec2& point) {
    if (inputOpen("touch down")) Director::shared().eventDispatcher().touchesBegan({{id, toView(point)}});
}

void Harness::touchMove(int id, const Vec2& point) {
    if (inputOpen("touch move")) Director::shared().eventDispatcher().touchesMoved({{id, toView(point)}});
}

// Ups and cancels reach the dispatcher even while input is off, as the platform's glue passes them: it forgets
// the finger without callbacks, so that the next touch with that id is a new one.
void Harness::touchUp(int id, const Vec2& point) {
    Director::shared().eventDispatcher().touchesEnded({{id, toView(point)}});
}

namespace {
// Converts a whole group of touches, keeping ids and order, so that they reach the dispatcher in
// one call.
std::vector<std::pair<int, Vec2>> inView(const std::vector<std::pair<int, Vec2>>& touches,
                                         Vec2 (*toView)(const Vec2&)) {
    std::vector<std::pair<int, Vec2>> view;
    for (const auto& [id, point] : touches) view.emplace_back(id, toView(point));
    return view;
}
} // namespace

void Harness::touchesDown(const std::vector<std::pair<int, Vec2>>& touches) {
    if (inputOpen("touches down")) Director::shared().eventDispatcher().touchesBegan(inView(touches, &toView));
}

void Harness::touchesMove(const std::vector<std::pair<int, Vec2>>& touches) {
    if (inputOpen("touches move")) Director::shared().eventDispatcher().touchesMoved(inView(touches, &toView));
}

void Harness::touchesUp(const std::vector<std::pair<int, Vec2>>& touches) {
    Director::shared().eventDispatcher().touchesEnded(inView(touches, &toView));
}

void Harness::touchCancel(int id) {
    Director::shared().eventDispatcher().touchesCancelled({id});
}

// Down and up arrive with no step between them, so no frame runs while the finger is held.
void Harness::tap(const Vec2& point) {
    touchDown(0, point);
    touchUp(0, point);
}

void Harness::drag(int id, const Vec2& from, const Vec2& to, int frames) {
    touchDown(id, from);
    for (int i = 1; i <= frames; ++i) {
        step();
        // From x 0 to 100 in 4 frames the moves land at 25, 50, 75 and 100, each after its own
        // step. With 0 frames the loop is skipped, so nothing is divided by zero and the finger
        // goes up at `to` without a move.
        touchMove(id, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
    }
    touchUp(id, to);
}

void Harness::keyBack() {
    if (inputOpen("back key")) Director::shared().eventDispatcher().keyReleased(KeyCode::Back);
}

bool Harness::launch() {
    Application* app = Application::shared();
    if (!app) {
        log("Harness: launch without an application");
        return false;
    }
    // The attributes are set before onLaunch, so they are in place if the launch code needs them.
    GlView::setContextAttributes(app->contextAttributes());
    return app->onLaunch();
}

void Harness::enterBackground() {
    if (Application* app = Application::shared()) {
        app->onEnterBackground();
    } else {
        log("Harness: enterBackground without an application");
    }
}

void Harness::enterForeground() {
    if (Application* app = Application::shared()) {
        app->onEnterForeground();
    } else {
        log("Harness: enterForeground without an application");
    }
}

void Harness::typeText(EditBox* box, const std::string& text) {
    if (box) box->simulateTyping(text);
}

void Harness::restartStore() {
    // No flush: what the last frame's end or a flush wrote is all a killed run leaves.
    setAppFolders(Files::shared().assetRoot(), _writableFolder);
}

bool Harness::renderPNG(const std::string& path, Node* root) const {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code error;
    // parent_path is empty for a bare file name, and then there is no folder to make. An error
    // here is not reported by itself; the result comes from writePicture.
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    return writePicture(path, root);
}

} // namespace engine
