#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace engine {

class Frame;

// Frames shown one after another, `delay` seconds each, `loops` times over (played by act::animate).
class Animation : public Ref {
public:
    // New and autoreleased; the frames are retained. Null frames are skipped.
    static Animation* create(const std::vector<Frame*>& frames, float delay, unsigned loops = 1);
    // Frames looked up in the frame cache; names the lookup gives nothing for (strict mode) are skipped.
    static Animation* createWithFrameNames(const std::vector<std::string>& names, float delay, unsigned loops = 1);
    ~Animation() override;

    const std::vector<Frame*>& frames() const { return _frames; }
    float delay() const { return _delay; }
    unsigned loops() const { return _loops; }
    // Whether the sprite gets its first frame back when the animation ends (default: keeps the last).
    void setRestoreOriginalFrame(bool restore) { _restore = restore; }
    bool restoresOriginalFrame() const { return _restore; }
    float duration() const { return _delay * float(_frames.size()) * float(_loops); }

private:
    Animation() = default;
    std::vector<Frame*> _frames;
    float _delay = 0;
    unsigned _loops = 1;
    bool _restore = false;
};

// The action of act::animate: sets the target sprite's frame as time passes. Targets that are not sprites
// are left alone.
class Animate : public ActionInterval {
public:
    explicit Animate(Animation* animation);
    ~Animate() override;
    Animate* clone() const override;
    Animate* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animation* animation() const { return _animation; }

private:
    Animation* _animation;
    Frame* _original = nullptr;
    int _shown = -1;
};

} // namespace engine
