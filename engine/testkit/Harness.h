#pragma once

#include "engine/base/Types.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class EditBox;
class Node;

struct HarnessConfig {
    Size frameSize{1280, 720}; // pixels
    float dpi = 320;
    int maxTextureSize = 4096;
    // Missing sprite frames and sounds fail instead of giving placeholders.
    bool strictAssets = false;
    // Folder the search paths resolve under (test fixtures); empty: none.
    std::string assetRoot;
    // Writable folder to use; empty: a fresh temporary one, removed with the harness.
    std::string writableFolder;
};

// One per test: boots the engine from a config with a fresh writable folder (or a given one, whose key-value store
// is read as the platform's folders step reads it at a launch), steps frames,
// injects input, and resets every engine singleton when it goes. Points are design coordinates (y up).
class Harness {
public:
    explicit Harness(HarnessConfig config = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    const HarnessConfig& config() const { return _config; }
    const std::string& writableFolder() const { return _writableFolder; }

    // Frames: time passes only through these.
    void step(float dt = 1.0f / 60);
    void stepFrames(int frames, float dt = 1.0f / 60);
    void stepSeconds(float seconds, float dt = 1.0f / 60);
    // Steps until the predicate holds (checked before each frame); false when maxFrames ran out.
    bool runUntil(const std::function<bool()>& predicate, int maxFrames = 600, float dt = 1.0f / 60);
    uint64_t frame() const;

    // Touches by finger id, at design points. Downs and moves are dropped while input is off; ups and cancels pass,
    // as the platform passes them, so that the dispatcher forgets the finger.
    void touchDown(int id, const Vec2& point);
    void touchMove(int id, const Vec2& point);
    void touchUp(int id, const Vec2& point);
    void touchCancel(int id);
    // Several fingers in one event, as a listener that takes all touches at once receives them: (finger id, design
    // point) each.
    void touchesDown(const std::vector<std::pair<int, Vec2>>& touches);
    void touchesMove(const std::vector<std::pair<int, Vec2>>& touches);
    void touchesUp(const std::vector<std::pair<int, Vec2>>& touches);
    void tap(const Vec2& point);
    // Down, one move per frame over `frames` frames, up.
    void drag(int id, const Vec2& from, const Vec2& to, int frames);
    void keyBack();
    // Types into an edit box as a user would (begin, a change per character, end, return).
    void typeText(EditBox* box, const std::string& text);

    // The application's launch as the platform runs it: contextAttributes, then onLaunch; false without an
    // application or when onLaunch fails.
    bool launch();
    // The application hooks, as the platform calls them.
    void enterBackground();
    void enterForeground();

    // A picture of a subtree (null: the running scene) as the next frame would draw it (engine/debugdraw/
    // DebugPicture.h), written as a PNG file; missing folders of the path are made. False when there is nothing to
    // draw or the file cannot be written.
    bool renderPNG(const std::string& path, Node* root = nullptr) const;

    // The key-value store as a launch after a kill finds it: what is in memory is forgotten and the file read again
    // through the platform's folders step; what was set since the last frame's end or flush is lost.
    void restartStore();

private:
    HarnessConfig _config;
    std::string _writableFolder;
    bool _ownsFolder = false;
};

} // namespace engine
