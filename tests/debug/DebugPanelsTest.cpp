/*
 * Drives the debug tool panels for currency, league rank and tutorials against the shared game
 * data, then checks buttons, labels and stored amounts. A panel is built in two steps, first
 * attached to the host's node and then implemented. The tests reach a panel either by a tap on a
 * button that the host finds by its title, or by a direct call of the panel's method. The panels
 * write to the one GameData instance, so whatever a test stores there before a press is what that
 * press starts from. Tests that run several panels or cases from a clean start reset the process
 * state themselves.
 */
#include "app/DebugVariables.h"
#include "app/GameSettings.h"
#include "app/SceneChanger.h"
#include "app/SceneInfo.h"
#include "debug/AdvertismentDebugToolsLayer.h"
#include "debug/CatchRankDebugToolLayer.h"
#include "debug/CurrencyDebugToolsLayer.h"
#include "debug/TutorialDebugToolsLayer.h"
#include "app/HardwareDetection.h"
#include "engine/debugdraw/DebugPicture.h"
#include "engine/labels/Label.h"
#include "engine/nodes/FrameCache.h"
#include "engine/nodes/Sprite.h"
#include "state/GameData.h"
#include "state/GameDataForRankInfo.h"
#include "tests/debug/DebugPanelFixture.h"
#include "tests/support/FreshTest.h"
#include "tests/support/Pictures.h"

#include <functional>
#include <memory>

namespace {

// Shared by the panel tests. Members are destroyed in reverse order, so the host goes before the
// harness, and a panel held by a local in the test body goes before both.
class DebugPanelTest : public testing_support::FreshTest {
protected:
    // Attaches the panel to the host's node, builds it and runs one harness step before the test
    // reads or taps anything. The caller owns the result and must keep it for as long as its
    // buttons are pressed.
    template <typename Panel> std::unique_ptr<Panel> hosted() {
        auto panel = std::make_unique<Panel>();
        panel->initDebugToolsLayerWithParentNode(host.node);
        panel->implementDebugToolsLayer();
        harness.step();
        return panel;
    }
    void tap(const engine::Node* target) { host.tap(harness, target); }
    // One process-wide instance, so a write through it is seen by the panel under test without
    // handing anything over.
    static GameData& game() { return *GameData::sharedData(); }

    engine::Harness harness;
    PanelHost host;
};

// --- the window frame ---------------------------------------------------------------------------------------------

TEST_F(DebugPanelTest, TheOpenButtonShowsTheWindowAndTheCloseButtonHidesIt) {
    struct Case {
        const char* name;
        // A factory and not a finished panel, so the panel is constructed inside the loop, after
        // the process state was reset.
        std::function<std::unique_ptr<IDebugToolsLayer>()> make;
        const char* title;
    };
    const Case cases[] = {
        {"catch rank", [] { return std::make_unique<CatchRankDebugToolLayer>(); }, "Rank"},
        {"currency", [] { return std::make_unique<CurrencyDebugToolsLayer>(); }, "Currency"},
    };
    for (const auto& c : cases) {
        // Both panels run in one test body, so what the first leaves in the singletons is cleared
        // before the second is made. The host is new for each case too, which keeps the buttons of
        // the two panels apart.
        testing_support::resetProcessState();
        PanelHost fresh;
        // Switched off first, so that the check after the attachment proves that the panel turned
        // it on.
        GameSettings::sharedSettings()->cloudSaveEnabled = false;
        auto panel = c.make();
        // Before the build only the flag changes.
        panel->SetDebugToolsWindowShown(true);
        EXPECT_TRUE(panel->GetDebugToolsWindowShown()) << c.name;
        // Attaching alone puts the shown flag back to false and switches cloud saving on. Both are
        // checked before implementDebugToolsLayer, so they belong to this step and not to the
        // build.
        panel->initDebugToolsLayerWithParentNode(fresh.node);
        EXPECT_FALSE(panel->GetDebugToolsWindowShown()) << c.name;
        EXPECT_TRUE(GameSettings::sharedSettings()->isCloudSaveEnabled()) << c.name;
        panel->implementDebugToolsLayer();
        harness.step();
        // After the build both show while the flag reads false.
        ASSERT_EQ(panel->_openButton, fresh.button(c.title)) << c.name;
        EXPECT_TRUE(panel->_openButton->isVisible()) << c.name;
        EXPECT_TRUE(panel->_window->isVisible()) << c.name;
        EXPECT_EQ(panel->_window->parent(), fresh.node.get()) << c.name;
        EXPECT_EQ(panel->_window->z(), 1000) << c.name;
        EXPECT_EQ(panel->_window->tag(), 1000) << c.name;

        // The flag is false already, yet the call matters: it brings the window and the open
        // button, both visible after the build, in line with the flag. The tap then starts from a
        // closed window.
        panel->SetDebugToolsWindowShown(false);
        fresh.tap(harness, panel->_openButton);
        EXPECT_TRUE(panel->GetDebugToolsWindowShown()) << c.name;
        EXPECT_FALSE(panel->_openButton->isVisible()) << c.name;
        EXPECT_TRUE(panel->_window->isVisible()) << c.name;
        panel->SetDebugToolsWindowShown(false);
        EXPECT_TRUE(panel->_openButton->isVisible()) << c.name;
        EXPECT_FALSE(panel->_window->isVisible()) << c.name;
    }
}

// A frame the atlas lacks leaves out only what needs it; the rows still change their values.
TEST_F(DebugPanelTest, APanelMissingAFrameLeavesOutWhatNeedsIt) {
    struct Case {
        const char* frame;
        bool window; // the window and its open button are made
    };
    // Just empty_general_hud.png decides over the window: without it the window, the open button
    // and the coins label all stay null. Without one of the other three they are still made.
    const Case cases[] = {{"machine_part_2_amount_icon.png", true},
                          {"popup_bg_color_2.png", true},
                          {"gameplay_end_plutonium.png", true},
                          {"empty_general_hud.png", false}};
    for (const auto& c : cases) {
        testing_support::resetProcessState();
        PanelHost fresh;
        engine::FrameCache::shared().setStrict(true);
        // The frame goes before the panel is constructed, so the build itself meets the gap.
        engine::FrameCache::shared().removeFrame(c.frame);
        auto panel = std::make_unique<CurrencyDebugToolsLayer>();
        panel->initDebugToolsLayerWithParentNode(fresh.node);
        panel->implementDebugToolsLayer();
        harness.step();
        EXPECT_EQ(panel->_window != nullptr, c.window) << c.frame;
        EXPECT_EQ(panel->_openButton != nullptr, c.window) << c.frame;
        EXPECT_EQ(fresh.buttons("Currency").size(), c.window ? 1u : 0u) << c.frame;
        EXPECT_EQ(panel->_coinsLabel != nullptr, c.window) << c.frame;

        // The starting amounts are read and not assumed, so the checks hold whatever a fresh game
        // begins with: one coin step adds 1000000 and one part step adds 10. The level needs no
        // starting value, because maxOutPlayerLevel(false) jumps straight to 82.
        const int cash = game().currentCashAmount(), parts = game().currentMachinePart2Amount();
        panel->increaseCoins(true, false);
        panel->increaseMachinePartsCount(2, true, false);
        panel->maxOutPlayerLevel(false);
        EXPECT_EQ(game().currentCashAmount(), cash + 1000000) << c.frame;
        EXPECT_EQ(game().currentMachinePart2Amount(), parts + 10) << c.frame;
        EXPECT_EQ(game().playerLevel(), 82) << c.frame;
        // The labels exist only with the window. Part kinds count from 1 and the label array from
        // 0, so part 2 is at index 1.
        if (c.window) {
            EXPECT_EQ(panel->_machinePartLabels[1]->text(), std::to_string(parts + 10)) << c.frame;
        }
        EXPECT_EQ(fresh.buttons("reset\nGDPR").size(), 1u) << c.frame << ": the consent reset needs no window";
    }

    // The rank panel the same way: without its badge it still steps.
    testing_support::resetProcessState();
    PanelHost fresh;
    engine::FrameCache::shared().setStrict(true);
    // The badge name comes from the record of the current rank, so the frame taken away is the one
    // this panel would show first.
    const auto rank = GameDataForRankInfo::createWithStatus(false);
    engine::FrameCache::shared().removeFrame(rank->badgeFrame);
    auto panel = std::make_unique<CatchRankDebugToolLayer>();
    panel->initDebugToolsLayerWithParentNode(fresh.node);
    panel->implementDebugToolsLayer();
    EXPECT_FALSE(panel->_badgeSprite);
    const int score = game().currentRankScore();
    // One step up by 1. The score and the total label must move although there is no badge sprite
    // to update.
    panel->changeCatchRang(true, 1);
    EXPECT_EQ(game().currentRankScore(), score + 1);
    EXPECT_EQ(panel->_totalCatchesLabel->text(), std::to_string(score + 1));
}

// Unlike the other two panels, this one ignores the shown flag: the setter runs after the build
// and the getter still reads false.
TEST_F(DebugPanelTest, TheTutorialPanelHasNoWindowAndResetsTheWholeProgress) {
    auto panel = hosted<TutorialDebugToolsLayer>();
    panel->SetDebugToolsWindowShown(true);
    EXPECT_FALSE(panel->GetDebugToolsWindowShown());
    EXPECT_FALSE(panel->_openButton);
    EXPECT_FALSE(panel->_window);
    engine::Button* reset = host.button("Reset\nTutorial");
    // Fatal on null, because the next check reads the button's position.
    ASSERT_TRUE(reset);
    EXPECT_EQ(reset->position(), engine::Vec2(200, -20));

    // A completed tutorial and a raised level give the reset something to undo. It reaches beyond
    // the tutorials: the level returns to 1, the cash is 50 and the next scene becomes the kiosk.
    game().updateTutorialAsCompleted("jjdibdsf3");
    game().setPlayerLevel(30);
    panel->resetTutorials();
    EXPECT_FALSE(game().isTutorialCompleted("jjdibdsf3"));
    EXPECT_EQ(game().playerLevel(), 1);
    EXPECT_EQ(game().currentCashAmount(), 50);
    EXPECT_EQ(SceneInfo::sharedInfo()->targetScene, SceneIdKiosk);
}

// --- currencies -------------------------------------------------------------------------------------------------------

TEST_F(DebugPanelTest, CurrencyButtonsStepAndStopAtTheirEnds) {
    auto panel = hosted<CurrencyDebugToolsLayer>();
    struct Case {
        const char* name;
        // The three callbacks of a case run in the order set, press, value. All cases share one
        // panel and one game data, so each sets its own start and must not count on what the case
        // before it left.
        std::function<void()> set;
        std::function<void(CurrencyDebugToolsLayer&)> press;
        std::function<int()> value;
        int expected;
    };
    auto& d = game();
    using P = CurrencyDebugToolsLayer;
    // The level moves by 1 and stays within 1 and 82. Plutonium moves by 5000, so 3000 becomes
    // 8000 going up, and going down stops at 0 instead of -2000. Coins move by 1000000, so 400000
    // becomes 1400000 or 0, and parts move by 10, so 4 becomes 14 or 0. A true last argument of
    // the amount methods means "set to zero" and wins over the direction, which is why (true,
    // true) gives 0.
    const Case cases[] = {
        {"level + at 82", [&] { d.setPlayerLevel(82); }, [](P& p) { p.increasePlayerLevel(true); }, [&] { return d.playerLevel(); }, 82},
        {"level - at 1", [&] { d.setPlayerLevel(1); }, [](P& p) { p.increasePlayerLevel(false); }, [&] { return d.playerLevel(); }, 1},
        {"level +", [&] { d.setPlayerLevel(9); }, [](P& p) { p.increasePlayerLevel(true); }, [&] { return d.playerLevel(); }, 10},
        {"level max", [&] { d.setPlayerLevel(9); }, [](P& p) { p.maxOutPlayerLevel(false); }, [&] { return d.playerLevel(); }, 82},
        {"level min", [&] { d.setPlayerLevel(9); }, [](P& p) { p.maxOutPlayerLevel(true); }, [&] { return d.playerLevel(); }, 1},
        {"plutonium - at 3000", [&] { d.updateCurrentPremiumCurrencyAmount(3000); }, [](P& p) { p.increasePlutonium(false, false); }, [&] { return d.currentPremiumCurrencyAmount(); }, 0},
        {"plutonium +", [&] { d.updateCurrentPremiumCurrencyAmount(3000); }, [](P& p) { p.increasePlutonium(true, false); }, [&] { return d.currentPremiumCurrencyAmount(); }, 8000},
        {"plutonium min", [&] { d.updateCurrentPremiumCurrencyAmount(3000); }, [](P& p) { p.increasePlutonium(true, true); }, [&] { return d.currentPremiumCurrencyAmount(); }, 0},
        {"coins - at 400,000", [&] { d.updateCurrentCashAmount(400000); }, [](P& p) { p.increaseCoins(false, false); }, [&] { return d.currentCashAmount(); }, 0},
        {"coins +", [&] { d.updateCurrentCashAmount(400000); }, [](P& p) { p.increaseCoins(true, false); }, [&] { return d.currentCashAmount(); }, 1400000},
        {"coins min", [&] { d.updateCurrentCashAmount(400000); }, [](P& p) { p.increaseCoins(true, true); }, [&] { return d.currentCashAmount(); }, 0},
        {"parts 2 - at 4", [&] { d.updateCurrentMachinePart2Amount(4); }, [](P& p) { p.increaseMachinePartsCount(2, false, false); }, [&] { return d.currentMachinePart2Amount(); }, 0},
        {"parts 3 +", [&] { d.updateCurrentMachinePart3Amount(4); }, [](P& p) { p.increaseMachinePartsCount(3, true, false); }, [&] { return d.currentMachinePart3Amount(); }, 14},
        {"parts 1 min", [&] { d.updateCurrentMachinePart1Amount(4); }, [](P& p) { p.increaseMachinePartsCount(1, true, true); }, [&] { return d.currentMachinePart1Amount(); }, 0},
    };
    for (const auto& c : cases) {
        c.set();
        c.press(*panel);
        EXPECT_EQ(c.value(), c.expected) << c.name;
    }
    // Each row's label shows its own value after its own change.
    EXPECT_EQ(panel->_playerLevelLabel->text(), "1");
    // The last case that touched a row decides its text: plutonium, coins and part 1 end with
    // their "min" case at 0, while index 2 is part 3, left at 14.
    EXPECT_EQ(panel->_plutoniumLabel->text(), "0");
    EXPECT_EQ(panel->_coinsLabel->text(), "0");
    EXPECT_EQ(panel->_machinePartLabels[0]->text(), "0");
    EXPECT_EQ(panel->_machinePartLabels[2]->text(), "14");
    // This write goes past the panel, so a refresh of the whole window would bring 77 into the
    // coins label and the check below would notice it.
    d.updateCurrentCashAmount(77);
    panel->maxOutPlayerLevel(false);
    EXPECT_EQ(panel->_coinsLabel->text(), "0") << "a level change leaves the other rows";
}

TEST_F(DebugPanelTest, CurrencyTapsReachTheirRowsAndTheConsentResetWorksWithTheWindowClosed) {
    // Stored before the panel is built, so the first label text shows that the build reads the
    // current amount.
    game().updateCurrentCashAmount(10);
    auto panel = hosted<CurrencyDebugToolsLayer>();
    EXPECT_EQ(panel->_coinsLabel->text(), "10");
    // "+" of the level, the plutonium, the coins, then the three parts.
    tap(host.button("+", 2));
    EXPECT_EQ(game().currentCashAmount(), 1000010);
    EXPECT_EQ(panel->_coinsLabel->text(), "1000010");
    // Button indices count from 0, so the parts have 3, 4 and 5, and 4 is part 2. The exact 10
    // relies on a fresh game holding none of that part.
    tap(host.button("+", 4));
    EXPECT_EQ(game().currentMachinePart2Amount(), 10);

    // The consent is cached first so that the reset has something to clear. The window is closed
    // before the tap, and the button still has to respond.
    game().setGDPRCached();
    panel->SetDebugToolsWindowShown(false);
    tap(host.button("reset\nGDPR"));
    EXPECT_FALSE(game().isGDPRCached());
}

// Pictures of the open currency and rank panels for a person to look at: build/pictures/debug-panel-*.png.
TEST_F(DebugPanelTest, PicturesOfTheOpenPanels) {
    game().updateCurrentCashAmount(125000);
    auto currency = hosted<CurrencyDebugToolsLayer>();
    currency->SetDebugToolsWindowShown(true);
    harness.step();
    // Writes the picture to disk for a person and renders it again in memory for the pixel checks.
    // The ASSERT returns from this lambda alone, so a failed write skips the checks of that
    // picture while the test body goes on.
    const auto check = [&](const std::string& name, const std::vector<const engine::Node*>& shown) {
        ASSERT_TRUE(engine::writePicture(picturePath(name), host.scene)) << name;
        const engine::Image image = engine::renderPicture(host.scene);
        // Image pixels per window point, taken from the widths and used for both axes. An image
        // 2000 wide for a window 1000 wide gives 2.
        const float toPixels = static_cast<float>(image.width()) / HardwareDetection::realWinSize().width;
        for (const engine::Node* node : shown) {
            // The node's centre in its own coordinates, turned into world coordinates: a node of
            // 80 by 40 is probed at its local point (40, 20).
            const engine::Vec2 at = node->toWorld(engine::Vec2(node->contentSize().width * 0.5f, node->contentSize().height * 0.5f));
            EXPECT_TRUE(litNear(image, static_cast<int>(at.x * toPixels), static_cast<int>(at.y * toPixels)))
                << name << ": " << node->typeName();
        }
    };
    check("debug-panel-currency", {currency->_coinsLabel.get(), host.button("+", 0), host.button("reset\nGDPR")});

    // Both panels sit on the same host, so the currency window and its open button must be gone
    // before the second picture. Closing the window makes the open button visible again, so hiding
    // the button has to come after it.
    currency->SetDebugToolsWindowShown(false);
    currency->_window->removeFromParent();
    currency->_openButton->setVisible(false);
    auto rank = hosted<CatchRankDebugToolLayer>();
    rank->SetDebugToolsWindowShown(true);
    harness.step();
    check("debug-panel-rank", {rank->_rankLabel.get(), rank->_badgeSprite.get(), host.button("max")});
}

// --- league rank ------------------------------------------------------------------------------------------------------

class CatchRankPanelTest : public DebugPanelTest {
protected:
    // How many points the rank takes from its start to the start of the next. The cast lets the
    // tests count ranks with plain integers.
    static int span(int rank) { return GameDataForRankInfo::scoreForRank(LeagueRankIds(rank)); }
    // The score at the start of a rank.
    static int startOf(int rank) {
        // Adds up the spans of the ranks below: startOf(3) is span(0) + span(1) + span(2), and
        // startOf(0) is 0.
        int score = 0;
        for (int r = 0; r < rank; ++r) score += span(r);
        return score;
    }
    static int reward(int rank) { return GameDataForRankInfo::createWithRankId(LeagueRankIds(rank))->premiumReward; }
    // The score at which the last rank is complete, and so the upper end for steps up.
    static int total() { return GameDataForRankInfo::createWithStatus(false)->getTotalDankScore(); }
    // The game data takes a difference and not a target, so going from 25 to 4 adds -21. The panel
    // is not involved.
    static void setScore(int score) { game().addCurrentRankScore(score - game().currentRankScore()); }
};

TEST_F(CatchRankPanelTest, StepsMoveTheScoreFromWhereItWas) {
    auto panel = hosted<CatchRankDebugToolLayer>();
    struct Case {
        int from;
        bool up;
        int amount;
        int to;
    };
    const int end = total();
    // An amount of 0 is a jump to an end of the range. Other amounts are added whole and may cross
    // the end: 4 - 10 gives -6, and end - 3 + 10 gives end + 7. Once the score stands at an end, a
    // step further out changes nothing.
    const Case cases[] = {
        {4, false, 10, -6},          // the guard sees only the score before
        {end - 3, true, 10, end + 7},
        {end, true, 10, end},        // at the total: no step up
        {0, false, 1, 0},
        {25, true, 0, end},          // "max"
        {25, false, 0, 0},           // "min"
        {25, true, 1, 26},
    };
    for (const auto& c : cases) {
        // Works from wherever the last case ended: after -6, the next start of end - 3 is reached
        // by adding end + 3.
        setScore(c.from);
        panel->changeCatchRang(c.up, c.amount);
        EXPECT_EQ(game().currentRankScore(), c.to) << c.from << (c.up ? " up " : " down ") << c.amount;
        EXPECT_EQ(panel->_totalCatchesLabel->text(), std::to_string(c.to));
    }
    // The same jump as an amount of 0, this time through the button, so its wiring is covered as
    // well.
    setScore(0);
    tap(host.button("max"));
    EXPECT_EQ(game().currentRankScore(), end);
    // The label counts ranks from 1, so the last rank id, 18, reads "19) ".
    EXPECT_EQ(panel->_rankLabel->text().substr(0, 4), "19) ");
}

TEST_F(CatchRankPanelTest, ChangesOfRankPayAndTakeBackTheRewardsOnTheWay) {
    auto panel = hosted<CatchRankDebugToolLayer>();
    // Builds a new record at each call, so the rank follows the score as the loops below change
    // it.
    const auto rankNow = [] { return GameDataForRankInfo::createWithStatus(false)->rankId; };
    // Rank 3 to rank 5 in steps of ten pays ranks 3 and 4; the way back takes them back, last first.
    setScore(startOf(3));
    // Zeroed after the score is placed, so from here on the amount holds just what the panel pays
    // or takes.
    game().updateCurrentPremiumCurrencyAmount(0);
    while (rankNow() < 5) panel->changeCatchRang(true, 10);
    // A step of 10 could leap over a rank with a short span, so this makes sure the loop stopped
    // at 5 and not beyond it.
    EXPECT_EQ(rankNow(), 5);
    EXPECT_EQ(game().currentPremiumCurrencyAmount(), reward(3) + reward(4));
    while (rankNow() > 3) panel->changeCatchRang(false, 10);
    EXPECT_EQ(game().currentPremiumCurrencyAmount(), 0);

    // To the end and back from there: every rank's reward, then minus all of them, below 0.
    panel->changeCatchRang(true, 0);
    // The jump up leaves ranks 3 to 18 behind, and the jump down passes 18 to 0. The two sums
    // count the rewards of these two ways apart.
    int fromThree = 0, all = 0;
    for (int r = 0; r <= 18; ++r) {
        all += reward(r);
        if (r >= 3) fromThree += reward(r);
    }
    EXPECT_EQ(game().currentPremiumCurrencyAmount(), fromThree);
    panel->changeCatchRang(false, 0);
    // The balance began at 0 with the score already in rank 3, so the rewards of ranks 0 to 2 are
    // taken without having been counted in. What remains is minus reward(0) + reward(1) +
    // reward(2). The rank panel does not stop at 0, as the minus buttons of the currency panel do.
    EXPECT_EQ(game().currentPremiumCurrencyAmount(), fromThree - all);
    EXPECT_EQ(panel->_plutoniumLabel->text(), std::to_string(fromThree - all));
}

TEST_F(CatchRankPanelTest, TheLastRankPaysOnceWhenItsScoreIsComplete) {
    auto panel = hosted<CatchRankDebugToolLayer>();
    // Two points short: the first step stays inside rank 18 and pays nothing, the second reaches
    // the total and pays. There is no rank after 18 to enter, so the total itself triggers the
    // payment.
    setScore(total() - 2);
    game().updateCurrentPremiumCurrencyAmount(0);
    panel->changeCatchRang(true, 1);
    EXPECT_EQ(game().currentPremiumCurrencyAmount(), 0);
    panel->changeCatchRang(true, 1);
    EXPECT_EQ(game().currentPremiumCurrencyAmount(), reward(18));
    panel->changeCatchRang(true, 1); // past the total: nothing more
    EXPECT_EQ(game().currentPremiumCurrencyAmount(), reward(18));
    setScore(total());
    // One point below the total the last rank is incomplete again, so its reward is taken back and
    // the balance returns to 0.
    panel->changeCatchRang(false, 1);
    EXPECT_EQ(game().currentPremiumCurrencyAmount(), 0);
}

TEST_F(CatchRankPanelTest, TheDisplayFollowsTheRank) {
    // Set before the build, so the first texts come from the build and not from a step.
    setScore(startOf(2) + 3);
    auto panel = hosted<CatchRankDebugToolLayer>();
    // Progress counts from the start of the rank: startOf(2) + 3 reads as 3 out of span(2), not as
    // the whole score.
    EXPECT_EQ(panel->_scoreToAdvanceLabel->text(), "3/" + std::to_string(span(2)));
    EXPECT_EQ(panel->_rankLabel->text().substr(0, 3), "3) ");
    // The first rank, two between and the last one.
    for (int rank : {0, 5, 12, 18}) {
        setScore(startOf(rank));
        // setScore bypasses the panel, so a step of 1 through the panel makes it show the new
        // rank.
        panel->changeCatchRang(true, 1);
        const auto record = GameDataForRankInfo::createWithRankId(LeagueRankIds(rank));
        EXPECT_EQ(panel->_badgeSprite->frameName(), record->badgeFrame) << rank;
        // A rank that gives no accessory shows empty_general_hud.png in place of a reward icon.
        EXPECT_EQ(panel->_rewardIcon->frameName(),
                  record->rewardAccessoryId ? record->rewardIconFrame : std::string("empty_general_hud.png"))
            << rank;
        EXPECT_EQ(panel->_rewardAmountLabel->text(), std::to_string(record->premiumReward)) << rank;
    }
}

} // namespace
