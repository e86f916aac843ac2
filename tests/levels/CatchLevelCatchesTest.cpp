// Catches: one registration per group (analytics, missions, the play, storage, the ship, the badge, achievements)
// and the level's own counts for each caught zombie.

#include "CatchLevelFixture.h"

#include "actors/CageShip.h"
#include "content/ZombieInfoForProducts.h"
#include "hud/CatchIndicator.h"
#include "services/AchievementData.h"
#include "services/GameCenterHelper.h"
#include "state/GameData.h"
#include "state/GameDataForKiosk.h"
#include "ui/GameplayProgressBar.h"
#include "weapons/CatchDataNode.h"

class CatchLevelCatches : public ShapedCatchLevelTest {
protected:
    // The order matters: the base sets up the fixture, the level is built on it, and the player is
    // then added to that level.
    void SetUp() override {
        ShapedCatchLevelTest::SetUp();
        buildShaped(WorldThemeSwamp, nullptr);
        addPlayer(engine::Vec2(0, 0));
    }
    // Returns weak pointers because zombiesCaught takes them; the zombies live on through their
    // other owners. Each gets its own info object, so changing one zombie's template does not
    // touch the rest.
    std::vector<std::weak_ptr<Actor>> group(int n) {
        std::vector<std::weak_ptr<Actor>> caught;
        for (int i = 0; i < n; ++i) {
            auto z = zombieAt(engine::Vec2(100.0f * i, 0));
            z->_zombieInfo = ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(20));
            z->_zombieInfo->setZombieId(ZombieIds(104));
            caught.push_back(z);
        }
        return caught;
    }
    // Picks the badges out of the front layer by type name, which makes the static cast valid.
    // They come in child order, and the group test expects the newest one last.
    std::vector<std::shared_ptr<CatchIndicator>> badges() const {
        std::vector<std::shared_ptr<CatchIndicator>> found;
        for (engine::Node* child : front->children())
            if (child->typeName() == "CatchIndicator")
                found.push_back(gn_vantic_allocator<CatchIndicator>::wrap(static_cast<CatchIndicator*>(child)));
        return found;
    }
    static int score(int achievement) {
        return GameCenterHelper::sharedHelper()->achievementDataWithAchievementId(AchievementIds(achievement))->_progress;
    }
    // Sums over all matching entries, so the result holds whether a kind is stored as one entry or
    // as several.
    static int stored(ZombieIds id) {
        int n = 0;
        for (const auto& entry : GameData::sharedData()->getKioskInfo()->storedZombies)
            if (entry->zombieId == id) n += entry->zombieCount;
        return n;
    }
};

// In these cases groups of two, three and four raise achievements 2, 3 and 4, and a single zombie
// raises none. Achievement 5 also needs EquipmentIdHarpoon1: the default harpoon with the same
// four zombies leaves it at 0. The Tesla gun puts one node per zombie on the ship, the others one
// per group.
TEST_F(CatchLevelCatches, AGroupIsOneBadgeAndItsShipNodesAndAchievementsFollowItsSizeAndEquipment) {
    struct Case {
        EquipmentIds equipment;
        int size;
        size_t shipNodes;
        std::vector<int> achievements; // ids that reach 1
        std::vector<int> untouched;
    };
    const Case cases[] = {
        {EquipmentIdHarpoon1, 4, 1, {5, 4}, {2, 3}},
        {EquipmentIdDefaultHarpoon, 4, 1, {4}, {5}},
        {EquipmentIdTeslaGun, 3, 3, {3}, {2, 4, 5}},
        {EquipmentIds(4), 2, 1, {2}, {3, 4, 5}},
        {EquipmentIdTeslaTrap, 1, 1, {}, {2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        // Achievement progress is cleared for each case, but the level is not rebuilt. Ship nodes
        // and badges therefore pile up, and are compared with the counts taken just before the
        // catch.
        GameCenterHelper::resetForTesting();
        const size_t nodesBefore = hunt->_ship->catchData().size();
        const size_t badgesBefore = badges().size();
        const auto caught = group(c.size);
        hunt->zombiesCaught(caught, CatchTypeHarpoon, c.equipment);
        EXPECT_EQ(hunt->_ship->catchData().size() - nodesBefore, c.shipNodes) << c.equipment;
        EXPECT_TRUE(hunt->_ship->_catchRegistered);
        const auto shown = badges();
        ASSERT_EQ(shown.size(), badgesBefore + 1) << c.equipment;
        EXPECT_EQ(shown.back()->_catchCount, c.size);
        for (int id : c.achievements) EXPECT_EQ(score(id), 1) << c.equipment << " achievement " << id;
        for (int id : c.untouched) EXPECT_EQ(score(id), 0) << c.equipment << " achievement " << id;
    }
}

TEST_F(CatchLevelCatches, AZombieIsStoredOnlyOnceThePlayerReachedItsUnlockLevel) {
    auto data = GameData::sharedData();
    auto state = GameState::sharedState();
    const auto caught = group(1);
    auto zombie = std::static_pointer_cast<Zombie>(caught[0].lock());
    const ZombieIds id = zombie->_zombieInfo->zombieId;
    const int unlock = ZombieInfoForProducts::levelWhenZombieUnlocksWithZombieId(id);
    // Keeps unlock - 1 at level 1 or above, so the locked half of the test uses a real player
    // level.
    ASSERT_GE(unlock, 2);
    const int storedBefore = stored(id);
    data->setPlayerLevel(unlock - 1);
    hunt->zombiesCaught(caught, CatchTypeHarpoon, EquipmentIdHarpoon1);
    EXPECT_EQ(stored(id), storedBefore);
    EXPECT_EQ(state->caughtZombies.size(), 1u) << "the play counts it all the same";
    data->setPlayerLevel(unlock);
    hunt->zombiesCaught(caught, CatchTypeHarpoon, EquipmentIdHarpoon1);
    EXPECT_EQ(stored(id), storedBefore + 1);
    // The id stays the same and its level is reached, so the changed template alone keeps the
    // zombie out of storage.
    zombie->_zombieInfo->zombieTemplate = ActorTemplates(8);
    hunt->zombiesCaught(caught, CatchTypeHarpoon, EquipmentIdHarpoon1);
    EXPECT_EQ(stored(id), storedBefore + 1)
        << "the training dummy is never stored";
    // The same zombie was caught three times and stored once; the play's list counts each catch,
    // without regard to duplicates or storage.
    EXPECT_EQ(state->caughtZombies.size(), 3u);
}

// With a threshold of 5, the fifth catch starts the rush and the sixth must not start it again.
// The same zombie is used for all six, since the counter does not look for repeats.
TEST_F(CatchLevelCatches, EliminationsCountZombiesOnlyAndStartTheRushOnce) {
    hunt->_totalZombieCount = 12;
    hunt->_zombieRushThreshold = 5;
    int rushes = 0;
    const auto caught = group(1)[0].lock();
    auto* zombie = static_cast<Zombie*>(caught.get());
    // The icon is made by hand so that its removal by the catch can be seen.
    controls->createZombieIconForZombie(std::static_pointer_cast<Zombie>(caught));
    ASSERT_TRUE(zombie->_hudZombieIcon);
    for (int i = 1; i <= 6; ++i) {
        const bool before = hunt->_zombieRushStarted;
        hunt->zombieCaught(caught);
        // Counts changes from false to true, because the flag alone could not show a second start.
        rushes += (!before && hunt->_zombieRushStarted) ? 1 : 0;
        EXPECT_EQ(hunt->_zombieRushStarted, i >= 5) << i;
    }
    EXPECT_EQ(rushes, 1);
    hunt->actorEliminated(hunt->getMainCharacter());
    EXPECT_EQ(hunt->_caughtZombieCount, 6) << "the player is no catch";
    EXPECT_EQ(controls->_zombieProgressBar->currentAmount(), 6);
    EXPECT_EQ(controls->_zombieProgressBar->maxAmount(), 12);
    EXPECT_FALSE(zombie->_hudZombieIcon) << "a caught zombie's edge icon goes";
    EXPECT_EQ(controls->_zombieIcons.size(), 1u); // the closest spawn point's
    // Sets the counter directly: 3 of 12 is 0.25.
    hunt->_caughtZombieCount = 3;
    EXPECT_FLOAT_EQ(hunt->currentCatchPercentage(), 0.25f);
    hunt->_totalZombieCount = 0;
    EXPECT_FLOAT_EQ(hunt->currentCatchPercentage(), 0) << "no zombies: nothing caught, not a division by zero";
}
