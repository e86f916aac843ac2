/*
 * Builds a category tile and can grey it. createWithItemId stores the view through initWithItemId,
 * then init asks lookOf for that view's frames, placements and title key and adds the layers as
 * children. The parts disableButton changes later are kept in members, and any of them may be
 * empty if it could not be made.
 */
#include "frontend/ShopSelectButton.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "engine/nodes/FrameCache.h"
#include "ui/ScalableBgSprite.h"

#include <cmath>

namespace {

constexpr const char* kEmptyFrame = "empty_popup.png";
constexpr float kFaceWidth = 276;
constexpr float kFaceHeight = 244;
constexpr float kFaceCorner = 50;
const engine::Color3B kFaceColour(86, 86, 81);
const engine::Color3B kDisabledFaceColour(40, 40, 40);
constexpr uint8_t kGlowOpacity = 76;
constexpr float kShineOpacity = 0.15f;
constexpr float kDisabledTitleOpacity = 0.3f;
constexpr float kDisabledPictureOpacity = 0.6f;

// Placement is in the coordinates of the tile's children. The two scales are separate so that a
// shadow can be flattened, as with 0.5 across and 0.3 up.
struct Picture {
    const char* frame;
    engine::Vec2 position;
    float scaleX;
    float scaleY;
    float rotation;
    engine::Vec2 anchor;
};

struct TileLook {
    Picture icon;
    Picture second; // no frame: none
    const char* titleKey;
};

const engine::Vec2 kCentre(0.5f, 0.5f);

// A view without a case of its own, ShopViewMain included, gets the equipment look. A new category
// therefore needs a case here, or it shows up as another equipment tile.
TileLook lookOf(ShopViews view) {
    switch (view) {
    case ShopViewAccessories:
        return {{"accessories_cowboyhat.png", {0, 20}, 0.8f, 0.8f, 0, {0.548f, 0.64f}},
                {"shop_item_shadow.png", {0, -36}, 0.5f, 0.3f, 0, kCentre},
                "TEXT_ACCESSORIES_CATEGORY_RENAMED_TO_EXTRAS"};
    case ShopViewDrones:
        // The empty second picture has a null frame, which pictureOf turns into an empty pointer.
        return {{"droid_with_zombies_icon.png", {0, 28}, 0.65f, 0.65f, 0, kCentre}, {}, "TEXT_SHOP_BUTTON_TITLE_DRONES"};
    case ShopViewCurrency:
        return {{"currency_shop_plutonium_1.png", {-40, 0}, 0.8f, 0.8f, -10, kCentre},
                {"currency_shop_coins_1.png", {40, 0}, 0.8f, 0.8f, 0, kCentre},
                "TEXT_SHOP_BUTTON_TITLE_CURRENCY"};
    case ShopViewCoins:
        return {{"select_button_icon_coins.png", {0, 14}, 1, 1, 0, kCentre}, {}, "TEXT_SHOP_BUTTON_TITLE_COINS"};
    case ShopViewPremiumCurrency:
        return {{"select_button_icon_plutonium.png", {0, 14}, 1, 1, 0, kCentre}, {}, "TEXT_SHOP_BUTTON_TITLE_PLUTONIUM"};
    case ShopViewSqueezers:
        return {{"select_button_icon_squeezer.png", {0, 20}, 1, 1, 0, kCentre}, {}, "TEXT_SHOP_BUTTON_TITLE_SQUEEZERS"};
    default:
        return {{"equipment_icon_harpoon2.png", {0, 20}, 0.7f, 0.7f, 0, kCentre},
                {"shop_item_shadow.png", {0, -36}, 0.6f, 0.3f, 0, kCentre},
                "TEXT_SHOP_BUTTON_TITLE_EQUIPMENT"};
    }
}

std::shared_ptr<engine::Sprite> pictureOf(const Picture& picture) {
    if (!picture.frame) return {};
    auto sprite = GNUtils::createSprite(picture.frame, picture.position, 1, picture.anchor);
    if (!sprite) return {};
    sprite->setScaleX(picture.scaleX);
    sprite->setScaleY(picture.scaleY);
    sprite->setRotation(picture.rotation);
    return sprite;
}

std::shared_ptr<ScalableBgSprite> face(const char* family, float width, float height, float corner) {
    return ScalableBgSprite::createWithEmptySpriteName(kEmptyFrame, family, width, height, corner, "", 0);
}

// Scales the present opacity instead of setting a fixed one: 255 becomes 153, and a second call
// would bring that to 91. An empty pointer is passed over, as a tile may have one picture only.
void dim(const std::shared_ptr<engine::Sprite>& picture) {
    if (picture) picture->setOpacity(uint8_t(std::trunc(picture->opacity() / 255.0f * kDisabledPictureOpacity * 255)));
}

} // namespace

std::shared_ptr<ShopSelectButton> ShopSelectButton::createWithItemId(ShopViews view) {
    auto tile = gn_vantic_allocator<ShopSelectButton>::alloc();
    if (!tile->initWithItemId(view)) return {};
    return tile;
}

bool ShopSelectButton::initWithItemId(ShopViews view) {
    // Stored before init runs, because init picks the tile's look from it.
    _itemId = view;
    return init();
}

bool ShopSelectButton::init() {
    // The engine's frame init calls init again: take the frame by hand.
    engine::Frame* frame = engine::FrameCache::shared().frame(kEmptyFrame);
    // Only these failures stop the tile; a layer below that cannot be made is just left out.
    if (!frame || !engine::Sprite::init()) return false;
    setFrame(frame);
    setAnchorPoint(engine::Vec2(0, 0));

    const TileLook look = lookOf(_itemId);
    _icon = pictureOf(look.icon);
    _secondPicture = pictureOf(look.second);

    _colourBackground = face("tab_button_color", kFaceWidth, kFaceHeight, kFaceCorner);
    if (_colourBackground) {
        addChild(_colourBackground.get());
        _colourBackground->tintToColor(kFaceColour);
    }
    _border = face("tab_button_border", kFaceWidth, kFaceHeight, kFaceCorner);
    if (_border) addChild(_border.get());
    if (auto glow = GNUtils::createSprite("big_icon_glow.png", engine::Vec2(0, 10))) {
        glow->setOpacity(kGlowOpacity);
        addChild(glow.get());
    }
    if (_icon) addChild(_icon.get());
    if (_secondPicture) addChild(_secondPicture.get());

    _shine = face("tab_button_shine", 240, 208, 24);
    if (_shine) {
        // The shine is created at 240 by 208 and takes its final 252 by 80 here, so the sizes
        // given to face are not the ones shown.
        _shine->updateDimensionsWithWidth(252, 80);
        _shine->setPosition(0, 70);
        _shine->updateOpacity(kShineOpacity);
        addChild(_shine.get());
    }
    _title = TextContainer::create(TextManager::sharedManager()->localizedStringForKey(look.titleKey), TextStyleGrey,
                                   0.45f, true, 200, engine::TextHAlign::Center, engine::TextVAlign::Center);
    if (_title) {
        _title->setPosition(0, -70);
        addChild(_title.get());
    }
    return true;
}

// Title opacity and face colour are set to fixed values, while the pictures are dimmed from what
// they have. Border, glow and shine keep their look, and there is no counterpart here that brings
// the tile back.
void ShopSelectButton::disableButton() {
    if (_title) _title->updateOpacity(kDisabledTitleOpacity);
    if (_colourBackground) _colourBackground->tintToColor(kDisabledFaceColour);
    dim(_icon);
    dim(_secondPicture);
}
