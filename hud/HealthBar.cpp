/*
 * Builds the rows of armour dots once and then only takes dots away as health falls. Health is
 * kept in points while _healthDots holds dots, so both building and updating convert through
 * _twoPointsPerDot, which is fixed when the bar is created.
 */
#include "hud/HealthBar.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "engine/actions/Actions.h"

namespace {

// Strong armour shows one dot per two points.
constexpr int kTwoPointsFrom = 13;
constexpr int kSmallDotsAbove = 9;

// Rounds a half upwards, so an odd last point still has a dot: 13 gives 7, and -3 gives -1.
int halfUp(int value) {
    return value >= 0 ? (value + 1) / 2 : -((-value) / 2);
}

} // namespace

std::shared_ptr<HealthBar> HealthBar::create() {
    auto bar = gn_vantic_allocator<HealthBar>::alloc();
    if (!bar->init()) return {};
    return bar;
}

bool HealthBar::init() {
    if (!Sprite::init() || !setFrame("empty.png")) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    _healthDots.clear();
    return true;
}

void HealthBar::createHealhBarWithMaxHealth(int maxHealth, bool red) {
    if (_barRemoved || _barCreated) return;
    _redDots = red;
    _barCreated = true;
    _currentHealth = maxHealth;
    _twoPointsPerDot = maxHealth >= kTwoPointsFrom;
    const int n = _twoPointsPerDot ? halfUp(maxHealth) : maxHealth;
    if (n < 1) return;
    // Three, six and nine dots fill rows of three exactly; other counts use rows of four with a
    // shorter last row, so seven dots give 4 + 3.
    int perRow = n == 3 || n == 6 || n == 9 ? 3 : 4;
    if (n < perRow) perRow = n;
    const bool small = n > kSmallDotsAbove;
    const float spacing = small ? 12 : 15;
    const int fullRowDots = perRow * (n / perRow);
    const engine::Color3B colour = _redDots           ? engine::Color3B(255, 45, 45)
                                   : _twoPointsPerDot ? engine::Color3B(255, 100, 0)
                                                      : engine::Color3B(255, 150, 0);
    for (int i = 0; i < n; ++i) {
        // In a short last row, i % inRow still meets each place once: for seven dots, i = 4, 5, 6
        // gives 1, 2, 0, which is x = 0, -15, 15.
        const int inRow = i < fullRowDots ? perRow : n % perRow;
        // Each row centred on x = 0, dots from right to left, rows downwards.
        const engine::Vec2 at(spacing * static_cast<float>(inRow - 1) / 2 - spacing * static_cast<float>(i % inRow),
                              -spacing * static_cast<float>(i / perRow));
        if (auto back = GNUtils::createSprite("health_bar_dot.png")) {
            back->setPosition(at);
            back->setColour(engine::Color3B(0, 0, 0));
            back->setOpacity(51);
            back->setScale(small ? 0.8f : 1.0f);
            addChild(back.get());
        }
        if (auto dot = GNUtils::createSprite("health_bar_dot.png")) {
            dot->setPosition(at);
            dot->setColour(colour);
            dot->setScale(small ? 0.6f : 0.75f);
            addChild(dot.get());
            _healthDots.push_back(dot);
        }
    }
}

void HealthBar::updateCurrentHealthWithHealth(int health) {
    if (_barRemoved) return;
    const int target = _twoPointsPerDot ? halfUp(health) : health;
    // Runs downwards so that erasing a dot leaves the lower indexes valid. From 13 points to 10
    // the target is 5: indexes 13 to 7 are skipped as out of range, and 6 and 5 go.
    for (int i = _currentHealth; i >= target; --i) {
        if (i < 0 || i >= static_cast<int>(_healthDots.size())) continue;
        // The dot stays a child of the bar, shrunk to nothing.
        _healthDots[std::size_t(i)]->run(engine::act::scaleTo(0.15f, 0));
        _healthDots.erase(_healthDots.begin() + i);
    }
    _currentHealth = health;
}

void HealthBar::removeHealthBar() {
    if (_barRemoved) return;
    _healthDots.clear();
    _barRemoved = true;
    removeFromParent();
}
