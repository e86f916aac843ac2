/*
 * Builds the parts of the three views once in init and afterwards switches between them by
 * visibility and button state. The view is derived from the game data, namely the world's
 * perfect-hunt count and whether its boss is caught, so updateAppearance can be called again after
 * either changes. The kiosk and boss-level buttons send a popup event and close the popup. A
 * purchase adds the missing hunts, tells the map and refreshes the view in place. Tutorial
 * conversations start when the opening animation ends or after a purchase, and are marked
 * completed before they are shown.
 */
#include "worldmap/PopupBossZombiesOnMap.h"

#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "content/ZombieInfoForCards.h"
#include "engine/actions/Actions.h"
#include "frontend/TutorialLayer.h"
#include "services/AnalyticsHelper.h"
#include "state/GameData.h"
#include "state/GameDataForKiosk.h"
#include "ui/BuyButton.h"
#include "ui/ButtonGraphics.h"
#include "ui/GNButtonData.h"
#include "ui/NumberBackground.h"
#include "ui/ScalableBgSprite.h"
#include "worldmap/BossZombiesOnMap.h"

#include <algorithm>

namespace {

namespace act = engine::act;
using engine::Vec2;

// Positions count from the popup's centre, so its edges lie at x = -350 and 350 and at y = -250
// and 250.
constexpr float W = 700, H = 500;
constexpr float kBoxWidth = 0.6f * W - 80; // 340
constexpr int kHunts = BossZombiesOnMap::kHuntsForBoss;

std::string localized(const char* key) {
    return TextManager::sharedManager()->localizedStringForKey(key);
}

// Theme 0 and any value outside 1 to 4 get the swamp text, so the result is never null.
const char* caughtTextKey(int theme) {
    switch (theme) {
    case 1: return "TEXT_UI_POPUP_TEXT_BOSS_CAUGHT_BEACH";
    case 2: return "TEXT_UI_POPUP_TEXT_BOSS_CAUGHT_SNOW";
    case 3: return "TEXT_UI_POPUP_TEXT_BOSS_CAUGHT_CHINATOWN";
    case 4: return "TEXT_UI_POPUP_TEXT_BOSS_CAUGHT_LAGOON";
    default: return "TEXT_UI_POPUP_TEXT_BOSS_CAUGHT_SWAMP";
    }
}

// A wrapped, centred box text.
std::shared_ptr<TextContainer> boxText(const char* key, float size, float width = kBoxWidth) {
    return TextContainer::create(localized(key), TextStyles(0), size, true, width, 0, engine::TextHAlign::Center,
                                 engine::TextVAlign::Center);
}

// A null child is skipped, so callers can pass the result of a failed creation without testing it.
// The parent is a reference and must exist.
void addAt(engine::Node& parent, const std::shared_ptr<engine::Node>& child, const Vec2& at, const Vec2& anchor) {
    if (!child) return;
    child->setAnchorPoint(anchor);
    child->setPosition(at);
    parent.addChild(child.get());
}

void show(const std::shared_ptr<engine::Node>& node, bool visible) {
    if (node) node->setVisible(visible);
}

// Works on the button data found by id, not on the visible node, and ignores an id that has no
// button.
void enable(PopupController& popup, int buttonId, bool enabled) {
    if (auto data = popup.buttonWithId(buttonId)) enabled ? data->enableButton() : data->disableButton();
}

} // namespace

std::shared_ptr<PopupBossZombiesOnMap> PopupBossZombiesOnMap::createWithTheme(int theme,
                                                                             const std::shared_ptr<TutorialLayer>& layer) {
    auto popup = gn_vantic_allocator<PopupBossZombiesOnMap>::alloc();
    // Must be set before init, which reads the hunt count, the caught state, the texts and the
    // boss picture by theme.
    popup->_theme = theme;
    popup->_tutorialLayer = layer;
    if (!popup->init()) return nullptr;
    return popup;
}

int PopupBossZombiesOnMap::lureOutPrice() const {
    auto game = GameData::sharedData();
    // With 3 of 5 hunts done and a price of 10 per hunt this gives 10 * 2 = 20. The max keeps the
    // price at 0 once the count reaches or passes five.
    return game->plutoniumPriceForBuyingPerfectHunts() * std::max(0, kHunts - game->perfectHuntsForTheme(_theme));
}

bool PopupBossZombiesOnMap::init() {
    _popupType = kPopupType;
    _titleImageType = TitleImageTypeBossHunt;
    _title = localized("TEXT_UI_BOSS_POP_UP");
    _size = engine::Size(W, H);
    if (!PopupController::init()) return false;
    const int hunts = GameData::sharedData()->perfectHuntsForTheme(_theme);
    const bool caught = BossZombiesOnMap::bossCaughtForTheme(_theme);
    engine::Node& content = *_contentRoot;

    if (auto head = GNUtils::createSprite("boss_zombie_ui_popup_icon_redhead.png")) {
        // The head's left edge lands at 70 - 350 = -280 in English and at 20 - 350 = -330 in other
        // languages.
        const float left = TextManager::sharedManager()->isEnglish() ? 70 : 20;
        addAt(content, head, Vec2(head->contentSize().width / 2 - W / 2 + left, H / 2 - 47), Vec2(0.5f, 0.5f));
    }
    // Gives (140, -47). The three areas are stacked on this point, each 340 by 326, and the normal
    // one becomes the parent of the box's texts and pictures.
    const Vec2 boxPoint(W / 2 - 0.3f * W, (H - 94) / 2 - H / 2);
    for (BoxedAreaTypes type : {BoxedAreaTypeNormal, BoxedAreaTypeGradient, BoxedAreaTypeBorder}) {
        auto box = createBoxedAreaWithType(type, boxPoint, kBoxWidth, H - 94 - 80);
        if (type == BoxedAreaTypeNormal) _box = box;
    }
    // Without a normal area a plain sprite stands in, because the addAt calls below dereference
    // _box.
    if (!_box) _box = GNUtils::createSprite();
    // 203 - 500 + 30 = -267. Each button adds its own height to this, so one 80 high is placed at
    // -187.
    const float buttonY = (H - 94) / 2 - H + 30;

    _kioskButton = createButtonWithType(ButtonGraphicTypes(135), kKioskButtonId);
    if (_kioskButton) _kioskButton->setPosition(140, buttonY + _kioskButton->buttonRect.size.height);
    _caughtText = boxText(caughtTextKey(_theme), 0.65f);
    addAt(*_box, _caughtText, Vec2(0, 0.25f * (H - 94) - 15), Vec2(0.5f, 0));

    _smallBossHead = GNUtils::createSpriteOrBlank("boss_zombie_ui_popup_icon_redhead_small.png");
    // The head's top edge ends up 40 below 203, half of H - 94, whatever the picture's height. The
    // glow shares the point and is added first, so that it turns behind the head.
    const Vec2 smallHead(0, (H - 94) / 2 - _smallBossHead->contentSize().height / 2 - 40);
    _boxGlow = GNUtils::createSpriteOrBlank("big_icon_glow.png");
    _boxGlow->setOpacity(150);
    addAt(*_box, _boxGlow, smallHead, Vec2(0.5f, 0.5f));
    _boxGlow->run(act::forever(act::rotateBy(6.0f, 360)));
    addAt(*_box, _smallBossHead, smallHead, Vec2(0.5f, 0.5f));

    _bossLevelButton = createButtonWithType(ButtonGraphicTypes(136), kBossLevelButtonId);
    if (_bossLevelButton) _bossLevelButton->setPosition(140, buttonY + _bossLevelButton->buttonRect.size.height);
    _hasBossText = boxText("TEXT_UI_POPUP_TEXT_HAS_BOSS", 0.4f);
    addAt(*_box, _hasBossText, Vec2(0, 40), Vec2(0.5f, 0));

    _lureOutBuyButton = createBuybuttonWithType(ButtonGraphicTypes(54), kLureOutButtonId, lureOutPrice(), "");
    const float buyHeight = _lureOutBuyButton ? _lureOutBuyButton->buttonRect.size.height : 0;
    // The button's lower edge lies at -250 + 50 = -200 and its top at -200 + buyHeight. The text
    // hangs on the box, whose origin is at -47, so its -133 + buyHeight there means -180 +
    // buyHeight here: 20 above the button.
    if (_lureOutBuyButton) _lureOutBuyButton->setPosition(140, 40 - H / 2 + 10 + buyHeight / 2);
    _lureOutText = boxText("TEXT_UI_LURE_OUT_BOSS_BUTTON", 0.3f);
    addAt(*_box, _lureOutText, Vec2(0, 40 - (H - 94) / 2 + 10 + buyHeight + 20), Vec2(0.5f, 0.5f));
    _noBossText = boxText("TEXT_UI_POPUP_TEXT_NO_BOSS", 0.33f);
    addAt(*_box, _noBossText, Vec2(0, (H - 94) / 2 - 80), Vec2(0.5f, 0));
    buildRibbon(hunts);

    // x = 160 - 350 = -190, the middle of the strip between the popup's left edge at -350 and the
    // box's left edge at 140 - 170 = -30.
    const Vec2 left((W - 0.6f * W + 40) / 2 - W / 2, -30);
    _leftGlow = GNUtils::createSpriteOrBlank("big_icon_glow.png");
    _leftGlow->setOpacity(150);
    addAt(content, _leftGlow, left, Vec2(0.5f, 0.5f));
    auto card = ZombieInfoForCards::infoWithZombieId(ZombieIds(BossZombiesOnMap::bossIdForTheme(_theme)));
    _bossPicture = GNUtils::createSpriteOrBlank(card ? card->cardSpriteName : "");
    _bossPicture->setScale(1.5f);
    addAt(content, _bossPicture, left, Vec2(0.5f, 0.5f));

    if (auto plate = NumberBackground::createWithType(NumberBackgroundTypes(9), NumberBackground::kAlignCentre, 0.15f * W)) {
        addAt(content, plate, Vec2(left.x, 80 - H / 2), plate->anchorPoint());
        // Shows 1/1 or 0/1 and is written once: a purchase in this popup adds hunts but catches no
        // boss, so updateAppearance leaves it alone.
        _countText = TextContainer::create(GNUtils::sprintf("%d/%d", caught ? 1 : 0, 1), TextStyles(0), 0.33f, true,
                                           0.15f * W, 0, engine::TextHAlign::Center, engine::TextVAlign::Center);
        addAt(*plate, _countText, Vec2(0, 2), Vec2(0.5f, 0.5f));
    }
    _infoButton = createButtonWithType(ButtonGraphicTypes(32), kInfoButtonId);
    if (_infoButton) _infoButton->setPosition(46 - W / 2, H / 2 - 130);
    updateAppearance();
    return true;
}

void PopupBossZombiesOnMap::buildRibbon(int hunts) {
    _ribbon = GNUtils::createSpriteOrBlank("boss_zombie_ui_popup_ribbon.png");
    addAt(*_box, _ribbon, Vec2(0, 20), Vec2(0.5f, 0.5f));
    // One offset per hunt, laid out as an arc around the middle head. A change of kHunts needs
    // matching entries here and a new middle index in the rotation below.
    static const Vec2 offsets[kHunts] = {{-87, -11}, {-44, 1}, {1, 4.5f}, {45, 1}, {91.5f, -11}};
    const engine::Size size = _ribbon->contentSize();
    for (int i = 0; i < kHunts; ++i) {
        // With 3 hunts, heads 0 to 2 are active and 3 and 4 are not. They need no redraw after a
        // purchase, which adds all the missing hunts and thereby ends the view that shows the
        // ribbon.
        auto head = GNUtils::createSpriteOrBlank(i < hunts ? "boss_zombie_ui_popup_ribbon_head_active.png"
                                                           : "boss_zombie_ui_popup_ribbon_head_deactive.png");
        addAt(*_ribbon, head, Vec2(size.width / 2 + offsets[i].x, size.height / 2 + 25 + offsets[i].y), Vec2(0.5f, 0.5f));
        // Tilts the heads by -20, -10, 0, 10 and 20 degrees, following the arc.
        head->setRotation(float(i - 2) * 10);
    }
}

void PopupBossZombiesOnMap::updateAppearance() {
    const int hunts = GameData::sharedData()->perfectHuntsForTheme(_theme);
    const bool caught = BossZombiesOnMap::bossCaughtForTheme(_theme);
    // Caught is tested first, so a caught boss wins over any hunt count.
    _view = caught ? View::Caught : hunts >= kHunts ? View::HasBoss : View::NoBoss;
    const bool noBoss = _view == View::NoBoss, hasBoss = _view == View::HasBoss;
    // Button data and visibility are switched separately, and both are needed: the kiosk and
    // boss-level buttons are placed by the same formula, so the one out of view must not react to
    // taps.
    enable(*this, kKioskButtonId, caught);
    enable(*this, kBossLevelButtonId, hasBoss);
    // Only the no-boss view sells the missing hunts: no purchase for a boss already out or caught.
    enable(*this, kLureOutButtonId, noBoss);
    if (_lureOutBuyButton) {
        _lureOutBuyButton->isBlocked = !noBoss;
        _lureOutBuyButton->updatePrice(lureOutPrice());
    }
    show(_kioskButton, caught);
    show(_caughtText, caught);
    // The list converts the different node types to one base pointer so that a single loop can
    // handle them; show skips the null ones.
    for (const std::shared_ptr<engine::Node>& node :
         std::initializer_list<std::shared_ptr<engine::Node>>{_bossLevelButton, _hasBossText, _smallBossHead, _boxGlow})
        show(node, hasBoss);
    for (const std::shared_ptr<engine::Node>& node :
         std::initializer_list<std::shared_ptr<engine::Node>>{_noBossText, _lureOutText, _ribbon, _lureOutBuyButton})
        show(node, noBoss);
    // Black turns the picture into a silhouette until the boss is caught; white restores its own
    // colours.
    if (_bossPicture) _bossPicture->setColour(caught ? engine::Color3B(255, 255, 255) : engine::Color3B(0, 0, 0));
}

void PopupBossZombiesOnMap::buttonClicked(int buttonId, const std::shared_ptr<TouchPointInfo>& touch,
                                          const std::shared_ptr<GNButtonData>&) {
    // The lure-out button has no branch here, as its purchase arrives through itemBought.
    if (buttonId == kInfoButtonId) {
        if (touchClosedHintBubbles(touch) || !_infoButton) return;
        addChallengeHelpText(localized("TEXT_UI_BOSS_HINT_TEXT"), _infoButton->toWorld(Vec2(50, 0)));
    } else if (buttonId == kKioskButtonId) {
        // The boss to show is stored before the event goes out, so a listener that opens the kiosk
        // finds it. For a theme outside 0 to 4 the stored boss stays as it was and the event is
        // still sent.
        if (_theme >= 0 && _theme <= 4)
            GameData::sharedData()->getKioskInfo()->bossZombieToShow = BossZombiesOnMap::bossIdForTheme(_theme);
        _dispatchPopupEvent("PLAYER_WANTS_TO_KIOSK", nullptr);
        animateOut();
    } else if (buttonId == kBossLevelButtonId) {
        GNUtils::DoubleIntIdInfo info{_theme, 0};
        // The info lives on the stack, so listeners may use the pointer only during the dispatch.
        _dispatchPopupEvent("PLAYER_WENT_TO_BOSS_LEVEL", &info);
        GNUtils::dispatchCustomEvent("UPDATE_BOSS_ZOMBIES_ON_MAP");
        animateOut();
    }
}

void PopupBossZombiesOnMap::itemBought(int) {
    auto game = GameData::sharedData();
    // Has to be read before the hunts are added, since afterwards it would be 0: with 2 hunts
    // done, 3 are reported and added.
    const int missing = std::max(0, kHunts - game->perfectHuntsForTheme(_theme));
    AnalyticsHelper::trackUsedPlutoniumForBossLure(game->plutoniumPriceForBuyingPerfectHunts() * missing,
                                                   WorldThemes(_theme));
    game->addPerfectHuntsForTheme(_theme, missing);
    GNUtils::dispatchCustomEvent("UPDATE_BOSS_ZOMBIES_ON_MAP");
    updateAppearance();
    if (!game->isTutorialCompleted("jjdibdsf41")) {
        game->updateTutorialAsCompleted("jjdibdsf41");
        // The earlier conversation's id is completed too, so it cannot turn up after the later one
        // has been shown.
        game->updateTutorialAsCompleted("jjdibdsf40");
        showConversation(70);
    }
}

void PopupBossZombiesOnMap::animateInComplete() {
    PopupController::animateInComplete();
    // Leaves before any tutorial is marked, so opening the popup with the debug option on uses up
    // no conversation.
    if (DebugVariables::sharedVariables()->bossDebugOption) return;
    auto game = GameData::sharedData();
    if (game->perfectHuntsForTheme(_theme) < kHunts) {
        if (game->isTutorialCompleted("jjdibdsf40")) return;
        game->updateTutorialAsCompleted("jjdibdsf40");
        showConversation(69);
    } else if (!game->isTutorialCompleted("jjdibdsf41")) {
        game->updateTutorialAsCompleted("jjdibdsf41");
        game->updateTutorialAsCompleted("jjdibdsf40");
        showConversation(70);
    }
}

void PopupBossZombiesOnMap::showConversation(int conversation) {
    // The debug option is tested again because itemBought calls this without testing it.
    if (_tutorialLayer && !DebugVariables::sharedVariables()->bossDebugOption)
        _tutorialLayer->showConversationWithId(ConversationId(conversation));
}
