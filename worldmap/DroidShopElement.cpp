/*
 * Lays out a shop entry for one droid type: the buy button, an icon and an owned/maximum count on
 * a plate. The parts are created once, and updateState then places them from right to left. It can
 * be called again whenever the count or the player's level changes, as it recomputes everything
 * from the game data.
 */
#include "worldmap/DroidShopElement.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "engine/labels/Label.h"
#include "state/GameData.h"
#include "ui/ButtonGraphics.h"
#include "ui/NumberBackground.h"

using engine::Vec2;

namespace {
constexpr int kPlusButtonLevel = 7;
} // namespace

std::shared_ptr<DroidShopElement> DroidShopElement::createWithBuyButtonGraphics(
    const std::shared_ptr<ButtonGraphics>& graphics) {
    auto element = gn_vantic_allocator<DroidShopElement>::alloc();
    if (!element->initWithFrameName("world_map_empty.png") || !element->initWithBuyButtonGraphics(graphics)) return {};
    return element;
}

bool DroidShopElement::initWithBuyButtonGraphics(const std::shared_ptr<ButtonGraphics>& graphics) {
    // The button is required, since updateState uses it unchecked; the plate, icon and label may
    // be missing.
    if (!graphics) return false;
    setAnchorPoint(Vec2(0, 0));
    _buttonGraphics = graphics;
    _droidType = GameData::sharedData()->droidTypeForWorldTheme(0);
    _countPlate = NumberBackground::createWithType(NumberBackgroundTypes(9), engine::TextHAlign::Center,
                                                   graphics->buttonRect.size.width - 4);
    if (_countPlate) addChild(_countPlate);
    _droidIcon = GNUtils::createSprite(DroidInfo::droidIconFrameWithDroidType(_droidType));
    if (_droidIcon) addChild(_droidIcon);
    _countLabel = gn_vantic_allocator<engine::Label>::wrap(engine::Label::createWithBMFont("double_font.fnt", "", engine::TextHAlign::Left));
    if (_countLabel) {
        addChild(_countLabel);
        _countLabel->setAnchorPoint(Vec2(0.5f, 0.4f));
        _countLabel->setScale(0.4f);
    }
    // Drawn over the plate, the icon and the label.
    graphics->removeFromParent(false);
    addChild(graphics);
    updateState();
    return true;
}

DroidShopElement::~DroidShopElement() = default;

void DroidShopElement::updateState() {
    auto game = GameData::sharedData();
    const int owned = game->currentDroidCountForDroidType(_droidType, false);
    const int max = DroidInfo::maxDroidCountWithDroidType(_droidType);
    if (_countLabel) _countLabel->setString(GNUtils::sprintf("%d/%d", owned, max));
    const engine::Size size = _buttonGraphics->buttonRect.size;
    _buttonGraphics->setVisible(true);
    const float y = -0.5f * size.height;
    float x = 0;
    // The button shows only while another droid can be owned and the level is at least 7.
    // Otherwise x stays 0 and the rest moves right into its place.
    if (owned < max && game->playerLevel() >= kPlusButtonLevel) {
        x = -size.width;
    } else {
        _buttonGraphics->setVisible(false);
    }
    _buttonGraphics->setPosition(-0.5f * size.width, y);
    // With a button 60 by 40, the icon sits at (-120, -26); without it, at (-60, -26).
    const Vec2 icon(x - 60, y - 6);
    if (_droidIcon) _droidIcon->setPosition(icon);
    // Measured after the new text is set, so the plate fits it: a label 30 wide gives a plate of
    // 80.
    const float labelWidth = _countLabel ? _countLabel->contentSize().width * _countLabel->scale() : 0;
    const float plateWidth = labelWidth + 50;
    const Vec2 plate(icon.x - 0.5f * plateWidth, y);
    if (_countPlate) {
        _countPlate->updateWidth(plateWidth);
        _countPlate->setPosition(plate);
    }
    if (_countLabel) _countLabel->setPosition(plate.x - 15, plate.y);
}
