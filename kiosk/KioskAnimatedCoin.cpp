/*
 * Makes a coin from an outer node, which is scaled and moved, and a child sprite that plays the
 * spin, so the two motions stay independent. A flung coin is stepped by the frame update until it
 * drops below the limit and removes itself.
 */
#include "kiosk/KioskAnimatedCoin.h"

#include "app/Allocators.h"
#include "app/DravikMathUtil.h"
#include "app/GNUtils.h"
#include "engine/nodes/Animation.h"
#include "engine/nodes/FrameCache.h"
#include "kiosk/detail/KioskObjectNodes.h"

#include <vector>

namespace {

// Per frame: the sideways speed keeps 98 %, the fall gains 0.45 points a frame.
constexpr float kSidewaysKeep = 0.98f;
constexpr float kGravityPerFrame = 0.45f;

} // namespace

std::shared_ptr<KioskAnimatedCoin> KioskAnimatedCoin::create() {
    std::shared_ptr<KioskAnimatedCoin> coin = gn_vantic_allocator<KioskAnimatedCoin>::alloc();
    if (!coin->initWithFrameName(kiosk_detail::kHudEmptyFrame)) return {};
    coin->localInit();
    return coin;
}

void KioskAnimatedCoin::localInit() {
    setAnchorPoint(engine::Vec2(0, 0));
    std::shared_ptr<engine::Sprite> coin = GNUtils::createSprite(kiosk_detail::kHudEmptyFrame);
    // The coin is still returned by create in this case, with a null coinSprite.
    if (!coin) return;
    addChild(coin);
    _coinSprite = coin.get();

    // The frames are listed cyclically from here: a start of 19 gives 19, 20, 0, 1 and so on up to
    // 18. One turn lasts 21 * 0.02 = 0.42 s.
    const int start = static_cast<int>(DravikMathUtil::randomNumberFrom(0, kFrameCount - 1));
    std::vector<engine::Frame*> frames;
    frames.reserve(kFrameCount);
    for (int i = 0; i < kFrameCount; ++i)
        frames.push_back(
            engine::FrameCache::shared().frame(GNUtils::sprintf("animated_coin_0%d.png", (start + i) % kFrameCount)));
    coin->run(engine::act::forever(engine::act::animate(engine::Animation::create(frames, kSecondsPerFrame))));
}

void KioskAnimatedCoin::animateIn() {
    setScale(0);
    run(kiosk_detail::sineOutScale(0.3f, 1, 1));
}

void KioskAnimatedCoin::animateInAndDropOffscreen() {
    animateIn();
    // Separate statements fix the order of the two draws, which function arguments would not.
    const float r1 = kiosk_detail::uniformDraw();
    const float r2 = kiosk_detail::uniformDraw();
    // Draws from 0 to 1 give -5 to 5 sideways and 8 to 12 upwards. An upward speed of 10 is used
    // up after about 22 frames, since 10 / 0.45 is 22.2.
    _velocity = engine::Vec2((2 * r1 - 1) * 5, 8 + 4 * r2);
    _isFalling = true;
    scheduleFrameUpdate();
}

void KioskAnimatedCoin::update(float dt) {
    GNBase<engine::Sprite>::update(dt);
    if (!_isFalling) return;
    // The speed changes before the move, so a launch at 10 rises 9.55 in its first frame. The
    // steps ignore dt.
    _velocity.x *= kSidewaysKeep;
    _velocity.y -= kGravityPerFrame;
    setPosition(position() + _velocity);
    if (position().y < kGoneBelowY) {
        _isFalling = false;
        // The parent may hold the last reference: the pool keeps the coin alive to the end of the frame.
        retain();
        autorelease();
        removeFromParent();
    }
}
