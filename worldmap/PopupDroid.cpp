// The droid popup's creation, its equipment view with the rolls and the jetpack choice, its buttons, purchases
// and closing. The area view is in PopupDroidAreaView.cpp.
#include "worldmap/PopupDroid.h"

#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/DravikUtil.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/HardwareDetection.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "content/ItemsInfo.h"
#include "frontend/TutorialLayer.h"
#include "levels/WorldThemes.h"
#include "services/AdjustHelper.h"
#include "services/AnalyticsHelper.h"
#include "services/TapjoyHelper.h"
#include "services/TutorialIds.h"
#include "state/GameData.h"
#include "state/GameDataForAccessory.h"
#include "state/GameDataForDroids.h"
#include "state/GameDataForEquipment.h"
#include "state/GameDataForMiscData.h"
#include "ui/BuyButton.h"
#include "ui/ButtonGraphics.h"
#include "ui/GNButtonData.h"
#include "ui/MachineBuildButton.h"
#include "ui/MaskedContainer.h"
#include "ui/ScrollController.h"
#include "ui/ScrollInfo.h"
#include "worldmap/DroidSelectItem.h"
#include "worldmap/RefillIndicator.h"
#include "worldmap/WeaponSelectionRoll.h"

namespace {

namespace act = engine::act;
using engine::Vec2;

constexpr const char* kGoEventToken = "hm9dq6";
constexpr const char* kFirstHuntTutorial = "jjdibdsf6";
constexpr const char* kSecondaryWeaponTutorial = "jjdibdsf18";
constexpr int kCityWorld = 3, kLagoonWorld = 4;
constexpr int kPhonePlatform = 2;
constexpr int kStockPriceShown = 10; // until the roll shows its own price
constexpr int kStandardStars = 8;

// Asked both when the rolls are laid out and when a purchase arrives: it picks positions, the buy
// button's graphic and whether one unit or a full stock is bought. A change while the popup is
// open would make the button and the purchase disagree.
bool stepwiseRestock() {
    return DebugVariables::sharedVariables()->droidRollLayout;
}

std::string text(const char* key) {
    return TextManager::sharedManager()->localizedStringForKey(key);
}

bool tutorialCompleted(const char* id) {
    return GameData::sharedData()->isTutorialCompleted(id);
}

// An id without a record counts as not owned.
bool owns(EquipmentIds id) {
    auto record = GameData::sharedData()->equipmentDataWithId(id);
    return record && record->isOwned;
}

} // namespace

// --- creation -----------------------------------------------------------------------------------------------------

std::shared_ptr<PopupDroid> PopupDroid::createWithDroidData(const std::shared_ptr<GameDataForDroids>& record,
                                                            float creationNumber,
                                                            const std::shared_ptr<TutorialLayer>& layer) {
    // The record is dereferenced below to choose the frame and the view, so a null one ends
    // creation here.
    if (!record) return {};
    auto popup = gn_vantic_allocator<PopupDroid>::alloc();
    popup->_droidData = record;
    popup->_creationNumber = creationNumber;
    popup->_tutorialLayer = layer;
    // The frame sets _size and the offset, so it is chosen before the base init runs. The same
    // flag picks the matching view after init.
    if (record->hasFoundZombies)
        popup->_useEquipmentFrame();
    else
        popup->_useAreaFrame();
    if (!popup->localInit() || !popup->PopupController::init()) return {};
    popup->_droidId = record->droidId;
    popup->changeView(record->hasFoundZombies ? DroidPopupViewEquipment : DroidPopupViewAreaSelection);
    return popup;
}

std::shared_ptr<PopupDroid> PopupDroid::createWithZombieId(int zombieId, int droidId,
                                                           const std::shared_ptr<TutorialLayer>& layer) {
    auto popup = gn_vantic_allocator<PopupDroid>::alloc();
    popup->_tutorialLayer = layer;
    popup->_useEquipmentFrame();
    if (!popup->localInit() || !popup->PopupController::init()) return {};
    // Assigned after localInit, which resets _zombieId to kNoZombie. No droid record is set on
    // this path, so _droidWorld gives -1 and the jetpack choice treats the world as an ordinary
    // one.
    popup->_zombieId = zombieId;
    popup->_droidId = droidId;
    popup->changeView(DroidPopupViewEquipment);
    return popup;
}

// Chooses neither frame nor view; the caller has to call changeView to get any content.
std::shared_ptr<PopupDroid> PopupDroid::create() {
    auto popup = gn_vantic_allocator<PopupDroid>::alloc();
    if (!popup->localInit() || !popup->PopupController::init()) return {};
    return popup;
}

bool PopupDroid::localInit() {
    _popupType = 0;
    _zombieId = kNoZombie;
    _stockTally.clear();
    return true;
}

void PopupDroid::_useEquipmentFrame() {
    _size = engine::Size(880, 636);
    _verticalOffset = -20;
    if (HardwareDetection::platformType() == kPhonePlatform) {
        _popupScale = 0.9f * HardwareDetection::PopUpScale();
        _verticalOffset = -26;
    }
}

void PopupDroid::_useAreaFrame() {
    _size = engine::Size(700, 450);
    _verticalOffset = -30;
}

int PopupDroid::_droidWorld() const {
    // -1 equals neither kCityWorld nor kLagoonWorld, so the world comparisons fail cleanly without
    // a record.
    return _droidData ? _droidData->worldTheme : -1;
}

// A view other than the three handled here changes nothing.
void PopupDroid::changeView(DroidPopupViews view) {
    if (view == DroidPopupViewEquipment)
        _buildEquipmentView();
    else if (view == DroidPopupViewArea || view == DroidPopupViewAreaSelection)
        _buildAreaView(view);
}

// --- the equipment view -------------------------------------------------------------------------------------------

void PopupDroid::_buildEquipmentView() {
    updateTitleTextWithImage(TitleImageTypeEquipmentSelection, "");
    // Reads the view being left: the area views' upgrade blocks and droid picture would otherwise
    // remain under the rolls.
    if (_view == DroidPopupViewArea || _view == DroidPopupViewAreaSelection) {
        removeAllUpgradeBlocks();
        if (_droidPicture) _droidPicture->removeFromParent();
        _droidPicture.reset();
    }
    const bool stepwise = stepwiseRestock();
    const float y0 = stepwise ? 38 : 8;
    auto game = GameData::sharedData();
    _firstHuntHint = !tutorialCompleted(kFirstHuntTutorial);
    // The hint asks for a drag to the tranquilizer, so it makes sense only for a player who owns
    // one. secondaryWeaponChanged ends it.
    _secondaryWeaponHint = !tutorialCompleted(kSecondaryWeaponTutorial) && owns(EquipmentIdTranquilizer);

    // Kept from an earlier build of this view, so coming back adds no second button under the same
    // id.
    if (!_goButton) {
        _goButton = createButtonWithType(ButtonGraphicTypes(43), kGoButtonId);
        if (_goButton) {
            // y is 8 - 234 = -226, or 38 - 234 - 34 = -230 in the stepwise layout, whose rolls sit
            // 30 higher.
            _goButton->setPosition(0, y0 - 234 - (stepwise ? 34.0f : 0.0f));
            auto go = buttonWithId(kGoButtonId);
            // The button pulses for players below the net gun's unlock level, but not while the
            // drag hint wants their attention on the secondary roll.
            if (go && !_secondaryWeaponHint &&
                game->playerLevel() < ItemsInfo::infoWithEquipmentId(EquipmentIdNetGun)->unlockLevel)
                go->highlightButton();
        }
    }

    auto misc = game->getMiscData();
    struct Place {
        RollIndex index;
        EquipmentTypes kind;
        float x;
    };
    // Ties each roll's slot to its equipment kind and its column; the columns are 200 apart, from
    // 300 on the right to -300 on the left.
    for (const Place& place : {Place{Accessory, EquipmentTypeAccessory, 300}, Place{Special, EquipmentTypeTrap, 100},
                               Place{Secondary, EquipmentTypeGun, -100}, Place{Primary, EquipmentTypeHarpoon, -300}}) {
        std::shared_ptr<WeaponSelectionRoll>& roll = _rolls[place.index];
        // A roll that already exists keeps its selection and is merely shown again, which also
        // avoids registering the listener below twice.
        if (roll) {
            roll->showAndEnable();
            continue;
        }
        roll = addRollWithEquipmentType(place.kind, Vec2(place.x, y0));
        if (!roll) continue;
        switch (place.index) {
        case Accessory:
            roll->equipAccessoryItem(AccessoryIds(misc->selectedAccessoryId));
            break;
        case Special:
            roll->equipItem(EquipmentIds(misc->selectedSpecialEquipmentId));
            break;
        case Secondary: {
            roll->equipItem(EquipmentIds(misc->selectedSecondaryWeaponId));
            // The popup holds this listener in _listeners, so a strong capture would keep the
            // popup alive through itself. Registering after equipItem keeps the preselection from
            // reaching the listener.
            std::weak_ptr<PopupController> weak = weak_from_this();
            _listeners.push_back(GNUtils::addCustomEventListenerCallWithVoid("WEAPON_ROLL_ITEM_UPDATED", [weak] {
                if (auto popup = std::static_pointer_cast<PopupDroid>(weak.lock())) popup->secondaryWeaponChanged();
            }));
            break;
        }
        default:
            roll->equipItem(EquipmentIds(misc->selectedPrimaryWeaponId));
            break;
        }
    }
    // Upgrading stays hidden until the player reaches the first harpoon's choice level and has the
    // first hunt's tutorial behind them.
    if (game->playerLevel() < ItemsInfo::infoWithEquipmentId(EquipmentIdHarpoon1)->choiceLevel || _firstHuntHint)
        for (const auto& roll : _rolls)
            if (roll) roll->hideUpgradeButtonForTutorial();

    if (!_jetpackBuilt) _buildJetpack();
    // Set last, because the test at the top of this method needs the view being left.
    _view = DroidPopupViewEquipment;
}

// Builds one column and hands its controls to the roll, which works with them from then on.
// Returns empty when the roll cannot be made; the caller then skips the column.
std::shared_ptr<WeaponSelectionRoll> PopupDroid::addRollWithEquipmentType(EquipmentTypes kind, const Vec2& p) {
    const bool stepwise = stepwiseRestock();
    auto mask = addMaskedContainerWithMaskedRect(engine::Rect());
    // The buy button's point. The primary roll at (-300, 8) gives (-300, 168); in the stepwise
    // layout, at (-300, 38), it gives (-324, 158).
    const Vec2 anchor = stepwise ? Vec2(p.x - 24, p.y + 120) : Vec2(p.x, p.y + 160);

    auto stockText = TextContainer::create(text("TEXT_SELECT_EQUIPMENT_STOCK_NOW"), TextStyles(3), 0.4f, true, 0,
                                           engine::TextHAlign::Center, engine::TextVAlign::Center);
    if (stockText) {
        stockText->setPosition(anchor + Vec2(0, 40));
        _contentRoot->addChild(stockText.get());
    }
    // The equipment kind doubles as the button's id. itemBought relies on this to find the roll
    // through _rollOfKind, so these values must not clash with other buttons' ids.
    auto stockButton = createBuybuttonWithType(ButtonGraphicTypes(stepwise ? 57 : 56), kind, kStockPriceShown, "");
    if (stockButton) stockButton->setPosition(anchor);
    if (TapjoyHelper::sharedHelper()->canShowOfferwallForType(OfferwallType(2))) {
        _offerButton = createButtonWithType(ButtonGraphicTypes(141), kOfferwallButtonId);
        // Makes room for two buttons: the offer goes 43 below the anchor and the buy button moves
        // 17 above it, leaving 60 between their positions.
        if (_offerButton) _offerButton->setPosition(anchor - Vec2(0, 43));
        if (stockButton) stockButton->setPosition(anchor + Vec2(0, 17));
    }

    auto game = GameData::sharedData();
    const bool accessories = kind == EquipmentTypeAccessory;
    // For accessories the stars count the whole collection, gold for those bought. Other kinds
    // start with 4 golden stars out of 8.
    const int stars = accessories ? game->totalNumberOfAccessories() : kStandardStars;
    auto upgrade = MachineBuildButton::createWithUpgradeButtonType(ButtonGraphicTypes(accessories ? 11 : 10), stars);
    if (upgrade) {
        upgrade->updateAsNormal();
        upgrade->updateMaxStarsCount(stars);
        upgrade->updateGoldenStarsToCount(accessories ? game->numberOfBoughtAccessories() : kStandardStars / 2);
    }
    auto indicator = RefillIndicator::create();

    auto roll = WeaponSelectionRoll::createWithEquipmentType(kind, mask, stockButton, stockText, indicator, upgrade,
                                                             _offerButton);
    if (!roll) return {};
    roll->setPosition(p);
    _contentRoot->addChild(roll.get());
    // Over the roll, their running actions kept.
    for (engine::Node* node : {static_cast<engine::Node*>(stockButton.get()), static_cast<engine::Node*>(_offerButton.get())}) {
        if (!node || !node->parent()) continue;
        // Adding the node again puts it behind the roll in the child list and so on top of it. The
        // retain bridges the moment in which no parent holds the node.
        node->retain();
        node->removeFromParent(false);
        _contentRoot->addChild(node);
        node->release();
    }
    if (indicator) {
        indicator->setPosition(p + Vec2(74, 172));
        _contentRoot->addChild(indicator.get());
    }

    if (upgrade) {
        const int id = kind == EquipmentTypeHarpoon ? kUpgradePrimaryButtonId
                       : kind == EquipmentTypeGun   ? kUpgradeSecondaryButtonId
                       : kind == EquipmentTypeTrap  ? kUpgradeSpecialButtonId
                                                    : kBuyAccessoryButtonId;
        // This button is not made by createButtonWithType, so its touch data is created by hand,
        // registered with the popup and given its action here.
        if (auto button = GNButtonData::create()) {
            button->updateButtonWithSize(upgrade->buttonRect, upgrade, upgrade->buttonNode, id, 0);
            upgrade->setPosition(p.x, p.y - 144);
            _contentRoot->addChild(upgrade.get());
            addButtonData(button);
            buttonActionHandling(button);
        }
    }

    auto info = ScrollInfo::create();
    info->scrollsHorizontally = false;
    info->scrollsVertically = true;
    info->snaps = true;
    info->snapSpacing = WeaponSelectionRoll::itemSpacing();
    info->frameNode = roll;
    info->contentNode = roll->content();
    // The scroll starts one content height below the content's current position and snaps in steps
    // of one item.
    if (roll->content()) info->startPosition = roll->content()->position() - Vec2(0, roll->contentHeight());
    engine::Rect area = WeaponSelectionRoll::rollArea();
    // The roll area is relative to the roll, whereas touches are compared in the popup's space, so
    // it is shifted by the roll's position.
    area.origin = area.origin + p;
    info->touchArea = area;
    roll->addScrollController(addScrollControllerWithScrollInfo(info, engine::Size(0, roll->contentHeight())));
    updateContainerMasks();
    return roll;
}

void PopupDroid::_buildJetpack() {
    _jetpackBuilt = true;
    // For the 880 by 636 frame this is (440 - 140, 88 - 318) = (300, -230), below the accessory
    // column.
    const Vec2 p(_size.width / 2 - 140, 88 - _size.height / 2);
    const int world = _droidWorld();
    const bool cityOwned = owns(EquipmentIdCityJetpack);
    // The city jetpack is preselected only if it is owned and the droid's record names the city or
    // the lagoon world; in the other cases the normal one is.
    _normalJetpackChosen = !(_droidData && (world == kCityWorld || world == kLagoonWorld) && cityOwned);
    // With just the normal jetpack there is nothing to choose, so a plain icon and its name
    // replace the toggle button.
    if (!cityOwned) {
        const Vec2 iconPoint = p + Vec2(0, 20);
        if (auto icon = GNUtils::createSprite("equipment_icon_jetpack.png", iconPoint, 0.6f))
            _contentRoot->addChild(icon.get());
        auto name = TextContainer::create(text("TEXT_EQUIPMENT_NORMAL_NAME_JETPACK"), TextStyles(3), 0.4f, true, 150,
                                          engine::TextHAlign::Center, engine::TextVAlign::Top);
        if (name) {
            name->setPosition(iconPoint + Vec2(0, -50));
            _contentRoot->addChild(name.get());
        }
        return;
    }
    _jetpackButton = createButtonWithType(ButtonGraphicTypes(25), kJetpackButtonId);
    if (!_jetpackButton) return;
    _jetpackButton->setPosition(p);
    if (const auto& icon = _jetpackButton->icon()) {
        icon->setScale(0.6f);
        DravikUtil::changeFrameForSprite(icon, "equipment_icon_jetpack.png");
    }
    // Both marks sit on the same spot; updateJetpackGraphics shows one and hides the other.
    _checkIcon = GNUtils::createSprite("popup_check_icon.png", Vec2(30, -16), 0.75f);
    _crossIcon = GNUtils::createSprite("popup_cross_icon.png", Vec2(30, -16), 0.75f);
    for (const auto& mark : {_checkIcon, _crossIcon})
        if (mark) _jetpackButton->addChild(mark);
    if (TextManager::sharedManager()->isEnglish()) {
        _jetpackWarning = TextContainer::create("Not recommended!", TextStyles(0), 0.25f, true);
        if (_jetpackWarning) {
            _jetpackWarning->setPosition(p + Vec2(0, 78));
            _contentRoot->addChild(_jetpackWarning.get());
            // Lets the opacity set on the container reach its children; otherwise the fade would
            // not carry over to the text.
            GNUtils::setCascadeOpacityEnabledForAllChildren(_jetpackWarning, true);
            _jetpackWarning->setOpacity(0);
        }
    }
    updateJetpackGraphics();
}

void PopupDroid::updateJetpackGraphics() {
    if (_jetpackButton && _jetpackButton->icon())
        DravikUtil::changeFrameForSprite(_jetpackButton->icon(), _normalJetpackChosen ? "equipment_icon_jetpack.png"
                                                                                      : "equipment_icon_jetpack_city.png");
    const int world = _droidWorld();
    const bool cityWorld = _droidData && (world == kCityWorld || world == kLagoonWorld);
    // True for the normal jetpack in a city or lagoon world (true == true) and for the city
    // jetpack elsewhere (false == false). The two mixed cases are the suitable ones.
    const bool unsuitable = cityWorld == _normalJetpackChosen;
    if (_checkIcon) _checkIcon->setVisible(!unsuitable);
    if (_crossIcon) _crossIcon->setVisible(unsuitable);
    if (_jetpackWarning) {
        // Ends a fade left from an earlier tap, which would otherwise dim the new warning too
        // soon. The text then stays for one second and fades over half a second.
        _jetpackWarning->stopAllActions();
        _jetpackWarning->setOpacity(unsuitable ? 255 : 0);
        if (unsuitable) _jetpackWarning->run(act::sequence({act::delay(1), act::sineIn(act::fadeTo(0.5f, 0))}));
    }
    // Written on each call, so the choice counts at once and does not wait for the popup to close.
    GameState::sharedState()->useCityJetpack = !_normalJetpackChosen;
}

// --- buttons and purchases ----------------------------------------------------------------------------------------

void PopupDroid::buttonActionHandling(const std::shared_ptr<GNButtonData>& button) {
    if (!button) return;
    // Weak both ways: the button's action must neither keep the popup nor itself alive.
    std::weak_ptr<PopupController> weakPopup = weak_from_this();
    std::weak_ptr<GNButtonData> weakButton = button;
    button->addOnButtonActionListener(
        [weakPopup, weakButton](engine::Ref*) {
            // The locked pointers hold popup and button data until the click has been handled,
            // even if handling it closes the popup.
            auto popup = weakPopup.lock();
            auto data = weakButton.lock();
            if (popup && data) popup->buttonClicked(data->buttonId);
        },
        true);
}

// Maps a buy button's id, which is an equipment kind, to its roll. Any other id gives null, and
// itemBought then ignores it.
WeaponSelectionRoll* PopupDroid::_rollOfKind(int kind) const {
    switch (kind) {
    case EquipmentTypeHarpoon:
        return _rolls[Primary].get();
    case EquipmentTypeGun:
        return _rolls[Secondary].get();
    case EquipmentTypeTrap:
        return _rolls[Special].get();
    case EquipmentTypeAccessory:
        return _rolls[Accessory].get();
    default:
        return nullptr;
    }
}

void PopupDroid::buttonClicked(int buttonId) {
    switch (buttonId) {
    case kGoButtonId: {
        if (DebugVariables::sharedVariables()->droidGoPrintsZombies) {
            GameData::sharedData()->printCurrentRandomZombieArrayWithTheme(WorldThemes(_droidWorld()));
            return;
        }
        AdjustHelper::sharedHelper()->trackEvent(kGoEventToken);
        // _zombieId is kNoZombie when the popup was opened with a droid record. The event goes out
        // before animateOut stores the rolls' choices, so a listener reading them during the
        // dispatch still finds the earlier ones.
        GNUtils::DoubleIntIdInfo info{_droidId, _zombieId};
        _dispatchPopupEvent("PLAYER_WENT_TO_DROID_LEVEL", &info);
        animateOut();
        return;
    }
    case kOfferwallButtonId:
        TapjoyHelper::sharedHelper()->showOfferwall();
        return;
    case kUpgradePrimaryButtonId:
    case kUpgradeSecondaryButtonId:
    case kUpgradeSpecialButtonId: {
        // Needs the three upgrade ids to be consecutive and in the order of the Primary, Secondary
        // and Special slots.
        const auto& roll = _rolls[std::size_t(buttonId - kUpgradePrimaryButtonId)];
        const auto record = roll ? roll->equipmentRecord() : nullptr;
        // -2 is the id _storeChoice also uses for no equipment, so there is nothing to upgrade.
        if (!record || record->equipmentId == -2) return;
        GNUtils::IntIdInfo info{record->equipmentId};
        _dispatchPopupEvent("WANTS_TO_UPGRADE_EQUIPMENT", &info);
        return;
    }
    case kJetpackButtonId:
        _normalJetpackChosen = !_normalJetpackChosen;
        updateJetpackGraphics();
        return;
    case kBuyAccessoryButtonId:
        // The payload is the popup itself here, not an info struct as in the other events, and a
        // listener has to treat it accordingly.
        _dispatchPopupEvent("WANTS_TO_BUY_ACCESSORY", this);
        return;
    default:
        break;
    }
    // The five ids from kFirstWorldButtonId stand for worlds 0 to 4; for example
    // kFirstWorldButtonId + 1 sends theme 1. Everything else ends here.
    if (buttonId < kFirstWorldButtonId || buttonId > kFirstWorldButtonId + 4) return;
    auto game = GameData::sharedData();
    // Tested before the update below, which marks the tutorial completed, so the end is reported
    // on the first swap and not on later ones.
    if (!game->isTutorialCompleted("jjdibdsf14"))
        AnalyticsHelper::trackTutorialEndEventWithTutorialId(TutorialIds(7));
    game->updateTutorialAsCompleted("jjdibdsf14");
    GNUtils::DoubleIntIdInfo info{_droidId, buttonId - kFirstWorldButtonId};
    _dispatchPopupEvent("DROID_SWAPPED_TO_OTHER_THEME", &info);
    animateOut();
}

void PopupDroid::itemBought(int buttonId) {
    WeaponSelectionRoll* roll = _rollOfKind(buttonId);
    if (!roll) return;
    const auto record = roll->equipmentRecord();
    if (record && record->equipmentId != -2) {
        const EquipmentIds id = EquipmentIds(record->equipmentId);
        if (stepwiseRestock()) {
            // The tally reports what was paid: the price the button showed when it was tapped.
            auto button = buyButtonWithButtonId(buttonId);
            const int paid = button ? button->price : roll->stockPrice();
            GameData::sharedData()->buyOneAmmoForEquipment(id);
            ammoStockedWithItemName(ItemsInfo::infoWithEquipmentId(id)->trackingName, paid);
        } else {
            GameData::sharedData()->buyFullAmmoForEquipment(id);
        }
    }
    roll->itemAmmoStocked();
}

// Sends one event per tally entry. animateOut calls it and clears the tally right after, so no
// amount is reported twice.
void PopupDroid::trackAllStockedAmmo() {
    for (const auto& [name, amount] : _stockTally) AnalyticsHelper::trackUsedPlutoniumForAmmoStock(amount, name);
}

void PopupDroid::maximizePopup() {
    PopupController::maximizePopup();
    // Equipment may have been upgraded while the popup was minimized, so the upgrade buttons are
    // brought up to date.
    for (const auto& roll : _rolls)
        if (roll) roll->updateEquipmentUpgradeButton();
}

void PopupDroid::secondaryWeaponChanged() {
    const auto& secondary = _rolls[Secondary];
    // The event does not say which roll changed, so the secondary roll's own selection is checked.
    // Once the hint is done, further changes return here.
    if (!_secondaryWeaponHint || !secondary || secondary->selectedEquipment() != EquipmentIdTranquilizer) return;
    _secondaryWeaponHint = false;
    GameData::sharedData()->updateTutorialAsCompleted(kSecondaryWeaponTutorial);
    if (_tutorialLayer) _tutorialLayer->hideUiDragFinger();
}

// --- opening and closing ------------------------------------------------------------------------------------------

void PopupDroid::update(float dt) {
    PopupController::update(dt);
}

void PopupDroid::animateInComplete() {
    PopupController::animateInComplete();
    // The hints are placed after the opening animation, when toWorld gives the nodes' final
    // positions. The drag runs from 50 below the secondary roll's origin to 50 above it.
    if (_tutorialLayer && _firstHuntHint && _goButton)
        _tutorialLayer->showUiArrowAtPosition(_goButton->toWorld(Vec2(0, 0)), 5, 90);
    if (_tutorialLayer && _secondaryWeaponHint && _rolls[Secondary])
        _tutorialLayer->showDragTutorialFromPosition(_rolls[Secondary]->toWorld(Vec2(0, -50)),
                                                     _rolls[Secondary]->toWorld(Vec2(0, 50)));
    if (_view == DroidPopupViewAreaSelection && !tutorialCompleted("jjdibdsf14")) {
        // The beach button pulses with or without an overlay to point at it.
        if (auto beach = buttonWithId(kFirstWorldButtonId + 1)) {
            beach->highlightButton();
            if (_tutorialLayer && beach->getContainerNode())
                _tutorialLayer->showUiArrowAtPosition(beach->getContainerNode()->toWorld(Vec2(0, 0)), 3, 60);
        }
    }
}

void PopupDroid::_storeChoice() {
    auto game = GameData::sharedData();
    // Without a usable primary the stored one is kept, so a hunt does not lose its main weapon.
    // The secondary and special choices are overwritten with -2 in that case, and the accessory
    // with AccessoryIdNone.
    if (auto primary = _rolls[Primary] ? _rolls[Primary]->gamedataForUsableItem() : nullptr)
        game->updateSelectedPrimaryWeaponWithId(EquipmentIds(primary->equipmentId));
    auto chosen = [this](RollIndex index) {
        auto record = _rolls[index] ? _rolls[index]->gamedataForUsableItem() : nullptr;
        return record ? EquipmentIds(record->equipmentId) : EquipmentIds(-2);
    };
    game->updateSelectedSecondaryWeaponWithId(chosen(Secondary));
    game->updateSelectedSpecialEquipmentWithId(chosen(Special));
    auto accessory = _rolls[Accessory] ? _rolls[Accessory]->accessoryDataForUsableItem() : nullptr;
    game->updateSelectedAccessoryWithId(accessory ? AccessoryIds(accessory->accessoryId) : AccessoryIdNone);
    for (const auto& roll : _rolls)
        if (roll) roll->animatedOut();
}

void PopupDroid::animateOut() {
    // Closing twice would store and report twice.
    if (isAnimatingOut()) return;
    // Dropped first, so roll events sent during closing no longer reach secondaryWeaponChanged.
    _listeners.clear();
    trackAllStockedAmmo();
    _stockTally.clear();
    if (_tutorialLayer) {
        _tutorialLayer->hideUiDragFinger();
        _tutorialLayer->hideUiArrow();
        _tutorialLayer.reset();
    }
    // From an area view there may be no rolls, and storing would then wipe the secondary, special
    // and accessory choices.
    if (_view == DroidPopupViewEquipment) _storeChoice();
    PopupController::animateOut();
}

void PopupDroid::animateOutComplete() {
    // The rolls are emptied, detached and released before the base class finishes the closing.
    for (auto& roll : _rolls) {
        if (!roll) continue;
        roll->removeAllItems();
        roll->removeFromParent();
        roll.reset();
    }
    PopupController::animateOutComplete();
}
