/*
 * Shows a facade window as one of two pictures and, for a few windows, swaps them at long random
 * intervals. `initWithWindowType` settles at creation whether the window ever changes; only then
 * does it start the repeating timer that drives `tryToChangeWindowGraphics`.
 */
#include "levels/BuildingWindow.h"

#include "app/Allocators.h"
#include "app/DravikMathUtil.h"
#include "app/DravikUtil.h"
#include "app/FPSManager.h"
#include "app/GNUtils.h"
#include "app/TimerController.h"
#include "levels/CatchWorld.h"

namespace {

struct WindowStyle {
    const char* first;
    const char* second;
    float height; // px
};

// Any type other than small and tall gets the third style.
const WindowStyle& styleOf(WindowTypes type) {
    static const WindowStyle kStyles[] = {
        {"city_building_window_1_1.png", "city_building_window_1_2.png", 84},
        {"city_building_window_2_1.png", "city_building_window_2_2.png", 136},
        {"city_building_window_3_1.png", "city_building_window_3_2.png", 124},
    };
    if (type == WindowTypeSmall) return kStyles[0];
    if (type == WindowTypeTall) return kStyles[1];
    return kStyles[2];
}

constexpr float kSwitchInterval = 0.1f; // s
constexpr float kSteadyChance = 0.8f;
constexpr float kSecondFrameChance = 0.25f;

} // namespace

std::shared_ptr<BuildingWindow> BuildingWindow::createWithWindowType(WindowTypes type) {
    auto window = gn_vantic_allocator<BuildingWindow>::alloc();
    if (!window->initWithWindowType(type)) return {};
    return window;
}

float BuildingWindow::windowHeightWithType(WindowTypes type) { return styleOf(type).height; }

bool BuildingWindow::initWithWindowType(WindowTypes type) {
    if (!GNBase<engine::Sprite>::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    _windowType = type;
    const WindowStyle& style = styleOf(type);
    _firstFrameName = style.first;
    _secondFrameName = style.second;
    _changes = type == WindowTypeSmall || type == WindowTypeTall;
    // Leaves about one in five small and tall windows changing; the third style never does.
    if (CatchWorld::unitRandom() < kSteadyChance) _changes = false;

    // A window that does not change keeps this picture for good.
    _showsSecondFrame = CatchWorld::unitRandom() < kSecondFrameChance;
    _windowSprite = GNUtils::createSpriteOrBlank(_showsSecondFrame ? _secondFrameName : _firstFrameName);
    _windowSprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChild(_windowSprite);

    if (_changes) {
        _switchCountdown = DravikMathUtil::randomNumberFrom(30, 400);
        every(GNUtils::sprintf("tryToChandeWindowGraphics%F", TimerController::currentTimeStamp()), kSwitchInterval,
              [this](float) { tryToChangeWindowGraphics(); });
    }
    return true;
}

void BuildingWindow::tryToChangeWindowGraphics() {
    // Each timer call takes off one ratio, not the elapsed time. At a ratio of 1, a first
    // countdown of 30 to 400 lasts about 3 to 40 s.
    _switchCountdown -= FPSManager::sharedManager()->FPSRatio();
    if (_switchCountdown > 0) return;
    // Later waits are longer than the first can be: 100 to 600, or about 10 to 60 s at a ratio of
    // 1.
    _switchCountdown = DravikMathUtil::randomNumberFrom(100, 600);
    _showsSecondFrame = !_showsSecondFrame;
    DravikUtil::changeFrameForSprite(_windowSprite, _showsSecondFrame ? _secondFrameName : _firstFrameName);
}
