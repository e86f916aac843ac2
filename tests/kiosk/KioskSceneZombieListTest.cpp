/*
 * Checks that the list of zombies at the bottom of the kiosk mirrors the stored zombies in the
 * player's data. Tests fill the storage before opening the scene, then remove zombies, hide the
 * list or change the storage and send the update event. They read back the kinds, positions and
 * count badges, and the offset that slides the whole list between its shown and hidden places.
 * Saves are seen through the calls recorded by the Jvm helper.
 */
#include "app/GNUtils.h"
#include "app/HardwareDetection.h"
#include "engine/labels/Label.h"
#include "kiosk/ZombieListItem.h"
#include "state/GameDataForKiosk.h"
#include "tests/kiosk/KioskSceneFixture.h"
#include "tests/support/Jvm.h"

#include <string>
#include <vector>

namespace {

using KioskZombieListTest = KioskSceneTest;

std::vector<int> listedKinds(const KioskScene* kiosk) {
    std::vector<int> kinds;
    for (const auto& item : kiosk->zombieListItems()) kinds.push_back(int(item->zombieId()));
    return kinds;
}

std::vector<float> listedX(const KioskScene* kiosk) {
    std::vector<float> xs;
    for (const auto& item : kiosk->zombieListItems()) xs.push_back(item->position().x);
    return xs;
}

// The index must be below the number of listed entries, as it is not checked here.
std::string badge(const KioskScene* kiosk, std::size_t index) {
    return kiosk->zombieListItems()[index]->countLabel()->text();
}

TEST_F(KioskZombieListTest, EntriesFollowStorageInAscendingKindsAndAFillDoesNotSlide) {
    store({{105, 2}, {101, 3}, {103, 1234}});
    ASSERT_TRUE(open());
    // Storage order is 105, 101, 103; the list sorts by kind. Entries stand 112 apart from x 46:
    // 46, 158, 270.
    EXPECT_EQ(listedKinds(kiosk), (std::vector<int>{101, 103, 105}));
    EXPECT_EQ(listedX(kiosk), (std::vector<float>{46, 158, 270}));
    EXPECT_EQ(badge(kiosk, 0), "3");
    EXPECT_EQ(badge(kiosk, 1), "1,234");
    EXPECT_TRUE(kiosk->zombieListHasEntries());
    EXPECT_FLOAT_EQ(kiosk->zombieListOffset(), kiosk->zombieListShownOffset()) << "set at once, no slide in";
}

TEST_F(KioskZombieListTest, AnEmptyStorageLeavesTheListHiddenBelowTheScreen) {
    ASSERT_TRUE(open());
    EXPECT_TRUE(kiosk->zombieListItems().empty());
    EXPECT_FALSE(kiosk->zombieListHasEntries());
    EXPECT_FLOAT_EQ(kiosk->zombieListOffset(), kiosk->zombieListHiddenOffset());
    // A negative offset puts the list below the screen's lower edge.
    EXPECT_LT(kiosk->zombieListHiddenOffset(), 0);
}

TEST_F(KioskZombieListTest, TakingZombiesOutFollowsStorage) {
    // Taking one out lowers a count of 5 to 4, while a count of 1 removes the entry and moves the
    // later ones up a place. A kind that is not stored changes nothing.
    struct Case {
        const char* name;
        int kind;
        std::vector<int> kinds;
        std::vector<float> xs;
        std::vector<int> storedCounts;
    } cases[] = {
        {"one of several", 103, {101, 103, 105}, {46, 158, 270}, {1, 4, 2}},
        {"the last of a kind", 101, {103, 105}, {46, 158}, {5, 2}},
        {"a kind not in storage", 110, {101, 103, 105}, {46, 158, 270}, {1, 5, 2}},
    };
    for (const auto& c : cases) {
        store({{101, 1}, {103, 5}, {105, 2}});
        ASSERT_TRUE(open()) << c.name;
        // Discards the calls recorded while the scene opened, so that the search further down sees
        // just what the removal did.
        testing_support::Jvm::takeCalls();
        kiosk->removeZombieFromListWithId(ZombieIds(c.kind));
        EXPECT_EQ(listedKinds(kiosk), c.kinds) << c.name;
        EXPECT_EQ(listedX(kiosk), c.xs) << c.name;
        std::vector<int> counts;
        for (const auto& stored : data()->getKioskInfo()->storedZombies) counts.push_back(stored->zombieCount);
        EXPECT_EQ(counts, c.storedCounts) << c.name;
        const bool saved = testing_support::Jvm::takeCalls().find("saveDictionary(") != std::string::npos;
        // A removal that finds nothing must not save, so kind 110 expects no call.
        EXPECT_EQ(saved, c.kind != 110) << c.name;
        if (c.kind == 103) {
            EXPECT_EQ(badge(kiosk, 1), "4") << "the badge shows the new count";
        }
    }
}

TEST_F(KioskZombieListTest, AShortListGlidesToTheMiddleOfThePanelAndALongOneStaysAtItsLeftEdge) {
    // x of the first entry in the panel's own space, once the list has settled
    auto firstEntryX = [this] {
        // The position goes through world space into the panel's space, so the result includes the
        // shift of the node that holds the entries. The kiosk is looked up at each call because
        // the loop opens a new scene for each case.
        const auto& item = kiosk->zombieListItems().front();
        return kiosk->zombieListNode()->toLocal(item->parent()->toWorld(item->position())).x;
    };
    // Three entries 112 apart are centred with the first at -112. Seven need 784 points, more than
    // either width, so the first stays 20 + 46 from the left edge: at -258 for 648 and -204 for
    // 540.
    const float panelWidth = HardwareDetection::realWinSize().width >= 1024 ? 648 : 540;
    struct Case {
        const char* name;
        std::initializer_list<std::pair<int, int>> kinds;
        float firstX;
    } cases[] = {
        {"one kind", {{102, 1}}, 0},
        {"three kinds", {{101, 1}, {102, 1}, {103, 1}}, -112},
        {"more than the panel holds", {{101, 1}, {102, 1}, {103, 1}, {104, 1}, {105, 1}, {106, 1}, {107, 1}},
         -panelWidth / 2 + 20 + 46},
    };
    for (const auto& c : cases) {
        store(c.kinds);
        ASSERT_TRUE(open()) << c.name;
        harness.stepSeconds(0.5f);
        EXPECT_FLOAT_EQ(firstEntryX(), c.firstX) << c.name;
    }
}

TEST_F(KioskZombieListTest, TheLastZombieOutSlidesTheListAwayInAThirdOfASecond) {
    store({{102, 1}});
    ASSERT_TRUE(open());
    kiosk->removeZombieFromListWithId(ZombieIds(102));
    EXPECT_FALSE(kiosk->zombieListHasEntries());
    const float shown = kiosk->zombieListShownOffset(), hidden = kiosk->zombieListHiddenOffset();
    // The slide takes about 0.33 s: at 0.15 s the list is between both places, at 0.35 s it has
    // arrived.
    harness.stepSeconds(0.15f);
    EXPECT_LT(kiosk->zombieListOffset(), shown);
    EXPECT_GT(kiosk->zombieListOffset(), hidden);
    harness.stepSeconds(0.2f);
    EXPECT_FLOAT_EQ(kiosk->zombieListOffset(), hidden);
}

TEST_F(KioskZombieListTest, ALessonHidesTheListWithItsEntriesAndShowsThemAgain) {
    store({{101, 2}, {104, 1}});
    ASSERT_TRUE(open());
    kiosk->hideZombieListForTutorial();
    harness.stepSeconds(0.4f);
    // Hiding keeps both entries but clears the flag, so the flag tells whether the list is to be
    // shown and not whether it holds entries.
    EXPECT_EQ(kiosk->zombieListItems().size(), 2u);
    EXPECT_FALSE(kiosk->zombieListHasEntries());
    EXPECT_FLOAT_EQ(kiosk->zombieListOffset(), kiosk->zombieListHiddenOffset());
    kiosk->showZombieListForTutorial();
    harness.stepSeconds(0.4f);
    EXPECT_TRUE(kiosk->zombieListHasEntries());
    EXPECT_FLOAT_EQ(kiosk->zombieListOffset(), kiosk->zombieListShownOffset());
}

TEST_F(KioskZombieListTest, AStorageChangeRebuildsTheListAndSavesTheKiosk) {
    store({{101, 2}});
    ASSERT_TRUE(open());
    auto more = std::make_shared<StoredZombiesDataObject>();
    more->zombieId = 107;
    more->zombieCount = 9;
    // Inserted in front of kind 101 to show that the rebuild sorts again. The list does not follow
    // the storage by itself; the event below is what makes it read the new entry.
    data()->getKioskInfo()->storedZombies.insert(data()->getKioskInfo()->storedZombies.begin(), more);
    testing_support::Jvm::takeCalls();
    GNUtils::dispatchCustomEvent("STORED_ZOMBIES_UPDATED");
    // Read without a step in between, so the rebuild has to happen during the dispatch.
    EXPECT_EQ(listedKinds(kiosk), (std::vector<int>{101, 107}));
    EXPECT_EQ(badge(kiosk, 1), "9");
    EXPECT_NE(testing_support::Jvm::takeCalls().find("saveDictionary("), std::string::npos);
}

} // namespace
