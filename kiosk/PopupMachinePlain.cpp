// The machine popup's plain form: building a machine not yet bought, or a bought machine's batch value, batch size,
// product value and production time with the price of its next product upgrade.
#include "kiosk/PopupMachine.h"

#include "app/Allocators.h"
#include "app/DravikUtil.h"
#include "app/GNUtils.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "app/TimerController.h"
#include "content/LevelProgressionInfo.h"
#include "content/MachineInfo.h"
#include "content/MissionData.h"
#include "content/ProductsInfo.h"
#include "engine/actions/Actions.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Sprite.h"
#include "state/GameData.h"
#include "state/GameDataForMachine.h"
#include "ui/BuyButton.h"
#include "ui/GNButtonData.h"
#include "ui/NumberBackground.h"
#include "ui/UpgradeProgressBar.h"

namespace {

namespace act = engine::act;

constexpr const char* kFont = "double_font.fnt";
const engine::Color3B kIncreaseColour(0, 255, 0);
const engine::Color3B kWhite(255, 255, 255);

// The label is added at z 1, and null comes back when it can't be made, so users of the stored
// labels test them first.
std::shared_ptr<engine::Label> addLabel(engine::Node& parent, const std::string& text, const engine::Vec2& at,
                                        float scale, const engine::Vec2& anchor = {0.5f, 0.4f}) {
    auto label = gn_vantic_allocator<engine::Label>::wrap(engine::Label::createWithBMFont(kFont, text));
    if (!label) return label;
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    label->setScale(scale);
    parent.addChild(label.get(), 1);
    return label;
}

void addPlate(engine::Node& parent, NumberBackgroundTypes type, const engine::Vec2& at, float width, float scaleY = 1) {
    if (auto plate = NumberBackground::createWithType(type, NumberBackground::kAlignCentre, width)) {
        parent.addChild(plate.get(), 1);
        plate->setPosition(at);
        plate->setScaleY(scaleY);
        plate->updateOpacity(0.4f);
    }
}

// A pulse to 1.2 times the scale and back, so that a changed value catches the eye.
engine::ActionInterval* pulse(float from, float to) {
    // The first argument sets just the peak, the second the resting scale: pulse(0.5, 0.5) swells
    // to 0.6 in 0.1 s and settles at 0.5 in another 0.2 s. Both targets are absolute, so the end
    // does not depend on the scale at which the pulse begins.
    return act::sequence({act::sineOut(act::scaleTo(0.1f, from * 1.2f)), act::sineInOut(act::scaleTo(0.2f, to))});
}

// Product data depends on machine and product level together. The result is tested before use,
// since the level asked for may lie past the last one.
std::shared_ptr<ProductsInfo> productAt(MachineIds id, int productLevel) {
    return ProductsInfo::infoWithProductId(MachineInfo::productIdWithMachineId(id, productLevel));
}

} // namespace

void PopupMachine::_buildPlainNotBoughtContent() {
    if (auto title = GNUtils::createSprite(_machineInfo->titleSpriteName, {120, 56})) _contentRoot->addChild(title.get());
    _buildButton = createBuybuttonWithType(ButtonGraphicTypes(48), kBuildButtonId, MachineInfo::buildCostWithId(_machineId), "");
    if (!_buildButton) return;
    _buildButton->setPosition(120, -92);
    for (const auto& mission : LevelProgressionInfo::sharedInfo()->currentMissionArray()) {
        if (!mission || mission->_missionType != MissionTypeBuyMachine || mission->_machineId != _machineId) continue;
        // Places the pointer 30 beyond half the button's width: a button 200 wide at x 120 gets it
        // at x 250. The highlight here does not look at the player's cash, unlike the one for
        // upgrades.
        addHelperIconToPosition(_buildButton->position() + engine::Vec2(_buildButton->buttonRect.size.width / 2 + 30, 0));
        if (auto data = buttonWithId(kBuildButtonId)) data->highlightButton();
    }
}

// Both labels start on the same spot with placeholder text; _showValue moves them apart once their
// widths are known. Without an increase label that member stays null.
PopupMachine::ValueLabels PopupMachine::_addValueLabels(const engine::Vec2& at, bool withIncrease) {
    ValueLabels value;
    value.at = at;
    value.label = addLabel(*_contentRoot, "0", at, value.scale);
    if (withIncrease) value.increase = addLabel(*_contentRoot, "", at, value.scale);
    return value;
}

// Lays out the form with placeholder numbers such as 1000 and 3000; updateAppearance fills in the
// real ones. Both _machineData and _machineInfo must be set beforehand, as they are read here
// without a test.
void PopupMachine::_buildPlainBoughtContent() {
    auto texts = TextManager::sharedManager();
    auto caption = [this, &texts](const char* key, const engine::Vec2& at, float scale) {
        if (auto text = TextContainer::create(texts->localizedStringForKey(key), TextStyleDefault, scale, true)) {
            text->setPosition(at);
            _contentRoot->addChild(text.get(), 1);
        }
    };
    const engine::Vec2 boxes(-150, -60);
    for (BoxedAreaTypes kind : {BoxedAreaTypeNormal, BoxedAreaTypeGradient, BoxedAreaTypeBorder})
        createBoxedAreaWithType(kind, boxes, 410, 400);
    if (auto title = GNUtils::createSprite(_machineInfo->titleSpriteName, {boxes.x, _size.height / 2 - 60}, 1.2f, {0.5f, 1}))
        _contentRoot->addChild(title.get());

    _upgradeButton = createBuybuttonWithType(ButtonGraphicTypes(48), kUpgradeButtonId, 1000, "");
    const engine::Vec2 button(240, 10);
    if (_upgradeButton) _upgradeButton->setPosition(button);
    const engine::Vec2 stars(240, button.y - 86);
    _upgradeStars = UpgradeProgressBar::createWithCurrentLevel(_machineData->productLevel, _machineInfo->maxUpgradeLevel, 300);
    // The stars go into the window rather than the content root, so they are tested together with
    // it.
    if (_upgradeStars && _window) {
        _window->addChild(_upgradeStars.get());
        _upgradeStars->setPosition(stars);
    }

    const engine::Vec2 batchValue(stars.x, stars.y - 100);
    addPlate(*_contentRoot, NumberBackgroundTypes(13), batchValue, 144, 1.1f);
    if (auto coin = GNUtils::createSprite("popup_coin_icon.png", batchValue + engine::Vec2(72, 0), 0.8f))
        _contentRoot->addChild(coin.get(), 1);
    // The number's right end is pinned at x 282, 42 right of the plate's centre. With the anchor
    // at 1 longer numbers grow to the left, away from the coin at x 312.
    _batchValue.at = batchValue + engine::Vec2(42, 0);
    _batchValue.scale = 0.5f;
    _batchValue.label = addLabel(*_contentRoot, "3000", _batchValue.at, 0.5f, {1, 0.4f});
    caption("TEXT_MACHINE_UPGRADE_BATCH_VALUE", batchValue + engine::Vec2(0, 44), 0.4f);
    createBgArrowToPosition(engine::Vec2(boxes.x + 203, batchValue.y));

    // The three plates share x -60 and stand 106 apart. Product value and batch size are the two
    // factors of the batch value shown to the right of the arrow.
    const engine::Vec2 productValue(-60, -200), batchSize(-60, -94), productionTime(-60, 12);
    for (const engine::Vec2& plate : {productValue, batchSize, productionTime})
        addPlate(*_contentRoot, NumberBackgroundTypes(12), plate, 110);
    if (auto coin = GNUtils::createSprite("popup_coin_icon.png", productValue + engine::Vec2(59, 0), 0.7f))
        _contentRoot->addChild(coin.get(), 1);
    _productValue = _addValueLabels(productValue, true);
    caption("TEXT_MACHINE_UPGRADE_SINGLE_PRODUCT_VALUE", productValue + engine::Vec2(0, 38), 0.3f);
    // Starts as an empty frame because the picture depends on the product level; updateAppearance
    // swaps in the product's icon.
    _batchSizeIcon = GNUtils::createSprite("empty_popup.png", batchSize + engine::Vec2(61, 0), _batchSizeIconScale);
    if (_batchSizeIcon) _contentRoot->addChild(_batchSizeIcon.get(), 1);
    _batchSize = _addValueLabels(batchSize, true);
    caption("TEXT_MACHINE_UPGRADE_BATCH_SIZE", batchSize + engine::Vec2(0, 40), 0.3f);
    _productionTime = _addValueLabels(productionTime, false);
    caption("TEXT_MACHINE_UPGRADE_BATCH_PRODUCTION_TIME", productionTime + engine::Vec2(0, 40), 0.3f);
}

// Shows the current value and, beside it, the gain at the next level. A next value equal to or
// below the current one gives no gain text, so callers pass 0 to mean that no next level exists.
void PopupMachine::_showValue(ValueLabels& value, int current, int next, float maxWidth) {
    if (!value.label) return;
    value.label->setString(GNUtils::sprintf("%d", current));
    const int increase = next - current;
    if (value.increase) {
        value.increase->setColour(kIncreaseColour);
        value.increase->setString(increase >= 1 ? GNUtils::sprintf("+%d", increase) : std::string());
        DravikUtil::scaleLabels(value.label, value.increase, maxWidth, value.scale);
    }
    // Widths are measured after the texts and scales are set, since both change them.
    const float w1 = value.label->contentSize().width * value.label->scaleX();
    const bool shown = value.increase && !value.increase->text().empty();
    const float w2 = shown ? value.increase->contentSize().width * value.increase->scaleX() : 0;
    // Centres the pair with a gap of 4 between them. With widths 30 and 20, the value moves to 12
    // left of the stored place and the increase to 17 right of it, so together they span from -27
    // to 27. A value alone stays on the place itself.
    value.label->setPosition(shown ? value.at.x - w2 / 2 - 2 : value.at.x, value.at.y);
    if (value.increase) value.increase->setPosition(value.at.x + w1 / 2 + 2, value.at.y);
}

// Can be called again after each upgrade. The present level's figures come from _machineInfo,
// which is not reloaded here, so it must already match the record's levels. Just the next level's
// info and the two products are looked up.
void PopupMachine::updateAppearance() {
    if (_isBoostPopup || !_machineData || !_machineInfo) return;
    const int level = _machineData->productLevel;
    auto next = MachineInfo::infoWithMachineId(_machineId, level + 1, _machineData->speedLevel);
    auto product = productAt(_machineId, level), nextProduct = productAt(_machineId, level + 1);
    const int art = _machineInfo->upgradeStep;
    DravikUtil::changeFrameForSprite(_machineBottom, GNUtils::sprintf("machine_bottom_%d.png", art));
    DravikUtil::changeFrameForSprite(_machineTop, GNUtils::sprintf("machine_top_%d.png", art));
    if (_upgradeButton) {
        // The price is that of leaving the present level: with a maximum of 5, level 4 still shows
        // a cost and level 5 shows the maximum state.
        if (level < _machineInfo->maxUpgradeLevel)
            _upgradeButton->updatePrice(MachineInfo::upgradeCostWithId(_machineId, level));
        else
            _upgradeButton->updateToMaxLevel();
    }

    const int value = product ? product->value : 0;
    if (_batchValue.label) {
        // A product worth 12 in batches of 5 gives 60.
        const int batch = int(float(value) * float(_machineInfo->productsPerBatch));
        const std::string shown = GNUtils::sprintf("%d", batch);
        // The first call fills in the value quietly. Later calls act only when the shown text
        // differs, so a refresh without an upgrade does not pulse.
        if (_firstAppearance) {
            _batchValue.label->setString(shown);
            DravikUtil::scaleLabel(_batchValue.label, 96, _batchValue.scale);
        } else if (_batchValue.label->text() != shown) {
            _batchValue.label->setColour(kIncreaseColour);
            _batchValue.label->setString(shown);
            DravikUtil::scaleLabel(_batchValue.label, 96, _batchValue.scale);
            // Ends a pulse still running from an earlier change, which would otherwise keep
            // driving the scale and colour against the new one.
            _batchValue.label->stopAllActions();
            // Read after scaleLabel, so the pulse returns to the fitted scale and not to the
            // stored 0.5. The tint back to white takes 0.3 s, exactly as long as the pulse.
            const float s = _batchValue.label->scale();
            _batchValue.label->run(act::together({pulse(s, s), act::tintTo(0.3f, kWhite)}));
        }
    }
    // At the top level there is no next level to compare with: no increase shows.
    const bool atTop = level >= _machineInfo->maxUpgradeLevel;
    _showValue(_batchSize, _machineInfo->productsPerBatch, atTop || !next ? 0 : next->productsPerBatch, 86);
    _showValue(_productValue, value, atTop || !nextProduct ? 0 : nextProduct->value, 86);
    if (_productionTime.label) {
        _productionTime.label->setString(TimerController::formatTime(_machineInfo->productionSeconds));
        DravikUtil::scaleLabel(_productionTime.label, 90, _productionTime.scale);
    }

    if (product) {
        const std::string& icon = product->iconSpriteName;
        DravikUtil::changeFrameForSprite(_batchSizeIcon, icon);
        DravikUtil::changeFrameForSprite(_machineProductIcon, icon);
        // The icon's name is remembered so that later calls can tell a new product from a plain
        // refresh; the first call just records it.
        if (_firstAppearance) {
            _productIconName = icon;
        } else if (icon != _productIconName) {
            _productIconName = icon;
            if (_batchSizeIcon) _batchSizeIcon->run(pulse(_batchSizeIconScale, _batchSizeIconScale));
            // The resting scale 1 is the one createMachineImage gives the icon of a bought
            // machine.
            if (_machineProductIcon) _machineProductIcon->run(pulse(1, 1));
        }
    }
    if (_upgradeStars) _upgradeStars->updateCurrentLevel(level);
    // Clears the highlight first, so that it comes back just when _updateMissionPointer finds an
    // open mission and enough cash. That step compares with the button's price and so has to
    // follow the price update above.
    if (auto upgrade = buttonWithId(kUpgradeButtonId)) upgrade->stopHighlightingButton();
    if (_machineData->isBought) _updateMissionPointer();
    // From here on, changed values are marked with a pulse.
    _firstAppearance = false;
}

// A pointer at the upgrade button while a mission asks for this machine's upgrade, lit once it can be paid.
void PopupMachine::_updateMissionPointer() {
    auto upgrade = buttonWithId(kUpgradeButtonId);
    if (!_upgradeButton || !upgrade) return;
    for (const auto& mission : LevelProgressionInfo::sharedInfo()->currentMissionArray()) {
        if (!mission || mission->_missionType != MissionTypeUpgradeMachine || mission->_machineId != _machineId) continue;
        // Takes away the pointer left by an earlier call or an earlier matching mission before
        // another is made, so repeated refreshes do not stack pointers.
        if (_missionPointer) {
            _missionPointer->removeFromParent();
            _missionPointer.reset();
        }
        // Either sign of completion is enough: a target of 3 with a score of 3 counts as done even
        // before the flag is set.
        if (mission->_isCompleted || mission->_currentScore >= mission->_targetCount) {
            upgrade->stopHighlightingButton();
            continue;
        }
        _missionPointer = addHelperIconToPosition(_upgradeButton->position() +
                                                  engine::Vec2(_upgradeButton->buttonRect.size.width / 2 + 30, 0));
        // The pointer shows whether or not the upgrade is affordable; the highlight also needs the
        // cash. Cash equal to the price is enough: 500 lights a price of 500, 499 does not.
        if (GameData::sharedData()->currentCashAmount() >= _upgradeButton->price) upgrade->highlightButton();
    }
}
