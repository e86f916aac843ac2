// The catch word over caught zombies (letters, multi-catch badge, glow, sparkle and sounds), its removal by the zombie
// carrying it, and the multi-catch challenge that one catch of several zombies scores.
#include "ZombieFixture.h"

#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "hud/CatchIndicator.h"
#include "hud/ChallengeIndicator.h"
#include "tests/support/SoundsPlayed.h"

namespace {

using testing_support::soundsPlayed;

// Adds the front layer to the running scene on top of the usual zombie fixture. Without that step,
// timed checks on words and icons would see nothing move.
class ZombieCatchWord : public ZombieTest {
protected:
    // The base set-up comes first, since the layer and its parent are used right after it.
    void SetUp() override {
        ZombieTest::SetUp();
        layer->parent()->addChild(front.get()); // on screen, so that its pieces animate
    }
    // A zombie carrying a challenge pointer at a point of the front layer.
    std::shared_ptr<Zombie> withIcon(float x, const engine::Vec2& iconAt) {
        // The caller has to keep the returned pointer: the catch groups below hold zombies weakly,
        // so one that is dropped would vanish from its group.
        auto z = zombie(x);
        z->_challengeIndicator = ChallengeIndicator::createWithType(true);
        z->_challengeIndicator->setPosition(iconAt);
        front->addChild(z->_challengeIndicator.get());
        return z;
    }
};

TEST_F(ZombieCatchWord, MoreZombiesCaughtTogetherBringABiggerBadgeGlowAndSound) {
    // The badge index is the count less two, up to the last of four badges: 2 gives 0, 4 gives 2,
    // and 7 gives 3 instead of 5. Glow and sound already stop changing at 4.
    const struct {
        int count;
        int badge; // -1: none
        engine::Color3B glow;
        bool sparkle;
        const char* sound;
    } cases[] = {
        {1, -1, {255, 255, 255}, false, nullptr},
        {2, 0, {255, 255, 255}, false, "tutorial_task_complete.aifc"},
        {3, 1, {255, 255, 150}, false, "cashreg_counter_bell.aifc"},
        {4, 2, {255, 70, 70}, true, "level_up_items.aifc"},
        {7, 3, {255, 70, 70}, true, "level_up_items.aifc"},
    };
    int catchSounds = 0;
    for (const auto& c : cases) {
        auto word = front->addCatchIndicatorWithCount(c.count, nullptr);
        ASSERT_TRUE(word);
        EXPECT_EQ(word->parent(), front.get());
        EXPECT_EQ(word->z(), 6);
        // The catch sound plays while the word is being added, before any time passes, and just
        // once for each word.
        EXPECT_EQ(soundsPlayed("zombie_catch-1.aifc"), ++catchSounds);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(word->_multiCatchBadges[std::size_t(i)]->isVisible(), i == c.badge) << c.count;
        EXPECT_EQ(word->_multiCatchGlow->isVisible(), c.count >= 2) << c.count;
        EXPECT_EQ(word->_multiCatchGlow->colour(), c.glow) << c.count;
        EXPECT_EQ(word->_multiCatchSparkle->isVisible(), c.sparkle) << c.count;
        // Counts of 4 and 7 share one sound, so the check compares with the number played so far
        // and not with a fixed total.
        const int before = c.sound ? soundsPlayed(c.sound) : 0;
        // The second sound is late: still silent after 0.45 s, played exactly once by 0.55 s.
        harness.stepSeconds(0.45f);
        if (c.sound) {
            EXPECT_EQ(soundsPlayed(c.sound), before) << c.count;
        }
        harness.stepSeconds(0.1f);
        if (c.sound) {
            EXPECT_EQ(soundsPlayed(c.sound), before + 1) << c.count;
        }
    }
}

TEST_F(ZombieCatchWord, TheLettersRiseOneAfterAnotherAndLeaveTogether) {
    // Passing false as the second argument creates the word without its catch sound.
    auto word = CatchIndicator::createWithCount(1, false);
    front->addChild(word.get());
    EXPECT_EQ(soundsPlayed("zombie_catch-1.aifc"), 0);
    EXPECT_EQ(word->_letters[0]->position(), engine::Vec2(-115, -20));
    EXPECT_EQ(word->_letters[5]->opacity(), 0);
    harness.stepSeconds(0.11f);
    // The first letter has finished its rise within 0.11 s, having moved 40 across and 10 up.
    EXPECT_EQ(word->_letters[0]->position(), engine::Vec2(-75, -10));
    EXPECT_EQ(word->_letters[0]->opacity(), 255);
    EXPECT_LT(word->_letters[5]->opacity(), 255); // it starts 0.25 s after the first
    harness.stepSeconds(0.3f);
    // At 0.41 s the sixth letter has had 0.16 s since its start at 0.25 s, enough for the same
    // short rise.
    EXPECT_EQ(word->_letters[5]->position(), engine::Vec2(84, 11));
    // Held 0.8 s less 4 % a letter, a pulse, then gone by about 1.0 s.
    harness.stepSeconds(0.7f);
    for (const auto& letter : word->_letters) EXPECT_EQ(letter->opacity(), 0);
    // At 1.11 s the letters are gone but the word does not yet count as done; that flag follows by
    // about 3 s. A carrier that went by opacity would remove it too early.
    EXPECT_FALSE(word->_catchAnimationDone);
    harness.stepSeconds(1.9f);
    EXPECT_TRUE(word->_catchAnimationDone);

    // The zombie carrying it takes it away then.
    auto z = zombie(100);
    auto carried = front->addCatchIndicatorWithCount(1, z);
    EXPECT_EQ(z->_catchIndicator, carried);
    // Ending the animation by hand saves the wait. The word does not remove itself: the zombie
    // notices the flag in its next step, then drops its pointer and detaches the word.
    carried->catchAnimationFinished();
    harness.step(); // the zombie's step
    EXPECT_FALSE(z->_catchIndicator);
    EXPECT_FALSE(carried->parent());
    // Its helper text goes the same way.
    auto helper = CatchIndicator::createWithCount(1, false);
    front->addChild(helper.get());
    z->linkCatchHelperText(helper);
    // This step comes before the end of the animation and shows that an unfinished helper text
    // stays.
    harness.step();
    EXPECT_EQ(z->_catchHelperText, helper);
    helper->catchAnimationFinished();
    harness.step();
    EXPECT_FALSE(z->_catchHelperText);
    EXPECT_FALSE(helper->parent());
}

TEST_F(ZombieCatchWord, OtherLanguagesShowTheirWordAndBossesTheirSound) {
    // The language is needed only while the word is created. It is shared state, so it is switched
    // back at once, and the word keeps its label.
    TextManager::sharedManager()->english = false;
    auto word = CatchIndicator::createWithCount(2, true);
    TextManager::sharedManager()->english = true;
    front->addChild(word.get());
    ASSERT_TRUE(word->_localizedLabel);
    EXPECT_FLOAT_EQ(word->_localizedLabel->rotation(), -10);
    EXPECT_EQ(word->_localizedLabel->position(), engine::Vec2(0, -10));
    // The six letters still exist in other languages but stay hidden, so code that goes through
    // them needs no null check.
    for (const auto& letter : word->_letters) EXPECT_FALSE(letter->isVisible());
    harness.stepSeconds(0.31f);
    EXPECT_EQ(word->_localizedLabel->position(), engine::Vec2(0, 0));
    EXPECT_EQ(word->_localizedLabel->opacity(), 255);

    // The level number is read when the word is created, so it is set just before. The word itself
    // is dropped, as only its sound matters.
    GameState::sharedState()->currentLevelNumber = 209;
    CatchIndicator::createWithCount(1);
    EXPECT_EQ(soundsPlayed("boss_zombie_caught.ogg"), 1);
}

TEST_F(ZombieCatchWord, OneCatchOfSeveralScoresTheMultiCatchFormThatRuns) {
    // A catch scores when it is at least as large as the running form: three satisfy the double
    // form, two do not satisfy the triple one. The score rises by 1 for the catch, not for each
    // zombie.
    const struct {
        const char* name;
        int runningForm, caught;
        bool animated;
        int score;
    } cases[] = {
        {"two, triple form", ChallengeSubTypeTripleCatch, 2, false, 0},
        {"two, double form", ChallengeSubTypeDoubleCatch, 2, true, 1},
        {"three, double form", ChallengeSubTypeDoubleCatch, 3, true, 1},
        {"three, triple form", ChallengeSubTypeTripleCatch, 3, true, 1},
    };
    for (const auto& c : cases) {
        auto challenge = runChallenge(ChallengeTypeMultiCatch, c.runningForm);
        // These strong pointers keep the zombies alive, as the group passed on holds only weak
        // ones.
        std::vector<std::shared_ptr<Zombie>> zombies;
        std::vector<std::weak_ptr<Actor>> group;
        for (int i = 0; i < c.caught; ++i) {
            zombies.push_back(withIcon(100.0f * float(i), engine::Vec2(100.0f * float(i), 300)));
            group.push_back(zombies.back());
        }
        // The list outlives a case, so an icon handed over earlier would spoil the count below.
        front->hudChallengeIndicators().clear();
        front->checkMultiCatchChallengeAnimationFromZombies(group);
        EXPECT_EQ(challenge->currentScore, c.score) << c.name;
        // An animated catch takes the icons away from their zombies at once; without a score the
        // zombie keeps its own.
        EXPECT_EQ(!zombies[0]->_challengeIndicator, c.animated) << c.name;
        harness.stepSeconds(0.45f);
        EXPECT_EQ(front->hudChallengeIndicators().size(), c.animated ? 1u : 0u) << c.name;
        // With three caught, the icons start at 0, 100 and 200 and meet at 100; with two they meet
        // at 50.
        if (c.animated) {
            // Gathered at their middle; only the first goes on to the HUD.
            const float middle = 100.0f * float(c.caught - 1) / 2;
            EXPECT_EQ(front->hudChallengeIndicators()[0]->position(), engine::Vec2(middle, 300)) << c.name;
        }
    }

    // Of two caught only one still has its icon: it is handed on where it is.
    runChallenge(ChallengeTypeMultiCatch, ChallengeSubTypeDoubleCatch);
    auto carrying = withIcon(0, engine::Vec2(40, 200));
    auto bare = zombie(300);
    // A new zombie may come with an icon of its own, so it is taken and detached first to make
    // this one truly bare.
    if (auto own = bare->giveChallengeIndicator()) own->removeFromParent();
    front->hudChallengeIndicators().clear();
    // Noted before the call, which takes the icon away from its zombie.
    const engine::Vec2 at = carrying->_challengeIndicator->position();
    // The bare zombie stands first in the group on purpose of the check: the icon must be found on
    // the second one, and the missing one must not pull the meeting point towards x 300.
    front->showMultiCatchChallengeAnimationFromZombies({bare, carrying});
    harness.stepSeconds(0.45f);
    ASSERT_EQ(front->hudChallengeIndicators().size(), 1u);
    EXPECT_EQ(front->hudChallengeIndicators()[0]->position(), at);
    EXPECT_TRUE(front->hudChallengeIndicators()[0]->isActive());
}

} // namespace
