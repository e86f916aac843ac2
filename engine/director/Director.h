#pragma once

#include "engine/base/Types.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class ActionManager;
class EventDispatcher;
class GlView;
class Renderer;
class Scene;
class Scheduler;

// A fade through a colour: the old scene fades to the colour in the first half, the new one out of it in the
// second.
struct FadeThrough {
    float duration = 0;
    Color3B colour = Color3B::BLACK;
};

// The director: the running scene, replacement and transitions, pause, sizes, and the frame loop.
// One frame (step): the game-thread queue (also while paused); unless paused, the scheduler step (updates by
// priority, then timers) and the actions; the frame-work hook; queued input; a pending scene switch or the transition's progress; the
// visit into the renderer; the autorelease pool; the key-value store's changes written.
// Input is injected between frames. Replacement only records the next scene: the switch happens in the frame.
class Director {
public:
    static Director& shared();

    // The first scene (retained); it enters in the next frame.
    void start(Scene* scene);
    void replaceRunningScene(Scene* scene);
    void replaceRunningScene(Scene* scene, const FadeThrough& fade);
    Scene* runningScene() const;
    // While a fade runs, touch and key dispatch is off; a replacement asked for meanwhile waits for its end.
    bool isTransitioning() const;

    // Stops the scheduler step (updates, timers, actions); drawing, events, scene switches and the game-thread queue
    // go on. A running fade waits for the resume.
    void pause();
    void resume();
    bool isPaused() const;

    // Drops cached textures and frames not in use (asks the caches registered by the media classes).
    void purgeCaches();
    // Caches register what purgeCaches runs; the id removes it. Hooks survive reset().
    int addPurgeHook(std::function<void()> hook);
    void removePurgeHook(int id);

    // Runs once a frame after the scheduler step and the actions (also while paused), before input and scene
    // switches: work the frame's updates held back is done there. One hook; it survives reset().
    void setFrameWorkHook(void (*hook)());

    // Touches and keys reach listeners only when the user's switch is on and no transition runs.
    bool acceptsInput() const;

    void setGlView(GlView* view);
    GlView* glView() const;
    // The design size under the GL view's policy; the visible area is the same, origin (0, 0).
    Size windowSize() const;
    Size visibleSize() const;
    Vec2 visibleOrigin() const { return {}; }
    // Frame pixels (y down) to design points (y up), and back.
    Vec2 viewToDesign(const Vec2& viewPoint) const;
    Vec2 designToView(const Vec2& point) const;
    void setContentScaleFactor(float factor);
    float contentScaleFactor() const;
    // Seconds per frame the platform aims at (1/60 or 1/30).
    void setFrameInterval(double seconds);
    double frameInterval() const;
    void setStatsDisplay(bool shown);
    bool statsDisplay() const;

    Scheduler& scheduler();
    ActionManager& actionManager();
    EventDispatcher& eventDispatcher();
    Renderer& renderer();

    // Input handed over from another thread (a platform's UI thread): dispatched in the frame after the actions,
    // in arrival order. Input injected on the game thread between frames goes to the dispatcher directly.
    void queueInput(std::function<void()> dispatch);

    // One frame of dt seconds.
    void step(float dt);
    // Frames run so far.
    uint64_t frameCount() const;
    // Seconds of frame time run so far.
    double time() const;

    // Ends the running scene and forgets every engine object (test reset).
    void reset();

    Director();
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace engine
