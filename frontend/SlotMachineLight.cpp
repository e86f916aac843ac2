/*
 * Runs a lamp from its on flag alone: the switch methods only set the flag, and update draws both
 * pictures from it once a frame, so several switches within one frame show just the last. One
 * template builds both classes. The light's type has to be stored before init, which picks the
 * pictures by it.
 */
#include "frontend/SlotMachineLight.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"

#include <cmath>

namespace {

constexpr int kAfterGlowFrames = 2;

template <typename Light> std::shared_ptr<Light> makeLight(bool isSignLight) {
    auto light = gn_vantic_allocator<Light>::alloc();
    if (!light->initWithType(isSignLight)) return {};
    return light;
}

} // namespace

std::shared_ptr<SlotMachineLight> SlotMachineLight::createWithType(bool isSignLight) {
    return makeLight<SlotMachineLight>(isSignLight);
}

std::shared_ptr<SlotMachineLight> SlotMachineLight::create() {
    return createWithType(false);
}

bool SlotMachineLight::initWithType(bool isSignLight) {
    _isSignLight = isSignLight;
    return init();
}

bool SlotMachineLight::init() {
    if (!engine::Node::init()) return false;
    _offSprite = GNUtils::createSpriteOrBlank(_isSignLight ? "slot_sign_light_off.png" : "slot_lock_light_off.png");
    _onSprite = GNUtils::createSpriteOrBlank(_isSignLight ? "slot_sign_light_on.png" : "slot_lock_light_on.png");
    if (!_offSprite || !_onSprite) return false;
    addChild(_offSprite);
    addChild(_onSprite);
    _onSprite->setVisible(false);
    _isOn = false;
    _fadeCounter = 0;
    scheduleFrameUpdate();
    return true;
}

void SlotMachineLight::update(float) {
    if (_isOn) {
        _onSprite->setVisible(true);
        _fadeCounter = kAfterGlowFrames;
        _offSprite->setVisible(false);
        _onSprite->setOpacity(255);
        return;
    }
    _offSprite->setVisible(true);
    // Once switched off, the counter falls from 2 to 1 and then 0, giving opacity 127 and 0. The
    // third frame takes it below 0, puts it back to 0 and hides the picture.
    if (--_fadeCounter < 0) {
        _fadeCounter = 0;
        _onSprite->setVisible(false);
    }
    _onSprite->setOpacity(uint8_t(std::trunc(_fadeCounter * 0.5f * 255)));
}

std::shared_ptr<MiniGameSlotMachineLight> MiniGameSlotMachineLight::createWithType(bool isSignLight) {
    return makeLight<MiniGameSlotMachineLight>(isSignLight);
}

std::shared_ptr<MiniGameSlotMachineLight> MiniGameSlotMachineLight::create() {
    return createWithType(false);
}
