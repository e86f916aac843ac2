/*
 * Checks the scrolling roll from which a weapon, trap or accessory is chosen, together with its
 * entries, the restock pop-up and the circle timer. Roll tests first set ownership and stamps in
 * the game data, then build the roll with makeRoll, bring an entry to the middle with rest, and
 * read the roll and the parts it was handed. Entries lie 110 units apart, so content at y = -110 x
 * index has that entry in the middle. The records from own are the ones the roll restocks, so ammo
 * and stamps are read straight from them. The pop-up and the timer are also tested alone, without
 * a roll.
 */
#include "app/DebugVariables.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "content/ItemsInfo.h"
#include "engine/labels/Label.h"
#include "engine/nodes/ProgressFill.h"
#include "hud/ChallengeIndicator.h"
#include "state/ChallengeTypes.h"
#include "state/GameDataForChallengeItem.h"
#include "state/GameDataForAccessory.h"
#include "state/GameDataForEquipment.h"
#include "tests/support/JavaStored.h"
#include "tests/worldmap/WorldMapFixture.h"
#include "ui/BuyButton.h"
#include "ui/MachineBuildButton.h"
#include "ui/MaskedContainer.h"
#include "ui/NumberBackground.h"
#include "ui/ScrollController.h"
#include "ui/ScrollInfo.h"
#include "worldmap/CircleTimer.h"
#include "worldmap/RefillIndicator.h"
#include "worldmap/WeaponSelectionItem.h"
#include "worldmap/WeaponSelectionRoll.h"

#include <cmath>

using engine::Vec2;

namespace {

// "Full" as the timer's text shows it (upper-cased where the language does that).
std::string shownFull() {
    return TextContainer::create("Full", TextStyles(0), 0.25f, false, 64, engine::TextHAlign::Center,
                                 engine::TextVAlign::Center)
        ->text();
}

// A roll on its own in the scene with the parts the popup would give it. Its scroll controller stays out of the
// scene, so the content stays where a test puts it unless the roll itself glides.
class WeaponSelectionRollTest : public WorldMapTest {
protected:
    // The order matters: the scroll info needs the roll's content node and height, so the roll is
    // made first and receives its controller last. A further call points the members at the new
    // roll and its parts; the tests use this to try several kinds in turn.
    std::shared_ptr<WeaponSelectionRoll> makeRoll(EquipmentTypes kind) {
        stockButton = BuyButton::createWithBuyButtonType(ButtonGraphicTypes(57), 10, "");
        stockText = TextContainer::create("stock", TextStyles(3), 0.4f, true);
        indicator = RefillIndicator::create();
        upgrade = MachineBuildButton::createWithUpgradeButtonType(ButtonGraphicTypes(10), 8);
        roll = WeaponSelectionRoll::createWithEquipmentType(kind, MaskedContainer::create(), stockButton, stockText,
                                                            indicator, upgrade, nullptr);
        EXPECT_TRUE(roll);
        scene->addChild(roll.get());
        roll->setPosition(512, 384);
        auto info = ScrollInfo::create();
        info->scrollsHorizontally = false;
        info->scrollsVertically = true;
        info->snaps = true;
        info->snapSpacing = WeaponSelectionRoll::itemSpacing();
        info->contentNode = roll->content();
        // The far end of the scroll range, where the last entry is in the middle. With four
        // entries the height is 3 x 110 = 330, so y runs from 0 down to -330.
        info->startPosition = Vec2(0, -roll->contentHeight());
        controller = ScrollController::createWithScrollInfo(info);
        controller->updateContentSize(engine::Size(0, roll->contentHeight()));
        roll->addScrollController(controller);
        return roll;
    }
    // Returns the live record, so a test can change it afterwards or watch the roll change it. The
    // stamp starts at now, so no restock is due unless a test moves it back or advances the clock.
    // The tests call this before makeRoll, so that the entries are built with the ownership
    // already in place.
    std::shared_ptr<GameDataForEquipment> own(EquipmentIds id, int ammo = 0) {
        auto record = data()->equipmentDataWithId(id);
        record->isOwned = true;
        record->ammoCount = ammo;
        record->refillStartTime = now;
        return record;
    }
    // Ids in roll order, index 0 first. Equipment and accessory ids share one list, so a result
    // only makes sense together with the kind of roll it came from.
    std::vector<int> ids() const {
        std::vector<int> out;
        for (const auto& item : roll->items()) out.push_back(item->isEquipmentEntry ? int(item->equipmentId) : int(item->accessoryId));
        return out;
    }
    float contentY() const { return roll->content()->position().y; }
    // The middle entry: the content at its snap position, one frame for the roll to see it.
    void rest(int index) {
        // Negative because the content moves down to bring a higher index to the middle: index 2
        // means y = -220. The frame stepped here already counts as one still frame for the glide.
        controller->scrollToSnapPosition(-index);
        harness.step();
    }
    // Gives -1 when the id is not listed. It compares equipment ids only, so it is meant for gun
    // and trap rolls, not for accessories.
    int index(EquipmentIds id) const {
        for (std::size_t i = 0; i < roll->items().size(); ++i)
            if (roll->items()[i]->equipmentId == id) return int(i);
        return -1;
    }

    // Set by makeRoll and empty before it. They are kept here because the roll shows, hides and
    // prices parts it was handed, and the tests check those effects on the parts themselves.
    std::shared_ptr<BuyButton> stockButton;
    std::shared_ptr<TextContainer> stockText;
    std::shared_ptr<RefillIndicator> indicator;
    std::shared_ptr<MachineBuildButton> upgrade;
    std::shared_ptr<WeaponSelectionRoll> roll;
    std::shared_ptr<ScrollController> controller;
};

TEST_F(WeaponSelectionRollTest, RollsListTheirKindLastRecordFirstAndSpecialRollsEndWithNone) {
    makeRoll(EquipmentTypeGun);
    // Ids fall from first to last. Other tests rely on this order: the net gun is the last of the
    // four, at y = -330, and the freezer gun is the first.
    EXPECT_EQ(ids(), (std::vector<int>{8, 7, 5, 4})) << "no boss tranquilizer";
    EXPECT_FALSE(roll->allUnlimited());
    EXPECT_FLOAT_EQ(roll->contentHeight(), 330);
    for (std::size_t i = 0; i < roll->items().size(); ++i)
        EXPECT_FLOAT_EQ(roll->items()[i]->position().y, 110.0f * float(i));

    makeRoll(EquipmentTypeTrap);
    // -2 is the none entry, which closes the trap roll but is absent from the gun roll above.
    EXPECT_EQ(ids(), (std::vector<int>{14, 13, -2}));
    makeRoll(EquipmentTypeHarpoon);
    EXPECT_TRUE(roll->allUnlimited());
    EXPECT_FALSE(roll->circleTimer()->isVisible()) << "nothing to restock";

    // Owned before the roll is built, because the list is put together at creation. The pumpkin
    // stays unowned as the counterexample.
    data()->accessoryDataWithId(AccessoryIdRobber)->isOwned = true;
    makeRoll(EquipmentTypeAccessory);
    const std::vector<int> accessories = ids();
    EXPECT_TRUE(roll->items().back()->isNoneEntry()) << "the none entry ends the roll";
    EXPECT_NE(std::find(accessories.begin(), accessories.end(), int(AccessoryIdRobber)), accessories.end());
    EXPECT_EQ(std::find(accessories.begin(), accessories.end(), int(AccessoryIdPumpkin)), accessories.end())
        << "a gift is listed only once owned";
    EXPECT_FALSE(roll->circleTimer()->isVisible());
}

TEST_F(WeaponSelectionRollTest, EntriesFadeAndFlattenAwayFromTheMiddle) {
    own(EquipmentIdFreezerGun, 4); // the first entry, in its usable look
    makeRoll(EquipmentTypeGun);
    struct Case {
        float distance;
        int opacity;
        float scaleY;
    };
    // Opacity falls in a straight line to 0 at 60 units: at 30 it is 255 x 0.5 = 127.5, cut to
    // 127. The height shrinks slowly at first, by 0.0055 at 30 and about four times that at 60,
    // and stops at 0.8.
    const Case cases[] = {{0, 255, 1}, {30, 127, 0.9945f}, {60, 0, 0.9782f}, {200, 0, 0.8f}, {800, 0, 0.8f}};
    const auto& first = roll->items()[0];
    for (const Case& c : cases) {
        // The first entry lies at y = 0 of the content, so moving the content by -distance puts it
        // exactly that far from the middle. Calling update directly spares a full frame of the
        // scene.
        roll->content()->setPositionY(-c.distance);
        roll->update(1.0f / 60);
        EXPECT_EQ(first->nameLabel()->opacity(), c.opacity) << c.distance;
        EXPECT_NEAR(first->scaleY(), c.scaleY, 0.0005f) << c.distance;
    }
}

TEST_F(WeaponSelectionRollTest, EquipJumpsToTheEntryOrTheEndAndAccessoriesStayWhenUnknown) {
    makeRoll(EquipmentTypeTrap);
    // The jump is immediate: the position is checked without stepping a frame. The trap is entry 1
    // of three, hence -110.
    roll->equipItem(EquipmentIdTrap);
    EXPECT_FLOAT_EQ(contentY(), -110);
    roll->equipItem(EquipmentIdNetGun);
    EXPECT_FLOAT_EQ(contentY(), -220) << "not in the roll: the last entry, here none";

    makeRoll(EquipmentTypeAccessory);
    const int last = int(roll->items().size()) - 1;
    // Taken from the list itself, so the test does not depend on which accessory stands second.
    roll->equipAccessoryItem(AccessoryIds(roll->items()[1]->accessoryId));
    EXPECT_FLOAT_EQ(contentY(), -110);
    roll->equipAccessoryItem(AccessoryIdPumpkin);
    EXPECT_FLOAT_EQ(contentY(), -110) << "unknown: no move";
    roll->equipAccessoryItem(AccessoryIdNone);
    EXPECT_FLOAT_EQ(contentY(), -110.0f * float(last));
}

// Only the last entry is owned: resting anywhere else for 31 frames glides to it; resting on it never moves.
TEST_F(WeaponSelectionRollTest, ARollAtRestOnAnUnusableEntryGlidesToAUsableOne) {
    // The net gun is the last gun entry, so the glide from entry 0 has to cross three unowned ones
    // to -330.
    own(EquipmentIdNetGun, 3);
    makeRoll(EquipmentTypeGun);
    rest(0);
    ASSERT_EQ(roll->selectedItem(), roll->items()[0]);
    // rest already used one still frame, so 29 more make 30. The next frame is the 31st and starts
    // the glide, which must be over within 0.4 seconds.
    harness.stepFrames(29);
    EXPECT_FLOAT_EQ(contentY(), 0) << "30 still frames: not yet";
    harness.stepFrames(1);
    harness.stepSeconds(0.4f);
    EXPECT_FLOAT_EQ(contentY(), -330);
    EXPECT_EQ(roll->selectedEquipment(), EquipmentIdNetGun);
    harness.stepSeconds(1);
    EXPECT_FLOAT_EQ(contentY(), -330);

    // Owned entries all before the middle one: the glide goes to the none entry, which stores nothing.
    own(EquipmentIdTeslaTrap, 1);
    makeRoll(EquipmentTypeTrap);
    rest(1);
    harness.stepSeconds(1);
    EXPECT_FLOAT_EQ(contentY(), -220);
    EXPECT_TRUE(roll->selectedItem()->isNoneEntry());
    EXPECT_FALSE(roll->gamedataForUsableItem());
}

TEST_F(WeaponSelectionRollTest, TheUsableItemIsTheChoiceWhenOwnedElseTheLastOwnedEntry) {
    own(EquipmentIdTranquilizer, 6);
    own(EquipmentIdNetGun, 3);
    makeRoll(EquipmentTypeGun);
    rest(index(EquipmentIdTranquilizer));
    EXPECT_EQ(roll->gamedataForUsableItem()->equipmentId, EquipmentIdTranquilizer);
    // The tesla gun is not owned, so the answer falls back to the last owned entry in roll order,
    // the net gun, and not to the tranquilizer chosen before. Only one frame passes, too few for a
    // glide to change the selection.
    rest(index(EquipmentIdTeslaGun));
    EXPECT_EQ(roll->gamedataForUsableItem()->equipmentId, EquipmentIdNetGun);
    roll->animatedOut();
    EXPECT_FALSE(roll->gamedataForUsableItem()) << "nothing selected any more";
}

// Three whole intervals: three units, the stamp moved on exactly three intervals, and no pop-up for a refill found
// when the weapon was first chosen; the next unit shows one.
TEST_F(WeaponSelectionRollTest, RestockTimersAdvanceByWholeIntervals) {
    const double interval = ItemsInfo::refillIntervalForItemId(EquipmentIdTranquilizer, 0);
    auto record = own(EquipmentIdTranquilizer, 1);
    // Three intervals and 10 seconds ago: ammo goes from 1 to 4 and the 10 seconds stay on the
    // clock. If the stamp were set to now instead, that remainder would be lost, and the ring,
    // which shows it as a percentage of the interval, would read 0.
    record->refillStartTime = now - 3 * interval - 10;
    const double stamp = record->refillStartTime;
    makeRoll(EquipmentTypeGun);
    rest(index(EquipmentIdTranquilizer));
    EXPECT_EQ(record->ammoCount, 4);
    EXPECT_DOUBLE_EQ(record->refillStartTime, stamp + 3 * interval);
    EXPECT_FALSE(indicator->isActive());
    EXPECT_TRUE(roll->stockOffered());
    EXPECT_EQ(roll->stockPrice(), 1);
    EXPECT_EQ(roll->circleTimer()->numberLabel()->text(), "4");
    EXPECT_EQ(int(roll->circleTimer()->progressRing()->percentage()), int(std::floor(10 / interval * 100)));

    advanceClock(interval);
    roll->updateTimer();
    EXPECT_EQ(record->ammoCount, 5);
    EXPECT_TRUE(indicator->isActive());
    EXPECT_EQ(indicator->count(), 1);

    // Ten more units are due but only one fits, from 5 to 6. At capacity the offer ends and the
    // timer changes to its full look.
    advanceClock(10 * interval);
    roll->updateTimer();
    EXPECT_EQ(record->ammoCount, 6) << "never above the capacity";
    EXPECT_FALSE(roll->stockOffered());
    EXPECT_FLOAT_EQ(roll->circleTimer()->progressRing()->percentage(), 100);
    EXPECT_EQ(roll->circleTimer()->timeText()->text(), shownFull());
}

TEST_F(WeaponSelectionRollTest, TheStockPriceFollowsTheRunningIntervalOrAllMissingUnits) {
    struct Case {
        bool stepwise;
        double elapsedRatio;
        int ammo;
        int price; // with the stepwise restock; else the missing units
        int ammoAfter;
    };
    // Net gun: unit price 5 with the stepwise restock, capacity 3; without it the price covers every missing unit.
    const Case cases[] = {{true, 0.01, 1, 5, 1}, {true, 0.5, 1, 3, 1}, {true, 0.9, 0, 1, 0},
                          {false, 0.5, 1, 2, 1}, {false, 1.5, 0, 0, 3}};
    for (const Case& c : cases) {
        // Set before the interval, the record and the roll are worked out, so that they all belong
        // to the layout of this case.
        DebugVariables::sharedVariables()->droidRollLayout = c.stepwise;
        const double interval = ItemsInfo::refillIntervalForItemId(EquipmentIdNetGun, 0);
        auto record = own(EquipmentIdNetGun, c.ammo);
        record->refillStartTime = now - c.elapsedRatio * interval;
        makeRoll(EquipmentTypeGun);
        rest(index(EquipmentIdNetGun));
        EXPECT_EQ(record->ammoCount, c.ammoAfter) << c.stepwise << " " << c.elapsedRatio;
        // At capacity there is nothing left to buy, so no price is checked.
        if (c.ammoAfter == 3) continue;
        const float unit = ItemsInfo::infoWithEquipmentId(EquipmentIdNetGun)->refillNowPrice;
        // The price column changes meaning with the layout. Without the stepwise restock it holds
        // missing units: capacity 3 less 1 in stock is 2, multiplied by the unit price, rounded up
        // and at least 1.
        const int price = c.stepwise ? c.price : std::max(int(std::ceil(unit * float(c.price))), 1);
        EXPECT_EQ(roll->stockPrice(), price) << c.stepwise << " " << c.elapsedRatio;
    }
}

TEST_F(WeaponSelectionRollTest, TheStockButtonShowsOnlyWhileTheChosenWeaponRestsBelowCapacity) {
    own(EquipmentIdNetGun, 1);
    own(EquipmentIdTranquilizer, 6);
    makeRoll(EquipmentTypeGun);
    rest(index(EquipmentIdNetGun));
    EXPECT_TRUE(stockButton->isVisible());
    EXPECT_EQ(stockButton->price, roll->stockPrice());
    EXPECT_FALSE(stockText->isVisible()) << "no caption with the stepwise restock";
    EXPECT_FLOAT_EQ(roll->circleTimer()->scale(), 1);
    EXPECT_TRUE(upgrade->isVisible());

    // 15 units off the snap position already hides both buttons and halves the timer's scale.
    roll->content()->setPositionY(contentY() + 15); // half way to the next entry
    roll->update(1.0f / 60);
    EXPECT_FALSE(stockButton->isVisible());
    EXPECT_FALSE(upgrade->isVisible());
    EXPECT_NEAR(roll->circleTimer()->scale(), 0.5f, 0.01f);

    // The end is at -330, so this is y = -370. Being dragged beyond the last entry must not count
    // as moving between entries, or the button would vanish during the pull.
    roll->content()->setPositionY(-roll->contentHeight() - 40); // pulled past the end: counts as still
    roll->update(1.0f / 60);
    EXPECT_TRUE(stockButton->isVisible());
    EXPECT_FLOAT_EQ(roll->circleTimer()->scale(), 1);

    rest(index(EquipmentIdTranquilizer));
    EXPECT_FALSE(stockButton->isVisible()) << "full";
    rest(index(EquipmentIdTeslaGun));
    EXPECT_FLOAT_EQ(roll->circleTimer()->scale(), 0) << "not bought";

    // Called while the button could still be shown on an owned weapon. Returning to the net gun,
    // where it was visible earlier, shows that the hiding lasts.
    roll->hideUpgradeButtonForTutorial();
    rest(index(EquipmentIdNetGun));
    EXPECT_FALSE(upgrade->isVisible()) << "never again";
}

TEST_F(WeaponSelectionRollTest, UpgradeStarsCountBothUpgradeLines) {
    auto record = own(EquipmentIdNetGun, 3);
    // 2 + 1 = 3 golden stars out of the eight that makeRoll asks for. Levels of 2 and 1 differ, so
    // counting one line twice would give 4 or 2 and fail.
    record->generalLevel1 = 2;
    record->generalLevel2 = 1;
    makeRoll(EquipmentTypeGun);
    rest(index(EquipmentIdNetGun));
    EXPECT_EQ(upgrade->emptyStars().size(), 8u);
    int golden = 0;
    for (const auto& star : upgrade->fullStars()) golden += star->isVisible();
    EXPECT_EQ(golden, 3);
}

TEST_F(WeaponSelectionRollTest, EntryLooksTellOwnedEmptyUnboughtAndLocked) {
    // Below level 34, so the tesla gun shows its unlock level, while the tranquilizer is unlocked
    // and merely not bought.
    data()->setPlayerLevel(10);
    own(EquipmentIdNetGun, 0);
    struct Case {
        EquipmentIds id;
        bool usable;
        float labelFactor;
        std::string label;
    };
    // Owning decides whether an entry is usable, not ammo: the net gun with 0 units keeps its name
    // and full label strength. The none entry, id -2, counts as usable too.
    const Case cases[] = {
        {EquipmentIdNetGun, true, 1.0f, ItemsInfo::infoWithEquipmentId(EquipmentIdNetGun)->selectName}, // no ammo
        {EquipmentIdTranquilizer, false, 0.4f, TextManager::sharedManager()->localizedStringForKey("TEXT_SELECT_EQUIPMENT_NOT_BOUGHT")},
        {EquipmentIdTeslaGun, false, 0.4f, GNUtils::textWithNumber(TextManager::sharedManager()->localizedStringForKey("TEXT_UI_EQUIPMENT_SELECTION_UNLOCKS_AT_LEVEL"), 34)},
        {EquipmentIds(-2), true, 1.0f, TextManager::sharedManager()->localizedStringForKey("TEXT_UI_EQUIPMENT_SELECTION_NONE")},
    };
    for (const Case& c : cases) {
        auto item = WeaponSelectionItem::createWithEquipmentId(c.id);
        EXPECT_EQ(item->usable, c.usable) << c.id;
        EXPECT_FLOAT_EQ(item->labelOpacityFactor(), c.labelFactor) << c.id;
        EXPECT_EQ(item->nameLabel()->text(), c.label) << c.id;
        // An entry may have no icon. Where there is one, these cases expect it dimmed to 102,
        // which is 0.4 x 255.
        if (item->icon()) {
            EXPECT_EQ(item->icon()->opacity(), 102) << c.id;
        }
    }
}

TEST_F(WeaponSelectionRollTest, ARollHiddenStopsAndShowsAgainWithFreshFigures) {
    auto record = own(EquipmentIdNetGun, 1);
    makeRoll(EquipmentTypeGun);
    rest(index(EquipmentIdNetGun));
    roll->hideAndDisable();
    EXPECT_TRUE(controller->isTouchDisabled());
    EXPECT_FALSE(roll->isVisible());
    EXPECT_FALSE(stockButton->isVisible());
    // A whole interval passes while the roll is hidden. The unit is not lost: showAndEnable works
    // it out from the stamp at once, without a frame, and ammo goes from 1 to 2.
    advanceClock(ItemsInfo::refillIntervalForItemId(EquipmentIdNetGun, 0));
    harness.stepFrames(40);
    EXPECT_EQ(record->ammoCount, 1) << "a hidden roll runs no timer";
    roll->showAndEnable();
    EXPECT_EQ(record->ammoCount, 2);
    EXPECT_FALSE(controller->isTouchDisabled());

    roll->removeAllItems();
    EXPECT_TRUE(roll->items().empty());
    EXPECT_FALSE(roll->scrollController());
}

// The entry of a running certain-equipment challenge's equipment carries the challenge icon, in the launch that took
// the challenge on and in a later one.
TEST_F(WeaponSelectionRollTest, TheChallengesEquipmentCarriesItsIconInALaterLaunchToo) {
    auto current = data()->getCurrentChallengeData();
    current->type = ChallengeTypeCertainEquipment;
    current->subType = ChallengeSubTypeNetGun;
    current->targetAmount = 12;
    current->state = ChallengeStateNew;
    data()->challengeAcceptedWithData(current);
    // Counts the indicator children, so a missing icon and a doubled one both fail the check for
    // 1.
    auto icons = [](EquipmentIds id) {
        auto item = WeaponSelectionItem::createWithEquipmentId(id);
        int n = 0;
        for (engine::Node* child : item->children()) n += dynamic_cast<ChallengeIndicator*>(child) != nullptr;
        return n;
    };
    for (const char* launch : {"the same launch", "a later launch"}) {
        // The first round uses the state as it was accepted; the second reloads it, so the icon
        // must come from what was stored. The std::string makes this a comparison of text, where
        // two char pointers would compare addresses.
        if (std::string(launch) != "the same launch") testing_support::reloadAsNewProcess([this] { harness.step(); });
        EXPECT_EQ(icons(EquipmentIdNetGun), 1) << launch;
        EXPECT_EQ(icons(EquipmentIdTeslaGun), 0) << launch;
    }
}

// --- the restock pop-up and the circle timer ---

class RefillIndicatorTest : public WorldMapTest {
protected:
    void SetUp() override {
        WorldMapTest::SetUp();
        indicator = RefillIndicator::create();
        scene->addChild(indicator.get());
    }
    std::shared_ptr<RefillIndicator> indicator;
};

TEST_F(RefillIndicatorTest, UnitsOfOneWeaponCountUpAndFadeAfterTheLast) {
    indicator->ammoStockedWithId(EquipmentIdNetGun);
    engine::Sprite* container = indicator->container();
    ASSERT_TRUE(container);
    // Each new unit restarts the pop-up's time. The third arrives 0.6 seconds after the first, and
    // the pop-up is still active 0.55 seconds later but not after 0.65.
    for (int n = 2; n <= 3; ++n) {
        harness.stepSeconds(0.3f);
        indicator->ammoStockedWithId(EquipmentIdNetGun);
        EXPECT_EQ(indicator->countLabel()->text(), "+" + std::to_string(n));
    }
    EXPECT_EQ(indicator->container(), container) << "the same pop-up";
    harness.stepSeconds(0.55f);
    EXPECT_TRUE(indicator->isActive());
    harness.stepSeconds(0.1f);
    EXPECT_FALSE(indicator->isActive());
    // The pop-up is given up as soon as its time ends, while its node remains a child until the
    // fade is done. Hence the separate check for children after another 0.25 seconds.
    EXPECT_FALSE(indicator->container());
    harness.stepSeconds(0.25f);
    EXPECT_TRUE(indicator->children().empty()) << "faded and removed";
}

TEST_F(RefillIndicatorTest, AnotherWeaponReplacesThePopUpAtOnce) {
    indicator->ammoStockedWithId(EquipmentIdNetGun);
    indicator->ammoStockedWithId(EquipmentIdFreezerGun);
    EXPECT_EQ(indicator->equipmentId(), EquipmentIdFreezerGun);
    // The count starts again at 1 for the new weapon and does not carry on from the old one.
    EXPECT_EQ(indicator->count(), 1);
    EXPECT_EQ(indicator->children().size(), 2u) << "the old one still fading";
    harness.stepSeconds(0.25f);
    EXPECT_EQ(indicator->children().size(), 1u);

    struct Case {
        EquipmentIds id;
        const char* frame;
    } cases[] = {{EquipmentIdTranquilizer, "ammo_refill_icon_tranquilizer.png"},
                 {EquipmentIdTeslaTrap, "ammo_refill_icon_trap_flying.png"},
                 {EquipmentIdBombGun, "ammo_refill_icon_net.png"},
                 {EquipmentIds(40), "ammo_refill_icon_net.png"}};
    for (const Case& c : cases) EXPECT_STREQ(RefillIndicator::refillIconFrame(c.id), c.frame) << c.id;
}

TEST_F(RefillIndicatorTest, TheCircleTimerShowsFullOnlyInEnglish) {
    auto timer = CircleTimer::create();
    ASSERT_TRUE(timer);
    // Measured before the first change, to show below that updateTimeLeft undoes the stretching
    // done by updateAsFull.
    const float normalWidth = timer->plate()->currentWidth();
    timer->updateAsFull();
    EXPECT_NE(timer->plate()->currentWidth(), normalWidth) << "stretched to the text";
    EXPECT_EQ(timer->timeText()->text(), shownFull());
    timer->updateTimeLeft(125);
    EXPECT_TRUE(timer->plate()->isVisible());
    EXPECT_FLOAT_EQ(timer->plate()->currentWidth(), normalWidth);
    EXPECT_EQ(timer->timeText()->text(), TextContainer::create(TimerController::formatTime(125, TimeFormatSpacedParts),
                                                               TextStyles(0), 0.25f, false, 64)->text());
    timer->updateAsInfinite();
    EXPECT_FALSE(timer->plate()->isVisible());
    EXPECT_TRUE(timer->infinitySign()->isVisible());
    EXPECT_FALSE(timer->numberLabel()->isVisible());
    // A number takes the place of the infinity sign, so the two are not shown together.
    timer->updateNumber(7);
    EXPECT_FALSE(timer->infinitySign()->isVisible());
    EXPECT_EQ(timer->numberLabel()->text(), "7");

    // Changed only at the end, because the English checks above depend on it.
    TextManager::sharedManager()->english = false;
    // updateAsInfinite hid the plate earlier. Showing a time first means the hidden plate and text
    // below are the work of updateAsFull.
    timer->updateTimeLeft(5);
    timer->updateAsFull();
    EXPECT_FALSE(timer->plate()->isVisible());
    EXPECT_FALSE(timer->timeText()->isVisible());
}

} // namespace
