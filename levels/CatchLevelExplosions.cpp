/*
 * Handles a blast in two steps: its effect on the player at once, its pictures later.
 * addExplosionAtPosition plays the sound, stuns and throws back a player within reach, and puts
 * the blast into _pendingExplosions. createPossibleExplosionsAfterSolve empties that queue and
 * draws each blast, a normal one with a ring of spikes. Both steps cast rays with the same
 * callback, so ground that shields the player also shortens spikes.
 */
#include "levels/CatchLevel.h"

#include "actors/Player.h"
#include "app/Allocators.h"
#include "app/DravikMathUtil.h"
#include "app/SoundPlayer.h"
#include "engine/actions/Actions.h"
#include "gameplay/Box2dHelper.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/RayCastCallbackForExplosions.h"

#include <cmath>

namespace {
constexpr float kPlayerBlastReach = 200; // px, included
// Lines to the player at his feet and, when that is cut, higher up (px above his position).
constexpr float kLowBlastLine = 10, kHighBlastLine = 60;
constexpr float kBlastPush = 6, kBlastLift = 12; // m/s
// Spikes: their count, the longest one and how much shorter one may be (px); cut below this share they vanish.
constexpr int kSpikeCount = 18;
// Lengths therefore run from 170 to 240 px.
constexpr float kSpikeLength = 240, kSpikeLengthSpread = 70;
// Applied to either side. Spikes stand 20 degrees (0.35 rad) apart, so two neighbours can just
// cross when they are turned fully towards each other.
constexpr double kSpikeAngleJitter = 0.2; // rad
constexpr float kSpikeLeastShare = 0.3f;
constexpr float kSpikeLife = 0.15f, kSpikeLifeSpread = 0.15f; // s
// The player's jump-frame counter after a knock-back.
constexpr int kKnockBackJumpFrames = 10;
constexpr double kPi = 3.14159265358979323846;

float unitDraw() { return DravikMathUtil::randomFloatFrom(0, 1); }
} // namespace

// The push is added to the sideways speed, whereas the lift replaces the upward speed: a player
// running right at 4 m/s who gets a push of -6 and a lift of 12 leaves at (-2, 12). The jump state
// and animation are set even if there is no movable body.
void CatchLevel::knockPlayerBack(Player& player, float push, float lift) {
    player._jumpPending = true;
    player._jumpStarted = false;
    player.showJumpingAnimation();
    player.jumpCounter = kKnockBackJumpFrames;
    if (player._body && player._body->GetType() != b2_staticBody) {
        player._body->SetLinearVelocity(b2Vec2(player._body->GetLinearVelocity().x + push, lift));
        player._body->SetAwake(true);
    }
}

bool CatchLevel::sendExplosionRayCastFromPosition(const engine::Vec2& from, const engine::Vec2& to) {
    // A ray of no length (a blast at the player's own point) is not cast and counts as clear.
    RayCastCallbackForExplosions ground;
    Box2dHelper::rayCast(_world, &ground, Box2dHelper::toMeters(from), Box2dHelper::toMeters(to));
    return !ground.blocked();
}

// Only a normal blast can hurt the player; the other kind plays its own sound and is queued for
// drawing.
void CatchLevel::addExplosionAtPosition(const engine::Vec2& position, bool normal) {
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile(
        normal ? "wpn_grenade_explosion.aifc" : "plutonium_explosion.aifc", 1.0f);
    auto player = getMainCharacter();
    // Reach is measured between the two plain positions, before the ray's start is raised.
    if (normal && player && position.distance(player->position()) <= kPlayerBlastReach) {
        const engine::Vec2 at = player->position();
        const engine::Vec2 from(position.x, position.y + kLowBlastLine);
        // The higher line is cast only when the lower one is blocked. With both at height 100, the
        // lines run from 110 to 110 and from 110 to 160, so a low step does not shield the player
        // but a tall wall does.
        if (sendExplosionRayCastFromPosition(from, engine::Vec2(at.x, at.y + kLowBlastLine)) ||
            sendExplosionRayCastFromPosition(from, engine::Vec2(at.x, at.y + kHighBlastLine))) {
            if (auto front = FrontGraphicsHolder::sharedHolder()) front->addPlayerHitAnimationToPosition(at, nullptr);
            player->stunActor(StunReasonExplosion);
            // The push leads away from the blast; at equal x the player goes right.
            knockPlayerBack(*player, position.x > at.x ? -kBlastPush : kBlastPush, kBlastLift);
        }
    }
    // Queued whether or not the player was hit.
    _pendingExplosions.push_back(PendingExplosion{position, normal});
}

// Takes the newest blast first. Each one is copied before pop_back, because a reference into the
// vector would no longer be valid afterwards. Without a graphics holder the queue is still
// emptied, so old blasts do not pile up and appear later.
void CatchLevel::createPossibleExplosionsAfterSolve() {
    auto front = FrontGraphicsHolder::sharedHolder();
    while (!_pendingExplosions.empty()) {
        const PendingExplosion blast = _pendingExplosions.back();
        _pendingExplosions.pop_back();
        if (!front) continue;
        if (!blast.normal) {
            front->addPlutoniumExplosionGraphicsWithPosition(blast.position);
            continue;
        }
        const engine::Vec2 centre(blast.position.x, blast.position.y + kLowBlastLine);
        for (int i = 0; i < kSpikeCount; ++i) addExplosionSpike(*front, centre, i);
        front->addExplosionGraphicsWithPosition(blast.position);
    }
}

// The index sets the direction: before jitter, 0 points right and 9 of 18 points left. Ground on
// the way shortens the spike or removes it.
void CatchLevel::addExplosionSpike(FrontGraphicsHolder& front, const engine::Vec2& centre, int index) {
    // All three draws come first: a spike whose picture cannot be made still takes its share of the stream.
    const float r1 = unitDraw();
    const float r2 = unitDraw();
    const float r3 = unitDraw();
    auto spike = gn_vantic_allocator<engine::Sprite>::wrap(engine::Sprite::createWithFrameName("explosion_spike_1.png"));
    if (!spike) return;
    // The fixed point lies near the right end of the picture, so most of the spike trails back
    // towards the centre while that point travels outwards.
    spike->setAnchorPoint(engine::Vec2(0.88f, 0.5f));
    spike->setPosition(centre);
    front.addBatchNodeItem(spike);
    const float length = kSpikeLength - kSpikeLengthSpread * r2;
    const double angle = double(index) / kSpikeCount * 2 * kPi + kSpikeAngleJitter * (2.0 * r1 - 1);
    spike->setRotation(static_cast<float>(-angle * 180 / kPi));
    const engine::Vec2 direction(static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle)));
    engine::Vec2 end = centre + direction * length;
    RayCastCallbackForExplosions ground;
    Box2dHelper::rayCast(_world, &ground, Box2dHelper::toMeters(centre), Box2dHelper::toMeters(end));
    float share = 1;
    // Ground halfway along a 200 px spike gives a share of 0.5: it travels 100 px and its scales
    // are halved. At a share of 0.25 it is taken out again, which is needed because it has already
    // been added to the holder.
    if (ground.blocked()) {
        share = ground._fraction;
        end = centre + direction * (share * length);
        if (share < kSpikeLeastShare) {
            spike->removeFromParent();
            return;
        }
    }
    // Starts with no length so that the first scaling makes it shoot out.
    spike->setScaleX(0);
    const float life = kSpikeLife + kSpikeLifeSpread * r3;
    using namespace engine::act;
    // The three parallel branches each last exactly one life, so removeSelf comes when all have
    // ended. With a life of 0.2 s the spike grows until 0.1 s, then shrinks, and fades from 0.14 s
    // on while it moves the whole time.
    spike->run(sequence({together({sequence({delay(0.7f * life), fadeTo(0.3f * life, 0)}),
                                   sequence({sineOut(scaleTo(0.5f * life, share, share)),
                                             sineIn(scaleTo(0.5f * life, 0.4f * share, 0.2f * share))}),
                                   sineOut(moveTo(life, end))}),
                         removeSelf()}));
}
