/*
 * Drops items into a hunt, has them picked up and checks what the player is granted and how the
 * item flies to him. Dropped and added items are appended to _pickableItems; pickUpItem takes them
 * off that list at once, grants by type and lets the node fly for a moment before it leaves its
 * parent. Traps take the same way from their own list, while plutonium is left where it is for
 * others to move. Flight times are checked by stepping frames to either side of the expected end.
 */
#include "HuntRulesFixture.h"

#include "hud/Controls.h"
#include "weapons/GraphicItem.h"
#include "weapons/PickableItemsInfo.h"
#include "weapons/TrapNormal.h"

#include <cmath>

namespace {

class CatchLevelPickUps : public HuntRulesTest {
protected:
    void SetUp() override {
        HuntRulesTest::SetUp();
        controls = Controls::create();
        player->associateControls(controls);
    }
    // The drop and add calls append, so the newest item is at the back. The list must not be
    // empty, and the cast is unchecked.
    std::shared_ptr<GraphicItem> lastPickable() const {
        return std::static_pointer_cast<GraphicItem>(hunt->_pickableItems.back());
    }
    // The draw that the next rand() call gives, without using it up.
    static float nextDraw(unsigned seed) {
        std::srand(seed);
        const float r = static_cast<float>(std::rand() / 2147483648.0);
        std::srand(seed);
        return r;
    }
    std::shared_ptr<Controls> controls;
};

TEST_F(CatchLevelPickUps, CoinsCarryTheirValueRaisedByTheBonusRoundedUp) {
    struct Case {
        int value;
        float bonus;
        // 10 with 0.25 is 12.5 and becomes 13; 3 with 0.1 is 3.3 and becomes 4. 10 with 0.1 must
        // stay 11: 0.1f is slightly more than 0.1, and rounding up the product in double precision
        // would give 12.
        int coins;
    } cases[] = {{10, 0, 10}, {10, 0.25f, 13}, {3, 0.1f, 4}, {10, 0.1f, 11}, {20, 0.5f, 30}};
    for (const auto& c : cases)
        EXPECT_EQ(CatchLevel::coinValueWithBonus(c.value, c.bonus), c.coins) << c.value << " with " << c.bonus;
}

TEST_F(CatchLevelPickUps, DropsLeaveUpwardWithinFifteenDegrees) {
    for (unsigned seed : {1u, 7u, 99u}) {
        const float r = nextDraw(seed);
        hunt->dropCoinAtPosition(engine::Vec2(0, 100), 10);
        auto coin = lastPickable();
        ASSERT_TRUE(coin->_body);
        // Read before any physics step, so gravity has not changed the launch speed yet.
        const b2Vec2 v = coin->_body->GetLinearVelocity();
        const float degrees = std::atan2(v.y, v.x) * 180 / 3.14159265f;
        // A draw of 0 gives 75 degrees, 0.5 gives 90, and a draw near 1 approaches 105.
        EXPECT_NEAR(degrees, 90 + 15 * (2 * r - 1), 1e-3f) << "seed " << seed;
        EXPECT_NEAR(v.Length(), 12, 1e-3f);
        EXPECT_EQ(coin->_pickableInfo->type, PickableItemsInfo::kCoin);
        EXPECT_EQ(coin->_pickableInfo->coinValue, 10);

        hunt->dropMachinePartAtPosition(engine::Vec2(0, 100), MachinePartIds(2));
        EXPECT_NEAR(lastPickable()->_body->GetLinearVelocity().Length(), 12, 1e-3f);
        EXPECT_EQ(lastPickable()->_pickableInfo->machinePartId, 2);
        EXPECT_EQ(lastPickable()->z(), 1);

        hunt->dropPlutoniumAtPosition(engine::Vec2(0, 100));
        const float speed = lastPickable()->_body->GetLinearVelocity().Length();
        // Plutonium draws its speed as well, from 6 up to 12 m/s, so a range is checked.
        EXPECT_GE(speed, 6 - 1e-3f);
        EXPECT_LT(speed, 12);
        EXPECT_GT(lastPickable()->_body->GetLinearVelocity().y, 0);
    }
    for (const auto& item : hunt->_pickableItems) EXPECT_EQ(item->parent(), front->_batchNode.get());
}

TEST_F(CatchLevelPickUps, PickingUpGrantsByTypeAndFliesTheItemIn) {
    auto netInfo = PickableItemsInfo::createWithPickableNet();
    hunt->addPickableNetWithInfo(netInfo, engine::Vec2(100, 20), b2Vec2(0, 0));
    auto net = lastPickable();
    auto gadget = PickableItemsInfo::create();
    gadget->type = PickableItemsInfo::kGadget;
    gadget->gadgetId = 3;
    hunt->addPickableEquipmentWithInfo(gadget, engine::Vec2(200, 20), b2Vec2(0, 0));
    auto nothing = lastPickable();

    hunt->pickUpItem(nothing);
    EXPECT_TRUE(nothing->_isFinished);
    EXPECT_EQ(hunt->_pickableItems, std::vector<std::shared_ptr<engine::Node>>{net});
    // 0.08 s is 4.8 frames at 60 a second: after 3 the item is still on its way, after 7 it has
    // gone.
    harness.stepFrames(3);
    EXPECT_NE(nothing->parent(), nullptr) << "still flying";
    harness.stepFrames(4);
    EXPECT_EQ(nothing->parent(), nullptr) << "gone after 0.08 s, granting nothing";

    // Has to come before the pick-up, since it switches to the longer flight: 0.25 s is 15 frames,
    // so the net is still there after 10 and gone after 18.
    hunt->collectAllRemainingItemsToPlayer();
    hunt->pickUpItem(net);
    EXPECT_TRUE(hunt->_pickableItems.empty());
    harness.stepFrames(10);
    EXPECT_NE(net->parent(), nullptr) << "collect-all flights last 0.25 s";
    harness.stepFrames(8);
    EXPECT_EQ(net->parent(), nullptr);
    EXPECT_EQ(net->position(), player->position());
}

// A player that tells which grant it received.
class GrantedPlayer : public Player {
public:
    // Notes the call before passing it on, so the base class still does the real work and the next
    // pick-up finds the weapon carried.
    void addWeaponWithId(EquipmentIds id, int count) override {
        grants.push_back("weapon " + std::to_string(count));
        Player::addWeaponWithId(id, count);
    }
    void addWeaponAmmoWithId(EquipmentIds id, int count) override {
        grants.push_back("ammo " + std::to_string(count));
        Player::addWeaponAmmoWithId(id, count);
    }
    std::vector<std::string> grants;
};

TEST_F(CatchLevelPickUps, AWeaponAlreadyCarriedGivesItsAmountAsAmmunition) {
    auto granted = makeNode<GrantedPlayer>();
    granted->associateControls(controls);
    hunt->_mainCharacter = granted;
    auto weapon = PickableItemsInfo::create();
    weapon->type = PickableItemsInfo::kWeapon;
    weapon->equipmentId = EquipmentIdNetGun;
    weapon->amount = 3;
    auto ammo = PickableItemsInfo::create();
    ammo->type = PickableItemsInfo::kAmmo;
    ammo->equipmentId = EquipmentIdNetGun;
    ammo->amount = 2;
    // The same weapon record is used twice. The first time it grants the weapon with 3, the second
    // time its 3 count as ammunition, and the ammo record adds 2.
    for (const auto& info : {weapon, weapon, ammo}) {
        hunt->addPickableEquipmentWithInfo(info, engine::Vec2(100, 20), b2Vec2(0, 0));
        hunt->pickUpItem(lastPickable());
    }
    EXPECT_EQ(granted->grants, (std::vector<std::string>{"weapon 3", "ammo 3", "ammo 2"}));
}

TEST_F(CatchLevelPickUps, PlutoniumGoesToTheCountersNotIntoThePlayer) {
    hunt->addPickablePlutoniumWithInfo(PickableItemsInfo::createWithPickablePlutonium(), engine::Vec2(100, 20),
                                       b2Vec2(0, 0));
    auto plutonium = lastPickable();
    hunt->pickUpItem(plutonium);
    EXPECT_TRUE(hunt->_pickableItems.empty());
    EXPECT_FLOAT_EQ(plutonium->scale(), 1) << "the level neither scales nor moves it";
    // 20 frames outlast both flight times, 4.8 and 15 frames, so a flight to the player would have
    // ended by now.
    harness.stepFrames(20);
    EXPECT_NE(plutonium->position(), player->position());
}

// A trap goes back into the player's equipment whether or not the level still lists it.
TEST_F(CatchLevelPickUps, ATrapIsTakenBackByItsClassAndFliesIn) {
    hunt->spawnEquipmentToGameWidthId(EquipmentIdTrap, engine::Vec2(100, 20), true, -1, -1);
    auto placed = hunt->_traps.back();
    // Added to the batch node but not to _traps, so pickUpItem has to recognise it by its class.
    auto stray = TrapNormal::createWithWorld(&world, engine::Vec2(-100, 20), true, false, 0);
    ASSERT_TRUE(stray);
    middle->addBatchNodeItem(stray, 8);
    for (const auto& trap : {std::static_pointer_cast<Trap>(placed), std::static_pointer_cast<Trap>(stray)}) {
        // The second pick-up comes 7 frames after the first, and a running cooldown could swallow
        // the sound that serves as proof of the grant.
        player->_pickUpSoundCooldown = 0;
        const int sounds = soundsPlayed("wpn_pickup_ammo.aifc");
        hunt->pickUpItem(trap);
        // The body goes at once, before the flight, so the trap cannot touch anything on its way
        // in.
        EXPECT_FALSE(trap->_body);
        EXPECT_EQ(soundsPlayed("wpn_pickup_ammo.aifc"), sounds + 1) << "granted back";
        harness.stepFrames(7);
        EXPECT_EQ(trap->parent(), nullptr);
        EXPECT_EQ(trap->position(), player->position());
    }
    EXPECT_TRUE(hunt->_traps.empty());
    EXPECT_TRUE(hunt->_pickableItems.empty());
}

} // namespace
