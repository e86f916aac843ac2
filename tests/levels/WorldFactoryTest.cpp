// Every level number builds, headless, the world class of its record's theme.

#include "CatchLevelFixture.h"

#include "levels/WorldFactory.h"

#include <memory>

using WorldFactoryRecords = CatchLevelTest;

TEST_F(WorldFactoryRecords, EveryRecordNumberBuildsItsWorldClass) {
    const char* const classes[] = {"Catch_swamp", "Catch_beach", "Catch_snow", "Catch_city", "Catch_lagoon"};
    // Counts the levels built for each theme, so that the check after the loop can tell whether
    // each of the five classes was reached.
    int built[5] = {};
    for (int number = LevelNumberFirst; number <= LevelNumberLast; ++number) {
        const auto record = LevelInfo::levelInfoForLevelNumber(LevelNumbers(number));
        // The factory call below gets the theme but not the number, so the shared state must
        // already carry this round's number.
        GameState::sharedState()->currentLevelNumber = number;
        // Each hunt has a world and layers of its own; they go as a hunt scene's do.
        auto world = std::make_unique<b2World>(b2Vec2(0, -25));
        auto layers = makeNode<engine::Node>();
        auto huntFront = FrontGraphicsHolder::createWithWorld(world.get());
        auto huntMiddle = MiddleGraphicsHolder::create();
        layers->addChild(huntMiddle.get());
        layers->addChild(huntFront.get());
        scene->addChild(layers.get());
        auto level = WorldFactory::createLevelWithTheme(record->theme, world.get(), huntMiddle, &bodies);
        // A null level has to end the test here, since the next checks dereference it.
        ASSERT_TRUE(level) << number;
        // A theme outside 0 to 4 is expected to build the class at index 0: a record with theme 7
        // would have to give Catch_swamp.
        const int theme = record->theme >= 0 && record->theme <= 4 ? record->theme : 0;
        EXPECT_EQ(level->typeName(), classes[theme]) << number;
        ++built[theme];
        layers->addChild(level.get());
        frames(1);

        layers->removeFromParent();
        // Destroying a b2World frees its bodies, so the layers leave the scene first and the list
        // of bodies is emptied straight after.
        world.reset();
        bodies.clear();
        FrontGraphicsHolder::gameSceneRemoved(huntFront.get());
        GameState::sharedState()->spawnedZombies.clear();
    }
    for (int theme = 0; theme < 5; ++theme) EXPECT_GT(built[theme], 20) << "levels of theme " << theme;
}
