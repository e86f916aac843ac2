// What happens to an actor besides moving: stun, freeze, electrocution, rising and sinking, death and decay,
// the cage lift, and the per-actor events.

#include "ActorFixture.h"

#include "app/GNUtils.h"
#include "engine/events/EventListener.h"
#include "engine/nodes/FrameCache.h"
#include "engine/nodes/ShaderState.h"
#include "levels/SpawnPoint.h"
#include "tests/support/LogCapture.h"

#include <vector>

namespace {

// Records what the states call on the subclass.
class RecordingHumanoid : public Humanoid {
public:
    // Records the amount and does not call the base class, so a test sees exactly which hits the
    // state code reports. The overrides for breaking armour, disappearing and resetting the pose
    // also stop here.
    void armorDamageDone(int amount) override { armourDamage.push_back(amount); }
    void armorBroken() override { ++armourBroken; }
    void disappearedToSpawnPosition(const std::shared_ptr<SpawnPoint>& point) override { disappearedTo = point; }
    // The one override that also calls the base version: the tests count decays and still need the
    // actor's own decay handling to run.
    void actorDecayed() override {
        ++decays;
        Humanoid::actorDecayed();
    }
    // Replaces the real pose reset, so rising tests can count the request, but the body parts are
    // not put back by it.
    void resetPose() override { ++poseResets; }

    std::vector<int> armourDamage;
    int armourBroken = 0;
    int decays = 0;
    int poseResets = 0;
    // Stays null until the actor reports that it vanished into a hole. Sharing ownership keeps the
    // point alive for the comparison afterwards.
    std::shared_ptr<SpawnPoint> disappearedTo;
};

class ActorStates : public ActorTest {
protected:
    // Every call builds another actor at the same place, and earlier ones stay in the layer. The
    // tests here lay no ground, so they check states and timers, not where a body comes to rest.
    std::shared_ptr<RecordingHumanoid> zombie() {
        return humanoid<RecordingHumanoid>(ActorTemplates(12), 2, engine::Vec2(100, 32));
    }
    std::shared_ptr<SpawnPoint> hole(const engine::Vec2& at) {
        auto point = gn_vantic_allocator<SpawnPoint>::alloc();
        point->_position = at;
        // Starts occupied, so a later check that the flag is false shows that the actor's state
        // change released the hole.
        point->_isOccupied = true;
        return point;
    }
};

} // namespace

TEST_F(ActorStates, StunLastsTwoToThreeHundredFramesThenCoolsDown) {
    auto z = zombie();
    z->stunActor(StunReasonExplosion);
    ASSERT_TRUE(z->_isStunned);
    EXPECT_EQ(soundsPlayed("knockout.aifc"), 1);
    EXPECT_TRUE(z->_stunStarHolder->isVisible());
    EXPECT_FLOAT_EQ(z->_stunCooldownFrames, 60);
    // The length varies from stun to stun, so the test reads it and counts back from it. This
    // local hides the fixture's method of the same name, which is why the calls below go through
    // `this`.
    const float frames = z->_stunFramesLeft;
    // The casts that follow drop any fraction; a whole number of frames keeps the countdown below
    // exact.
    EXPECT_EQ(frames, static_cast<float>(static_cast<int>(frames)));
    EXPECT_GE(frames, 200);
    EXPECT_LE(frames, 299);

    // Star 3 shrinks from 75 frames left, star 2 from 50, star 1 from 20.
    this->frames(static_cast<int>(frames) - 74);
    // With a stun of 250 frames, 176 have run and 74 are left: just under the 75 at which star 3
    // starts to shrink, and still well above the 50 for star 2.
    EXPECT_LT(z->_stunStar3->scale(), 1.0f);
    EXPECT_FLOAT_EQ(z->_stunStar2->scale(), 1.0f);
    // Thirty more frames leave 44, which is under 50 but over 20. Star 2 is now shrinking, star 1
    // is still full size and star 3 has already gone.
    this->frames(30);
    EXPECT_LT(z->_stunStar2->scale(), 1.0f);
    EXPECT_FLOAT_EQ(z->_stunStar1->scale(), 1.0f);
    EXPECT_FALSE(z->_stunStar3->isVisible());

    // Fifty frames outlast the 44 that are left, so the stun ends about six frames before this
    // call returns. Most of the 60 cooldown frames are then still to come, and the next attempt
    // falls inside them.
    this->frames(50);
    EXPECT_FALSE(z->_isStunned);
    EXPECT_FALSE(z->_stunStarHolder->isVisible());
    // The cooldown runs only after the stun: a new stun waits for it.
    z->stunActor(StunReasonExplosion);
    EXPECT_FALSE(z->_isStunned);
    // One frame more than the full cooldown, so the result does not depend on how much of it had
    // already run.
    this->frames(61);
    z->stunActor(StunReasonMelee);
    EXPECT_TRUE(z->_isStunned);
    // Two sounds for three attempts: the attempt refused during the cooldown made none.
    EXPECT_EQ(soundsPlayed("knockout.aifc"), 2);
}

TEST_F(ActorStates, TheStunStarsHangOverTheHeadAndShowOnlyDuringAStun) {
    auto z = zombie();
    // Hanging the holder on the upper body container makes the stars follow the torso. The stars
    // are children of the holder, so its visibility flag shows or hides the whole group.
    ASSERT_EQ(z->_stunStarHolder->parent(), z->_upperBodyContainer.get());
    EXPECT_EQ(z->_stunStarHolder->z(), 100);
    // The height comes from the actor's own body height plus 25, so it fits templates of different
    // sizes.
    EXPECT_EQ(z->_stunStarHolder->position(), engine::Vec2(0, z->_bodyHeight + 25));
    EXPECT_FALSE(z->_stunStarHolder->isVisible());
    z->stunActor(StunReasonExplosion);
    EXPECT_TRUE(z->_stunStarHolder->isVisible() && z->_stunStar1->isVisible());
    EXPECT_EQ(z->_stunStar1->parent(), z->_stunStarHolder.get());
}

TEST_F(ActorStates, StunIsRefusedInTheseStates) {
    struct Case {
        const char* state;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        // Each one sets a single field, so a refusal can be traced to that state alone.
        void (*set)(Actor&);
    };
    const Case cases[] = {
        {"harpooned", [](Actor& a) { a._isHarpooned = true; }},
        {"rising", [](Actor& a) { a._isRisingFromGround = true; }},
        {"frozen", [](Actor& a) { a._isFrozen = true; }},
        {"dead", [](Actor& a) { a._isDead = true; }},
        {"cooling down", [](Actor& a) { a._stunCooldownFrames = 1; }},
        {"boss level", [](Actor& a) { a._isBossLevel = true; }},
    };
    for (const auto& c : cases) {
        // A fresh actor for each case, so that a flag set by an earlier case cannot be the cause
        // of a later refusal.
        auto z = zombie();
        c.set(*z);
        z->stunActor(StunReasonExplosion);
        EXPECT_FALSE(z->_isStunned) << c.state;
        EXPECT_FLOAT_EQ(z->_stunFramesLeft, 0) << c.state;
    }
    // Checked once after the loop: no case may play the sound, so a refused stun is silent as well
    // as without effect.
    EXPECT_EQ(soundsPlayed("knockout.aifc"), 0);
}

TEST_F(ActorStates, ActorsOnABossLevelAreNeverStunned) {
    // Must come before the zombie is built, since the actor already carries its boss level flag
    // when `zombie` returns. The fixture's setup puts the dry level back for the next test.
    GameState::sharedState()->currentLevelNumber = 209;
    auto z = zombie();
    EXPECT_TRUE(z->_isBossLevel);
    z->stunActor(StunReasonExplosion);
    EXPECT_FALSE(z->_isStunned);
}

TEST_F(ActorStates, FreezeTintsAndBreaksArmourElectrocutionDoesNotTint) {
    auto bare = zombie();
    auto limb = GNUtils::createSprite("limb.png");
    // Attached before the freeze so that the tint has a sprite to reach. The check below compares
    // pointers: the limb uses the actor's own tint state, not a copy.
    bare->_upperBodyContainer->addChild(limb.get());
    bare->freezeActor();
    EXPECT_TRUE(bare->_isFrozen && bare->_wasFrozen && bare->_isImmobilized);
    EXPECT_EQ(bare->_immobilizingEquipment, EquipmentIdFreezerGun);
    EXPECT_EQ(limb->shaderState(), bare->_tintShaderState);
    EXPECT_TRUE(bare->_tintShaderState->hasUniform("tintColor"));
    // Without armour points neither armour callback is made, not even with an amount of zero.
    EXPECT_TRUE(bare->armourDamage.empty());
    EXPECT_EQ(bare->armourBroken, 0);

    auto armoured = zombie();
    armoured->_armorHitPoints = 5;
    armoured->_wearsArmor = true;
    armoured->freezeActor();
    // Freezing takes all the armour at once: the damage reported is the 5 points that were left,
    // followed by one break, and the points end at zero.
    EXPECT_EQ(armoured->armourDamage, std::vector<int>{5});
    EXPECT_EQ(armoured->armourBroken, 1);
    EXPECT_EQ(armoured->_armorHitPoints, 0);
    EXPECT_TRUE(armoured->_armorBrokenByEffect);
    EXPECT_FALSE(armoured->_wearsArmor);

    auto shocked = zombie();
    auto other = GNUtils::createSprite("limb.png");
    shocked->_upperBodyContainer->addChild(other.get());
    shocked->_armorHitPoints = 2;
    shocked->electrocute();
    // Electrocution also sets the frozen flag, so code that asks only about freezing matches a
    // shocked actor too. The immobilizing equipment tells the two apart, and so does the untinted
    // sprite.
    EXPECT_TRUE(shocked->_isElectrocuted && shocked->_wasElectrocuted && shocked->_isFrozen);
    EXPECT_EQ(shocked->_immobilizingEquipment, EquipmentIdTeslaGun);
    EXPECT_EQ(other->shaderState(), nullptr);
    EXPECT_EQ(shocked->armourDamage, std::vector<int>{2});
    // The end of the shock clears only the current flag of the two electrocution flags. The actor
    // stays frozen, so the freeze has to be ended separately.
    shocked->electrocutingEnded();
    EXPECT_FALSE(shocked->_isElectrocuted);
    EXPECT_TRUE(shocked->_wasElectrocuted && shocked->_isFrozen);
}

TEST_F(ActorStates, RisingFromAHoleEndsAtEightTenthsAndFreesTheHole) {
    auto z = zombie();
    auto point = hole(engine::Vec2(300, 20));
    z->spawnFromGroundAtSpawnPoint(point);
    EXPECT_TRUE(z->_isSpawning && z->_isRisingFromGround);
    EXPECT_EQ(z->_spawnPoint, point);
    EXPECT_EQ(z->_groundRisePosition, engine::Vec2(300, 20));
    // The pose that stands at the hole's spawn offset.
    EXPECT_NEAR(z->_groundRiseRatio, 0.549f, 1e-3f);
    // Either of two sounds may be picked; adding the counts checks that exactly one played without
    // depending on the choice.
    EXPECT_EQ(soundsPlayed("zombie_rising_from_mud_01.aifc") + soundsPlayed("zombie_rising_from_mud_02.aifc"), 1);

    // Gives the body some speed first, so that the zero velocity checked at the end is the work of
    // the finished rise.
    z->_body->SetLinearVelocity(b2Vec2(1, 1));
    z->updateGroundRisePose(0.2f);
    EXPECT_TRUE(z->_isRisingFromGround);
    // The first step brings the ratio from about 0.549 to 0.749, short of the end. The second
    // would reach 0.949, but the ratio is held at 0.8 and the rise finishes.
    z->updateGroundRisePose(0.2f);
    EXPECT_FLOAT_EQ(z->_groundRiseRatio, 0.8f);
    EXPECT_FALSE(z->_isSpawning || z->_isRisingFromGround);
    EXPECT_EQ(z->poseResets, 1);
    EXPECT_TRUE(z->_groundLiftoffTimerRunning);
    // The hole is released and the actor's pointer to it dropped together, so another spawn can
    // use the hole while this actor lives on.
    EXPECT_FALSE(point->_isOccupied);
    EXPECT_EQ(z->_spawnPoint, nullptr);
    EXPECT_EQ(z->_body->GetLinearVelocity(), b2Vec2(0, 0));
    EXPECT_FALSE(z->_hasDecayed);
}

TEST_F(ActorStates, ARiseOrSinkThatGoesBackIntoTheGroundRemovesTheActor) {
    auto withHole = zombie();
    auto point = hole(engine::Vec2(0, 0));
    withHole->spawnFromGroundAtSpawnPoint(point);
    // A negative step drives the pose back down. From about 0.549 it falls below zero, which
    // counts as vanishing: the hole is reported and freed, and the actor decays.
    withHole->updateGroundRisePose(-1);
    EXPECT_EQ(withHole->disappearedTo, point);
    EXPECT_FALSE(point->_isOccupied);
    EXPECT_TRUE(withHole->_hasDecayed);
    EXPECT_FALSE(withHole->hasFrameUpdate());

    auto withoutHole = zombie();
    withoutHole->updateGroundRisePose(-1);
    // With no hole there is no point to report, yet the actor still decays, exactly once.
    EXPECT_EQ(withoutHole->disappearedTo, nullptr);
    EXPECT_EQ(withoutHole->decays, 1);

    auto sinking = zombie();
    sinking->_spawnPoint = hole(engine::Vec2(0, 0));
    sinking->updateGroundHidePose(0.6f);
    EXPECT_FALSE(sinking->_hasDecayed);
    // Two steps of 0.6 make 1.2, but the ratio stops at 1. Reaching that limit removes the actor;
    // the first step alone does not.
    sinking->updateGroundHidePose(0.6f);
    EXPECT_FLOAT_EQ(sinking->_groundRiseRatio, 1);
    EXPECT_NE(sinking->disappearedTo, nullptr);
    EXPECT_TRUE(sinking->_hasDecayed);
}

TEST_F(ActorStates, DeathStopsTheActorOnceAndDecaysAfterFourSeconds) {
    auto z = zombie();
    z->stunActor(StunReasonExplosion);
    // A leftover running offset, set so that the test can see death clear it.
    z->spriteOffsetYFromRunning = 3;
    z->actorDied();
    EXPECT_TRUE(z->_isDead);
    EXPECT_FALSE(z->_isStunned);
    EXPECT_EQ(z->_hitPoints, 0);
    EXPECT_FLOAT_EQ(z->spriteOffsetYFromRunning, 0);
    // Frame updates stop at death, so the decay that follows cannot depend on them.
    EXPECT_FALSE(z->hasFrameUpdate());
    harness.stepSeconds(3.9f);
    // A second death just before the decay is due. The actor still decays 0.2 seconds later, 4.1
    // seconds after the first death, so the repeated call neither restarts the wait nor adds a
    // second decay.
    z->actorDied();
    EXPECT_FALSE(z->_hasDecayed);
    harness.stepSeconds(0.2f);
    EXPECT_TRUE(z->_hasDecayed);
    EXPECT_EQ(z->decays, 1);
}

TEST_F(ActorStates, ACaughtActorGoesStillInTheCageAfterItsLift) {
    auto z = zombie();
    auto point = hole(engine::Vec2(0, 0));
    z->_spawnPoint = point;
    // A slowed actor, so that the return to a multiplier of 1 on being caught is visible.
    z->_speedMultiplier = 0.4f;
    z->stunActor(StunReasonExplosion);
    z->catchOnNetOrTrap();
    EXPECT_TRUE(z->_caughtOnNetOrTrap);
    EXPECT_FLOAT_EQ(z->_speedMultiplier, 1);
    EXPECT_FALSE(z->_isStunned);
    EXPECT_FALSE(point->_isOccupied);

    // Fills the list with two null pointers, so the lift also has to cope with rope pieces that
    // hold no joint data.
    z->_ropePieces.resize(2);
    z->liftedToCage();
    EXPECT_TRUE(z->_liftedToCage);
    EXPECT_TRUE(z->_ropePieces.empty());
    // The checks at 1.3 and 1.5 seconds bracket the end of the lift: the actor is still on its way
    // at the first and still in the cage at the second.
    harness.stepSeconds(1.3f);
    EXPECT_FALSE(z->_reachedCageFinalPosition);
    harness.stepSeconds(0.2f);
    EXPECT_TRUE(z->_reachedCageFinalPosition);
    EXPECT_FALSE(z->hasFrameUpdate());

    z->actorDeletedOrPutInShip();
    EXPECT_EQ(z->_catchingBody, nullptr);
    EXPECT_EQ(z->_harpoon, nullptr);
}

TEST_F(ActorStates, EventsCarryTheSerialAndTheSender) {
    auto first = zombie();
    auto second = zombie();
    // Serials come from a shared counter that grows by one per actor, and the counter equals the
    // newest serial. Events rely on this, because the serial is part of their name.
    EXPECT_EQ(second->_serialNumber, first->_serialNumber + 1);
    EXPECT_EQ(Actor::actorCount, second->_serialNumber);

    std::vector<std::pair<Actor*, float>> heard;
    auto listener = GNUtils::addCustomEventListenerCallWithEventCustom(
        "MADE_NOISE" + std::to_string(second->_serialNumber), [&](engine::CustomEvent* event) {
            auto* data = static_cast<Actor::ActorData*>(event->userData());
            // The data is read inside the callback, while the event is being delivered; only the
            // raw pointer and the distance are kept.
            heard.emplace_back(data->actor.get(), data->hearingDistance);
        });
    first->makeNoiseWithHearingDistance(300);
    // Both actors make the same noise, but the listener's name ends in the second one's serial, so
    // only that one arrives.
    second->makeNoiseWithHearingDistance(300);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, second.get());
    EXPECT_FLOAT_EQ(heard[0].second, 300);

    // Leaving a masked container on rising sends the container switch with no hearing distance.
    int switches = 0;
    auto switcher = GNUtils::addCustomEventListenerCallWithEventCustom(
        "EVENT_SWITCH_CONTAINER" + std::to_string(first->_serialNumber), [&](engine::CustomEvent* event) {
            auto* data = static_cast<Actor::ActorData*>(event->userData());
            EXPECT_FLOAT_EQ(data->hearingDistance, 0);
            ++switches;
        });
    // The first call is made outside a masked container and must send nothing; only the second,
    // with the flag set, adds to the count.
    first->actorRisenFromTheGround();
    first->_inMaskedContainer = true;
    first->actorRisenFromTheGround();
    EXPECT_EQ(switches, 1);
}

TEST_F(ActorStates, AnActorNotHeldByASharedPointerSendsNothing) {
    testing_support::LogCapture log;
    // Lives on the stack, so no shared pointer owns it. The event data carries a shared pointer to
    // its sender, which cannot be had here, so the noise is dropped with a log message.
    Humanoid loose;
    ASSERT_TRUE(loose.init());
    int heard = 0;
    auto listener = GNUtils::addCustomEventListenerCallWithVoid(
        "MADE_NOISE" + std::to_string(loose._serialNumber), [&] { ++heard; });
    loose.makeNoiseWithHearingDistance(100);
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(log.contains("not held by a shared pointer"));
}

TEST_F(ActorStates, PauseReachesEveryDescendantAndTheEntryFadesOnlyVisibleChildren) {
    auto z = zombie();
    auto hidden = GNUtils::createSprite("hidden.png");
    hidden->setVisible(false);
    // A value that is neither 0 nor 255, so that any fade touching this sprite would show.
    hidden->setOpacity(90);
    z->_upperBodyContainer->addChild(hidden.get());
    auto nested = GNUtils::createSprite("nested.png");
    z->_upperBodyContainer->addChild(nested.get());
    // A visible node inside a hidden one still fades; nodes four levels down are not touched.
    auto insideHidden = GNUtils::createSprite("inside.png");
    hidden->addChild(insideHidden.get());
    auto deep = GNUtils::createSprite("deep.png");
    insideHidden->addChild(deep.get());

    z->spawnFromBackground();
    EXPECT_TRUE(z->_isSpawning);
    EXPECT_EQ(nested->opacity(), 0);
    EXPECT_EQ(hidden->opacity(), 90);
    EXPECT_EQ(insideHidden->opacity(), 0);
    EXPECT_EQ(deep->opacity(), 255);
    // Longer than the entry fade, which brings the faded nodes back to full opacity and ends the
    // spawning state.
    harness.stepSeconds(0.6f);
    EXPECT_FALSE(z->_isSpawning);
    EXPECT_EQ(nested->opacity(), 255);
    EXPECT_EQ(hidden->opacity(), 90);
    EXPECT_EQ(insideHidden->opacity(), 255);

    // Paused, a tween on a grandchild stands still.
    nested->setOpacity(0);
    nested->run(engine::act::fadeTo(0.5f, 255));
    z->gamePaused();
    // The tween lasts 0.5 seconds and would be over by now if it ran. An opacity still at 0 shows
    // that the pause reached a node below the actor's direct children.
    harness.stepSeconds(0.6f);
    EXPECT_EQ(nested->opacity(), 0);
    z->gameResumed();
    harness.stepSeconds(0.6f);
    EXPECT_EQ(nested->opacity(), 255);
}

TEST_F(ActorStates, WithoutTheStarPictureAStunShowsNoStars) {
    // Strict lookup is on only while the zombie is built, so that the star picture counts as
    // absent; it is turned off again before anything else is created.
    engine::FrameCache::shared().setStrict(true);
    engine::FrameCache::shared().registerFrame("empty.png", engine::Size(2, 2));
    auto z = zombie();
    engine::FrameCache::shared().setStrict(false);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->_stunStar1, nullptr);
    z->stunActor(StunReasonExplosion);
    // Longer than the longest stun of 299 frames, so the countdown passes every point where a star
    // would shrink, with no star there, and still ends the stun.
    frames(320);
    EXPECT_FALSE(z->_isStunned);
}
