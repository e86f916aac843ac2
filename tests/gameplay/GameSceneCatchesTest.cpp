/*
 * Checks how the scene turns held zombies into catches, from the hit that holds them, through
 * registering and reeling in, to the lift into the cage. The tests set up a hold by a burst, by
 * freezing or by writing the zombie's fields, then run the catch work frame by frame and read the
 * flags it leaves. Zombies taken together share one leader, whose companion list stands for the
 * group. Registration must come before reeling, and a reeled catch must reach the ship's opening
 * before it is lifted. Frame counts matter, because parts of this work run on certain frame
 * numbers or after a number of frames in a row.
 */
#include "HuntFixture.h"

#include "actors/CageHook.h"
#include "actors/CageShip.h"
#include "content/ZombieInfoForGameplay.h"
#include "hud/FrontGraphicsHolder.h"
#include "hud/MiddleGraphicsHolder.h"
#include "weapons/Bullet.h"

#include <algorithm>
#include <vector>

namespace {

// Held zombies of a hunt whose own step is held: each frame advances the frame counter and hands the zombies to
// the scene's catch work, without a physics step, so that positions stay where a test puts them.
class HuntCatches : public HuntTest {
protected:
    // A failed assertion here keeps the test body from running, so the tests may use the scene
    // unchecked. The ship starts neither moving in depth nor waiting to leave, so a later true in
    // _isWaitingToLeave comes from a catch.
    void SetUp() override {
        HuntTest::SetUp();
        ASSERT_TRUE(startHunt());
        scene->_paused = true;
        CageShip& ship = *level()._ship;
        ship._isInForeground = true;
        ship._depthMoveRunning = ship._isWaitingToLeave = false;
    }

    // The spawn event appends to the level's list, so the new zombie is read from its back
    // straight after the send. The teleport then sets the exact point, whatever the spawn did with
    // the requested one.
    std::shared_ptr<Zombie> zombieAt(const engine::Vec2& at) {
        CatchLevel::ZombieSpawnInfo info;
        info.position = at;
        info.zombieInfo = ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(12));
        send("EVENT_ZOMBIE_SPAWNED", &info);
        auto zombie = level()._zombies.back();
        zombie->teleportToPosition(at);
        return zombie;
    }
    // The counter moves before the catch work, so the work sees the new frame number, and a test
    // can read that same number afterwards. Pass all members of a group, since the work is done
    // per zombie and a member left out would never be updated.
    void frame(const std::vector<std::shared_ptr<Zombie>>& held, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            GameState::sharedState()->advanceOneFrame();
            for (const auto& zombie : held) scene->updateCatchOfHeldActor(zombie);
            harness.step();
        }
    }
    // A bomb shot whose flight has run out, at a point.
    void burstAt(const engine::Vec2& at) {
        auto bomb = Bullet::createWithWorld(scene->_world, EquipmentIdBombGun, 1, at, 0, scene->_player, false, 0);
        // A fatal assertion in a helper leaves only the helper; the calling test goes on and fails
        // at its own checks.
        ASSERT_TRUE(bomb);
        scene->_middleGraphicsHolder->addBatchNodeItem(bomb, 6);
        // At 1/60 s a frame, 240 frames are four seconds. Setting the age directly lets a single
        // update bring on the burst, with the bomb still at the given point.
        bomb->_framesAlive = 240;
        scene->updateBulletAfterStep(bomb, 1.0f / 60);
        EXPECT_FALSE(bomb->_body) << "the bomb shot goes with its burst";
        EXPECT_FALSE(bomb->parent());
    }
    // The hook's position is relative to the ship, hence the sum. It is worked out anew on each
    // call, so it follows the ship.
    engine::Vec2 hookPoint() const {
        const CageShip& ship = *level()._ship;
        return ship.position() + ship._hook->position();
    }
    static bool leads(const Zombie& z) { return z.firstOfCatch; }
};

TEST_F(HuntCatches, ABombNetTakesTheZombiesNearItAsOneGroup) {
    const engine::Vec2 at(900, 400);
    std::vector<std::shared_ptr<Zombie>> near = {zombieAt(at + engine::Vec2(-60, 0)), zombieAt(at),
                                                 zombieAt(at + engine::Vec2(60, 0))};
    // At 400 px this zombie is the control: the burst must reach 60 px to either side but not this
    // far.
    auto far = zombieAt(at + engine::Vec2(400, 0));
    const std::size_t catches = level()._ship->catchData().size();
    burstAt(at);
    // Which zombie leads depends on the order in which the burst finds them, so the test looks for
    // the leader instead of assuming the first one spawned.
    const auto leader = std::find_if(near.begin(), near.end(), [](const auto& z) { return leads(*z); });
    ASSERT_NE(leader, near.end());
    EXPECT_EQ(std::count_if(near.begin(), near.end(), [](const auto& z) { return leads(*z); }), 1);
    // Every zombie once, though each has several body parts in the box.
    ASSERT_EQ((*leader)->companions.size(), 3u);
    // The leader is a member of its own list, which is why three zombies give three companions and
    // not two.
    EXPECT_EQ((*leader)->companions.front().lock(), *leader) << "led by the first found";
    for (const auto& z : near) {
        EXPECT_TRUE(z->_isImmobilized);
        EXPECT_EQ(z->caughtByEquipment, EquipmentIdBombGun);
    }
    EXPECT_FALSE(far->_isImmobilized);

    // The zombies are updated in the order of the vector, whichever of them leads. A second frame
    // covers a leader whose turn comes before the others have been caught.
    frame(near, 2);
    EXPECT_TRUE((*leader)->_catchRegistered) << "once every member is caught";
    EXPECT_EQ(level()._ship->catchData().size(), catches + 1) << "one catch for the group";
    int ties = 0;
    // The leader's body may carry other joints too, so only distance joints count. Three members
    // need two ties, one for each zombie besides the leader. Box2D gives a distance joint no
    // length below b2_linearSlop, so this maximum leaves a tie no slack.
    for (b2JointEdge* e = (*leader)->_body->GetJointList(); e; e = e->next) {
        if (e->joint->GetType() != e_distanceJoint) continue;
        ++ties;
        EXPECT_FLOAT_EQ(static_cast<b2DistanceJoint*>(e->joint)->GetMaxLength(), b2_linearSlop);
    }
    EXPECT_EQ(ties, 2);
    frame(near, 3);
    EXPECT_EQ(level()._ship->catchData().size(), catches + 1) << "registered once";
}

TEST_F(HuntCatches, ABombNetOverOneZombieRegistersItAlone) {
    auto zombie = zombieAt(engine::Vec2(900, 400));
    const std::size_t catches = level()._ship->catchData().size();
    burstAt(engine::Vec2(920, 400));
    EXPECT_TRUE(leads(*zombie));
    // A lone zombie leads with an empty list, not with a list holding just itself, so code that
    // walks companions has to treat the two cases apart.
    EXPECT_TRUE(zombie->companions.empty());
    frame({zombie});
    EXPECT_TRUE(zombie->_caughtOnNetOrTrap);
    EXPECT_TRUE(zombie->_catchRegistered);
    EXPECT_EQ(level()._ship->catchData().size(), catches + 1);
}

// The limit is strict: a zombie at 59 px is reeled in, while one at exactly 60 px stays where it
// is.
TEST_F(HuntCatches, AHeldZombieNearTheHookIsReeledInOnTheNextFifthFrame) {
    struct Case {
        float distance;
        bool reels;
    };
    for (const Case c : {Case{59, true}, Case{60, false}}) {
        // The first case leaves a lift pending, and the hook takes one catch at a time. Without
        // this reset the 60 px case would pass because the hook is busy, not because of the
        // distance.
        level()._ship->_liftPending = false;
        auto zombie = zombieAt(hookPoint() + engine::Vec2(c.distance, 0));
        zombie->freezeActor();
        frame({zombie});
        EXPECT_TRUE(zombie->_catchRegistered) << "frozen alone, it is its own catch";
        EXPECT_EQ(zombie->caughtByEquipment, EquipmentIdFreezerGun);
        int reeledAt = -1;
        // Ten frames in a row hold two multiples of five, for example 10 and 15 in 8 to 17. A
        // zombie still not reeled in by then was refused for its distance and not for want of a
        // turn.
        for (int i = 0; i < 10 && reeledAt < 0; ++i) {
            frame({zombie});
            if (zombie->_reelingStarted) reeledAt = GameState::sharedState()->frameNumber;
        }
        EXPECT_EQ(reeledAt >= 0, c.reels) << c.distance;
        if (!c.reels) continue;
        EXPECT_EQ(reeledAt % 5, 0);
        ASSERT_TRUE(zombie->_hookJoint);
        EXPECT_EQ(zombie->_hookJoint->GetBodyA(), level()._ship->_hook->_body);
        EXPECT_TRUE(level()._ship->_liftPending) << "the hook reels one catch at a time";
    }
}

// A tesla trap's body goes when it discharges; the zombie it held is reeled in all the same.
TEST_F(HuntCatches, AZombieWhoseTrapHasGoneIsReeledInWithoutIt) {
    auto zombie = zombieAt(hookPoint() + engine::Vec2(10, 0));
    b2BodyDef def;
    b2Body* trapBody = scene->_world->CreateBody(&def);
    // Written by hand, these flags stand for a finished trap catch: the zombie is already held and
    // leads its own catch of one.
    zombie->_isImmobilized = zombie->linkedEquipment = zombie->firstOfCatch = true;
    zombie->caughtByEquipment = EquipmentIdTeslaTrap;
    zombie->_catchingBody = trapBody;
    // The order matters: the zombie gets the body first and the world destroys it afterwards, so
    // the catch work meets a zombie whose trap is no longer in the world.
    scene->_world->DestroyBody(trapBody);
    // One frame registers the catch, and the next five are sure to include a multiple of five,
    // whatever number the counter starts from.
    frame({zombie}, 6);
    EXPECT_TRUE(zombie->_catchRegistered);
    EXPECT_TRUE(zombie->_reelingStarted);
}

// The player's own harpoon catch waits for him, not for the zombie, to come within 40 px of the hook point.
TEST_F(HuntCatches, AHarpoonedZombieIsReeledInOnceThePlayerStandsUnderTheHook) {
    // At 10 px the zombie is well inside the 60 px that suffice for other catches, so the player's
    // distance alone decides here.
    auto zombie = zombieAt(hookPoint() + engine::Vec2(10, 0));
    auto harpoon = scene->_middleGraphicsHolder->shootBulletType(EquipmentIdHarpoon1, 1, zombie->position(), 0,
                                                                  scene->_player, scene->_world, false, 0);
    ASSERT_TRUE(harpoon);
    zombie->_isHarpooned = true;
    zombie->_harpoon = harpoon;
    zombie->firstOfCatch = true;
    zombie->catchOnNetOrTrap();
    // The link runs both ways: the zombie names its harpoon and the harpoon lists the zombie. The
    // lift into the cage goes by the harpoon's list.
    harpoon->_linkedActors.push_back(zombie);
    scene->_player->teleportToPosition(hookPoint() + engine::Vec2(300, 0));
    frame({zombie}, 10);
    EXPECT_FALSE(zombie->_reelingStarted);
    scene->_player->teleportToPosition(hookPoint() + engine::Vec2(39, 0));
    frame({zombie}, 5);
    EXPECT_TRUE(zombie->_reelingStarted);
    EXPECT_TRUE(harpoon->_hookedByShip);

    // Once its balloon has flown it into the ship, the catch goes into the cage with the harpoon's whole list.
    harpoon->_balloonLaunched = true;
    zombie->teleportToPosition(level()._ship->position() + engine::Vec2(0, -100));
    frame({zombie}, 8);
    EXPECT_TRUE(zombie->_liftedToCage);
    EXPECT_TRUE(harpoon->_removed);
    EXPECT_FALSE(zombie->_harpoon);
}

TEST_F(HuntCatches, AGroupHungAtTheOpeningForEightFramesIsLiftedWhole) {
    CageShip& ship = *level()._ship;
    const engine::Vec2 at(900, 400);
    std::vector<std::shared_ptr<Zombie>> group = {zombieAt(at), zombieAt(at + engine::Vec2(40, 0))};
    burstAt(at + engine::Vec2(20, 0));
    frame(group, 2);
    auto leader = leads(*group[0]) ? group[0] : group[1];
    auto member = leader == group[0] ? group[1] : group[0];
    ASSERT_TRUE(leader->_catchRegistered);
    leader->teleportToPosition(ship.position() + engine::Vec2(0, -100));
    // The member is put far outside the ship on purpose. Only the leader has to hang at the
    // opening; the rest of the group is lifted with it from wherever it is.
    member->teleportToPosition(ship.position() + engine::Vec2(400, -400));
    ASSERT_TRUE(ship.isActorInShip(leader));
    const int inPlay = level()._zombiesInLevelCount;
    // Seven frames must not be enough, and the single frame after them is the eighth, which pins
    // the wait from both sides.
    frame(group, 7);
    EXPECT_FALSE(leader->_liftedToCage);
    frame(group);
    EXPECT_TRUE(leader->_liftedToCage);
    EXPECT_TRUE(member->_liftedToCage);
    // Each lifted zombie leaves the count of those in play, the member included, so a group of two
    // lowers it by two.
    EXPECT_EQ(level()._zombiesInLevelCount, inPlay - 2);
    EXPECT_TRUE(ship._isWaitingToLeave) << "the ship takes its catch away";
    // Out of the cage's rectangle: placed 85 px below the ship.
    EXPECT_NEAR(member->position().x, ship.position().x, 0.5f);
    EXPECT_NEAR(member->position().y, ship.position().y - 85, 0.5f);
}

} // namespace
