/*
 * Builds the detail page for the accessory on the selected shop tab. The item is first sorted into
 * a page kind, and that kind sets the size and place of the plate, the text on or above it and the
 * button that is made. The figure is drawn first, then the panel, the plate with the bonus text
 * and the controls. Controls are created first and hidden afterwards according to ownership and
 * page kind, so the last part of the page method decides what the player can press.
 */
#include "frontend/ShopScreen.h"

#include "app/GNUtils.h"
#include "app/GameSettings.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "content/ItemsInfo.h"
#include "frontend/ShopTabButton.h"
#include "state/GameData.h"
#include "state/GameDataForAccessory.h"
#include "state/GameDataForRankInfo.h"
#include "ui/BuyButton.h"
#include "ui/ButtonGraphics.h"
#include "ui/MaskedContainer.h"
#include "ui/ScalableBgSprite.h"

#include <cmath>

namespace {

constexpr int kCashBuyButton = 52;
constexpr int kPremiumBuyButton = 54;
constexpr int kCurrencyShopButtonKind = 30;
constexpr int kGetButtonKind = 31;
constexpr int kHintButtonKind = 32;
constexpr int kShipToggleKind = 72;
constexpr int kBuyButtonId = 5050;
// This id and the ones below are matched by number in ShopScreen::_buttonAction, which has
// constants of its own for them. Change both places together, or a press falls through to the
// default case there.
constexpr int kGetButtonId = 5054;
constexpr int kCurrencyShopButtonId = 5055;
constexpr int kHintButtonId = 5056;
constexpr int kShip2ButtonId = 5065;
constexpr int kShip3ButtonId = 5066;
// Shared by the button, the check mark that replaces it and the mission pointer, so the three stay
// aligned when it moves.
const engine::Vec2 kButtonAt(190, -22);

std::string localized(const char* key) { return TextManager::sharedManager()->localizedStringForKey(key); }

// The kind is picked by a chain in which the first match wins. A ship that is also reward-only
// stays Ship, and a reward-only item that is also hidden becomes RankReward.
enum class PageKind { Ship, RankReward, Hidden, Normal };

struct Plate {
    engine::Vec2 at;
    float width, height;
};

// Gives the centre and size of the number plate. Texts, badge, ship toggle and hint button are all
// placed relative to it, so moving a plate here moves them along.
Plate plateOf(PageKind kind) {
    switch (kind) {
    case PageKind::Ship: return {{190, 70}, 260, 80};
    case PageKind::RankReward: return {{190, 40}, 260, 80};
    case PageKind::Hidden: return {{190, 94}, 272, 100};
    default: return {{190, 104}, 272, 80};
    }
}

// The first bonus the accessory gives, as a value and what it is.
std::pair<std::string, std::string> propertyOf(const AccessoryInfo& info, bool& productBonus) {
    // Reset first, so the caller gets a defined value on each path. It becomes true only when a
    // product bonus is the one returned.
    productBonus = false;
    // The bonus is a fraction and the percentage is cut, not rounded: 0.125 becomes 12.5, then 12,
    // and reads "+12%".
    if (info.coinsBonus > 0)
        return {GNUtils::sprintf("+%d%%", int(std::trunc(info.coinsBonus * 100))),
                localized("TEXT_SHOP_HAT_PROPERTY_MORE_COINS")};
    // Table order is priority. An accessory with both a swamp and a snow bonus shows just the
    // swamp one, and a coin bonus above has already won over all of these.
    const std::pair<int, const char*> products[] = {
        {info.swampProductBonus, "TEXT_SHOP_HAT_PROPERTY_MORE_PRODUCTS_SWAMP"},
        {info.beachProductBonus, "TEXT_SHOP_HAT_PROPERTY_MORE_PRODUCTS_BEACH"},
        {info.snowProductBonus, "TEXT_SHOP_HAT_PROPERTY_MORE_PRODUCTS_SNOW"},
        {info.cityProductBonus, "TEXT_SHOP_HAT_PROPERTY_MORE_PRODUCTS_CITY"},
        {info.lagoonProductBonus, "TEXT_SHOP_HAT_PROPERTY_MORE_PRODUCTS_LAGOON"},
    };
    for (const auto& [bonus, key] : products) {
        // Product bonuses are whole numbers, so zero and negative values are passed over here.
        if (bonus < 1) continue;
        productBonus = true;
        return {GNUtils::sprintf("+%d", bonus), localized(key)};
    }
    if (info.zombieCountBonus > 0)
        return {GNUtils::sprintf("+%d%%", int(std::trunc(info.zombieCountBonus * 100))),
                localized("TEXT_SHOP_HAT_PROPERTY_MORE_ZOMBIES")};
    // With no bonus both strings are empty, and _addAccessoryProperty goes on with empty text.
    return {};
}

} // namespace

// Reads the accessory from the selected tab and adds nodes to _pageContent and _pageBackground, so
// both must exist before the call. If the selected id has no tab button, nothing is added.
void ShopScreen::_createAccessoryPage() {
    const auto tab = tabButtonWithId(_selectedTab);
    if (!tab) return;
    const AccessoryIds accessory = tab->accessoryId();
    const auto info = ItemsInfo::accessoryInfoWithId(accessory);
    const auto record = GameData::sharedData()->accessoryDataWithId(accessory);
    // An accessory without a record counts as not owned.
    const bool owned = record && record->isOwned;
    // Gift items (the bundle's) explain how they are earned in place of a property.
    const PageKind kind = accessory == AccessoryIdShip || accessory == AccessoryIdShip3 ? PageKind::Ship
                          : info->rewardOnly                          ? PageKind::RankReward
                          : info->hidden || info->giftOnly            ? PageKind::Hidden
                                                                      : PageKind::Normal;
    // Matters only when the kind is not Hidden, because the Hidden branch is tested first when the
    // button is made. A free item gets the get button in place of one with a price.
    const bool free = accessory == ShopTabButton::kLikeUsAccessory;

    // createSprite can come back empty, so decoration made with it is skipped when it does. Nodes
    // that others hang on are made with createSpriteOrBlank and used without a test.
    if (auto shadow = GNUtils::createSprite("shop_item_shadow.png")) {
        shadow->setPosition(-185, -94);
        shadow->setScaleX(0.7f);
        shadow->setScaleY(0.4f);
        _pageContent->addChild(shadow.get());
    }
    _addItemGlow(engine::Vec2(-200, 50), 229, 1.5f)->setColour(engine::Color3B(178, 178, 178));
    // Tells update() to turn the glow by the slow rotation value instead of the normal one.
    _glowRotatesSlowly = true;

    auto holder = GNUtils::createSpriteOrBlank("empty_popup.png");
    holder->setAnchorPoint(engine::Vec2(0, 0));
    holder->setPosition(-200, -150);
    holder->setScale(0.85f);
    _pageBackground->addChild(holder.get());
    // Kept so that update() can skew the holder on each frame. Whatever should sway with the
    // figure has to be a descendant of this node.
    _figureHolder = holder;
    auto figure = GNUtils::createSpriteOrBlank("empty_popup.png");
    figure->setAnchorPoint(engine::Vec2(0, 0));
    // Raised above the origin of the skewed holder, so a skew moves the figure sideways. With the
    // holder's scale of 0.85 the 200 become 170, which puts the figure's origin at -150 + 170 = 20
    // on the page.
    figure->setPosition(0, 200);
    holder->addChild(figure.get());
    // Starts with an empty clip rect. The real one is set below, once the character is inside.
    _figureMask = addMaskedContainerWithMaskedRect(engine::Rect());
    if (_figureMask) {
        _figureMask->setAnchorPoint(engine::Vec2(0, 0));
        figure->addChild(_figureMask.get());
        if (auto character = GNUtils::createSprite("accessories_quix.png")) _figureMask->addChild(character.get());
        // Only the first crop rect is used. Without one, the clip runs from -800 to 800 on both
        // axes, centred on the figure's origin.
        const AccessoryCropRect clip =
            info->cropRects.empty() ? AccessoryCropRect{-800, -800, 1600, 1600} : info->cropRects.front();
        _figureMask->updateScissorRectWithRect(engine::Rect(clip.x, clip.y, clip.width, clip.height));
        // Hides the character alone. The accessory's own frames are not children of the mask and
        // stay visible.
        if (!info->playerPreview) _figureMask->setVisible(false);
    }
    // These hang on the figure beside the mask, so the crop rect does not cut them, yet they still
    // sway with the holder.
    for (const std::string& frame : info->bodyFrames)
        if (auto part = GNUtils::createSprite(frame)) figure->addChild(part.get());

    _addBoxedPanel(engine::Vec2(190, 50), 350, 270);
    _addPageText(info->name, TextStyleGrey, 0.5f, true, 310, engine::Vec2(-200, 174));
    const Plate plate = plateOf(kind);
    _addNumberPlate(plate.at, plate.width, plate.height);

    switch (kind) {
    case PageKind::Hidden:
        // The text depends on ownership: the first description before the item is owned, the
        // second one after. Its width of 250 leaves 11 units on each side of the 272 wide plate.
        if (auto text = TextContainer::create(owned ? info->secondDescription : info->firstDescription, TextStyleDefault,
                                              0.32f, false, 250, 0, engine::TextHAlign::Center,
                                              engine::TextVAlign::Center)) {
            text->setPosition(plate.at);
            _pageBackground->addChild(text.get());
        }
        break;
    case PageKind::Ship:
    case PageKind::RankReward: {
        // Can be null when no rank is found for the accessory. The badge is then left out and the
        // title below is empty, while the general description is still shown.
        const auto rank = GameDataForRankInfo::createWithRankId(GameDataForRankInfo::rankIdForReward(accessory));
        if (rank) {
            auto badge = GNUtils::createSprite();
            // For a plate 260 wide centred at 190 this is 190 - 130 + 20 = 80, just inside the
            // left edge.
            badge->setPosition(plate.at.x - plate.width * 0.5f + 20, plate.at.y);
            // The background frame comes first so that the badge is added on top of it.
            for (const std::string& frame : {rank->badgeBackgroundFrame, rank->badgeFrame})
                if (auto sprite = GNUtils::createSprite(frame)) badge->addChild(sprite.get());
            _pageBackground->addChild(badge.get());
        }
        if (auto text = TextContainer::create(localized("TEXT_REWARD_RANK_DESCRIPTION"), TextStyleGrey, 0.32f, false, 310,
                                              0, engine::TextHAlign::Center, engine::TextVAlign::Bottom)) {
            text->setPosition(plate.at.x, plate.at.y + 60);
            _pageBackground->addChild(text.get());
        }
        // The text gives up 60 units of width and moves 30 to the right to clear the badge: on a
        // 260 wide plate it spans 120 to 320.
        if (auto name = TextContainer::create(rank ? rank->title : std::string(), TextStyleDefault, 0.35f, false,
                                              plate.width - 60, 0, engine::TextHAlign::Center,
                                              engine::TextVAlign::Center)) {
            name->setPosition(plate.at.x + 30, plate.at.y + 1);
            _pageBackground->addChild(name.get());
        }
        break;
    }
    case PageKind::Normal:
        _addPageText(localized("TEXT_SHOP_HAT_PROPERTY_TITLE"), TextStyleGrey, 0.32f, false, 310,
                     engine::Vec2(plate.at.x, plate.at.y + 58));
        break;
    }
    _addAccessoryProperty(*info, plate.at);

    std::string action = localized("TEXT_SHOP_BUY_ITEM");
    std::shared_ptr<ButtonGraphics> button;
    // Hidden items cannot be bought here, so their button leads to the currency shop, which
    // _buttonAction requests before it closes this screen.
    if (kind == PageKind::Hidden) {
        action.clear();
        button = createButtonWithType(ButtonGraphicTypes(kCurrencyShopButtonKind), kCurrencyShopButtonId);
    } else if (free) {
        action = localized("TEXT_EQUIPMENT_SHOP_GET_ITEM");
        button = createButtonWithType(ButtonGraphicTypes(kGetButtonKind), kGetButtonId);
    } else {
        // Any currency other than cash gets the premium button graphic.
        const bool premium = info->currency != CurrencyTypeCash;
        button = createBuybuttonWithType(ButtonGraphicTypes(premium ? kPremiumBuyButton : kCashBuyButton), kBuyButtonId,
                                         info->price, "");
    }
    if (button) button->setPosition(kButtonAt);

    if (kind == PageKind::Ship) {
        const bool second = accessory == AccessoryIdShip;
        auto toggle = createButtonWithType(ButtonGraphicTypes(kShipToggleKind), second ? kShip2ButtonId : kShip3ButtonId);
        // The toggle has to be created before this update, which looks it up by id and does
        // nothing when it finds no button.
        if (second)
            updateShipButtonAppearance2();
        else
            updateShipButtonAppearance3();
        if (toggle) {
            toggle->setPosition(plate.at.x, plate.at.y - plate.height * 0.5f - 60);
            toggle->updateText(localized("TEXT_EXTRAS_ITEM_SELECTED_CHECK_MARK"));
        }
    }
    const float buttonHeight = button ? button->buttonRect.size.height : 0;
    // Puts the caption 16 units above the button's top edge. With a button 80 high, y is -22 + 40
    // + 16 = 34; without a button the height counts as 0.
    auto actionText = _addPageText(action, TextStyleGrey, 0.4f, true, 310,
                                   engine::Vec2(kButtonAt.x, kButtonAt.y + buttonHeight * 0.5f + 16));
    auto check = GNUtils::createSpriteOrBlank("popup_check_icon.png");
    check->setPosition(kButtonAt);
    check->setScale(1.1f);
    check->setVisible(false);
    _pageContent->addChild(check.get());
    // Takes null, because the button, the caption and the hint may each be missing.
    auto hide = [](const std::shared_ptr<engine::Node>& node) {
        if (node) node->setVisible(false);
    };
    // Ownership is applied before the page kind, and the order matters: an owned ship has its
    // check mark shown here and hidden again below.
    if (owned) {
        hide(actionText);
        hide(button);
        check->setVisible(true);
    }
    auto hint = createButtonWithType(ButtonGraphicTypes(kHintButtonKind), kHintButtonId);
    if (hint) hint->setPosition(plate.at.x - 175, plate.at.y);
    // Ships and rank rewards are not sold, so button, caption, check mark and hint all go. A
    // Hidden page loses only caption and hint, and keeps its button until the item is owned.
    if (kind == PageKind::Ship || kind == PageKind::RankReward) {
        hide(actionText);
        hide(button);
        hide(check);
        hide(hint);
    } else if (kind == PageKind::Hidden) {
        hide(actionText);
        hide(hint);
    }
    // Null unless the button made above is a BuyButton, so _pointMissionsAtButton is called with
    // null for other kinds of button.
    auto buyButton = std::dynamic_pointer_cast<BuyButton>(button);
    // Only buy missions that name this very accessory match. The pointer goes 140 units to the
    // right of the button position, to (330, -22).
    _pointMissionsAtButton(
        {MissionTypeBuyAccessory}, true, [accessory](const MissionData& m) { return m._accessoryId == accessory; },
        kButtonAt + engine::Vec2(140, 0), buyButton, GameData::sharedData()->currentCashAmount());
}

// Writes the bonus either as one centred line or as two texts side by side. The split form places
// the value at 116 and the description at 124, so 8 units lie between them.
void ShopScreen::_addAccessoryProperty(const AccessoryInfo& info, const engine::Vec2& plateAt) {
    bool productBonus = false;
    const auto [value, description] = propertyOf(info, productBonus);
    const std::string language = GameSettings::sharedSettings()->savedLanguage();
    float scale = TextManager::sharedManager()->isEnglish() ? 0.35f : 0.32f;
    // These languages get value and description as a single text up to 330 wide. German does so
    // only for product bonuses and otherwise uses the split form.
    if (language == "fr" || language == "ko" || (language == "de" && productBonus)) {
        _addPageText(GNUtils::sprintf("%s %s", value.c_str(), description.c_str()), TextStyleDefault, scale, true, 330,
                     plateAt);
        return;
    }
    // Replaces the 0.32 chosen above for languages other than English.
    if (language == "ja") scale = 0.28f;
    auto valueText = TextContainer::create(value, TextStyleDefault, scale, true, 0, engine::TextHAlign::Right,
                                           engine::TextVAlign::Top);
    auto descriptionText = TextContainer::create(description, TextStyleDefault, scale, false, 180, 0,
                                                 engine::TextHAlign::Left, engine::TextVAlign::Top);
    // Both texts or neither: one without the other would leave half a statement on the plate.
    if (!valueText || !descriptionText) return;
    const float height = descriptionText->contentHeight();
    // Bitmap fonts of two lines or more sit a little low.
    const float lift = height >= 28 && !descriptionText->usesTTF() ? 3 : 0;
    // The text hangs from its top edge, so half its height is added to centre it on the plate. At
    // plate y 104, a bitmap text 30 high goes to 104 + 15 + 3 = 122, and one 20 high to 114.
    descriptionText->setPosition(124, std::round(plateAt.y + height * 0.5f + lift));
    // Taking over the same y lines the value up with the top of the description, however many
    // lines that has.
    valueText->setPosition(116, descriptionText->position().y);
    _pageBackground->addChild(descriptionText.get());
    _pageBackground->addChild(valueText.get());
}
