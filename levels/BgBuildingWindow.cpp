/*
 * Builds a horizon window from a table of frames and lets chance decide whether it starts lit and
 * whether it ever switches. Creation picks the look, adds the pane and, where it can ever be seen,
 * a reflection under a separate parent. The reflection runs endless skew, scale and fade actions
 * of its own. Switching windows also get a repeating timer that counts down, swaps the pane's
 * frame and shows or hides the reflection to match _isOn.
 */
#include "levels/BgBuildingWindow.h"

#include "app/Allocators.h"
#include "app/DravikMathUtil.h"
#include "app/DravikUtil.h"
#include "app/FPSManager.h"
#include "app/GNUtils.h"
#include "app/TimerController.h"
#include "engine/actions/Actions.h"
#include "levels/CatchWorld.h"

#include <iterator>

using CatchWorld::unitRandom;

namespace {

struct WindowLook {
    const char* off;
    const char* on;
    const char* reflection;
    float reflectionScale;
};

// Indexed by the value of BgWindowTypes, so the rows must stay in the order of that enum.
const WindowLook kLooks[] = {
    {"lagoon_bg_house_1_window_off.png", "lagoon_bg_house_1_window_on.png", "lagoon_bg_house_1_window_blur.png", 1.2f},
    {"lagoon_bg_house_2_window_off.png", "lagoon_bg_house_2_window_on.png", "lagoon_bg_house_2_window_blur.png", 1.2f},
    {"lagoon_bg_house_3_window_1_off.png", "lagoon_bg_house_3_window_1_on.png", "lagoon_bg_house_3_window_1_blur.png",
     1.1f},
    {"lagoon_bg_house_3_window_2_off.png", "lagoon_bg_house_3_window_2_on.png", "lagoon_bg_house_3_window_2_blur.png",
     1.1f},
    {"lagoon_bg_house_4_window_off.png", "lagoon_bg_house_4_window_on.png", "lagoon_bg_house_4_window_blur.png", 1.2f},
    {"lagoon_bg_house_5_window_off.png", "lagoon_bg_house_5_window_on.png", "lagoon_bg_house_5_window_blur.png", 1.2f},
};

const WindowLook kNoLook{"", "", "", 1.2f};

// A type outside the table gets kNoLook instead of reading past the array.
const WindowLook& lookOf(BgWindowTypes type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < static_cast<int>(std::size(kLooks)) ? kLooks[index] : kNoLook;
}

constexpr float kSwitchStep = 0.1f; // s between looks at the countdown

} // namespace

std::shared_ptr<BgBuildingWindow>
BgBuildingWindow::createWithWindowType(BgWindowTypes type, const std::shared_ptr<engine::Node>& reflectionParent,
                                       const engine::Vec2& reflectionAt, bool mirrored) {
    auto window = gn_vantic_allocator<BgBuildingWindow>::alloc();
    if (!window->initWithWindowType(type, reflectionParent, reflectionAt, mirrored)) return {};
    return window;
}

bool BgBuildingWindow::initWithWindowType(BgWindowTypes type, const std::shared_ptr<engine::Node>& reflectionParent,
                                          const engine::Vec2& reflectionAt, bool mirrored) {
    if (!GNBase<engine::Sprite>::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    _windowType = type;
    _changes = true;
    const WindowLook& look = lookOf(type);
    _offFrame = look.off;
    _onFrame = look.on;
    _reflectionFrame = look.reflection;
    // A draw below 0.8 fixes the window's state, leaving about one in five that switch. The next
    // draw is independent: about two in five start lit.
    if (unitRandom() < 0.8f) _changes = false;
    _isOn = unitRandom() < 0.4f;
    _window = GNUtils::createSpriteOrBlank(_isOn ? _onFrame : _offFrame);
    _window->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChild(_window);
    // A switching window needs its reflection even when it starts dark, because it may light up
    // later. One that stays dark gets none.
    if (_changes || _isOn) addReflection(reflectionParent.get(), reflectionAt, look.reflectionScale, mirrored);
    if (_changes) {
        // The first wait is random, so windows built together do not switch together.
        _switchCountdown = DravikMathUtil::randomNumberFrom(30, 400);
        every(GNUtils::sprintf("tryToChandeWindowGraphics%F", TimerController::currentTimeStamp()), kSwitchStep,
              [this](float) { tryToChangeWindowGraphics(); });
    }
    return true;
}

void BgBuildingWindow::addReflection(engine::Node* parent, const engine::Vec2& at, float scale, bool mirrored) {
    _reflection = GNUtils::createSpriteOrBlank(_reflectionFrame);
    _reflection->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _reflection->setOpacity(100);
    _reflection->setScale(scale);
    // Negating the current scale flips the picture and keeps its size: 1.2 becomes -1.2.
    _reflection->setScaleY(-_reflection->scaleY()); // upside down in the water
    if (mirrored) _reflection->setScaleX(-_reflection->scaleX());
    _reflection->setPosition(at);
    if (parent) parent->addChild(_reflection.get());

    using namespace engine::act;
    const float a = 5 + unitRandom(), b = 5 + unitRandom(); // degrees
    // Starts at a random skew between -a and a, so that neighbouring reflections are out of step
    // from the first frame.
    _reflection->setSkewX(a * (2 * unitRandom() - 1));
    _reflection->setSkewY(b * (2 * unitRandom() - 1));
    // The two skew sequences pull against each other, so the wobble never quite repeats.
    const float vertical = 1.5f + 2 * unitRandom();
    _reflection->run(forever(
        sequence({sineInOut(skewTo(vertical, 0, a)), sineInOut(skewTo(vertical, 0, -a))})));
    const float horizontal = 1.5f + 2 * unitRandom();
    _reflection->run(forever(
        sequence({sineInOut(skewTo(horizontal, b, 0)), sineInOut(skewTo(horizontal, -b, 0))})));
    // Read after the flips, so the signs survive the scaling. With scales 1.2 and -1.2 and both
    // steps 0.1, the first half goes to 1.3 and -1.1: the reflection widens while it flattens,
    // then does the reverse.
    const float sx = _reflection->scaleX(), sy = _reflection->scaleY();
    const float breath = 2 + 2 * unitRandom();
    const float dx = 0.05f + 0.1f * unitRandom(), dy = 0.05f + 0.1f * unitRandom();
    _reflection->run(forever(sequence({sineInOut(scaleTo(breath, sx + dx, sy + dy)),
                                       sineInOut(scaleTo(breath, sx - dx, sy - dy))})));
    const float glow = 2 + 2 * unitRandom();
    // Gives a swing of about 20 to 50 around opacity 100, so the values stay between about 50 and
    // 150 and fit a uint8_t.
    const int flicker = static_cast<int>(DravikMathUtil::randomNumberFrom(0, 30)) + 20;
    _reflection->run(forever(sequence({sineInOut(fadeTo(glow, static_cast<uint8_t>(100 + flicker))),
                                       sineInOut(fadeTo(glow, static_cast<uint8_t>(100 - flicker)))})));
    if (!_isOn) _reflection->setVisible(false);
}

void BgBuildingWindow::tryToChangeWindowGraphics() {
    // Each look takes off one FPSRatio. At a ratio of 1 a countdown of 30 lasts 30 looks, or about
    // 3 s.
    _switchCountdown -= FPSManager::sharedManager()->FPSRatio();
    if (_switchCountdown > 0) return;
    _switchCountdown = DravikMathUtil::randomNumberFrom(100, 600);
    _isOn = !_isOn;
    DravikUtil::changeFrameForSprite(_window, _isOn ? _onFrame : _offFrame);
    // Switching windows have a reflection; the check covers a direct call on a window that stays
    // dark.
    if (_reflection) _reflection->setVisible(_isOn);
}
