// The level's life: creation, players and the camera point, containers and emitters, the animal sounds, pause,
// and teardown in the hunt's order.

#include "LevelFixture.h"

#include "actors/CageShip.h"
#include "app/SoundEmitter.h"
#include "content/ZombieInfoForGameplay.h"
#include "gameplay/CameraHelper.h"
#include "hud/MaskedActorContainer.h"
#include "levels/SpawnPoint.h"

// Each test builds a level, sets or calls its members directly, and then reads the result from the
// node tree, the log of audio calls or counters of its own. Time moves only when a test steps the
// harness, so timers, waits and sounds can be checked against exact spans. The level works beside
// a physics world, a body table and a middle layer that the fixture holds; the last test makes its
// own world and table because it has to destroy them before the level.
class LevelLife : public LevelTest {};

TEST_F(LevelLife, ANewLevelHasHiddenHelpersAndArmsItsFirstAnimalSound) {
    // A zombie left in the shared state beforehand gives the check below its meaning: building a
    // level has to empty the list.
    GameState::sharedState()->addSpawnedZombie(ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(12)));
    buildLevel();
    EXPECT_TRUE(GameState::sharedState()->spawnedZombies.empty());
    EXPECT_EQ(level->_debugLayer->parent(), level.get());
    EXPECT_EQ(level->_debugLayer->z(), 10);
    EXPECT_FALSE(level->_debugLayer->isVisible());
    EXPECT_FALSE(level->_freeCameraNode->isVisible());
    EXPECT_TRUE(level->hasTimer("random_fauna_sound"));
    EXPECT_TRUE(level->hasFrameUpdate());
    // The level refers to the fixture's world and has no copy, so the order in which the two are
    // destroyed matters.
    EXPECT_EQ(level->_world, &world);
}

TEST_F(LevelLife, ThePlayersComeAndGoAndTheCameraFollowsTheMainOne) {
    buildLevel();
    level->_ship = CageShip::create();
    auto first = actorAt<Player>(engine::Vec2(100, 50));
    auto second = actorAt<Player>(engine::Vec2(-300, 80));
    level->addPlayer(first, true);
    level->addPlayer(second, false);
    // The player added last becomes the main character, although it was added with false and the
    // first with true; the ship is switched over to it as well.
    EXPECT_EQ(level->getMainCharacter(), second);
    EXPECT_EQ(level->_ship->playerToFollow(), second);
    EXPECT_EQ(level->_actors.size(), 2u);
    EXPECT_EQ(level->cameraPoint(), engine::Vec2(0, 0)); // the free-camera node's
    level->_cameraFollowsMainCharacter = true;
    second->setPosition(-250, 90);
    // The point is read from the main character's current position, not from the (-300, 80) where
    // it was made.
    EXPECT_EQ(level->cameraPoint(), engine::Vec2(-250, 90));

    // The call names no player: it clears the main character and drops the front of the list, so
    // the second player stays listed.
    level->playerRemoved(false);
    EXPECT_FALSE(level->getMainCharacter());
    ASSERT_EQ(level->_players.size(), 1u);
    EXPECT_EQ(level->_players.front(), second);
    // Following a main character that is gone keeps the last point.
    EXPECT_EQ(level->cameraPoint(), engine::Vec2(-250, 90));
    level->playerRemoved(false);
    // One call more than there are players: on an empty list it must change nothing.
    level->playerRemoved(false);
    EXPECT_TRUE(level->_players.empty());
}

TEST_F(LevelLife, ContainersFollowTheCameraAndTakeTheActorsOfTheirHoles) {
    buildLevel();
    auto container = level->addMaskedActorContainerWithYOffset(-40);
    EXPECT_EQ(container->parent(), level.get());
    EXPECT_EQ(container->z(), 5);
    EXPECT_FLOAT_EQ(container->yOffset(), -40);
    // The level hands the height and scale on to its containers, which do not read the camera
    // themselves.
    level->updateCameraPositionY(120, 0.8f);
    EXPECT_FLOAT_EQ(container->cameraY(), 120);
    EXPECT_FLOAT_EQ(container->cameraScale(), 0.8f);

    auto point =
        level->addEnemyGroundSpawnPointAtPosition(engine::Vec2(0, -40), true, true, container, GroundSpawnHole);
    auto risen = actorAt<Zombie>(engine::Vec2(0, -40));
    auto walker = actorAt<Zombie>(engine::Vec2(0, 0));
    middle->addChild(risen);
    middle->addChild(walker);
    // The spawn point is what leads an actor to its container. Both zombies start in the middle
    // layer; the one without a spawn point has to stay there.
    risen->_spawnPoint = point;
    level->addActorToMaskedContainer(risen);
    level->addActorToMaskedContainer(walker);
    EXPECT_EQ(risen->parent(), container.get());
    EXPECT_EQ(walker->parent(), middle.get());
}

TEST_F(LevelLife, EmittersSitInTheLevelAndFallSilentWithIt) {
    buildLevel();
    auto emitter =
        level->createSoundEmitterToPosition(engine::Vec2(200, 0), "amb_swamp_loop.aifc", 0.5f, 600, 200, true);
    ASSERT_TRUE(emitter);
    EXPECT_EQ(emitter->parent(), level.get());
    EXPECT_EQ(emitter->position(), engine::Vec2(200, 0));
    ASSERT_EQ(level->_soundEmitters.size(), 1u);
    ASSERT_TRUE(emitter->sound());
    // This shared pointer would keep the emitter alive after the level, and its sound would not
    // stop. The table and the level's parent also let go before the level itself is dropped.
    emitter.reset();
    bodies.clear();
    level->removeFromParent();
    level.reset();
    harness.step();
    EXPECT_EQ(engine::Audio::calls().back().call, engine::Audio::Call::Stop);
}

TEST_F(LevelLife, EachWorldHasItsAnimalsAndTheLagoonNone) {
    struct Case {
        WorldThemes theme;
        float draw;
        const char* file;
    };
    // The draws of r1, scaled to the C generator.
    const Case cases[] = {
        {WorldThemeSwamp, 0.1f, "env_fauna_birdie-1_01.aifc"}, {WorldThemeSwamp, 0.9f, "env_fauna_frog_02.aifc"},
        {WorldThemeBeach, 0.5f, "env_fauna_crow_01.aifc"},     {WorldThemeSnow, 0.3f, "env_snow_owl_001.aifc"},
        {WorldThemeCity, 0.5f, "amb_dog_bark_02.aifc"},        {WorldThemeCity, 0.99f, "police_siren_2.ogg"}};
    for (const Case& c : cases) {
        buildLevel(c.theme);
        // Clears the log, so that sounds from building the level or from an earlier case are not
        // counted.
        engine::Audio::reset();
        // Find a seed whose first draw lands on the case's value.
        for (unsigned seed = 1;; ++seed) {
            std::srand(seed);
            // The divisor is 2 to the power 31, which suits a std::rand with a maximum of
            // 2147483647 and gives a share between 0 and 1. The search has no upper bound and ends
            // only at a match within 0.01, for example 0.49 to 0.51 for a draw of 0.5.
            const float r1 = static_cast<float>(std::rand() / 2147483648.0);
            if (std::fabs(r1 - c.draw) < 0.01f) {
                // The search has used up the seed's first draw; seeding again rewinds, so that
                // randomFaunaSound gets that same draw.
                std::srand(seed);
                break;
            }
        }
        level->randomFaunaSound();
        EXPECT_EQ(soundsPlayed(c.file), 1) << c.file;
        // The one action is the wait that leads to the next sound.
        EXPECT_EQ(level->runningActionCount(), 1u);
    }
    buildLevel(WorldThemeLagoon);
    engine::Audio::reset();
    level->randomFaunaSound();
    EXPECT_TRUE(engine::Audio::calls().empty());
    // The chain goes on: in 2 to 9 seconds the next one.
    EXPECT_EQ(level->runningActionCount(), 1u);
}

TEST_F(LevelLife, AnimalSoundsKeepComingUntilTheLevelIsPaused) {
    buildLevel(WorldThemeSwamp);
    harness.stepSeconds(60);
    const size_t heard = engine::Audio::calls().size();
    // A first sound after 2 to 5 s, then one every 2 to 9 s.
    EXPECT_GE(heard, 6u);
    EXPECT_LE(heard, 30u);
    level->gamePaused();
    // 30 seconds is well over the longest gap of 9, so a chain still running would be heard.
    harness.stepSeconds(30);
    EXPECT_EQ(engine::Audio::calls().size(), heard);
    level->gameResumed();
    harness.stepSeconds(30);
    EXPECT_GT(engine::Audio::calls().size(), heard);
}

TEST_F(LevelLife, PauseReachesActorsShipAndHoles) {
    buildLevel();
    level->_ship = CageShip::create();
    // The ship goes into the scene and the player into the middle layer, neither under the level,
    // so the level has to pass the pause on to them itself.
    scene->addChild(level->_ship.get());
    auto player = actorAt<Player>(engine::Vec2(0, 0));
    middle->addChild(player);
    level->addPlayer(player, true);
    auto point = level->addEnemyGroundSpawnPointAtPosition(engine::Vec2(0, 0), true, true, nullptr, GroundSpawnHole);
    int playerTicks = 0, shipTicks = 0;
    player->every("tick", 0, [&](float) { ++playerTicks; });
    level->_ship->every("tick", 0, [&](float) { ++shipTicks; });
    // The timer counts down while the hole runs: it stands still through the pause and is lower
    // after the resume.
    const float bubble = point->_bubbleTimer;
    level->gamePaused();
    harness.stepFrames(10);
    EXPECT_EQ(playerTicks, 0);
    EXPECT_EQ(shipTicks, 0);
    EXPECT_FLOAT_EQ(point->_bubbleTimer, bubble);
    level->gameResumed();
    harness.stepFrames(10);
    EXPECT_GT(playerTicks, 0);
    EXPECT_GT(shipTicks, 0);
    EXPECT_LT(point->_bubbleTimer, bubble);
}

TEST_F(LevelLife, TheCameraIsKeptAndReplaced) {
    buildLevel();
    auto first = CameraHelper::create();
    auto second = CameraHelper::create();
    level->registerCamera(first);
    level->registerCamera(second);
    EXPECT_EQ(level->_camera, second);
    EXPECT_EQ(level->getGameBatchNode(), middle);
    // The level does not own the layer: once the fixture gives it up, the getter returns null.
    middle.reset();
    EXPECT_FALSE(level->getGameBatchNode());
}

TEST_F(LevelLife, TheHuntTearsDownWorldFirstAndNoDestructorTouchesABody) {
    auto owned = std::make_unique<b2World>(b2Vec2(0, -25));
    BodyTable table;
    auto ownLevel = Level::createWithWorld(owned.get(), middle, &table);
    // The border is written between creation and configuration, the same order the picture fixture
    // uses.
    ownLevel->_rightTopBorder = engine::Vec2(640, 600);
    ownLevel->configureLevelWithWorld(owned.get(), middle);
    b2Vec2 floor[] = {{-10, -1}, {10, -1}, {10, 0}, {-10, 0}};
    ownLevel->createGroundShapeWithVerts(floor, 4, LevelMaterialWood);
    auto point = ownLevel->addEnemyGroundSpawnPointAtPosition(engine::Vec2(0, 0), true, true, nullptr, GroundSpawnHole);
    scene->addChild(ownLevel.get());
    harness.stepFrames(5);
    // Stepping stops, the world goes with every body (and the table with its owners), then the level.
    table.clear();
    // Destroying the world frees its bodies, so body pointers still held by the level or the spawn
    // point dangle from here on. Their destructors run below and must not follow them.
    owned.reset();
    ownLevel->removeFromParent();
    ownLevel.reset();
    point.reset();
    harness.stepFrames(5);
    // Nothing is compared: reaching this line without a crash is the result.
    SUCCEED();
}
