#pragma once

#include "app/Allocators.h"
#include "engine/actions/Actions.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Node.h"

#include <memory>
#include <string>

namespace ui_detail {

// A number in a bitmap font, left-aligned with no line-width limit; empty when the label cannot be made.
inline std::shared_ptr<engine::Label> bitmapNumberLabel(const std::string& font, const std::string& text) {
    return gn_vantic_allocator<engine::Label>::wrap(engine::Label::createWithBMFont(font, text));
}

// The counters' bounce of a number: to 1.1 x its base scale in 0.1 s and back in 0.15 s, replacing the last one.
inline void bounceNumber(engine::Node* number, float baseScale, int tag) {
    if (!number) return;
    number->stopActionsWithTag(tag);
    number
        ->run(engine::act::sequence({
            engine::act::sineOut(engine::act::scaleTo(0.1f, baseScale * 1.1f)),
            engine::act::sineInOut(engine::act::scaleTo(0.15f, baseScale)),
        }))
        ->setTag(tag);
}

// The counters' slide of an element: 0.2 s eased out, replacing the last one.
inline void slideTo(engine::Node* element, const engine::Vec2& target, int tag) {
    if (!element) return;
    element->stopActionsWithTag(tag);
    element->run(engine::act::sineOut(engine::act::moveTo(0.2f, target)))->setTag(tag);
}

} // namespace ui_detail
