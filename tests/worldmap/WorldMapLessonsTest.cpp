/*
 * Plays the map's lessons in stepped time and checks the lock badges, particles, zombie panels and
 * badges around them. A lesson is picked when the map opens, from the player's level and the
 * tutorial marks, so level, marks and droids have to be set before openMap(). Time steps then
 * carry it through its stages, and closing its conversation sets off what follows. The steps sit
 * just before or after a stage ends, so a changed duration in the map shows up here.
 */
#include "app/TextContainer.h"
#include "frontend/ShopScreen.h"
#include "frontend/TutorialLayer.h"
#include "state/GameDataForKiosk.h"
#include "state/StoredZombiesDataObject.h"
#include "tests/worldmap/WorldMapFixture.h"
#include "ui/ButtonGraphics.h"
#include "ui/GNButtonData.h"
#include "worldmap/Droid.h"
#include "worldmap/LockedWorldItem.h"
#include "worldmap/WorldMapSearchProgress.h"

#include <cmath>

using engine::Vec2;

namespace {

class WorldMapLessonsTest : public WorldMapSceneTest {
protected:
    TutorialLayer& lesson(WorldMap& map) { return *map.tutorialLayer(); }
    // Closes the conversation on show and lets the map react.
    void closeConversation(WorldMap& map) {
        // Hiding the conversation is not enough by itself: the map needs some frames to follow. A
        // longer reaction takes more steps in the test, such as the 2.2 s glide after the beach
        // opening.
        lesson(map).hideConversation();
        harness.stepSeconds(0.4f);
    }
    // The container moves left as the view goes to higher worlds: world w is in view at
    // mapOriginX() - w * worldWidth().
    float containerX(WorldMap& map) { return map.mapContainer()->position().x; }
};

TEST_F(WorldMapLessonsTest, AWorldOpeningScrollsThenMovesTheMistThenTalksAndPlaysOnce) {
    veteran();
    // This has to follow veteran(), which sets level 70. At 32, with the mark removed, the opening
    // of world 2 is due.
    data()->setPlayerLevel(32);
    data()->removeCompletedTutorial("jjdibdsf22");
    setDroids({{0, false}});
    WorldMap::setLastWorldTheme(0, false);
    auto map = openMap();
    const float W = map->worldWidth(), x0 = map->mapOriginX();
    EXPECT_TRUE(data()->isTutorialCompleted("jjdibdsf22")) << "marked at the start, so it plays once";
    EXPECT_FALSE(map->mapTouching());
    // The mist starts where it belongs with two worlds open, 2 * W - 256, and its slide ends one
    // world width further, at 3 * W - 256.
    EXPECT_FLOAT_EQ(map->mistStartX(), 2 * W - 256);
    harness.stepSeconds(0.9f);
    EXPECT_FLOAT_EQ(containerX(*map), x0) << "still at the start world for a second";
    // Together with the 0.9 s before, this lands just after the scroll has ended and while the
    // mist is still under way, so the two stages and the later conversation can be told apart.
    harness.stepSeconds(2.2f); // 3.1 s
    EXPECT_NEAR(containerX(*map), x0 - 2 * W, 0.5f);
    EXPECT_TRUE(map->mapTouching());
    EXPECT_EQ(map->currentWorld(), 2);
    EXPECT_LT(map->mistStartX(), 3 * W - 256) << "the mist still sliding";
    EXPECT_FALSE(lesson(*map).isShowingConversation());
    harness.stepSeconds(1.0f); // 4.1 s
    EXPECT_FLOAT_EQ(map->mistStartX(), 3 * W - 256);
    EXPECT_EQ(lesson(*map).conversationId(), 14);

    // Its close brings the UI back and points at the droid to move.
    closeConversation(*map);
    EXPECT_TRUE(map->droidTransferTutorialPending());
    EXPECT_TRUE(lesson(*map).arrowShown());
    EXPECT_TRUE(map->searchBars()[0]->isVisible());

    map = openMap();
    EXPECT_FALSE(map->unlockPending(2));
    EXPECT_TRUE(map->mapTouching());
}

TEST_F(WorldMapLessonsTest, TheBeachOpeningsCloseGlidesBackToTheSwampForTheDroidTransfer) {
    veteran();
    data()->setPlayerLevel(18);
    data()->removeCompletedTutorial("jjdibdsf13");
    setDroids({{0, false}});
    auto map = openMap();
    EXPECT_TRUE(data()->isTutorialCompleted("jjdibdsf13"));
    harness.stepSeconds(4.1f);
    ASSERT_EQ(lesson(*map).conversationId(), 13);
    closeConversation(*map);
    harness.stepSeconds(2.2f);
    EXPECT_NEAR(containerX(*map), map->mapOriginX(), 0.5f);
    EXPECT_EQ(map->currentWorld(), 0);
    EXPECT_TRUE(map->droidTransferStep());
    EXPECT_TRUE(map->secondBeachStepPending());
    EXPECT_TRUE(lesson(*map).arrowShown());
    EXPECT_FALSE(map->bossZombieAtTouchPosition(Vec2(0, 0))) << "icons sleep during the droid transfer";
    // The arrow follows the searching droid while it flies.
    harness.stepSeconds(1.0f);
    // The target is worked out from the droid's present position, 50 above its origin, so the
    // check holds wherever its flight has taken it.
    EXPECT_NEAR(lesson(*map).arrowPosition().distance(map->droids()[0]->toWorld(Vec2(0, 50))), 0, 1.0f);
}

TEST_F(WorldMapLessonsTest, TheSecondDroidIntroShowsTheDroidThenTalksAndClosesWithItsMark) {
    veteran();
    data()->setPlayerLevel(8);
    // Level 8 and the missing mark call up the intro. Both droids are in the records from the
    // start, yet the map holds one back until the intro shows it.
    data()->removeCompletedTutorial("jjdibdsf17");
    setDroids({{0, false}, {0, false}});
    auto map = openMap();
    EXPECT_EQ(map->droids().size(), 1u) << "the second droid waits for the intro";
    EXPECT_TRUE(lesson(*map).blackBarsShown());
    EXPECT_FALSE(map->mapTouching());
    harness.stepSeconds(0.35f);
    EXPECT_EQ(map->droids().size(), 2u);
    EXPECT_EQ(lesson(*map).conversationId(), 22);
    closeConversation(*map);
    EXPECT_TRUE(data()->isTutorialCompleted("jjdibdsf17"));
    EXPECT_FALSE(map->secondDroidIntro());
    EXPECT_TRUE(map->mapTouching());
    EXPECT_TRUE(map->cornerButton(1)->isVisible());
}

TEST_F(WorldMapLessonsTest, APembaIntroEndsAtTheDroidShopAndAPopupsConversationLeavesTheGates) {
    veteran();
    // The mark checked below, jjdibdsf15, is not among those veteran() sets, so reaching level 14
    // is enough to start this intro.
    data()->setPlayerLevel(14);
    setDroids({{0, false}});
    auto map = openMap();
    harness.stepSeconds(0.35f);
    ASSERT_EQ(lesson(*map).conversationId(), 18);
    closeConversation(*map);
    EXPECT_TRUE(data()->isTutorialCompleted("jjdibdsf15"));
    EXPECT_TRUE(map->cornerButtonData(5)->isHighlighted());
    EXPECT_TRUE(lesson(*map).arrowShown());

    map = openMap(); // no lesson left on this visit
    // The first element spells out its type because the braced ones after it give the compiler
    // nothing to deduce the list's type from.
    for (const auto& [conversation, gatesOn] : {std::pair<int, bool>{25, false}, {70, false}, {23, true}}) {
        // Touching is switched off by hand on each pass, so finding it on afterwards can be put
        // down to the close: 23 switches it on, 25 and 70 leave it off.
        map->disableMapTouching();
        lesson(*map).showConversationWithId(conversation);
        closeConversation(*map);
        EXPECT_EQ(map->mapTouching(), gatesOn) << conversation;
    }
}

TEST_F(WorldMapLessonsTest, LockBadgesNameTheirLevelAndBurstsLeaveNothingBehind) {
    veteran();
    data()->setPlayerLevel(40);
    auto map = openMap();
    ASSERT_EQ(map->lockBadges().size(), 2u);
    const LockedWorldItem& badge = *map->lockBadges()[1];
    EXPECT_EQ(badge.unlockLevel(), 68);
    bool named = false;
    // A text passes if it contains the level or if it is the bare key, which is what shows when no
    // translation is loaded.
    for (engine::Node* child : badge.children())
        if (auto* text = dynamic_cast<TextContainer*>(child)) named = text->text().find("68") != std::string::npos ||
                                                                     text->text() == "TEXT_WORLD_MAP_THEME_LOCKED_TILL_LEVEL";
    EXPECT_TRUE(named);

    engine::Node& layer = *map->particleLayer();
    const std::size_t before = layer.childCount();
    const Vec2 p(300, 300);
    map->addUpgradeParticleExplosionAtPosition(p);
    EXPECT_EQ(layer.childCount(), before + 30);
    harness.stepSeconds(0.55f);
    // New particles are appended behind the children already there, so the burst is everything
    // from index before onward. The 9 is slack around the 30 to 100 ring they should have reached
    // by now.
    for (std::size_t i = before; i < layer.childCount(); ++i) {
        const float d = layer.children()[i]->position().distance(p);
        EXPECT_GE(d, 30 - 9.0f);
        EXPECT_LE(d, 100 + 9.0f);
    }
    harness.stepSeconds(0.4f);
    EXPECT_EQ(layer.childCount(), before);
}

class ZombieCardsTest : public WorldMapLessonsTest {
protected:
    void SetUp() override {
        WorldMapLessonsTest::SetUp();
        veteran();
    }
};

TEST_F(ZombieCardsTest, PanelsLayOutTheWorldsHeadsAndTheCardButtonCountsUnopenedCards) {
    data()->setPlayerLevel(40);
    data()->getGeneralInfo()->openedZombieCardAmount = 0;
    auto map = openMap();
    ASSERT_EQ(map->availableZombieIcons().size(), 5u);
    EXPECT_TRUE(map->availableZombieIcons()[4]->children().empty()) << "no unlocked zombie, an empty panel";
    // Card buttons are numbered from 16 for world 0, so 20 would belong to world 4, whose panel is
    // empty and has no button.
    EXPECT_FALSE(map->findCardButtonsDataWithId(20));
    ASSERT_TRUE(map->findCardButtonsDataWithId(16));
    // Six heads (five kinds and the boss), four a row: the button stands on the second row, after the last head.
    EXPECT_EQ(map->findCardButtonsDataWithId(16)->getContainerNode()->position(), Vec2(108 - 32 * 6, -166));
    const int unopened = map->numberOfUnopenedCards();
    EXPECT_GT(unopened, 0);
    EXPECT_TRUE(map->cardBadge(0)->isVisible());
    EXPECT_TRUE(map->findCardButtonsDataWithId(16)->isHighlighted());

    map->openZombieCards();
    EXPECT_EQ(map->numberOfUnopenedCards(), 0);
    // The saved amount is how many cards have been opened so far. It began at 0, so after opening
    // it equals the earlier unopened count; unopened cards are what is left after taking it from
    // the unlocked ones.
    EXPECT_EQ(data()->getGeneralInfo()->openedZombieCardAmount, unopened);
    EXPECT_FALSE(map->cardBadge(0)->isVisible());
    EXPECT_FALSE(map->findCardButtonsDataWithId(16)->isHighlighted());
    auto shop = dynamic_cast<ShopScreen*>(map->heldPopup(WorldMap::HeldPopup::Shop));
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->currentView(), ShopViewZombieCards);

    data()->getGeneralInfo()->openedZombieCardAmount = 999;
    EXPECT_EQ(map->numberOfUnopenedCards(), 0) << "never below zero";
}

TEST_F(ZombieCardsTest, OnlyThePanelOfTheWorldInViewStandsAtTheBase) {
    WorldMap::setLastWorldTheme(1, false);
    auto map = openMap();
    frames(1);
    const Vec2 base = map->availableZombieIconBase();
    // A panel stands 400 lower for each world between it and the one in view. With world 1 in
    // view, worlds 0 and 2 are 400 below the base, world 3 is 800 and world 4 is 1200.
    for (int world = 0; world < 5; ++world)
        EXPECT_NEAR(map->availableZombieIcons()[std::size_t(world)]->position().y,
                    base.y - 400 * std::fabs(1.0f - float(world)), 0.01f)
            << world;
}

TEST_F(ZombieCardsTest, TheKioskBadgeCountsStoredZombies) {
    struct Case {
        int total;
        float scale;
    } cases[] = {{7, 0.5f}, {42, 0.4f}, {123, 0.3f}, {0, 0.5f}};
    // The number shrinks with its digits: 0.5 for one, 0.4 for two, 0.3 for three. Each total is
    // stored as a single entry, so a badge that counted entries instead of zombies would fail on
    // 42 and 123.
    for (const Case& c : cases) {
        auto& stored = data()->getKioskInfo()->storedZombies;
        stored.clear();
        if (c.total) {
            auto entry = std::make_shared<StoredZombiesDataObject>();
            entry->zombieId = 102;
            entry->zombieCount = c.total;
            stored.push_back(entry);
        }
        auto map = openMap();
        engine::Node* badge = map->cornerButton(1)->buttonNode->children().back();
        EXPECT_EQ(badge->isVisible(), c.total > 0) << c.total;
        EXPECT_FLOAT_EQ(badge->children().front()->scale(), c.scale) << c.total;
    }
}

} // namespace
