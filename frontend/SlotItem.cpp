/*
 * Builds and animates one reel symbol from its prize info. init needs the prize to be set already
 * and hands over to createItem, which picks frame, tint and scale, adds the amount plate for real
 * prizes and records the picture's vertical scale. Stretch, pulse and flight preparation all work
 * from that recorded scale, not the current one, so repeated calls don't add up. Fillers can take
 * new random looks and are skipped by the fade; other symbols keep their picture and fade away
 * from the centre.
 */
#include "frontend/SlotItem.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "content/ZombieInfoForProducts.h"
#include "engine/actions/Actions.h"
#include "engine/labels/Label.h"
#include "ui/NumberBackground.h"

#include <cmath>
#include <cstdlib>

namespace {

using namespace engine;

constexpr float kFillerScale = 1.75f;
constexpr float kStretchFromRatio = 0.6f; // of full speed
constexpr float kHighlightScale = 1.1f;

// rand() / 2^31 kept in double: a float draw rounds some values across a picture or channel edge.
double unitDraw() {
    return double(std::rand()) / 2147483648.0;
}

// 155..255: a filler's channel, one draw.
uint8_t randomChannel() {
    return uint8_t(std::lround(255 - unitDraw() * 100));
}

// scale is an output, reset to 1 first; only machine parts change it. A part id other than 1 or 2
// gets the third part's picture, and a type without a case gets the no-win picture.
const char* prizeFrameName(const SlotPrizeInfo& prize, float& scale) {
    scale = 1;
    switch (prize.type) {
    case SlotPrizeTypeBlank: return "empty_general_hud.png";
    case SlotPrizeTypeStart: return "slot_first_object.png";
    case SlotPrizeTypeCash: return "cash_amount_icon_currency.png";
    case SlotPrizeTypePlutonium: return "premium_amount_icon_currency.png";
    case SlotPrizeTypeMachinePart:
        scale = 0.6f;
        return prize.partId == 1 ? "machine_part_1_big.png"
               : prize.partId == 2 ? "machine_part_2_big.png"
                                   : "machine_part_3_big.png";
    default: return "slot_no_win.png";
    }
}

} // namespace

std::shared_ptr<SlotItem> SlotItem::createWithPrizeInfo(const std::shared_ptr<SlotPrizeInfo>& prize) {
    auto item = gn_vantic_allocator<SlotItem>::alloc();
    if (!item->initWithPrizeInfo(prize)) return {};
    return item;
}

bool SlotItem::initWithPrizeInfo(const std::shared_ptr<SlotPrizeInfo>& prize) {
    _prizeInfo = prize;
    return init();
}

bool SlotItem::init() {
    if (!engine::Node::init() || !_prizeInfo) return false;
    createItem();
    return true;
}

void SlotItem::createItem() {
    if (_itemSprite) _itemSprite->removeFromParent();
    if (_amountLabel) _amountLabel->removeFromParent();
    if (_amountPlate) _amountPlate->removeFromParent();
    _amountLabel.reset();
    _amountPlate.reset();
    const SlotPrizeInfo& prize = *_prizeInfo;
    if (prize.type == SlotPrizeTypeBlurred) {
        // One draw picks the picture in five equal bands: 0.45 gives object 3, which is tinted at
        // random and may be mirrored, while 0.7 gives object 4 with its fixed tint.
        const double r = unitDraw();
        const bool mirrorable = r < 0.6;
        Color3B tint;
        if (r < 0.2)
            _frameName = "slot_blurred_object_1.png";
        else if (r < 0.4)
            _frameName = "slot_blurred_object_2.png";
        else if (r < 0.6)
            _frameName = "slot_blurred_object_3.png";
        else if (r < 0.8)
            _frameName = "slot_blurred_object_4.png";
        else
            _frameName = "slot_blurred_object_5.png";
        if (mirrorable) {
            // Separate statements fix the order of the three draws; as arguments of one Color3B
            // call their order would be unspecified.
            tint.r = randomChannel();
            tint.g = randomChannel();
            tint.b = randomChannel();
        } else {
            tint = r < 0.8 ? Color3B(255, 200, 0) : Color3B(100, 255, 70);
        }
        _itemSprite = GNUtils::createSpriteOrBlank(_frameName);
        _itemSprite->setColour(tint);
        _itemSprite->setScale(kFillerScale);
        _itemSprite->setScaleY(1);
        if (mirrorable) {
            if (unitDraw() < 0.5) _itemSprite->setScaleX(-_itemSprite->scaleX());
            if (unitDraw() < 0.5) _itemSprite->setScaleY(-_itemSprite->scaleY());
        }
    } else {
        float scale = 1;
        if (prize.type == SlotPrizeTypeZombies) {
            auto zombie = ZombieInfoForProducts::infoWithZombieId(ZombieIds(prize.zombieId));
            _frameName = zombie ? zombie->headFrame : "";
            scale = 0.9f;
        } else {
            _frameName = prizeFrameName(prize, scale);
        }
        _itemSprite = GNUtils::createSpriteOrBlank(_frameName);
        _itemSprite->setScale(scale);
    }
    addChild(_itemSprite);
    // Taken after the mirroring, so a vertically flipped filler records -1 and the speed stretch
    // keeps it flipped.
    _baseScale = _itemSprite->scaleY();
    if (prize.isPrize()) _createAmountPlate();
    // Run once the children are in place: updateAppearanceWithPositionRatio sets the opacity on
    // the symbol itself, and the picture, plate and label have to follow it.
    GNUtils::setCascadeOpacityEnabledForAllChildren(this, true);
}

void SlotItem::_createAmountPlate() {
    _amountLabel = gn_vantic_allocator<Label>::wrap(
        Label::createWithBMFont("number_font.fnt", GNUtils::sprintf("%d", _prizeInfo->amount), TextHAlign::Left));
    if (!_amountLabel) return;
    _amountLabel->setAnchorPoint(Vec2(0.5f, 0.46f));
    _amountLabel->setScale(0.7f);
    _amountLabel->setPosition(0, -30);
    // The plate is drawn at 0.6, so the label's drawn width is multiplied by 1 / 0.6 to match. A
    // label 40 wide is drawn 28 wide, giving 46.7 + 22 = 68.7, which shows as 41.2: the text plus
    // about 13.
    const float width = _amountLabel->contentSize().width * _amountLabel->scaleX() * 1.6666666f + 22;
    _amountPlate = NumberBackground::createWithType(NumberBackgroundTypes(5), NumberBackground::kAlignCentre, width);
    if (_amountPlate) {
        _amountPlate->updateOpacity(0.6f);
        _amountPlate->setScale(0.6f);
        _amountPlate->setPosition(_amountLabel->position());
        addChild(_amountPlate);
    }
    addChild(_amountLabel);
}

void SlotItem::newRandomAppearance() {
    if (prizeType() == SlotPrizeTypeBlurred) createItem();
}

// Above 0.6 of full speed the height grows evenly, reaching 1.3 times the base at full speed. A
// ratio of 0.8 adds 0.2 * 2.5 * 0.3 = 0.15, so 1.15 times.
void SlotItem::updateAppearanceWithSpeedRatio(float speedRatio) {
    if (!_itemSprite) return;
    const float b = _baseScale;
    _itemSprite->setScaleY(speedRatio < kStretchFromRatio ? b : b + (speedRatio - kStretchFromRatio) * 2.5f * b * 0.3f);
}

// Opacity rises evenly from 127 at closeness 0 to 255 at 0.8, where the formula meets the constant
// branch without a jump; 0.4 gives 0.75 * 255, cut to 191.
void SlotItem::updateAppearanceWithPositionRatio(float closeness) {
    if (prizeType() == SlotPrizeTypeBlurred) return;
    const float c = closeness;
    setOpacity(c > 0.8f ? 255 : uint8_t(std::trunc(((c - 0.2f) * 1.25f * 0.5f + 0.625f) * 255)));
}

void SlotItem::startHighlight() {
    if (!_itemSprite) return;
    const float b = _baseScale;
    Action* pulse = act::forever(act::sequence({act::sineInOut(act::scaleTo(0.3f, kHighlightScale * b)),
                                                act::sineInOut(act::scaleTo(0.3f, b))}));
    pulse->setTag(kHighlightTag);
    _itemSprite->run(pulse);
}

// The pulse is endless and drives the same scale, so it has to stop before the symbol grows to its
// flight size.
void SlotItem::prepareForTween() {
    if (_itemSprite) {
        _itemSprite->stopActionsWithTag(kHighlightTag);
        _itemSprite->run(act::sineInOut(act::scaleTo(0.5f, kHighlightScale * _baseScale)));
    }
    if (_glowHolder) {
        _glowHolder->stopAllActions();
        _glowHolder->run(act::sineInOut(act::scaleTo(0.5f, 0)));
    }
}

void SlotItem::showBgGlow() {
    if (!_prizeInfo->isPrize()) return;
    // The holder is scaled while the shine inside it turns, so prepareForTween can stop and shrink
    // the holder without ending the rotation.
    _glowHolder = GNUtils::createSpriteOrBlank("empty_general_hud.png");
    _glowHolder->setAnchorPoint(Vec2(0, 0));
    _glowHolder->setScale(0);
    addChild(_glowHolder, -1);
    _glowHolder->run(act::sequence(
        {act::sineOut(act::scaleTo(0.7f, 1.25f)), act::sineInOut(act::scaleTo(0.7f, 1))}));
    auto shine = GNUtils::createSpriteOrBlank("gameplay_end_plutonium_shine.png");
    shine->setScale(1.25f);
    shine->setOpacity(63);
    _glowHolder->addChild(shine.get());
    shine->run(act::forever(act::rotateBy(3, 360)));
}

std::shared_ptr<MiniGameSlotItem> MiniGameSlotItem::createWithPrizeInfo(
    const std::shared_ptr<MiniGameSlotPrizeInfo>& prize) {
    auto item = gn_vantic_allocator<MiniGameSlotItem>::alloc();
    if (!item->initWithPrizeInfo(prize)) return {};
    return item;
}
