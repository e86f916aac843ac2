// Construction and looks of ZombieMachine: the node tree, its states, sizes, plates, stars and helper icon.
#include "kiosk/ZombieMachine.h"

#include "app/DebugVariables.h"
#include "app/DravikMathUtil.h"
#include "app/DravikUtil.h"
#include "app/GNUtils.h"
#include "app/TextContainer.h"
#include "content/MachineInfo.h"
#include "content/ProductsInfo.h"
#include "content/ZombieInfoForProducts.h"
#include "engine/labels/Label.h"
#include "kiosk/KioskZombieGraphics.h"
#include "kiosk/ZombieMachineProgressBar.h"
#include "kiosk/detail/KioskSwitches.h"
#include "state/GameData.h"
#include "state/GameDataForKiosk.h"
#include "state/GameDataForMachine.h"
#include "ui/NumberBackground.h"
#include "ui/ProgressBarController.h"
#include "ui/ProgressBarInfo.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const kBlankFrame = "empty_kiosk.png";
const engine::Color3B kRunningAmountColour(153, 255, 102);
const engine::Color3B kIdleAmountColour(230, 230, 230);
constexpr uint8_t kMaxedUpgradeOpacity = 102;
constexpr float kHighlightRatio = 0.12f; // added to the size ratio while touched, and while a zombie hovers
constexpr float kPlateOpacity = 0.6f;

// In this mode the labels, plates, stars, upgrade button, capacity bar and helper icon are hidden,
// but they are still built and kept up to date.
bool showcase() {
    return kiosk_detail::cleanView();
}

using kiosk_detail::kioskLayout;

// A named part of the machine's tree; an empty sprite when the frame is missing, so the tree keeps its shape.
std::shared_ptr<engine::Sprite> part(const std::string& frame, const char* name, const engine::Vec2& anchor,
                                     const engine::Vec2& position) {
    std::shared_ptr<engine::Sprite> sprite = GNUtils::createSprite(frame);
    if (!sprite) sprite = GNUtils::createSprite();
    sprite->setName(name);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    return sprite;
}

// A holder for child nodes. The zero anchor lets the children's coordinates count from the group's
// own position.
std::shared_ptr<engine::Sprite> group(const char* name, const engine::Vec2& position) {
    return part(kBlankFrame, name, engine::Vec2(0, 0), position);
}

const engine::Vec2 kCentre(0.5f, 0.5f);

// The record stores a product type and a level; together they select the product, so raising
// productLevel changes icon, offset and price.
std::shared_ptr<ProductsInfo> currentProduct(const GameDataForMachine& record) {
    return ProductsInfo::infoWithProductId(
        ProductsInfo::productIdWithProductType(ProductTypes(record.productType), record.productLevel));
}

float roundHalfAway(float value) {
    return std::round(value);
}

} // namespace

// The order matters: the record is needed by the stars, colours and speeds; all the body parts
// must exist before updateMachineSize places them; and the refreshes of step 18 use nearly the
// whole tree.
void ZombieMachine::initWithMachineId(MachineIds id, const std::shared_ptr<engine::Label>& amountLabel,
                                      const std::shared_ptr<engine::Label>& priceLabel,
                                      const std::shared_ptr<engine::Sprite>& currencyIcon,
                                      const std::shared_ptr<TextContainer>& timerText) {
    // 1. Records.
    localInit();
    _machineId = id;
    _productReadyEvent = GNUtils::sprintf("PRODUCT_READY%d", int(id));
    auto data = GameData::sharedData();
    _machineKey = data->machineIdStringWithIdNumber(id);
    _machineData = data->machineDataWithIdString(_machineKey);
    // The rest of the class reads the record without testing the pointer. This substitute is not
    // handed to GameData, so changes made to it stay with this machine.
    if (!_machineData) _machineData = std::make_shared<GameDataForMachine>(); // an id without a record
    _isBought = _machineData->isBought;
    updateCurrentMachineInfo();

    // 2. The scene's nodes.
    _amountLabelShiftX = 40;
    // Any of them may be missing (no font, no frame): the machine is then built and runs without it.
    _amountLabel = amountLabel;
    _priceLabel = priceLabel;
    _currencyIcon = currencyIcon;
    _timerText = timerText;
    if (_timerText) {
        _timerTextScale = _timerText->scale();
        _timerText->setVisible(false);
        _timerTextHomePosition = _timerText->position();
    }
    if (_priceLabel) {
        _priceLabel->setVisible(false);
        _priceLabelHomePosition = _priceLabel->position();
    }
    if (_amountLabel) {
        _amountLabelScale = _amountLabel->scale();
        // The shift is applied before the home position is stored, so the home already includes
        // the 40 units.
        _amountLabel->setPosition(_amountLabel->position() + engine::Vec2(_amountLabelShiftX, 0));
        _amountLabelHomePosition = _amountLabel->position();
        // Anchored at its left edge, the number grows to the right as it gains digits, in step
        // with the plate sized in updateProductAmountLabel.
        _amountLabel->setAnchorPoint(engine::Vec2(0, 0.4f));
        if (showcase()) _amountLabel->setVisible(false);
    }
    if (_currencyIcon) _currencyIcon->setVisible(false);

    // 3. Pump and juice values.
    _productReadyPoint = engine::Vec2(-92, 220);
    _pressTopY = 124;
    _pressBottomY = 54;
    _pressSoundPlayed = false;
    _releaseSoundPlayed = true;
    _juiceTarget = 0;
    _juiceFullValue = 1000;
    _juiceMaxHeight = 204;
    _juiceMaxScale = 10.2f;
    _juiceStiffness = 0.3f;
    _juiceDamping = 0.7f;
    _juiceColor = ProductsInfo::colorWithJuiceType(JuiceTypes(_machineData->juiceType));

    // 4, 5. Shine, the not-bought look, the body and the stars.
    _readyShine = part("product_ready_shine.png", "_readyShine", kCentre, _productReadyPoint);
    // Invisible at scale 0 until showProductReadyAnimation grows it and shrinks it back to 0.
    _readyShine->setScale(0);
    addChild(_readyShine);
    _notBoughtGroup = group("_notBoughtGroup", engine::Vec2(0, 0));
    addChild(_notBoughtGroup);
    _notBoughtSprite = part("machine_not_bought.png", "_notBoughtSprite", kCentre, engine::Vec2(0, -36));
    _notBoughtGroup->addChild(_notBoughtSprite.get());
    _materialsSprite = part("machine_not_bought_materials.png", "_materialsSprite", kCentre, engine::Vec2(0, -4));
    _notBoughtGroup->addChild(_materialsSprite.get());
    _bodyGroup = group("_bodyGroup", engine::Vec2(0, 0));
    addChild(_bodyGroup);
    _starsGroup = group("_starsGroup", engine::Vec2(0, 290));
    if (showcase()) _starsGroup->setVisible(false);
    _bodyGroup->addChild(_starsGroup.get());
    const int stars = maxUpgradeStars();
    for (int i = 0; i < stars; ++i) {
        // Centres the row with a pitch of 13, rounded up to whole units: five stars stand at -26,
        // -13, 0, 13 and 26, four at -19, -6, 7 and 20.
        const engine::Vec2 at(std::ceil(13.0f * float(i) - 6.5f * float(stars - 1)), 0);
        auto empty = part("machine_upgrade_star_empty.png", "emptyStar", kCentre, at);
        empty->setScale(0.8f);
        _starsGroup->addChild(empty.get());
        auto full = part("machine_upgrade_star_full.png", "fullStar", kCentre, at);
        full->setScale(0.8f);
        _starsGroup->addChild(full.get());
        // Each full star covers an empty one at the same spot, so updateStars can show a level by
        // switching the full stars alone.
        _fullStars.push_back(full);
    }
    updateStars();

    // 6. The machine's body, in draw order.
    _standSprite = part("machine_stand_1.png", "_standSprite", kCentre, engine::Vec2(0, -36));
    _bottomSprite = part("machine_bottom_1.png", "_bottomSprite", kCentre, engine::Vec2(0, -7));
    _figureGroup = group("_figureGroup", engine::Vec2(0, 0));
    _splashGroup = group("_splashGroup", engine::Vec2(0, 0));
    _pumpPresser = part("machine_pump_presser_1.png", "_pumpPresser", kCentre, engine::Vec2(0, _pressTopY));
    // The bar, and the glass after it, are anchored at their top edge. They hang from the
    // machine's top, and a change of height moves their lower end.
    _pumpBar = part("machine_pump_bar_1.png", "_pumpBar", engine::Vec2(0.5f, 1), engine::Vec2(0, 0));
    _glassSprite = part("machine_glass_1.png", "_glassSprite", engine::Vec2(0.5f, 1), engine::Vec2(0, 0));
    _topSprite = part("machine_top_1.png", "_topSprite", kCentre, engine::Vec2(0, 0));
    _productStandGroup = group("_productStandGroup", engine::Vec2(0, 0));
    _productStandSprite =
        part("machine_product_stand.png", "_productStandSprite", engine::Vec2(17.0f / 35, 9.0f / 55), engine::Vec2(0, 0));
    _productStandGroup->addChild(_productStandSprite.get());
    for (const auto& sprite : {_standSprite, _bottomSprite, _figureGroup, _splashGroup, _pumpPresser, _pumpBar,
                               _glassSprite, _topSprite, _productStandGroup})
        _bodyGroup->addChild(sprite.get());

    // 7. The speed-up offer.
    _finishNowText = TextContainer::create("FINISH NOW!", TextStyles(1), 0.26f, false, 160,
                                           TextContainer::TextHAlignment::Center,
                                           TextContainer::TextVAlignment::Center);
    _speedUpIcon = part("speedupIcon.png", "_speedUpIcon", kCentre, engine::Vec2(0, 0));
    if (_finishNowText) {
        _finishNowText->setPosition(70, 14);
        _speedUpIcon->addChild(_finishNowText.get());
    }
    _bodyGroup->addChild(_speedUpIcon.get());

    // 8. The product on its stand.
    auto product = currentProduct(*_machineData);
    _productSprite = part(product->iconSpriteName, "_productSprite", kCentre, engine::Vec2(0, 62));
    // The home position is kept without the product's offset, so updateAppearance can apply
    // another product's offset without adding it to the previous one.
    _productHomePosition = _productSprite->position();
    _productSprite->setPosition(_productHomePosition + product->offsetA);
    _productSprite->setRotation(10);
    _productStandGroup->addChild(_productSprite.get());

    // 9. The juice column.
    _juiceColumn = group("_juiceColumn", engine::Vec2(-90, -12));
    _bodyGroup->addChild(_juiceColumn.get());
    auto columnBackground =
        part("machine_product_progress_bg.png", "columnBackground", engine::Vec2(0.5f, 0), engine::Vec2(0, 0));
    // The background, the juice and its top piece are anchored at the bottom centre, so scaling in
    // y extends them upwards from the foot of the column.
    columnBackground->setScale(1.3f, 12);
    _juiceColumn->addChild(columnBackground.get());
    const engine::Color3B juice = DravikUtil::colorFromccc3(_juiceColor);
    _juicePiece = part("machine_product_progress_piece.png", "_juicePiece", engine::Vec2(0.5f, 0),
                       columnBackground->position());
    // A y scale of 0 is the empty column.
    _juicePiece->setScale(0.8f, 0);
    _juicePiece->setColour(juice);
    _juiceColumn->addChild(_juicePiece.get());
    _juicePieceTop =
        part("machine_product_progress_piece_top.png", "_juicePieceTop", engine::Vec2(0.5f, 0), engine::Vec2(0, 0));
    _juicePieceTop->setScaleX(0.8f);
    _juicePieceTop->setColour(juice);
    _juiceColumn->addChild(_juicePieceTop.get());
    _juiceColumnFrame =
        part("machine_product_progress.png", "_juiceColumnFrame", engine::Vec2(28.0f / 75, 0.17f), engine::Vec2(0, 0));
    _juiceColumn->addChild(_juiceColumnFrame.get());
    // The anchor lies near the pump's foot, so the squash and stretch of showProductReadyAnimation
    // leaves the foot on the column.
    _productPump =
        part("squeezer_product_pump.png", "_productPump", engine::Vec2(0.5f, 11.0f / 82), engine::Vec2(0, 218));
    _juiceColumn->addChild(_productPump.get());

    // 10. The amount and price plates.
    _amountPlate = NumberBackground::createWithType(NumberBackgroundTypeMachineCapacity, engine::TextHAlign::Center, 90);
    _amountPlate->setName("_amountPlate");
    // Layer -1 puts the plate behind the other body parts, so it looks as if it slides out from
    // behind the machine.
    _bodyGroup->addChild(_amountPlate.get(), -1);
    _amountPlate->updateOpacity(kPlateOpacity);
    _amountPlate->setPosition(0, 200);
    _amountPlateHomePosition = _amountPlate->position();
    if (showcase()) _amountPlate->setVisible(false);
    _pricePlate = NumberBackground::createWithType(NumberBackgroundTypeMachineCapacity, engine::TextHAlign::Center, 90);
    _pricePlate->setName("_pricePlate");
    _bodyGroup->addChild(_pricePlate.get());
    _pricePlate->updateOpacity(kPlateOpacity);
    // In layout 1 the price stands above the machine, about where the stars are; updateAppearance
    // hides the stars in every layout but 0, so the two do not collide.
    _pricePlate->setPosition(kioskLayout() == 1 ? engine::Vec2(0, 288) : engine::Vec2(0, -110));
    _pricePlateHomePosition = _pricePlate->position();
    if (showcase()) _pricePlate->setVisible(false);

    // 11. The production timer.
    _timerBar = createTimerProgressBar();
    _timerBar->setPosition(0, -60);
    _timerBar->setVisible(false);
    _bodyGroup->addChild(_timerBar.get());
    _timerBarHomePosition = _timerBar->position();

    // 12. Boost, pumping speed and the first size.
    _isBoosted = _machineData->isBoosted;
    if (_isBoosted) updateCurrentColor();
    updatePumpingSpeed();
    // A provisional size that puts the parts created at the origin in place. The ratio that
    // follows from the recipe is set in step 18, through updateZombieSprites.
    _machineSizeRatio = 0;
    updateMachineSize();

    // 13. The machine icons of the slot kinds and the special zombie.
    std::string icons[4] = {"zombie_icon_1_on_machine.png", "zombie_icon_1_on_machine.png",
                            "zombie_icon_1_on_machine.png", "zombie_icon_1_on_machine.png"};
    // The first slot has a kind even when the record names none; the other two stay ZombieIdNone
    // and then get no icon.
    ZombieIds kinds[3] = {ZombieIdFirst, ZombieIdNone, ZombieIdNone};
    const int wanted[4] = {_machineData->slotZombieIds[0], _machineData->slotZombieIds[1],
                           _machineData->slotZombieIds[2], _machineData->specialZombieId};
    for (const auto& zombie : data->arrayWithAllZombies()) {
        for (int i = 0; i < 4; ++i) {
            // No break after a match: one zombie kind may serve several slots and the special
            // place at once. An id found in no entry keeps the default icon.
            if (wanted[i] == ZombieIdNone || int(zombie->zombieId) != wanted[i]) continue;
            icons[i] = zombie->machineIconFrame;
            // Index 3 is the special zombie, which has an icon but no slot of its own.
            if (i < 3) kinds[i] = zombie->zombieId;
        }
    }

    // 14. The special icon pulses; the slot icons stand side by side.
    _specialIcon = part(icons[3], "_specialIcon", kCentre, engine::Vec2(45, 125));
    _bodyGroup->addChild(_specialIcon.get());
    // The pulse runs for ever, also while hidden; updateZombieFaces just switches the visibility.
    _specialIcon->run(engine::act::forever(
        engine::act::sequence({engine::act::sineInOut(engine::act::scaleTo(0.3f, 1.0f)),
                               engine::act::sineInOut(engine::act::scaleTo(0.3f, 0.9f))})));
    _slotIcon1 = part(icons[0], "_slotIcon1", kCentre, engine::Vec2(0, 60));
    _bodyGroup->addChild(_slotIcon1.get());
    // The row is laid out again for every icon added: one stands at 0, two at -30 and 30, three at
    // -44, 0 and 44. A missing second or third icon stays a null pointer, which users must test.
    if (kinds[1] != ZombieIdNone) {
        _slotIcon2 = part(icons[1], "_slotIcon2", kCentre, engine::Vec2(30, 60));
        _bodyGroup->addChild(_slotIcon2.get());
        _slotIcon1->setPosition(-30, 60);
    }
    if (kinds[2] != ZombieIdNone) {
        _slotIcon3 = part(icons[2], "_slotIcon3", kCentre, engine::Vec2(44, 60));
        _bodyGroup->addChild(_slotIcon3.get());
        _slotIcon1->setPosition(-44, 60);
        if (_slotIcon2) _slotIcon2->setPosition(0, 60);
    }
    // Reads the slot icons and the special icon, so it cannot move ahead of their creation.
    updateZombieFaces();

    // 15. The capacity bar.
    _capacityBar = ZombieMachineProgressBar::createWithZombieId(kinds[0], kinds[1], kinds[2], slotNeed(1), slotNeed(2),
                                                               slotNeed(3));
    _capacityBar->setName("_capacityBar");
    _capacityBar->setPosition(0, -82);
    _bodyGroup->addChild(_capacityBar.get());
    _capacityBarHomePosition = _capacityBar->position();

    // 16. The upgrade button.
    _upgradeGroup = group("_upgradeGroup", engine::Vec2(50, 250));
    _bodyGroup->addChild(_upgradeGroup.get());
    _upgradeButton = part("machine_upgrade_button.png", "_upgradeButton", kCentre, engine::Vec2(0, 0));
    if (showcase()) _upgradeButton->setVisible(false);
    _upgradeGroup->addChild(_upgradeButton.get());

    // 17. The mission pointer swings for ever.
    _helperIcon = part("mission_pointer_icon_kiosk.png", "_helperIcon", kCentre, engine::Vec2(0, 0));
    // A child of the machine itself, not of _bodyGroup, since it must also show on a machine not
    // yet bought, whose body is hidden.
    addChild(_helperIcon);
    updateMachineHelper(MachineHelperTypeNone);
    _helperIcon->run(engine::act::forever(engine::act::sequence(
        {engine::act::sineInOut(engine::act::rotateTo(0.6f, -6)), engine::act::delay(0),
         engine::act::sineInOut(engine::act::rotateTo(0.6f, 6)), engine::act::delay(0)})));

    // 18. The first look.
    updateAppearance();
    updateCapacityLabel(ZombieIdNone);
    updateProductAmountLabel();
    // The first call sets the machine's size at once instead of animating it, so the kiosk opens
    // with machines at their proper width.
    updateZombieSprites();
    cashLabelUpdated();

    // 19. The boost pulse, applied by updateCurrentColor every frame.
    run(engine::act::forever(engine::act::sequence(
        {engine::act::sineInOut(engine::act::tween(0.5f, "_boostGraphicsPhase", 0, 1)),
         engine::act::sineInOut(engine::act::tween(0.5f, "_boostGraphicsPhase", 1, 0))})));
}

std::shared_ptr<engine::Sprite> ZombieMachine::createTimerProgressBar() {
    // The width is read once here, so _timerBarWidth must have been set before the bar is made.
    const float w = _timerBarWidth;
    std::shared_ptr<engine::Sprite> bar = part("empty_general_hud.png", "_timerBar", engine::Vec2(0, 0), engine::Vec2());
    auto leftEnd = part("squeezer_progressbar_bg_border.png", "timerLeftEnd", engine::Vec2(0.125f, 0.5f),
                        engine::Vec2(-w / 2, 0));
    auto rightEnd = part("squeezer_progressbar_bg_border.png", "timerRightEnd", engine::Vec2(0.125f, 0.5f),
                         engine::Vec2(w / 2, 0));
    // The same border frame serves both ends; a negative x scale mirrors it for the right one.
    rightEnd->setScaleX(-1);
    auto slice = part("squeezer_progressbar_bg_slice.png", "timerSlice", kCentre, engine::Vec2(0, 0));
    // Stretches the 10-unit slice over the gap between the ends: a width of 128 leaves 100, a
    // scale of 10.
    slice->setScaleX((w - 28) / 10);
    auto fillLeft = part("squeezer_progressbar_border.png", "timerFillLeft", engine::Vec2(0.21875f, 0.5f), engine::Vec2());
    auto fillRight =
        part("squeezer_progressbar_border.png", "timerFillRight", engine::Vec2(0.21875f, 0.5f), engine::Vec2());
    auto fillSlice = part("squeezer_progressbar_slice.png", "timerFillSlice", engine::Vec2(0, 0.5f), engine::Vec2());
    for (const auto& sprite : {leftEnd, rightEnd, slice, fillLeft, fillRight, fillSlice})
        bar->addChild(sprite.get());

    auto info = std::make_shared<ProgressBarInfo>();
    info->borderWidth = 12.5f;
    info->sliceWidth = 10;
    // The fill is 4 units shorter than the background, so a full bar still shows a rim.
    info->maxWidth = w - 4;
    info->sliceSprite = fillSlice;
    info->leftBorderSprite = fillLeft;
    info->rightBorderSprite = fillRight;
    _timerBarController = ProgressBarController::createWithProgressBarInfo(info);
    _timerBarController->setName("_timerBarController");
    // The controller is a separate child of the machine and merely steers the fill sprites. These
    // belong to the bar, so hiding the controller does not hide them.
    _timerBarController->setVisible(false);
    addChild(_timerBarController);
    _timerBarController->updateBarWidthInstantlyWithRatio(0);
    return bar;
}

// Brings the whole look in line with the record and can be called repeatedly. Call it after a
// purchase, an upgrade or a new player level; the frames and offsets are set even while the body
// is hidden.
void ZombieMachine::updateAppearance() {
    const auto data = GameData::sharedData();
    if (!_machineData->isBought) {
        _bodyGroup->setVisible(false);
        if (_amountLabel) _amountLabel->setVisible(false);
        if (_currencyIcon) _currencyIcon->setVisible(false);
        if (_priceLabel) _priceLabel->setVisible(false);
        // The materials appear once the player's level allows building; below it the bare
        // not-bought picture is shown.
        _materialsSprite->setVisible(data->playerLevel() >= _machineData->levelWhenCanBuild);
        _notBoughtGroup->setVisible(true);
        // This flag, not _isBought, decides isTouchable, so a newly bought machine takes taps once
        // its look has been refreshed.
        _hasBoughtLook = false;
    } else {
        _specialIcon->setVisible(specialIconShouldShow());
        if (!showcase()) {
            if (_priceLabel) _priceLabel->setVisible(true);
            if (_currencyIcon) _currencyIcon->setVisible(true);
        }
        _bodyGroup->setVisible(true);
        if (!showcase() && _amountLabel) _amountLabel->setVisible(true);
        _notBoughtGroup->setVisible(false);
        _hasBoughtLook = true;
    }

    auto product = currentProduct(*_machineData);
    DravikUtil::changeFrameForSprite(_productSprite, product->iconSpriteName);
    _productSprite->setPosition(_productHomePosition + product->offsetA);
    // Bottom and top share one upgrade step, so a file must exist for both at each step.
    DravikUtil::changeFrameForSprite(_bottomSprite, GNUtils::sprintf("machine_bottom_%d.png", _machineInfo->upgradeStep));
    DravikUtil::changeFrameForSprite(_topSprite, GNUtils::sprintf("machine_top_%d.png", _machineInfo->upgradeStep));

    // Stars and upgrade button belong to layout 0, and there they wait for the player level that
    // unlocks upgrades.
    if (kioskLayout() != 0 || data->playerLevel() < _machineInfo->upgradeUnlockLevel) {
        _starsGroup->setVisible(false);
        _upgradeGroup->setVisible(false);
    } else {
        if (!showcase()) _starsGroup->setVisible(true);
        _upgradeGroup->setVisible(true);
        // At the top level the button stays in place but is dimmed to 102 of 255, or 40 per cent.
        _upgradeButton->setOpacity(_machineData->productLevel < maxUpgradeStars() ? 255 : kMaxedUpgradeOpacity);
    }
}

void ZombieMachine::updateStars() {
    // Level 2 lights the stars with index 0 and 1; a level above the number of stars lights them
    // all.
    for (size_t i = 0; i < _fullStars.size(); ++i)
        _fullStars[i]->setVisible(int(i) < _machineData->productLevel);
}

// Lays out the body for the current _machineSizeRatio. It must run after any change of the ratio,
// since the touch area follows from it too.
void ZombieMachine::updateMachineSize() {
    const float r = _machineSizeRatio;
    // The width reacts far more than the height: ratio 0 gives 0.5 by 0.85, 0.4 gives 0.7 by 0.91,
    // and 1 gives the full size.
    const float wx = 0.5f * r + 0.5f, wy = 0.15f * r + 0.85f;
    const float topY = 134;
    _pressBottomY = 54;
    _pressTopY = topY - 10;
    _topSprite->setPosition(0, topY);
    _topSprite->setScale(wx, wy);
    _speedUpIcon->setPosition(0, 150);
    _productStandGroup->setPosition(0, roundHalfAway(topY + 11));
    _bottomSprite->setScale(wx, wy);
    _glassSprite->setPosition(0, topY - 6);
    // The glass and the pump bar change in width alone, because the top they hang from stays at
    // the same height.
    _glassSprite->setScale(wx, 128.0f / 148);
    _pumpBar->setPosition(0, topY - 6);
    _pumpBar->setScaleX(wx);
    _pumpPresser->setScale(wx, wy);
    const float width = 100 * r + 100;
    // Centred on the machine in its own coordinates: ratio 0.4 gives a width of 140, from -70 to
    // 70, and a height from -50 to 150.
    _touchArea = engine::Rect(-width / 2, -50, width, 200);
}

void ZombieMachine::updateMachineSizeRatio(bool instant, bool quick) {
    // The size follows the recipe, not the zombies put in: needs of 3 and 2 give 0.4. The third
    // slot does not count, and the max keeps an empty recipe from going below 0.
    float ratio = float(std::max(slotNeed(1) + slotNeed(2) - 1, 0)) / 10;
    // Both highlights can apply together, so 0.4 becomes 0.64 while the machine is touched with a
    // zombie over it.
    if (_isTouched) ratio += kHighlightRatio;
    if (_isDraggedOver) ratio += kHighlightRatio;
    tweenMachineSizeToRatio(ratio, instant, quick);
}

void ZombieMachine::tweenMachineSizeToRatio(float ratio, bool instant, bool quick) {
    // Also needed for the instant case: a tween still running would overwrite the ratio just set.
    stopActionsWithTag(kSizeTweenTag);
    if (instant) {
        _machineSizeRatio = ratio;
        updateMachineSize();
        return;
    }
    _sizeTweenStarted = true;
    engine::Action* tween = nullptr;
    if (quick) {
        // The quick form goes straight to the target, which suits the touch response.
        tween = engine::act::sineOut(engine::act::tween(0.15f, "_machineSizeRatio", _machineSizeRatio, ratio));
    } else {
        // Overshoots by 0.15 and settles in 0.3 s altogether: a target of 0.4 is reached by way of
        // 0.55.
        tween = engine::act::sequence(
            {engine::act::sineOut(engine::act::tween(0.1f, "_machineSizeRatio", _machineSizeRatio, ratio + 0.15f)),
             engine::act::sineIn(engine::act::tween(0.2f, "_machineSizeRatio", ratio + 0.15f, ratio))});
    }
    tween->setTag(kSizeTweenTag);
    run(tween);
}

// A new figure is put down directly, so it does not slide in from the group's origin. One already
// placed glides to its new spot in 0.1 s.
void ZombieMachine::placeFigure(const std::shared_ptr<KioskZombieGraphics>& figure, const engine::Vec2& point) {
    if (figure->_isPlaced) {
        // An unfinished glide is dropped first, or two moves would pull the figure to different
        // points.
        figure->stopActionsWithTag(kFigureMoveTag);
        engine::Action* move = engine::act::moveTo(0.1f, point);
        move->setTag(kFigureMoveTag);
        figure->run(move);
    } else {
        figure->setPosition(point);
        figure->_isPlaced = true;
    }
}

void ZombieMachine::removeAllFigures() {
    for (auto* list : {&_slotFigures1, &_slotFigures2, &_slotFigures3}) {
        for (const auto& figure : *list)
            figure->removeFromParent();
        list->clear();
    }
    // The same figures are held here and in the slot lists. All of them have to be emptied
    // together, or the layout would go on counting figures taken off the scene.
    _figures.clear();
}

// Matches the figures to the zombies in the record, then spreads them out again. Figures are added
// but not removed one by one; emptying the glass takes removeAllFigures.
void ZombieMachine::updateZombieSprites() {
    _bossInGlass = isSpecialAlone();
    // The special zombie stands alone, so earlier figures go and its own is made afresh on every
    // call.
    if (_bossInGlass) removeAllFigures();

    std::vector<std::shared_ptr<KioskZombieGraphics>>* slotFigures[3] = {&_slotFigures1, &_slotFigures2,
                                                                         &_slotFigures3};
    const int slots = _bossInGlass ? 1 : 3;
    for (int slot = 0; slot < slots; ++slot) {
        const auto& zombies = _machineData->slotZombies[slot];
        // Starts behind the figures the slot already has, so a call without new zombies adds none.
        for (size_t i = slotFigures[slot]->size(); i < zombies.size(); ++i) {
            auto figure = KioskZombieGraphics::createWithZombieId(ZombieIds(zombies[i]->zombieId), false);
            if (!figure) continue;
            _figureGroup->addChild(figure.get());
            slotFigures[slot]->push_back(figure);
            _figures.push_back(figure);
        }
    }

    const size_t n = _figures.size();
    if (n == 1) {
        _figures[0]->tintAsFrontZombie();
        placeFigure(_figures[0], engine::Vec2(0, 0));
    } else if (n >= 2) {
        // The more figures, the closer they stand: 20 apart for three, 17 for six.
        const float spacing = 23.0f - float(_slotFigures1.size() + _slotFigures2.size() + _slotFigures3.size());
        if (n == 2) {
            _figures[0]->tintAsFrontZombie();
            _figures[1]->tintAsFrontZombie();
            placeFigure(_figures[0], engine::Vec2(-spacing, 0));
            placeFigure(_figures[1], engine::Vec2(spacing, 0));
        } else {
            for (size_t i = 0; i < n; ++i) {
                const auto& figure = _figures[i];
                // Figures alternate between two rows. Odd ones stand 5 below the centre line on
                // the upper layer, even ones 5 above it and behind.
                const bool front = i % 2 == 1;
                float base = 5;
                if (front) {
                    figure->tintAsFrontZombie();
                    _figureGroup->setChildZ(figure.get(), 1);
                    base = -5;
                } else {
                    figure->tintAsBackZombie();
                    _figureGroup->setChildZ(figure.get(), 0);
                }
                const float u1 = DravikMathUtil::randomFloatFrom(0, 1);
                const float u2 = DravikMathUtil::randomFloatFrom(0, 1);
                // Centres the row and adds a whole-number jitter of up to 3. Four figures are 19
                // apart and stand at -29, -10, 9 and 28 before it. The draw is repeated on every
                // call, so standing figures shuffle a little when one joins.
                const float x = spacing * float(i) - roundHalfAway(spacing * float(n - 1) / 2) +
                                roundHalfAway(3 * (2 * u1 - 1));
                const float y = base + roundHalfAway(2 * u2 - 1);
                placeFigure(figure, engine::Vec2(x, y));
            }
        }
    }

    // The first layout sets the size at once; later ones play the overshoot, the machine's
    // reaction to a new zombie.
    updateMachineSizeRatio(!_firstLayoutDone, false);
    _firstLayoutDone = true;
    updateZombieFaces();
}

// The special zombie goes into the first slot, and it counts as alone when it is the single one
// there.
bool ZombieMachine::isSpecialAlone() const {
    const auto& first = _machineData->slotZombies[0];
    return first.size() == 1 && first[0]->zombieId == _machineData->specialZombieId;
}

bool ZombieMachine::specialIconShouldShow() const {
    // The icon hints that a special zombie could be put in, which makes sense on an idle machine
    // with the boss unlocked.
    if (!isBossZombieUnlocked() || _machineData->isRunning) return false;
    const auto& stored = GameData::sharedData()->getKioskInfo()->storedZombies;
    // When storage can fill the ordinary recipe, the hint is withheld even if a special zombie is
    // stored.
    if (hasAllNeededZombies(stored)) return false;
    for (const auto& entry : stored)
        if (entry->zombieId == _machineData->specialZombieId && entry->zombieCount > 0) return true;
    return false;
}

void ZombieMachine::updateZombieFaces() {
    const bool specialAlone = isSpecialAlone();
    _slotIcon1->setVisible(_machineData->slotZombies[0].empty());
    // A special zombie does without the other slots, so their icons must not ask for more. The
    // first icon needs no such test, as the special zombie itself occupies that slot.
    if (_slotIcon2) _slotIcon2->setVisible(_machineData->slotZombies[1].empty() && !specialAlone);
    if (_slotIcon3) _slotIcon3->setVisible(_machineData->slotZombies[2].empty() && !specialAlone);
    _specialIcon->setVisible(specialIconShouldShow());
}

// A request that does not fit the machine's state, such as an upgrade pointer on an unbought
// machine, breaks out with show still false and hides the icon.
void ZombieMachine::updateMachineHelper(MachineHelperType type) {
    _helperType = type;
    _helperShown = 0;
    bool show = false;
    engine::Vec2 at;
    switch (type) {
    case MachineHelperTypeUpgrade:
        if (!_machineData->isBought) break;
        show = true;
        if (kioskLayout() == 1) {
            // In the right column the pointer goes to the left side of the machine, in the others
            // to the right.
            at = engine::Vec2(_column == 2 ? -82.0f : 82.0f, -112);
            _helperShown = 1;
        } else {
            at = _upgradeGroup->position() + engine::Vec2(30, 20);
        }
        break;
    case MachineHelperTypeProduction:
        if (!_machineData->isBought || _machineData->isRunning) break;
        show = true;
        // Stands 25 units above the rows of the capacity bar: with heights adding up to 30 at
        // scale 1, y is -82 + 30 + 25 = -27.
        at = engine::Vec2(0, _capacityBarHomePosition.y +
                                 (_capacityBar->barHeight(1) + _capacityBar->barHeight(2) + _capacityBar->barHeight(3)) *
                                     _capacityBar->scale() +
                                 25);
        _helperShown = 1;
        break;
    case MachineHelperTypeNotBought:
        show = true;
        at = engine::Vec2(0, 40);
        _helperShown = 1;
        break;
    default:
        break;
    }
    _helperIcon->setVisible(show);
    if (show) {
        _helperIcon->setPosition(at);
        // The home position changes with a shown pointer only, together with the position itself.
        _helperHomePosition = at;
    }
    // Comes last so that it overrides whatever the type asked for.
    if (showcase()) _helperIcon->setVisible(false);
}

void ZombieMachine::updateCapacityLabel(ZombieIds changed) {
    // A slot that needs 0 zombies counts as filled, so recipes with one or two kinds pass the same
    // test.
    const bool full = slotCount(1) >= slotNeed(1) && slotCount(2) >= slotNeed(2) && slotCount(3) >= slotNeed(3);
    if (full || _machineData->isRunning) {
        _capacityBar->setVisible(false);
    } else {
        _capacityBar->setVisible(true);
        // Counts and needs are copied before updateAppearance, so that it works with the current
        // values; `changed` names the kind just added, or ZombieIdNone for a plain refresh.
        _capacityBar->_count1 = slotCount(1);
        _capacityBar->_count2 = slotCount(2);
        _capacityBar->_count3 = slotCount(3);
        _capacityBar->_need1 = slotNeed(1);
        _capacityBar->_need2 = slotNeed(2);
        _capacityBar->_need3 = slotNeed(3);
        _capacityBar->updateAppearance(changed);
    }
    if (showcase()) _capacityBar->setVisible(false);
}

// Shows what is left of a running batch, or the full batch when idle. With 10 per batch and 3
// made, a running machine shows 7 and the price of 7 products.
void ZombieMachine::updateProductAmountLabel() {
    const int batch = _machineInfo->productsPerBatch;
    const int made = _machineData->productsMade;
    const bool running = _machineData->isRunning;
    const engine::Color3B colour = DravikUtil::colorFromccc3(running ? kRunningAmountColour : kIdleAmountColour);
    // A count beyond the batch (a damaged save) shows none left rather than a negative amount.
    const int left = running ? std::max(batch - made, 0) : batch;
    float labelWidth = 0;
    if (_amountLabel) {
        _amountLabel->setColour(colour);
        _amountLabel->setString(GNUtils::sprintf("%d", left));
        // Uses the stored scale, because the label's own may be in the middle of the pulse from
        // showProductReadyAnimation and would make the plate too narrow.
        labelWidth = _amountLabel->contentSize().width * _amountLabelScale;
    }
    const float width = _amountLabelShiftX + labelWidth + 16;
    _amountPlate->updateWidth(width);
    // Half the width as the centre keeps the left edge at the machine's middle line: a text 24
    // wide gives a plate of 80 centred at 40.
    _amountPlate->setPositionX(width / 2);

    auto product = currentProduct(*_machineData);
    const int price = product ? product->value : 0;
    const int value = running ? left * price : int(std::lround(double(batch) * price));
    if (_priceLabel) {
        _priceLabel->setColour(colour);
        _priceLabel->setString(DravikMathUtil::numberFormatWithCommas(value));
    }
    // The price text has just changed, so its plate must be measured again.
    cashLabelUpdated();
}

// Fits the price plate to its text. The text and icon places are just stored here, as both nodes
// belong to the scene's layer: a label 54 wide gives a plate of 120, the label at 8 and the icon
// at 37.
void ZombieMachine::cashLabelUpdated() {
    const float labelWidth = _priceLabel ? _priceLabel->contentSize().width * _priceLabel->scaleX() : 0;
    const float width = labelWidth + 30 + 8 + 28;
    _pricePlate->updateWidth(width);
    _pricePlateLabelX = width / 2 - 52;
    _pricePlateIconX = width / 2 - 23;
}

void ZombieMachine::setBodyColour(const engine::Color3B& colour) {
    // The pump bar, the product and the juice are left out, so the juice keeps its recipe colour
    // under a boost.
    for (const auto& sprite : {_bottomSprite, _topSprite, _pumpPresser, _productStandSprite, _standSprite,
                               _juiceColumnFrame, _glassSprite})
        sprite->setColour(colour);
}

void ZombieMachine::updateCurrentColor() {
    if (!_isBoosted) return;
    // Red and blue swing between 50 and 100 with the pulse while green stays at 255; phase 0.5
    // gives (75, 255, 75).
    const int c = int(50 * _boostGraphicsPhase + 50);
    setBodyColour(DravikUtil::colorFromccc3(engine::Color3B(uint8_t(c), 255, uint8_t(c))));
}

void ZombieMachine::showBoostedGraphics() {
    updateCurrentColor();
}

// Call after a change of product level, speed level or boost. The normal speed is kept beside the
// current one so that it stays known during a boost. A cycle already running keeps its length
// until the next one starts.
void ZombieMachine::updatePumpingSpeed() {
    _normalPumpingSpeed =
        MachineInfo::pumpingSpeedWithId(_machineId, _machineData->productLevel, _machineData->speedLevel, false);
    _pumpingSpeed =
        MachineInfo::pumpingSpeedWithId(_machineId, _machineData->productLevel, _machineData->speedLevel, _isBoosted);
}

engine::Vec2 ZombieMachine::getTopPosition() const {
    // A position within _bodyGroup, which sits at the machine's origin, so it can be used as a
    // point in machine coordinates.
    return _topSprite->position();
}

engine::Vec2 ZombieMachine::getProductPosition() const {
    // A point 80 above the stand's base: with the stand at 145, as updateMachineSize sets it, y is
    // 225.
    return _productStandGroup->position() + engine::Vec2(0, 80);
}

engine::Vec2 ZombieMachine::getCapacityPosition() const {
    // Reads the price plate, not the capacity bar, so the point depends on the kiosk layout.
    return _pricePlate->position();
}
