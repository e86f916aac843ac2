// Every sprite of a zombie's body into the zombie node and its upper body, in drawing order; the jetpack; and the
// limb drivers: foot and hand points and the four two-joint IK limbs.

#include "actors/AnimationPoint.h"
#include "actors/Zombie.h"
#include "actors/ZombieBodyBuild.h"
#include "app/GNUtils.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Animation.h"
#include "gameplay/IKSystem.h"

namespace {

using SpritePtr = std::shared_ptr<engine::Sprite>;

constexpr int kFrontLegZ = 4;
constexpr int kFrontLegBehindZ = 1;
// This row is forced into armour type 11, so it has a back piece; the template number exempts it
// from the rule that a back piece sends the legs behind.
constexpr int kSuitTemplate = 41;
constexpr int kJetpackPizzaTemplate = 45;
constexpr int kJetpackCityTemplate = 35;
constexpr int kJetpackBeachTemplate = 25;
constexpr float kJetpackFrameSeconds = 0.05f;

// Many slots stay null for a given row, such as wings or armour, so a null child is skipped here
// rather than tested at each call.
void add(engine::Node* parent, const SpritePtr& child) {
    if (child) parent->addChild(child.get());
}
void add(engine::Node* parent, const SpritePtr& child, int z) {
    if (child) parent->addChild(child.get(), z);
}

// `flame` is in the jetpack sprite's coordinates because the flame is its child; `position` is in
// the upper body's.
struct JetpackLook {
    const char* frame;
    engine::Vec2 flame;
    engine::Vec2 position;
    float flameMaxScale;
};

// Any other template gets the beach look; of the rows with the jetpack trait (25, 35 and 45) that
// is 25.
JetpackLook jetpackLook(int bodyTemplate) {
    if (bodyTemplate == kJetpackPizzaTemplate) return {"zombie_p4_jetpack.png", {18, 13}, {-18, 0}, 2};
    if (bodyTemplate == kJetpackCityTemplate) return {"zombie_19_jetpack.png", {17, 15}, {-17, 2}, 2};
    return {"zombie_9_jetpack_back.png", {11, 13}, {0, 0}, 1};
}

// The jetpack on the back with its flame, which flickers forever and is grown by the flight.
void addJetpack(Zombie& z, int bodyTemplate) {
    const JetpackLook look = jetpackLook(bodyTemplate);
    z._jetpackFlame = GNUtils::createSprite("empty.png");
    // Anchored at its top edge, the flame grows downwards when scaled; it starts at scale 0, so
    // nothing shows until the scale is raised.
    z._jetpackFlame->setAnchorPoint(engine::Vec2(0.5f, 1));
    z._jetpackFlame->setScale(0);
    z._jetpackSprite = GNUtils::createSprite(look.frame);
    z._jetpackFlame->setPosition(look.flame);
    z._jetpackSprite->setPosition(look.position);
    z._jetpackFlameMaxScale = look.flameMaxScale;
    // Needs the torso's anchor from the template step; sharing it lines the pack up with the
    // torso, apart from the look's offset.
    z._jetpackSprite->setAnchorPoint(z._torsoSprite->anchorPoint());
    z._upperBodyContainer->addChild(z._jetpackSprite.get());
    z._jetpackSprite->addChild(z._jetpackFlame.get(), -1);
    std::vector<std::string> frames;
    for (int i = 1; i <= 4; ++i)
        frames.push_back(GNUtils::sprintf("jetpack_flame_%d.png", i));
    engine::Animation* flicker = engine::Animation::createWithFrameNames(frames, kJetpackFrameSeconds);
    z._jetpackFlame->run(engine::act::forever(engine::act::animate(flicker)));
}

// A pair in the row's order: the second first when `under` is set.
void addPair(engine::Node* parent, const SpritePtr& first, const SpritePtr& second, bool under) {
    add(parent, under ? second : first);
    add(parent, under ? first : second);
}

} // namespace

// Runs after the template and armour steps, whose sprites it reads. Sprites with the same z are
// drawn in the order they are added, so moving a line here changes what covers what.
void assembleZombieBody(Zombie& z, ZombieBodyBuild& build) {
    const BodyTemplateRow& row = build.row;
    engine::Node* upper = z._upperBodyContainer.get();
    const bool backItemInFront = row.layered(BodyBackItemInFront);
    const bool feetUnder = row.layered(BodyFeetUnderLegs);
    const bool armsUnder = row.layered(BodyArmsUnderShoulders);

    if (!backItemInFront) add(upper, z._extraPart1);
    add(upper, z._armorSprite4);

    // A back armour piece or wings move the first leg back as well: template 12 has z 4 bare and z
    // 1 in armour type 1.
    const bool legsBehind =
        row.layered(BodyLegsBehind) || (z._armorSprite4 && row.bodyTemplate != kSuitTemplate) || z._wingSprite1;
    const int frontLegZ = legsBehind ? kFrontLegBehindZ : kFrontLegZ;
    const SpritePtr frontGroup[] = {z._legSprite1, z._chainSegment1, z._chainSegment2, z._chainSegment3,
                                    z._footSprite1};
    // The group shares one z, so the loop direction sets the overlap: forwards the foot is drawn
    // last and covers the chain and leg, backwards the leg is drawn last and covers them.
    if (feetUnder) {
        for (auto it = std::rbegin(frontGroup); it != std::rend(frontGroup); ++it)
            add(&z, *it, frontLegZ);
    } else {
        for (const SpritePtr& sprite : frontGroup)
            add(&z, sprite, frontLegZ);
    }

    addPair(upper, z._upperArmSprite2, z._forearmSprite2, armsUnder);
    add(upper, z._wingSprite1);
    if (z._hasJetpack) addJetpack(z, row.bodyTemplate);
    addPair(upper, z._torsoSprite, z._headHolder, row.layered(BodyHeadBehindTorso));
    if (backItemInFront) add(upper, z._extraPart1);
    add(upper, build.extraTorsoSprite);
    // The beach jetpack is in two halves: the back went in before the torso, and this front one
    // lies over torso and head.
    if (row.bodyTemplate == kJetpackBeachTemplate && z._hasJetpack) {
        SpritePtr front = GNUtils::createSprite("zombie_9_jetpack_front.png");
        front->setAnchorPoint(z._torsoSprite->anchorPoint());
        upper->addChild(front.get());
    }
    addPair(&z, z._legSprite2, z._footSprite2, feetUnder);

    add(upper, z._wingSprite3);
    add(upper, z._armorSprite3);
    // Both damaged fronts lie over the intact one and start hidden; an armour type without a
    // second damaged frame leaves `_armorSprite2` null.
    for (const SpritePtr& damaged : {z._armorSprite1, z._armorSprite2}) {
        add(upper, damaged);
        if (damaged) damaged->setVisible(false);
    }
    addPair(upper, z._upperArmSprite1, z._forearmSprite1, armsUnder);
    add(upper, z._wingSprite2);
}

void buildZombieLimbs(Zombie& z, const BodyTemplateRow& row) {
    // The leg and shoulder positions must be set by now. Template 12: 9.5 + 11.5 + 2 = 23, so its
    // first leg at (-2, -5) puts the foot's rest at (-2, -28).
    const float legLength = row.legBone + row.footBone + 2;
    const engine::Vec2 leg1 = z._legSprite1->position();
    const engine::Vec2 leg2 = z._legSprite2->position();
    z._backFootDefaultPosition = engine::Vec2(leg1.x, leg1.y - legLength);
    z._frontFootDefaultPosition = engine::Vec2(leg2.x, leg2.y - legLength);

    // New points replace the humanoid's, at the feet's rest positions.
    auto point = [&z](std::shared_ptr<AnimationPoint>& slot, const engine::Vec2& at, float phase) {
        if (slot) slot->removeFromParent();
        slot = AnimationPoint::createWithDefaultPosition(at, false, phase);
        if (!slot) return;
        z.addChild(slot.get());
        slot->setPosition(at);
    };
    point(z._backFootPoint, z._backFootDefaultPosition, 0);
    point(z._frontFootPoint, z._frontFootDefaultPosition, 0.5f);
    z.updateWalkAnimationForWalking(true);

    point(z._armSwingPoint1, z._upperArmSprite1->position(), 0);
    point(z._armSwingPoint2, z._upperArmSprite2->position(), 0.5f);
    for (AnimationPoint* hand : {z._armSwingPoint1.get(), z._armSwingPoint2.get()}) {
        if (!hand) continue;
        // A diamond around the shoulder; times and Bezier flags go waypoint by waypoint, so the
        // three lists have four entries each.
        hand->updateWaypointsArray({{30, 0}, {0, -30}, {-30, 0}, {0, 30}});
        hand->updateWaypointTimesArray({0, 0.33f, 0.66f, 1});
        hand->updateBezierArray({false, false, false, false});
    }

    // The members are references to the zombie's own slots, so storing into `limb.ik` fills
    // `_legIK1` and the rest directly.
    struct Limb {
        std::shared_ptr<IKSystem>& ik;
        const SpritePtr& root;
        float rootLength;
        const SpritePtr& tip;
        float tipLength;
        bool bend;
        engine::Node* parent;
    };
    const Limb limbs[] = {
        {z._legIK1, z._legSprite1, row.legBone, z._footSprite1, row.footBone, true, &z},
        {z._legIK2, z._legSprite2, row.legBone, z._footSprite2, row.footBone, true, &z},
        {z._armIK1, z._upperArmSprite1, row.upperArmBone, z._forearmSprite1, row.forearmBone, false,
         z._upperBodyContainer.get()},
        {z._armIK2, z._upperArmSprite2, row.upperArmBone, z._forearmSprite2, row.forearmBone, false,
         z._upperBodyContainer.get()},
    };
    // Each solver joins the same parent as the sprites it bends, so both work in the same
    // coordinates.
    for (const Limb& limb : limbs) {
        limb.ik = IKSystem::create();
        if (!limb.ik) continue;
        limb.ik->addJoint(limb.root, limb.rootLength, limb.bend, 85, 180);
        limb.ik->addJoint(limb.tip, limb.tipLength, limb.bend, 150, 0);
        limb.parent->addChild(limb.ik.get());
    }
    for (IKSystem* leg : {z._legIK1.get(), z._legIK2.get()})
        if (leg) leg->setSmoothingRatio(0.8f);
    const std::pair<IKSystem*, engine::Vec2> arms[] = {{z._armIK1.get(), {38, 12}}, {z._armIK2.get(), {31, 18}}};
    for (const auto& [ik, target] : arms) {
        if (!ik) continue;
        ik->setTargetPoint(target);
        ik->setSmoothingRatio(0.1f);
    }
}
