#include "hud/HealthBar.h"

#include "app/Allocators.h"
#include "engine/nodes/FrameCache.h"

std::shared_ptr<HealthBar> HealthBar::create() {
    auto bar = gn_vantic_allocator<HealthBar>::alloc();
    if (!bar->init()) return {};
    return bar;
}

bool HealthBar::init() {
    engine::Frame* frame = engine::FrameCache::shared().frame("empty.png");
    if (!frame || !engine::Sprite::init()) return false;
    setFrame(frame);
    setAnchorPoint(engine::Vec2(0, 0));
    return true;
}

void HealthBar::createHealhBarWithMaxHealth(int maxHealth, bool red) {
    if (_barRemoved || _barCreated) return;
    _barCreated = true;
    _redDots = red;
    _maxHealth = maxHealth;
    _currentHealth = maxHealth;
}

void HealthBar::updateCurrentHealthWithHealth(int health) {
    if (_barRemoved) return;
    _currentHealth = health;
}

void HealthBar::removeHealthBar() {
    if (_barRemoved) return;
    _barRemoved = true;
    removeFromParent();
}
