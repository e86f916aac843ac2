/*
 * Checks what owning accessories does: the bonuses they add, what is worn, how the collection is
 * counted and when the bundle sale shows. The accessories used are mostly picked by searching the
 * content table for a property, so the tests hold for any table that has such entries. Each test
 * buys through the game and compares its answers with sums or counts taken from the same table.
 * Several also look at the group stored on the Java side or restart the game to see what was kept.
 */
#include "content/ItemsInfo.h"
#include "content/AccessoryInfo.h"
#include "state/GameDataForAccessory.h"
#include "state/GameDataForMiscData.h"
#include "tests/state/GameDataFixture.h"

#include <cmath>

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

// Sums start at zero. The products are held in the order swamp, beach, snow, city, lagoon, and the
// test reads them by index in that order.
struct Bonuses {
    float coins = 0, zombies = 0;
    int products[5] = {};
};

// What the table says the owned accessories give.
Bonuses expectedBonuses(const std::vector<int>& owned) {
    Bonuses b;
    for (int id : owned) {
        auto info = ItemsInfo::accessoryInfoWithId(AccessoryIds(id));
        // Only positive bonuses count, so a negative table entry would not lower the sum. With
        // bonuses of 2, -1 and 3 the result is 5.
        if (info->coinsBonus > 0) b.coins += info->coinsBonus;
        if (info->zombieCountBonus > 0) b.zombies += info->zombieCountBonus;
        const int p[5] = {info->swampProductBonus, info->beachProductBonus, info->snowProductBonus,
                          info->cityProductBonus, info->lagoonProductBonus};
        for (int w = 0; w < 5; ++w)
            if (p[w] > 0) b.products[w] += p[w];
    }
    return b;
}

// Gives the matching ids in ascending order, so index 0 is the lowest one. The filter is a plain
// function pointer, so the lambdas passed in cannot capture anything.
std::vector<int> accessoriesWhere(bool (*pick)(const AccessoryInfo&)) {
    std::vector<int> ids;
    for (int id = 1; id <= 29; ++id)
        if (pick(*ItemsInfo::accessoryInfoWithId(AccessoryIds(id)))) ids.push_back(id);
    return ids;
}

TEST_F(GameDataTest, OwnedAccessoriesAddTheirBonuses) {
    auto game = data();
    EXPECT_EQ(game->statIncreaseCoins(), 0) << "nothing before the group is loaded";

    const std::vector<int> coins = accessoriesWhere([](const AccessoryInfo& a) { return a.coinsBonus > 0; });
    const std::vector<int> zombies = accessoriesWhere([](const AccessoryInfo& a) { return a.zombieCountBonus > 0; });
    const std::vector<int> beach = accessoriesWhere([](const AccessoryInfo& a) { return a.beachProductBonus > 0; });
    const std::vector<int> none = accessoriesWhere([](const AccessoryInfo& a) {
        return a.coinsBonus <= 0 && a.zombieCountBonus <= 0 && a.swampProductBonus <= 0 && a.beachProductBonus <= 0 &&
               a.snowProductBonus <= 0 && a.cityProductBonus <= 0 && a.lagoonProductBonus <= 0;
    });
    // These guard the indexing below: two coin accessories and one of each other kind must exist
    // in the table.
    ASSERT_GE(coins.size(), 2u);
    ASSERT_FALSE(zombies.empty());
    ASSERT_FALSE(beach.empty());
    ASSERT_FALSE(none.empty());

    // The five ids must be different and not hidden. A repeated id would be summed twice by
    // expectedBonuses but owned once, and the count of 5 at the end would fail.
    std::vector<int> owned = {coins[0], coins[1], zombies[0], beach[0], none[0]};
    for (int id : owned)
        game->buyAccessoryWithId(AccessoryIds(id));
    // All bonuses are summed for all five, because an accessory picked for its coins may carry a
    // product bonus as well.
    Bonuses b = expectedBonuses(owned);
    EXPECT_FLOAT_EQ(game->statIncreaseCoins(), b.coins);
    EXPECT_FLOAT_EQ(game->statIncreaseZombieCount(), b.zombies);
    EXPECT_EQ(game->statIncreaseProductCountSwamp(), b.products[0]);
    EXPECT_EQ(game->statIncreaseProductCountBeach(), b.products[1]);
    EXPECT_GT(game->statIncreaseProductCountBeach(), 0);
    EXPECT_EQ(game->statIncreaseProductCountSnow(), b.products[2]);
    EXPECT_EQ(game->statIncreaseProductCountCity(), b.products[3]);
    EXPECT_EQ(game->statIncreaseProductCountLagoon(), b.products[4]);
    EXPECT_EQ(game->statIncreaseProductCount(), 0);

    // The purchase was saved: after a restart the cache is rebuilt from the owned accessories at load.
    restart();
    game = data();
    EXPECT_EQ(game->statIncreaseCoins(), 0);
    // This load fills the bonus sums. Until it runs, the coin bonus reads 0 even though the
    // accessories are stored as owned.
    game->getAccessoryData();
    EXPECT_FLOAT_EQ(game->statIncreaseCoins(), b.coins);
    EXPECT_EQ(game->numberOfBoughtAccessories(), 5);
}

TEST_F(GameDataTest, BuyingWearsTheAccessoryUnlessItIsHidden) {
    auto game = data();
    const std::vector<int> hidden = accessoriesWhere([](const AccessoryInfo& a) { return a.hidden; });
    ASSERT_FALSE(hidden.empty());
    game->buyAccessoryWithId(AccessoryIds(6));
    EXPECT_EQ(game->getMiscData()->selectedAccessoryId, 6);
    ValueMap misc;
    ASSERT_TRUE(javaStored("kfkjbnn44gfkj", misc));
    // The worn accessory is stored as its save id text, not as the number 6.
    EXPECT_EQ(misc.at("gkmnff5"), Value(ItemsInfo::accessoryInfoWithId(AccessoryIds(6))->saveId));

    game->buyAccessoryWithId(AccessoryIds(hidden[0]));
    EXPECT_TRUE(game->accessoryDataWithId(AccessoryIds(hidden[0]))->isOwned);
    // Owning the hidden accessory does not take off number 6, which stays worn.
    EXPECT_EQ(game->getMiscData()->selectedAccessoryId, 6);
    ValueMap group;
    ASSERT_TRUE(javaStored("gdmmbdyrjfk", group));
    // All 29 accessories are written, owned or not, although only two were bought here.
    ASSERT_EQ(group.at("gdmmbdyrjfk").list().size(), 29u);
    // The list is ordered by accessory id starting at 1, so index 5 is accessory 6. Its save id
    // ends in 4: the two numberings differ.
    EXPECT_EQ(group.at("gdmmbdyrjfk").list()[5],
              Value(ValueMap{{"ndjejd1", Value("hdjvnngj4")}, {"ndjejd2", Value(true)}}));
    // One past the last id gives a null pointer, so callers have to check the result.
    EXPECT_FALSE(game->accessoryDataWithId(AccessoryIds(30)));
    game->buyAccessoryWithId(AccessoryIds(30)); // no such accessory: nothing happens
}

// The total holds every plain accessory from the start, a reward or gift accessory only once it is
// owned, and a hidden one not even then. With 20 plain ones, the three purchases below would give
// totals of 21, 21 and 21, and bought counts of 1, 1 and 2.
TEST_F(GameDataTest, CollectionCountsFollowTheTableMarks) {
    auto game = data();
    const std::vector<int> hidden = accessoriesWhere([](const AccessoryInfo& a) { return a.hidden; });
    const std::vector<int> onlyOnceOwned =
        accessoriesWhere([](const AccessoryInfo& a) { return !a.hidden && (a.rewardOnly || a.giftOnly); });
    const std::vector<int> plain =
        accessoriesWhere([](const AccessoryInfo& a) { return !a.hidden && !a.rewardOnly && !a.giftOnly; });
    ASSERT_FALSE(hidden.empty());
    ASSERT_FALSE(onlyOnceOwned.empty());
    EXPECT_EQ(game->totalNumberOfAccessories(), int(plain.size()));
    EXPECT_EQ(game->numberOfBoughtAccessories(), 0);

    game->buyAccessoryWithId(AccessoryIds(onlyOnceOwned[0]));
    EXPECT_EQ(game->totalNumberOfAccessories(), int(plain.size()) + 1);
    EXPECT_EQ(game->numberOfBoughtAccessories(), 1);
    game->buyAccessoryWithId(AccessoryIds(hidden[0]));
    EXPECT_EQ(game->totalNumberOfAccessories(), int(plain.size()) + 1);
    EXPECT_EQ(game->numberOfBoughtAccessories(), 1);
    game->buyAccessoryWithId(AccessoryIds(plain[0]));
    EXPECT_EQ(game->totalNumberOfAccessories(), int(plain.size()) + 1);
    EXPECT_EQ(game->numberOfBoughtAccessories(), 2);
}

TEST_F(GameDataTest, TheBundleSaleShowsUntilItsAccessoryOrAGiftIsHad) {
    auto game = data();
    EXPECT_FALSE(game->showSaleBundleInShop()) << "the server settings did not enable it";
    // Hands the setting over directly, so no request has to be answered first.
    game->handleSettingsWithDictionary({{"StarterPack1", Value(1)}});
    EXPECT_TRUE(game->showSaleBundleInShop());
    EXPECT_TRUE(game->hightlightCurrentBundleSale());
    // Ending the highlight is saved at once, as the stored group shows without a separate save
    // call.
    game->stopCurrentBundleSaleHighlight();
    EXPECT_FALSE(game->hightlightCurrentBundleSale());
    ValueMap misc;
    ASSERT_TRUE(javaStored("kfkjbnn44gfkj", misc));
    EXPECT_EQ(misc.at("gkmnff21"), Value(false));

    game->giftAwardedWithAccessoryItem(AccessoryIds(1));
    EXPECT_TRUE(game->accessoryDataWithId(AccessoryIds(1))->isOwned);
    EXPECT_TRUE(game->getMiscData()->bundleGiftReceived);
    EXPECT_FALSE(game->showSaleBundleInShop());

    // With the gift mark cleared the sale shows again, although accessory 1 is still owned. So it
    // was the mark that hid the sale, while buying accessory 2 hides it through ownership.
    game->getMiscData()->bundleGiftReceived = false;
    EXPECT_TRUE(game->showSaleBundleInShop());
    game->buyAccessoryWithId(AccessoryIds(2));
    EXPECT_FALSE(game->showSaleBundleInShop());
}

} // namespace
