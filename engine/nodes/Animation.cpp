/*
 * Builds retained frame lists and plays them as an interval action. Animate takes its length from
 * the animation once, on construction, then turns each progress value into a frame index and
 * changes the sprite only when that index moves. The sprite's starting frame is held from
 * startWithTarget on, so that stop can put it back if the animation asks for it.
 */
#include "engine/nodes/Animation.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Frame.h"
#include "engine/nodes/FrameCache.h"
#include "engine/nodes/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

Animation* Animation::create(const std::vector<Frame*>& frames, float delay, unsigned loops) {
    auto* animation = new Animation();
    for (Frame* frame : frames) {
        if (!frame) continue;
        frame->retain();
        animation->_frames.push_back(frame);
    }
    // A negative, NaN or infinite delay becomes 0, which makes the whole duration 0; zero loops
    // count as one.
    animation->_delay = std::isfinite(delay) && delay > 0 ? delay : 0;
    animation->_loops = loops == 0 ? 1 : loops;
    animation->autorelease();
    return animation;
}

Animation* Animation::createWithFrameNames(const std::vector<std::string>& names, float delay, unsigned loops) {
    std::vector<Frame*> frames;
    // Null lookups go into the list as they are; create drops them.
    for (const auto& name : names)
        frames.push_back(FrameCache::shared().frame(name));
    return create(frames, delay, loops);
}

Animation::~Animation() {
    for (Frame* frame : _frames)
        frame->release();
}

Animate::Animate(Animation* animation) : _animation(animation) {
    if (_animation) _animation->retain();
    setDuration(_animation ? _animation->duration() : 0);
}

Animate::~Animate() {
    if (_animation) _animation->release();
    if (_original) _original->release();
}

Animate* Animate::clone() const {
    auto* copy = new Animate(_animation);
    copy->autorelease();
    return copy;
}

Animate* Animate::reverse() const {
    if (!_animation) return clone();
    // Frames reversed in a new Animation; the shared one stays as it is, since other actions may
    // hold it.
    std::vector<Frame*> frames(_animation->frames().rbegin(), _animation->frames().rend());
    Animation* backwards = Animation::create(frames, _animation->delay(), _animation->loops());
    backwards->setRestoreOriginalFrame(_animation->restoresOriginalFrame());
    auto* copy = new Animate(backwards);
    copy->autorelease();
    return copy;
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No index matches -1, so a restarted action sets its first frame again.
    _shown = -1;
    if (_original) _original->release();
    _original = nullptr;
    if (auto* sprite = dynamic_cast<Sprite*>(target); sprite && sprite->frame()) {
        _original = sprite->frame();
        // Keeps the frame alive while the sprite shows others.
        _original->retain();
    }
}

void Animate::stop() {
    if (_animation && _animation->restoresOriginalFrame() && _original)
        if (auto* sprite = dynamic_cast<Sprite*>(_target)) sprite->setFrame(_original);
    ActionInterval::stop();
}

void Animate::update(float t) {
    if (!_animation || _animation->frames().empty()) return;
    auto* sprite = dynamic_cast<Sprite*>(_target);
    if (!sprite) return;
    const auto& frames = _animation->frames();
    // 64 bits: any unsigned loop count times the frames fits.
    const long long count = static_cast<long long>(frames.size());
    // With 4 frames and 2 loops total is 8: t = 0.5 gives step 4, which is frame 0 of the second
    // loop, and t = 1 gives 8, cut to 7, frame 3.
    const long long total = count * static_cast<long long>(_animation->loops());
    // Frame k shows from k / total of the way; the end shows the last frame.
    const long long step =
        std::min(total - 1, static_cast<long long>(std::floor(std::clamp(t, 0.f, 1.f) * float(total) + 1e-4f)));
    const int index = static_cast<int>(step % count);
    // Step 0 sets the frame even when it is already the shown one.
    if (index == _shown && step != 0) return;
    _shown = index;
    sprite->setFrame(frames[std::size_t(index)]);
}

namespace act {

ActionInterval* animate(Animation* animation) {
    auto* action = new Animate(animation);
    action->autorelease();
    return action;
}

} // namespace act

} // namespace engine
