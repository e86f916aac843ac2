// Action areas: what the level does while actors overlap them, step after step.

#include "LevelFixture.h"

#include "levels/LevelActionArea.h"
#include "levels/LevelItemBush.h"

#include <vector>

namespace {

// Counts the custom hits it is told about.
class RecordingLevel : public Level {
public:
    // Notes the id once per report, so two actors hitting one area in the same step leave two
    // entries. The actor itself is not kept.
    void customActionAreaHit(const std::shared_ptr<LevelActionArea>& area, const std::shared_ptr<Actor>&) override {
        hits.push_back(area->_areaId);
    }
    void customActionAreaHitEnded(const std::shared_ptr<LevelActionArea>& area,
                                  const std::shared_ptr<Actor>&) override {
        ended.push_back(area->_areaId);
    }
    std::vector<int> hits, ended;
};

// Counts the calls in place of Zombie's own handling, which does not run because the override
// never calls it.
class EscapingZombie : public Zombie {
public:
    void touchedEscapeArea() override { ++escapes; }
    int escapes = 0;
};

// Spans x -20 to 20 and y 0 to 80, so it overlaps the 200 by 200 areas laid around the origin;
// kFarAway starts at x 5000, well outside them.
const engine::Rect kAtOrigin(-20, 0, 40, 80);
const engine::Rect kFarAway(5000, 0, 40, 80);

} // namespace

class ActionAreas : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        recording = gn_vantic_allocator<RecordingLevel>::alloc();
        ASSERT_TRUE(recording->initWithWorld(&world, middle, &bodies));
        // The bush cases write the theme through this pointer, so it has to be set before a test
        // body runs.
        recording->_levelInfo = LevelInfo::create();
        // Both pointers name one object: tests drive it through level and read the noted ids
        // through recording.
        level = recording;
    }
    // One physics step's test of the actor standing in the rectangle.
    void stepWith(const std::shared_ptr<Actor>& actor, const engine::Rect& rect, bool isPlayer = false) {
        // The test must come before the end of the step, which is when one-shot areas that were
        // hit are taken off the list. isPlayer is passed on as the caller gives it, not worked out
        // from the actor.
        level->testActionAreasWithActor(actor, rect, isPlayer);
        level->worldStepFinished();
    }
    std::shared_ptr<LevelItemBush> bush() {
        auto front = makeNode<engine::Sprite>();
        return LevelItemBush::createWithFrontBush(front, nullptr);
    }
    std::shared_ptr<RecordingLevel> recording;
};

// The two direct calls make one step with two actors, which stepWith could not do as it ends the
// step after a single actor. Both hits count, then the area goes; the later steps inside and
// outside add neither a hit nor an end, so the list stays at two entries of 1500.
TEST_F(ActionAreas, AOneShotAreaIsHitInOneStepAndGoesAfterItWithoutAnEnd) {
    level->addCustomActionAreaWithId(1500, engine::Rect(-100, -100, 200, 200), true, false, true);
    auto zombie = actorAt<Zombie>(engine::Vec2(0, 0));
    auto player = actorAt<Player>(engine::Vec2(0, 0));
    // Two actors in the same step: the area stays listed until the step is over, and goes once.
    level->testActionAreasWithActor(zombie, kAtOrigin, false);
    level->testActionAreasWithActor(player, kAtOrigin, true);
    EXPECT_EQ(level->_actionAreas.size(), 1u);
    level->worldStepFinished();
    EXPECT_TRUE(level->_obsoleteActionAreas.empty());
    stepWith(zombie, kAtOrigin);
    stepWith(zombie, kFarAway);
    EXPECT_EQ(recording->hits, (std::vector<int>{1500, 1500}));
    EXPECT_TRUE(recording->ended.empty());
    EXPECT_TRUE(level->_actionAreas.empty());
    // The actor's own lists must let go of the area as well, or leaving the place later could
    // still report an end for it.
    EXPECT_TRUE(zombie->_currentAreas.empty() && zombie->_previousAreas.empty());
}

TEST_F(ActionAreas, AnAreaIsReportedEveryStepAndEndsOnTheStepTheActorIsOutside) {
    level->addCustomActionAreaWithId(7, engine::Rect(-100, -100, 200, 200), true, false, false);
    auto zombie = actorAt<Zombie>(engine::Vec2(0, 0));
    for (int i = 0; i < 3; ++i)
        stepWith(zombie, kAtOrigin);
    EXPECT_EQ(recording->hits.size(), 3u);
    EXPECT_TRUE(recording->ended.empty());
    stepWith(zombie, kFarAway);
    EXPECT_EQ(recording->ended, std::vector<int>{7});
    // A second step outside must stay silent: the end belongs to the change from inside to
    // outside, not to being outside.
    stepWith(zombie, kFarAway);
    EXPECT_EQ(recording->ended.size(), 1u);
    EXPECT_EQ(level->_actionAreas.size(), 1u);
}

// The first flag is false here, and only the call made with isPlayer true gives a hit. In the
// one-shot case above it is true, and the zombie sets the area off too.
TEST_F(ActionAreas, WhoSetsAnAreaOff) {
    level->addCustomActionAreaWithId(1, engine::Rect(-100, -100, 200, 200), false, false, false);
    auto zombie = actorAt<Zombie>(engine::Vec2(0, 0));
    auto player = actorAt<Player>(engine::Vec2(0, 0));
    stepWith(zombie, kAtOrigin);
    EXPECT_TRUE(recording->hits.empty());
    stepWith(player, kAtOrigin, true);
    EXPECT_EQ(recording->hits.size(), 1u);
}

TEST_F(ActionAreas, ABushSlowsTheActorWhileItIsInsideAndSwingsWithItsSpeed) {
    auto swamp = bush();
    level->addBushActionArea(engine::Rect(-100, -100, 200, 200), swamp, 1);
    EXPECT_EQ(swamp->parent(), level.get());
    auto zombie = actorAt<Zombie>(engine::Vec2(0, 0), 20);
    // Three steps show that the slowing does not build up: multiplying by 0.7 in each step would
    // give 0.49 in the second and 0.343 in the third.
    for (int i = 0; i < 3; ++i) {
        stepWith(zombie, kAtOrigin);
        EXPECT_FLOAT_EQ(zombie->_speedFactor, 0.7f);
        EXPECT_TRUE(zombie->_isInBush);
    }
    stepWith(zombie, kFarAway);
    EXPECT_FLOAT_EQ(zombie->_speedFactor, 1.0f);
    EXPECT_FALSE(zombie->_isInBush);
}

// The areas are made by hand and passed straight to actionAreaHit, so neither rectangles nor the
// level's list play a part. Each theme gets a new bush, so no skew is carried over from the theme
// before.
TEST_F(ActionAreas, SnowAndLagoonBushesSwingLessThanTheOthers) {
    const std::pair<WorldThemes, float> cases[] = {
        {WorldThemeSwamp, 10}, {WorldThemeBeach, 10}, {WorldThemeCity, 10}, {WorldThemeSnow, 2}, {WorldThemeLagoon, 2}};
    for (const auto& c : cases) {
        level->_levelInfo->theme = c.first;
        auto swinging = bush();
        auto area = ActionAreaBush::create();
        area->_bush = swinging;
        float widest = 0;
        // Alternates speeds of -20 and 20 with a new zombie each time, so no bush state carries
        // over between hits. Many hits are made because the check after the loop wants the limit
        // itself reached: for a limit of 10, a widest swing of 9 fails.
        for (int i = 0; i < 200; ++i) {
            auto zombie = actorAt<Zombie>(engine::Vec2(0, 0), i % 2 ? 20 : -20);
            level->actionAreaHit(area, zombie);
            EXPECT_LE(std::fabs(swinging->_targetSkew), c.second) << c.first;
            EXPECT_EQ(swinging->_targetSkew, std::round(swinging->_targetSkew));
            widest = std::max(widest, std::fabs(swinging->_targetSkew));
        }
        EXPECT_EQ(widest, c.second) << c.first;
    }
}

TEST_F(ActionAreas, CliffsAndRoofsMarkTheActor) {
    auto cliff = ActionAreaCliff::create();
    cliff->_facesRight = true;
    auto landing = ActionAreaRoofArea::create();
    landing->_isLandingArea = true;
    auto jumpRight = ActionAreaRoofArea::create();
    jumpRight->_actionRectangle = engine::Rect(300, 160, 99, 100);
    jumpRight->_areaWidth = 99;
    jumpRight->_facesRight = true;
    auto farOnly = ActionAreaRoofArea::create();
    farOnly->_actionRectangle = engine::Rect(500, 200, 50, 100);
    farOnly->_longJumpOnly = true;
    auto zombie = actorAt<Zombie>(engine::Vec2(0, 0));

    level->actionAreaHit(cliff, zombie);
    EXPECT_TRUE(zombie->_isAtCliff && zombie->_cliffFacesRight);
    level->actionAreaHit(landing, zombie);
    EXPECT_TRUE(zombie->_isOnLandingArea);
    // Comes before the ordinary jump area on purpose: once that one has marked the zombie, the
    // flag could no longer show that the long-jump area was ignored.
    level->actionAreaHit(farOnly, zombie);
    EXPECT_FALSE(zombie->_isInJumpArea);
    level->actionAreaHit(jumpRight, zombie);
    EXPECT_TRUE(zombie->_isInJumpArea && zombie->_jumpAreaFacesRight);
    // An area facing right puts the jump point on its right edge: 300 + 99 = 399, at the
    // rectangle's y of 160.
    EXPECT_EQ(zombie->_jumpPoint, engine::Vec2(399, 160));
    zombie->_canMakeLongJumps = true;
    // With long jumps allowed the same area now counts, and the latest hit replaces the earlier
    // one: it does not face right, so the point is its left edge at 500.
    level->actionAreaHit(farOnly, zombie);
    EXPECT_FALSE(zombie->_jumpAreaFacesRight);
    EXPECT_EQ(zombie->_jumpPoint, engine::Vec2(500, 200));

    // Two rounds end with no new hit between them, and the marks must be gone after the second.
    // Whether the first already clears them is left open.
    level->allActionAreasTestedWithActor(zombie);
    level->allActionAreasTestedWithActor(zombie);
    EXPECT_FALSE(zombie->_isAtCliff || zombie->_isOnLandingArea || zombie->_isInJumpArea);
    EXPECT_TRUE(recording->ended.empty());
}

// The type alone must not be enough: this area claims to be a bush but is of the base class and
// has no bush to swing. It must not fall through to the custom hits either.
TEST_F(ActionAreas, AnAreaOfAnotherClassWithABushTypeGetsNoBushHandling) {
    auto impostor = LevelActionArea::create();
    impostor->_areaType = ActionAreaTypeBush;
    auto zombie = actorAt<Zombie>(engine::Vec2(0, 0), 10);
    level->actionAreaHit(impostor, zombie);
    EXPECT_FALSE(zombie->_isInBush);
    EXPECT_FLOAT_EQ(zombie->_speedFactor, 1.0f);
    EXPECT_TRUE(recording->hits.empty());
}

TEST_F(ActionAreas, EscapeAreasReachTwoThousandPixelsOutAndLetZombiesLeave) {
    level->addLevelEscapeActionAreaToPosition(engine::Vec2(100, 300), true);
    level->addLevelEscapeActionAreaToPosition(engine::Vec2(100, 300), false);
    ASSERT_EQ(level->_actionAreas.size(), 2u);
    // With true the area reaches left from the given x, from -1900 to 100; with false it reaches
    // right, from 100 to 2100.
    EXPECT_EQ(level->_actionAreas[0]->_actionRectangle, engine::Rect(-1900, -1000, 2000, 3000));
    EXPECT_EQ(level->_actionAreas[1]->_actionRectangle, engine::Rect(100, -1000, 2000, 3000));
    auto zombie = actorAt<EscapingZombie>(engine::Vec2(0, 0));
    // The rectangle covers x 150 to 190 and so touches only the right-hand area, though the actor
    // was placed at 0, within the left-hand one. Two steps give two calls: the zombie is told in
    // each step, not just on entering.
    stepWith(zombie, engine::Rect(150, 0, 40, 80));
    stepWith(zombie, engine::Rect(150, 0, 40, 80));
    EXPECT_EQ(zombie->escapes, 2);
}

// Ids need not be unique. The lookup gives the area added first, at (0, 0) and not (50, 0), and
// null for an id that no area has.
TEST_F(ActionAreas, TheFirstAreaOfAnIdIsFound) {
    level->addCustomActionAreaWithId(1500, engine::Rect(0, 0, 10, 10), true, false, false);
    level->addCustomActionAreaWithId(1500, engine::Rect(50, 0, 10, 10), true, false, false);
    auto found = level->getActionAreaById(1500);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->areaPosition(), engine::Vec2(0, 0));
    EXPECT_FALSE(level->getActionAreaById(8200));
}

TEST_F(ActionAreas, TheDebugViewMakesItsSpritesOnce) {
    level->addCustomActionAreaWithId(1, engine::Rect(-101, 20, 201, 100), true, false, false);
    level->drawActionAreas(true);
    // Added between the two draws, this area gets no sprite, since the layer is filled by the
    // first draw only.
    level->addCustomActionAreaWithId(2, engine::Rect(0, 0, 10, 10), true, false, false);
    level->drawActionAreas(true);
    ASSERT_EQ(level->_debugLayer->childCount(), 1u);
    engine::Node* sprite = level->_debugLayer->children().front();
    // The sprite sits at the middle of the area's width and at its lower y. Half of 201 is 100.5,
    // which is rounded to 101, so x comes to 0.
    EXPECT_EQ(sprite->position(), engine::Vec2(-101 + 101, 20));
    EXPECT_FLOAT_EQ(sprite->scaleX(), 201 / 12.5f);
    EXPECT_FLOAT_EQ(sprite->scaleY(), 8);
    EXPECT_EQ(sprite->opacity(), 51);
    EXPECT_TRUE(level->_debugLayer->isVisible());
    level->drawActionAreas(false);
    EXPECT_FALSE(level->_debugLayer->isVisible());
}
