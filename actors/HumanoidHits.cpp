// What a weapon does to a humanoid: harpoon holds, bounces and gentle sticks, darts, tesla and freezer shots, and
// breakable armour.
#include "actors/Humanoid.h"

#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/SoundPlayer.h"
#include "engine/actions/Actions.h"
#include "gameplay/Box2dHelper.h"
#include "hud/FrontGraphicsHolder.h"
#include "state/GameData.h"
#include "weapons/Bullet.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPlayerTeam = 1;
// The hit effects' kinds: an actor, armour sparks, the player.
constexpr int kEffectActor = 1;
constexpr int kEffectArmor = 3;
constexpr int kEffectPlayer = 4;
// QuietHold and Hold catch the actor, StuckGently leaves it free with the harpoon in it, and
// Bounce goes to the switch's default case.
enum HarpoonOutcome { QuietHold = 0, Hold = 1, Bounce = 2, StuckGently = 3 };
// The collision of a knocked actor's bodies.
constexpr uint16_t kKnockedCategory = 0x0020;
constexpr uint16_t kKnockedMask = 0x2600;
// Applies to the actor's share of the harpoon's speed, see knockWithHarpoon.
constexpr float kKnockSpeedCap = 200; // px/s
constexpr float kKnockFactor = 10;
constexpr float kPushAwaySpeed = 3; // m/s
constexpr int kBossHitFrames = 60;
// The shooter's face when a boss's armour takes the harpoon.
constexpr int kShooterFaceOnBossArmor = 6;
constexpr int kArmoredTemplate = 41;
constexpr float kDartDepth = 5; // px along the dart
const engine::Color3B kArmorFlash(255, 100, 100);
const engine::Color3B kArmorRestored(255, 255, 255);

void playSound(const char* file, float volume) {
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile(file, volume);
}

} // namespace

// Hit points stop at zero, and a humanoid already at zero is left unchanged.
void Humanoid::damageDone(int damage) {
    if (_hitPoints > 0) _hitPoints = std::max(_hitPoints - damage, 0);
}

// --- harpoons ------------------------------------------------------------------------------------------------------------

int Humanoid::harpoonOutcome(Bullet& harpoon, int requested) {
    // A requested bounce costs neither side anything.
    if (requested == Bounce) return Bounce;
    const float damage = harpoon._damageLeft;
    int outcome = requested;
    // Damage above the hit points leaves the requested outcome as it is, so QuietHold can come out
    // of this method just in that case. Equal damage turns it into Hold.
    if (damage <= 0) {
        outcome = Bounce;
    } else if (damage == static_cast<float>(_hitPoints)) {
        outcome = Hold;
    } else if (damage < static_cast<float>(_hitPoints)) {
        // The actor survives this hit, so the harpoon sticks without catching it, unless the debug
        // setting forces a hold.
        outcome = DebugVariables::sharedVariables()->weaponHitKind != 0 ? Hold : StuckGently;
    }
    // A spent harpoon deals nothing (it never heals).
    const int dealt = std::max(0, static_cast<int>(std::min(damage, static_cast<float>(_hitPoints))));
    // The same amount leaves both sides, cut to whole points. Damage 5 against 2 hit points leaves
    // 0 and 3; damage 2.5 against 5 leaves 3 and 0.5.
    damageDone(dealt);
    harpoon._damageLeft -= static_cast<float>(dealt);
    return outcome;
}

// Settles the outcome in steps, each able to override the one before: damage against hit points,
// then the forced visible hold, then armour, then a boss's armour points. The switch acts on the
// final value. The hit is relative to the actor, with the head above _headHeight. A humanoid
// already held or frozen ignores further harpoons.
void Humanoid::weaponHitAtPosition(const engine::Vec2& hit, const std::shared_ptr<Bullet>& bullet, int outcome) {
    if (!bullet || _isHarpooned || _isFrozen) return;
    Bullet& harpoon = *bullet;
    int o = harpoonOutcome(harpoon, outcome);

    int effect = _team == kPlayerTeam ? kEffectPlayer : kEffectActor;
    const bool head = hit.y > _headHeight;
    if (o == QuietHold && _harpoonHitAlwaysShown) o = Hold;
    const bool onHelmet = head && _hasHelmet;
    const bool onBodyArmor = _hasBodyArmor && !head;
    // Armour covering the spot turns any outcome into a bounce with sparks. A helmet covers the
    // head, body armour the rest, and _wearsArmor both.
    if (onHelmet || onBodyArmor || _wearsArmor) {
        effect = kEffectArmor;
        o = Bounce;
    }
    // Leaves out _wearsArmor on purpose of the default case below: helmet and body armour push
    // even a stuck harpoon away, worn armour just a loose one.
    const bool armorBounce = onHelmet || onBodyArmor;
    if (head && !_hasHelmet) wasShotInHeadWithWeapon();

    // A boss loses one armour point per harpoon, whatever the damage. From 3 to 2 the harpoon
    // sticks gently, even if a bounce was chosen above; from 1 to 0 the outcome chosen above
    // stands.
    if (_isBoss && _armorHitPoints >= 1) {
        --_armorHitPoints;
        if (_armorHitPoints >= 1) {
            armorDamageDone(1);
            o = StuckGently;
        }
        if (auto shooter = harpoon._shooter.lock()) shooter->makeFace(static_cast<FaceTypes>(kShooterFaceOnBossArmor));
    }

    // The speed has to be read before the switch, since a Hold sets the harpoon's velocity to
    // zero.
    b2Body* body = harpoon._body;
    const float speed = body ? body->GetLinearVelocity().Length() : 0;
    _lastHitFromRight = hit.x >= 0;
    // 2 m/s and faster counts as full strength, 0.4 m/s and slower, or no body, as 0.2.
    _lastHitStrength = std::clamp(speed * 0.5f, 0.2f, 1.0f);

    auto front = FrontGraphicsHolder::sharedHolder();
    auto self = std::static_pointer_cast<Actor>(shared_from_this());
    switch (o) {
    case QuietHold:
        // Unlike Hold, this shows no bullet effect, leaves the harpoon its velocity and marks the
        // side with 2 in place of 0 or 1.
        _harpoonHeldQuietly = true;
        _harpoon = bullet;
        _harpoonHitSide = 2;
        ++harpoon._hitCount;
        _immobilizingEquipment = harpoon._weaponId;
        actorHarpooned();
        _harpoonAnchor = engine::Vec2(0, std::max(hit.y, _bodyOffsetY));
        requestHarpoonHold(harpoon);
        showHarpoonHit(bullet, head);
        knockWithHarpoon(harpoon, false);
        break;
    case Hold: {
        if (front) front->bulletHit(effect, bullet, harpoon.position(), harpoon.rotation(), self);
        _harpoonStruck = true;
        _harpoon = bullet;
        // A hit at exactly x = 0 counts as the facing side in both directions.
        const bool facingSide = (hit.x >= 0 && _facingRight) || (hit.x <= 0 && !_facingRight);
        _harpoonHitSide = facingSide ? 1 : 0;
        ++harpoon._hitCount;
        _immobilizingEquipment = harpoon._weaponId;
        actorHarpooned();
        // The anchor lies on the centre line, between the body's bottom and 6 px under its top.
        // With an offset of 10 and a height of 40, a hit at 60 is anchored at 44 and one at 5 at
        // 10. The outer max keeps the range valid for a body lower than 6 px.
        const float highest = std::max(_bodyOffsetY, _bodyOffsetY + _bodyHeight - 6);
        _harpoonAnchor = engine::Vec2(0, std::min(std::max(hit.y, _bodyOffsetY), highest));
        requestHarpoonHold(harpoon);
        showHarpoonHit(bullet, head);
        knockWithHarpoon(harpoon, true);
        break;
    }
    case StuckGently:
        if (front) front->bulletHit(effect, bullet, harpoon.position(), harpoon.rotation(), self);
        // actorHarpooned is not called here, so the limbs keep their IK and later harpoons are
        // still handled.
        _harpoonStruck = _harpoonStuckGently = true;
        _harpoon = bullet;
        harpoon.stuckGentlyToActor();
        // The hunt's step pins the tip into the body after the physics step.
        _gripAttachPending = _gripAtTip = true;
        harpoon.bounceFromSurface();
        if (_isBoss) playSound("boss_zombie_hit.ogg", 1.0f);
        if (!harpoon._stuck) pushHarpoonAway(harpoon);
        showHarpoonHit(bullet, head);
        break;
    default:
        if (effect == kEffectArmor && front) {
            front->bulletHit(kEffectArmor, bullet, harpoon.position(), harpoon.rotation(), self);
        }
        harpoon.bounceFromSurface();
        if (armorBounce || !harpoon._stuck) pushHarpoonAway(harpoon);
        break;
    }
}

// Sets requests without touching the physics world. The grip is marked as not at the tip, the
// opposite of a gentle stick.
void Humanoid::requestHarpoonHold(const Bullet& harpoon) {
    // The hunt's step turns the hold into a catch, ties the rope (harpoons with one) and pins the shaft.
    _harpoonHitPending = true;
    const int kind = harpoon._weaponId;
    _ropeAttachPending = kind == EquipmentIdHarpoon1 || kind == EquipmentIdHarpoon2 || kind == EquipmentIdHarpoon3 ||
                         kind == EquipmentIdBossHarpoon;
    _gripAttachPending = true;
    _gripAtTip = false;
}

void Humanoid::showHarpoonHit(const std::shared_ptr<Bullet>& harpoon, bool head) {
    auto front = FrontGraphicsHolder::sharedHolder();
    auto self = std::static_pointer_cast<Actor>(shared_from_this());
    if (_isBoss) {
        // For a boss the effect is placed at the physics body, or at the harpoon's own position
        // when it has no body.
        const engine::Vec2 at = harpoon->_body ? Box2dHelper::toPixels(harpoon->_body->GetPosition()) : harpoon->position();
        if (front) front->addBossZombieHitAnimation(at, harpoon->rotation(), self);
        _bossHitSettled = false;
        _bossHitFrames = kBossHitFrames;
    } else if (front) {
        front->addZombieHitAnimation(harpoon->_weaponId, harpoon->position(), harpoon->rotation(), self, head);
    }
}

// Hands half of the harpoon's velocity to the actor and moves its bodies to the knocked collision
// filter. Without a harpoon body nothing happens, the filter included.
void Humanoid::knockWithHarpoon(Bullet& harpoon, bool stopHarpoon) {
    b2Body* body = harpoon._body;
    if (!body) return;
    // The product is a new vector, so it keeps the value when the next line stops the harpoon.
    const b2Vec2 v = 0.5f * body->GetLinearVelocity();
    if (stopHarpoon && body->GetType() != b2_staticBody) body->SetLinearVelocity(b2Vec2(0, 0));
    const float speed = v.Length() * kPixelsPerMeter;
    // Above the cap the factor shrinks as the speed grows, so speed times factor stays at 2000.
    // 400 px/s gives 5; 200 px/s or less gives 10.
    _maxSpeedFactor = speed > kKnockSpeedCap ? kKnockSpeedCap / speed * kKnockFactor : kKnockFactor;
    addSpeed(v);
    for (b2Body* own : {_torsoBody, _body}) Box2dHelper::changeBodyFilterBits(own, kKnockedCategory, kKnockedMask);
}

// Adds 3 m/s along the line from the actor to the harpoon, on top of the velocity it has. A
// harpoon straight to the right gains (3, 0).
void Humanoid::pushHarpoonAway(Bullet& harpoon) {
    b2Body* body = harpoon._body;
    if (!body || body->GetType() == b2_staticBody) return;
    const engine::Vec2 at = Box2dHelper::toPixels(body->GetPosition());
    const float a = std::atan2(at.y - position().y, at.x - position().x);
    body->SetLinearVelocity(body->GetLinearVelocity() + kPushAwaySpeed * b2Vec2(std::cos(a), std::sin(a)));
    body->SetAwake(true);
}

// The common start of both holds. Once _isHarpooned is set, weaponHitAtPosition and the leg
// animation return early. The speed multiplier is set after stunEnded, so 1 is what remains.
void Humanoid::actorHarpooned() {
    isOnAirForAirShot();
    _isHarpooned = true;
    stunEnded();
    _speedMultiplier = 1.0f;
    removeLimbIKs();
    playSound("wpn_harpoon_hit_zombie_01.aifc", 1.0f);
}

// --- darts, tesla and freezer shots ----------------------------------------------------------------------------------

void Humanoid::bulletHitAtPosition(const engine::Vec2& hit, const std::shared_ptr<Bullet>& bullet) {
    if (!bullet) return;
    Bullet& b = *bullet;
    auto front = FrontGraphicsHolder::sharedHolder();
    auto self = std::static_pointer_cast<Actor>(shared_from_this());
    const int effect = _wearsArmor ? kEffectArmor : _team == kPlayerTeam ? kEffectPlayer : kEffectActor;
    if (front) front->bulletHit(effect, bullet, b.position(), b.rotation(), self);
    // A dart that has stuck or was blocked still shows its effect on further contacts, but counts
    // no second time.
    if (b._dartStuck || b._blocked) return;

    const bool head = hit.y > _headHeight;
    // Taken before the armour is hit, while its points are still those of the moment of contact.
    const bool armorLeft = _wearsArmor && _armorHitPoints > 0;
    auto hitAnimation = [&] {
        if (front) front->addZombieHitAnimation(b._weaponId, b.position(), b.rotation(), self, head);
    };
    switch (b._weaponId) {
    case EquipmentIdTranquilizer:
    case EquipmentIdBossTranquilizer: {
        // The dart needs an uncovered spot: no helmet for a head hit, no body armour below it, and
        // no worn armour with points left.
        const bool reachesBody = (head || !_hasBodyArmor) && (!_hasHelmet || !head) &&
                                 (!_wearsArmor || _armorHitPoints < 1);
        if (!reachesBody) {
            if (armorLeft) wasHitOnArmorWithBullet(bullet);
            b.bulletHit();
            // Marks the dart as spent, so that touching the actor again does not wear down the
            // armour twice.
            b._blocked = true;
            break;
        }
        hitAnimation();
        ++_tranquilizerDarts;
        const float angle = b._body ? b._body->GetAngle() : 0;
        // Draws the dart 5 px deeper along its flight: at angle 0 the point moves by (5, 0).
        addTraquilizerArrowToPosition(hit + engine::Vec2(std::cos(angle), std::sin(angle)) * kDartDepth,
                                      b.rotation());
        b._dartStuck = true;
        break;
    }
    // Armour takes its damage but does not stop the shock.
    case EquipmentIdTeslaGun:
        if (armorLeft) wasHitOnArmorWithBullet(bullet);
        playSound("wpn_tesla_hit_zombie.aifc", 1.0f);
        b.addElectrocuteTarget(self);
        ++b._teslaTargetCount;
        b.bulletHit();
        hitAnimation();
        electrocute();
        // Comes after electrocute, so the trap is the equipment that remains recorded.
        if (b._fromTeslaTrap) _immobilizingEquipment = EquipmentIdTeslaTrap;
        break;
    case EquipmentIdFreezerGun:
        // This template loses its whole armour to one shot and is not frozen by it. The next shot
        // finds no armour and freezes it.
        if (_actorTemplate == kArmoredTemplate && _wearsArmor) {
            armorBroken();
            _armorBrokenByEffect = true;
            _wearsArmor = false;
            _armorHitPoints = 0;
            armorDamageDone(0);
            SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("freezer_gun_hit.aifc", 0.7f, position());
        } else if (_actorTemplate != kArmoredTemplate && _shattersWhenFrozen) {
            // Actors of other templates that shatter are removed at once and get no freeze.
            if (head) wasHitToHead();
            _immobilizingEquipment = head ? b._weaponId : EquipmentIdFreezerGun;
            _shattered = true;
            removeActorInstantly();
        } else {
            hitAnimation();
            freezeActor();
        }
        GameData::sharedData()->itemUsedWithEquipmentWithId(EquipmentIdFreezerGun);
        b.bulletHit();
        break;
    default:
        break;
    }
}

// The use is counted before the sprite is made, so it counts even when no arrow can be shown.
void Humanoid::addTraquilizerArrowToPosition(const engine::Vec2& position, float rotation) {
    GameData::sharedData()->itemUsedWithEquipmentWithId(EquipmentIdTranquilizer);
    auto dart = GNUtils::createSprite("tranquilizer_arrow_hit.png");
    if (!dart || !_upperBodyContainer) return;
    dart->setAnchorPoint(engine::Vec2(0.9f, 0.5f));
    const engine::Vec2 at(position.x, std::max(position.y, _bodyOffsetY));
    if (_facingRight) {
        dart->setRotation(rotation);
        dart->setPosition(at);
    } else {
        // Facing left, scale, rotation and x are mirrored together: x = 8 and rotation 30 become
        // -8 and -30.
        dart->setScaleX(-dart->scaleX());
        dart->setRotation(-rotation);
        dart->setPosition(-at.x, at.y);
    }
    _upperBodyContainer->addChild(dart.get());
}

// --- armour --------------------------------------------------------------------------------------------------------------

void Humanoid::wasHitOnArmorWithBullet(const std::shared_ptr<Bullet>& bullet) {
    if (!bullet || _armorHitPoints <= 0) return;
    const int taken = std::min(_armorHitPoints, static_cast<int>(bullet->_damageLeft));
    if (taken <= 0) return;
    bullet->_damageLeft -= static_cast<float>(taken);
    _armorHitPoints -= taken;
    armorDamageDone(taken);
    if (_armorHitPoints < 1) {
        // This type swallows the rest of the damage when it breaks.
        if (armorType == 11) bullet->_damageLeft = 0;
        armorBroken();
        _armorBrokenByEffect = true;
        _wearsArmor = false;
        // showArmorDamage must not run after a break, because it could make hidden pieces visible
        // again.
        return;
    }
    showArmorDamage();
}

// Picks the pieces for the remaining points, then flashes them. Half counts as gone: with a
// maximum of 10, the change comes at 5.
void Humanoid::showArmorDamage() {
    const bool halfGone = static_cast<float>(_armorHitPoints) <= static_cast<float>(_maxArmorHitPoints) * 0.5f;
    auto show = [](const std::shared_ptr<engine::Sprite>& piece, bool visible) {
        if (piece) piece->setVisible(visible);
    };
    if (_armorSprite2) {
        if (halfGone) {
            show(_armorSprite3, false);
            show(_armorSprite1, false);
            show(_armorSprite2, true);
        } else {
            auto front = FrontGraphicsHolder::sharedHolder();
            // Tested before the piece is hidden, so the snow splash comes with the hit that knocks
            // it off and not with later ones.
            if (front && _armorSprite3 && _armorSprite3->isVisible()) front->addSnowSplashAtPosition(position(), false);
            show(_armorSprite3, false);
            show(_armorSprite1, true);
            show(_armorSprite2, false);
        }
    } else if (halfGone) {
        // Without a second sprite there is one change of look, at half; before that the pieces
        // stay as they are.
        show(_armorSprite3, false);
        show(_armorSprite1, true);
    }
    for (const auto& piece : {_armorSprite4, _armorSprite3, _armorSprite1, _armorSprite2}) {
        if (!piece) continue;
        // A flash still running is stopped first, so quick hits restart the tint and it ends at
        // the restored colour.
        piece->stopAllActions();
        piece->run(engine::act::sequence(
            {engine::act::tintTo(0.05f, kArmorFlash), engine::act::tintTo(0.1f, kArmorRestored)}));
    }
}

// Hides the pieces and nothing else; the callers clear _wearsArmor and set the flag for the break.
void Humanoid::armorBroken() {
    for (const auto& piece : {_armorSprite3, _armorSprite4, _armorSprite1, _armorSprite2, _armorSprite5}) {
        if (piece) piece->setVisible(false);
    }
}
