// The spans the ship keeps out of or climbs over, the gaps it fills between them, and its flight.

#include "ShipFixture.h"

#include "actors/Player.h"
#include "weapons/CatchDataNode.h"

#include <initializer_list>

namespace {

using engine::Vec2;

// Some tests call the area lookups directly and never advance time. The others run frames and read
// where the ship ends up, with tolerances because it approaches its target gradually.
class ShipAreas : public ShipTest {
protected:
    // A player standing still at the point, whom the ship follows.
    std::shared_ptr<Player> followedPlayer(CageShip& ship, const Vec2& at) {
        // Both bodies are made static so that neither gravity nor contacts move the player. The
        // ship's hover target then stays put for the whole run.
        auto player = humanoid<Player>(ActorTemplateAlienPlayer, 1, at);
        player->_body->SetType(b2_staticBody);
        player->_torsoBody->SetType(b2_staticBody);
        ship.updatePlayerToFollow(player);
        return player;
    }
};

// On the slope the height rises 1 px per px, so x 200 gives 200 + 100 = 300. Without a margin x 50
// lies left of the span and keeps the start height 200. With a margin of 100 the climb begins
// early: x 80 already gives 260, while x 290 stops at the end height 400.
TEST_F(ShipAreas, HeightsAlongASpanWithAndWithoutLookAhead) {
    auto slope = AreaForShipToAvoid::create(Vec2(100, 200), Vec2(300, 400));
    auto step = AreaForShipToAvoid::create(Vec2(100, 200), Vec2(100, 500));
    auto dip = AreaForShipToAvoid::create(Vec2(0, -100), Vec2(100, -50));
    const struct {
        AreaForShipToAvoid* area;
        float x, margin, height;
    } cases[] = {
        {slope.get(), 200, 0, 300}, {slope.get(), 50, 0, 200},    {slope.get(), 300, 0, 400},
        {slope.get(), 0, 50, 200},  {slope.get(), 60, 50, 200},   {slope.get(), 80, 100, 260},
        {slope.get(), 290, 100, 400},
        // No width: a step from the start height to the end height, never a division by zero.
        {step.get(), 90, 20, 500},  {step.get(), 50, 20, 200},    {step.get(), 100, 20, 500},
        // Never below 0 within the look-ahead.
        {dip.get(), 50, 10, 0},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(c.area->heightFromPositionX(c.x, c.margin), c.height) << c.x << " +" << c.margin;
    EXPECT_FLOAT_EQ(step->heightFromPositionX(100), 500);
    // A span includes its start and excludes its end, so one without width contains no x at all,
    // and two touching spans never both claim the x they share. A margin moves the start outwards:
    // 60 counts with 40, because 100 - 40 = 60.
    EXPECT_FALSE(step->isPositionXBetweenPoints(100));
    EXPECT_TRUE(slope->isPositionXBetweenPoints(100));
    EXPECT_FALSE(slope->isPositionXBetweenPoints(300));
    EXPECT_TRUE(slope->isPositionXBetweenPoints(60, 40));
}

TEST_F(ShipAreas, AreasAreStoredLeftToRightAndFoundByPosition) {
    auto s = ship();
    // The points are given right to left. They must be swapped whole, so that height 300 stays
    // with x 700 and height 500 with x 900.
    auto a = s->addAreaForShipToAvoid(Vec2(900, 500), Vec2(700, 300));
    EXPECT_EQ(a->_startPoint, Vec2(700, 300));
    EXPECT_EQ(a->_endPoint, Vec2(900, 500));
    auto b = s->addAreaForShipToAvoid(Vec2(1200, 100), Vec2(1400, 100));
    // A no-hover span goes into a list of its own. The lookups below must not see it: x 2100 lies
    // inside it, yet no area is found there or to the right of 1500.
    auto hover = AreaForShipToAvoid::create(Vec2(2000, 0), Vec2(2200, 0));
    s->addAreaToAvoid(hover, true);
    EXPECT_EQ(s->_noHoverAreas.size(), 1u);
    EXPECT_EQ(s->avoidAreaAtPositionX(800), a);
    EXPECT_FALSE(s->avoidAreaAtPositionX(1000));
    EXPECT_FALSE(s->avoidAreaAtPositionX(2100));
    // From the gap at 1000 the flag picks the side: true finds the area starting at 1200, false
    // the one ending at 900.
    EXPECT_EQ(s->nextAvoidAreaAtPositionX(true, 1000), b);
    EXPECT_EQ(s->nextAvoidAreaAtPositionX(false, 1000), a);
    EXPECT_FALSE(s->nextAvoidAreaAtPositionX(true, 1500));
}

TEST_F(ShipAreas, TheScanBridgesEveryGapAndRampsBothEnds) {
    auto s = ship();
    // With no area to connect, the scan adds nothing, not even the ramps to the level's edges.
    s->addShipAvoidAreasToEmptySpaces(false);
    EXPECT_TRUE(s->_flyOverAreas.empty());

    // The first two areas meet at x 800, so no bridge belongs between them although their heights
    // differ. The gaps left are 1000 to 1500 and 1800 to 2400. The ramps start and end 200 px
    // outside the bounds, at the bounds' height 100.
    s->addAreaForShipToAvoid(Vec2(500, 300), Vec2(800, 300));
    s->addAreaForShipToAvoid(Vec2(800, 400), Vec2(1000, 400)); // touches the first
    s->addAreaForShipToAvoid(Vec2(1500, 200), Vec2(1800, 250));
    s->addAreaForShipToAvoid(Vec2(2400, 100), Vec2(2600, 100));
    s->addShipAvoidAreasToEmptySpaces(true);
    ASSERT_EQ(s->_flyOverAreas.size(), 8u); // 4 + two ramps + two bridges
    // Exact comparison works here because a bridge takes over the end points of its neighbours
    // unchanged.
    auto has = [&](Vec2 from, Vec2 to) {
        for (const auto& a : s->_flyOverAreas)
            if (a->_startPoint == from && a->_endPoint == to) return true;
        return false;
    };
    EXPECT_TRUE(has(Vec2(-200, 100), Vec2(500, 300)));
    EXPECT_TRUE(has(Vec2(2600, 100), Vec2(3200, 100)));
    EXPECT_TRUE(has(Vec2(1000, 400), Vec2(1500, 200)));
    EXPECT_TRUE(has(Vec2(1800, 250), Vec2(2400, 100)));
    // The flight line now runs from end to end.
    for (float x = 0; x < kRight; x += 50)
        EXPECT_TRUE(s->avoidAreaAtPositionX(x)) << x;
    EXPECT_EQ(front->childCount() >= 4u, true); // the debug lines of the added areas
}

// Only the lookup by side stops at 100000 px; the scan bridges a gap and reaches an edge however far.
TEST_F(ShipAreas, TheScanReachesAreasBeyondTheLookupsLimit) {
    auto s = ship();
    // The bound is replaced after the ship was made, so the scan has to read it when it is called.
    s->_rightBound = Vec2(250000, 100);
    s->addAreaForShipToAvoid(Vec2(1000, 300), Vec2(1100, 300));
    auto far = s->addAreaForShipToAvoid(Vec2(120000, 200), Vec2(120100, 200));
    EXPECT_FALSE(s->nextAvoidAreaAtPositionX(true, 1102)) << "118898 px away";
    // From 20001 the area's start is 99999 px away, just inside the limit.
    EXPECT_EQ(s->nextAvoidAreaAtPositionX(true, 20001), far);
    s->addShipAvoidAreasToEmptySpaces(false);
    auto has = [&](Vec2 from, Vec2 to) {
        for (const auto& a : s->_flyOverAreas)
            if (a->_startPoint == from && a->_endPoint == to) return true;
        return false;
    };
    EXPECT_TRUE(has(Vec2(-200, 100), Vec2(1000, 300)));
    EXPECT_TRUE(has(Vec2(1100, 300), Vec2(120000, 200))) << "the gap is bridged";
    EXPECT_TRUE(has(Vec2(120100, 200), Vec2(250200, 100))) << "130100 px to the right edge";
    // Two given areas, one bridge and two ramps.
    EXPECT_EQ(s->_flyOverAreas.size(), 5u);
    // Holes are counted rather than expected one by one, so a broken line reports one number
    // instead of up to 500 failures.
    int uncovered = 0;
    for (float x = 0; x < 250000; x += 500)
        uncovered += s->avoidAreaAtPositionX(x) ? 0 : 1;
    EXPECT_EQ(uncovered, 0) << "the flight line runs from end to end";
}

TEST_F(ShipAreas, TheHoverTargetStaysInsideTheLevelHighEnoughAndOffNoHoverSpans) {
    auto s = ship();
    s->addAreaToAvoid(AreaForShipToAvoid::create(Vec2(1000, 0), Vec2(1400, 0)), true);
    // Targets are held 150 px inside the left bound and 100 px inside the right one, and at least
    // 200 high. Inside the no-hover span the nearer edge wins: 1100 goes to 999, one px before the
    // start, while 1300 goes to 1400 itself, since the end no longer belongs to the span.
    const struct {
        Vec2 wanted, target;
    } cases[] = {
        {{-500, 600}, {150, 600}}, {{5000, 600}, {2900, 600}}, {{600, 50}, {600, 200}},
        {{1100, 600}, {999, 600}}, {{1300, 600}, {1400, 600}},
    };
    for (const auto& c : cases) {
        s->updateMoveTarget(c.wanted);
        EXPECT_EQ(s->_moveTarget, c.target) << c.wanted.x << ", " << c.wanted.y;
    }
}

TEST_F(ShipAreas, TheShipFollowsThePlayerAndClimbsOverAreas) {
    ground();
    auto s = ship(Vec2(500, 600));
    auto player = followedPlayer(*s, Vec2(1500, 60));
    frames(300);
    EXPECT_NEAR(s->position().x, 1500, 10);
    // The ship must settle over the player before the area is added, so that the later climb can
    // only come from the area.
    const float hover = s->position().y;
    EXPECT_GT(hover, 300);
    EXPECT_EQ(s->_baseSprite->position(), s->position());

    // The span covers the player's x and its line lies at 900, so the ship has to rise while its x
    // stays where it was.
    s->addAreaForShipToAvoid(Vec2(1300, 900), Vec2(1700, 900));
    frames(300);
    EXPECT_GT(s->position().y, 1000); // over the area's line with room to spare
    EXPECT_NEAR(s->position().x, 1500, 10);
}

// At the start of a hunt the player stands in the ship: it hovers until he has left it, then follows him.
TEST_F(ShipAreas, TheShipWaitsForThePlayerAboardToLeaveBeforeFollowing) {
    ground();
    auto s = ship(Vec2(500, 600));
    auto player = followedPlayer(*s, Vec2(1500, 60));
    // The player is already set as the one to follow and stands 1000 px away, so this flag alone
    // holds the ship at its place.
    s->_playerAboard = true;
    frames(120);
    EXPECT_NEAR(s->position().x, 500, 0.5f);
    EXPECT_NEAR(s->position().y, 600, 0.5f);
    s->_playerAboard = false;
    frames(300);
    EXPECT_NEAR(s->position().x, 1500, 10);
}

TEST_F(ShipAreas, TheShipKeepsClearOfTheGroundUnderItAndLeansIntoItsFlight) {
    ground();
    // A block of the level's own ground 800 px high under the player's hover point.
    box(body(level, Box2dHelper::toMeters(Vec2(1500, 400)), b2_staticBody), 4, 12.5f, CollisionFilters::levelGround);
    auto s = ship(Vec2(500, 600));
    auto player = followedPlayer(*s, Vec2(1500, 820));
    // The lean has to be read early, while the ship is still on its way. In Box2D a negative angle
    // turns clockwise, which lowers the nose of a ship flying right.
    frames(30);
    EXPECT_LT(s->_body->GetAngle(), -0.05f) << "flying right, nose down";
    frames(400);
    EXPECT_NEAR(s->position().x, 1500, 10);
    EXPECT_GT(s->position().y, 800 + 219) << "over the block's top, not the player's hover height alone";
    EXPECT_NEAR(s->_body->GetAngle(), 0, 0.01f) << "level at rest";
}

TEST_F(ShipAreas, WithACatchTheShipFliesOverItInsteadOfThePlayer) {
    ground();
    auto s = ship(Vec2(500, 600));
    auto player = humanoid<Player>(ActorTemplateAlienPlayer, 1, Vec2(800, 60));
    player->_body->SetType(b2_staticBody);
    s->updatePlayerToFollow(player);
    auto zombie = humanoid(ActorTemplates(12), 2, Vec2(2000, 60));
    zombie->_body->SetType(b2_staticBody);
    zombie->_torsoBody->SetType(b2_staticBody);
    // The catch is put in place by hand, without firing a weapon. The followed player stays set at
    // x 800, so arriving at 2000 shows that the catch takes precedence over him.
    s->_isInForeground = true;
    s->_currentCatch = CatchDataNode::createWithActorArray({zombie}, CatchTypeHarpoon);
    frames(300);
    EXPECT_NEAR(s->position().x, 2000, 10);
    EXPECT_NEAR(s->position().y, 60 + s->_shipHeight, 10);
}

TEST_F(ShipAreas, AScriptedFlightWaitsASecondAndLandsOnItsTarget) {
    auto s = ship(Vec2(500, 600));
    s->moveToPosition(Vec2(1500, 800), Vec2(1000, 1200));
    EXPECT_FALSE(s->canFollowPlayer());
    // The frames add up: at 55 the wait is not over, at 125 the ship is between start and target,
    // and by 225 it has landed. Following is blocked from the call on, the wait included, and
    // allowed again after the landing.
    frames(55);
    EXPECT_NEAR(s->position().x, 500, 0.5f);
    frames(70);
    EXPECT_GT(s->position().x, 600);
    EXPECT_LT(s->position().x, 1500);
    frames(100);
    EXPECT_FALSE(s->_isFlyingScripted);
    EXPECT_NEAR(s->position().x, 1500, 0.5f);
    EXPECT_NEAR(s->position().y, 800, 0.5f);
    EXPECT_TRUE(s->canFollowPlayer());
}

} // namespace
