/*
 * Builds the shop page of the squeezer on the selected tab: price panel, part counters, profit
 * plate, three stat bars and picture. Figures for the current, next, highest and, after an
 * upgrade, previous level are looked up first, and the state flags derived from them steer the
 * rest. Most nodes are created whatever the state, and those that don't fit a locked or unbought
 * machine are hidden near the end. The build also stores the missing part counts that the purchase
 * code later charges for, and it uses up the _machineUpgraded flag.
 */
#include "frontend/ShopScreen.h"

#include "app/Allocators.h"
#include "app/DravikMathUtil.h"
#include "app/GNUtils.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "app/TimerController.h"
#include "content/LevelProgressionInfo.h"
#include "content/MachineInfo.h"
#include "content/ProductsInfo.h"
#include "engine/labels/Label.h"
#include "frontend/MachinePartsProgress.h"
#include "frontend/ShopTabButton.h"
#include "state/GameData.h"
#include "state/GameDataForMachine.h"
#include "ui/BuyButton.h"
#include "ui/GNButtonData.h"
#include "ui/ScalableBgSprite.h"
#include "ui/StatsProgressBar.h"
#include "ui/UpgradeProgressBar.h"

#include <algorithm>
#include <cmath>

namespace {

// 52 and 58 choose how a button looks; the ids below tell the purchase code which button was
// pressed.
constexpr int kCashBuyButton = 52;
constexpr int kPartsBuyButton = 58;
// Both ids must stay equal to those that _squeezerBought compares with, or a press would have no
// effect there.
constexpr int kMainButtonId = 5050;
constexpr int kPartsButtonId = 5051;
constexpr const char* kMachinePartTutorial = "jjdibdsf27";
const engine::Color3B kBlack(0, 0, 0);
const engine::Color3B kGainColour(90, 235, 90);

std::string localized(const char* key) { return TextManager::sharedManager()->localizedStringForKey(key); }

std::shared_ptr<engine::Label> bitmapLabel(const std::string& text) {
    return gn_vantic_allocator<engine::Label>::wrap(engine::Label::createWithBMFont("double_font.fnt", text));
}

// Share of a bar to fill: 30 of 120 gives 0.25. A maximum of zero gives an empty bar instead of a
// division by zero.
float ratio(float value, float maximum) { return maximum != 0 ? value / maximum : 0; }

// Null entries are skipped, so callers can pass nodes whose creation failed.
void hide(std::initializer_list<engine::Node*> nodes) {
    for (engine::Node* node : nodes)
        if (node) node->setVisible(false);
}

// One row of the machine's figures: value, title, icon and bar.
struct StatRow {
    float y;
    const char* titleKey;
    // Ratios for the bar: where its two parts end, then where they start. Start and end differ
    // just after an upgrade and are equal otherwise.
    float current, next, startCurrent, startNext;
    std::string value;
};

} // namespace

// The order of the steps matters. Missing parts are counted before they are priced, labels get
// their text before their widths are measured, and the hiding for locked and unbought machines
// comes after the nodes exist.
void ShopScreen::_createSqueezerPage() {
    const auto tab = tabButtonWithId(_selectedTab);
    if (!tab) return;
    const MachineIds machine = tab->machineId();
    const auto data = GameData::sharedData();
    const auto record = data->machineDataWithIdNumber(machine);
    if (!record) return;
    const int level = record->productLevel;
    // The speed level is the same in every lookup below, so the differences between levels come
    // from the product level alone.
    const int second = record->speedLevel;
    const auto current = MachineInfo::infoWithMachineId(machine, level, second);
    const auto next = MachineInfo::infoWithMachineId(machine, level + 1, second);
    const auto maximum = MachineInfo::infoWithMachineId(machine, current->maxUpgradeLevel, second);
    // An empty ProductsInfo stands in when the lookup finds none, so the product pointers taken
    // from here can be used without a null check.
    auto product = [machine](int productLevel) {
        auto info = ProductsInfo::infoWithProductId(MachineInfo::productIdWithMachineId(machine, productLevel));
        return info ? info : std::make_shared<ProductsInfo>();
    };
    const auto currentProduct = product(level);
    const auto nextProduct = product(level + 1);
    const auto maximumProduct = product(current->maxUpgradeLevel);
    // True on the first build after an upgrade. If the machine has just reached level 4, the
    // previous figures are those of level 3; otherwise they are the current ones and the bars have
    // nothing to replay.
    const bool grew = _machineUpgraded;
    const auto previous = grew ? MachineInfo::infoWithMachineId(machine, level - 1, second) : current;
    const auto previousProduct = grew ? product(level - 1) : currentProduct;

    // Asked with the current level, this gives the parts for the step from that level to the next.
    const auto needed = MachineInfo::partsNeededForUpgradeWithId(machine, level);
    const int need[3] = {needed->part1Count, needed->part2Count, needed->part3Count};
    const int have[3] = {data->currentMachinePart1Amount(), data->currentMachinePart2Amount(),
                         data->currentMachinePart3Amount()};
    // Also true when no parts are needed, since 0 >= 0 holds for each kind. anyPartNeeded tells
    // the two cases apart.
    const bool hasAllParts = have[0] >= need[0] && have[1] >= need[1] && have[2] >= need[2];
    const bool anyPartNeeded = need[0] > 0 || need[1] > 0 || need[2] > 0;
    // Kept in a member because _squeezerBought needs the counts when the button is pressed. The
    // lower limit of 0 stops a surplus of one part from cutting the price of the others: need 5
    // and have 8 gives 0, not -3.
    _missingMachineParts->part1Count = std::max(0, need[0] - have[0]);
    _missingMachineParts->part2Count = std::max(0, need[1] - have[1]);
    _missingMachineParts->part3Count = std::max(0, need[2] - have[2]);
    const bool bought = record->isBought;
    const int playerLevel = data->playerLevel();
    // The unlock level itself counts as reached: with an unlock level of 6, player level 5 is
    // locked and 6 is not.
    const bool locked = playerLevel < current->unlockLevel;
    const bool upgradesOpen = playerLevel >= current->upgradeUnlockLevel;
    const bool maxed = level >= current->maxUpgradeLevel;
    // Gates everything that speaks of the next level: the part counters, their text and button,
    // and the next part of the stat bars.
    const bool upgradable = bought && upgradesOpen && !maxed;
    // Income from one whole batch: 20 products worth 15 each give 300. Any fraction is cut off,
    // not rounded.
    const int profit = int(std::trunc(float(current->productsPerBatch) * float(currentProduct->value)));
    const int nextProfit = int(std::trunc(float(next->productsPerBatch) * float(nextProduct->value)));

    _addBoxedPanel(engine::Vec2(219, -6), 384, 200);
    const float titleY = 184;
    auto profitTitle = _addPageText(localized("TEXT_SHOP_BATCH_PROFIT_TITLE"), TextStyleGrey, 0.5f, true, 384,
                                    engine::Vec2(219, titleY));

    std::shared_ptr<MachinePartsProgress> bars[3];
    const engine::Vec2 slots[3] = {{125, 58}, {125, 18}, {125, -22}};
    for (int k = 0; k < 3; ++k) {
        // Part ids start at 1 while the arrays here start at 0.
        bars[k] = MachinePartsProgress::createWithMachinePartId(MachinePartIds(k + 1));
        if (!bars[k]) continue;
        bars[k]->setPosition(slots[k]);
        _pageBackground->addChild(bars[k].get());
        // The shown amount stops at the need, so 8 owned of 5 needed reads as 5 of 5. A part that
        // isn't needed is hidden, and the others keep their slots.
        bars[k]->updateCurrentAmount(std::min(have[k], need[k]), need[k]);
        if (need[k] == 0) bars[k]->setVisible(false);
    }
    if (bars[0]) {
        // A world position depends on the node's own place and on its parents, so this has to
        // follow setPosition and addChild.
        _machinePartTutorialPosition = bars[0]->toWorld(bars[0]->iconPosition());
        _firstPartCounter = bars[0];
    }

    // Moves the button column right of the panel's centre at 219 to leave room for the part
    // counters at 125. Without counters to show, it stays centred.
    const float x = anyPartNeeded && bought && !maxed ? 299 : 219;
    // Price 0 is a placeholder; the branches on the machine's state below set what the button
    // really shows.
    auto mainButton = createBuybuttonWithType(ButtonGraphicTypes(kCashBuyButton), kMainButtonId, 0, "");
    if (!mainButton) return;
    mainButton->setPosition(x, -6);
    const float half = mainButton->buttonRect.size.height * 0.5f;
    auto levelBar = UpgradeProgressBar::createWithCurrentLevel(level, current->maxUpgradeLevel, 100);
    if (levelBar) {
        levelBar->setPosition(x, -6 - half - 20);
        _pageContent->addChild(levelBar.get());
    }
    // Filled by setAction once the state is known. At the highest level it stays empty, as there
    // is nothing left to buy.
    auto actionText = _addPageText("", TextStyleGrey, 0.4f, true, 344, engine::Vec2(x, -6 + half + 16));

    // The same sum as in _squeezerBought, which reports it to analytics. A change to the pricing
    // has to be made in both places.
    const int partsPrice = _missingMachineParts->part1Count * data->machinePart1Cost() +
                           _missingMachineParts->part2Count * data->machinePart2Cost() +
                           _missingMachineParts->part3Count * data->machinePart3Cost();
    auto partsButton = createBuybuttonWithType(ButtonGraphicTypes(kPartsBuyButton), kPartsButtonId, partsPrice, "");
    const float textY = hasAllParts ? -56 : -46;
    auto partsText = TextContainer::create(
        localized(hasAllParts ? "TEXT_PLAYER_HAS_ENOUGH_SQUEEZER_PARTS" : "TEXT_PLAYER_DOESNT_HAVE_ENOUGH_SQUEEZER_PARTS"),
        TextStyleGrey, 0.25f, true, 130, 0, engine::TextHAlign::Center, engine::TextVAlign::Top);
    if (partsText) {
        partsText->setPosition(121, textY);
        _pageBackground->addChild(partsText.get());
    }
    // Hangs below the text, however many lines that takes: a text 20 high starting at -46 puts the
    // button at -46 - 20 - 28 = -94.
    if (partsButton)
        partsButton->setPosition(121, textY - (partsText ? partsText->contentHeight() : 0) - 28);
    if (hasAllParts) {
        if (partsButton) partsButton->setVisible(false);
    } else {
        _disableForGuidance({kMainButtonId});
    }
    // With no parts needed hasAllParts is true, so the button is already hidden and just the text
    // remains.
    if (!anyPartNeeded && partsText) partsText->setVisible(false);
    // Buying parts comes with the machine-part lesson.
    if (!hasAllParts && !data->isTutorialCompleted(kMachinePartTutorial)) hide({partsText.get(), partsButton.get()});

    auto setAction = [&](const char* key) {
        if (actionText) actionText->updateText(localized(key));
    };
    // The first match wins, so the order counts. A locked machine is also not bought, and testing
    // ownership first would show it with a build price.
    if (locked) {
        if (levelBar) levelBar->setVisible(false);
        setAction("TEXT_SHOP_BUY_ITEM");
        mainButton->updateToUnlockedAtLevel(current->unlockLevel);
    } else if (!bought) {
        if (levelBar) levelBar->setVisible(false);
        setAction("TEXT_SHOP_BUY_ITEM");
        mainButton->updatePrice(MachineInfo::buildCostWithId(machine));
    } else if (!upgradesOpen) {
        setAction("TEXT_SHOP_UPGRADE_ITEM");
        mainButton->updateToUnlockedAtLevel(current->upgradeUnlockLevel);
    } else if (!maxed) {
        setAction("TEXT_SHOP_UPGRADE_ITEM");
        mainButton->updatePrice(MachineInfo::upgradeCostWithId(machine, level));
        mainButton->updateNeededMachineParts(needed);
    } else {
        mainButton->updateToMaxLevel();
    }
    // Parts count only towards an upgrade that can be bought now.
    if (!upgradable) hide({bars[0].get(), bars[1].get(), bars[2].get(), partsText.get(), partsButton.get()});

    // The match narrows the missions to this machine. The pointer sits 26 beyond the button's
    // right edge: a button 160 wide at x 299 puts it at 299 + 80 + 26 = 405.
    _pointMissionsAtButton(
        {MissionTypeUpgradeMachine, MissionTypeBuyMachine}, true,
        [machine](const MissionData& m) { return m._machineId == machine; },
        mainButton->position() + engine::Vec2(mainButton->buttonRect.size.width * 0.5f + 26, 0), mainButton,
        data->currentCashAmount());

    const engine::Vec2 plateAt(219, titleY - 50);
    auto plate = _addNumberPlate(plateAt, 180, 34);
    if (plate) plate->setScaleX(1.1f);
    auto coin = GNUtils::createSprite("popup_coin_icon.png");
    if (coin) {
        coin->setPosition(plateAt.x + 99, plateAt.y + 1);
        coin->setScale(0.8f);
        _pageContent->addChild(coin.get());
    }
    // Both labels start empty because their text, and so their width and place, depends on the
    // gain worked out further down.
    auto profitLabel = bitmapLabel("");
    auto gainLabel = bitmapLabel("");
    for (const auto& label : {profitLabel, gainLabel}) {
        if (!label) continue;
        label->setPosition(plateAt);
        label->setScale(0.4f);
        _pageBackground->addChild(label.get());
    }
    // The profit is anchored at its right end and the gain at its left, so each grows away from
    // the point between them as its number gets longer.
    if (profitLabel) profitLabel->setAnchorPoint(engine::Vec2(1, 0.4f));
    if (gainLabel) {
        gainLabel->setAnchorPoint(engine::Vec2(0, 0.4f));
        gainLabel->setColour(kGainColour);
    }

    auto title = GNUtils::createSprite(current->titleSpriteName);
    if (title) {
        title->setAnchorPoint(engine::Vec2(0.5f, 1));
        title->setPosition(-180, _size.height * 0.5f - 80);
        _pageContent->addChild(title.get());
        if (locked) title->setVisible(false);
    }

    auto start = [&](float now, float before) { return grew ? before : now; };
    // Each figure is measured against the same figure at the highest level, which makes the three
    // bars comparable whatever their units.
    const float valueNow = ratio(float(currentProduct->value), float(maximumProduct->value));
    const float batchNow = ratio(float(current->productsPerBatch), float(maximum->productsPerBatch));
    const float timeNow = ratio(float(current->productionSeconds), float(maximum->productionSeconds));
    // Zero when no upgrade can be bought now, so the bar shows no next part.
    const float valueNext = upgradable ? ratio(float(nextProduct->value), float(maximumProduct->value)) : 0;
    const float batchNext = upgradable ? ratio(float(next->productsPerBatch), float(maximum->productsPerBatch)) : 0;
    const float timeNext = upgradable ? ratio(float(next->productionSeconds), float(maximum->productionSeconds)) : 0;
    // After an upgrade the next part starts at the current ratio, because that is where it ended
    // before. Going from 0.25 to 0.5 with 0.75 ahead, the current part starts at 0.25 and the next
    // part at 0.5.
    const StatRow rows[3] = {
        {50, "TEXT_MACHINE_UPGRADE_SINGLE_PRODUCT_VALUE", valueNow, valueNext,
         start(valueNow, ratio(float(previousProduct->value), float(maximumProduct->value))), start(valueNext, valueNow),
         DravikMathUtil::numberFormatWithCommas(currentProduct->value)},
        {-20, "TEXT_MACHINE_UPGRADE_BATCH_SIZE", batchNow, batchNext,
         start(batchNow, ratio(float(previous->productsPerBatch), float(maximum->productsPerBatch))),
         start(batchNext, batchNow), DravikMathUtil::numberFormatWithCommas(current->productsPerBatch)},
        {-90, "TEXT_MACHINE_UPGRADE_BATCH_PRODUCTION_TIME", timeNow, timeNext,
         start(timeNow, ratio(float(previous->productionSeconds), float(maximum->productionSeconds))),
         start(timeNext, timeNow), TimerController::formatTime(current->productionSeconds)},
    };
    // Collected so that the locked and unbought branches can hide them together. These are bare
    // pointers that rely on the page to own the nodes, so they must not outlive this function.
    std::vector<engine::Node*> statNodes, rowIcons, values;
    for (const StatRow& row : rows) {
        if (auto bar = StatsProgressBar::createWithRatio(row.current, row.next, row.startCurrent, row.startNext)) {
            // Puts the bar's left end at -190, in line with the value and title: a bar 200 wide
            // would have its centre at -90.
            bar->setPosition(StatsProgressBar::kBarWidth * 0.5f - 190, row.y);
            _pageBackground->addChild(bar.get());
            statNodes.push_back(bar.get());
        }
        auto value = TextContainer::create("0", TextStyleDefault, 0.3f, false, 164, engine::TextHAlign::Left,
                                           engine::TextVAlign::Center);
        if (value) {
            value->setPosition(-190, row.y);
            value->updateText(row.value);
            _pageBackground->addChild(value.get());
            values.push_back(value.get());
        }
        auto rowTitle = TextContainer::create(localized(row.titleKey), TextStyleGrey, 0.25f, true, 210,
                                              engine::TextHAlign::Left, engine::TextVAlign::Center);
        if (rowTitle) {
            rowTitle->setPosition(-190, row.y + 28);
            _pageBackground->addChild(rowTitle.get());
            statNodes.push_back(rowTitle.get());
        }
    }
    struct Icon {
        std::string frame;
        engine::Vec2 at;
        float scale;
    };
    const Icon icons[3] = {{"popup_coin_icon.png", {-222, 50}, 0.5f},
                           {currentProduct->iconSpriteName, {-222, -20}, 0.35f},
                           {"shop_squeezer_time_icon.png", {-222, -90}, 1}};
    for (int i = 0; i < 3; ++i) {
        auto icon = GNUtils::createSprite(icons[i].frame);
        if (!icon) continue;
        icon->setPosition(icons[i].at);
        icon->setScale(icons[i].scale);
        if (i == 1 && locked) icon->setColour(kBlack);
        _pageContent->addChild(icon.get());
        rowIcons.push_back(icon.get());
    }

    auto picture = createMachineImageWithMachineInfo(current, record);
    picture->setPosition(-320, -10);
    picture->setScale(0.65f);
    _pageBackground->addChild(picture.get());

    const int gain = nextProfit - profit;
    if (profitLabel) profitLabel->setString(DravikMathUtil::numberFormatWithCommas(profit));
    // The gain appears from 1 upwards, and just for an owned machine whose upgrades are open to
    // the player.
    if (gain >= 1 && bought && upgradesOpen && profitLabel && gainLabel) {
        gainLabel->setString("+" + DravikMathUtil::numberFormatWithCommas(gain));
        // Measured after both strings are set, with the scale applied. Scaled widths of 60 and 40
        // give d = 20, so the profit ends 15 right of the plate's centre and the gain starts at
        // 25, leaving a gap of 10.
        const float d = std::round(profitLabel->contentSize().width * profitLabel->scaleX() -
                                   gainLabel->contentSize().width * gainLabel->scaleX());
        profitLabel->setPosition(plateAt.x + d - 5, plateAt.y);
        gainLabel->setPosition(plateAt.x + d + 5, plateAt.y);
    } else if (profitLabel) {
        // A profit standing alone is centred on the plate, where it was placed earlier, instead of
        // ending there.
        profitLabel->setAnchorPoint(engine::Vec2(0.5f, 0.4f));
    }

    if (locked) {
        // For a locked machine the figures, picture and profit give way to the product's black
        // outline with a question mark over it.
        hide({profitTitle.get(), plate.get(), coin.get(), profitLabel.get(), gainLabel.get(), picture.get()});
        for (auto* nodes : {&rowIcons, &statNodes, &values})
            for (engine::Node* node : *nodes)
                node->setVisible(false);
        auto silhouette = GNUtils::createSpriteOrBlank(currentProduct->iconSpriteName);
        silhouette->setPosition(-170, 50);
        silhouette->setScale(2.4f);
        silhouette->setColour(kBlack);
        _pageBackground->addChild(silhouette.get());
        if (auto question = bitmapLabel("?")) {
            question->setDimensions(-1, question->contentSize().height);
            question->setAlignment(engine::TextHAlign::Center, engine::TextVAlign::Center);
            question->setPosition(-170, 50);
            question->setAnchorPoint(engine::Vec2(0.5f, 0.4f));
            question->setScale(1.2f);
            question->setColour(PopupController::normalTextColor());
            _pageBackground->addChild(question.get());
        }
    } else if (bought) {
        _checkMachinePartsTutorialNextFrame();
    } else {
        // An unbought machine keeps its profit on show, while its stat rows and the gain are
        // hidden.
        hide({gainLabel.get()});
        for (auto* nodes : {&rowIcons, &statNodes, &values})
            for (engine::Node* node : *nodes)
                node->setVisible(false);
        // Moves the picture from -320 into the space that the hidden stat rows leave free.
        picture->setPosition(-180, -10);
    }
    // Cleared so that the next build, for instance after switching tabs, shows the bars at rest.
    _machineUpgraded = false;
}
