/*
 * Checks GameplayProgressBar in its two forms: a zombie counter fed through `updateCurrentAmount`,
 * and a challenge bar that reads a shared challenge item. The challenge bar looks at its item on
 * every fifth frame, so a test changes the item, steps frames and then reads what the bar shows.
 * The item is shared, not copied, and the bar also writes to it, for example when it clears the
 * new points. Scene, running challenge and time limit are set before a bar is created, because
 * creation already uses them. Sounds, particles and animations are checked by stepping to times
 * just before and after they are due.
 */
#include "ui/GameplayProgressBar.h"
#include "app/Allocators.h"
#include "app/DravikMathUtil.h"
#include "app/DravikUtil.h"
#include "app/SceneIds.h"
#include "app/SceneInfo.h"
#include "app/TextContainer.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Sprite.h"
#include "hud/ChallengeIndicator.h"
#include "hud/FrontGraphicsHolder.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/BarsFixture.h"
#include "ui/ButtonGraphics.h"
#include "ui/NumberBackground.h"
#include "ui/ProgressBarController.h"

#include <cstdlib>

namespace {

const char* const kTick = "_challenge_time_is_up_tick.aifc";
const char* const kTimeIsUp = "_challenge_time_is_up.aifc";

class GameplayProgressBarTest : public BarsTest {
protected:
    // `inGame` selects the look used during a hunt, which drops the shine and highlight and shows
    // nothing for a failed challenge.
    std::shared_ptr<GameplayProgressBar> bar(const std::shared_ptr<GameDataForChallengeItem>& data,
                                             ProgressbarSizes size = ProgressbarSizeDefault, bool inGame = false) {
        return place(GameplayProgressBar::createWithChallengeData(data, size, inGame), 400, 300);
    }
    std::shared_ptr<GameplayProgressBar> zombieCounter(int full) {
        return place(GameplayProgressBar::createZombieProgressbarWithMaxAmount(full), 640, 600);
    }
    static std::string amountText(const GameplayProgressBar& bar) { return bar.amountLabel()->text(); }
    // The ratio follows the tween, so after a change of amount it lags behind the label text until
    // time has passed.
    static float fill(const GameplayProgressBar& bar) { return bar.progressBarController()->currentWidthRatio(); }
    // Which of the optional parts show, as letters: n(ext challenge), t(itle), T(ime), p(late), a(mount), f(ill),
    // b(ackground), c(heck mark), P(ointer), s(hine).
    static std::string shown(const GameplayProgressBar& bar) {
        std::string out;
        const std::pair<char, const engine::Node*> parts[] = {
            {'n', bar.nextChallengeTimeText().get()},
            {'t', bar.titleText().get()},
            {'T', bar.timeText().get()},
            {'p', bar.timeBackground().get()},
            {'a', bar.amountLabel().get()},
            {'f', bar.progressBar().get()},
            {'b', bar.background().get()},
            {'c', bar.checkMark().get()},
            {'P', bar.pointerIcon().get()},
            {'s', bar.shine().get()},
        };
        // The letters come out in the order of the array, so expected strings such as "tafbcs"
        // must keep that order. A missing part counts as hidden. Only the part's own flag is read:
        // a part inside a hidden parent, or one at scale 0 or dimmed, still gives its letter.
        for (const auto& part : parts)
            if (part.second && part.second->isVisible()) out += part.first;
        return out;
    }
};

// --- the zombie counter ------------------------------------------------------------------------------------------

TEST_F(GameplayProgressBarTest, AZombieCounterStartsEmptyWithTheHeadAtTheBarsLeftEnd) {
    auto counter = zombieCounter(10);
    ASSERT_TRUE(counter);
    EXPECT_EQ(amountText(*counter), "0/10");
    EXPECT_FLOAT_EQ(counter->amountLabel()->scale(), 1);
    EXPECT_EQ(fill(*counter), 0);
    // The bar is 150 wide and centred on its origin, so its left end is at -75.
    EXPECT_EQ(counter->iconHolder()->position(), engine::Vec2(-75, 0));
    EXPECT_EQ(counter->button()->type(), ButtonGraphicTypes(1));
    EXPECT_EQ(counter->button()->buttonNode, counter->iconNode());
    EXPECT_EQ(counter->iconNode()->frameName(), "gameplay_mission_zombie_head.png");
    EXPECT_FALSE(counter->challengeIndicator()); // no perfect-hunt challenge runs
    // Layout for the owners: 2 x 30 + 150 + 4 wide, 64 high.
    EXPECT_FLOAT_EQ(counter->elementWidth(), 214);
    const engine::Rect area = counter->buttonArea();
    // The area is centred on the bar: half of 214 is 107 and half of 64 is 32.
    EXPECT_EQ(area.origin, engine::Vec2(-107, -32));
    EXPECT_FLOAT_EQ(area.size.height, 64);
    EXPECT_FLOAT_EQ(counter->leftAligmentOffset(), 32 + 75);
    EXPECT_EQ(counter->button()->buttonRect.origin, engine::Vec2(-75 - 60, -48));
    // The message after `<<` is evaluated only when the check fails, so `front()` is not called on
    // an empty list.
    EXPECT_TRUE(missingFrames().empty()) << missingFrames().front();

    // A long amount is scaled down until it fits W - 20.
    counter->updateCurrentAmount(123456, 7654321);
    EXPECT_LT(counter->amountLabel()->scale(), 1);
    EXPECT_LE(counter->amountLabel()->contentSize().width * counter->amountLabel()->scale(), 130);
}

TEST_F(GameplayProgressBarTest, AFullCountTweensAndLightsTheGlowOnce) {
    auto counter = zombieCounter(10);
    counter->updateCurrentAmount(4, 10);
    EXPECT_FALSE(counter->isGlowing());
    seconds(0.3);
    EXPECT_FLOAT_EQ(fill(*counter), 0.4f);
    counter->updateCurrentAmount(10, 10);
    // The glow follows the amount, not the drawn fill: it is lit at once, while the bar is still
    // growing from 0.4 to 1.
    EXPECT_TRUE(counter->isGlowing());
    EXPECT_TRUE(counter->shine()->isVisible());
    const std::size_t running = counter->shine()->runningActionCount();
    // Reporting the same full count again must not add a second set of actions to the shine, so
    // the number of running actions has to stay as it was.
    counter->updateCurrentAmount(10, 10);
    EXPECT_EQ(counter->shine()->runningActionCount(), running);
    seconds(0.6);
    EXPECT_FLOAT_EQ(fill(*counter), 1);
    EXPECT_FLOAT_EQ(counter->shine()->scale(), 1.3f);
    EXPECT_EQ(counter->shine()->opacity(), 255);
    EXPECT_EQ(amountText(*counter), "10/10");
}

TEST_F(GameplayProgressBarTest, AnEscapeGreysTheHeadOnceDropsThePointerAndKeepsTheGlowOff) {
    // The counter gets its pointer when it is created, so the challenge has to be running before
    // that; the first test shows a counter without one.
    runChallenge(challenge(ChallengeStateInProgress, 0, 3, ChallengeTypePerfectHunts));
    auto counter = zombieCounter(5);
    ASSERT_TRUE(counter->challengeIndicator());
    // This copy keeps the pointer node alive after the counter drops its own, so that its parent
    // can still be read below.
    const std::shared_ptr<ChallengeIndicator> pointer = counter->challengeIndicator();
    EXPECT_EQ(pointer->position(), engine::Vec2(-75 - 25, -25));
    EXPECT_TRUE(pointer->isActive());

    counter->zombieEscaped();
    EXPECT_EQ(counter->iconNode()->frameName(), "gameplay_mission_zombie_head_no_color.png");
    EXPECT_FALSE(counter->challengeIndicator());
    seconds(0.1);
    EXPECT_EQ(pointer->parent(), nullptr);

    // The coloured head is put back by hand. If the second escape were handled like the first, the
    // head would turn grey again and give it away.
    DravikUtil::changeFrameForSprite(counter->iconNode(), "gameplay_mission_zombie_head.png");
    counter->zombieEscaped(); // a second escape changes nothing
    EXPECT_EQ(counter->iconNode()->frameName(), "gameplay_mission_zombie_head.png");
    // 5 of 5 would light the glow on an untouched counter; after an escape it has to stay dark.
    counter->updateCurrentAmount(5, 5);
    EXPECT_FALSE(counter->isGlowing());
}

// Sprites of that frame directly in the node.
int spritesOf(const engine::Node& parent, const std::string& frame) {
    int n = 0;
    for (engine::Node* child : parent.children()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        // The bool adds 0 or 1, and the null test comes first because a child that is no sprite
        // gives a null cast.
        n += sprite && sprite->frameName() == frame;
    }
    return n;
}

TEST_F(GameplayProgressBarTest, APerfectHuntFoldsTheBarAndFliesTheBadgeIntoTheTarget) {
    auto counter = zombieCounter(3);
    // The full count lights the glow first, so that the later check proves the animation turns it
    // off.
    counter->updateCurrentAmount(3, 3);
    auto panel = place(gn_vantic_allocator<engine::Node>::wrap(engine::Node::create()), 100, 100);
    const engine::Vec2 end(200, 650);

    // The returned time covers the whole flight. The steps below add up to 1.0 + 0.35 + 1.7 = 3.05
    // s, just past 2.97, so the badge must be gone at the last checks.
    EXPECT_FLOAT_EQ(counter->showPerfectHuntAnimationWithEndPosition(end, panel), 2.97f);
    const std::shared_ptr<engine::Node> badge = counter->perfectHuntNode();
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->parent(), panel.get());
    // The counter stands at (640, 600) and the panel at (100, 100), so the difference is the
    // counter's place in the panel's coordinates.
    EXPECT_EQ(badge->position(), engine::Vec2(540, 500)); // the bar's origin, in the panel
    EXPECT_FALSE(badge->isVisible());

    seconds(1.0);
    EXPECT_FLOAT_EQ(counter->progressBar()->scaleX(), 0); // folded into the head
    EXPECT_EQ(counter->progressBar()->position(), engine::Vec2(-10, 0));
    EXPECT_EQ(counter->iconHolder()->position(), engine::Vec2());
    EXPECT_FALSE(counter->isGlowing());
    EXPECT_EQ(plays("_badge_shatter.aifc"), 0);

    seconds(0.35);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(plays("_badge_shatter.aifc"), 1);
    EXPECT_EQ(counter->iconNode()->colour(), engine::Color3B(255, 230, 30));
    EXPECT_EQ(counter->iconNode()->position(), engine::Vec2());
    EXPECT_EQ(shown(*counter), "s"); // the shine hides with the head's holder
    EXPECT_FALSE(counter->iconHolder()->isVisible());
    // The sparks and pieces are looked for directly in the scene, not in the bar or the panel.
    EXPECT_EQ(spritesOf(*scene, "upgrade_effect_particle.png"), 14);
    EXPECT_EQ(spritesOf(*scene, "objective_zombie_head_particle_3.png"), 1);

    seconds(1.7);
    EXPECT_EQ(badge->parent(), nullptr);
    EXPECT_EQ(plays("_badge_tween_complete.aifc"), 1);
    EXPECT_EQ(spritesOf(*scene, "upgrade_effect_particle.png"), 0); // sparks and pieces removed themselves
    EXPECT_EQ(spritesOf(*scene, "objective_zombie_head_particle_1.png"), 0);
}

TEST_F(GameplayProgressBarTest, TheHeadShakesToOffsetsDrawnXThenY) {
    auto counter = zombieCounter(3);
    auto panel = place(gn_vantic_allocator<engine::Node>::wrap(engine::Node::create()), 100, 100);
    // The same seed is set twice: first to record the four numbers, then to let the animation draw
    // them again. The counter and panel are created before this, so anything they draw cannot
    // shift the sequence. A new random draw ahead of the shake offsets would break this test.
    std::srand(3);
    float draws[4];
    for (float& r : draws)
        r = (2 * DravikMathUtil::randomFloatFrom(0, 1) - 1) * 5;
    std::srand(3);
    counter->showPerfectHuntAnimationWithEndPosition(engine::Vec2(200, 650), panel);
    // 0.9 s: two thirds through the second 0.03 s move, from the first offset to the second.
    seconds(0.9);
    const engine::Vec2 first(draws[0], draws[1]), second(draws[2], draws[3]);
    const engine::Vec2 expected = first + (second - first) * (2.0f / 3);
    EXPECT_NEAR(counter->iconNode()->position().x, expected.x, 0.02f);
    EXPECT_NEAR(counter->iconNode()->position().y, expected.y, 0.02f);
}

TEST_F(GameplayProgressBarTest, ThePointerFliesToTheFrontLayerWhereItStands) {
    runChallenge(challenge(ChallengeStateInProgress, 0, 3, ChallengeTypePerfectHunts));
    // The layer stands away from the origin, so the pointer keeps its place on screen only if its
    // position is converted into the layer's coordinates. The counter is not handed the layer,
    // which has to exist before the flight starts.
    auto front = place(FrontGraphicsHolder::createWithWorld(nullptr), 30, 40);
    auto counter = zombieCounter(4);
    const std::shared_ptr<ChallengeIndicator> pointer = counter->challengeIndicator();
    ASSERT_TRUE(pointer);
    frames(1);
    // The world position is taken before the pointer changes parents and is compared right after,
    // with no frame in between to move it.
    const engine::Vec2 world = pointer->toWorld(engine::Vec2());

    counter->tweenChallengeIndicatorToHud();
    EXPECT_FALSE(counter->challengeIndicator());
    EXPECT_EQ(pointer->parent(), front->_frontUINode.get());
    EXPECT_EQ(pointer->toWorld(engine::Vec2()), world);
    ASSERT_EQ(front->_hudChallengeIndicators.size(), 1u);
    EXPECT_EQ(front->_hudChallengeIndicators[0], pointer);
    const float rotation = pointer->iconContainer()->rotation();
    // The wobble has to survive the change of parent; a pointer whose actions were stopped by the
    // move would keep its rotation.
    frames(5);
    EXPECT_NE(pointer->iconContainer()->rotation(), rotation); // it wobbles on
    counter->tweenChallengeIndicatorToHud();                   // nothing left to fly
    EXPECT_EQ(front->_hudChallengeIndicators.size(), 1u);
}

// --- the challenge bar -------------------------------------------------------------------------------------------

TEST_F(GameplayProgressBarTest, EachChallengeStateShowsItsParts) {
    struct Case {
        int state;
        bool claimed, inGame;
        ProgressbarSizes size;
        const char* parts;
        bool highlighted;
        float iconScale;
    };
    // Each row gives state, claimed, in game, size, visible parts, highlight and icon scale. A
    // claimed success looks like a failure outside a hunt: just the wait for the next challenge,
    // with the smaller icon. In a hunt a success loses its shine and highlight, and a failure
    // shows nothing. The challenge card shows time and progress even for a new challenge and is
    // not highlighted.
    const Case cases[] = {
        {ChallengeStateNew, false, false, ProgressbarSizeDefault, "Ps", true, 0.75f},
        {ChallengeStateChanged, false, true, ProgressbarSizeDefault, "Ps", true, 0.75f},
        {ChallengeStateSuccess, false, false, ProgressbarSizeDefault, "tafbcs", true, 0.75f},
        {ChallengeStateSuccess, false, true, ProgressbarSizeDefault, "tafbc", false, 0.75f},
        {ChallengeStateSuccess, true, false, ProgressbarSizeDefault, "nb", false, 0.6f},
        {ChallengeStateFailed, false, false, ProgressbarSizeWorldMap, "nb", false, 0.6f},
        {ChallengeStateFailed, false, true, ProgressbarSizeDefault, "", false, 0.75f},
        {ChallengeStateInProgress, false, false, ProgressbarSizeDefault, "tTpafb", false, 0.75f},
        {ChallengeStateCanceled, false, false, ProgressbarSizeDefault, "", false, 0.75f},
        {ChallengeStateNew, false, false, ProgressbarSizeChallengeCard, "Tafb", false, 1.0f},
    };
    for (const Case& c : cases) {
        auto data = challenge(c.state, 4, 10);
        // The flag is set before the bar is made, since the checks below read the bar without
        // stepping a frame.
        data->rewardClaimed = c.claimed;
        auto shownBar = bar(data, c.size, c.inGame);
        ASSERT_TRUE(shownBar);
        EXPECT_EQ(shown(*shownBar), c.parts) << c.state << " claimed " << c.claimed << " in game " << c.inGame;
        EXPECT_EQ(shownBar->isHighlighted(), c.highlighted) << c.state;
        EXPECT_FLOAT_EQ(shownBar->iconNode()->scale(), c.iconScale) << c.state;
        EXPECT_EQ(shownBar->shownChallengeState(), c.state);
        // The amount is filled in even in the states that hide its label.
        EXPECT_EQ(amountText(*shownBar), "4/10");
    }
    EXPECT_TRUE(missingFrames().empty());
}

TEST_F(GameplayProgressBarTest, ACompletedChallengeShowsWhatIsNotYetUnshownDimmed) {
    auto data = challenge(ChallengeStateInProgress, 6, 10);
    data->newPoints = 3;
    auto shownBar = bar(data);
    // Creating the bar clears the new points in the shared item. Otherwise it would show 6 - 3 = 3
    // of 10 here.
    EXPECT_EQ(data->newPoints, 0); // what was scored before the bar existed shows at once
    EXPECT_EQ(amountText(*shownBar), "6/10");
    EXPECT_EQ(shownBar->titleText()->text(), data->titleLabelForProgressBar());
    EXPECT_EQ(shownBar->iconNode()->frameName(), data->iconFrameName());

    data->state = ChallengeStateSuccess;
    data->currentScore = 10;
    // Two points are scored but not yet shown, so the bar stands at 10 - 2 = 8 although the
    // challenge is already won.
    data->newPoints = 2;
    shownBar->updateChallengeItem(data);
    EXPECT_EQ(amountText(*shownBar), "8/10");
    EXPECT_EQ(shownBar->amountLabel()->opacity(), 178);
}

TEST_F(GameplayProgressBarTest, TheBarFollowsItsChallengeOnEveryFifthFrame) {
    auto data = challenge(ChallengeStateInProgress, 0, 8);
    auto shownBar = bar(data);
    // The amount to expect is 5 - 1 = 4, which fills half of the target of 8.
    data->currentScore = 5;
    data->newPoints = 1;
    // One step was already counted when the bar was set up, so three frames are one short of the
    // next look at the item.
    frames(3); // the counter stands at 4
    EXPECT_EQ(shownBar->currentAmount(), 0);
    frames(1);
    EXPECT_EQ(shownBar->currentAmount(), 4);
    EXPECT_TRUE(shownBar->progressBarController()->isTweening());
    seconds(0.3);
    EXPECT_FLOAT_EQ(fill(*shownBar), 0.5f);

    data->state = ChallengeStateSuccess;
    frames(5);
    EXPECT_EQ(shown(*shownBar), "tafbcs");

    // Switched off, the bar keeps what it shows.
    shownBar->appearanceUpdatesEnabled = false;
    data->state = ChallengeStateNew;
    data->currentScore = 0;
    // Ten frames contain two update turns, so a bar that still followed its item would have
    // changed by now.
    frames(10);
    EXPECT_EQ(shown(*shownBar), "tafbcs");
    EXPECT_EQ(shownBar->currentAmount(), 4);
    shownBar->appearanceUpdatesEnabled = true;
    frames(5);
    EXPECT_EQ(shown(*shownBar), "Ps");
}

TEST_F(GameplayProgressBarTest, ABarWithoutDataShowsOnlyTheDefaultIconAndAFullBar) {
    auto empty = place(GameplayProgressBar::create(), 200, 200);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->iconNode()->frameName(), GameplayProgressBar::defaultChallengeIcon());
    EXPECT_FLOAT_EQ(empty->iconNode()->scale(), 0.6f);
    EXPECT_EQ(shown(*empty), "");
    EXPECT_EQ(amountText(*empty), "0/0");
    // With a target of 0 there is no ratio to compute, so the bar is drawn full.
    EXPECT_FLOAT_EQ(fill(*empty), 1); // an empty target draws a full bar
    EXPECT_FLOAT_EQ(empty->barWidth(), 120);
    EXPECT_EQ(empty->amountLabel()->position(), engine::Vec2(22, -1));
    EXPECT_FLOAT_EQ(empty->button()->buttonRect.size.width, 120 + 5 * 20);
    // The offset is 32 plus half the bar width: 120 / 2 here, and 150 / 2 for the zombie counter.
    EXPECT_FLOAT_EQ(empty->leftAligmentOffset(), 32 + 60);
    // Enough frames for two update turns, which have to cope with a bar that has no challenge
    // item.
    frames(10);
    EXPECT_EQ(empty->timeText()->text(), "");
}

TEST_F(GameplayProgressBarTest, AHighlightRunsOnceAndStopsWhenTheChallengeStarts) {
    auto data = challenge(ChallengeStateNew, 0, 5);
    auto shownBar = bar(data);
    engine::Node* face = shownBar->button()->buttonNode.get();
    ASSERT_TRUE(face->actionByTag(GameplayProgressBar::kHighlightTag));
    // The highlight already runs from creation. A second start must leave a single action on the
    // face, or two pulses would fight over its scale.
    shownBar->startButtonHightlight();
    EXPECT_EQ(face->runningActionCount(), 1u);
    // The highlight is stopped in the middle of its run, so the face has to be brought back to
    // scale 1 and not left where the pulse was.
    seconds(0.4);
    data->state = ChallengeStateInProgress;
    shownBar->updateChallengeItem(data);
    EXPECT_FALSE(shownBar->isHighlighted());
    seconds(0.1);
    EXPECT_FLOAT_EQ(face->scale(), 1.0f);
    EXPECT_EQ(face->runningActionCount(), 0u);
}

TEST_F(GameplayProgressBarTest, TheCheckMarkOfTheHuntsBarAnimatesInOnlyWhileHidden) {
    // In a hunt the check mark of a won challenge starts at scale 0 and grows in, although its
    // visible flag is already set.
    auto shownBar = bar(challenge(ChallengeStateSuccess, 10, 10), ProgressbarSizeDefault, true);
    EXPECT_EQ(shownBar->checkMark()->scale(), 0);
    seconds(0.6);
    EXPECT_FLOAT_EQ(shownBar->checkMark()->scale(), 1);
    // The mark is fully shown now, so this call must neither shrink it nor start an action.
    shownBar->animateCheckMarkIn();
    EXPECT_FLOAT_EQ(shownBar->checkMark()->scale(), 1);
    EXPECT_EQ(shownBar->checkMark()->runningActionCount(), 0u);
}

// --- time ----------------------------------------------------------------------------------------------------------

TEST_F(GameplayProgressBarTest, TheKioskTicksQuietlyFromTheSecondUpdateUntilTimeIsUp) {
    SceneInfo::sharedInfo()->shownScene = SceneIdKiosk;
    auto data = challenge(ChallengeStateInProgress, 1, 5);
    // The limit has to be set before the bar is made, since creation already runs the first update
    // and colours the time.
    data->timeLimit = 70;
    auto shownBar = bar(data);
    EXPECT_EQ(plays(kTick), 0);
    EXPECT_EQ(shownBar->timeText()->bitmapLabel()->colour(), engine::Color3B(255, 106, 54));
    // Four frames complete the count of five and bring the second update. The first one, at
    // creation, stays silent.
    frames(4);
    EXPECT_EQ(playing(kTick), 1);
    EXPECT_FLOAT_EQ(lastVolumeOf(kTick), 0.25f);

    seconds(10);
    EXPECT_EQ(shownBar->timeText()->bitmapLabel()->colour(), engine::Color3B(255, 50, 50)); // below 61 s
    // The capture starts after the first ten seconds, so it counts what is logged from here until
    // after the expiry.
    testing_support::LogCapture log;
    // The total is now a little over 71 s, past the limit of 70. The expiry must act once: one
    // sound, one save and one change to failed, although more updates follow it.
    seconds(61);
    EXPECT_EQ(data->state, ChallengeStateFailed);
    EXPECT_EQ(plays(kTimeIsUp), 1);
    EXPECT_EQ(playing(kTick), 0);
    EXPECT_FALSE(shownBar->hasTickingSound());
    // One play for the whole countdown shows that the tick is held as a single sound and not
    // started anew on each update.
    EXPECT_EQ(plays(kTick), 1);
    EXPECT_EQ(log.count("saveDictionary - jgikmacbgter"), 1);
    EXPECT_EQ(shown(*shownBar), "nb");
    EXPECT_EQ(shownBar->timeText()->bitmapLabel()->colour(), engine::Color3B::WHITE);
}

TEST_F(GameplayProgressBarTest, AHuntTicksLoudlyOnlyInTheLastNineSecondsAndTheCardNever) {
    SceneInfo::sharedInfo()->shownScene = SceneIdGame;
    auto data = challenge(ChallengeStateInProgress, 1, 5);
    data->timeLimit = 20;
    auto hunt = bar(data, ProgressbarSizeDefault, true);
    // Elapsed time is rounded up to whole seconds. At 9.5 s it counts as 10, which leaves 10 of 20
    // and no tick; one second later it counts as 11, which leaves 9, and the tick starts.
    seconds(9.5);
    EXPECT_EQ(plays(kTick), 0);
    seconds(1);
    EXPECT_EQ(playing(kTick), 1);
    EXPECT_FLOAT_EQ(lastVolumeOf(kTick), 0.7f);

    // The kiosk is the scene where a bar of default size ticks from its second update, so silence
    // after this comes from the card size and not from the scene.
    SceneInfo::sharedInfo()->shownScene = SceneIdKiosk;
    hunt->removeFromParent();
    hunt.reset();
    held.clear();
    frames(1);
    EXPECT_EQ(playing(kTick), 0); // gone with its bar
    auto card = bar(challenge(ChallengeStateInProgress, 1, 5), ProgressbarSizeChallengeCard);
    seconds(2);
    // The one play is that of the hunt; the card has added none in two seconds.
    EXPECT_EQ(plays(kTick), 1);
}

TEST_F(GameplayProgressBarTest, ThePlateIsLaidOutAndTheTimePulsesOnlyWhenTheSecondChanges) {
    auto data = challenge(ChallengeStateInProgress, 1, 5);
    auto shownBar = bar(data);
    NumberBackground& plate = *shownBar->timeBackground();
    EXPECT_EQ(shownBar->timeText()->runningActionCount(), 0u); // not on the first update
    frames(4);                                                 // elapsed time rounds up to the next second
    EXPECT_EQ(shownBar->timeText()->runningActionCount(), 1u);
    // The plate is laid out from the width of the time text, so it has to be read after the update
    // that wrote the current second.
    const float laidOut = plate.sliceWidth();
    EXPECT_NEAR(laidOut, (shownBar->timeText()->contentWidth() - 8) / 0.65f, 1.5f); // whole and even: centred
    // A width of 2 serves as a mark. It survives half a second of updates because the shown second
    // stays the same, and disappears once the next second makes the bar lay the plate out again.
    plate.updateWidth(2);
    seconds(0.5);
    EXPECT_FLOAT_EQ(plate.sliceWidth(), 2);
    EXPECT_EQ(shownBar->timeText()->runningActionCount(), 0u);
    seconds(0.5);
    EXPECT_NE(plate.sliceWidth(), 2);
}

TEST_F(GameplayProgressBarTest, TheExpiryTurnsTheTimeRedAndDimsTheBar) {
    auto shownBar = bar(challenge(ChallengeStateInProgress, 1, 5));
    // Text, colour and dimming change at once, without a frame. The finished flag comes later,
    // between 0.9 and 1.1 s, so an owner that waits for the animation has to ask for the flag
    // rather than go by the look.
    shownBar->showExpireAnimation();
    EXPECT_EQ(shownBar->timeText()->text(), "EXPIRED"); // its style upper-cases
    EXPECT_EQ(shownBar->timeText()->bitmapLabel()->colour(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(shownBar->amountLabel()->opacity(), 127);
    seconds(0.9);
    EXPECT_FALSE(shownBar->expireAnimationHasFinished());
    seconds(0.2);
    EXPECT_TRUE(shownBar->expireAnimationHasFinished());
}

} // namespace
