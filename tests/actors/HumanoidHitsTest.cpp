// What weapons do to a humanoid: harpoon outcomes by damage and armour, the boss's armour, the knock of a hold,
// darts, tesla and freezer shots, and breakable armour's stages.
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "tests/actors/HitsFixture.h"

namespace {

// Fires single projectiles at humanoids by calling their hit methods directly, then checks hit
// points, armour, flags on both sides and the effects that the recording front layer and humanoid
// collected. Harpoon outcomes run from a table of cases, since damage, armour, hit height and the
// requested outcome combine to decide them. The other tests follow one rule each through a few
// hits, without stepping frames, so every check sees the state the call itself left behind. Hit
// positions are in pixels relative to the actor, and their height decides between head and body.
enum class Held { None, Quietly, Fully, Gently };

// One row of the harpoon table: the hit to deliver, a change to make to the actor beforehand, and
// the state expected afterwards.
struct HarpoonCase {
    const char* name;
    int hitPoints;
    float damage;
    // The outcome the contact asks for. In the rows where the damage exceeds the hit points, 0
    // ends in a quiet hold and 2 in a bounce; armour and a frozen body override it.
    int requested;
    float hitY; // the head starts at 40
    void (*setUp)(RecordingHumanoid&);
    Held held;
    int hitPointsAfter;
    int effect; // of the hit effect, -1 none
    int headShots;
};

// Lets rows without preparation share the unconditional call in the test, with no null check.
void nothing(RecordingHumanoid&) {}

} // namespace

class HarpoonHit : public HitsTest, public testing::WithParamInterface<HarpoonCase> {};

TEST_P(HarpoonHit, HoldsBouncesOrSticksByDamageAndArmour) {
    const HarpoonCase& c = GetParam();
    auto actor = target(c.hitPoints);
    // Runs after the target has its hit points and before the shot, so a row can override anything
    // the fixture has set.
    c.setUp(*actor);
    auto harpoon = shot(EquipmentIdHarpoon1, c.damage);
    actor->weaponHitAtPosition(engine::Vec2(4, c.hitY), harpoon, c.requested);

    EXPECT_EQ(actor->_hitPoints, c.hitPointsAfter);
    // Only the quiet and the full hold immobilise the actor. A gentle stick still keeps the
    // harpoon and counts as struck, but leaves the actor free.
    EXPECT_EQ(actor->_isHarpooned, c.held == Held::Quietly || c.held == Held::Fully);
    EXPECT_EQ(actor->_harpoonHeldQuietly, c.held == Held::Quietly);
    EXPECT_EQ(actor->_harpoonStruck, c.held == Held::Fully || c.held == Held::Gently);
    EXPECT_EQ(actor->_harpoonStuckGently, c.held == Held::Gently);
    EXPECT_EQ(actor->_harpoon == harpoon, c.held != Held::None);
    // The hit comes from the front at x = 4. A full hold records 1, a quiet one 2, and the other
    // outcomes leave 0.
    EXPECT_EQ(actor->_harpoonHitSide, c.held == Held::Quietly ? 2 : c.held == Held::Fully ? 1 : 0);
    // The whole list is compared, so an effect shown twice fails as surely as a missing one.
    EXPECT_EQ(recording->effects, c.effect < 0 ? std::vector<int>{} : std::vector<int>{c.effect});
    EXPECT_EQ(actor->headShots, c.headShots);
    if (c.held == Held::Quietly || c.held == Held::Fully) {
        EXPECT_EQ(harpoon->_hitCount, 1);
        EXPECT_EQ(actor->_immobilizingEquipment, EquipmentIdHarpoon1);
        EXPECT_EQ(soundsPlayed("wpn_harpoon_hit_zombie_01.aifc"), 1);
    }
}

// Damage is taken off the hit points and stops at 0: 5 - 2 leaves 3, and 2 - 5 leaves 0. A hit at
// 20 is on the body and one at 50 on the head, so a helmet matters only at 50 and body armour only
// at 20. A bounce off armour still costs hit points, while a requested bounce costs none.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, HarpoonHit,
    testing::Values(
        HarpoonCase{"ExactDamageHolds", 3, 3, 0, 20, nothing, Held::Fully, 0, 1, 0},
        HarpoonCase{"LessDamageHolds", 5, 2, 0, 20, nothing, Held::Fully, 3, 1, 0},
        HarpoonCase{"LessDamageSticksWithTheSwitchOff", 5, 2, 0, 20,
                    [](RecordingHumanoid&) { DebugVariables::sharedVariables()->weaponHitKind = 0; },
                    Held::Gently, 3, 1, 0},
        HarpoonCase{"MoreDamageTakesTheContactsOutcome", 2, 5, 0, 20, nothing, Held::Quietly, 0, -1, 0},
        HarpoonCase{"AQuietHoldShownAsAHold", 2, 5, 0, 20,
                    [](RecordingHumanoid& h) { h._harpoonHitAlwaysShown = true; }, Held::Fully, 0, 1, 0},
        HarpoonCase{"ABounceDealsNothing", 2, 5, 2, 20, nothing, Held::None, 2, -1, 0},
        // A spent harpoon bounces and never heals.
        HarpoonCase{"ASpentHarpoonBounces", 2, -3, 0, 20, nothing, Held::None, 2, -1, 0},
        HarpoonCase{"AHelmetBouncesButTakesTheDamage", 5, 2, 0, 50, [](RecordingHumanoid& h) { h._hasHelmet = true; },
                    Held::None, 3, 3, 0},
        HarpoonCase{"BodyArmourBouncesBelowTheHead", 5, 2, 0, 20,
                    [](RecordingHumanoid& h) { h._hasBodyArmor = true; }, Held::None, 3, 3, 0},
        HarpoonCase{"AHeadShotWithoutHelmet", 5, 2, 0, 50, [](RecordingHumanoid& h) { h._hasBodyArmor = true; },
                    Held::Fully, 3, 1, 1},
        HarpoonCase{"ThePlayersOwnEffect", 5, 2, 0, 20, [](RecordingHumanoid& h) { h._team = 1; }, Held::Fully, 3, 4,
                    0},
        HarpoonCase{"NothingWhileFrozen", 5, 2, 0, 20, [](RecordingHumanoid& h) { h._isFrozen = true; }, Held::None, 5,
                    -1, 0}),
    [](const testing::TestParamInfo<HarpoonCase>& info) { return info.param.name; });

TEST_F(HitsTest, AHoldKnocksTheActorAndAnchorsTheRopeInTheBody) {
    auto actor = target(3);
    auto harpoon = shot(EquipmentIdHarpoon1, 3, 20);
    // Below the torso's foot: the rope still ties to it.
    actor->weaponHitAtPosition(engine::Vec2(-5, -30), harpoon, 1);
    ASSERT_TRUE(actor->_harpoonStruck);
    // The anchor is moved to the middle of the body and its height is held within the torso, so a
    // hit at -30 ties at the torso's lower end.
    EXPECT_EQ(actor->_harpoonAnchor, engine::Vec2(0, actor->_bodyOffsetY));
    EXPECT_EQ(actor->_harpoonHitSide, 0) << "from behind";
    EXPECT_FALSE(actor->_lastHitFromRight);
    EXPECT_FLOAT_EQ(actor->_lastHitStrength, 1);
    // Half the harpoon's speed, the harpoon stopped; the speed cap scaled by 200 px/s over 320.
    EXPECT_NEAR(actor->_body->GetLinearVelocity().x, 10, 1e-3);
    EXPECT_FLOAT_EQ(harpoon->_body->GetLinearVelocity().Length(), 0);
    // A knock of 10 m/s is 320 px/s, so the factor comes down from 10 to 200 / 320 * 10 = 6.25.
    EXPECT_NEAR(actor->_maxSpeedFactor, 200.0f / 320 * 10, 1e-3);
    // Both bodies switch to the filter that ragdoll parts use. Its mask accepts no humanoid
    // category, so others no longer bump into the held actor.
    for (b2Body* body : {actor->_body, actor->_torsoBody}) {
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            EXPECT_EQ(f->GetFilterData().categoryBits, 0x0020);
            EXPECT_EQ(f->GetFilterData().maskBits, 0x2600);
        }
    }
    EXPECT_EQ(recording->hitAnimations, std::vector<bool>{false});
    // Held, it takes no further harpoon.
    actor->weaponHitAtPosition(engine::Vec2(0, 10), shot(EquipmentIdHarpoon1, 3), 1);
    // The count stays at the one effect of the first harpoon, which shows that the second hit was
    // ignored.
    EXPECT_EQ(recording->effects.size(), 1u);

    auto high = target(3);
    high->weaponHitAtPosition(engine::Vec2(5, 500), shot(EquipmentIdHarpoon1, 3, 1), 1);
    // A hit far above the body is held to 6 px under its top, so the rope stays tied to the torso.
    EXPECT_FLOAT_EQ(high->_harpoonAnchor.y, high->_bodyOffsetY + high->_bodyHeight - 6);
    // A harpoon at 1 m/s gives half strength and leaves the speed factor at 10, where 20 m/s gave
    // full strength and 6.25.
    EXPECT_FLOAT_EQ(high->_lastHitStrength, 0.5f);
    EXPECT_FLOAT_EQ(high->_maxSpeedFactor, 10);
}

TEST_F(HitsTest, TheBossArmourTakesTwoHarpoonsBeforeOneHolds) {
    auto hunter = humanoid<RecordingHumanoid>(ActorTemplateAlienPlayer, 1, engine::Vec2(-300, 300));
    auto boss = target(1);
    boss->_isBoss = true;
    boss->_armorHitPoints = 3;
    // Each call fires a new harpoon with damage 5, yet it costs one armour point whatever its
    // damage, so the armour goes 3, 2, 1, 0.
    auto hit = [&] {
        auto harpoon = shot(EquipmentIdHarpoon1, 5, 10, hunter);
        boss->weaponHitAtPosition(engine::Vec2(3, 20), harpoon, 0);
    };
    hit();
    EXPECT_EQ(boss->_armorHitPoints, 2);
    EXPECT_TRUE(boss->_harpoonStuckGently);
    EXPECT_FALSE(boss->_isHarpooned);
    EXPECT_EQ(boss->armourDamage, std::vector<int>{1});
    EXPECT_EQ(hunter->faces, std::vector<int>{6});
    EXPECT_EQ(recording->bossAnimations, 1);
    EXPECT_FALSE(boss->_bossHitSettled);
    // No frame is stepped between the hits, so the counter still shows its starting value.
    EXPECT_EQ(boss->_bossHitFrames, 60);
    EXPECT_EQ(soundsPlayed("boss_zombie_hit.ogg"), 1);
    hit();
    EXPECT_EQ(boss->_armorHitPoints, 1);
    EXPECT_FALSE(boss->_isHarpooned);
    hit();
    EXPECT_EQ(boss->_armorHitPoints, 0);
    // The third harpoon takes the last armour point and holds at once. Damage 5 against 1 hit
    // point with request 0 gives the quiet hold, as in the table.
    EXPECT_TRUE(boss->_harpoonHeldQuietly);
    EXPECT_TRUE(boss->_isHarpooned);
    // The hit that holds does not call the armour hook, although the armour falls to 0; the
    // hunter's face changes for all three.
    EXPECT_EQ(boss->armourDamage.size(), 2u);
    EXPECT_EQ(hunter->faces.size(), 3u);
}

TEST_F(HitsTest, DamageNeverFallsBelowZero) {
    auto actor = target(3);
    // The hit points go 3, 1, 0, 0: the second hit is larger than what is left and the third finds
    // nothing to take.
    for (int damage : {2, 5, 1}) actor->damageDone(damage);
    EXPECT_EQ(actor->_hitPoints, 0);
}

// --- darts, tesla, freezer -----------------------------------------------------------------------------------------------

TEST_F(HitsTest, DartsStickInTheBodyOrStopAtArmour) {
    auto actor = target();
    auto dart = shot(EquipmentIdTranquilizer);
    const std::size_t before = actor->_upperBodyContainer->children().size();
    actor->bulletHitAtPosition(engine::Vec2(2, 10), dart);
    EXPECT_EQ(actor->_tranquilizerDarts, 1);
    EXPECT_TRUE(dart->_dartStuck);
    // Stops the test if no sprite was added, since the last child would then be something other
    // than the dart.
    ASSERT_EQ(actor->_upperBodyContainer->children().size(), before + 1);
    const engine::Node* sprite = actor->_upperBodyContainer->children().back();
    // Pushed 5 px along the dart's flight, never below the torso.
    EXPECT_EQ(sprite->position(), engine::Vec2(7, 10));
    // The same dart is not counted twice.
    actor->bulletHitAtPosition(engine::Vec2(2, 10), dart);
    EXPECT_EQ(actor->_tranquilizerDarts, 1);

    struct Case {
        const char* name;
        void (*setUp)(RecordingHumanoid&);
        float y;
    };
    // Each kind of armour is hit at a height it covers: the helmet at 50, the other two at 10.
    for (const Case& c : {Case{"body armour", [](RecordingHumanoid& h) { h._hasBodyArmor = true; }, 10},
                          Case{"helmet", [](RecordingHumanoid& h) { h._hasHelmet = true; }, 50},
                          Case{"breakable armour", [](RecordingHumanoid& h) {
                                   h._wearsArmor = true;
                                   h._armorHitPoints = h._maxArmorHitPoints = 4;
                               }, 10}}) {
        auto armoured = target();
        c.setUp(*armoured);
        auto blocked = shot(EquipmentIdBossTranquilizer, 2);
        armoured->bulletHitAtPosition(engine::Vec2(0, c.y), blocked);
        EXPECT_EQ(armoured->_tranquilizerDarts, 0) << c.name;
        EXPECT_TRUE(blocked->_blocked) << c.name;
        EXPECT_TRUE(blocked->_spent) << c.name;
    }
}

// The head begins at the lower edge of the head circle the body was built with: below it a body shield stops a
// dart and a harpoon is no head shot, above it a dart reaches the head.
TEST_F(HitsTest, TheHeadBeginsAtTheLowerEdgeOfTheBuiltHeadCircle) {
    struct Case {
        ActorTemplates actorTemplate;
        int headwear;
        float edge; // px above the position
    };
    // The edge is the torso height less the half width: 48 - 10 = 38 and 62 - 15 = 47. Headwear of
    // 12 raises it to 50, and the robot's two extra pixels give 34 + 2 - 9 = 27.
    const Case cases[] = {
        {ActorTemplates(12), 0, 38},  // torso 48, half width 10
        {ActorTemplates(12), 12, 50}, // headwear raises the head
        {ActorTemplates(31), 0, 47},  // torso 62, half width 15
        {ActorTemplateRobotPlayer, 0, 27}, // torso 34 raised 1 px, its head circle 1 px more, half width 9
    };
    for (const Case& c : cases) {
        // One pixel to either side pins the edge down; a head that began 2 px off would fail one
        // of the two.
        for (const float dy : {-1.0f, 1.0f}) {
            auto shielded = humanoid<RecordingHumanoid>(c.actorTemplate, 2, engine::Vec2(0, 300), c.headwear);
            shielded->updateGravityScale(0);
            shielded->_hasBodyArmor = true;
            auto dart = shot(EquipmentIdTranquilizer);
            shielded->bulletHitAtPosition(engine::Vec2(0, c.edge + dy), dart);
            EXPECT_EQ(dart->_blocked, dy < 0) << c.actorTemplate << " headwear " << c.headwear << " dy " << dy;
            EXPECT_EQ(shielded->_tranquilizerDarts, dy < 0 ? 0 : 1) << c.actorTemplate << " dy " << dy;

            // The same edge is tested through the harpoon's path, on an actor without armour that
            // stands 300 px away from the shielded one.
            auto plain = humanoid<RecordingHumanoid>(c.actorTemplate, 2, engine::Vec2(300, 300), c.headwear);
            plain->updateGravityScale(0);
            plain->weaponHitAtPosition(engine::Vec2(0, c.edge + dy), shot(EquipmentIdHarpoon1, 3), 1);
            EXPECT_EQ(plain->headShots, dy < 0 ? 0 : 1) << c.actorTemplate << " dy " << dy;
        }
    }
}

TEST_F(HitsTest, TeslaShotsElectrocute) {
    for (bool fromTrap : {false, true}) {
        auto actor = target();
        auto bolt = shot(EquipmentIdTeslaGun);
        bolt->_fromTeslaTrap = fromTrap;
        actor->bulletHitAtPosition(engine::Vec2(0, 10), bolt);
        EXPECT_TRUE(actor->_isElectrocuted);
        EXPECT_EQ(bolt->_teslaTargetCount, 1);
        ASSERT_EQ(bolt->_electrocuteTargets.size(), 1u);
        // The bolt refers to its targets weakly, so the entry has to be locked before it can be
        // compared, and the bolt does not keep a target alive.
        EXPECT_EQ(bolt->_electrocuteTargets[0].lock(), actor);
        EXPECT_TRUE(bolt->_spent);
        EXPECT_EQ(actor->_immobilizingEquipment == EquipmentIdTeslaTrap, fromTrap);
    }
    // The count covers both passes of the loop, one sound for each bolt.
    EXPECT_EQ(soundsPlayed("wpn_tesla_hit_zombie.aifc"), 2);
}

TEST_F(HitsTest, TheFreezerFreezesShattersOrBreaksIceArmour) {
    auto plain = target();
    plain->bulletHitAtPosition(engine::Vec2(0, 10), shot(EquipmentIdFreezerGun));
    EXPECT_TRUE(plain->_isFrozen);

    auto brittle = target();
    // With this flag set, freezing destroys the actor at once instead of holding it in ice.
    brittle->_shattersWhenFrozen = true;
    brittle->bulletHitAtPosition(engine::Vec2(0, 10), shot(EquipmentIdFreezerGun));
    EXPECT_TRUE(brittle->_shattered);
    EXPECT_TRUE(brittle->_hasDecayed);
    EXPECT_EQ(brittle->_immobilizingEquipment, EquipmentIdFreezerGun);

    auto iced = humanoid<RecordingHumanoid>(ActorTemplates(41), 2, engine::Vec2(300, 300));
    iced->_wearsArmor = true;
    iced->_armorHitPoints = 3;
    iced->_armorSprite1 = GNUtils::createSprite("empty.png");
    iced->bulletHitAtPosition(engine::Vec2(0, 10), shot(EquipmentIdFreezerGun));
    EXPECT_FALSE(iced->_isFrozen);
    EXPECT_FALSE(iced->_wearsArmor);
    EXPECT_TRUE(iced->_armorBrokenByEffect);
    EXPECT_EQ(iced->_armorHitPoints, 0);
    // The armour goes as a whole and not through damage, so the hook is told 0 although 3 points
    // vanish.
    EXPECT_EQ(iced->armourDamage, std::vector<int>{0});
    EXPECT_FALSE(iced->_armorSprite1->isVisible());
    // Bare, it freezes.
    iced->bulletHitAtPosition(engine::Vec2(0, 10), shot(EquipmentIdFreezerGun));
    EXPECT_TRUE(iced->_isFrozen);
}

// --- breakable armour ----------------------------------------------------------------------------------------------------

TEST_F(HitsTest, ArmourShowsItsStagesAndBreaks) {
    auto actor = target();
    actor->_wearsArmor = true;
    actor->_armorHitPoints = actor->_maxArmorHitPoints = 6;
    actor->armorType = 11;
    for (auto* piece : {&actor->_armorSprite1, &actor->_armorSprite2, &actor->_armorSprite3}) {
        *piece = GNUtils::createSprite("empty.png");
        actor->addChild(piece->get());
    }
    // The third piece stays visible as the undamaged look; the other two stand for the stages of
    // damage.
    actor->_armorSprite1->setVisible(false);
    actor->_armorSprite2->setVisible(false);
    auto visible = [&] {
        return std::vector<bool>{actor->_armorSprite1->isVisible(), actor->_armorSprite2->isVisible(),
                                 actor->_armorSprite3->isVisible()};
    };

    auto first = shot(EquipmentIdHarpoon1, 2.7f);
    actor->wasHitOnArmorWithBullet(first);
    EXPECT_EQ(actor->_armorHitPoints, 4);
    // Only whole points count against armour: 2.7 takes 2 points, 6 - 2 = 4, and the remaining 0.7
    // stays with the projectile.
    EXPECT_NEAR(first->_damageLeft, 0.7f, 1e-5);
    EXPECT_EQ(visible(), (std::vector<bool>{true, false, false})) << "the first damaged look";
    actor->wasHitOnArmorWithBullet(shot(EquipmentIdHarpoon1, 1));
    EXPECT_EQ(visible(), (std::vector<bool>{false, true, false})) << "half gone";
    // A shot too weak to count changes nothing.
    actor->wasHitOnArmorWithBullet(shot(EquipmentIdHarpoon1, 0.5f));
    EXPECT_EQ(actor->_armorHitPoints, 3);

    // Damage 9 meets 3 remaining points, so 3 are taken and 6 would be left over for the body
    // behind.
    auto last = shot(EquipmentIdHarpoon1, 9);
    actor->wasHitOnArmorWithBullet(last);
    EXPECT_EQ(actor->_armorHitPoints, 0);
    EXPECT_FALSE(actor->_wearsArmor);
    EXPECT_TRUE(actor->_armorBrokenByEffect);
    EXPECT_FLOAT_EQ(last->_damageLeft, 0) << "armour type 11 swallows the rest";
    EXPECT_EQ(visible(), (std::vector<bool>{false, false, false}));
    // The hook receives the points actually taken, 3 and not 9 for the last shot, and the shot of
    // 0.5 adds no entry.
    EXPECT_EQ(actor->armourDamage, (std::vector<int>{2, 1, 3}));
}
