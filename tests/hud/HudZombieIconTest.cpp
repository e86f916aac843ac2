// The edge icon of an off-screen zombie: its pop-in and pop-out, panic and escape looks, the mirroring per column
// and the arrow's aim; and the controls' stacking of the icons in their two columns.
#include "hud/HudZombieIcon.h"

#include "engine/nodes/Scene.h"
#include "tests/hud/ControlsFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace controls_test;

// Shows, scares, hides and aims icons, stepping the harness past each animation before reading the
// state of the icon's sprites. shownIcon() hands out an icon whose pop-in is over, since it steps
// 0.2 seconds after showIcon(). The last test works through the controls instead: it fills their
// column lists by hand and raises _zombieIconsChanged, without which a frame leaves the icons
// where they are.
class HudZombieIconTest : public ControlsTest {
protected:
    std::shared_ptr<HudZombieIcon> shownIcon(engine::Node* parent, const engine::Vec2& at = engine::Vec2(0, 0)) {
        auto icon = HudZombieIcon::createWithZombieType(1, 0);
        EXPECT_TRUE(icon);
        icon->setPosition(at);
        parent->addChild(icon.get());
        icon->showIcon();
        harness.stepSeconds(0.2f);
        return icon;
    }
};

TEST_F(HudZombieIconTest, ANewIconIsHiddenSmallAndSetUpForTheRightColumn) {
    auto icon = HudZombieIcon::createWithZombieType(3, 2);
    ASSERT_TRUE(icon);
    EXPECT_FALSE(icon->isVisible());
    EXPECT_TRUE(icon->_isHidden);
    EXPECT_FLOAT_EQ(icon->scale(), 0.1f);
    EXPECT_EQ(icon->_noticeMark->position(), engine::Vec2(-40, 0));
    EXPECT_FLOAT_EQ(icon->_headIcon->scaleX(), -1);
    EXPECT_FLOAT_EQ(icon->_scaredHeadIcon->scaleX(), 1);
    // An anchor x of -0.7 puts the pivot 0.7 arrow widths to the left of the sprite, so turning
    // the arrow swings it around that point instead of spinning it in place.
    EXPECT_EQ(icon->_directionArrow->anchorPoint(), engine::Vec2(-0.7f, 0.5f));
    EXPECT_FALSE(icon->_scaredHeadIcon->isVisible() || icon->_escapeCross->isVisible() ||
                 icon->_noticeMark->isVisible());

    // The upper column again changes nothing; the lower one moves the mark inwards and swaps the mirroring.
    icon->switcedContainer(true);
    EXPECT_EQ(icon->_noticeMark->position(), engine::Vec2(-40, 0));
    icon->switcedContainer(false);
    EXPECT_FALSE(icon->_inUpperColumn);
    EXPECT_EQ(icon->_noticeMark->position(), engine::Vec2(40, 0));
    // The two heads keep opposite signs in both columns: -1 and 1 before the switch, 1 and -1
    // after it.
    EXPECT_FLOAT_EQ(icon->_headIcon->scaleX(), 1);
    EXPECT_FLOAT_EQ(icon->_scaredHeadIcon->scaleX(), -1);
}

TEST_F(HudZombieIconTest, ShowingPopsInOnceAndHidingShrinksItAway) {
    auto icon = shownIcon(scene);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_FLOAT_EQ(icon->scale(), 1);
    // A scale that neither animation ends on, so a second pop-in would show by bringing it back to
    // 1.
    icon->setScale(0.5f);
    icon->showIcon(); // already shown: no second pop-in
    harness.stepSeconds(0.2f);
    EXPECT_FLOAT_EQ(icon->scale(), 0.5f);
    icon->hideIcon();
    harness.stepSeconds(0.1f);
    // Halfway through, the icon must still be visible: it is hidden only after it has shrunk, or
    // the animation would never be seen.
    EXPECT_TRUE(icon->isVisible());
    harness.stepSeconds(0.1f);
    EXPECT_FALSE(icon->isVisible());
    EXPECT_FLOAT_EQ(icon->scale(), 0.1f);
    // Again a scale that is no end value; another shrink would bring it to 0.1.
    icon->setScale(0.3f);
    icon->hideIcon(); // hidden: nothing
    harness.stepSeconds(0.2f);
    EXPECT_FLOAT_EQ(icon->scale(), 0.3f);
}

TEST_F(HudZombieIconTest, AnEscapedZombiesIconStaysUntilItIsHiddenForGood) {
    auto icon = shownIcon(scene);
    icon->gotScared();
    EXPECT_TRUE(icon->_noticeMark->isVisible() && icon->_scaredHeadIcon->isVisible());
    EXPECT_FALSE(icon->_headIcon->isVisible());
    icon->zombieEscaped();
    harness.stepSeconds(0.3f);
    EXPECT_TRUE(icon->_escapeCross->isVisible());
    EXPECT_FLOAT_EQ(icon->_escapeCross->scale(), 1);
    // Arrow and notice mark are scaled down to nothing, so their scale is checked here and not
    // their visibility.
    EXPECT_FLOAT_EQ(icon->_directionArrow->scale(), 0);
    EXPECT_FLOAT_EQ(icon->_noticeMark->scale(), 0);
    EXPECT_FLOAT_EQ(icon->_scaredHeadIcon->scale(), 1);
    EXPECT_TRUE(icon->_scaredHeadIcon->isVisible()); // the panic's face stays

    icon->hideIcon();
    harness.stepSeconds(0.2f);
    // After an escape the ordinary hide has no effect, which keeps the cross on screen until
    // hideIconPermanently() is called.
    EXPECT_TRUE(icon->isVisible());
    icon->hideIconPermanently();
    harness.stepSeconds(0.2f);
    EXPECT_FALSE(icon->isVisible());
    icon->showIcon();
    harness.stepSeconds(0.2f);
    // Hiding for good also blocks any later showIcon().
    EXPECT_FALSE(icon->isVisible());

    // Needs a fresh icon, because the first one can no longer be shown. The test's own pointer
    // keeps it alive, so its parent can be read after the removal.
    auto removed = shownIcon(scene);
    removed->zombieRemoved();
    harness.stepSeconds(0.2f);
    EXPECT_FALSE(removed->parent());
}

TEST_F(HudZombieIconTest, TheArrowPointsAtItsTarget) {
    auto holder = GNUtils::createSprite("empty_hud.png");
    // Holder and icon both sit away from the origin, so mixing up local and world coordinates
    // would give wrong angles.
    holder->setPosition(500, 300);
    scene->addChild(holder.get());
    auto icon = shownIcon(holder.get(), engine::Vec2(20, -10));
    const engine::Vec2 origin = icon->toWorld(engine::Vec2(0, 0));
    const struct {
        engine::Vec2 offset;
        float degrees;
    } cases[] = {{{100, 0}, 0}, {{0, 100}, -90}, {{0, -100}, 90}, {{100, 100}, -45}};
    for (const auto& c : cases) {
        icon->updateArrowRotationWithPosition(origin + c.offset);
        EXPECT_NEAR(icon->_directionArrow->rotation(), c.degrees, 1e-3f) << c.offset.x << ", " << c.offset.y;
    }
    icon->updateArrowRotationWithPosition(origin + engine::Vec2(-100, 0));
    // Straight left may come out as 180 or -180, which are the same direction, so only the size is
    // compared.
    EXPECT_NEAR(std::abs(icon->_directionArrow->rotation()), 180, 1e-3f);
}

TEST_F(HudZombieIconTest, TheColumnsStackShownIconsByTheirZombiesAndSqueezeLongStacks) {
    build();
    auto icon = [&](float x, bool shown, engine::Node* column) {
        auto made = HudZombieIcon::createWithZombieType(1, 0);
        // Set directly, as there is no zombie behind the icon; the columns sort by this x.
        made->_targetPosition = engine::Vec2(x, 0);
        column->addChild(made.get());
        if (shown) made->showIcon();
        return made;
    };
    engine::Node* left = controls->_leftZombieIconColumn.get();
    auto hidden = icon(50, false, left), far = icon(900, true, left), near = icon(100, true, left);
    controls->_leftColumnIcons = {hidden, far, near};
    controls->_zombieIconsChanged = true;
    frame();
    // The left edge: shown icons first, ascending by x; the hidden one last.
    EXPECT_EQ(controls->_leftColumnIcons, (std::vector<std::shared_ptr<HudZombieIcon>>{near, far, hidden}));
    EXPECT_EQ(near->position(), engine::Vec2(0, 0));
    EXPECT_EQ(far->position(), engine::Vec2(0, -52));
    // Each place is 52 points below the one before, and the hidden icon still takes the last
    // place.
    EXPECT_EQ(hidden->position(), engine::Vec2(0, -104));
    EXPECT_FALSE(controls->_zombieIconsChanged);
    EXPECT_FLOAT_EQ(controls->_leftZombieIconColumn->scale(), 1);

    // The right edge descends; five shown icons squeeze the column into three spacings.
    std::vector<std::shared_ptr<HudZombieIcon>> right;
    for (float x : {100.0f, 500.0f, 300.0f, 200.0f, 400.0f}) {
        right.push_back(icon(x, true, controls->_rightZombieIconColumn.get()));
    }
    controls->_rightColumnIcons = right;
    // Moves far from 900 to 50, ahead of near at 100, but with the flag down it has to keep its
    // old place at -52.
    far->_targetPosition.x = 50; // unplaced while nothing changed
    frame();
    EXPECT_EQ(far->position(), engine::Vec2(0, -52));
    // The list is put in order even though the flag is down; only the placing waits for it.
    EXPECT_EQ(controls->_rightColumnIcons.front()->_targetPosition.x, 500);
    EXPECT_EQ(controls->_rightColumnIcons.back()->_targetPosition.x, 100);
    controls->_zombieIconsChanged = true;
    frame();
    // Five icons need four gaps, 4 * 52 = 208 points, and are squeezed into three, 156 points,
    // which gives a scale of 0.75.
    EXPECT_FLOAT_EQ(controls->_rightZombieIconColumn->scale(), 156.0f / (52 * 4));
    EXPECT_EQ(controls->_leftColumnIcons.front(), far);
}

} // namespace
