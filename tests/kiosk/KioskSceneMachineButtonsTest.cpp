/*
 * Checks where the kiosk puts each machine's button, when it can be pressed, and what follows a
 * tap, a purchase or a boost. Places are worked out again from the background node, the machine
 * and an offset for its state or layout, then compared with the scene. A purchase has two parts:
 * the machine's data is marked as bought, then machineBought() reports it, which locks the
 * interface, glides to the row and builds there once. The layout switches and the machine data
 * must be set before open(), since the scene places its buttons from them.
 */
#include "app/DebugVariables.h"
#include "content/ItemsInfo.h"
#include "content/MachineInfo.h"
#include "content/ProductsInfo.h"
#include "kiosk/ZombieMachine.h"
#include "state/GameDataForKiosk.h"
#include "state/GameDataForMachine.h"
#include "tests/kiosk/KioskSceneFixture.h"
#include "tests/support/SoundsPlayed.h"
#include "ui/GNButtonData.h"
#include "ui/MachineBuildButton.h"

#include <cmath>

namespace {

using KioskMachineButtonsTest = KioskSceneTest;

// The cast is unchecked and fits build buttons only; an upgrade button's container is the
// machine's own upgradeButton(). The pointer is not an owner and lasts as long as the button data
// keeps its node.
MachineBuildButton* face(const std::shared_ptr<GNButtonData>& data) {
    return static_cast<MachineBuildButton*>(data->getContainerNode().get());
}

TEST_F(KioskMachineButtonsTest, ButtonIdsFollowTheMachineIds) {
    // Ids 1 and 38 fit machine + 15 for build and machine + 57 for upgrade: 38 gives 53 and 95.
    // Machine 40 takes the next numbers, 54 and 96, as 39 has none of its own. 39 and 0 fall back
    // to machine 1's buttons.
    const struct {
        int machine, build, upgrade;
    } ids[] = {{1, 16, 58}, {38, 53, 95}, {40, 54, 96}, {39, 16, 58}, {0, 16, 58}};
    for (const auto& c : ids) {
        EXPECT_EQ(KioskScene::machineBuildButtonIdWithMachineId(MachineIds(c.machine)), c.build) << c.machine;
        EXPECT_EQ(KioskScene::machineUpgradeButtonIdWithMachineId(MachineIds(c.machine)), c.upgrade) << c.machine;
    }
}

// Bought machines show their stars under them; buildable ones invite above them; locked ones name their level below.
TEST_F(KioskMachineButtonsTest, EachMachinesButtonTakesTheLookAndPlaceOfItsState) {
    ASSERT_TRUE(open());
    const int level = data()->playerLevel();
    // Tallies the machines met in each state: 0 bought, 1 locked, 2 buildable.
    int checked[3] = {};
    for (const auto& machine : kiosk->machines()) {
        auto data = kiosk->buttonWithId(KioskScene::machineBuildButtonIdWithMachineId(machine->machineId()));
        ASSERT_TRUE(data) << int(machine->machineId());
        EXPECT_EQ(data->buttonKind, KioskScene::kBuildButtonKind);
        // Machines are placed inside the background node, their buttons outside it, so the node's
        // position is added.
        const engine::Vec2 p = kiosk->backgroundNode()->position() + machine->position();
        auto info = MachineInfo::infoWithMachineId(machine->machineId());
        float dy;
        bool enabled;
        int kind;
        // Ownership is tested first: a bought machine keeps its stars whatever the player's level,
        // and the level then decides only whether it can be upgraded. Reaching the unlock level
        // exactly is enough in both cases.
        if (machine->machineData()->isBought) {
            dy = -112, enabled = level >= info->upgradeUnlockLevel, kind = 0;
        } else if (level < info->unlockLevel) {
            dy = -100, enabled = false, kind = 1;
        } else {
            dy = 100, enabled = true, kind = 2;
        }
        ++checked[kind];
        // Buttons stand on whole units. A bought machine at y 340.4 gets its button at 228, from
        // 228.4 rounded.
        EXPECT_EQ(face(data)->basePosition, engine::Vec2(std::round(p.x), std::round(p.y + dy))) << int(machine->machineId());
        EXPECT_EQ(data->isDisabled(), !enabled) << int(machine->machineId());
        EXPECT_EQ(face(data)->rowNumber, machine->_rowIndex);
    }
    // The loop would also pass if it had met no bought or no locked machine, so both must have
    // turned up.
    EXPECT_GT(checked[0], 0);
    EXPECT_GT(checked[1], 0);
}

// A tap on a machine's build button opens the machine's page of the shop, whose opening is the only sound.
TEST_F(KioskMachineButtonsTest, ABuildButtonTapOpensTheShopWithoutAClick) {
    loadPopupAtlases();
    ASSERT_TRUE(open());
    // Puts the first row of machines in view directly, without a glide. The step afterwards lets
    // the button settle before its world position is used for the tap.
    kiosk->worldNode()->setPositionY(kiosk->snapPositions()[1]);
    harness.step();
    auto button = kiosk->buttonWithId(KioskScene::machineBuildButtonIdWithMachineId(MachineIds(2)));
    ASSERT_TRUE(button);
    ASSERT_FALSE(button->isDisabled());
    harness.tap(button->getContainerNode()->toWorld(engine::Vec2(0, 0)));
    EXPECT_TRUE(kiosk->popupSlot(KioskScene::PopupSlot::Shop));
    harness.step();
    // One popup sound and no select sound: the tap itself stays silent, so the two do not play
    // over each other.
    EXPECT_EQ(testing_support::soundsPlayed("menu_popup_open-1.aifc"), 1);
    EXPECT_EQ(testing_support::soundsPlayed("menu_select.aifc"), 0);
}

// The scene reads the machines' layout and clean-view switches: machine place, price label, buttons.
TEST_F(KioskMachineButtonsTest, TheLayoutAndCleanViewSwitchesPlaceTheGridAndItsButtons) {
    const struct Case {
        int layout;
        bool clean;
        // Measured down from a row line at -440: 100 puts the machine at -540, 80 at -520, and the
        // clean view's 116 at -556.
        float belowRowLine;
        float priceY;       // the price label's height over the machine
        bool buildShown;    // an unbought, buildable machine's button
        bool boughtHasButton; // the bought machine's build button exists
        bool upgradeButton;   // the bought machine's separate upgrade button
    } cases[] = {{1, false, 100, 288, true, true, false},
                 {2, false, 80, -110, true, true, false},
                 {1, true, 116, 288, false, true, false},
                 {0, false, 100, -110, true, false, true},
                 {3, false, 100, -110, true, true, false}};
    data()->machineDataWithIdNumber(MachineIdFirst)->isBought = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "layout " << c.layout << " clean " << c.clean);
        // Set before open(), because the scene reads the switches while it builds; each row
        // therefore gets a kiosk of its own.
        DebugVariables::sharedVariables()->kioskLayout = c.layout;
        DebugVariables::sharedVariables()->kioskDebugOption = c.clean;
        ASSERT_TRUE(open());
        auto bought = kiosk->machineWithId(MachineIdFirst);
        auto buildable = kiosk->machineWithId(MachineIds(2));
        // Machine 2 stands for the buildable ones, which holds only while the player's level
        // allows it.
        ASSERT_LE(buildable->levelWhenCanBuild(), data()->playerLevel());
        EXPECT_FLOAT_EQ(bought->position().y, -440 - c.belowRowLine);
        const engine::Vec2 w = kiosk->backgroundNode()->position() + bought->position();
        EXPECT_FLOAT_EQ(bought->priceLabel()->position().y, w.y + c.priceY);

        auto buildButton = kiosk->buttonWithId(KioskScene::machineBuildButtonIdWithMachineId(MachineIds(2)));
        EXPECT_EQ(face(buildButton)->isVisible(), c.buildShown);
        // A hidden button must be disabled as well, or it would still take presses in the clean
        // view.
        EXPECT_EQ(buildButton->isDisabled(), !c.buildShown);
        auto boughtButton = kiosk->buttonWithId(KioskScene::machineBuildButtonIdWithMachineId(MachineIdFirst));
        // Layout 0 makes no build button for the bought machine and gives it the separate upgrade
        // button instead, so the pointer may be null from here on.
        ASSERT_EQ(static_cast<bool>(boughtButton), c.boughtHasButton);
        if (boughtButton) {
            // Layouts other than 1 and 2 keep it out of sight.
            const float dx = c.layout == 1 || c.layout == 2 ? 0 : -3000;
            // With the machine at x 200, layout 1 expects the button at 200 and layout 3 at -2800,
            // far outside the view.
            EXPECT_FLOAT_EQ(face(boughtButton)->basePosition.x, std::round(w.x + dx));
        }

        auto upgrade = kiosk->buttonWithId(KioskScene::machineUpgradeButtonIdWithMachineId(MachineIdFirst));
        ASSERT_EQ(static_cast<bool>(upgrade), c.upgradeButton);
        if (upgrade) {
            EXPECT_EQ(upgrade->buttonKind, KioskScene::kUpgradeButtonKind);
            EXPECT_EQ(upgrade->getContainerNode(), bought->upgradeButton());
        }
    }
}

TEST_F(KioskMachineButtonsTest, ABoughtMachineIsBuiltAtItsRowAfterTheGlideOnce) {
    // Without this a build conversation could follow and hold the interface back, and the last
    // touch check would fail.
    DebugVariables::sharedVariables()->buildConversationsOff = true;
    ASSERT_TRUE(open());
    auto machine = kiosk->machineWithId(MachineIds(7));
    ASSERT_FALSE(machine->hasBoughtLook());
    // The data is marked first, as a purchase in the shop would do; the look changes later, when
    // the build runs.
    machine->machineData()->isBought = true;
    const int pipesBefore = int(kiosk->pipeLayer()->childCount());
    kiosk->machineBought(MachineIds(7));
    kiosk->machineBought(MachineIds(7)); // a second report of the same purchase
    EXPECT_TRUE(kiosk->buildPending());
    EXPECT_FALSE(kiosk->uiTouchEnabled());
    // From the kiosk view (950) to the third row (2802): 1.852 s.
    harness.stepSeconds(1.8f);
    EXPECT_FALSE(machine->hasBoughtLook());
    // 1.8 seconds fall just short of the 1.852 the glide takes, and this step brings the total to
    // 1.9, so the build is caught between the two.
    harness.stepSeconds(0.1f);
    EXPECT_FLOAT_EQ(kiosk->worldNode()->position().y, kiosk->snapPositions()[3]);
    EXPECT_TRUE(machine->hasBoughtLook());
    EXPECT_FALSE(kiosk->buildPending());
    EXPECT_GT(int(kiosk->pipeLayer()->childCount()), pipesBefore);
    // Taken once the build is done; the direct call to buildMachine() below must not add pipes to
    // this number.
    const int pipesAfter = int(kiosk->pipeLayer()->childCount());
    harness.stepSeconds(0.15f);
    // One sound for two reports: the second machineBought() joined the pending build and did not
    // start its own.
    EXPECT_EQ(testing_support::soundsPlayed("juice_squeezer_build.aifc"), 1);
    EXPECT_TRUE(kiosk->uiTouchEnabled()) << "no build conversation: the interface comes back at once";
    kiosk->buildMachine(MachineIds(7));
    EXPECT_EQ(int(kiosk->pipeLayer()->childCount()), pipesAfter) << "built once";
}

// A shop visit may refresh the new machine's look (an accessory for every machine, or its own upgrade) before it
// closes and reports the purchase: the build still runs, with its pipes, its last product and its sound.
class KioskLateBuildTest : public KioskSceneTest {
protected:
    // Refreshes machine 7's look first, through an accessory or through its own upgrade, and only
    // then reports the purchase.
    void buildsAfter(bool accessory) {
        DebugVariables::sharedVariables()->buildConversationsOff = true;
        ASSERT_TRUE(open());
        auto machine = kiosk->machineWithId(MachineIds(7));
        ASSERT_FALSE(machine->hasBoughtLook());
        machine->machineData()->isBought = true;
        if (accessory) {
            kiosk->productIncreaseAccessoryBought();
        } else {
            kiosk->machineProductUpgraded(MachineIds(7));
            // The upgrade changes the look after a short delay, the accessory at once; both must
            // have done so before the assert below.
            harness.stepSeconds(0.25f);
        }
        // This is the point of the test: the machine already looks bought, so the build cannot
        // take the look as a sign that it has run.
        ASSERT_TRUE(machine->hasBoughtLook());
        // Set to a value that is no product, so the id found later must have been written by the
        // build.
        data()->getKioskInfo()->lastProductId = -1;
        const int pipesBefore = int(kiosk->pipeLayer()->childCount());
        // The refresh may have made sounds already, so the build's sound is counted from here.
        const int sounds = testing_support::soundsPlayed("juice_squeezer_build.aifc");
        kiosk->machineBought(MachineIds(7));
        EXPECT_TRUE(kiosk->buildPending());
        // The glide needs 1.852 seconds, which leaves about a quarter of a second for the build,
        // its sound and the unlocking.
        harness.stepSeconds(2.1f);
        EXPECT_FALSE(kiosk->buildPending());
        EXPECT_GT(int(kiosk->pipeLayer()->childCount()), pipesBefore);
        EXPECT_EQ(data()->getKioskInfo()->lastProductId,
                  int(ProductsInfo::productIdWithProductType(MachineInfo::infoWithMachineId(MachineIds(7))->productType, 0)));
        EXPECT_EQ(testing_support::soundsPlayed("juice_squeezer_build.aifc"), sounds + 1);
        EXPECT_TRUE(kiosk->uiTouchEnabled());
    }
};

TEST_F(KioskLateBuildTest, AnAccessoryBoughtInTheSameShopVisitLeavesTheBuildToRun) { buildsAfter(true); }

TEST_F(KioskLateBuildTest, AnUpgradeBoughtInTheSameShopVisitLeavesTheBuildToRun) { buildsAfter(false); }

TEST_F(KioskMachineButtonsTest, TheJetpackLessonTopsTheCashUpToItsPrice) {
    ASSERT_TRUE(open());
    const int price = ItemsInfo::infoWithEquipmentId(EquipmentIds(15))->cashPrice;
    ASSERT_GT(price, 10);
    // All cash goes first, so the amount is exactly 10 short. At a price of 100, 90 is raised to
    // 100, while the 150 held at the second call is left alone.
    data()->removeCashWithAmount(data()->currentCashAmount(), false);
    data()->addCashWithAmount(price - 10, false);
    kiosk->checkIfPlayerHasEnoughCashForJetpack();
    EXPECT_EQ(data()->currentCashAmount(), price);
    data()->addCashWithAmount(50, false);
    kiosk->checkIfPlayerHasEnoughCashForJetpack();
    EXPECT_EQ(data()->currentCashAmount(), price + 50);
}

TEST_F(KioskMachineButtonsTest, ABoostPlaysItsSoundAThirdOfASecondLater) {
    ASSERT_TRUE(open());
    kiosk->machineBoosted(MachineIds(1));
    // Silent at 0.25 seconds and played once by 0.35, so the delay lies between the two.
    harness.stepSeconds(0.25f);
    EXPECT_EQ(testing_support::soundsPlayed("menu_upgrade-turbo.aifc"), 0);
    harness.stepSeconds(0.1f);
    EXPECT_EQ(testing_support::soundsPlayed("menu_upgrade-turbo.aifc"), 1);
}

} // namespace
