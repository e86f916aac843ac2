/*
 * Checks the board that lists the missions of the player's level, and the rows it is made of. The
 * board reads the current missions from LevelProgressionInfo, builds one row per mission and
 * refreshes them on progression events or on updateStatus. Each row shows a count over a target,
 * with a normal bar for what is done and a ghost bar for products still in production. Level and
 * missions are shared state, so a test sets the level, refreshes the missions and only then makes
 * or updates a board.
 */
#include "kiosk/LevelUpMissions.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "content/LevelProgressionInfo.h"
#include "content/MissionData.h"
#include "engine/events/EventDispatcher.h"
#include "tests/kiosk/KioskObjectsFixture.h"
#include "ui/ProgressBarController.h"

namespace {

class LevelUpMissionsTest : public KioskObjectsTest {
protected:
    // The missions are refreshed between setting the level and creating the board, because the
    // board fills its rows from the current mission array as it is built. Otherwise it would show
    // the rows of the level before.
    std::shared_ptr<LevelUpMissions> board(int level,
                                           LevelUpMissionGraphicsTypes type = LevelUpMissionGraphicsTypeFull) {
        setLevel(level);
        LevelProgressionInfo::sharedInfo()->updateCurrentMissions();
        return show(LevelUpMissions::createWithMissionGraphicsType(type), {300, 600});
    }
    // Makes a row without a board, so that any count and target can be tried, even pairs that no
    // mission has. It has no icon until updateIconSprite gives it one.
    std::shared_ptr<LevelUpMissionItem> row(LevelUpMissionItemGraphicTypes type, int count, int target) {
        return show(LevelUpMissionItem::createWithItemIcon(nullptr, count, target, type, "TITLE"), {400, 300});
    }
    static const std::vector<std::shared_ptr<MissionData>>& missions() {
        return LevelProgressionInfo::sharedInfo()->currentMissionArray();
    }
    // Share of the bar's width that the ghost bar covers, from 0 to 1. The index must be that of
    // an existing row.
    static float ghost(const LevelUpMissions& board, int i) {
        return board.missionItems()[static_cast<std::size_t>(i)]->ghostBar()->currentWidthRatio();
    }
};

TEST_F(LevelUpMissionsTest, TheFirstStatusBuildsOneRowPerMissionInEitherLayout) {
    const auto full = board(7);
    // Level 7 was already set by board(7), so both layouts draw the same three missions and differ
    // in graphics alone.
    const auto compact = show(LevelUpMissions::createWithMissionGraphicsType(LevelUpMissionGraphicsTypeCompact));
    ASSERT_EQ(missions().size(), 3u);
    struct Layout {
        const LevelUpMissions& board;
        std::vector<engine::Vec2> rows;
        const char* background;
        engine::Vec2 badge;
        bool ribbon;
        bool titles;
    };
    // Rows run downwards at an even pitch: 72 points from -66 in the full layout, 50 points from
    // -24 in the compact one, whose rows are also moved 146 to the right to clear the badge.
    const Layout layouts[] = {
        {*full, {{0, -66}, {0, -138}, {0, -210}}, "mission_background_big_with_title.png", {-100, 22}, true, true},
        {*compact, {{146, -24}, {146, -74}, {146, -124}}, "mission_background_small.png", {30, -24}, false, false},
    };
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.background);
        EXPECT_EQ(l.board.shownPlayerLevel(), 7);
        EXPECT_EQ(l.board.levelLabel()->text(), "7");
        EXPECT_EQ(l.board.levelLabel()->position(), l.badge);
        EXPECT_EQ(l.board.levelBadge()->position(), l.badge);
        EXPECT_EQ(l.board.levelBadge()->frameName(), "level_bg_star.png");
        EXPECT_EQ(bool(l.board.ribbonNode()), l.ribbon);
        ASSERT_EQ(l.board.missionItems().size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            const LevelUpMissionItem& item = *l.board.missionItems()[i];
            EXPECT_EQ(item.parent(), &l.board);
            EXPECT_EQ(item.position(), l.rows[i]) << i;
            EXPECT_EQ(item.backgroundSprite()->frameName(), l.background);
            EXPECT_EQ(item.titleText()->text().empty(), !l.titles) << i;
            // A row counts from the mission's base score, not from zero: a _targetCount of 110
            // over a _baseScore of 100 would show as a target of 10.
            EXPECT_EQ(item.targetCount(), missions()[i]->_targetCount - missions()[i]->_baseScore);
            ASSERT_TRUE(item.iconSprite());
            EXPECT_EQ(item.iconSprite()->parent(), item.contentNode().get());
        }
        EXPECT_EQ(l.board.containerNodeForMission3(), l.board.missionItems()[2]);
        EXPECT_EQ(l.board.buttonNodeForMission2(), l.board.missionItems()[1]->contentNode());
    }
    EXPECT_FALSE(full->missionItems()[0]->titleText()->text().empty());
    EXPECT_TRUE(missingFrames().empty());

    // Level 1 has a single mission. The accessors for the second and third rows must then give
    // null, so a caller has to check them before use.
    const auto single = board(1);
    ASSERT_EQ(single->missionItems().size(), 1u);
    EXPECT_TRUE(single->containerNodeForMission1());
    EXPECT_FALSE(single->containerNodeForMission2());
    EXPECT_FALSE(single->containerNodeForMission3());
    EXPECT_FALSE(single->buttonNodeForMission3());
}

TEST_F(LevelUpMissionsTest, SalesReachTheRowsThroughTheMissionEventsAndALevelRiseRebuildsThem) {
    const auto shown = board(3); // sell 10 products of type 100
    // Holding the row keeps it alive after the board drops it. Later comparisons then can't be
    // fooled by a new row at the same address, and its parent can still be read.
    const auto first = shown->missionItems()[0];
    const std::string title = first->titleText()->text();
    EXPECT_EQ(first->countLabel()->text(), "0");
    EXPECT_EQ(first->targetLabel()->text(), "/10");

    // Nothing calls updateStatus here: the sale itself makes the board refresh. Product 500 counts
    // towards type 100, so the row goes from 0 to 3.
    LevelProgressionInfo::sharedInfo()->productSold(ProductIds(500), 3);
    EXPECT_EQ(shown->missionItems()[0], first) << "the same level keeps its rows";
    EXPECT_EQ(first->titleText()->text(), title);
    EXPECT_EQ(first->countLabel()->text(), "3");
    EXPECT_TRUE(first->normalBar()->isTweening()) << "later counts tween";
    // A quarter of a second is enough for the tween to end, and the bar then stands at 3 / 10 =
    // 0.3.
    harness.stepSeconds(0.25f);
    EXPECT_FLOAT_EQ(first->normalBar()->currentWidthRatio(), 0.3f);

    // The old icon is held for the same reason as the row: it must outlive its removal for the
    // test to see that it has no parent.
    const auto icon = first->iconSprite();
    shown->updateStatus();
    EXPECT_NE(first->iconSprite(), icon) << "icons are refreshed";
    EXPECT_EQ(icon->parent(), nullptr);

    // Product 501 counts for the same type. 3 + 9 = 12 passes the target of 10, so the label stops
    // at 10 and the check mark appears.
    LevelProgressionInfo::sharedInfo()->productSold(ProductIds(501), 9);
    EXPECT_EQ(first->countLabel()->text(), "10") << "held at the target";
    EXPECT_TRUE(first->checkMarkSprite()->isVisible());

    setLevel(4);
    LevelProgressionInfo::sharedInfo()->updateCurrentMissions();
    // The board compares the level it shows with the player's and rebuilds its rows when they
    // differ. The old row must leave the tree, or it would be drawn beneath the new ones.
    shown->updateStatus();
    EXPECT_EQ(shown->levelLabel()->text(), "4");
    ASSERT_EQ(shown->missionItems().size(), missions().size());
    EXPECT_NE(shown->missionItems()[0], first);
    EXPECT_EQ(first->parent(), nullptr);

    setLevel(82);
    LevelProgressionInfo::sharedInfo()->updateCurrentMissions();
    shown->updateStatus();
    // Past the last level with missions the board keeps rows but hides them, so code that walks
    // missionItems can't take a non-empty list to mean that something is shown.
    ASSERT_FALSE(shown->missionItems().empty());
    for (const auto& item : shown->missionItems())
        EXPECT_FALSE(item->isVisible()) << "no missions after level 81";
}

TEST_F(LevelUpMissionsTest, ARowShowsItsCountOverItsTarget) {
    struct Case {
        LevelUpMissionItemGraphicTypes type;
        int count, target;
        const char* shown;
        const char* of;
        bool check, full;
        uint8_t opacity;
        float ratio;
    };
    const auto big = LevelUpMissionItemGraphicTypeBigWithTitle, small = LevelUpMissionItemGraphicTypeSmall;
    // A target below 1 becomes 1 and counts as done whatever the count: 4 of -2 shows as 1/1.
    // Otherwise the count is held between 0 and the target, so 12 of 10 shows 10 and -2 of 10
    // shows 0. A finished big row gets a check mark and labels faded to 127, while a finished
    // small row shows its complete bar but no check mark and keeps its labels opaque.
    const Case cases[] = {
        {big, 3, 10, "3", "/10", false, false, 255, 0.3f},
        {big, 12, 10, "10", "/10", true, true, 127, 1},
        {big, -2, 10, "0", "/10", false, false, 255, 0},
        {big, 0, 0, "1", "/1", true, true, 127, 1},
        {big, 5, 0, "1", "/1", true, true, 127, 1},
        {big, -3, 0, "1", "/1", true, true, 127, 1}, // never 0 of 0
        {big, 4, -2, "1", "/1", true, true, 127, 1},
        {small, 7, 7, "7", "/7", false, true, 255, 1},
        {LevelUpMissionItemGraphicTypeBig, 7, 7, "7", "/7", true, true, 127, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.count << "/" << c.target);
        const auto item = row(c.type, c.count, c.target);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->countLabel()->text(), c.shown);
        EXPECT_EQ(item->targetLabel()->text(), c.of);
        EXPECT_EQ(item->checkMarkSprite()->isVisible(), c.check);
        EXPECT_EQ(item->completeBar()->isVisible(), c.full);
        EXPECT_EQ(item->countLabel()->opacity(), c.opacity);
        EXPECT_EQ(item->targetLabel()->opacity(), c.opacity);
        EXPECT_FALSE(item->normalBar()->isTweening()) << "the first count is set at once";
        // No frame has to be stepped before this read, since a new row's bar starts at its final
        // width.
        EXPECT_FLOAT_EQ(item->normalBar()->currentWidthRatio(), c.ratio);

        // "count" right-aligned and "/target" left-aligned at one x, the pair centred on the bars at x 18.
        const engine::Rect left = item->countLabel()->boundsInParent();
        const engine::Rect right = item->targetLabel()->boundsInParent();
        // The count's right edge must meet the target's left edge, so the two labels read as one
        // text such as "3/10" however many digits each has.
        EXPECT_FLOAT_EQ(left.origin.x + left.size.width, right.origin.x);
        // The pair runs from the count's left edge to the target's right edge, and the mean of the
        // two is its centre. Centring each label on its own would break this whenever their widths
        // differ.
        EXPECT_NEAR((left.origin.x + right.origin.x + right.size.width) / 2, 18, 0.01f);
    }
}

TEST_F(LevelUpMissionsTest, TheRowLaysOutItsBarsIconAndCheckMarkByType) {
    struct Case {
        LevelUpMissionItemGraphicTypes type;
        float width, labelScale, iconX;
        const char* background;
    };
    // The icon stands left of the bars by half their width and a gap: 18 - 113 - 28 = -123 for big
    // rows, 18 - 50 - 20 = -52 for small ones. The last case is a type outside the named ones: it
    // takes the measures of a big row but the background of a small one.
    const Case cases[] = {
        {LevelUpMissionItemGraphicTypeBig, 226, 0.4f, 18 - 113 - 28, "mission_background_big.png"},
        {LevelUpMissionItemGraphicTypeBigWithTitle, 226, 0.4f, 18 - 113 - 28, "mission_background_big_with_title.png"},
        {LevelUpMissionItemGraphicTypeSmall, 100, 0.3f, 18 - 50 - 20, "mission_background_small.png"},
        {LevelUpMissionItemGraphicTypes(9), 226, 0.4f, 18 - 113 - 28, "mission_background_small.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const auto icon = GNUtils::createSprite("mission_icon_any_product.png");
        const auto item =
            show(LevelUpMissionItem::createWithItemIcon(icon, 1, 4, c.type, "TITLE"), engine::Vec2(300, 300));
        EXPECT_EQ(item->barWidth(), c.width);
        EXPECT_EQ(item->backgroundSprite()->frameName(), c.background);
        EXPECT_EQ(item->countLabel()->scale(), c.labelScale);
        EXPECT_EQ(item->iconSprite(), icon);
        EXPECT_EQ(item->iconSprite()->position(), engine::Vec2(c.iconX, 0));
        // The check mark sits 10 points inside the right end of the bars: 226 / 2 + 18 - 10 = 121
        // for a big row, and 100 / 2 + 18 - 10 = 58 for a small one.
        EXPECT_EQ(item->checkMarkSprite()->position(), engine::Vec2(c.width / 2 + 18 - 10, 0));
        EXPECT_EQ(item->barsNode()->position(), engine::Vec2(18, 0));
        EXPECT_EQ(item->titleText()->text().empty(), c.type != LevelUpMissionItemGraphicTypeBigWithTitle);
        // The fill is 2 points narrower than the bar, so a full bar of 226 is 224 wide and one of
        // 100 is 98.
        EXPECT_EQ(item->normalBar()->maxWidth(), c.width - 2);
        EXPECT_EQ(item->normalBar()->parent(), item.get()) << "the controllers hang on the row";
    }

    // The icon bounces to 1.3 times its scale after half a second and comes back.
    const auto item = row(LevelUpMissionItemGraphicTypeBig, 0, 3);
    // row() passes no icon, so one has to be set before there is anything to bounce.
    item->updateIconSprite(GNUtils::createSprite("mission_icon_drone.png"));
    item->bounceItem();
    float peak = 0;
    for (int frame = 0; frame < 70; ++frame) {
        harness.step();
        // The peak falls between two frames at times, so it is gathered frame by frame and
        // compared with a tolerance. The 70 frames also cover the way back to scale 1.
        peak = std::max(peak, item->iconSprite()->scale());
    }
    EXPECT_NEAR(peak, 1.3f, 0.01f);
    EXPECT_FLOAT_EQ(item->iconSprite()->scale(), 1);
    EXPECT_TRUE(missingFrames().empty());
}

TEST_F(LevelUpMissionsTest, GhostBarsShowTheProductsOnTheirWayForTheMissionsTheyCountFor) {
    const auto shown = board(81); // sell any 3000, sell 30 of type 470, sell 10 of type 400
    ASSERT_EQ(shown->missionItems().size(), 3u);
    // A reference into the board's rows, valid only while the level stays the same, since a
    // rebuild would replace the row.
    const auto& counted = *shown->missionItems()[1];
    const int made = counted.currentCount();

    // The total moves just the mission that accepts any product. With none sold yet its ghost bar
    // stands at 300 / 3000 = 0.1.
    shown->updateTotalProductCountInProduction(300);
    EXPECT_NEAR(ghost(*shown, 0), (300.0f + shown->missionItems()[0]->currentCount()) / 3000, 1e-4f);
    EXPECT_EQ(ghost(*shown, 1), 0) << "a type mission is not moved by the total";

    struct Case {
        int pending;
        float ratio;
    };
    // The ghost bar shows pending plus made over the target, held between 0 and 1. With none made,
    // 6 pending gives 6 / 30 = 0.2, while 500 would overshoot and stops at 1, and -100 stops at 0.
    const Case cases[] = {{6, (6.0f + made) / 30}, {0, made / 30.0f}, {500, 1}, {-100, 0}};
    bool first = true;
    for (const Case& c : cases) {
        shown->updateProductsInProductionWithType(ProductTypes(470), c.pending);
        EXPECT_EQ(counted.ghostBar()->isTweening(), !first) << c.pending << ": the first sets at once";
        // From the second case on the bar tweens, so its ratio is read after the tween has had
        // time to end.
        harness.stepSeconds(0.25f);
        EXPECT_NEAR(ghost(*shown, 1), c.ratio, 1e-4f) << c.pending;
        first = false;
    }
    EXPECT_EQ(ghost(*shown, 2), 0) << "another product type";
    EXPECT_TRUE(missingFrames().empty());

    // Missions that aren't about selling have no use for products in production, so both updates
    // must leave their ghost bars empty.
    const auto others = board(7); // buy, upgrade and droid missions
    others->updateTotalProductCountInProduction(50);
    others->updateProductsInProductionWithType(ProductTypes(100), 50);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ghost(*others, i), 0) << i;
}

TEST_F(LevelUpMissionsTest, TheBoardListensWhileItLivesAndWithoutItsFrameThereIsNone) {
    auto& dispatcher = engine::Director::shared().eventDispatcher();
    // Others may listen to the same event, so the counts are compared with this starting value and
    // not with fixed numbers.
    const std::size_t before = dispatcher.customListenerCount("LEVEL_PROGRESSION_CHANGED");
    setLevel(3);
    // Created directly instead of through board(), so this pointer is the one to release and
    // reset() ends the board.
    auto shown = LevelUpMissions::createWithMissionGraphicsType(LevelUpMissionGraphicsTypeFull);
    EXPECT_EQ(dispatcher.customListenerCount("LEVEL_PROGRESSION_CHANGED"), before + 1);
    EXPECT_EQ(dispatcher.customListenerCount("LEVEL_PROGRESSION_MISSION_COMPLETED"), before + 1);
    shown.reset();
    harness.step();
    EXPECT_EQ(dispatcher.customListenerCount("LEVEL_PROGRESSION_CHANGED"), before);
    // A listener left behind would now run on a destroyed board.
    LevelProgressionInfo::sharedInfo()->productSold(ProductIds(500), 1); // reaches no board

    // Creation fails as a whole when the base frame is missing: the caller gets null, and the
    // listener count must not have moved.
    engine::FrameCache::shared().removeFrame("empty_general_hud.png");
    EXPECT_FALSE(LevelUpMissions::createWithMissionGraphicsType(LevelUpMissionGraphicsTypeFull));
    EXPECT_FALSE(LevelUpMissionItem::createWithItemIcon(nullptr, 1, 2, LevelUpMissionItemGraphicTypeBig, ""));
    EXPECT_EQ(dispatcher.customListenerCount("LEVEL_PROGRESSION_CHANGED"), before) << "nothing registered";
}

TEST_F(LevelUpMissionsTest, InATranslationTheBadgeCarriesTheLocalisedTitle) {
    // The language is set before the board is made, because the badge is put together at that
    // time.
    TextManager::sharedManager()->setLanguage("fr");
    const auto shown = board(5);
    const auto& badge = shown->levelBadge();
    EXPECT_EQ(badge->frameName(), "empty_general_hud.png");
    // The star with its lettering gives way to an empty sprite with two children, the plain star
    // below and the title above. The casts that follow rely on this order and aren't checked at
    // run time.
    ASSERT_EQ(badge->childCount(), 2u);
    EXPECT_EQ(static_cast<engine::Sprite*>(badge->children()[0])->frameName(), "level_bg_star_no_text.png");
    auto* title = static_cast<TextContainer*>(badge->children()[1]);
    EXPECT_EQ(title->text(), "TEXT_KIOSK_CURRENT_LEVEL_TITLE");
    EXPECT_EQ(title->position(), engine::Vec2(0, 11));
    EXPECT_EQ(shown->levelLabel()->position(), engine::Vec2(-100, 22));
    EXPECT_EQ(shown->levelLabel()->text(), "5");
}

} // namespace
