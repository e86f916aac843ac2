/*
 * Checks what a zombie machine shows and plays in its different states. The tests bring a machine
 * into a state through its record, its zombies and its own calls, let some frames pass, and then
 * read the node tree by member name or the list of recorded audio calls. Labels, currency icon and
 * timer text lie outside the machine's tree, so they are read from the fixture's bundle instead.
 * Layout, debug option and player level are shared state, and the tests set them before making the
 * machine that is to show them.
 */
#include "app/DebugVariables.h"
#include "engine/audio/Audio.h"
#include "tests/kiosk/MachineFixture.h"
#include "tests/support/Pictures.h"

#include <map>

namespace {

class LooksTest : public MachineTest {
protected:
    // The first machine after `after` whose recipe needs at least `zombies` zombies.
    static MachineIds machineNeeding(int zombies, int after) {
        // The search starts one past `after`, so feeding a result back in finds a different,
        // higher id. The needs of all three slots are added up, and MachineIdNone comes back when
        // no id up to MachineIdLast is big enough.
        for (int id = after + 1; id <= MachineIdLast; ++id) {
            auto info = MachineInfo::infoWithMachineId(MachineIds(id));
            if (info->neededZombies[0] + info->neededZombies[1] + info->neededZombies[2] >= zombies)
                return MachineIds(id);
        }
        return MachineIdNone;
    }
    // Plays of the file family ("juice_squeeze_0" ... "-1.ogg": press sounds) since the last clear.
    static std::vector<float> plays(const std::string& suffix) {
        // Volumes are gathered in the order of the calls. The size test stands before the
        // subtraction because the sizes are unsigned and a name shorter than the suffix would wrap
        // around; a name equal to the suffix is left out as well.
        std::vector<float> volumes;
        for (const auto& record : engine::Audio::calls())
            if (record.call == engine::Audio::Call::Play && record.file.size() > suffix.size() &&
                record.file.compare(record.file.size() - suffix.size(), suffix.size(), suffix) == 0)
                volumes.push_back(record.volume);
        return volumes;
    }
};

// Six machines, one in each state, side by side: the picture a person looks at, and the tree the tests read.
TEST_F(LooksTest, EachStateShowsItsLook) {
    const MachineIds notBought = MachineIds(6), idle = MachineIdFirst;
    // The searches are chained, each starting after the last result, so the machines differ. The
    // filling one needs at least two zombies, because a single zombie must not complete its
    // recipe.
    const MachineIds filling = machineNeeding(2, 1), running = machineNeeding(1, filling);
    const MachineIds boosted = machineNeeding(1, running), special = machineNeeding(1, boosted);
    // Machine 6 must stay unbought, so the last of the bought ids has to lie below it.
    ASSERT_LT(special, notBought);
    for (MachineIds id : {filling, running, boosted, special})
        buy(id);

    std::map<std::string, std::shared_ptr<Made>> machines;
    // The map sorts its entries by name, so this array is what fixes the order of the columns from
    // left to right.
    const std::pair<const char*, MachineIds> order[] = {{"not bought", notBought}, {"idle", idle},
                                                        {"filling", filling},      {"running", running},
                                                        {"boosted", boosted},      {"special alone", special}};
    int column = 0;
    for (const auto& [name, id] : order) {
        auto m = make(id);
        ASSERT_TRUE(m->machine) << name;
        // Columns stand 212 apart: the first machine is at x = 110, the sixth at 110 + 212 * 5 =
        // 1170. The labels do not follow the machine when it is moved, so they get their own
        // offsets from the same point.
        const engine::Vec2 at(110 + 212 * column++, 240);
        m->machine->setPosition(at);
        m->amountLabel->setPosition(at + engine::Vec2(-40, 200));
        m->priceLabel->setPosition(at + engine::Vec2(0, 288));
        m->currencyIcon->setPosition(at + engine::Vec2(30, 288));
        m->timerText->setPosition(at + engine::Vec2(0, -60));
        machines[name] = m;
    }
    ZombieMachine& fillingMachine = *machines["filling"]->machine;
    // One zombie of slot one's kind leaves the recipe incomplete, which is the state between idle
    // and running.
    fillingMachine.addZombieWithId(ZombieIds(fillingMachine.machineData()->slotZombieIds[0]));
    fill(*machines["running"]->machine);
    fill(*machines["boosted"]->machine);
    // The boost is entered in the game data first and then shown by the machine. The machine was
    // filled before that, so there is a running batch to boost.
    data()->machineBoosted(machines["boosted"]->machine->machineData());
    machines["boosted"]->machine->enableBoost();
    ZombieMachine& specialMachine = *machines["special alone"]->machine;
    // The special zombie takes the place of the whole recipe, so this machine runs with a single
    // figure.
    specialMachine.addZombieWithId(ZombieIds(specialMachine.machineData()->specialZombieId));
    for (auto& entry : machines)
        entry.second->answers = false; // the products stay: the looks hold still
    run(40);
    EXPECT_TRUE(harness.renderPNG(picturePath("kiosk_machine_states")));
    EXPECT_TRUE(missingFrames().empty()) << missingFrames().front();

    // An unbought machine swaps whole groups: the body is hidden and the group for the unbought
    // look is shown in its place.
    const ZombieMachine& a = *machines["not bought"]->machine;
    EXPECT_TRUE(shown(a, "_notBoughtGroup"));
    EXPECT_FALSE(shown(a, "_bodyGroup"));
    EXPECT_FALSE(shown(a, "_materialsSprite")) << "not yet buildable at level 1";
    EXPECT_FALSE(a.hasBoughtLook());
    EXPECT_FALSE(machines["not bought"]->amountLabel->isVisible());

    const ZombieMachine& b = *machines["idle"]->machine;
    EXPECT_TRUE(b.hasBoughtLook());
    EXPECT_TRUE(shown(b, "_capacityBar"));
    EXPECT_TRUE(shown(b, "_slotIcon1"));
    EXPECT_FALSE(shown(b, "_timerBar"));
    EXPECT_FALSE(shown(b, "_speedUpIcon"));
    // An idle machine announces what a full batch would yield, in grey; the running machine below
    // has the same label in green.
    EXPECT_EQ(machines["idle"]->amountLabel->text(), std::to_string(b.machineInfo()->productsPerBatch));
    EXPECT_EQ(machines["idle"]->amountLabel->colour(), engine::Color3B(230, 230, 230));
    EXPECT_TRUE(machines["idle"]->priceLabel->isVisible());

    EXPECT_EQ(fillingMachine.figures().size(), 1u);
    EXPECT_FALSE(shown(fillingMachine, "_slotIcon1")) << "slot one holds a zombie";
    EXPECT_TRUE(shown(fillingMachine, "_capacityBar"));
    EXPECT_FALSE(fillingMachine.isMachineRunning());

    const ZombieMachine& d = *machines["running"]->machine;
    // The capacity bar and the timer bar exclude each other: the first shows while zombies are
    // still wanted, the second once the batch runs.
    EXPECT_FALSE(shown(d, "_capacityBar"));
    EXPECT_TRUE(shown(d, "_timerBar"));
    EXPECT_TRUE(shown(d, "_speedUpIcon"));
    EXPECT_TRUE(machines["running"]->timerText->isVisible());
    EXPECT_EQ(machines["running"]->amountLabel->colour(), engine::Color3B(153, 255, 102));
    // White leaves the sprite's own colours as they are, which is the contrast to the boosted
    // machine's tint.
    EXPECT_EQ(d.node("_bottomSprite")->colour(), engine::Color3B(255, 255, 255));

    const ZombieMachine& e = *machines["boosted"]->machine;
    EXPECT_FALSE(shown(e, "_speedUpIcon"));
    EXPECT_EQ(machines["boosted"]->timerText->text(), "TEXT_MACHINE_TURBO_MODE");
    // The boost tint is green: full green, with red and blue equal. Their strength is checked as a
    // range from 50 to 100, not as one exact shade.
    const engine::Color3B tint = e.node("_glassSprite")->colour();
    EXPECT_EQ(tint.g, 255);
    EXPECT_EQ(tint.r, tint.b);
    EXPECT_GE(tint.r, 50);
    EXPECT_LE(tint.r, 100);

    ASSERT_EQ(specialMachine.figures().size(), 1u);
    EXPECT_EQ(int(specialMachine.figures()[0]->zombieId()), specialMachine.machineData()->specialZombieId);
    // Both slot icons are gone although no slot zombie was put in, because the special zombie
    // leaves nothing more to ask for.
    EXPECT_FALSE(shown(specialMachine, "_slotIcon1"));
    EXPECT_FALSE(shown(specialMachine, "_slotIcon2"));
    EXPECT_TRUE(specialMachine.isMachineRunning());
}

TEST_F(LooksTest, BiggerRecipesDrawWiderMachines) {
    struct Case {
        MachineIds id;
    };
    for (int id = MachineIdFirst; id <= 8; ++id) {
        auto m = make(MachineIds(id));
        const ZombieMachine& machine = *m->machine;
        const int* needs = machine.machineInfo()->neededZombies;
        // The ratio counts the zombies of the first two slots beyond the first one, in tenths, and
        // stops at 0 for an empty recipe. Three zombies in slot one give 2 / 10 = 0.2, so the top
        // is scaled to 0.6 by 0.88 and the touch area is 120 wide.
        const float r = float(std::max(needs[0] + needs[1] - 1, 0)) / 10;
        EXPECT_NEAR(machine.machineSizeRatio(), r, 1e-5) << id;
        EXPECT_NEAR(machine.node("_topSprite")->scaleX(), 0.5f * r + 0.5f, 1e-5) << id;
        EXPECT_NEAR(machine.node("_topSprite")->scaleY(), 0.15f * r + 0.85f, 1e-5) << id;
        EXPECT_NEAR(machine.touchArea().size.width, 100 * r + 100, 1e-4) << id;
        // The touch area is centred across the machine whatever its width, while its height is
        // fixed and runs from -50 to 150.
        EXPECT_FLOAT_EQ(machine.touchArea().origin.x, -(100 * r + 100) / 2);
        EXPECT_FLOAT_EQ(machine.touchArea().origin.y, -50);
        EXPECT_FLOAT_EQ(machine.touchArea().size.height, 200);
        // The machine is taken out of the scene before the next one is made in the same place.
        m->machine->removeFromParent();
    }
}

TEST_F(LooksTest, StarsAndTheUpgradeButtonShowOnlyInTheLayoutWithoutTopPlates) {
    auto m = make(MachineIdFirst);
    const int stars = m->machine->maxUpgradeStars();
    EXPECT_EQ(m->machine->node("_pricePlate")->position(), engine::Vec2(0, 288));
    EXPECT_FALSE(shown(*m->machine, "_starsGroup"));
    m->machine->removeFromParent();

    // Layout, player level and product level are all set before the second machine is made, so
    // that it is built with them. In this layout the price plate moves from above the machine to
    // below it.
    DebugVariables::sharedVariables()->kioskLayout = 0;
    data()->setPlayerLevel(m->machine->machineInfo()->upgradeUnlockLevel);
    auto record = data()->machineDataWithIdNumber(MachineIdFirst);
    // Product level 1 is what makes one star appear full further down.
    record->productLevel = 1;
    auto again = make(MachineIdFirst);
    const ZombieMachine& machine = *again->machine;
    EXPECT_EQ(machine.node("_pricePlate")->position(), engine::Vec2(0, -110));
    EXPECT_TRUE(shown(machine, "_starsGroup"));
    EXPECT_TRUE(shown(machine, "_upgradeButton"));
    std::vector<float> xs;
    int full = 0;
    for (engine::Node* star : machine.node("_starsGroup")->children()) {
        // Other children of the group are skipped. Hidden full stars still count towards the
        // positions, so there is one for each possible upgrade, while the visible ones tell the
        // level reached.
        if (star->name() != "fullStar") continue;
        xs.push_back(star->position().x);
        if (star->isVisible()) ++full;
    }
    ASSERT_EQ(int(xs.size()), stars);
    EXPECT_EQ(full, 1);
    // Stars stand 13 apart and centred on 0, so three reach from -13 to 13 and five from -26 to
    // 26.
    const std::vector<float> three{-13, 0, 13}, five{-26, -13, 0, 13, 26};
    EXPECT_EQ(xs, stars == 3 ? three : five);
}

TEST_F(LooksTest, TheShowcaseHidesEveryLabelPlateAndBar) {
    // The option is set before the machine is made. Filling it and asking for a helper then calls
    // for a timer bar and a helper icon, which the showcase must still keep hidden.
    DebugVariables::sharedVariables()->kioskDebugOption = true;
    auto m = make(MachineIdFirst);
    fill(*m->machine);
    m->machine->updateMachineHelper(MachineHelperTypeUpgrade);
    run(5);
    for (const char* member : {"_amountPlate", "_pricePlate", "_starsGroup", "_upgradeButton", "_capacityBar",
                               "_helperIcon", "_timerBar"})
        EXPECT_FALSE(shown(*m->machine, member)) << member;
    for (engine::Node* node : {static_cast<engine::Node*>(m->amountLabel.get()),
                               static_cast<engine::Node*>(m->priceLabel.get()),
                               static_cast<engine::Node*>(m->currencyIcon.get()),
                               static_cast<engine::Node*>(m->timerText.get())})
        EXPECT_FALSE(node->isVisible());
    EXPECT_TRUE(shown(*m->machine, "_bodyGroup"));
}

TEST_F(LooksTest, TheHelperIconStandsWhereItsTypeSays) {
    auto right = make(MachineIdFirst, 0, 2);
    ZombieMachine& machine = *right->machine;
    machine.updateMachineHelper(MachineHelperTypeUpgrade);
    EXPECT_EQ(machine.node("_helperIcon")->position(), engine::Vec2(-82, -112));
    // The column is changed on the finished machine, so the side must be worked out anew at each
    // call: column 2 puts the icon at -82, column 1 at 82.
    machine._column = 1;
    machine.updateMachineHelper(MachineHelperTypeUpgrade);
    EXPECT_EQ(machine.node("_helperIcon")->position(), engine::Vec2(82, -112));
    machine.updateMachineHelper(MachineHelperTypeNotBought);
    EXPECT_EQ(machine.node("_helperIcon")->position(), engine::Vec2(0, 40));
    machine.updateMachineHelper(MachineHelperTypeProduction);
    EXPECT_TRUE(shown(machine, "_helperIcon"));
    // The production pointer has no fixed place. It is measured from the capacity bar and must
    // stand more than 25 above it.
    EXPECT_GT(machine.node("_helperIcon")->position().y, machine.node("_capacityBar")->position().y + 25);
    fill(machine);
    machine.updateMachineHelper(MachineHelperTypeProduction);
    EXPECT_FALSE(shown(machine, "_helperIcon")) << "a running machine needs no pointer to its bar";
    machine.updateMachineHelper(MachineHelperTypeNone);
    EXPECT_FALSE(shown(machine, "_helperIcon"));
}

TEST_F(LooksTest, ThePricePlateFitsItsLabel) {
    auto m = make(MachineIdFirst);
    const float labelWidth = m->priceLabel->contentSize().width * m->priceLabel->scaleX();
    const engine::Vec2 home(0, 0); // where the scene put the label
    m->machine->updateSnapRatio(0);
    // The plate is the scaled label width plus 66, and label and icon are placed from its right
    // half. A label 34 wide gives a plate of 100, the label at 50 - 52 = -2 and the icon at 50 -
    // 23 = 27, so the two stay 29 apart.
    const float plate = labelWidth + 66;
    EXPECT_FLOAT_EQ(m->priceLabel->position().x, home.x + plate / 2 - 52);
    EXPECT_FLOAT_EQ(m->currencyIcon->position().x, home.x + plate / 2 - 23);
}

// One stroke a second at normal speed, one every 0.3 s boosted; the sounds fade with the machine's distance.
TEST_F(LooksTest, ThePumpStrokesAndItsSoundsFollowTheSpeedAndTheScreen) {
    auto m = make(MachineIdFirst);
    fill(*m->machine);
    // The first frames are run and their sounds cleared, so that the ten seconds counted hold
    // nothing but steady strokes.
    run(30);
    engine::Audio::clearCalls();
    runSeconds(10);
    const auto normal = plays("-1.ogg");

    EXPECT_NEAR(double(normal.size()), 10, 1);
    // A stroke plays one sound of each family, so both counts follow the number of strokes.
    EXPECT_NEAR(double(plays("-2.ogg").size()), 10, 1);
    for (float volume : normal) {
        EXPECT_GE(volume, 0.1f);
        EXPECT_LE(volume, 0.3f + 1e-4f);
    }

    m->machine->updateSnapRatio(0.4f); // 0.4 rows away: half volume
    // Without answers no product leaves, so the quick boosted batch cannot end and silence the
    // pump while the remaining checks listen.
    m->answers = false;
    data()->machineBoosted(m->machine->machineData());
    m->machine->enableBoost();
    engine::Audio::clearCalls();
    runSeconds(3);
    const auto boosted = plays("-1.ogg");
    // Three seconds at 0.3 s a stroke make 10 strokes. The volume bounds below are half of the 0.1
    // to 0.3 heard at distance 0.
    EXPECT_NEAR(double(boosted.size()), 10, 2);
    for (float volume : boosted) {
        EXPECT_GE(volume, 0.05f - 1e-4f);
        EXPECT_LE(volume, 0.15f + 1e-4f);
    }

    m->machine->updateSnapRatio(0.8f);
    engine::Audio::clearCalls();
    runSeconds(2);
    EXPECT_TRUE(plays("-1.ogg").empty()) << "0.8 rows away is silent";

    // The machine is brought back to distance 0 first, as it would be silent anyway at 0.8. An
    // open popup then lowers the loudest stroke to 0.3 * 0.15 = 0.045.
    m->machine->updateSnapRatio(0);
    m->machine->_isPopupOpen = true;
    engine::Audio::clearCalls();
    runSeconds(2);
    for (float volume : plays("-1.ogg"))
        EXPECT_LT(volume, 0.3f * 0.15f + 1e-4f);
}

} // namespace
