/*
 * Draws a level as a row of empty stars with full ones at the same places, built once for the
 * maximum level; later changes only show or hide the full stars.
 */
#include "ui/UpgradeProgressBar.h"

#include "app/Allocators.h"
#include "ui/detail/BlankFrame.h"
#include "ui/detail/BlankSprite.h"

#include <algorithm>
#include <cmath>

std::shared_ptr<UpgradeProgressBar> UpgradeProgressBar::createWithCurrentLevel(int currentLevel, int maxLevel,
                                                                               float unused) {
    auto bar = gn_vantic_allocator<UpgradeProgressBar>::alloc();
    if (!bar->initWithCurrentLevel(currentLevel, maxLevel, unused)) return {};
    return bar;
}

UpgradeProgressBar::~UpgradeProgressBar() = default;

bool UpgradeProgressBar::init() {
    if (!GNBase<engine::Sprite>::init()) return false;
    ui_detail::applyBlankFrame(*this, "empty_popup.png");
    _fullStars.clear();
    _fullStars.reserve(10);
    return true;
}

bool UpgradeProgressBar::initWithCurrentLevel(int currentLevel, int maxLevel, float) {
    if (!init()) return false;
    // Must be known before updateCurrentLevel runs, which limits the level by it.
    _maxLevel = maxLevel;
    for (int i = 0; i < maxLevel; ++i) {
        // A maximum of 4 gives x = -24, -8, 8 and 24; a maximum of 0 gives no stars.
        const engine::Vec2 at(std::ceil(kStarSpacing * i - (maxLevel - 1) * 0.5f * kStarSpacing), 0);
        if (auto empty = ui_detail::framedSprite("popup_upgrade_star_empty.png", at)) addChild(empty);
        auto full = ui_detail::framedSprite("popup_upgrade_star_full.png", at);
        if (!full) continue;
        addChild(full);
        _fullStars.push_back(full);
    }
    updateCurrentLevel(currentLevel);
    return true;
}

void UpgradeProgressBar::updateCurrentLevel(int level) {
    // std::clamp needs its bounds in order, hence the inner max for a negative maximum.
    const int shown = std::clamp(level, 0, std::max(_maxLevel, 0));
    for (std::size_t i = 0; i < _fullStars.size(); ++i)
        _fullStars[i]->setVisible(int(i) < shown);
    // With a maximum of 5, level 7 is stored as 5, while -2 stays -2.
    _currentLevel = std::min(level, _maxLevel);
}
