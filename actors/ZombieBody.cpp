// The second creation phase of a zombie: its gameplay defaults, the head, the body of its template and its armour,
// the markers of the front layer, its speeds and the limb drivers, then its first decision.

#include "actors/ActorBodyPart.h"
#include "actors/Zombie.h"
#include "actors/ZombieBodyBuild.h"
#include "actors/ZombieHead.h"
#include "app/DebugVariables.h"
#include "app/DravikMathUtil.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "content/ZombieInfoForGameplay.h"
#include "engine/actions/Actions.h"
#include "hud/ChallengeIndicator.h"
#include "hud/FrontGraphicsHolder.h"
#include "levels/LevelInfo.h"
#include "platform/GNLOG.h"
#include "services/AnalyticsHelper.h"
#include "state/GameData.h"

#include <cmath>
#include <cstdlib>

namespace {

using SpritePtr = std::shared_ptr<engine::Sprite>;

constexpr float kNoticeMarkAnchorY = 0.2972973f;
constexpr int kPlutoniumShineZ = 20;
constexpr int kFirstFastWalkerId = 111;
// How far past the roof edge a landing roof must begin, unless it is marked as an edge (px).
constexpr float kRoofApproach = 200;

// rand() over 2^31: a fraction in [0, 1).
float r() {
    return DravikMathUtil::randomFloatFrom(0, 1);
}

// What a special feature makes of the zombie: the kind it throws, whether it holds a weapon, the thrower flags.
struct ZombieKind {
    int throwWeaponType;
    bool weapon;
    bool holdsThrowable;
    bool throwsWeapons;
};

// The listed special features fix the outcome without a random draw. The rest fall through to kind
// 1, where a second feature of 5 grants a throwable and otherwise a one in four chance grants both
// thrower flags.
ZombieKind kindForFeatures(int special, int secondSpecial) {
    switch (special) {
    case 2:
    case 3:
        return {0, true, false, false};
    case 5:
        return {2, true, false, false};
    case 6:
        return {4, true, false, false};
    case 7:
        return {3, true, false, false};
    case 10:
        return {5, true, false, false};
    case 11:
        return {6, true, true, true};
    default:
        break;
    }
    // Dynamite (4 holds it; 8, 9 and every other feature do not), thrown now and then.
    ZombieKind kind{1, special == 4, false, false};
    if (secondSpecial == 5) {
        kind.holdsThrowable = true;
    } else if (r() < 0.25f) {
        kind.holdsThrowable = kind.throwsWeapons = true;
    }
    return kind;
}

void addFrontItem(const std::shared_ptr<engine::Node>& item) {
    // Without a front holder the item is simply not shown; the zombie's own pointer still keeps
    // it.
    if (auto front = FrontGraphicsHolder::sharedHolder()) front->addFrontUIItem(item);
}

SpritePtr hiddenSprite(const char* frame, const engine::Vec2& anchor) {
    SpritePtr sprite = GNUtils::createSprite(frame);
    sprite->setAnchorPoint(anchor);
    sprite->setVisible(false);
    return sprite;
}

// Creates the icon hidden, then reveals it for the challenges this zombie can count toward.
// Several may match, and the last call decides the look: an armoured zombie with both the armour
// and the headshot challenge ends up deactivated. It needs the zombie's record, which init has
// checked by then.
void addChallengeIndicator(Zombie& z) {
    z._challengeIndicator = ChallengeIndicator::createWithType(true);
    if (!z._challengeIndicator) return;
    z._challengeIndicator->setScale(1);
    z._challengeIndicator->setVisible(false);
    addFrontItem(z._challengeIndicator);
    auto show = [&z](bool active) {
        z._challengeIndicator->setVisible(true);
        z._challengeIndicator->animateIn();
        if (active) {
            z._challengeIndicator->activateIcon(true);
        } else {
            z._challengeIndicator->deactivateIcon(true);
        }
    };
    const std::shared_ptr<GameData> data = GameData::sharedData();
    if (z._wearsArmor && data->shouldAddChallengeIconForArmor()) show(true);
    if (data->shouldAddChallengeIconForHeadshot()) show(false);
    if (data->shouldAddChallengeIconForNailToGround() && !z._isHeavy && !z._isPlutoniumZombie) show(false);
    if (data->shouldAddChallengeIconForScareZombies()) show(false);
    if (data->shouldAddChallengeIconForMulticatch() && !z._isPlutoniumZombie) show(false);
    if (data->shouldAddChallengeIconForCatchWithCertainEquipment()) {
        show(false);
        z._showsEquipmentChallengeIcon = true;
        // The equipment id is stored first, so the update on the next line works with the current
        // one.
        z._challengeEquipmentId = data->challengeActiveForEquipment();
        z.updateChallengeIconForEquipment();
    }
    if (z._zombieInfo->isSmallZombie) {
        if (data->shouldAddChallengeIconForCatchingSmallZombies()) show(true);
    } else if (z._zombieInfo->isBigZombie) {
        if (data->shouldAddChallengeIconForCatchingBigZombies()) show(true);
    }
}

void addMarkers(Zombie& z) {
    namespace act = engine::act;
    const engine::Vec2 markAnchor(0.5f, kNoticeMarkAnchorY);
    z._awareMarkSprite1 = hiddenSprite("zombie_notice_mark.png", markAnchor);
    z._awareMarkSprite1->setScale(1);
    // An empty holder for sprite 3: moving sprite 2 over the head carries the child along, so the
    // child needs no placing of its own.
    z._awareMarkSprite2 = hiddenSprite("empty.png", engine::Vec2(0, 0));
    addFrontItem(z._awareMarkSprite1);
    addFrontItem(z._awareMarkSprite2);

    z._hintCrosshair = GNUtils::createSprite("zombie_hint_crosshair.png");
    addFrontItem(z._hintCrosshair);
    z._hintCrosshair->setOpacity(153);
    // The pulse runs from the start although the crosshair is hidden, so hudFollowers has to do no
    // more than place it and make it visible.
    z._hintCrosshair->run(act::forever(
        act::sequence({act::sineInOut(act::scaleTo(0.2f, 1.15f)), act::sineInOut(act::scaleTo(0.3f, 1.0f))})));
    z._hintCrosshair->setVisible(false);

    z._awareMarkSprite3 = GNUtils::createSprite("empty.png");
    z._awareMarkSprite2->addChild(z._awareMarkSprite3.get());
    z._awareMarkSprite3->setAnchorPoint(markAnchor);
    z._awareMarkSprite3->setScale(0.5f);
    z._awareMarkSprite3->setOpacity(0);
}

// Must run after the body is built, because it uses the body height. The holder carries the uneven
// scale and its child does the turning, so the light spins inside a fixed oval and the oval itself
// does not rotate.
void addPlutoniumShine(Zombie& z, float height) {
    namespace act = engine::act;
    if (z._levelInfo) AnalyticsHelper::trackSpawnedPlutoniumZombieWithTheme(z._levelInfo->theme);
    z._plutoniumShine = GNUtils::createSprite("empty.png");
    z._plutoniumShine->setAnchorPoint(engine::Vec2(0, 0));
    z._plutoniumShine->setPosition(0, z._bodyHeight / 2);
    z._plutoniumShine->setScale(0.7f, height);
    z.addChild(z._plutoniumShine.get(), kPlutoniumShineZ);
    SpritePtr shine = GNUtils::createSprite("plutonium_zombie_shine.png");
    z._plutoniumShine->addChild(shine.get());
    shine->run(act::forever(act::rotateBy(4, 360)));
    shine->run(act::forever(
        act::sequence({act::sineInOut(act::scaleTo(0.5f, 1.0f)), act::sineInOut(act::scaleTo(0.5f, 0.9f))})));
    // Turning, pulsing and fading are separate endless actions running side by side; the opacity
    // moves between 108 and 144.
    shine->run(
        act::forever(act::sequence({act::sineInOut(act::fadeTo(0.5f, 144)), act::sineInOut(act::fadeTo(0.5f, 108))})));
}

} // namespace

// Builds the zombie in a fixed order: defaults, head, kind, template body, armour, markers,
// speeds, assembly, limbs, body parts and the first decision. Later steps read what earlier ones
// stored, so moving one can leave it with unset values. It fails when the humanoid part fails or
// when no shared pointer owns the zombie yet, so it cannot be called from a constructor.
bool Zombie::init() {
    if (!Humanoid::init()) return false;
    std::shared_ptr<GameState> state = GameState::sharedState();
    _levelInfo = LevelInfo::levelInfoForLevelNumber(LevelNumbers(state->currentLevelNumber));
    // A zombie node made without its record has no body to build: it keeps the humanoid's containers.
    if (!_zombieInfo) {
        _zombieTickEnabled = true;
        return true;
    }
    // The body parts hold the zombie strongly: it must already be owned by its shared pointer.
    std::shared_ptr<Actor> self = weak_from_this().lock();
    if (!self) {
        GNLOG::LOG("Zombie: a zombie is built only once its shared pointer holds it");
        return false;
    }
    // A reference to the record and not a copy: a change made through _zombieInfo further down
    // shows up in info as well.
    const ZombieInfoForGameplay& info = *_zombieInfo;
    _randomSeedA = r();
    _miscData = GameData::sharedData()->getMiscData();
    _jetpackFlameMaxScale = 1.0f;
    _halveNextEvadeDelay = true;
    _baitsBitten.clear();
    _roofApproachOffset = kRoofApproach;
    _firstRollPending = true;
    // Counted after the ownership check, so a zombie that could not be built does not raise the
    // number.
    state->spawnedZombieCount += 1;

    _tranquilizerRate = 1.0f;
    _movementRatio = 0.1f;
    _targetIndex = -1;
    _alertRatio = 0;
    const int difficulty = info.difficultyLevel;
    // Difficulty 4 gives 14 seconds, 5 and 6 give 10, and the others 20.
    _riseHideGraceSeconds = difficulty == 4 ? 14.0f : (difficulty == 5 || difficulty == 6) ? 10.0f : 20.0f;
    _wanderRange = 200;
    resetZombieEvadeJumpDelay();
    _armsAnimationType = 0;
    _legFriction = 0.6f;
    _catchHelperTextOffsetY = 100;
    _catchIndicatorOffsetY = 100;
    _healthBarOffsetY = -50;
    _overheadOffsetY = 60;
    // A draw of 0.5 gives 75 here, and 20 + 2.5 cut to 22 for the walk limit below.
    _soundTimer = std::round(50 + 50 * r());
    _walkDirectionLimit = std::trunc(20 + 5 * r());

    _head = ZombieHead::createWithZombieInfo(_zombieInfo, false);
    _headHolder = _head;
    _ragdollFactor = 1.0f;
    // Small random spreads keep zombies of one kind from moving in step: the run speed lies around
    // 8 and the walk speed between 3.5 and 4. Ids from 111 on replace the walk speed with one
    // between 4.5 and 5. Template and size factors are applied further down.
    _runSpeed = 7.9f + 0.2f * r();
    _walkSpeed = 3.5f + 0.5f * r();
    if (info.zombieId >= kFirstFastWalkerId) _walkSpeed = 4.5f + 0.5f * r();
    _walkAnimationScale = engine::Vec2(1, 1);

    const ZombieKind kind = kindForFeatures(info.specialFeature, info.secondSpecialFeature);
    _throwWeaponType = kind.throwWeaponType;
    _holdsThrowable = kind.holdsThrowable;
    _isWeaponThrower = kind.throwsWeapons;

    const BodyTemplateRow& row = bodyTemplateRow(_actorTemplate);
    // The same build object goes to the template step here and to the assembly step near the end,
    // so it has to live across everything in between.
    ZombieBodyBuild build{row, kind.weapon, {}};
    buildZombieTemplateBody(*this, build);

    if (_canGlide) {
        _roofJumpCount = static_cast<int>(DravikMathUtil::randomNumberFrom(1, 5));
        _currentJumpSpeed += 1;
        // The raised speed is copied, so the base value and the current one agree from the start.
        _jumpSpeed = _currentJumpSpeed;
        if (r() < 0.3f) _canMakeLongJumps = true;
        // With a positive jump count the threshold falls between 40 and 170, otherwise between 40
        // and 50.
        _roofJumpThreshold = _roofJumpCount > 0 ? 40 + 130 * r() : 40 + 10 * r();
        if (info.secondSpecialFeature == ZombieSecondSpecialFeatureEvadesOtherDirection) {
            // Gliding and evading in the other direction are not combined: the record itself loses
            // the second feature, so later readers of it do not see it either.
            _zombieInfo->updateSecondSpecialFeature(ZombieSecondSpecialFeatureNone);
        }
    }
    buildZombieArmor(*this, row);

    if (info.specialFeature == ZombieSpecialFeatureStealsBait) _stealsBait = true;
    if (info.specialFeature == 8) _canSurf = true;
    if (kind.weapon && _weaponSprite) {
        const int special = info.specialFeature;
        // Features 2 and 6 get 0, feature 5 gets 0 in about seven of ten cases, and the other
        // armed zombies get 1. The draw is made for feature 5 alone.
        _weaponThrowSpeed = (special == 2 || special == 6) ? 0 : special == 5 ? (r() < 0.7f ? 0 : 1) : 1;
    }
    _armorSprite5 = _head ? _head->_helmetSprite : nullptr;
    addChallengeIndicator(*this);
    addMarkers(*this);
    _randomSeedB = r();

    const float sizeFactor = DebugVariables::sharedVariables()->zombieSizeFactor;
    // Both factors multiply both speeds: a walk speed of 4 with factors 1.5 and 0.5 ends at 3.
    _walkSpeed *= row.speedFactor;
    _runSpeed *= row.speedFactor;
    _walkSpeed *= sizeFactor;
    _runSpeed *= sizeFactor;
    // Taken after the scaling, so the limit equals the run speed this zombie really has.
    _maxSpeed = _runSpeed;
    if (_isPlutoniumZombie) addPlutoniumShine(*this, row.resolvedShineHeight());

    if (_actorTemplate == _debugTemplate) {
        _debugSymbol1 = _armorSprite3;
        _debugSymbol2 = _forearmSprite2;
    }
    assembleZombieBody(*this, build);
    buildZombieLimbs(*this, row);
    changeDefaultFace(FaceTypeClosedEyes);
    updateMovementSpeed(0);

    // The root part has to exist before the torso part, which is joined to it through _body. Both
    // steps come after the assembly because they take its bodies. The root part gets self, the
    // strong pointer obtained at the top.
    setupRootActorBodyPartWithOwner(self, _body, std::static_pointer_cast<engine::Node>(self));
    setupChildActorBodyPartWithOwner(self, 1, _torsoBody, _body, _upperBodyContainer);
    _inMeleeHitReaction = false;
    _zombieTickEnabled = true;
    // Comes last, so the first decision sees a complete zombie with its speeds, weapon and limbs
    // in place.
    decideWhatToDoNext();
    return true;
}
