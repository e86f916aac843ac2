/*
 * Hangs a text label on a blank sprite and rewrites it only when the string differs from the one
 * last stored.
 */
#include "worldmap/DroidStatusText.h"

#include "app/Allocators.h"
#include "app/TextContainer.h"
#include "app/TextStyles.h"

std::shared_ptr<DroidStatusText> DroidStatusText::create() {
    std::shared_ptr<DroidStatusText> status = gn_vantic_allocator<DroidStatusText>::alloc();
    if (!status->initWithFrameName("world_map_empty.png")) return {};
    status->setAnchorPoint(engine::Vec2(0, 0));
    status->_label = TextContainer::create("", TextStyles(4), 0.4f, false);
    if (status->_label) {
        status->_label->setPosition(0, 20);
        status->addChild(status->_label);
    }
    return status;
}

DroidStatusText::~DroidStatusText() = default;

void DroidStatusText::updateText(const std::string& text) {
    // Callers may pass the text again and again: an equal string returns before the label is
    // touched.
    if (text == _text) return;
    _text = text;
    if (_label) _label->updateText(text);
}
