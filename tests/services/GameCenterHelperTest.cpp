/*
 * Exercises GameCenterHelper against a simulated activity: the sign-in question, achievement
 * progress, the counters behind it, saving, and the cloud image. A game event raises a counter or
 * a progress value, which queues the achievement; registerCachedAchievements() then empties the
 * queue, saves the progress and sends what the platform should know. Jvm settings decide how the
 * activity answers, and Jvm::takeCalls() returns and clears the calls it received. Answers arrive
 * while the test pumps, so a check on a result has to wait for it. Resetting the helper and
 * preloading the saved dictionaries plays a new run.
 */
#include "engine/base/GameThread.h"
#include "app/GNUtils.h"
#include "content/EquipmentIds.h"
#include "platform/JNIGameServices.h"
#include "platform/PropertyListText.h"
#include "tests/services/GameServicesFixture.h"

#include <filesystem>
#include <fstream>

using engine::Value;
using engine::ValueMap;
using testing_support::Jvm;

namespace {

class GameCenterHelperTest : public testing_support::GameServicesTest {
protected:
    // What the activity holds under a saved-dictionary name; empty when nothing.
    ValueMap savedDictionary(const std::string& name) {
        // The text goes through the game's own reader, so a value has the same kind here as after
        // a preload.
        std::ifstream in(folder() + "/data/dictionaries/" + name, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ValueMap map;
        gn::readPreloadedText(text, map);
        return map;
    }

    // Preloads the two dictionaries from the activity, as the preloader does at start.
    void preloadAchievementDictionaries() {
        // Both preloads announce themselves under the same event name, so the count has to reach 2
        // before either dictionary is used. The callback holds a reference to this local, so the
        // listener must not outlive the function.
        int answered = 0;
        auto listener = GNUtils::addCustomEventListenerCallWithVoid("DICTIONARY_PRELOADED", [&] { ++answered; });
        gn::SaveLoadWrapper::preloadDictionary(GameCenterHelper::kProgressDictionary);
        gn::SaveLoadWrapper::preloadDictionary(GameCenterHelper::kCountersDictionary);
        ASSERT_TRUE(Jvm::pumpUntil([&] { return answered == 2; }));
    }

    // Reading has a side effect: an id without a record gets one with progress 0. That is why a
    // test that counts the records has to include the ids it asked for.
    int progressOf(int id) {
        return helper().achievementDataWithAchievementId(static_cast<AchievementIds>(id))->_progress;
    }
};

TEST_F(GameCenterHelperTest, TheStartUpQuestionSignsInOrOutAndRefreshesTheCloud) {
    // Without automatic sign-in, or when already signed in, nothing is asked.
    EXPECT_FALSE(helper().handleGooglePlayAutologin());
    Jvm::setSetting("autoLogin", "true");
    Jvm::setSetting("signedIn", "true");
    EXPECT_FALSE(helper().handleGooglePlayAutologin());
    EXPECT_EQ(Jvm::takeCalls().find("showDialog"), std::string::npos);

    // One row per way the question can end. A null entry in expectedCalls means that a single call
    // is looked for, and the loop below skips it.
    struct Case {
        const char* answer;
        bool signInSucceeds;
        bool signedInAfter;
        const char* expectedCalls[2];
    };
    const Case cases[] = {
        {"-2", true, false, {"signOut()", nullptr}},   // the negative button
        {"1", true, true, {"signIn(", nullptr}},       // the positive one
        {"1", false, false, {"signIn(", "signOut()"}}, // sign-in refused: signed out again
    };
    for (const Case& c : cases) {
        Jvm::setSetting("signedIn", "false");
        Jvm::setSetting("dialogAnswer", c.answer);
        Jvm::setSetting("signInSucceeds", c.signInSucceeds ? "true" : "false");
        gn::CloudWrapper::resetForTesting();
        // The counter and the call log start afresh for each row, so the wait for exactly one
        // status change and the searches see this row alone.
        statusChanges = 0;
        Jvm::takeCalls();
        // True means that the question was asked, not that the player signed in; the answer is
        // handled later, while the test pumps.
        EXPECT_TRUE(helper().handleGooglePlayAutologin()) << c.answer;
        std::string calls = Jvm::takeCalls();
        EXPECT_NE(calls.find("showDialog(Google Play, TEXT_POPUP_GOOGLE_PLAY_DIALOG, TEXT_POPUP_GOOGLE_PLAY_DIALOG_NO, "
                             "TEXT_POPUP_GOOGLE_PLAY_DIALOG_YES, "),
                  std::string::npos)
            << calls;
        ASSERT_TRUE(Jvm::pumpUntil([&] { return statusChanges == 1; })) << c.answer;
        // One more pump lets the calls that follow the status change arrive before the log is
        // read.
        Jvm::pump();
        calls = Jvm::takeCalls();
        for (const char* expected : c.expectedCalls)
            if (expected) {
                EXPECT_NE(calls.find(expected), std::string::npos) << c.answer << ": " << calls;
            }
        // Signed in or not, the cloud save is asked to refresh.
        EXPECT_NE(calls.find("loadSnapshot(false, clouddata, false, "), std::string::npos) << calls;
        EXPECT_EQ(JNI::isSignedIn(), c.signedInAfter) << c.answer;
        EXPECT_EQ(helper().isGameCenterAvailable(), c.signedInAfter);
    }

    // The player is signed in for both checks, so it is the switch, and then the Amazon build,
    // that turns the answer to false.
    Jvm::setSetting("signedIn", "true");
    switches().gameServicesOff = true;
    EXPECT_FALSE(helper().isGameCenterAvailable());
    switches().gameServicesOff = false;
    Jvm::setSetting("amazonBuild", "true");
    EXPECT_FALSE(helper().isPlayerLoggedIn());
    Jvm::setSetting("amazonBuild", "false");
}

TEST_F(GameCenterHelperTest, AchievementsAdvanceQueueAndReachTheActivityOnTheNextSceneChange) {
    Jvm::setSetting("signedIn", "true");
    auto& h = helper();
    h.updateAchievementScoreWithId(AchievementIdProductsSold3, 300);
    EXPECT_EQ(progressOf(21), 300);
    // Progress holds the best value reached: 200 after 300 is ignored, while 400 replaces it.
    h.updateAchievementScoreWithId(AchievementIdProductsSold3, 200); // no improvement
    EXPECT_EQ(progressOf(21), 300);
    h.updateAchievementScoreWithId(AchievementIdProductsSold3, 400);
    EXPECT_EQ(progressOf(21), 400);
    h.updateAchievementScoreWithId(static_cast<AchievementIds>(2), 1);
    h.updateAchievementScoreWithId(static_cast<AchievementIds>(27), 100);
    h.updateAchievementScoreWithId(AchievementIdProductsSold1, 1);
    // Six updates leave four entries, 21, 2, 27 and 19 in order of first change. The later updates
    // of 21 reuse its entry, which stays in front.
    ASSERT_EQ(h.queuedAchievements().size(), 4u);
    EXPECT_EQ(h.queuedAchievements()[0]->_achievementId, 21);

    // A value that completes it replaces a higher progress once per run.
    h.updateAchievementScoreWithId(static_cast<AchievementIds>(24), 5);
    h.updateAchievementScoreWithId(static_cast<AchievementIds>(24), 1);
    EXPECT_EQ(progressOf(24), 5) << "queued already: only a raise counts";

    EXPECT_EQ(Jvm::takeCalls().find("Achievement"), std::string::npos) << "nothing is sent before the scene change";
    h.registerCachedAchievements();
    EXPECT_TRUE(h.queuedAchievements().empty());
    // The condition is met by the first achievement that arrives; the extra pump below brings in
    // the others before the whole state is compared.
    ASSERT_TRUE(Jvm::pumpUntil([] { return !Jvm::achievementState().empty(); }));
    Jvm::pump();
    // 21: 400 of 25,000 is 1.6 % (1 step); 2 is unlocked; 27: 100 of 250 is 40 steps; 19: 1 of 250 gets no call.
    EXPECT_EQ(Jvm::achievementState(), "achievement_2=100\nachievement_21=1\nachievement_24=100\nachievement_27=40");
    std::string calls = Jvm::takeCalls();
    EXPECT_EQ(occurrences(calls, "achievement_19"), 0) << calls;
    // Five records were queued, 21, 2, 27, 19 and 24, and each one writes the whole dictionary. 19
    // counts too, although it causes no platform call.
    EXPECT_EQ(occurrences(calls, "saveDictionary(jfjdhn3gmpxo"), 5) << "saved after each record";
    ValueMap saved = savedDictionary(GameCenterHelper::kProgressDictionary);
    EXPECT_EQ(saved["asd21"].toInt(), 400);
    EXPECT_EQ(saved["asd27"].toInt(), 100);
    EXPECT_EQ(saved["asd13"].toInt(), 0) << "the default records are saved too";

    // With the services off, or on an Amazon build, the records still advance and save, but nothing reaches the
    // platform.
    const struct {
        bool servicesOff, amazon;
        int achievement, stepped; // a one-step achievement and one of 50 steps
    } platformLeftOut[] = {{true, false, 3, 17}, {false, true, 4, 18}};
    for (const auto& c : platformLeftOut) {
        switches().gameServicesOff = c.servicesOff;
        Jvm::setSetting("amazonBuild", c.amazon ? "true" : "false");
        // Each round takes two ids that this test has not used before, so both bring new progress
        // and the queue has something to handle.
        h.updateAchievementScoreWithId(static_cast<AchievementIds>(c.achievement), 1);
        h.updateAchievementScoreWithId(static_cast<AchievementIds>(c.stepped), c.stepped == 17 ? 50 : 500);
        h.registerCachedAchievements();
        Jvm::pump();
        calls = Jvm::takeCalls();
        EXPECT_EQ(calls.find("unlockAchievement"), std::string::npos) << c.achievement << ": " << calls;
        EXPECT_EQ(calls.find("setAchievementSteps"), std::string::npos) << c.achievement << ": " << calls;
        EXPECT_NE(calls.find("saveDictionary(jfjdhn3gmpxo"), std::string::npos);
        EXPECT_EQ(savedDictionary(GameCenterHelper::kProgressDictionary)["asd" + std::to_string(c.achievement)].toInt(),
                  1);
    }
    // Both conditions are lifted again, so that they cannot be the reason why achievement 40 is
    // not sent.
    switches().gameServicesOff = false;
    Jvm::setSetting("amazonBuild", "false");

    // A record without a target (an id outside the table) is not sent and divides nothing by zero.
    h.updateAchievementScoreWithId(static_cast<AchievementIds>(40), 3);
    h.registerCachedAchievements();
    Jvm::pump();
    calls = Jvm::takeCalls();
    EXPECT_EQ(calls.find("Achievement"), std::string::npos) << calls;
    EXPECT_TRUE(log.contains("achievement 40 has no target; not sent"));
}

TEST_F(GameCenterHelperTest, CounterHooksRaiseTheirAchievementsAndSaveTheCounters) {
    auto& h = helper();
    Jvm::takeCalls();
    // A sale of nothing neither queues an achievement nor writes the counters.
    h.productsSold(0);
    EXPECT_TRUE(h.queuedAchievements().empty());
    EXPECT_EQ(Jvm::takeCalls(), "");

    h.productsSold(120);
    h.productsSold(200);
    // The counter adds up, 120 + 200 = 320, and the total goes to all three sales achievements.
    // Passing the single sale on would leave them at 200, because progress keeps the highest
    // value.
    EXPECT_EQ(progressOf(19), 320);
    EXPECT_EQ(progressOf(20), 320);
    EXPECT_EQ(progressOf(21), 320);

    h.caughtZombieWithEquipmentId(EquipmentIdNetGun);
    // Achievement 6 counts different kinds of equipment, not catches, so a second catch with the
    // net gun leaves it at 1. The trap is the second kind and makes it 2.
    h.caughtZombieWithEquipmentId(EquipmentIdNetGun);
    EXPECT_EQ(progressOf(6), 1);
    h.caughtZombieWithEquipmentId(EquipmentIdBait); // not one of the seven kinds: raises 6 without a change
    h.caughtZombieWithEquipmentId(EquipmentIdTrap);
    EXPECT_EQ(progressOf(6), 2);

    h.armorBroken();
    h.armorBroken();
    h.animalKilled();
    h.headshotWithHarpoon();
    h.zombieCardShared();
    EXPECT_EQ(progressOf(30), 2);
    EXPECT_EQ(progressOf(28), 1);
    EXPECT_EQ(progressOf(37), 1);
    EXPECT_EQ(progressOf(38), 1);

    std::string calls = Jvm::takeCalls();
    // Two sales, two new equipment kinds, two armours, an animal, a headshot; the card share saves nothing.
    EXPECT_EQ(occurrences(calls, "saveDictionary(jfjdhn3gmpxm"), 8) << calls;
    ValueMap counters = savedDictionary(GameCenterHelper::kCountersDictionary);
    // The keys do not follow the order of the hooks: sales are under sda6, broken armour under
    // sda8, animals under sda7 and harpoon headshots under sda12. Saved counters are found again
    // by these keys, so changing one would cut a player off from the value stored under it.
    EXPECT_EQ(counters["sda6"].toInt(), 320);
    EXPECT_EQ(counters["sda8"].toInt(), 2);
    EXPECT_EQ(counters["sda7"].toInt(), 1);
    EXPECT_EQ(counters["sda12"].toInt(), 1);
    // Equipment flags are saved as booleans, unlike the counters, which are integers.
    EXPECT_EQ(counters["sda3"].kind(), Value::Kind::Boolean);
    EXPECT_TRUE(counters["sda3"].toBool());  // net gun
    EXPECT_TRUE(counters["sda5"].toBool());  // trap
    EXPECT_FALSE(counters["sda1"].toBool()); // harpoon never used
}

TEST_F(GameCenterHelperTest, EachCatchingEquipmentMarksItsOwnKey) {
    // The key numbers have gaps and do not follow the list: the freezer gun has sda15 and the
    // tesla gun sda13.
    const std::pair<EquipmentIds, const char*> cases[] = {
        {EquipmentIdHarpoon1, "sda1"},     {EquipmentIdHarpoon2, "sda2"},    {EquipmentIdNetGun, "sda3"},
        {EquipmentIdTranquilizer, "sda4"}, {EquipmentIdFreezerGun, "sda15"}, {EquipmentIdTeslaGun, "sda13"},
        {EquipmentIdTrap, "sda5"},
    };
    for (const auto& c : cases) {
        // Flags stay set once raised, so without the reset the second round would find two of them
        // true.
        GameCenterHelper::resetForTesting();
        helper().caughtZombieWithEquipmentId(c.first);
        EXPECT_EQ(progressOf(6), 1) << c.second;
        // Reads all seven keys after each catch: one has to be true and six false, which would
        // expose two kinds sharing a key.
        for (const auto& other : cases)
            EXPECT_EQ(helper().createAchievementCustomDataDictionary()[other.second].toBool(), other.second == c.second)
                << "equipment " << c.first << ", key " << other.second;
    }
}

TEST_F(GameCenterHelperTest, TheDictionariesAreWrittenAndReadBack) {
    {
        // The reference is confined to this block, so it cannot be used after the helper is reset
        // further down.
        auto& h = helper();
        h.updateAchievementScoreWithId(AchievementIdMachineProduction, 1);
        h.updateAchievementScoreWithId(static_cast<AchievementIds>(9), 42);
        h.productsSold(7);
        h.caughtZombieWithEquipmentId(EquipmentIdFreezerGun);
        h.registerCachedAchievements();
    }
    ValueMap progress = savedDictionary(GameCenterHelper::kProgressDictionary);
    EXPECT_EQ(progress["asd34"].toInt(), 1) << "achievement 33 lives under the number 34";
    // This key has no asd prefix. Together with asd34 for achievement 33 it shows that keys must
    // come from the table and cannot be built from the id.
    EXPECT_EQ(progress["9"].toInt(), 42);

    // The next run reads both back.
    GameCenterHelper::resetForTesting();
    // The save wrapper is reset along with the helper, so the values checked next have to come
    // from what the activity stored.
    gn::SaveLoadWrapper::resetForTesting();
    preloadAchievementDictionaries();
    EXPECT_EQ(progressOf(33), 1);
    EXPECT_EQ(progressOf(9), 42);
    EXPECT_EQ(progressOf(19), 7);
    EXPECT_TRUE(helper().queuedAchievements().empty()) << "reading queues nothing";
    EXPECT_TRUE(helper().createAchievementCustomDataDictionary()["sda15"].toBool());
    EXPECT_EQ(helper().createAchievementCustomDataDictionary()["sda6"].toInt(), 7);

    // Keys outside the table and values of the wrong kind are skipped; "LONG" texts count as integers.
    helper().updateAchievementDataWithDictionary(ValueMap{{"asd33", Value(5)},
                                                          {"asd9", Value(6)},
                                                          {"asd10", Value("seven")},
                                                          {"asd11", Value("LONG12")},
                                                          {"asd12", Value(2.5)}});
    EXPECT_EQ(progressOf(10), 0);
    // "LONG12" is read as 12. The text "seven" and the fraction 2.5 are not converted or rounded,
    // so 10 and 12 stay at 0.
    EXPECT_EQ(progressOf(11), 12);
    EXPECT_EQ(progressOf(12), 0);

    // The older score key counts only without the newer one, and only above 0.
    helper().updateAchievementCustomDataWithDictionary(ValueMap{{"sda9", Value(500)}});
    EXPECT_EQ(helper().carriedOverScore(), 500);
    // Drops the 500 carried over above, which would otherwise hide whether the next dictionary
    // sets it.
    GameCenterHelper::resetForTesting();
    // The newer key counts as present even with the value 0, so the 500 under the older key is
    // ignored.
    helper().updateAchievementCustomDataWithDictionary(ValueMap{{"sda9", Value(500)}, {"sda14", Value(0)}});
    EXPECT_EQ(helper().carriedOverScore(), 0);
    helper().updateAchievementCustomDataWithDictionary(ValueMap{{"sda14", Value(90)}, {"sda6", Value(-4)}});
    EXPECT_EQ(helper().currentScore(), 90);
    // The 7 outlives the last reset because the new helper takes it from the dictionaries
    // preloaded earlier. The -4 in the update does not replace it.
    EXPECT_EQ(helper().createAchievementCustomDataDictionary()["sda6"].toInt(), 7) << "a counter keeps its value";
}

TEST_F(GameCenterHelperTest, TheCloudImageCarriesBothMapsAndReplacesEverything) {
    auto& h = helper();
    h.updateAchievementScoreWithId(static_cast<AchievementIds>(25), 4);
    h.armorBroken();
    // The image is a map inside a map: a single outer key holds the progress and the counters,
    // each under the name of its saved dictionary.
    ValueMap image{{GameCenterHelper::kCloudImageKey, Value(h.getAchievementProgressDataDictionary())}};
    ASSERT_EQ(image[GameCenterHelper::kCloudImageKey].map().size(), 2u);

    // These two changes come after the image was taken. Applying it must undo them, so 26 and the
    // animal counter return to 0 while 25 and the armour counter keep the values from the image.
    h.updateAchievementScoreWithId(static_cast<AchievementIds>(26), 9);
    h.animalKilled();
    Jvm::takeCalls();
    h.updateAchievementProgressDataWithDictionary(image);
    EXPECT_EQ(progressOf(25), 4);
    EXPECT_EQ(progressOf(26), 0);
    EXPECT_EQ(h.createAchievementCustomDataDictionary()["sda8"].toInt(), 1);
    EXPECT_EQ(h.createAchievementCustomDataDictionary()["sda7"].toInt(), 0);
    EXPECT_TRUE(h.queuedAchievements().empty());
    std::string calls = Jvm::takeCalls();
    EXPECT_NE(calls.find("deleteDictionary(jfjdhn3gmpxo)"), std::string::npos) << calls;
    EXPECT_NE(calls.find("deleteDictionary(jfjdhn3gmpxm)"), std::string::npos) << calls;
    EXPECT_EQ(calls.find("saveDictionary"), std::string::npos) << "nothing is saved until the next change";

    // An image without the key, or with maps of the wrong kind, leaves the defaults.
    h.updateAchievementProgressDataWithDictionary(ValueMap{
        {GameCenterHelper::kCloudImageKey, Value(ValueMap{{GameCenterHelper::kProgressDictionary, Value(3)}})}});
    // 25 falls from 4 to 0: the old records are dropped even if the image has nothing usable to
    // put in their place.
    EXPECT_EQ(progressOf(25), 0);
    EXPECT_EQ(h.achievements().size(), 12u) << "the 11 default records and 25";
}

TEST_F(GameCenterHelperTest, PlatformScreensPauseUnlessTheServicesAreOff) {
    helper().openGameCenterForAchievements();
    EXPECT_TRUE(PauseManager::sharedManager()->isGamePaused());
    // Lifts the pause left by the achievements screen; otherwise the check after the leaderboard
    // call would still see it.
    PauseManager::sharedManager()->popupResumed();
    switches().gameServicesOff = true;
    helper().openGameCenterForLeaderboard();
    EXPECT_FALSE(PauseManager::sharedManager()->isGamePaused());
    // The helper still answers with the services off: an achievement without progress reports 0,
    // and there is a trophy icon to show.
    EXPECT_EQ(helper().progressForAchievement(static_cast<AchievementIds>(7)), 0.0f);
    EXPECT_EQ(helper().currentTrophyIconFrame(), "button_icon_trophy_golden.png");
}

} // namespace
