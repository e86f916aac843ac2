// The level-end screens as built: each case's buttons, badge, bar, zombie row and titles; the plutonium a catch
// earns; the bar's layout.
#include "tests/hud/GameplayPopupFixture.h"

#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "services/GameCenterHelper.h"
#include "ui/BuyButton.h"
#include "ui/GNButtonData.h"
#include "tests/support/FreshTest.h"

#include <cmath>

using namespace popup_test;

namespace {

// Holds one engine and one PopupWorld per test. Tests set the shared game state through PopupWorld
// first, then build a popup with world.end() and read its private parts, since the popup takes its
// layout from that state while it is being built.
class GameplayPopupEndScreen : public testing_support::FreshTest {
protected:
    void SetUp() override { harness.step(); }

    // Turns a title or icon into a string a table row can hold: "none" for a null pointer, "text"
    // for a TextContainer, otherwise the sprite's frame name. The cast is unchecked, so pass only
    // sprites besides those two.
    static std::string frameOf(const std::shared_ptr<engine::Node>& node) {
        if (!node) return "none";
        if (node->typeName() == "TextContainer") return "text";
        const auto* sprite = static_cast<const engine::Sprite*>(node.get());
        return sprite->frameName();
    }

    // Must stay declared above world. Members are built in this order, and PopupWorld's
    // constructor registers frames and starts a scene, which needs the harness to exist;
    // destruction runs the other way round, so the world goes first.
    engine::Harness harness;
    PopupWorld world;
};

} // namespace

// No frame is stepped between building a popup and reading it, so the positions and the badge are
// those at the very start, before a button slides in or a zombie is counted.
TEST_F(GameplayPopupEndScreen, EachCaseLaysOutItsButtonsBadgeBarRowAndTitles) {
    constexpr float kSide = 112 + 22; // half a gameplay button and the gap
    struct Case {
        const char* name;
        int level;
        std::vector<int> caught;
        // Escaped zombies go to the spawned list only; plutonium is the player's balance and
        // stored the kiosk's count, both set before the popup is built.
        int escaped, plutonium, stored;
        bool droidsFound;
        // First button: type, id, x, shown; second button the same.
        int firstType, firstId;
        // Measured from the middle: a button that stands alone is at 0, a pair sits at plus and
        // minus kSide, which is 134.
        float firstX;
        bool firstShown;
        int secondType, secondId;
        float secondX;
        bool secondShown;
        bool badgeShown;
        // The stored count less the caught zombies the kiosk takes, as the badge counts them in
        // later. Five stored with three yellow ones caught starts at 2; one stored with only a
        // locked zombie caught stays at 1.
        int badgeValue;
        bool bar;
        const char *part1, *part2, *part3, *icon;
    };
    // The two escaped-boss rows mark the edge of the retry price: with 10 plutonium the buy button
    // (type 53, id 11) shows beside the exit, with 9 a lone exit stands in the middle and the
    // second button is hidden.
    const Case cases[] = {
        {"caught all", kSwampLevel, {kYellowZombie, kYellowZombie, kYellowZombie}, 0, 0, 5, false,
         39, 2, kSide, true, 37, 3, -kSide, true, true, 2, true,
         "gameplay_ending_title_1.png", "gameplay_ending_title_2.png", "none", "none"},
        {"droids found, a locked zombie", kSwampLevel, {kLateZombie}, 2, 0, 1, true,
         40, 2, kSide, true, 37, 3, -kSide, true, true, 1, true,
         "gameplay_ending_title_1.png", "gameplay_ending_title_2.png", "none", "none"},
        {"tutorial", kTutorialEndLevel, {kYellowZombie}, 0, 0, 1, false,
         39, 2, 0, false, 38, 3, 0, true, true, 0, true,
         "gameplay_ending_title_1.png", "gameplay_ending_title_2.png", "none", "none"},
        {"boss caught", kSwampBossLevel, {kYellowZombie}, 0, 0, 1, false,
         39, 2, 0, false, 38, 3, 0, true, true, 0, false,
         "gameplay_end_boss_text_1.png", "gameplay_ending_title_2.png", "gameplay_end_boss_text_2.png", "none"},
        {"boss escaped, retry affordable", kSwampBossLevel, {}, 1, 10, 0, false,
         53, 11, 93 + 22, true, 36, 2, -kSide, true, false, 0, false, // the buy button is 186 wide
         "gameplay_end_no_boss_text_1.png", "gameplay_end_no_boss_text_2.png", "gameplay_end_no_boss_text_3.png",
         "gameplay_end_no_boss_icon.png"},
        {"boss escaped, retry too dear", kSwampBossLevel, {}, 1, 9, 0, false,
         34, 2, 0, true, 37, 3, 0, false, false, 0, false,
         "gameplay_end_no_boss_text_1.png", "gameplay_end_no_boss_text_2.png", "gameplay_end_no_boss_text_3.png",
         "gameplay_end_no_boss_icon.png"},
        {"all escaped", kSwampLevel, {}, 3, 0, 0, false,
         39, 2, kSide, true, 37, 3, -kSide, true, false, 0, false,
         "gameplay_end_no_zombies_text_1.png", "gameplay_end_no_zombies_text_2.png",
         "gameplay_end_no_zombies_text_3.png", "gameplay_end_no_zombies_icon.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // GameState is shared and hunt() appends, so without these two clears a case would also
        // see the zombies of the cases before it.
        GameState::sharedState()->caughtZombies.clear();
        GameState::sharedState()->spawnedZombies.clear();
        PopupWorld::hunt(c.caught, c.escaped);
        PopupWorld::plutonium(c.plutonium);
        PopupWorld::stored(c.stored);
        // Written in each case, true or false, because the flag would otherwise carry over from
        // the case before.
        GameData::sharedData()->getDroidData()[0]->hasFoundZombies = c.droidsFound;
        auto popup = world.end(c.level);
        ASSERT_TRUE(popup);

        // Finds which action a button is wired to by looking for the data object whose container
        // node is that very button. Data objects that were not created are skipped, and -1 means
        // no known action holds the button, so a right picture with a wrong action still fails.
        const auto idOf = [&popup](const std::shared_ptr<ButtonGraphics>& button) {
            const std::pair<int, std::shared_ptr<GNButtonData>> data[] = {
                {2, popup->_buttonData2}, {3, popup->_buttonData3}, {11, popup->_buyButtonData}};
            for (const auto& entry : data)
                if (entry.second && entry.second->getContainerNode() == button) return entry.first;
            return -1;
        };
        const auto& first = popup->_firstButton;
        const auto& second = popup->_secondButton;
        EXPECT_EQ(first->type(), ButtonGraphicTypes(c.firstType));
        EXPECT_EQ(idOf(first), c.firstId);
        EXPECT_FLOAT_EQ(first->position().x, c.firstX);
        EXPECT_EQ(first->isVisible(), c.firstShown);
        EXPECT_EQ(second->type(), ButtonGraphicTypes(c.secondType));
        EXPECT_EQ(idOf(second), c.secondId);
        EXPECT_FLOAT_EQ(second->position().x, c.secondX);
        EXPECT_EQ(second->isVisible(), c.secondShown);
        // Both wait below their row until the results end.
        const float row = popup->_bottomEdge - HardwareDetection::realWinSize().height / 2 + 76 + 24;
        // The row lies 76 + 24 = 100 above the bottom edge, so 216 lower puts the waiting buttons
        // 116 below that edge.
        EXPECT_FLOAT_EQ(first->position().y, row - 216);
        EXPECT_EQ(popup->_zombieCountBadge->isVisible(), c.badgeShown);
        EXPECT_EQ(popup->_zombieCountValue, c.badgeValue);
        // Checked for hidden badges too: value and label must agree at 0 even where nothing is
        // shown.
        EXPECT_EQ(popup->_zombieCountLabel->text(), std::to_string(c.badgeValue));
        EXPECT_EQ(popup->_zombieCountBadge->parent(), second->buttonNode.get());
        // The bar is not created at all, rather than hidden, on boss levels and when nothing was
        // caught, so other code has to test the pointer first.
        EXPECT_EQ(static_cast<bool>(popup->_plutoniumBar), c.bar);
        EXPECT_EQ(popup->_zombieSprites.size(), c.caught.size());
        // Follows the caught list alone; a locked zombie the kiosk will not take still counts as
        // caught.
        EXPECT_EQ(popup->_hasCaughtZombies, !c.caught.empty());
        EXPECT_EQ(frameOf(popup->_titlePart1), c.part1);
        EXPECT_EQ(frameOf(popup->_titlePart2), c.part2);
        EXPECT_EQ(frameOf(popup->_titlePart3), c.part3);
        EXPECT_EQ(frameOf(popup->_endIcon), c.icon);
        // Takes this popup off the scene before the next case adds its own.
        popup->removeFromParent();
    }
}

TEST_F(GameplayPopupEndScreen, PulsesAndLocksFollowTheKioskAndTheDroids) {
    // Droids found and the kiosk takes none of this catch: the catch-more button pulses, the locked zombie stays.
    PopupWorld::hunt({kLateZombie});
    // The stored zombies are there so that the kiosk is not empty; the highlight must still go to
    // the first button.
    PopupWorld::stored(4);
    GameData::sharedData()->getDroidData()[0]->hasFoundZombies = true;
    auto popup = world.end(kSwampLevel);
    // The icon pointer is tested before its visibility, as a button may have no secondary icon.
    EXPECT_TRUE(popup->_firstButton->secondaryIcon() && popup->_firstButton->secondaryIcon()->isVisible());
    EXPECT_TRUE(popup->_buttonData2->isHighlighted());
    EXPECT_TRUE(popup->_highlightFirstButton);
    // The late zombie needs level 81 and PopupWorld sets the player to level 10, so it stays
    // locked.
    EXPECT_FALSE(popup->_zombieSprites.front()->_isUnlocked);
    popup->removeFromParent();

    // A boss that got away with too little plutonium to retry: the lone exit pulses.
    GameState::sharedState()->caughtZombies.clear();
    GameState::sharedState()->spawnedZombies.clear();
    // Switched off again so that the highlight below can come only from the lost boss, not from
    // the droids.
    GameData::sharedData()->getDroidData()[0]->hasFoundZombies = false;
    PopupWorld::hunt({}, 1);
    PopupWorld::plutonium(3);
    // Read before the popup is built, because building it for an escaped boss already adds one
    // attempt.
    const int attempts = GameState::sharedState()->bossAttemptCount;
    popup = world.end(kSwampBossLevel);
    EXPECT_TRUE(popup->_buttonData2->isHighlighted());
    EXPECT_TRUE(popup->_highlightFirstButton);
    EXPECT_FALSE(popup->_highlightSecondButton);
    EXPECT_EQ(GameState::sharedState()->bossAttemptCount, attempts + 1);
}

// The balance of 20 keeps a retry affordable, so whether the retry button appears depends only on
// which zombies are held to have escaped.
TEST_F(GameplayPopupEndScreen, PlutoniumZombiesThatGotAwayDoNotCountAgainstTheBossCatch) {
    PopupWorld::plutonium(20);
    PopupWorld::hunt({kYellowZombie});
    // Pushed straight onto the spawned list because hunt() can only let yellow zombies escape.
    // With these three uncaught the popup still shows the single button of a caught boss.
    for (const int id : {131, 132, 137}) GameState::sharedState()->spawnedZombies.push_back(PopupWorld::zombie(id));
    auto popup = world.end(kSwampBossLevel);
    EXPECT_FALSE(popup->_firstButton->isVisible());
    EXPECT_EQ(popup->_secondButton->type(), ButtonGraphicTypes(38));
    popup->removeFromParent();

    // The lists are deliberately not cleared here: id 130, just below the ids above, is the only
    // change, and it alone turns the result into a failed boss with a retry button.
    GameState::sharedState()->spawnedZombies.push_back(PopupWorld::zombie(130));
    popup = world.end(kSwampBossLevel);
    EXPECT_EQ(popup->_firstButton->type(), ButtonGraphicTypes(53));
}

TEST_F(GameplayPopupEndScreen, APerfectHuntScoresOnePointForTheRankAndTheLeaderboard) {
    // Perfect: every counted zombie of a level that is not a boss level caught; plutonium zombies do not count.
    struct Case {
        const char* name;
        int level;
        // Ids added to the spawned list only, on top of the two yellow zombies that each case
        // catches.
        std::vector<int> uncaught;
        int points;
    };
    const Case cases[] = {
        {"all caught", kSwampLevel, {}, 1},
        {"only plutonium zombies got away", kSwampLevel, {132, 136}, 1},
        {"one got away", kSwampLevel, {kYellowZombie}, 0},
        {"a boss level", kSwampBossLevel, {}, 0},
    };
    auto data = GameData::sharedData();
    auto services = GameCenterHelper::sharedHelper();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameState::sharedState()->caughtZombies.clear();
        GameState::sharedState()->spawnedZombies.clear();
        PopupWorld::hunt({kYellowZombie, kYellowZombie});
        for (const int id : c.uncaught) GameState::sharedState()->spawnedZombies.push_back(PopupWorld::zombie(id));
        // Taken before the popup is built, since building it adds the point. Both scores carry
        // over from case to case, so the checks compare differences and not totals.
        const int rank = data->currentRankScore(), board = services->currentScore();
        auto popup = world.end(c.level);
        // The popup keeps the leaderboard score from before the point, so it must read it before
        // adding.
        EXPECT_EQ(popup->_scoreBefore, board);
        EXPECT_EQ(data->currentRankScore(), rank + c.points);
        EXPECT_EQ(services->currentScore(), board + c.points);
        popup->removeFromParent();
    }
}

TEST_F(GameplayPopupEndScreen, BackFromTheBackgroundTheBandWidensAtOnceButTheButtonsWaitTheirSecond) {
    // Set before either popup is made. The pause popup is built under the same flag and serves as
    // the contrast: its band still widens step by step.
    GameState::sharedState()->isInBackground = true;
    PopupWorld::hunt({kYellowZombie});
    auto popup = world.end(kSwampLevel);
    auto pause = world.pause();
    harness.stepFrames(2);
    // The band's picture is registered 10 wide, so this scale means a band of 632.
    EXPECT_FLOAT_EQ(popup->_background->scaleX(), 63.2f);
    EXPECT_LT(pause->_background->scaleX(), 63.2f);
    // Just short of the level end's one second, yet already long enough for the pause screen's
    // buttons. The further 0.15 makes 1.05 and passes it.
    harness.stepSeconds(0.9f);
    EXPECT_TRUE(popup->_buttonsDisabled);
    EXPECT_FALSE(pause->_buttonsDisabled);
    harness.stepSeconds(0.15f);
    EXPECT_FALSE(popup->_buttonsDisabled);
}

TEST_F(GameplayPopupEndScreen, TheRowSpacesItsZombiesAndShrinksToFitTheBand) {
    struct Case {
        int caught;
        float firstX, scale;
    };
    // Spacing is 60 for six and seven zombies and 50 for eight and nine: seven span 6 x 60 = 360,
    // eight only 7 x 50 = 350. That is why eight keep full scale while seven shrink to 0.9375;
    // nine span 400 and shrink to 0.9.
    const Case cases[] = {{1, 0, 1}, {6, -150, 1}, {7, -180, 0.9375f}, {8, -175, 1}, {9, -200, 0.9f}};
    for (const auto& c : cases) {
        GameState::sharedState()->caughtZombies.clear();
        GameState::sharedState()->spawnedZombies.clear();
        PopupWorld::hunt(std::vector<int>(static_cast<size_t>(c.caught), kYellowZombie));
        auto popup = world.end(kSwampLevel);
        ASSERT_EQ(popup->_zombieSprites.size(), static_cast<size_t>(c.caught));
        EXPECT_FLOAT_EQ(popup->_zombieSprites.front()->position().x, c.firstX) << c.caught;
        // The last zombie mirrors the first, so the row is centred. With one zombie both are the
        // same sprite at 0.
        EXPECT_FLOAT_EQ(popup->_zombieSprites.back()->position().x, -c.firstX) << c.caught;
        EXPECT_FLOAT_EQ(popup->_zombieRow->scale(), c.scale) << c.caught;
        // Silhouette, shadow and picture at one place, all waiting at scale 0.
        EXPECT_EQ(popup->_zombieSilhouettes.front()->position(), popup->_zombieSprites.front()->position());
        EXPECT_EQ(popup->_zombieShadows.front()->scale(), 0);
        EXPECT_EQ(popup->_zombieSilhouettes.front()->colour(), engine::Color3B(100, 100, 100));
        popup->removeFromParent();
    }
}

TEST_F(GameplayPopupEndScreen, OtherLanguagesShowTextsWherePicturesHoldEnglishWords) {
    // Has to come before the popup is built, as the choice between picture and text is made then.
    TextManager::sharedManager()->english = false;
    PopupWorld::hunt({kYellowZombie});
    auto popup = world.end(kSwampLevel);
    const float height = HardwareDetection::realWinSize().height;
    // An assertion that stops the test, because wrapOf below casts to TextContainer without
    // checking.
    ASSERT_EQ(popup->_titlePart1->typeName(), "TextContainer");
    EXPECT_EQ(popup->_titlePart1->rotation(), -2);
    // The caught title wraps within the band's width; the failed boss's stays on one line (below).
    auto wrapOf = [](const std::shared_ptr<engine::Node>& node) {
        // Gives -1 when the container has no bitmap label, which keeps that apart from 0, a label
        // without a line limit.
        const auto& label = static_cast<TextContainer*>(node.get())->bitmapLabel();
        return label ? label->maxLineWidth() : -1;
    };
    EXPECT_FLOAT_EQ(wrapOf(popup->_titlePart1), 552 / 1.5f);
    // Its slide starts one window width to the left of its place.
    EXPECT_FLOAT_EQ(popup->_titlePart1->position().y, height / 2 - 20);
    harness.stepSeconds(1);
    EXPECT_FLOAT_EQ(popup->_titlePart1->position().x, 0);
    // The second part is still a sprite, but with the blank frame: the one text replaces both
    // pictures. A null part would read "none" here.
    EXPECT_EQ(frameOf(popup->_titlePart2), "empty_general_hud.png");
    popup->removeFromParent();

    GameState::sharedState()->caughtZombies.clear();
    GameState::sharedState()->spawnedZombies.clear();
    PopupWorld::hunt({}, 1);
    popup = world.end(kSwampBossLevel);
    EXPECT_EQ(popup->_titlePart1->typeName(), "TextContainer");
    // The failed boss's title sits 200 lower than the caught title, which is at height / 2 - 20.
    EXPECT_FLOAT_EQ(popup->_titlePart1->position().y, height / 2 - 220);
    EXPECT_EQ(wrapOf(popup->_titlePart1), 0);
    EXPECT_EQ(frameOf(popup->_endIcon), "empty_general_hud.png");
    popup->removeFromParent();

    // The rank-up title wraps as the caught title does.
    GameState::sharedState()->caughtZombies.clear();
    GameState::sharedState()->spawnedZombies.clear();
    PopupWorld::hunt({kYellowZombie});
    popup = world.end(kSwampLevel, GameplayPopupTypeLevelEndRankUp);
    ASSERT_EQ(popup->_rankUpTitle->typeName(), "TextContainer");
    EXPECT_FLOAT_EQ(wrapOf(popup->_rankUpTitle), 552 / 1.5f);
}

TEST_F(GameplayPopupEndScreen, TheCatchEarnsPlutoniumOnePerFullBar) {
    // With three plutonium earned so far the target is 3 zombies, then 4 for each one after.
    struct Case {
        int carried, caught;
        int earned, carriedAfter, barFilled, barTarget;
    };
    // Third case traced: 2 carried and 10 caught make 12. One zombie fills the first bar of 3, the
    // next eight fill two bars of 4, and one is left, so 3 are earned and the bar ends at 1 of 4.
    // In the second case 1 + 2 fills the bar exactly and leaves 0 of 4.
    const Case cases[] = {
        {0, 2, 0, 2, 2, 3},
        {1, 2, 1, 0, 0, 4},
        {2, 10, 3, 1, 1, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.carried) + " + " + std::to_string(c.caught));
        auto data = GameData::sharedData();
        // Reset in each case, because every plutonium earned raises it and the targets depend on
        // it.
        data->getGeneralInfo()->premiumCurrencyFromZombies = 3;
        // Replaces the carried count rather than adding to it, so what the case before left over
        // does not matter.
        data->updateCurrentZombieCountForPremiumCurrency(c.carried);
        PopupWorld::plutonium(0);
        GameState::sharedState()->caughtZombies.clear();
        GameState::sharedState()->spawnedZombies.clear();
        PopupWorld::hunt(std::vector<int>(static_cast<size_t>(c.caught), kYellowZombie));
        // Drops the events of earlier cases; count() below looks through everything heard since.
        world.take();
        auto popup = world.end(kSwampLevel);
        // What is earned and what is carried on are settled while the popup is built; the events
        // and the bar catch up during the 30 seconds below.
        EXPECT_EQ(popup->_plutoniumEarned, c.earned);
        EXPECT_EQ(data->currentZombieCountForPremiumCurrency(), c.carriedAfter);
        harness.stepSeconds(30);
        EXPECT_EQ(world.count("plutonium 1"), c.earned);
        EXPECT_EQ(world.count("START_PLUTONIUM_TWEEN"), c.earned);
        // Posted once for the whole catch however many were earned, and not at all for none,
        // unlike the two events above, which come once per plutonium.
        EXPECT_EQ(world.count("PLUTONIUM_EARNED"), c.earned >= 1 ? 1 : 0);
        // The balance started at 0 and grows only through PopupWorld's listener, so this also
        // shows that each plutonium was announced with the right amount.
        EXPECT_EQ(data->currentPremiumCurrencyAmount(), c.earned);
        EXPECT_EQ(data->getGeneralInfo()->premiumCurrencyFromZombies, 3 + c.earned);
        EXPECT_EQ(popup->_plutoniumBar->_currentAmount, c.barFilled);
        EXPECT_EQ(popup->_plutoniumBar->_maxAmount, c.barTarget);
        popup->removeFromParent();
    }
}

TEST_F(GameplayPopupEndScreen, TheBarLaysItsSlotsOutByItsTarget) {
    struct Case {
        int target;
        float width, spacing, slotScale;
    };
    // The width is target x spacing + 50: 3 x 52 + 50 = 206 and 10 x 34.4 + 50 = 394. Seven comes
    // to 341.2 and is expected at 342. Beyond six the slots move closer and shrink.
    const Case cases[] = {{3, 206, 52, 1}, {6, 362, 52, 1}, {7, 342, 41.6f, 0.8f}, {10, 394, 34.4f, 0.7f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        auto bar = PlutoniumProgressBar::createWithCurrentAmount(2, c.target, c.target);
        ASSERT_TRUE(bar);
        // The slice picture is 10 wide, so a width of 206 needs a scale of 20.6.
        EXPECT_FLOAT_EQ(bar->_slice->scaleX(), c.width / 10);
        EXPECT_FLOAT_EQ(bar->_leftBorder->position().x, -c.width / 2);
        EXPECT_FLOAT_EQ(bar->_rightBorder->position().x, c.width / 2);
        EXPECT_FLOAT_EQ(bar->_rightBorder->scaleX(), -1);
        EXPECT_FLOAT_EQ(bar->plutoniumPosition().x, c.width / 2 - 19);
        // The bar holds all its slot pictures whatever the target is and only hides those past it,
        // which lets a later target show more slots.
        for (int i = 0; i < PlutoniumProgressBar::kSlotPictures; ++i) {
            const auto& empty = bar->_emptySlots[static_cast<size_t>(i)];
            EXPECT_EQ(empty->isVisible(), i < c.target) << i;
            EXPECT_EQ(bar->_filledSlots[static_cast<size_t>(i)]->isVisible(), i < 2) << i;
            if (i >= c.target) continue;
            // Slots sit on whole units: for target 7, slot 1 is at -171 + 41.6 + 12 = -117.4 and
            // is placed at -117.
            EXPECT_FLOAT_EQ(empty->position().x, std::round(-c.width / 2 + c.spacing * static_cast<float>(i) + 12));
            EXPECT_FLOAT_EQ(empty->scale(), c.slotScale);
        }
    }
    // Targets beyond the band's room are cut, and the bar is never full between zombies.
    auto bar = PlutoniumProgressBar::createWithCurrentAmount(15, 15, 20);
    // Both 15 and 20 come down to 12, and the current amount to one below that, 11, as only
    // addOneZombie() may complete a bar.
    EXPECT_EQ(bar->_maxAmount, 12);
    EXPECT_EQ(bar->_nextMaxAmount, 12);
    EXPECT_EQ(bar->_currentAmount, 11);
}

TEST_F(GameplayPopupEndScreen, AFullBarSendsItsPlutoniumAndStartsTheNextTarget) {
    auto bar = PlutoniumProgressBar::createWithCurrentAmount(1, 3, 4);
    world.scene->addChild(bar.get());
    EXPECT_FALSE(bar->addOneZombie());
    // Taking the events also empties the list, so the comparison after the next zombie sees only
    // what that zombie caused.
    EXPECT_TRUE(world.take().empty());
    EXPECT_TRUE(bar->addOneZombie());
    EXPECT_EQ(world.take(), std::vector<std::string>{"START_PLUTONIUM_TWEEN"});
    EXPECT_FALSE(bar->_plutoniumIcon->isVisible());
    // The numbers switch to the next target at once, while the slot pictures follow later; a
    // zombie added in between would count towards the new target.
    EXPECT_EQ(bar->_maxAmount, 4);
    EXPECT_EQ(bar->_currentAmount, 0);
    // A second later the bar shows four empty slots and its plutonium again.
    harness.stepSeconds(1.05f);
    EXPECT_TRUE(bar->_plutoniumIcon->isVisible());
    EXPECT_TRUE(bar->_emptySlots[3]->isVisible());
    EXPECT_FALSE(bar->_filledSlots[0]->isVisible());
    EXPECT_FALSE(bar->addOneZombie());
    EXPECT_TRUE(bar->_filledSlots[0]->isVisible());
}
