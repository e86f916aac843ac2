// The swamp's props headless: polygons mirrored about the picture's centre, scenery, fronts and ship lines, the
// house rule, props by type and the detail item.

#include "SwampFixture.h"

#include "actors/AreaForShipToAvoid.h"
#include "actors/CageShip.h"
#include "levels/DetailObject.h"
#include "levels/LevelFixtureData.h"
#include "levels/SceneryItem.h"

#include <cmath>
#include <map>
#include <set>

namespace {

// What one prop id must build. The tests place the prop somewhere and hold its frame, its
// picture's place and its polygons against this row.
struct PropCase {
    int id;
    const char* frame;
    // Offset in px from the position passed in to the picture's own position, and also the axis
    // for mirroring: prop 2 placed at (300, 20) has its picture at (357, 54).
    engine::Vec2 centre;
    const char* materials; // one letter a polygon: Ground, Wood, Rock, Metal
};
// Ids 9, 10, 18, 19, 24, 25 and 28 have no row because they build only an empty picture, and 31
// has none because it draws one of three houses. A new prop needs a row here, or pictureSince
// passes over its picture.
const PropCase kProps[] = {
    {2, "swamp_game_rock_4.png", {57, 34}, "R"},
    {3, "swamp_game_rock_5.png", {57, 34}, "R"},
    {4, "swamp_game_rock_6.png", {50, 35}, "R"},
    {5, "swamp_game_tree_stump_2.png", {46, 42}, "W"},
    {6, "swamp_game_tree_stump_3.png", {46, 34}, "W"},
    {7, "swamp_game_tree_stump_4.png", {46, 34}, "W"},
    {8, "swamp_game_tree_stump_5.png", {54, 35}, "W"},
    {11, "swamp_game_shroom_1.png", {77, 52}, "G"},
    {12, "swamp_game_rock_7.png", {68, 37}, "R"},
    {13, "swamp_game_rock_8.png", {84, 47}, "R"},
    {14, "swamp_game_rock_9.png", {78, 30}, "R"},
    {15, "swamp_game_tree_stump_6.png", {62, 40}, "W"},
    {16, "swamp_game_pottery_pile_1.png", {76, 46}, "RR"},
    {17, "swamp_game_grill.png", {84, 52}, "RMM"},
    {20, "swamp_game_log_1.png", {146, 56}, "WW"},
    {21, "swamp_game_rock_3.png", {163, 59}, "RRR"},
    {22, "swamp_game_tree_stump_huge_1.png", {142, 73}, "W"},
    {23, "swamp_game_trunk_and_rocks.png", {130, 48}, "RW"},
    {26, "swamp_game_hill_1.png", {240, 26}, "G"},
    {27, "swamp_game_hill_2.png", {230, 52}, "GG"},
    {29, "swamp_game_hill_house.png", {230, 106}, "GWGG"},
    {30, "swamp_game_trailer_house.png", {180, 96}, "GM"},
    {32, "swamp_game_house_1.png", {120, 136}, "W"},
    {33, "swamp_game_house.png", {120, 170}, "W"},
    {34, "swamp_game_house_2.png", {198, 139}, "RRR"},
    {35, "swamp_game_house_3.png", {190, 166}, "WWWWWW"},
};

// The prop whose picture a frame is, null for none.
const PropCase* propOfFrame(const std::string& frame) {
    // No two rows share a frame, so the first match is the only one.
    for (const auto& prop : kProps)
        if (frame == prop.frame) return &prop;
    return nullptr;
}
// Zero can stand for "no prop" because every id in the table is above zero; pictureSince uses the
// result as a yes or no.
int propIdOfFrame(const std::string& frame) {
    const PropCase* prop = propOfFrame(frame);
    return prop ? prop->id : 0;
}

} // namespace

class SwampProps : public SwampBuilt {
protected:
    // The base set-up has to run before the level can be built. The assertion stops a test here if
    // the ground or the ship is absent, since the helpers and tests below use both without
    // checking again.
    void SetUp() override {
        SwampBuilt::SetUp();
        buildSwamp(27);
        ground = swamp->_groundBody;
        ASSERT_TRUE(ground && swamp->_ship);
    }
    // The children the last build added to the objects container.
    std::vector<engine::Node*> objectsSince(std::size_t before) const {
        // The child count taken before a build is the index of the first new child. This holds
        // only while new children go to the end and none are removed in between.
        const auto& all = swamp->_levelObjectsNode->children();
        return std::vector<engine::Node*>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    }
    // Picks the prop's own picture out of what a build added, since a build may also add a scenery
    // item. Null means that no new child shows a frame from the table, which is how the house
    // slot's test recognises a house left out.
    engine::Node* pictureSince(std::size_t before) const {
        for (auto* node : objectsSince(before))
            if (propIdOfFrame(frameOf(node))) return node;
        return nullptr;
    }
    // Works like objectsSince, but on the batch node that holds the house fronts, so its count has
    // to be taken from that node too.
    std::vector<engine::Node*> frontsSince(std::size_t before) const {
        const auto& all = front->levelFrontGraphicsBatchNode()->children();
        return std::vector<engine::Node*>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    }
    // The materials of the ground fixtures made after the first `skip`, in the order they were made.
    std::string materialsSince(int skip) const {
        std::string letters;
        // Box2D puts each new fixture at the head of the body's list, so the walk runs from newest
        // to oldest. Inserting every letter at the front turns that back into the order of
        // creation.
        for (b2Fixture* f = ground->GetFixtureList(); f; f = f->GetNext()) {
            const auto* data = reinterpret_cast<const LevelFixtureData*>(f->GetUserData().pointer);
            // The material number indexes the string: 1 gives G, 2 W, 3 R and 4 M. A fixture
            // without data becomes a question mark, which matches no row of the table.
            letters.insert(letters.begin(), "?GWRM"[data ? data->_materialType : 0]);
        }
        // The letters cover the whole ground body, the level's own fixtures included, so `skip`
        // must be the fixture count from just before the build. With 40 fixtures before and prop
        // 17 built, letters 40 to 42 read RMM.
        return letters.substr(static_cast<std::size_t>(skip));
    }
    // Borrowed from the swamp; the Box2D world owns the body.
    b2Body* ground = nullptr;
};

TEST_F(SwampProps, EveryPropBuildsItsPolygonsAndPictureAndAMirrorCoversTheSameFootprint) {
    const engine::Vec2 at(300, 20);
    for (const auto& prop : kProps) {
        // Houses 32, 34 and 35 flip themselves: build until both faces have been seen.
        std::map<bool, std::pair<float, float>> spans;
        // The flag alternates, so a prop that obeys it shows both faces after two builds. The
        // houses that draw their own face get up to 40 tries, and the size check after the loop
        // fails if one face never came up.
        for (int attempt = 0; attempt < 40 && spans.size() < 2; ++attempt) {
            const bool mirror = attempt % 2 == 1;
            const int fixtures = fixtureCount(ground);
            const std::size_t objects = swamp->_levelObjectsNode->childCount();
            swamp->addGameElementWithId(prop.id, at, mirror);
            EXPECT_EQ(materialsSince(fixtures), prop.materials) << prop.id;
            const engine::Node* picture = pictureSince(objects);
            ASSERT_TRUE(picture) << prop.id;
            EXPECT_EQ(frameOf(picture), prop.frame);
            EXPECT_EQ(picture->position(), at + prop.centre) << prop.id;
            const bool flipped = picture->scaleX() < 0;
            // For these three houses the argument does not decide the face, so only the other
            // props are held to it.
            if (prop.id != 32 && prop.id != 34 && prop.id != 35) {
                EXPECT_EQ(flipped, mirror) << prop.id;
            }
            // Filed under the face actually seen, not the one asked for, so that the self-flipping
            // houses can be compared as well.
            spans[flipped] = fixtureSpan(ground, fixtures);
        }
        ASSERT_EQ(spans.size(), 2u) << prop.id;
        const float centre = at.x + prop.centre.x;
        // A mirror about centre c sends x to 2c - x, which swaps the two ends. Prop 2 at x 300 has
        // c = 357, so a plain span of 310 to 400 would become 314 to 404.
        EXPECT_NEAR(spans[true].first, 2 * centre - spans[false].second, 0.01f) << prop.id;
        EXPECT_NEAR(spans[true].second, 2 * centre - spans[false].first, 0.01f) << prop.id;
    }
}

TEST_F(SwampProps, UnknownIdsLeaveAnEmptyPictureOnly) {
    // The gaps between the table's ranges and one id past its end. Id 31 is not among them,
    // because it is the house slot.
    for (int id : {9, 10, 18, 19, 24, 25, 28, 99}) {
        const int fixtures = fixtureCount(ground);
        const std::size_t objects = swamp->_levelObjectsNode->childCount();
        swamp->addGameElementWithId(id, engine::Vec2(5, 6));
        EXPECT_EQ(fixtureCount(ground), fixtures) << id;
        const auto added = objectsSince(objects);
        ASSERT_EQ(added.size(), 1u) << id;
        EXPECT_EQ(frameOf(added[0]), "swamp_bg_empty.png");
        // The empty picture sits at the bare position, with no centre offset added.
        EXPECT_EQ(added[0]->position(), engine::Vec2(5, 6));
    }
}

TEST_F(SwampProps, SceneryItemsSitBesideTheirPropsAndStumpAndTrunkOrderTheirPictures) {
    const struct {
        int prop;
        bool mirror;
        // Written as position + picture centre + the item's own offset, and a mirror turns the
        // sign of that offset's x. Stump 7 has its pivot at x 158 plain and at x 134 mirrored,
        // with y 40 both times.
        engine::Vec2 pivot; // px, the prop placed at (100, 10)
        bool behindPicture;
    } cases[] = {
        {7, false, {100 + 46 + 12, 10 + 34 - 4}, false},    {7, true, {100 + 46 - 12, 10 + 34 - 4}, false},
        {23, false, {100 + 130 + 11, 10 + 48 + 12}, true},  {27, true, {100 + 230 - 46, 10 + 52 + 54}, false},
        {30, false, {100 + 180 + 18, 10 + 96 + 64}, false},
    };
    for (const auto& c : cases) {
        const std::size_t objects = swamp->_levelObjectsNode->childCount();
        swamp->addGameElementWithId(c.prop, engine::Vec2(100, 10), c.mirror);
        const auto added = objectsSince(objects);
        ASSERT_EQ(added.size(), 2u) << c.prop;
        // The order of the children decides which is drawn over the other: the trunk's item is
        // added before its picture, while the other props add theirs after it.
        auto* item = dynamic_cast<SceneryItem*>(added[c.behindPicture ? 0 : 1]);
        ASSERT_TRUE(item) << c.prop << (c.behindPicture ? ": the item first" : ": the picture first");
        ASSERT_TRUE(item->_joint);
        const b2Vec2 pivot = item->_joint->GetAnchorA();
        // The joint's anchor is in world metres, and 32 px make a metre.
        EXPECT_NEAR(pivot.x * 32, c.pivot.x, 0.01f) << c.prop << c.mirror;
        EXPECT_NEAR(pivot.y * 32, c.pivot.y, 0.01f) << c.prop << c.mirror;
    }
}

TEST_F(SwampProps, HillsAndHousesLeaveLinesForTheShipAndHousesFrontsOverTheActors) {
    const engine::Vec2 at(1000, 40);
    const struct {
        int prop;
        // Offsets from the position passed in, not from the picture's centre. Hill 30's peak is
        // expected at (1000 + 250, 40 + 250) = (1250, 290).
        std::vector<std::pair<engine::Vec2, engine::Vec2>> flyOver, flagged; // offsets from pos
        std::vector<const char*> fronts;
    } cases[] = {
        {26, {{{-100, 0}, {225, 150}}, {{225, 150}, {550, 0}}}, {}, {}},
        {30, {{{-50, 50}, {250, 250}}, {{250, 250}, {550, 50}}}, {}, {}},
        {32,
         {{{-60, 150}, {140, 400}}, {{140, 400}, {340, 150}}},
         {{{-60, 400}, {320, 400}}},
         {"swamp_game_house_1_front.png"}},
        {33,
         {{{-40, 150}, {140, 400}}, {{140, 400}, {320, 150}}},
         {{{-40, 400}, {320, 400}}},
         {"swamp_game_house_front.png"}},
        {34,
         {{{-80, 100}, {195, 300}}, {{195, 300}, {470, 100}}},
         {{{-60, 300}, {540, 300}}},
         {"swamp_game_house_2_front_1.png", "swamp_game_house_2_front_2.png"}},
        {35,
         {{{-80, 200}, {195, 300}}, {{195, 300}, {470, 200}}},
         {{{-60, 300}, {540, 300}}},
         {"swamp_game_house_3_front.png"}},
    };
    // References to the live lists: the sizes copied before each build stay fixed while these
    // grow, so the new lines start at the old size.
    auto& flyOver = swamp->_ship->_flyOverAreas;
    auto& flagged = swamp->_shipAvoidAreas;
    for (const auto& c : cases) {
        const std::size_t lines = flyOver.size(), flaggedLines = flagged.size();
        const std::size_t fronts = front->levelFrontGraphicsBatchNode()->childCount();
        const std::size_t objects = swamp->_levelObjectsNode->childCount();
        // Houses 32, 34 and 35 may come out facing either way here. One set of expected ends
        // serves both faces, so the lines must not depend on the flip.
        swamp->addGameElementWithId(c.prop, at, true);
        ASSERT_EQ(flyOver.size(), lines + c.flyOver.size()) << c.prop;
        for (std::size_t i = 0; i < c.flyOver.size(); ++i) {
            EXPECT_EQ(flyOver[lines + i]->_startPoint, at + c.flyOver[i].first) << c.prop;
            EXPECT_EQ(flyOver[lines + i]->_endPoint, at + c.flyOver[i].second) << c.prop;
        }
        ASSERT_EQ(flagged.size(), flaggedLines + c.flagged.size()) << c.prop;
        // No case expects more than one flagged line, so looking at the last is enough.
        if (!c.flagged.empty()) {
            EXPECT_EQ(flagged.back()->_startPoint, at + c.flagged[0].first);
            EXPECT_EQ(flagged.back()->_endPoint, at + c.flagged[0].second);
        }

        const auto added = frontsSince(fronts);
        ASSERT_EQ(added.size(), c.fronts.size()) << c.prop;
        const engine::Node* picture = pictureSince(objects);
        ASSERT_TRUE(picture);
        for (std::size_t i = 0; i < added.size(); ++i) {
            EXPECT_EQ(frameOf(added[i]), c.fronts[i]);
            EXPECT_EQ(added[i]->z(), 1);
            // House 33's front has a fixed offset of its own, which puts it at (1129, 69) while
            // the house's picture is at (1120, 210). The other fronts share their picture's
            // position and scale.
            if (c.prop == 33) {
                EXPECT_EQ(added[i]->position(), at + engine::Vec2(129, 29));
                EXPECT_FLOAT_EQ(added[i]->scaleX(), 1) << "house 33's front never flips";
            } else {
                EXPECT_EQ(added[i]->position(), picture->position());
                EXPECT_FLOAT_EQ(added[i]->scaleX(), picture->scaleX()) << "a front flips with its house";
            }
        }
    }
}

TEST_F(SwampProps, TheHouseSlotBuildsAHouseHalfOfTheTimeElseLetsNearbyHolesJump) {
    std::vector<std::shared_ptr<SpawnPoint>> points;
    // One hole on each limit and one a pixel to either side. With the slot at x 0, only holes
    // strictly between -100 and 450 may jump, so the two on the limits stay as they are.
    for (float x : {-101.0f, -100.0f, -99.0f, 449.0f, 450.0f, 451.0f}) {
        points.push_back(SpawnPoint::createWithPosition(engine::Vec2(x, 0), GroundSpawnHole, false));
        swamp->_spawnPoints.push_back(points.back());
    }
    int houses = 0, removals = 0, flips = 0;
    std::set<int> kinds;
    for (int i = 0; i < 200; ++i) {
        const std::size_t objects = swamp->_levelObjectsNode->childCount();
        // The mirror argument is false every time, so each flip counted below comes from the
        // house's own draw.
        swamp->addGameElementWithId(31, engine::Vec2(0, 0), false);
        if (const engine::Node* picture = pictureSince(objects)) {
            ++houses;
            kinds.insert(propIdOfFrame(frameOf(picture)));
            flips += picture->scaleX() < 0 ? 1 : 0;
        } else {
            ++removals;
            EXPECT_EQ(swamp->_levelObjectsNode->childCount(), objects) << "a left-out house builds nothing";
        }
    }
    // With even odds, about 100 of the 200 builds give a house, with a standard deviation near 7.
    // The limits of 70 lie over four deviations away, so chance alone hardly ever fails them.
    EXPECT_GT(houses, 70);
    EXPECT_GT(removals, 70);
    EXPECT_GT(flips, houses / 4) << "houses flip themselves whatever the argument";
    EXPECT_LT(flips, houses * 3 / 4);
    // House 33 is never drawn by the slot; it can only be asked for by its id.
    EXPECT_EQ(kinds, (std::set<int>{32, 34, 35}));
    const bool jumps[] = {false, false, true, true, false, false};
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_EQ(points[i]->_canJump, jumps[i]) << "the hole at " << points[i]->_position.x;
}

TEST_F(SwampProps, PropsByTypeComeFromTheTypesRangeFlippedAndSpreadInWholePixels) {
    const struct {
        int type;
        std::set<int> ids;
    } cases[] = {
        {1, {2, 3, 4, 5, 6, 7, 8}}, {2, {11, 12, 13, 14, 15, 16, 17}}, {3, {20, 21, 22, 23}},
        {4, {26, 27, 29, 30}},      {9, {2, 3, 4, 5, 6, 7, 8}},
    };
    const engine::Vec2 at(-400, 12);
    constexpr float kSpread = 40;
    for (const auto& c : cases) {
        std::set<int> seen;
        int flips = 0;
        for (int i = 0; i < 300; ++i) {
            const std::size_t objects = swamp->_levelObjectsNode->childCount();
            swamp->addGameElementWithType(LevelElementTypes(c.type), at, kSpread);
            const engine::Node* picture = pictureSince(objects);
            ASSERT_TRUE(picture) << c.type;
            const PropCase* prop = propOfFrame(frameOf(picture));
            // The pointer needs no check of its own: pictureSince returns only nodes whose frame
            // is in the table.
            seen.insert(prop->id);
            flips += picture->scaleX() < 0 ? 1 : 0;
            // Taking off the prop's centre and the requested x leaves the random shift. Log 20
            // with its picture at x -231 gives -231 - 146 + 400 = 23, a whole pixel within the
            // spread of 40.
            const float shift = picture->position().x - prop->centre.x - at.x;
            EXPECT_GE(shift, 0.0f);
            EXPECT_LE(shift, kSpread);
            EXPECT_FLOAT_EQ(shift, std::round(shift));
            EXPECT_FLOAT_EQ(picture->position().y, at.y + prop->centre.y);
        }
        EXPECT_EQ(seen, c.ids) << c.type;
        // About 150 of the 300 are expected to be flipped, so 90 and 210 leave wide room for
        // chance while still catching a flag that is stuck.
        EXPECT_GT(flips, 90) << c.type;
        EXPECT_LT(flips, 210) << c.type;
    }
}

TEST_F(SwampProps, TheDetailItemIsALooseBoxUnderItsPicture) {
    const std::size_t objects = swamp->_levelObjectsNode->childCount();
    // Taken before both calls, so the check for one more entry also proves that id 2 registered no
    // body.
    const std::size_t entries = bodies.size();
    swamp->addDetailItemWithItemId(2, engine::Vec2(50, 0));
    EXPECT_EQ(swamp->_levelObjectsNode->childCount(), objects) << "only id 1 makes one";

    swamp->addDetailItemWithItemId(1, engine::Vec2(50, 0));
    const auto added = objectsSince(objects);
    ASSERT_EQ(added.size(), 1u);
    auto* item = dynamic_cast<DetailObject*>(added[0]);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->z(), 7);
    // The item is raised 17.5 px above the requested point, and its body is expected at the same
    // height.
    EXPECT_EQ(item->position(), engine::Vec2(50, 17.5f));
    EXPECT_EQ(item->anchorPoint(), engine::Vec2(0.5f, 0.42f));
    ASSERT_EQ(bodies.size(), entries + 1);
    const b2Body* body = nullptr;
    // The body is found through the registry that links bodies to their objects, which proves the
    // link as well as the body.
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext())
        if (bodies.find<DetailObject>(b) == item) body = b;
    ASSERT_TRUE(body) << "the body names its picture";
    EXPECT_EQ(body->GetType(), b2_dynamicBody);
    EXPECT_NEAR(body->GetPosition().x * 32, 50, 0.01f);
    EXPECT_NEAR(body->GetPosition().y * 32, 17.5f, 0.01f);
    EXPECT_NEAR(body->GetMass(), 6, 0.01f);
}
