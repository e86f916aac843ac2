/*
 * Adds star rows, an arrow, a buy text and a locked look to the base button. Construction places
 * all of these, and the three updateAs methods then switch between looks purely by visibility.
 * Each of them sets the same six nodes, so the looks can follow one another in any order. Star
 * count and golden count are handled separately from the look.
 */
#include "ui/MachineBuildButton.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "engine/nodes/Sprite.h"
#include "ui/ScalableBgSprite.h"
#include "ui/detail/NodeVisibility.h"

#include <cmath>

namespace {

// Droid-popup rows of accessories: no upgrade arrow, the row centred.
constexpr int kAccessoryRowType = 11;
constexpr float kStarScale = 0.8f;
constexpr float kDefaultStarOffsetX = 15;
// Face height and the room beside the star row, with and without the arrow.
constexpr float kFaceHeight = 52;
constexpr float kRoomWithArrow = 58;
constexpr float kRoomWithoutArrow = 26;

// The arrow sits left of a row of up to five stars.
engine::Vec2 arrowPosition(float spacing, int starCount) {
    // Fewer stars make a shorter row, so the arrow moves right to stay beside it: at spacing 13,
    // five stars give x = -37 and three give 13 - 37 = -24.
    return {spacing * (5 - starCount) * 0.5f - 37, 0};
}

} // namespace

std::shared_ptr<MachineBuildButton> MachineBuildButton::createWithUpgradeButtonType(ButtonGraphicTypes type,
                                                                                    int starCount) {
    std::shared_ptr<MachineBuildButton> button = gn_vantic_allocator<MachineBuildButton>::alloc();
    if (!button->initWithUpgradeButtonType(type, starCount)) return {};
    return button;
}

bool MachineBuildButton::initWithUpgradeButtonType(ButtonGraphicTypes type, int starCount) {
    // The base must be set up first: the icon and text layers used below belong to it.
    if (!initWithType(type, std::string())) return false;
    _fullStars.clear();
    _emptyStars.clear();
    _upgradeType = type;
    _starSpacing = kStarSpacing;
    _starOffsetX = kDefaultStarOffsetX;

    if (type == kAccessoryRowType) {
        _starOffsetX = 0;
    } else {
        _upgradeIcon = GNUtils::createSprite("upgrade_icon.png", arrowPosition(kStarSpacing, starCount), 0.8f);
        if (_upgradeIcon && _iconLayer) _iconLayer->addChild(_upgradeIcon.get());
    }
    // The row is centred on the offset: three stars at spacing 13 and offset 15 stand at 2, 15 and
    // 28.
    for (int i = 0; i < starCount; ++i)
        _addStar(std::ceil(_starOffsetX + _starSpacing * i - (starCount - 1) * 0.5f * _starSpacing), 1);

    _lockPlate =
        ScalableBgSprite::createWithEmptySpriteName("empty_general_hud.png", "generic_button_bg", 140, 70, 24, 0);
    if (_lockPlate) {
        // The plate and the unlock text hang on the button itself, not on its layers, because the
        // locked look hides the face and both layers.
        addChild(_lockPlate);
        _lockPlate->tintToColor(engine::Color3B(0, 0, 0));
        _lockPlate->updateOpacity(0.3f);
    }
    const auto centre = engine::TextHAlign::Center;
    const auto middle = engine::TextVAlign::Center;
    _unlockText = TextContainer::create("", TextStyleGrey, 0.28f, true, 118, 0, centre, middle);
    if (_unlockText) addChild(_unlockText);
    _buyText = TextContainer::create(TextManager::sharedManager()->localizedStringForKey("TEXT_SHOP_BUY_ITEM"),
                                     TextStyleGrey, 0.4f, true, 118, centre, middle);
    if (_buyText && _textLayer) _textLayer->addChild(_buyText.get());
    return true;
}

void MachineBuildButton::_addStar(float x, float scaleX) {
    if (!_iconLayer) return;
    // The empty star is added before the golden one at the same x, so the golden star covers it
    // and hiding it reveals the empty one.
    for (auto* stars : {&_emptyStars, &_fullStars}) {
        const bool golden = stars == &_fullStars;
        auto star = GNUtils::createSprite(golden ? "small_upgrade_star_full.png" : "small_upgrade_star_empty.png",
                                          engine::Vec2(x, 0), kStarScale);
        if (!star) continue;
        // Squeezed rows narrow the stars in x only; their height keeps the normal scale.
        star->setScaleX(scaleX * kStarScale);
        _iconLayer->addChild(star.get());
        stars->push_back(star);
    }
}

// The new golden stars do not inherit the visibility set by updateGoldenStarsToCount, so call that
// again after a rebuild.
void MachineBuildButton::updateMaxStarsCount(int count) {
    for (auto* stars : {&_emptyStars, &_fullStars}) {
        for (const auto& star : *stars)
            star->removeFromParent();
        stars->clear();
    }
    const float rowWidth = kStarSpacing * count;
    // 14 stars would take 182 points, so fit is 142 / 182 = 0.78 and the spacing rounds to 10.
    // With the arrow's room the face is then 140 + 58 = 198 wide.
    const float fit = rowWidth > kMaxStarRowWidth ? kMaxStarRowWidth / rowWidth : 1;
    const float spacing = std::round(kStarSpacing * fit);
    for (int i = 0; i < count; ++i)
        _addStar(std::ceil(spacing * i - (count - 1) * 0.5f * spacing + _starOffsetX), fit);
    if (_upgradeIcon) _upgradeIcon->setPosition(arrowPosition(spacing, count));
    const float room = _upgradeType == kAccessoryRowType ? kRoomWithoutArrow : kRoomWithArrow;
    updateWidth(spacing * count + room, kFaceHeight);
}

void MachineBuildButton::updateGoldenStarsToCount(int count) {
    // A count of 0 hides all golden stars, and one above the row's size shows them all.
    for (std::size_t i = 0; i < _fullStars.size(); ++i)
        _fullStars[i]->setVisible(static_cast<int>(i) < count);
}

void MachineBuildButton::updateAsNormal() {
    ui_detail::setNodesVisible({buttonNode.get(), _iconLayer.get(), _textLayer.get()}, true);
    ui_detail::setNodesVisible({_unlockText.get(), _buyText.get(), _lockPlate.get()}, false);
}

void MachineBuildButton::updateAsNotBought() {
    // The buy text is a child of the text layer, so both must be visible for it to show.
    ui_detail::setNodesVisible({buttonNode.get(), _textLayer.get(), _buyText.get()}, true);
    ui_detail::setNodesVisible({_iconLayer.get(), _unlockText.get(), _lockPlate.get()}, false);
}

void MachineBuildButton::updateAsUnlockedAtLevel(int level) {
    ui_detail::setNodesVisible({buttonNode.get(), _iconLayer.get(), _textLayer.get(), _buyText.get()}, false);
    ui_detail::setNodesVisible({_lockPlate.get(), _unlockText.get()}, true);
    if (!_unlockText) return;
    const std::string text =
        TextManager::sharedManager()->localizedStringForKey("TEXT_KIOSK_SQUEEZER_UNLOCKS_AT_LEVEL");
    _unlockText->updateText(GNUtils::textWithNumber(text, level));
}
