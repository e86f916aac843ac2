// The player's hits, stuns and respawn: it never dies in a hunt; at zero hit points it is refilled, shrunk away,
// parked far above the level and brought back at its starting point, immune for 4 s.

#include "actors/Player.h"

#include "app/DebugVariables.h"
#include "app/DravikUtil.h"
#include "app/GNUtils.h"
#include "engine/actions/Actions.h"
#include "hud/ChallengeIndicator.h"
#include "hud/Controls.h"
#include "levels/LevelInfo.h"
#include "state/ChallengeTypes.h"
#include "state/GameData.h"
#include "weapons/Bullet.h"

#include <cmath>

namespace {

// Counted in ticks by playerTick, which turns the limbs white when it finds 1: set to 7, the red
// goes on the seventh tick.
constexpr int kHitFlashSteps = 7;
constexpr float kShortStunFrames = 90;
constexpr float kStunFrames = 120;
constexpr float kWaitingHeight = 1300; // px, far above the play area
constexpr float kShrinkSeconds = 0.1f;
constexpr float kWaitSeconds = 1.4f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kImmuneSeconds = 4.0f;
const engine::Color3B kHitRed(255, 0, 0);

} // namespace

void Player::damageDone(int damage) {
    if (!_vulnerable) return;
    // Only a hit that leaves hit points flashes red; one that brings them to zero goes straight to
    // the respawn.
    if (_hitPoints > damage) {
        changeColorForPlayer(kHitRed);
        _damageFlashFrames = kHitFlashSteps;
    }
    // Taken before the base call so that the respawn starts only on the hit that crosses from
    // above zero to zero or below.
    const bool alive = _hitPoints > 0;
    HumanoidWithGuns::damageDone(damage);
    if (alive && _hitPoints <= 0) immortalActorHitpointsHitZero();
}

void Player::bulletHitAtPosition(const engine::Vec2& position, const std::shared_ptr<Bullet>& bullet) {
    // The bullet's own damage is overwritten before the base class sees it, so weapons make no
    // difference here. With 100 maximum hit points it is ceil(33.3 + 1) = 35, and three such hits
    // add up to more than the full 100.
    if (bullet) bullet->_damage = bullet->_damageLeft = std::ceil(static_cast<float>(_maxHitPoints) * 0.333f + 1);
    HumanoidWithGuns::bulletHitAtPosition(position, bullet);
}

void Player::meleeHitReceived(bool pushedRight, int value) {
    HumanoidWithGuns::meleeHitReceived(pushedRight, value);
    if (!DebugVariables::sharedVariables()->meleeHitsHurtPlayer) return;
    // This returns at once for a player already stunned, so the assignment below is what lengthens
    // a running stun: 20 frames left become 120.
    stunActor(StunReasonMelee);
    // A melee hit leaves a stunned player as long to go on every world, a running stun included. A player left
    // unstunned gets no length: the upper body leans by it every frame.
    if (_isStunned) _stunFramesLeft = kStunFrames;
}

void Player::stunActor(StunReasons reason) {
    if (_isStunned) return;
    HumanoidWithGuns::stunActor(reason);
    // The base class may turn the stun down; then no score, face or length may follow.
    if (!_isStunned) return;
    // Stuns from level hazards do not count towards the challenge.
    if (reason != StunReasonLevelHazard) {
        auto gameData = GameData::sharedData();
        if (gameData->shouldAddChallengeIconForStunnedByZombie()) sendDuplicateChallengeIconToHud();
        gameData->increaseChallengeScoreBy(1, ChallengeTypeGetStunned, ChallengeSubTypes(0));
    }
    makeFace(kFaceStunned);
    const WorldThemes theme = _levelInfo ? _levelInfo->theme : WorldThemeSwamp;
    // Without level info the theme falls back to the swamp, which gives the long stun.
    _stunFramesLeft = theme == WorldThemeCity || theme == WorldThemeLagoon ? kShortStunFrames : kStunFrames;
}

void Player::stunEnded() {
    // Brings back the icon that sendDuplicateChallengeIconToHud hid when the stun began.
    if (_challengeIndicator && GameData::sharedData()->shouldAddChallengeIconForStunnedByZombie()) {
        _challengeIndicator->showIcon();
    }
    HumanoidWithGuns::stunEnded();
}

// The steps overlap on timers: shrunk after 0.1 s, moved to the start about 1.4 s later, full size
// 0.2 s after that. About 2.3 s of the immunity are then left for play.
void Player::immortalActorHitpointsHitZero() {
    _hitPoints = _maxHitPoints;
    _vulnerable = false;
    after("delayed_invicibility_ended", kImmuneSeconds, [this](float) { invincibilityEnded(); });
    using namespace engine::act;
    run(sequence({scaleTo(kShrinkSeconds, 0.1f), call([this] { resetToWaitingPosition(); })}));
    // Sent at once, while the player is only starting to shrink and has not yet been moved.
    GNUtils::dispatchCustomEvent("EVENT_PLAYER_SPAWNED_AGAIN", this);
}

void Player::invincibilityEnded() {
    setVisible(true);
    _vulnerable = true;
}

void Player::resetToWaitingPosition() {
    teleportToPosition(engine::Vec2(position().x, kWaitingHeight));
    setSpeed(b2Vec2(0, 0));
    after("delayed_reset_to_start", kWaitSeconds, [this](float) { resetToStartingPosition(); });
}

void Player::resetToStartingPosition() {
    run(engine::act::scaleTo(kGrowSeconds, 1.0f));
    teleportToPosition(_startingPosition);
    // Speed is cleared a second time because the body may have gathered some during the wait above
    // the level.
    setSpeed(b2Vec2(0, 0));
}

void Player::actorDied() {
    HumanoidWithGuns::actorDied();
    if (auto controls = getControls()) controls->hideAndDisableEverything();
}

void Player::changeColorForPlayer(const engine::Color3B& colour) {
    const engine::Color3B tint = DravikUtil::colorFromccc3(colour);
    for (engine::Sprite* limb : {_torsoSprite.get(), _headHolder.get(), _upperArmSprite1.get(), _forearmSprite1.get(),
                                 _upperArmSprite2.get(), _forearmSprite2.get(), _legSprite1.get(), _legSprite2.get(),
                                 _footSprite1.get(), _footSprite2.get()}) {
        if (limb) limb->setColour(tint);
    }
}
