// The template step of a zombie's body: the row's zombie fields, its nine body sprites, the armed variant, the
// extra pieces, the placement, the tint of the second side and the motions the pieces run.

#include "actors/Zombie.h"
#include "actors/ZombieBodyBuild.h"
#include "actors/ZombieHead.h"
#include "app/DravikMathUtil.h"
#include "app/DravikUtil.h"
#include "app/GNUtils.h"
#include "app/SoundPlayer.h"
#include "content/ZombieInfoForGameplay.h"
#include "engine/actions/Actions.h"
#include "state/GameDataForMiscData.h"

#include <cstdlib>

namespace {

using SpritePtr = std::shared_ptr<engine::Sprite>;

constexpr int kHintCrosshairMiscValue = 3;
constexpr uint8_t kSecondSideGrey = 190;

engine::Vec2 vec(const BodyPoint& p) {
    return engine::Vec2(p.x, p.y);
}

// rand() over 2^31: a fraction in [0, 1).
float randomFraction() {
    return DravikMathUtil::randomFloatFrom(0, 1);
}

// The anchor point in points.
engine::Vec2 anchorInPoints(const engine::Node& node) {
    // A 40 by 20 node with anchor (0.5, 0.25) gives (20, 5): the point, counted from the node's
    // corner, where a child must sit to lie on the anchor.
    const engine::Size& size = node.contentSize();
    return engine::Vec2(node.anchorPoint().x * size.width, node.anchorPoint().y * size.height);
}

// Each flag is assigned whether the trait is set or not, so an earlier value does not survive.
// `_hasBodyArmor` comes from the trait alone and is separate from the `_wearsArmor` that
// buildZombieArmor sets.
void applyTraits(Zombie& z, const BodyTemplateRow& row) {
    z._stealsBait = row.has(BodyTraitStealsBait);
    z._isHeavy = row.has(BodyTraitHeavy);
    z._hasJetpack = row.has(BodyTraitJetpack);
    z._jetpackFlies = row.has(BodyTraitJetpackFlies);
    z._canGlide = row.has(BodyTraitGlides);
    z._noGroundRise = row.has(BodyTraitNoGroundRise);
    z._canMakeLongJumps = row.has(BodyTraitUsesCliffAreas);
    z._hasBodyArmor = row.has(BodyTraitBodyShielded);
    z._isPlutoniumZombie = z.plutonium = row.has(BodyTraitPlutonium);
    z._isBoss = z.boss = row.has(BodyTraitBoss);
    z._canSwitchToRagdoll = !row.has(BodyTraitHeadFixed);
    z._canHaveBalloon = row.has(BodyTraitBalloon);
    z._hasWings = row.has(BodyTraitWings);
    z._isDummy = z._cannotEscape = row.has(BodyTraitDummy);
    z._hasUmbrella = row.has(BodyTraitUmbrella);
}

void setZombieFields(Zombie& z, const BodyTemplateRow& row) {
    z._tranquilizerRate = row.tranquilizerRate;
    z._walkAnimationScale = vec(row.stepScale);
    applyTraits(z, row);
    // Without misc data the flag keeps the value it had; with it, a count of 3 or more sets it.
    if (row.has(BodyTraitHintCrosshair) && z._miscData) {
        z._showsHintCrosshair = z._miscData->armorShotCount >= kHintCrosshairMiscValue;
    }
    if (row.baseScale != 1) {
        z._baseScaleX = row.baseScale;
        z.setScale(row.baseScale);
    }
    // Adds to `_bodyHeight`, which must be set by then; the row's offset is used for bosses alone.
    if (row.has(BodyTraitBoss)) z._healthBarOffsetY = z._bodyHeight + row.healthBarAboveBody;
    z._chainSegmentLength1 = row.chainLengths[0];
    z._chainSegmentLength2 = row.chainLengths[1];
    z._chainSegmentLength3 = row.chainLengths[2];
    z._swimDepth = row.swimDepth;
    // Writes into the zombie's record, and must come before buildZombieArmor, which reads the
    // armour type back from it. Zero means the row forces nothing.
    if (row.forcedArmor && z._zombieInfo) z._zombieInfo->updateArmor(ArmorTypes(row.forcedArmor));
}

SpritePtr bodySprite(const BodyTemplateRow& row, BodyFrame frame) {
    return GNUtils::createSprite(bodyFrameName(row, frame));
}

// All nine slots are filled, with an empty frame where a tail row has no second leg or foot, so
// the later steps can use them directly. None has a parent until assembleZombieBody.
void createBodySprites(Zombie& z, const BodyTemplateRow& row) {
    const BodyFrames& f = row.frames;
    z._torsoSprite = bodySprite(row, f.torso);
    z._legSprite1 = bodySprite(row, f.leg1);
    z._legSprite2 = bodySprite(row, f.leg2);
    z._footSprite1 = bodySprite(row, f.foot1);
    z._footSprite2 = bodySprite(row, f.foot2);
    z._upperArmSprite1 = bodySprite(row, f.shoulder1);
    z._upperArmSprite2 = bodySprite(row, f.shoulder2);
    z._forearmSprite1 = bodySprite(row, f.arm1);
    z._forearmSprite2 = bodySprite(row, f.arm2);
}

std::string silverwareFrame() {
    const float r = randomFraction();
    // Four equal quarters: 0.6 is below 0.75 but not below 0.5, so it gives piece 3.
    const int piece = r < 0.25f ? 1 : r < 0.5f ? 2 : r < 0.75f ? 3 : 4;
    return GNUtils::sprintf("zombie_18_silver_%d.png", piece);
}

// The weapon in the front hand, placed from the hand's centre before the placement moves its anchor.
void arm(Zombie& z, const BodyTemplateRow& row) {
    const BodyArmedVariant& a = row.armed;
    if (a.emptyHand) z._emptyHandFrameName = bodyFrameName(row, a.emptyHand);
    // Swaps the hand before the weapon is hung on it and before `place` sets its anchor, so both
    // land on the fist.
    if (a.fist) z._forearmSprite1 = bodySprite(row, a.fist);
    // The silverware variant has a null `weapon`, which bodyFrameName would dereference, so the
    // flag is tested first.
    z._weaponSprite = GNUtils::createSprite(a.silverware ? silverwareFrame() : bodyFrameName(row, a.weapon));
    // The cord's name is used as it stands, without the set's prefix. It hangs on the weapon, its
    // bottom edge 12 points above the weapon's centre.
    if (a.cord) {
        SpritePtr cord = GNUtils::createSprite(a.cord);
        const engine::Size& size = z._weaponSprite->contentSize();
        cord->setPosition(size.width / 2, size.height / 2 + 12);
        cord->setAnchorPoint(engine::Vec2(0.5f, 0));
        z._weaponSprite->addChild(cord.get(), -1);
    }
    z._forearmSprite1->addChild(z._weaponSprite.get(), -1);
    // In a 30 by 20 hand, centre (15, 10), the offset (3.5, 17) puts the weapon at (18.5, 27).
    if (a.placed) z._weaponSprite->setPosition(anchorInPoints(*z._forearmSprite1) + vec(a.offset));
}

// Returns the address of the slot so that addPieces can fill it, or null for a piece that is not
// kept. The extra torso goes to the build, which carries it to the assembly, and not to the
// zombie.
SpritePtr* pieceMember(Zombie& z, ZombieBodyBuild& build, BodyPieceMembers member) {
    switch (member) {
    case BodyPieceNoMember:
        return nullptr;
    case BodyPieceExtraTorso:
        return &build.extraTorsoSprite;
    case BodyPieceBackItem:
        return &z._extraPart1;
    case BodyPieceHandItem:
        return &z._handItemSprite;
    case BodyPieceCarriedProp:
        return &z._carriedPropSprite;
    case BodyPieceWingLeft:
        return &z._wingSprite1;
    case BodyPieceWingRight:
        return &z._wingSprite2;
    case BodyPieceWingsClosed:
        return &z._wingSprite3;
    case BodyPieceChain1:
        return &z._chainSegment1;
    case BodyPieceChain2:
        return &z._chainSegment2;
    case BodyPieceChain3:
        return &z._chainSegment3;
    case BodyPieceBall:
        return &z._ballSprite;
    default:
        break;
    }
    // The hair values must follow one another from BodyPieceHair1: strand 4 is three past it and
    // picks `_hairStrand4`. A new member needs its own case above, or its value would index this
    // array.
    SpritePtr* strands[] = {&z._hairStrand1, &z._hairStrand2, &z._hairStrand3, &z._hairStrand4,
                            &z._hairStrand5, &z._hairStrand6, &z._hairStrand7, &z._hairStrand8};
    return strands[member - BodyPieceHair1];
}

// A held piece gets no parent here: assembleZombieBody adds it later from its member, so it needs
// one, or the sprite is dropped when addPieces ends.
engine::Node* pieceParent(Zombie& z, BodyPieceParents parent, const SpritePtr& previous) {
    switch (parent) {
    case BodyPieceHeld:
        return nullptr;
    case BodyPieceOnTorso:
        return z._torsoSprite.get();
    case BodyPieceOnArm2:
        return z._forearmSprite2.get();
    case BodyPieceOnUpperBody:
        return z._upperBodyContainer.get();
    case BodyPieceOnZombie:
        return &z;
    case BodyPieceOnPrevious:
        return previous.get();
    }
    return nullptr;
}

void addPieces(Zombie& z, ZombieBodyBuild& build, BodyPieceTimes time) {
    const BodyTemplateRow& row = build.row;
    // Local to one pass, so a piece set on the previous one must have the same time as it.
    SpritePtr previous;
    for (int i = 0; i < row.pieceCount; ++i) {
        const BodyPiece& p = row.pieces[i];
        if (p.time != time) continue;
        SpritePtr sprite = GNUtils::createSprite(p.frame);
        engine::Node* parent = pieceParent(z, p.parent, previous);
        if (parent) parent->addChild(sprite.get(), p.z);
        sprite->setAnchorPoint(vec(p.anchor));
        // The parent's anchor is final only after `place`, so a piece that counts from it belongs
        // to the second pass. A held piece uses its plain position.
        sprite->setPosition(p.fromParentAnchor && parent ? anchorInPoints(*parent) + vec(p.position) : vec(p.position));
        if (p.scale != 1) sprite->setScale(p.scale);
        if (p.rotation != 0) sprite->setRotation(p.rotation);
        if (p.hidden) sprite->setVisible(false);
        if (p.tinted) sprite->setColour(DravikUtil::colorWithByte(kSecondSideGrey));
        if (SpritePtr* member = pieceMember(z, build, p.member)) *member = sprite;
        previous = sprite;
    }
}

// The second side takes its anchors from the first, so a row gives one anchor per pair. Feet and
// forearms get anchors here but no positions.
void place(Zombie& z, const BodyTemplateRow& row) {
    z._torsoSprite->setAnchorPoint(vec(row.torsoAnchor));
    z._legSprite1->setPosition(vec(row.leg1Position));
    z._legSprite1->setAnchorPoint(vec(row.leg1Anchor));
    z._legSprite2->setPosition(vec(row.leg2Position));
    z._legSprite2->setAnchorPoint(z._legSprite1->anchorPoint());
    z._footSprite1->setAnchorPoint(vec(row.foot1Anchor));
    z._footSprite2->setAnchorPoint(z._footSprite1->anchorPoint());
    z._upperArmSprite1->setPosition(vec(row.shoulder1Position));
    z._upperArmSprite1->setAnchorPoint(vec(row.shoulder1Anchor));
    z._upperArmSprite2->setPosition(vec(row.shoulder2Position));
    z._upperArmSprite2->setAnchorPoint(z._upperArmSprite1->anchorPoint());
    z._forearmSprite1->setAnchorPoint(vec(row.arm1Anchor));
    z._forearmSprite2->setAnchorPoint(z._forearmSprite1->anchorPoint());
}

// Hidden sprites still exist and keep their positions; buildZombieLimbs, for one, reads the second
// leg's. The torso and the first leg have no bit here.
void hide(Zombie& z, std::uint8_t slots) {
    const std::pair<BodyHiddenSlots, engine::Node*> sprites[] = {
        {BodyHidesLeg2, z._legSprite2.get()},           {BodyHidesFoot1, z._footSprite1.get()},
        {BodyHidesFoot2, z._footSprite2.get()},         {BodyHidesShoulder1, z._upperArmSprite1.get()},
        {BodyHidesShoulder2, z._upperArmSprite2.get()}, {BodyHidesArm1, z._forearmSprite1.get()},
        {BodyHidesArm2, z._forearmSprite2.get()},       {BodyHidesHead, z._headHolder.get()},
    };
    for (const auto& [slot, sprite] : sprites)
        if ((slots & slot) && sprite) sprite->setVisible(false);
}

// The second side is drawn in grey (its pieces are tinted as they are made).
void tint(Zombie& z) {
    for (engine::Node* side2 :
         {z._legSprite2.get(), z._footSprite2.get(), z._forearmSprite2.get(), z._upperArmSprite2.get()})
        side2->setColour(DravikUtil::colorWithByte(kSecondSideGrey));
}

engine::FiniteTimeAction* eased(engine::ActionInterval* action) {
    return engine::act::sineInOut(action);
}

// A flap: rotate to `up`, the call-back when given, rotate to `down`; beside it the wing stretches and squeezes.
void flap(const SpritePtr& wing, float up, float upTime, float down, float downTime,
          engine::FiniteTimeAction* callBack) {
    namespace act = engine::act;
    std::vector<engine::FiniteTimeAction*> turn{eased(act::rotateTo(upTime, up))};
    if (callBack) turn.push_back(callBack);
    turn.push_back(eased(act::rotateTo(downTime, down)));
    // Both tracks take upTime + downTime, so turn and stretch stay in step over the repeats.
    engine::FiniteTimeAction* stretch =
        act::sequence({eased(act::scaleTo(upTime, 1, 1)), eased(act::scaleTo(downTime, 1, 0.8f))});
    wing->run(act::forever(act::together({act::sequence(turn), stretch})));
}

void startMotion(Zombie& z, const BodyTemplateRow& row) {
    namespace act = engine::act;
    switch (row.motion) {
    case BodyMotionNone:
        break;
    case BodyMotionWingFlaps: {
        // Both wings take 0.37 s a cycle (0.22 + 0.15 and 0.2 + 0.17), so they stay together; only
        // `_wingSprite1` reports the flap, at the top of its turn.
        flap(z._wingSprite2, 40, 0.22f, -15, 0.15f, nullptr);
        // The action runs on a sprite the zombie owns, so a strong pointer here would keep the
        // zombie alive through its own wing.
        std::weak_ptr<Actor> weak = z.weak_from_this();
        flap(z._wingSprite1, 42, 0.2f, -17, 0.17f, act::call([weak] {
                 if (auto zombie = std::static_pointer_cast<Zombie>(weak.lock())) zombie->wingFlapped();
             }));
        break;
    }
    case BodyMotionBeatPulse: {
        // A small beat, then two strong ones: 0.875 s a cycle.
        std::vector<engine::FiniteTimeAction*> beats;
        for (auto [scale, pause] : {std::pair{1.01f, 0.1f}, std::pair{1.08f, 0.05f}, std::pair{1.08f, 0.05f}}) {
            beats.push_back(act::sineOut(act::scaleTo(0.075f, scale)));
            beats.push_back(eased(act::scaleTo(0.15f, 1.0f)));
            beats.push_back(act::delay(pause));
        }
        z._extraPart1->run(act::forever(act::sequence(beats)));
        break;
    }
    case BodyMotionRollingBall: {
        // The holder and the ball are separate so that the spin does not turn the squash: the
        // child rotates once in 0.6 s while the holder squeezes and stretches over 0.5 s. The ball
        // must be the holder's first child.
        engine::Node* ball = z._ballSprite->children().front();
        ball->run(act::forever(act::rotateBy(0.6f, 360)));
        z._ballSprite->run(act::forever(
            act::sequence({eased(act::scaleTo(0.25f, 1.0f, 0.95f)), eased(act::scaleTo(0.25f, 1.0f, 1.05f))})));
        break;
    }
    }
    // Empty while sounds are off or paused: the zombie stays silent.
    if (row.loopSound && !z._secondLoopingSound) {
        z._secondLoopingSound = SoundPlayer::sharedPlayer()->playLoopingGlobalSoundWithFile(row.loopSound, 1.0f);
    }
}

} // namespace

// The order carries the build: the fist must replace the hand before `place`, the first pieces go
// in before it and the second after it, and the umbrella slot is copied once its piece exists. The
// motions come last because they run on pieces.
void buildZombieTemplateBody(Zombie& z, ZombieBodyBuild& build) {
    const BodyTemplateRow& row = build.row;
    setZombieFields(z, row);
    createBodySprites(z, row);
    if (build.weaponFlag && row.hasArmedVariant()) arm(z, row);
    addPieces(z, build, BodyPieceBeforePlacement);
    if (z._head) z._headHolder->setPosition(z._head->_headOffset);
    place(z, row);
    addPieces(z, build, BodyPieceAfterPlacement);
    if (z._hasUmbrella) z._umbrellaSprite = z._handItemSprite;
    hide(z, row.hidden);
    tint(z);
    startMotion(z, row);
}
