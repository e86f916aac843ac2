/*
 * Drives the program frame by frame and owns the managers that nodes work with. A step runs posted
 * work, updates, the frame work hook and queued input, then switches scenes, draws and cleans up.
 * Asking for a scene only records it; the switch waits for that one point in the step, so no scene
 * is torn down in the middle of an update. Fades spread the exit and enter calls over several
 * frames, during which input is held. The running, pending and leaving scenes each carry a
 * reference that moves with the pointer.
 */
#include "engine/director/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/GameThread.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/director/GlView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/io/KeyValueStore.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/scheduler/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Summed frame deltas can end a hair short of the duration; without the slack such a fade would
// take one more frame. With a duration of 0.5, an elapsed 0.4999995 counts as done.
constexpr double kTimeTolerance = 1e-6;

// Takes the pointer by reference to null the owner's slot too, so calling it again on the same
// slot does nothing.
void releaseScene(Scene*& scene) {
    if (scene) scene->release();
    scene = nullptr;
}

} // namespace

struct Director::Impl {
    Scheduler scheduler;
    ActionManager actions;
    EventDispatcher dispatcher;
    Renderer renderer;

    Scene* running = nullptr; // retained
    Scene* next = nullptr;    // retained; switched to at the next switch point
    bool nextFades = false;
    FadeThrough nextFade;

    // A fade in progress: `running` is the scene coming in, `leaving` the one going.
    bool transitioning = false;
    Scene* leaving = nullptr; // retained
    double transitionElapsed = 0;
    FadeThrough fade;
    LayerColor* fadeLayer = nullptr; // retained

    bool paused = false;
    void (*frameWorkHook)() = nullptr;
    GlView* view = nullptr; // retained
    float contentScale = 1;
    double frameInterval = 1.0 / 60;
    bool stats = false;
    uint64_t frames = 0;
    double time = 0;

    // Guards queuedInput alone, which lets queueInput be called from a thread other than the one
    // stepping.
    std::mutex inputMutex;
    std::vector<std::function<void()>> queuedInput;

    std::vector<std::pair<int, std::function<void()>>> purgeHooks;
    int nextHookId = 1;

    // The complete exit for an instant switch. A fade makes the same three calls in two parts: the
    // first in beginFade, the others in finishFade.
    void exitScene(Scene* scene) {
        scene->onExitTransitionDidStart();
        scene->onExit();
        scene->cleanup();
    }

    void switchInstantly() {
        Scene* incoming = next;
        // Cleared before any callback runs, so a scene asked for by an exit or enter callback
        // stays in `next` for a later frame instead of being overwritten.
        next = nullptr;
        if (running) {
            exitScene(running);
            releaseScene(running);
        }
        // The reference taken when the scene was asked for passes to `running`, so there is no
        // retain here.
        running = incoming;
        running->onEnter();
        running->onEnterTransitionDidFinish();
    }

    // Needs a running scene, which advanceScenes checks. Both references move along: running to
    // leaving, next to running. The incoming scene enters now, although the old one is drawn until
    // halfway.
    void beginFade() {
        Scene* incoming = next;
        next = nullptr;
        leaving = running;
        running = incoming;
        fade = nextFade;
        transitioning = true;
        transitionElapsed = 0;
        dispatcher.setInputHeld(true);
        // The layer is made for the first fade and kept for later ones until reset.
        if (!fadeLayer) {
            fadeLayer = LayerColor::create(Color4B(fade.colour, 0));
            fadeLayer->retain();
        }
        fadeLayer->setColour(fade.colour);
        fadeLayer->setOpacity(0);
        leaving->onExitTransitionDidStart();
        running->onEnter();
    }

    void finishFade() {
        // The state is cleared before the callbacks, so they see the transition as over and input
        // released.
        transitioning = false;
        dispatcher.setInputHeld(false);
        Scene* old = leaving;
        leaving = nullptr;
        // exitScene is not used, since beginFade has already told this scene that its exit
        // transition started.
        old->onExit();
        old->cleanup();
        old->release();
        running->onEnterTransitionDidFinish();
    }

    // The switch point of a frame: after the updates, before drawing.
    void advanceScenes(float dt, bool advanceTime) {
        // A pending scene waits while a fade runs. The return also covers the frame that ends the
        // fade, so the next switch comes one frame later at the earliest.
        if (transitioning) {
            if (advanceTime) transitionElapsed += dt;
            if (transitionElapsed >= fade.duration - kTimeTolerance) finishFade();
            return;
        }
        if (!next) return;
        if (running && nextFades && nextFade.duration > 0) {
            beginFade();
        } else {
            switchInstantly();
        }
    }

    // The fade layer's opacity over the transition: up to full in the first half, back down in the second.
    uint8_t fadeOpacity() const {
        // With a duration of 1, both 0.25 and 0.75 elapsed give level 0.5 and opacity 128. A zero
        // duration takes t = 2, which is transparent, and the clamp covers time past the end.
        double half = fade.duration / 2;
        double t = half > 0 ? transitionElapsed / half : 2;
        double level = t <= 1 ? t : 2 - t;
        level = std::clamp(level, 0.0, 1.0);
        return static_cast<uint8_t>(std::lround(level * 255));
    }

    void visit() {
        renderer.clean();
        Mat4 identity;
        if (transitioning) {
            // The scenes change places at the midpoint, where the layer is at its most opaque.
            bool firstHalf = transitionElapsed < fade.duration / 2;
            Scene* shown = firstHalf ? leaving : running;
            if (shown) shown->visit(renderer, identity, 0);
            Size window = view ? view->designSize() : Size();
            // Set again each frame, so the layer follows a change of view or design size during
            // the fade.
            fadeLayer->setContentSize(window);
            fadeLayer->setOpacity(fadeOpacity());
            fadeLayer->visit(renderer, identity, 0);
        } else if (running) {
            running->visit(renderer, identity, 0);
        }
        renderer.execute();
    }
};

Director& Director::shared() {
    // Never destroyed: nodes that outlive main still unregister themselves through it.
    static Director* director = new Director();
    return *director;
}

Director::Director() : _impl(std::make_unique<Impl>()) {}

Director::~Director() = default;

void Director::start(Scene* scene) {
    if (!scene) {
        log("Director: start without a scene ignored");
        return;
    }
    if (_impl->running || _impl->next) {
        log("Director: start while a scene runs; replacing it");
        replaceRunningScene(scene);
        return;
    }
    // Only records the scene: it enters during the next step, and runningScene stays null until
    // then.
    scene->retain();
    _impl->next = scene;
    _impl->nextFades = false;
}

void Director::replaceRunningScene(Scene* scene) {
    replaceRunningScene(scene, FadeThrough{});
}

void Director::replaceRunningScene(Scene* scene, const FadeThrough& fade) {
    Impl& d = *_impl;
    if (!scene) {
        log("Director: replacement with a null scene ignored");
        return;
    }
    // The running scene is turned away only when nothing is pending; otherwise the request goes on
    // to supersede the pending scene.
    if (scene == d.running && !d.next) {
        log("Director: replacement with the running scene ignored");
        return;
    }
    if (d.transitioning) log("Director: replacement asked for during a transition waits for its end");
    // Retained before the pending scene is released: when both are the same object, the release
    // cannot drop its last reference.
    scene->retain();
    if (d.next) {
        log("Director: a pending replacement is superseded");
        d.next->release();
    }
    d.next = scene;
    d.nextFades = fade.duration > 0;
    d.nextFade = fade;
}

Scene* Director::runningScene() const {
    return _impl->running;
}

bool Director::isTransitioning() const {
    return _impl->transitioning;
}

void Director::pause() {
    _impl->paused = true;
}

void Director::resume() {
    _impl->paused = false;
}

bool Director::isPaused() const {
    return _impl->paused;
}

void Director::purgeCaches() {
    // Runs over a copy, so hooks may add or remove hooks. One removed during the round still runs
    // in it, and one added waits for the next purge.
    auto hooks = _impl->purgeHooks;
    for (auto& hook : hooks)
        hook.second();
}

int Director::addPurgeHook(std::function<void()> hook) {
    // Ids start at 1, which leaves 0 to mean that nothing was registered.
    if (!hook) return 0;
    int id = _impl->nextHookId++;
    _impl->purgeHooks.emplace_back(id, std::move(hook));
    return id;
}

void Director::removePurgeHook(int id) {
    auto& hooks = _impl->purgeHooks;
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [id](const auto& h) { return h.first == id; }), hooks.end());
}

bool Director::acceptsInput() const {
    return !_impl->transitioning && _impl->dispatcher.inputEnabled();
}

void Director::setGlView(GlView* view) {
    // Setting the same view again leaves its reference count alone.
    if (view == _impl->view) return;
    if (view) view->retain();
    if (_impl->view) _impl->view->release();
    _impl->view = view;
}

GlView* Director::glView() const {
    return _impl->view;
}

Size Director::windowSize() const {
    return _impl->view ? _impl->view->designSize() : Size();
}

Size Director::visibleSize() const {
    return windowSize();
}

// View points have y down from the top of the frame, design points y up from the viewport's
// origin. With a frame 480 high, origin (0, 40) and scale 2, view point (100, 140) becomes x = 100
// / 2 = 50 and y = (480 - 140 - 40) / 2 = 150. Without a view the point is returned unchanged.
Vec2 Director::viewToDesign(const Vec2& viewPoint) const {
    const GlView* view = _impl->view;
    if (!view) return viewPoint;
    Vec2 origin = view->viewportOrigin();
    return {(viewPoint.x - origin.x) / view->scaleX(),
            (view->frameSize().height - viewPoint.y - origin.y) / view->scaleY()};
}

// The inverse of viewToDesign: with the same numbers, (50, 150) goes back to (100, 480 - (300 +
// 40)) = (100, 140).
Vec2 Director::designToView(const Vec2& point) const {
    const GlView* view = _impl->view;
    if (!view) return point;
    Vec2 origin = view->viewportOrigin();
    return {point.x * view->scaleX() + origin.x, view->frameSize().height - (point.y * view->scaleY() + origin.y)};
}

void Director::setContentScaleFactor(float factor) {
    if (factor <= 0) {
        log("Director: content scale factor %.3f ignored", static_cast<double>(factor));
        return;
    }
    _impl->contentScale = factor;
}

float Director::contentScaleFactor() const {
    return _impl->contentScale;
}

void Director::setFrameInterval(double seconds) {
    if (seconds <= 0) {
        log("Director: frame interval %.4f ignored", seconds);
        return;
    }
    _impl->frameInterval = seconds;
}

double Director::frameInterval() const {
    return _impl->frameInterval;
}

void Director::setStatsDisplay(bool shown) {
    _impl->stats = shown;
}

bool Director::statsDisplay() const {
    return _impl->stats;
}

Scheduler& Director::scheduler() {
    return _impl->scheduler;
}

ActionManager& Director::actionManager() {
    return _impl->actions;
}

EventDispatcher& Director::eventDispatcher() {
    return _impl->dispatcher;
}

Renderer& Director::renderer() {
    return _impl->renderer;
}

void Director::step(float dt) {
    Impl& d = *_impl;
    // A bad delta becomes 0 rather than ending the step, so the frame is still counted, switched
    // and drawn.
    if (dt < 0 || !std::isfinite(dt)) {
        log("Director: frame delta %.4f treated as 0", static_cast<double>(dt));
        dt = 0;
    }
    ++d.frames;
    // Counts on while paused; pausing stops only the scheduler, the actions and the fade's clock.
    d.time += dt;
    GameThread::drain();
    if (!d.paused) {
        d.scheduler.update(dt);
        d.actions.update(dt);
    }
    if (d.frameWorkHook) d.frameWorkHook();
    std::vector<std::function<void()>> input;
    {
        std::lock_guard<std::mutex> lock(d.inputMutex);
        // Swapped out under the lock and run after it is released: a callback that queues more
        // input would otherwise lock the same mutex twice. What it adds waits for the next step.
        input.swap(d.queuedInput);
    }
    for (auto& dispatch : input)
        dispatch();
    // A pending scene is taken up even when paused.
    d.advanceScenes(dt, !d.paused);
    d.visit();
    // Drained after drawing, so objects autoreleased earlier in the frame last until it has been
    // drawn.
    AutoreleasePool::shared().drain();
    // What the frame set in the store is kept by its end, so that a kill after it loses nothing.
    KeyValueStore::shared().writeChanges();
}

void Director::setFrameWorkHook(void (*hook)()) {
    _impl->frameWorkHook = hook;
}

void Director::queueInput(std::function<void()> dispatch) {
    if (!dispatch) return;
    std::lock_guard<std::mutex> lock(_impl->inputMutex);
    _impl->queuedInput.push_back(std::move(dispatch));
}

uint64_t Director::frameCount() const {
    return _impl->frames;
}

double Director::time() const {
    return _impl->time;
}

// Scenes leave first, while the managers still work for their exit callbacks; clearing the
// managers afterwards also removes what those callbacks added. Purge hooks and the frame work hook
// stay registered.
void Director::reset() {
    Impl& d = *_impl;
    releaseScene(d.next);
    if (d.transitioning) {
        d.transitioning = false;
        Scene* old = d.leaving;
        d.leaving = nullptr;
        // As in finishFade, the leaving scene has already had its first exit call.
        old->onExit();
        old->cleanup();
        old->release();
    }
    if (d.running) {
        d.exitScene(d.running);
        releaseScene(d.running);
    }
    releaseScene(d.next); // one asked for by an exit callback
    if (d.fadeLayer) {
        d.fadeLayer->release();
        d.fadeLayer = nullptr;
    }
    d.actions.clear();
    d.scheduler.clear();
    d.dispatcher.clear();
    // A fade cut off above never reaches finishFade, so the hold that beginFade placed is lifted
    // here.
    d.dispatcher.setInputHeld(false);
    d.dispatcher.setInputEnabled(true);
    d.renderer.clean();
    {
        std::lock_guard<std::mutex> lock(d.inputMutex);
        d.queuedInput.clear();
    }
    setGlView(nullptr);
    d.paused = false;
    d.contentScale = 1;
    d.frameInterval = 1.0 / 60;
    d.stats = false;
    d.frames = 0;
    d.time = 0;
}

} // namespace engine
