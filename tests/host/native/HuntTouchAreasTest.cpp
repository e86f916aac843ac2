/*
 * Checks the touch rectangles reported for a running hunt, first by reading the list directly and
 * then by comparing one pixel of the rendered picture before and after the list is installed as a
 * source for drawing.
 */
#include "tests/gameplay/HuntFixture.h"

#include "engine/debugdraw/DebugPicture.h"
#include "engine/director/GlView.h"
#include "host/native/HuntTouchAreas.h"

#include <algorithm>

namespace {

// The pointer leads into the caller's vector, so it is good only while that vector lives
// unchanged; null means no area has the name.
const engine::TouchArea* named(const std::vector<engine::TouchArea>& areas, const std::string& name) {
    auto it = std::find_if(areas.begin(), areas.end(), [&](const engine::TouchArea& a) { return a.name == name; });
    return it == areas.end() ? nullptr : &*it;
}

class HuntTouchAreasTest : public HuntTest {
protected:
    // The source is set through a free function and not held by the fixture, so it is emptied
    // here, even after a failed assertion, or it could tint a later test's pictures.
    ~HuntTouchAreasTest() override { engine::setTouchAreaSource({}); }
};

} // namespace

// The areas are the controls' own rectangles, only those on the screen, and none while the controls take no touches
// or are hidden.
TEST_F(HuntTouchAreasTest, AreTheShownButtonsRectanglesOfTheRunningHunt) {
    EXPECT_TRUE(HuntTouchAreas::ofRunningHunt().empty()) << "no hunt runs yet";
    ASSERT_TRUE(startHunt());
    harness.stepFrames(3);
    std::vector<engine::TouchArea> areas = HuntTouchAreas::ofRunningHunt();
    for (const char* name : {"left", "right", "jump", "shoot"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(named(areas, name), nullptr);
    }
    EXPECT_EQ(named(areas, "jump")->rect, controls()._jumpButtonRect);
    EXPECT_EQ(named(areas, "shoot")->rect, controls()._shootButtonRect);
    EXPECT_EQ(named(areas, "debug"), nullptr) << "put away off the screen";

    // Each condition is tried alone: the pause is lifted before the controls are hidden, so the
    // last empty list comes from visibility.
    controls()._pausedByPlayer = true;
    EXPECT_TRUE(HuntTouchAreas::ofRunningHunt().empty()) << "the controls take no touches";
    controls()._pausedByPlayer = false;
    controls().setVisible(false);
    EXPECT_TRUE(HuntTouchAreas::ofRunningHunt().empty());
}

// Installed, the areas reach the picture over the scene: the shoot area is tinted, whatever lies under it.
TEST_F(HuntTouchAreasTest, InstalledTheyAreDrawnOverPictures) {
    ASSERT_TRUE(startHunt());
    harness.stepFrames(3);
    const engine::GlView& view = *engine::Director::shared().glView();
    const engine::Rect& shoot = controls()._shootButtonRect;
    // Design points become picture pixels by scaling, then adding the viewport's origin: a middle
    // of 100 at scale 2 and origin 30 gives 230.
    const int x = int(view.viewportOrigin().x + shoot.midX() * view.scaleX());
    const int y = int(view.viewportOrigin().y + shoot.midY() * view.scaleY());
    const engine::Rgb without = engine::renderPicture().pixel(x, y);
    HuntTouchAreas::install();
    const engine::Rgb with = engine::renderPicture().pixel(x, y);
    EXPECT_NE(with, without);
    EXPECT_GE(with.g, without.g) << "the area's cyan over what the button shows";
}
