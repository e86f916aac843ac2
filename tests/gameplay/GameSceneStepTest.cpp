// The hunt's per-frame step: its timing, the body pass, leaving play, the leave requests and the end of the hunt.

#include "tests/gameplay/HuntFixture.h"

#include "actors/ActorBodyPart.h"
#include "actors/CageHook.h"
#include "actors/CageShip.h"
#include "app/HardwareDetection.h"
#include "app/SceneInfo.h"
#include "content/ZombieInfoForGameplay.h"
#include "engine/actions/Actions.h"
#include "engine/io/Files.h"
#include "gameplay/BodyTable.h"
#include "gameplay/Box2dHelper.h"
#include "host/native/ScriptedHuntTouches.h"
#include "hud/CoinCollectIndicator.h"
#include "hud/MiddleGraphicsHolder.h"
#include "levels/BreakableSpawnObject.h"
#include "platform/PropertyListText.h"
#include "platform/SaveLoadWrapper.h"
#include "state/GameData.h"
#include "state/ChallengeTypes.h"
#include "state/GameDataForChallengeItem.h"
#include "state/GameDataForGeneralInfo.h"
#include "state/GameDataForRankInfo.h"
#include "tests/support/Pictures.h"
#include "weapons/Bullet.h"
#include "weapons/CapturingNet.h"
#include "weapons/Trap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace {

class HuntStep : public HuntTest {
protected:
    // Every zombie of the level counted as caught: the end-of-hunt timer runs from the next frame.
    void allCaught() {
        level()._totalZombieCount = 1;
        level()._caughtZombieCount = 1;
        level()._escapedZombieCount = 0;
    }
    // Frames until the hunt finishes, at most `limit`.
    int framesUntilFinished(int limit) {
        for (int i = 1; i <= limit; ++i) {
            harness.step();
            if (scene->_huntFinished) return i;
        }
        return -1;
    }
    std::shared_ptr<Zombie> addZombie(float dx) {
        const engine::Vec2 at = scene->_player->position() + engine::Vec2(dx, 10);
        return scene->addZombieWithCoords(at, ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(12)));
    }
    bool inLevel(const std::shared_ptr<Actor>& actor) const {
        const auto& actors = scene->_level->_actors;
        return std::find(actors.begin(), actors.end(), actor) != actors.end();
    }
};

} // namespace

TEST(HuntStepTiming, LengthAndIterationsScaleWithTheFrameRatio) {
    struct Case {
        float ratio;
        float seconds;
        int velocity, position;
    };
    const Case cases[] = {{1, 0.016666f, 12, 6}, {2, 0.033332f, 24, 12}, {1.25f, 0.0208325f, 15, 8}};
    for (const auto& c : cases) {
        const GameScene::StepTiming t = GameScene::stepTimingForRatio(c.ratio);
        EXPECT_NEAR(t.seconds, c.seconds, 1e-7f) << c.ratio;
        EXPECT_EQ(t.velocityIterations, c.velocity) << c.ratio;
        EXPECT_EQ(t.positionIterations, c.position) << c.ratio;
    }
}

TEST(HuntStepTiming, ASpawnObjectSpreadsItsZombies30PxApart) {
    EXPECT_FLOAT_EQ(GameScene::spawnedZombieX(100, 1, 0), 100);
    const float three[] = {85, 115, 145};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(GameScene::spawnedZombieX(100, 3, i), three[i]) << i;
}

TEST_F(HuntStep, APausedHuntNeitherStepsNorCounts) {
    ASSERT_TRUE(startHunt());
    const int frame = GameState::sharedState()->frameNumber;
    const b2Vec2 at = scene->_player->_body->GetPosition();
    scene->_paused = true;
    harness.stepFrames(10);
    EXPECT_EQ(GameState::sharedState()->frameNumber, frame);
    EXPECT_EQ(scene->_player->_body->GetPosition(), at);
    scene->_paused = false;
    harness.step();
    EXPECT_NE(GameState::sharedState()->frameNumber, frame);
}

TEST_F(HuntStep, BodiesCopyOntoTheirNodes) {
    ASSERT_TRUE(startHunt());
    Player& player = *scene->_player;
    player._body->SetTransform(player._body->GetPosition() + b2Vec2(3, 0), 0);
    harness.step();
    const b2Vec2 p = player._body->GetPosition();
    EXPECT_NEAR(player.position().x, p.x * kPixelsPerMeter, 0.01f);
    EXPECT_NEAR(player.position().y, p.y * kPixelsPerMeter + player.spriteOffsetY(), 0.01f);
}

// Two requests in one frame: the next level wins, then settings, map (or kiosk), restart and menu; one change.
TEST_F(HuntStep, LeaveRequestsChangeSceneOnceInTheirOrder) {
    struct Case {
        const char* name;
        bool next, settings, map, kiosk, restart, menu;
        int scene;
    };
    const Case cases[] = {
        {"next over all", true, true, true, false, true, true, 2},
        {"settings over map", false, true, true, false, true, true, 5},
        {"kiosk", false, false, true, true, true, true, 3},
        {"map over restart", false, false, true, false, true, true, 4},
        {"restart over menu", false, false, false, false, true, true, 2},
        {"menu", false, false, false, false, false, true, 1},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(startHunt()) << c.name;
        SceneInfo::sharedInfo()->targetScene = 0;
        scene->_leaveToNextLevel = c.next;
        scene->_leaveToSettings = c.settings;
        scene->_leaveToMap = c.map;
        scene->_leaveToKiosk = c.kiosk;
        scene->_restartLevel = c.restart;
        scene->_leaveToMenu = c.menu;
        scene->update(1.0f / 60);
        EXPECT_EQ(SceneInfo::sharedInfo()->targetScene, c.scene) << c.name;
        EXPECT_TRUE(scene->_sceneChangeStarted) << c.name;
        SceneInfo::sharedInfo()->targetScene = 0;
        scene->update(1.0f / 60);
        EXPECT_EQ(SceneInfo::sharedInfo()->targetScene, 0) << c.name << ": a second change";
    }
}

// The end timer's limits: 180 below the leaderboard level or after an escape, 410 for a perfect hunt at it, 240 on
// a boss level; counted from the first frame in which every zombie is dealt with.
TEST_F(HuntStep, TheEndTimerEndsTheHuntAtItsLimit) {
    const int leaderboard = GameData::sharedData()->levelWhenLeaderboardsUnlocks();
    struct Case {
        const char* name;
        int level;
        int playerLevel;
        int escaped;
        int frames;
    };
    const Case cases[] = {
        {"below the leaderboard level", kSwampLevel, leaderboard - 1, 0, 182},
        {"perfect at the leaderboard level", kSwampLevel, leaderboard, 0, 412},
        {"an escape at the leaderboard level", kSwampLevel, leaderboard, 1, 182},
        {"a boss level", LevelNumberBossSwamp, leaderboard, 0, 242},
    };
    for (const auto& c : cases) {
        GameData::sharedData()->getGeneralInfo()->playerLevel = c.playerLevel;
        ASSERT_TRUE(startHunt(c.level)) << c.name;
        allCaught();
        level()._escapedZombieCount = c.escaped;
        level()._caughtZombieCount = 1 - c.escaped;
        // The timer grows after its test: at 60 fps it passes L after L + 1 frames and ends the hunt on the next.
        EXPECT_EQ(framesUntilFinished(500), c.frames) << c.name;
        EXPECT_EQ(scene->_perfectHuntChecked, true) << c.name;
    }
}

// Some beach layouts switch the hunt's own ending off: with every zombie caught it runs on, without the
// perfect-hunt credit, while a plain beach level ends at the same point.
TEST_F(HuntStep, ALayoutThatSwitchesTheEndingOffKeepsTheHuntRunning) {
    auto data = GameData::sharedData();
    data->getGeneralInfo()->playerLevel = data->levelWhenLeaderboardsUnlocks();
    struct Case {
        int level;
        bool ends;
    };
    const Case cases[] = {{189, false}, {203, false}, {LevelNumberBeachFirst, true}};
    for (const auto& c : cases) {
        ASSERT_TRUE(startHunt(c.level)) << c.level;
        EXPECT_EQ(DebugVariables::sharedVariables()->levelStepOption, c.ends) << c.level;
        const int credits = data->perfectHuntsForTheme(WorldThemeBeach);
        allCaught();
        EXPECT_EQ(framesUntilFinished(500) > 0, c.ends) << c.level;
        EXPECT_TRUE(scene->_perfectHuntChecked) << c.level;
        EXPECT_EQ(data->perfectHuntsForTheme(WorldThemeBeach), credits + (c.ends ? 1 : 0)) << c.level;
    }
}

TEST_F(HuntStep, APendingHarpoonCatchHoldsTheEndTimer) {
    ASSERT_TRUE(startHunt());
    allCaught();
    scene->_harpoonCatchPending = true;
    EXPECT_EQ(framesUntilFinished(300), -1);
    EXPECT_FLOAT_EQ(scene->_huntEndTimer, 0);
    scene->_harpoonCatchPending = false;
    EXPECT_GT(framesUntilFinished(500), 0);
    harness.stepSeconds(1);
    EXPECT_TRUE(scene->_endingPopup);
}

// The level breaks a filled castle open once it sees the player near it; its zombies come out facing him.
TEST_F(HuntStep, ZombiesOfABrokenSpawnObjectFaceThePlayerWhoWasSeen) {
    ASSERT_TRUE(startHunt());
    ASSERT_TRUE(walkOutOfShip());
    const engine::Vec2 p = scene->_player->position();
    for (const float dx : {150.0f, -150.0f}) {
        auto object = level().addBreakableSpawnObjectWithId(SpawnPositionTypes(5707), p + engine::Vec2(dx, 0), false, 0);
        ASSERT_TRUE(object);
        for (int i = 0; i < 2; ++i)
            object->addZombieInsideWithZombieInfo(ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(12)));
        const std::size_t before = level()._zombies.size();
        for (int frame = 0; frame < 30 && !object->_isBroken; ++frame) harness.step();
        ASSERT_TRUE(object->_isBroken) << dx;
        EXPECT_EQ(object->_breakReason, BreakableSpawnObject::BreakReasonPlayerSeen) << dx;
        ASSERT_EQ(level()._zombies.size(), before + 2) << dx;
        for (std::size_t i = before; i < before + 2; ++i)
            EXPECT_EQ(level()._zombies[i]->_facingRight, dx < 0) << dx << " zombie " << i;
    }
}

TEST_F(HuntStep, ADecayedZombieLeavesPlayWithItsBodies) {
    ASSERT_TRUE(startHunt());
    auto zombie = addZombie(200);
    ASSERT_TRUE(zombie);
    harness.step();
    ASSERT_TRUE(inLevel(zombie));
    const int32_t bodies = scene->_world->GetBodyCount();
    zombie->_hasDecayed = true;
    harness.step();
    EXPECT_FALSE(inLevel(zombie));
    EXPECT_FALSE(zombie->parent());
    EXPECT_LT(scene->_world->GetBodyCount(), bodies);
}

TEST_F(HuntStep, ATrapAZombieSmashesBreaksAndLeavesTheHunt) {
    ASSERT_TRUE(startHunt());
    auto zombie = addZombie(200);
    ASSERT_TRUE(zombie);
    harness.step();
    level().spawnEquipmentToGameWidthId(EquipmentIdTrap, zombie->position() + engine::Vec2(40, 0), true, -1, -1);
    const std::shared_ptr<Trap> trap = level()._traps.back();
    ASSERT_TRUE(trap->parent());
    zombie->_smashesTraps = true;
    zombie->_facingRight = true;
    zombie->_trapsInLevel = {trap};
    zombie->checkObjectsInsideMeleeAttackArea(0);
    ASSERT_TRUE(trap->_struckByZombie);
    harness.step();
    EXPECT_TRUE(std::find(level()._traps.begin(), level()._traps.end(), trap) == level()._traps.end());
    EXPECT_FALSE(trap->parent());
    EXPECT_FALSE(trap->_body);
}

TEST_F(HuntStep, AnExplodingPlutoniumZombieDropsItsPlutoniumBeforeItCounts) {
    ASSERT_TRUE(startHunt());
    auto zombie = addZombie(200);
    ASSERT_TRUE(zombie);
    harness.step();
    const std::size_t pickables = level()._pickableItems.size();
    const int caught = level()._caughtZombieCount;
    zombie->plutonium = zombie->instantlyCaught = true;
    zombie->_hasDecayed = true;
    harness.step();
    const int n = GameData::sharedData()->numberOfPlutoniumWithZombieId(zombie->_zombieInfo->zombieId);
    EXPECT_GE(level()._pickableItems.size(), pickables + static_cast<std::size_t>(n));
    EXPECT_EQ(level()._caughtZombieCount, caught + 1);
}

// Whatever catches a plutonium zombie at once, the removal explodes it, drops its plutonium and counts the catch;
// the catch reaches the zombie's challenge check unless a tesla holds it.
TEST_F(HuntStep, EveryInstantCatchOfAPlutoniumZombieExplodesAndCounts) {
    struct Case {
        const char* by;
        int challengeScore;
        std::function<void(GameScene&, const std::shared_ptr<Zombie>&)> catchIt;
    };
    const Case cases[] = {
        // Held by the tesla, its catch was already checked while it was held.
        {"tesla chain", 1,
         [](GameScene& scene, const std::shared_ptr<Zombie>& z) {
             auto b = Bullet::createWithWorld(scene._world, EquipmentIdTeslaGun, 1, z->position(), 0, scene._player,
                                              false, 0);
             ASSERT_TRUE(b);
             scene._middleGraphicsHolder->addBatchNodeItem(b, 6);
             b->addElectrocuteTarget(z);
             z->electrocute();
         }},
        {"net", 1,
         [](GameScene&, const std::shared_ptr<Zombie>& z) {
             auto net = CapturingNet::create();
             ASSERT_TRUE(net && net->zombieCaught(z));
             z->removeActorInstantly();
         }},
        {"jaw trap", 1,
         [](GameScene& scene, const std::shared_ptr<Zombie>& z) {
             scene._level->spawnEquipmentToGameWidthId(EquipmentIdTrap, z->position() + engine::Vec2(300, 0), true,
                                                       -1, -1);
             scene._level->_traps.back()->catchZombiesToTrap({z});
             z->removeActorInstantly();
         }},
        // Darts that would put another zombie to sleep catch it as soon as it stops.
        {"tranquilizer darts", 1,
         [](GameScene&, const std::shared_ptr<Zombie>& z) {
             z->_tranquilizerDarts = 5;
         }},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(startHunt());
        auto record = ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(42));
        record->isSmallZombie = true;
        auto zombie = scene->addZombieWithCoords(scene->_player->position() + engine::Vec2(200, 10), record);
        ASSERT_TRUE(zombie && zombie->_isPlutoniumZombie);
        harness.step();
        auto challenge = GameData::sharedData()->getCurrentChallengeData();
        challenge->type = ChallengeTypeSmallZombies;
        challenge->subType = 0;
        challenge->targetAmount = 1000;
        challenge->currentScore = 0;
        challenge->timeLimit = 1 << 30;
        GameData::sharedData()->challengeAcceptedWithData(challenge);
        const std::size_t pickables = level()._pickableItems.size();
        const int caught = level()._caughtZombieCount;
        c.catchIt(*scene, zombie);
        for (int i = 0; i < 200 && inLevel(zombie); ++i)
            harness.step();
        EXPECT_FALSE(inLevel(zombie)) << c.by << " held by " << zombie->_immobilizingEquipment << " caught by "
                                      << zombie->caughtByEquipment << " harpooned " << zombie->_isHarpooned;
        const int n = GameData::sharedData()->numberOfPlutoniumWithZombieId(record->zombieId);
        EXPECT_GT(n, 0);
        EXPECT_GE(level()._pickableItems.size(), pickables + static_cast<std::size_t>(n)) << c.by;
        EXPECT_EQ(level()._caughtZombieCount, caught + 1) << c.by;
        EXPECT_EQ(challenge->currentScore, c.challengeScore) << c.by << " held by " << zombie->_immobilizingEquipment;
        EXPECT_TRUE(zombie->instantlyCaught) << c.by;
    }
}

// One point short of a rank, a hunt where every counted zombie was caught ends on the rank-up screen, which
// scores the point and grants the rank's reward; zombies 131 to 137 that escaped do not spoil it, a counted one
// does.
TEST_F(HuntStep, APerfectHuntForTheRankFollowsTheEndScreensCount) {
    struct Case {
        const char* name;
        int escapedId;
        bool rankUp;
    };
    const Case cases[] = {{"only an uncounted zombie escaped", 131, true},
                          {"a counted zombie escaped", 21, false}};
    for (const Case& c : cases) {
        auto data = GameData::sharedData();
        data->updateRankScore(4);
        ASSERT_TRUE(startHunt()) << c.name;
        ASSERT_TRUE(scene->_rankCountsPerfectHunts);
        auto state = GameState::sharedState();
        auto caught = ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(12));
        auto escaped = ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(12));
        escaped->setZombieId(ZombieIds(c.escapedId));
        state->spawnedZombies = {caught, escaped};
        state->caughtZombies = {caught};
        level()._totalZombieCount = 2;
        level()._caughtZombieCount = 1;
        level()._escapedZombieCount = 1;
        const int reward = GameDataForRankInfo::createWithStatus(false)->premiumReward;
        ASSERT_GT(framesUntilFinished(600), 0) << c.name;
        EXPECT_EQ(scene->_perfectHuntForRank, c.rankUp) << c.name;
        harness.stepSeconds(1.5f);
        ASSERT_TRUE(scene->_endingPopup) << c.name;
        EXPECT_EQ(scene->_endingPopup->_popupType == GameplayPopupTypeLevelEndRankUp, c.rankUp) << c.name;
        EXPECT_EQ(data->currentRankScore(), c.rankUp ? 5 : 4) << c.name;
        if (c.rankUp) {
            EXPECT_EQ(scene->_endingPopup->_premiumFromRankUp, reward) << "the reward the screen grants";
        }
    }
}

// With the boss-health carry-over on, an escape ends the hunt at once and leaves for the map 1.5 s later.
TEST_F(HuntStep, AnEscapeUnderTheCarryOverLeavesForTheMap) {
    ASSERT_TRUE(startHunt());
    auto zombie = addZombie(200);
    ASSERT_TRUE(zombie);
    harness.step();
    DebugVariables::sharedVariables()->sceneStepOption = true;
    const int escaped = level()._escapedZombieCount;
    zombie->_escaping = true;
    zombie->_hasDecayed = true;
    harness.step();
    EXPECT_EQ(level()._escapedZombieCount, escaped + 1);
    EXPECT_TRUE(scene->_huntFinished);
    EXPECT_FALSE(scene->_leaveToMap);
    harness.stepSeconds(1.6f);
    EXPECT_EQ(SceneInfo::sharedInfo()->targetScene, 4);
}

TEST_F(HuntStep, AHarpoonHoldBecomesOneCatchOfItsHarpoon) {
    ASSERT_TRUE(startHunt());
    auto zombie = addZombie(200);
    ASSERT_TRUE(zombie);
    harness.step();
    auto harpoon = scene->_middleGraphicsHolder->shootBulletType(EquipmentIdHarpoon1, 1, zombie->position(), 0,
                                                                 scene->_player, scene->_world, false, 0);
    ASSERT_TRUE(harpoon);
    zombie->_harpoon = harpoon;
    zombie->_isHarpooned = true;
    zombie->_harpoonHitPending = true;
    const int caught = level()._caughtZombieCount;
    harness.step();
    EXPECT_TRUE(zombie->_caughtOnNetOrTrap);
    EXPECT_TRUE(zombie->firstOfCatch);
    EXPECT_TRUE(scene->_harpoonCatchPending);
    ASSERT_EQ(harpoon->_linkedActors.size(), 1u);
    EXPECT_EQ(harpoon->_linkedActors.front().lock(), zombie);
    EXPECT_FALSE(zombie->_harpoonHitPending);
    EXPECT_EQ(level()._caughtZombieCount, caught + 1);
    harness.step();
    EXPECT_EQ(harpoon->_linkedActors.size(), 1u);
}

namespace {

// FNV-1a over the bits of every body's place and angle, in the world's list order, and the hunt's counters.
uint64_t huntHash(const GameScene& scene) {
    uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](uint32_t word) {
        for (int i = 0; i < 4; ++i) {
            h ^= (word >> (8 * i)) & 0xffu;
            h *= 1099511628211ull;
        }
    };
    const auto mixFloat = [&mix](float f) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        mix(bits);
    };
    for (const b2Body* body = scene._world->GetBodyList(); body; body = body->GetNext()) {
        mixFloat(body->GetPosition().x);
        mixFloat(body->GetPosition().y);
        mixFloat(body->GetAngle());
    }
    const CatchLevel& level = *scene._level;
    for (const int32_t count : {level._caughtZombieCount, level._escapedZombieCount, level._zombiesInLevelCount,
                                static_cast<int32_t>(scene._world->GetBodyCount())}) {
        mix(static_cast<uint32_t>(count));
    }
    return h;
}

} // namespace

// A scripted hunt: two zombies by the landed player, who harpoons the first, walks right and shoots at the second.
// 600 frames end on the same bodies and catches every run (the value changes only with the rules).
TEST_F(HuntStep, AScriptedHuntEndsOnItsGoldenHash) {
    ASSERT_TRUE(startHunt());
    std::vector<std::shared_ptr<Zombie>> zombies;
    const engine::Size w = HardwareDetection::realWinSize();
    const auto touch = [](int phase, const engine::Vec2& design) {
        ScriptedHuntTouches::touch(phase, 1, engine::Director::shared().designToView(design));
    };
    const auto shootAt = [&touch](const Actor& target) {
        const engine::Vec2 at = target.toWorld(engine::Vec2(0, 30));
        touch(ScriptedHuntTouches::Down, at);
        touch(ScriptedHuntTouches::Up, at);
    };
    ASSERT_TRUE(walkOutOfShip());
    for (int frame = 1; frame <= 600; ++frame) {
        if (frame == 160) {
            for (const float dx : {220.0f, 380.0f})
                zombies.push_back(addZombie(dx));
            ASSERT_TRUE(zombies[0] && zombies[1]);
        }
        if (frame == 175 && zombies[0]->parent()) shootAt(*zombies[0]);
        if (frame == 300) touch(ScriptedHuntTouches::Down, engine::Vec2(w.width - 10, w.height / 2));
        if (frame == 330) touch(ScriptedHuntTouches::Up, engine::Vec2(w.width - 10, w.height / 2));
        if (frame == 340 && zombies[1]->parent()) shootAt(*zombies[1]);
        harness.step();
    }
    const uint64_t golden = 10433679665607886443ull;
    EXPECT_EQ(level()._caughtZombieCount, 1);
    EXPECT_EQ(huntHash(*scene), golden) << "caught " << level()._caughtZombieCount << ", bodies "
                                        << scene->_world->GetBodyCount();
}

// A harpoon's catch in a picture: the rope holds the caught zombie (build/pictures/hunt-rope.png).
TEST_F(HuntStep, AHarpoonedZombieHangsOnTheRope) {
    ASSERT_TRUE(startHunt());
    scene->enableDebugDraw();
    ASSERT_TRUE(walkOutOfShip());
    auto zombie = addZombie(220);
    ASSERT_TRUE(zombie);
    harness.stepFrames(15);
    const engine::Vec2 at = zombie->toWorld(engine::Vec2(0, 30));
    ScriptedHuntTouches::touch(ScriptedHuntTouches::Down, 1, engine::Director::shared().designToView(at));
    ScriptedHuntTouches::touch(ScriptedHuntTouches::Up, 1, engine::Director::shared().designToView(at));
    for (int i = 0; i < 120 && !zombie->_caughtOnNetOrTrap; ++i) harness.step();
    ASSERT_TRUE(zombie->_caughtOnNetOrTrap);
    EXPECT_EQ(zombie->_harpoon->_linkedActors.size(), 1u);
    EXPECT_TRUE(zombie->_activeRopeJoint) << "the rope is tied to the body";
    harness.stepFrames(20);
    ASSERT_TRUE(harness.renderPNG(picturePath("hunt-rope")));
}

// The ship's ground ray finds the level's ground, not the top of the level's border box above it: a ship high
// over the level comes back down to its hover height.
TEST_F(HuntStep, TheShipHoversOverTheGroundNotOverTheLevelsCeiling) {
    ASSERT_TRUE(startHunt());
    harness.stepFrames(200);
    b2Body* body = level()._ship->_body;
    ASSERT_TRUE(body);
    body->SetTransform(b2Vec2(body->GetPosition().x, 2200 * kMetersPerPixel), 0);
    harness.stepFrames(600);
    // The border box's top is 2,048 px high; the ship hovers a few hundred pixels over the ground.
    EXPECT_LT(body->GetPosition().y * kPixelsPerMeter, 1000);
}

namespace {

const char* const kGeneralGroup = "dkkkvdnhgjtd";

// The cash in the general group's file copy (or another copy of it); -1 when it does not read.
int storedCash(const std::string& copy) {
    engine::ValueMap map;
    engine::Files& files = engine::Files::shared();
    if (!gn::readPropertyListFile(files.readText(files.writableFolder() + copy), map)) return -1;
    auto cash = map.find("jgeuufjbn1");
    return cash == map.end() ? -1 : cash->second.toInt();
}

} // namespace

// Coins landing in one hunt frame save the general group once, when the frame's actions are done, not inside them;
// the written text reads back.
TEST_F(HuntStep, CoinsLandingInOneFrameWriteTheGeneralGroupOnceAtTheFramesEnd) {
    ASSERT_TRUE(startHunt());
    harness.stepFrames(5);
    auto game = GameData::sharedData();
    const int before = game->currentCashAmount();
    game->saveGeneralData(); // outside a hunt frame: at once
    ASSERT_EQ(storedCash(kGeneralGroup), before);

    for (int coins : {7, 5}) {
        auto indicator = CoinCollectIndicator::create();
        indicator->_coinTotal = coins;
        scene->addChild(indicator.get());
        controls().coinsCollected(indicator);
    }
    // Started after both flights: runs after they land, in the same frame's actions.
    int cashSeen = -1, storedSeen = -1;
    bool heldSeen = false;
    controls().run(engine::act::sequence({engine::act::delay(0.5f), engine::act::call([&] {
                                      cashSeen = game->currentCashAmount();
                                      storedSeen = storedCash(kGeneralGroup);
                                      heldSeen = gn::SaveLoadWrapper::isWriteHeld(kGeneralGroup);
                                  })}));
    harness.stepSeconds(0.6f);
    ASSERT_EQ(cashSeen, before + 12);
    EXPECT_EQ(storedSeen, before) << "not written inside the frame's step";
    EXPECT_TRUE(heldSeen);
    EXPECT_FALSE(gn::SaveLoadWrapper::isWriteHeld(kGeneralGroup));
    EXPECT_EQ(storedCash(kGeneralGroup), before + 12);
    EXPECT_EQ(storedCash(std::string(kGeneralGroup) + ".previous"), before) << "one write for both coins";
}
