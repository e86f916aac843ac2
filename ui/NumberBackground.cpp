/*
 * Builds a number plate from two caps and a slice, taking frames and measurements from a table
 * indexed by style. The factory makes the sprite from the blank frame, then _init adds the pieces
 * as children and hands over to updateWidth, which places all three. Later width changes go
 * through the same method, so the layout rules live in one place. A piece whose frame gives no
 * sprite is left out and the rest still work.
 */
#include "ui/NumberBackground.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>

namespace {

// What one style needs: its three frames, the unscaled width of the slice frame, the width of a
// cap, and whether a requested width already counts both caps.
struct PlateStyle {
    const char* blankFrame;
    const char* borderFrame;
    const char* sliceFrame;
    float sliceFrameWidth;
    float capWidth;
    bool capsIncluded;
};

const PlateStyle kHud{"empty_hud.png", "number_background_border.png", "number_background_slice.png", 5, 17, false};
const PlateStyle kKiosk{
    "empty_kiosk.png", "machine_capacity_background_border.png", "machine_capacity_background_slice.png", 10, 14, true};
const PlateStyle kSmall{
    "empty_general_hud.png", "number_background_border_small.png", "number_background_slice_small.png", 10, 14, false};
const PlateStyle kPopupSmall{"empty_popup.png",
                             "number_background_border_small_popup.png",
                             "number_background_slice_small_popup.png",
                             10,
                             14,
                             false};

// By NumberBackgroundTypes value.
const PlateStyle kStyles[] = {
    kHud,
    kHud,
    {"empty_world_map_hud.png", "number_background_border_world_map.png", "number_background_slice_world_map.png", 5,
     17, false},
    kSmall,
    {kSmall.blankFrame, kSmall.borderFrame, kSmall.sliceFrame, 10, 14, true},
    {"empty_general_hud.png", "number_background_border_medium.png", "number_background_slice_medium.png", 10, 14,
     true},
    kKiosk,
    {"empty_general_hud.png", "special_order_reward_bg_end.png", "special_order_reward_bg_slice.png", 10, 13, false},
    kPopupSmall,
    {kPopupSmall.blankFrame, kPopupSmall.borderFrame, kPopupSmall.sliceFrame, 10, 14, true},
    kKiosk,
    kKiosk,
    {"empty_popup.png", "number_background_machine_border_small.png", "number_background_machine_slice_small.png", 10,
     14, true},
    {"empty_popup.png", "number_background_machine_border_medium.png", "number_background_machine_slice_medium.png", 10,
     14, true},
};

// Values outside the table, negative ones included, fall back to the first entry, so a new style
// needs its row at the index equal to its enum value.
const PlateStyle& styleOf(NumberBackgroundTypes style) {
    const int index = static_cast<int>(style);
    if (index < 0 || index >= static_cast<int>(std::size(kStyles))) return kStyles[0];
    return kStyles[index];
}

std::shared_ptr<engine::Sprite> capOf(const std::string& frame) {
    std::shared_ptr<engine::Sprite> cap = GNUtils::createSprite(frame);
    if (cap) {
        // The anchor is the middle of the right edge, so a cap's position is the point where it
        // meets the slice.
        cap->setAnchorPoint(engine::Vec2(1, 0.5f));
        cap->setOpacity(NumberBackground::kPieceOpacity);
    }
    return cap;
}

// Clamps before the cast, which would otherwise be undefined for ratios out of range. The fraction
// is dropped: 0.5 gives 127.
uint8_t opacityOf(float ratio) {
    return static_cast<uint8_t>(std::clamp(ratio, 0.0f, 1.0f) * 255);
}

} // namespace

std::shared_ptr<NumberBackground> NumberBackground::createWithType(NumberBackgroundTypes style, int alignment,
                                                                   float width) {
    const PlateStyle& look = styleOf(style);
    auto plate = gn_vantic_allocator<NumberBackground>::alloc();
    if (!plate->initWithFrameName(look.blankFrame)) return {};
    plate->_init(look.blankFrame, look.borderFrame, look.sliceFrame, look.sliceFrameWidth, look.capWidth,
                 look.capsIncluded, alignment, width);
    return plate;
}

std::shared_ptr<NumberBackground> NumberBackground::createWithType(NumberBackgroundTypes style,
                                                                   engine::TextHAlign alignment, float width) {
    return createWithType(style, static_cast<int>(alignment), width);
}

bool NumberBackground::_init(const std::string&, const std::string& borderFrame, const std::string& sliceFrame,
                             float sliceFrameWidth, float capWidth, bool capsIncluded, int alignment, float width) {
    _sliceFrameWidth = sliceFrameWidth;
    _capWidth = capWidth;
    _capsIncluded = capsIncluded;
    _alignment = alignment;
    setAnchorPoint(engine::Vec2(0, 0));

    _leftCap = capOf(borderFrame);
    if (_leftCap) addChild(_leftCap);
    _rightCap = capOf(borderFrame);
    if (_rightCap) {
        addChild(_rightCap);
        // Mirrors the shared border frame about its anchor, so this cap runs to the right of the
        // seam while the left one runs to the left.
        _rightCap->setScaleX(-1);
    }
    _slice = GNUtils::createSprite(sliceFrame);
    if (_slice) {
        _slice->setOpacity(kPieceOpacity);
        // The slice is stretched from its aligned end, so this anchor must agree with the position
        // updateWidth gives it. An alignment that is neither left nor right counts as centred in
        // both places.
        const float anchorX = alignment == kAlignLeft ? 0 : alignment == kAlignRight ? 1 : 0.5f;
        _slice->setAnchorPoint(engine::Vec2(anchorX, 0.5f));
        addChild(_slice);
    }
    // Comes last because it needs the pieces, the measurements and the alignment set above.
    updateWidth(width);
    return true;
}

// Works out the slice width s and puts the caps at its ends. With caps of 14 counted in and a
// slice frame 10 wide, a width of 80 gives s = 52 and a scale of 5.2. Aligned left, the left cap
// and the slice sit at 14 and the right cap at 66, so the plate spans 0 to 80.
void NumberBackground::updateWidth(float width) {
    // Rounding comes before the even test: 80.6 becomes 81, and a centred plate then takes 82.
    float w = std::round(width);
    // Centred plates keep halves on whole points.
    if (_alignment == kAlignCentre && w > 0 && std::fmod(w, 2.0f) != 0) w += 1;
    const float b = _capWidth;
    const float s = _capsIncluded ? w - 2 * b : w;
    if (_slice) _slice->setScaleX(_sliceFrameWidth != 0 ? s / _sliceFrameWidth : 0);

    // Starts from the centred layout, which the two branches replace.
    float leftX = -s / 2, sliceX = 0, rightX = s / 2;
    if (_alignment == kAlignLeft) {
        leftX = sliceX = b;
        rightX = b + s;
    } else if (_alignment == kAlignRight) {
        // Mirror image of the left case: with s = 52 and b = 14 the left cap sits at -66, the
        // slice and right cap at -14, and the plate ends at the origin.
        leftX = -s - b;
        sliceX = rightX = -b;
    }
    if (_leftCap) _leftCap->setPosition(leftX, 0);
    if (_slice) _slice->setPosition(sliceX, 0);
    if (_rightCap) _rightCap->setPosition(rightX, 0);
    // Kept without the caps, since currentWidth adds both of them back whichever way the width was
    // given.
    _sliceWidth = s;
}

void NumberBackground::updateOpacity(float ratio) {
    const uint8_t opacity = opacityOf(ratio);
    for (engine::Sprite* piece : {_leftCap.get(), _rightCap.get(), _slice.get()})
        if (piece) piece->setOpacity(opacity);
}

void NumberBackground::updateOpacity(float ratio, float duration) {
    const uint8_t opacity = opacityOf(ratio);
    // Each piece gets a fade action of its own, running to the same target.
    for (engine::Sprite* piece : {_leftCap.get(), _rightCap.get(), _slice.get()})
        if (piece) piece->run(engine::act::fadeTo(duration, opacity));
}
