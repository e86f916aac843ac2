/*
 * Shows the owned amounts of three machine parts, each as a plate, icon and number in its own
 * group. updateCurrencyLabels is the centre: it reads GameData, holds back the pending amounts,
 * fits the plates and then lays out the row. _addDelayed raises a pending amount without touching
 * the labels, and _applyDelayed releases it and refreshes. The tween methods slide the whole
 * indicator between two stored positions.
 */
#include "ui/MachinePartsIndicator.h"

#include "app/GNUtils.h"
#include "state/GameData.h"
#include "ui/NumberBackground.h"
#include "ui/detail/CounterMotion.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const kIconFrames[MachinePartsIndicator::kPartCount] = {
    "machine_part_1_amount_icon.png", "machine_part_2_amount_icon.png", "machine_part_3_amount_icon.png"};
constexpr float kPlateGap = 20;
constexpr float kRowStartX = 4;

int ownedAmount(int part) {
    std::shared_ptr<GameData> game = GameData::sharedData();
    switch (part) {
    case 0:
        return game->currentMachinePart1Amount();
    case 1:
        return game->currentMachinePart2Amount();
    default:
        return game->currentMachinePart3Amount();
    }
}

} // namespace

std::shared_ptr<MachinePartsIndicator> MachinePartsIndicator::createWithHiddenPosition(const engine::Vec2& hidden,
                                                                                       const engine::Vec2& open) {
    auto indicator = gn_vantic_allocator<MachinePartsIndicator>::alloc();
    if (!indicator->initWithHiddenPosition(hidden, open)) return {};
    return indicator;
}

bool MachinePartsIndicator::initWithHiddenPosition(const engine::Vec2& hidden, const engine::Vec2& open) {
    _hiddenPosition = hidden;
    _popupOpenPosition = open;
    // The mode must be set before init, which already lays out the row through
    // updateCurrencyLabels.
    _layoutMode = 0;
    if (!init()) return false;
    setPosition(hidden);
    // The flag matches the starting place, so the first tweenToPopupOpenPosition moves and a
    // tweenToHidePosition before it does nothing.
    _atHiddenPosition = true;
    return true;
}

std::shared_ptr<MachinePartsIndicator> MachinePartsIndicator::create() {
    auto indicator = gn_vantic_allocator<MachinePartsIndicator>::alloc();
    indicator->_layoutMode = 0;
    if (!indicator->init()) return {};
    return indicator;
}

std::shared_ptr<MachinePartsIndicator> MachinePartsIndicator::createWithGameplayPosition(const engine::Vec2& point) {
    auto indicator = gn_vantic_allocator<MachinePartsIndicator>::alloc();
    if (!indicator->initWithGameplayPosition(point)) return {};
    return indicator;
}

bool MachinePartsIndicator::initWithGameplayPosition(const engine::Vec2&) {
    _layoutMode = 1;
    return init();
}

bool MachinePartsIndicator::init() {
    if (!engine::Sprite::init()) return false;
    _labelScale = 0.4f;
    _iconInset = 20;
    _labelInset = 50;
    for (int n = 0; n < kPartCount; ++n) {
        Part& part = _parts[n];
        part.group = gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
        if (!part.group) return false;
        addChild(part.group);
        // The later groups copy the first one's height; their x is only provisional until
        // updateCurrencyLabels sets it.
        part.group->setPosition(n == 0 ? engine::Vec2(0, -21) : _parts[0].group->position());

        part.plate = NumberBackground::createWithType(NumberBackgroundTypeSmall, NumberBackground::kAlignRight, 100);
        if (part.plate) {
            part.group->addChild(part.plate.get());
            part.plate->setPosition(0, 0);
        }
        part.icon = GNUtils::createSprite(kIconFrames[n], engine::Vec2(-20, 0), 1);
        if (part.icon) part.group->addChild(part.icon.get());
        part.label = ui_detail::bitmapNumberLabel("double_font.fnt", "");
        if (part.label) {
            part.group->addChild(part.label.get());
            part.label->setPosition((part.plate ? part.plate->position().x : 0) - _labelInset, 0);
            // Anchored at its right end, the number grows leftwards and keeps its distance from
            // the icon.
            part.label->setAnchorPoint(engine::Vec2(1.0f, 0.4f));
            part.label->setScale(_labelScale);
        }
    }
    updateCurrencyLabels();
    return true;
}

void MachinePartsIndicator::updateCurrencyLabels() {
    float widths[kPartCount] = {};
    for (int n = 0; n < kPartCount; ++n) {
        Part& part = _parts[n];
        // Pending parts are already owned but not shown yet: 12 owned with 5 pending reads 7. The
        // floor at 0 covers parts spent in the meantime.
        if (part.label) part.label->setString(GNUtils::sprintf("%d", std::max(0, ownedAmount(n) - part.pending)));
        if (part.plate && part.label) {
            const float c = part.plate->capWidth();
            // The plate takes the scaled text width plus the label and icon insets, each less one
            // cap width. It must be resized before its width is read for the row.
            part.plate->updateWidth(part.label->contentSize().width * part.label->scaleX() + (_labelInset - c) +
                                    (_iconInset - c));
        }
        widths[n] = part.plate ? part.plate->currentWidth() : 0;
    }
    // Each group's x is the right end of its plate.
    float x = widths[0] + kRowStartX;
    // Mode 1 centres the row on the node: widths 80, 90 and 100 with two gaps make 310, so the
    // right ends fall at -75, 35 and 155 and the row spans -155 to 155. Otherwise the row starts
    // at x = 4 and the first right end is 84.
    if (_layoutMode == 1) x = widths[0] - std::round((widths[0] + widths[1] + widths[2] + 2 * kPlateGap) * 0.5f);
    for (int n = 0; n < kPartCount; ++n) {
        if (n > 0) x += widths[n] + kPlateGap;
        if (_parts[n].group) _parts[n].group->setPositionX(x);
    }
}

engine::Vec2 MachinePartsIndicator::_partPosition(int part) const {
    const Part& p = _parts[part];
    // Without a group or icon, the indicator's own origin stands in as the world position.
    if (!p.group || !p.icon) return toWorld(engine::Vec2());
    return p.group->toWorld(p.icon->position());
}

void MachinePartsIndicator::_addDelayed(int part, int amount) {
    // Zero and negative amounts are ignored, so this call can never lower what is pending.
    if (amount >= 1) _parts[part].pending += amount;
}

void MachinePartsIndicator::_applyDelayed(int part, int amount) {
    Part& p = _parts[part];
    // Releasing more than is pending stops at 0; a negative rest would show more parts than are
    // owned. With 12 owned and 5 pending, releasing 2 leaves 3 and the label goes from 7 to 9.
    p.pending = std::max(0, p.pending - amount);
    ui_detail::bounceNumber(p.label.get(), _labelScale, kBounceTag);
    updateCurrencyLabels();
}

void MachinePartsIndicator::tweenElement(engine::Node* element, const engine::Vec2& target) {
    ui_detail::slideTo(element, target, kSlideTag);
}

void MachinePartsIndicator::tweenToHidePosition() {
    if (_atHiddenPosition) return;
    tweenElement(this, _hiddenPosition);
    // The flag flips when the slide starts, not when it ends, so a repeated call is ignored and an
    // opposite call can turn the indicator back midway.
    _atHiddenPosition = true;
}

void MachinePartsIndicator::tweenToPopupOpenPosition() {
    if (!_atHiddenPosition) return;
    tweenElement(this, _popupOpenPosition);
    _atHiddenPosition = false;
}
