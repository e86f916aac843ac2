#pragma once

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"

#include <memory>

// Helpers of the kiosk's object classes.
namespace kiosk_detail {

// Transparent frames of the kiosk atlas and of the interface atlas: containers are sprites of them.
constexpr const char* kKioskEmptyFrame = "empty_kiosk.png";
constexpr const char* kHudEmptyFrame = "empty_general_hud.png";

// One rand() over 2^31: a float in [0, 1).
float uniformDraw();

// A container: a sprite of the transparent frame with anchor (0, 0); empty when the frame is missing.
std::shared_ptr<engine::Sprite> emptyHolder(const char* frameName);

// A scale to (sx, sy) over the seconds, eased.
inline engine::ActionInterval* sineOutScale(float seconds, float sx, float sy) {
    return engine::act::sineOut(engine::act::scaleTo(seconds, sx, sy));
}
inline engine::ActionInterval* sineInOutScale(float seconds, float sx, float sy) {
    return engine::act::sineInOut(engine::act::scaleTo(seconds, sx, sy));
}

} // namespace kiosk_detail
