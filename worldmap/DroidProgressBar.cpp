/*
 * Builds a progress bar from a blank node holding a container with a background and a fill. Hiding
 * the container and hiding the whole node are separate switches, and the bar shows only when both
 * are on.
 */
#include "worldmap/DroidProgressBar.h"

#include "app/Allocators.h"

#include <algorithm>
#include <cmath>

namespace {
const char* const kBlankFrame = "world_map_empty.png";
}

std::shared_ptr<DroidProgressBar> DroidProgressBar::create() {
    std::shared_ptr<DroidProgressBar> bar = gn_vantic_allocator<DroidProgressBar>::alloc();
    if (!bar->initWithFrameName(kBlankFrame) || !bar->initBar()) return {};
    return bar;
}

DroidProgressBar::~DroidProgressBar() {
    // Balances the retain calls in initBar, which keep these raw pointers valid apart from the
    // node tree.
    if (_container) _container->release();
    if (_fill) _fill->release();
}

bool DroidProgressBar::initBar() {
    setAnchorPoint(engine::Vec2(0, 0));
    _container = engine::Sprite::createWithFrameName(kBlankFrame);
    // Only the container is required; a missing background or fill leaves a bar that still works.
    if (!_container) return false;
    _container->retain();
    _container->setAnchorPoint(engine::Vec2(0, 0));
    addChild(_container);
    if (engine::Sprite* background = engine::Sprite::createWithFrameName("droid_progress_bg_2.png"))
        _container->addChild(background);
    if (engine::Sprite* fillSprite = engine::Sprite::createWithFrameName("droid_progress_fill_2.png")) {
        _fill = engine::ProgressFill::create(fillSprite);
        if (_fill) {
            _fill->retain();
            _fill->setType(engine::ProgressFill::Type::Bar);
            // Anchored at the left edge and changing only in width.
            _fill->setMidpoint(engine::Vec2(0, 0.5f));
            _fill->setBarChangeRate(engine::Vec2(1, 0));
            _fill->setPercentage(0);
            _container->addChild(_fill);
        }
    }
    return true;
}

void DroidProgressBar::updateProgressWithRatio(float ratio) {
    if (!_fill) return;
    // Rounded down, so 0.999 shows 99 and only a full ratio shows 100.
    _fill->setPercentage(std::clamp(std::floor(ratio * 100), 0.0f, 100.0f));
}

void DroidProgressBar::updateToLandedState() {
    _container->setVisible(false);
    updateProgressWithRatio(0);
}

void DroidProgressBar::updateToNormalState() {
    _container->setVisible(true);
}
