/*
 * Sets off blasts in a small hunt and checks what they do to the player and which nodes they leave
 * behind. addExplosionAtPosition pushes the player at once and lists the blast in
 * _pendingExplosions; createPossibleExplosionsAfterSolve later turns that list into spikes and
 * empties it. Spikes are counted as differences between frontItems() readings taken around that
 * second call.
 */
#include "HuntRulesFixture.h"

namespace {

class CatchLevelExplosions : public HuntRulesTest {
protected:
    std::size_t frontItems() const { return front->_batchNode->children().size(); }
};

// The reach is inclusive: 200 px still hits, 201 px does not. The push points away from the blast,
// so one on the right gives -6 m/s, and one at his own point falls to the +6 side.
TEST_F(CatchLevelExplosions, ANearbyBlastKnocksThePlayerAwayFromIt) {
    struct Case {
        engine::Vec2 at;
        bool normal, hits;
        float vx; // m/s after the push
    } cases[] = {
        {{150, 20}, true, true, -6},  {{-150, 20}, true, true, 6}, {{200, 20}, true, true, -6},
        {{201, 20}, true, false, 0},  {{100, 20}, false, false, 0},
        // A blast at the player's own point: no line to cast, so nothing is in the way.
        {{0, 20}, true, true, 6},
    };
    for (const auto& c : cases) {
        // Speed, stun, cooldown and jump counter carry over between cases, so a hit would
        // otherwise block or fake the next one.
        player->_body->SetLinearVelocity(b2Vec2(0, 0));
        player->_isStunned = false;
        player->_stunCooldownFrames = 0;
        player->jumpCounter = 0;
        hunt->_pendingExplosions.clear();
        hunt->addExplosionAtPosition(c.at, c.normal);
        const b2Vec2 v = player->_body->GetLinearVelocity();
        EXPECT_EQ(player->jumpCounter, c.hits ? 10 : 0) << "blast at " << c.at.x;
        EXPECT_EQ(player->_isStunned, c.hits) << "blast at " << c.at.x;
        EXPECT_FLOAT_EQ(v.x, c.vx) << "blast at " << c.at.x;
        EXPECT_FLOAT_EQ(v.y, c.hits ? 12 : 0) << "blast at " << c.at.x;
        ASSERT_EQ(hunt->_pendingExplosions.size(), 1u);
        EXPECT_EQ(hunt->_pendingExplosions[0].normal, c.normal);
    }
    EXPECT_EQ(soundsPlayed("wpn_grenade_explosion.aifc"), 5);
    EXPECT_EQ(soundsPlayed("plutonium_explosion.aifc"), 1);
}

TEST_F(CatchLevelExplosions, GroundAtTheFeetOnlyMakesTheBlastTryHigher) {
    // Ground cuts the line 10 px above the feet but not the one 60 px above them.
    block(100, 120, -40, 40);
    hunt->addExplosionAtPosition(engine::Vec2(200, 20), true);
    EXPECT_EQ(player->jumpCounter, 10);
    EXPECT_FLOAT_EQ(player->_body->GetLinearVelocity().x, -6);

    // Without this reset the 10 from the first blast would hide that the second one misses.
    player->jumpCounter = 0;
    player->_body->SetLinearVelocity(b2Vec2(0, 0));
    block(-120, -100, -40, 200);
    // 190 px is within the 200 px reach, so the wall is what stops this blast.
    hunt->addExplosionAtPosition(engine::Vec2(-190, 20), true);
    EXPECT_EQ(player->jumpCounter, 0) << "both lines cut";
    EXPECT_FLOAT_EQ(player->_body->GetLinearVelocity().x, 0);
}

TEST_F(CatchLevelExplosions, SpikesAreCutByTheGroundAndTheListEmpties) {
    hunt->_mainCharacter.reset();
    // Read before the blast is added, unlike the two later baselines, so it also counts whatever
    // the first call puts in front.
    const std::size_t before = frontItems();
    hunt->addExplosionAtPosition(engine::Vec2(0, 500), false);
    hunt->createPossibleExplosionsAfterSolve();
    const std::size_t plutoniumItems = frontItems() - before;
    EXPECT_TRUE(hunt->_pendingExplosions.empty());

    hunt->addExplosionAtPosition(engine::Vec2(1000, 500), true);
    const std::size_t open = frontItems();
    hunt->createPossibleExplosionsAfterSolve();
    const std::size_t openSpikes = frontItems() - open;

    // A box 20 px around the centre (500 + 10) cuts every spike below 30 % of its length.
    block(-1030, -1020, 480, 540);
    block(-980, -970, 480, 540);
    block(-1030, -970, 480, 490);
    block(-1030, -970, 530, 540);
    hunt->addExplosionAtPosition(engine::Vec2(-1000, 500), true);
    const std::size_t boxed = frontItems();
    hunt->createPossibleExplosionsAfterSolve();
    const std::size_t boxedItems = frontItems() - boxed;
    EXPECT_EQ(openSpikes, boxedItems + 18) << "18 spikes in the open, none in the box";
    EXPECT_LT(plutoniumItems, openSpikes) << "a plutonium blast draws no spikes";

    // Spikes fade and remove themselves within 0.3 s.
    for (int i = 0; i < 30; ++i) harness.step();
    // The open and the boxed blast may each leave boxedItems effects, but none of the 18 spikes.
    EXPECT_LE(frontItems(), open + 2 * boxedItems) << "only the two blasts' own effects may be left";
}

} // namespace
