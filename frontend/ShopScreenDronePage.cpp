/*
 * Builds the drone page: the owned count against the maximum, a buy block or a check mark, and a
 * quote at the bottom. All counts and prices are those of the swamp type. The lesson state read at
 * the start decides the lower part: either the salesman rises beside the quote, or the lesson
 * conversation plays and is marked as done. Since that mark is set last, the salesman first
 * appears when the page is next built.
 */
#include "frontend/ShopScreen.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "content/DroidInfo.h"
#include "engine/actions/Actions.h"
#include "engine/labels/Label.h"
#include "frontend/TutorialLayer.h"
#include "state/GameData.h"
#include "ui/BuyButton.h"

namespace {

constexpr int kCashBuyButton = 52;
constexpr int kPremiumBuyButton = 54;
constexpr int kBuyButtonId = 5050;
constexpr const char* kDroneShopTutorial = "jjdibdsf19";
constexpr ConversationId kDroneShopConversation = 21;
// Without the lesson the salesman is shown from this player level on.
constexpr int kSalesmanAfterLevel = 7;

std::string localized(const char* key) { return TextManager::sharedManager()->localizedStringForKey(key); }

} // namespace

void ShopScreen::_createDronePage() {
    const auto data = GameData::sharedData();
    const int count = data->currentDroidCountForDroidType(DroidTypeSwamp, false);
    const int maximum = DroidInfo::maxDroidCountWithDroidType(DroidTypeSwamp);
    const bool lessonDone = data->isTutorialCompleted(kDroneShopTutorial);
    // The comparison is strict: a player at level 7 without the lesson still gets the
    // conversation, one at level 8 gets the salesman.
    const bool salesmanShown = lessonDone || data->playerLevel() > kSalesmanAfterLevel;

    _addBoxedPanel(engine::Vec2(190, 50), 350, 270);
    auto owned = TextContainer::create(localized("TEXT_SHOP_DRONE_OWNED_TITLE"), TextStyleDefault, 0.5f, false, 310);
    if (owned) {
        owned->setPosition(190, 150);
        _pageBackground->addChild(owned.get());
    }
    _addNumberPlate(engine::Vec2(190, 100), 200, 60);
    // The raw label is wrapped into a shared pointer, and a failed creation leaves just the empty
    // plate. With 2 of 5 drones it reads "2/5".
    if (auto label = gn_vantic_allocator<engine::Label>::wrap(
            engine::Label::createWithBMFont("number_font.fnt", GNUtils::sprintf("%d/%d", count, maximum)))) {
        label->setPosition(190, 100);
        label->setScale(1.1f);
        _pageBackground->addChild(label.get());
    }
    auto check = GNUtils::createSpriteOrBlank("popup_check_icon.png");
    check->setPosition(190, -20);
    check->setScale(1.1f);
    // Sits where the buy block goes, so it stays hidden until the maximum is reached and no buy
    // block is made.
    check->setVisible(false);
    _pageContent->addChild(check.get());
    auto title = TextContainer::create(localized("TEXT_SHOP_DRONE_ITEM_TITLE"), TextStyleGrey, 0.5f, false, 300);
    if (title) {
        title->setPosition(-210, 150);
        _pageBackground->addChild(title.get());
    }
    _addItemGlow(engine::Vec2(-250, 40), 229, 1.2f)->setColour(engine::Color3B(178, 178, 178));
    if (auto droid = GNUtils::createSprite("droid_with_zombies_icon.png")) {
        droid->setPosition(-166, 40);
        _pageContent->addChild(droid.get());
    }

    if (count < maximum) {
        // Currency and price are both asked for with the present count, so they can differ from
        // one drone to the next.
        const CurrencyTypes currency = DroidInfo::droidCostCurrencyTypeWithDroidType(DroidTypeSwamp, count);
        const int price = DroidInfo::droidCostWithDroidType(DroidTypeSwamp, count);
        const bool premium = currency != CurrencyTypes(0);
        auto button = _addBuyBlock(premium ? kPremiumBuyButton : kCashBuyButton, kBuyButtonId, price,
                                   engine::Vec2(190, -20), 16);
        if (button) {
            // The balance has to be in the same currency as the price.
            const int affordable = premium ? data->currentPremiumCurrencyAmount() : data->currentCashAmount();
            // Any drone mission matches, as the page sells only one type. The target lies 26 units
            // past the button's half width: 126 from its position when the button is 200 wide.
            _pointMissionsAtButton(
                {MissionTypeBuyDroids}, true, [](const MissionData&) { return true; },
                button->position() + engine::Vec2(button->buttonRect.size.width * 0.5f + 26, 0), button, affordable);
        }
    } else {
        check->setVisible(true);
    }

    // Moves plate, quote and name to the right to make room for the salesman. At 50 the plate
    // spans -222 to 322.
    const float quoteX = salesmanShown ? 50 : 0;
    _addNumberPlate(engine::Vec2(quoteX, -210), 544, 126);
    if (auto quote = TextContainer::create(localized("TEXT_SHOP_PEMBA_QUOTE"), TextStyleGrey, 0.4f, false, 504, 0,
                                           engine::TextHAlign::Center, engine::TextVAlign::Center)) {
        quote->setPosition(quoteX, -192);
        _pageBackground->addChild(quote.get());
    }
    if (auto name = TextContainer::create(localized("TEXT_SHOP_PEMBA_QUOTE_NAME"), TextStyleGrey, 0.3f, false, 504)) {
        name->setPosition(quoteX, -242);
        _pageBackground->addChild(name.get());
    }

    if (salesmanShown) {
        auto holder = GNUtils::createSpriteOrBlank("empty_popup.png");
        holder->setAnchorPoint(engine::Vec2(0, 0));
        holder->setPosition(-340, -346);
        _pageContent->addChild(holder.get());
        auto salesman = GNUtils::createSpriteOrBlank("salesman.png");
        salesman->setAnchorPoint(engine::Vec2(0.5f, 0.1f));
        // He starts flat and 200 units too low, and the actions below bring him to full height at
        // the holder's origin. With the anchor at a tenth of his height he grows from near the
        // bottom edge.
        salesman->setScaleY(0);
        salesman->setPosition(0, -200);
        holder->addChild(salesman.get());
        namespace act = engine::act;
        // He rises once the popup has settled.
        salesman->run(act::sequence({act::delay(isAnimatedIn() ? 0.1f : 0.35f),
                                     act::together({act::backOut(act::scaleTo(0.4f, 1, 1)),
                                                    act::sineOut(act::moveTo(0.4f, engine::Vec2(0, 0)))})}));
        _salesman = salesman;
    } else if (!lessonDone) {
        // Reached by players up to level 7 who have not had the lesson. It is marked as completed
        // as soon as the conversation is started, not when it ends.
        if (_tutorialLayer) _tutorialLayer->showConversationWithId(kDroneShopConversation);
        data->updateTutorialAsCompleted(kDroneShopTutorial);
    }
}
