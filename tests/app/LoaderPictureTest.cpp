/*
 * Takes the game from the main menu into the loading screen, writes the rendered frame to a PNG,
 * reads it back and checks pixels against the boxes of the nodes that should have painted them.
 * One recursive walk over the node tree serves both lookups, by sprite frame and by label, and
 * framePixels turns the nodes found into pixel boxes. The order matters: the picture is rendered
 * once the icon is opaque, and the boxes are measured afterwards with no further step, so both
 * describe the same state.
 */
#include "app/SceneChanger.h"
#include "app/SceneIds.h"
#include "engine/debugdraw/DebugPicture.h"
#include "engine/debugdraw/PngFile.h"
#include "engine/director/Director.h"
#include "engine/director/GlView.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/testkit/Harness.h"
#include "frontend/MainMenu.h"
#include "tests/support/BridgeTest.h"
#include "tests/support/Pictures.h"

#include <functional>

namespace {

using engine::Rgb;

// Over the real bridge, so the loading text comes from the activity's text table as on the desktop host.
class LoaderPicture : public testing_support::BridgeTest {
protected:
    static engine::Scene* running() { return engine::Director::shared().runningScene(); }

    // Walks depth first and tests a node before its children, so the front of the result is the
    // first match in tree order. There is no null check: a scene must be running when the lookups
    // call it.
    static void collect(engine::Node* node, const std::function<bool(engine::Node*)>& wanted,
                        std::vector<engine::Node*>& found) {
        if (wanted(node)) found.push_back(node);
        for (engine::Node* child : node->children())
            collect(child, wanted, found);
    }
    // Null when no sprite shows that frame. The static_cast is sound because the predicate lets
    // only nodes through that passed the dynamic_cast to Sprite.
    static engine::Sprite* spriteOfFrame(const std::string& frame) {
        std::vector<engine::Node*> found;
        collect(running(), [&](engine::Node* n) {
            auto* sprite = dynamic_cast<engine::Sprite*>(n);
            return sprite && sprite->frameName() == frame;
        }, found);
        return found.empty() ? nullptr : static_cast<engine::Sprite*>(found.front());
    }
    static std::vector<engine::Node*> labels() {
        std::vector<engine::Node*> found;
        collect(running(), [](engine::Node* n) { return dynamic_cast<engine::Label*>(n) != nullptr; }, found);
        return found;
    }
    // The node's content rectangle in frame pixels (axis-aligned bounds).
    static engine::Rect framePixels(const engine::Node* node) {
        const engine::GlView* view = engine::Director::shared().glView();
        engine::Mat4 world = node->localToWorld();
        const engine::Size& size = node->contentSize();
        // The bounds start inside out, so the first corner replaces them. All four corners are
        // needed because a rotated or mirrored node can have its extremes at any of them.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (engine::Vec2 p : {engine::Vec2(0, 0), engine::Vec2(size.width, 0), engine::Vec2(0, size.height),
                               engine::Vec2(size.width, size.height)}) {
            engine::Vec2 q = world.transformPoint(p);
            // Scale first, then shift by the viewport's origin: with a scale of 2 and an origin of
            // 10, x = 100 lands on frame pixel 210.
            q = engine::Vec2(q.x * view->scaleX() + view->viewportOrigin().x,
                             q.y * view->scaleY() + view->viewportOrigin().y);
            x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
        }
        return engine::Rect(x0, y0, x1 - x0, y1 - y0);
    }
    static bool isMissingRed(const Rgb& c) { return c.r > 200 && c.g < 80 && c.b < 80; }

    engine::Harness harness;
};

TEST_F(LoaderPicture, ShowsTheBadgeTheIconAndTheLoadingTextWhereTheirNodesStand) {
    MainMenu* menu = MainMenu::create();
    engine::Director::shared().start(menu);
    harness.step();
    SceneChanger::sharedChanger()->changeScene(SceneIdMainMenu);
    // Until the icon has faded in (the loader moves on a few frames later).
    ASSERT_TRUE(harness.runUntil([] {
        // Null until the loader is the running scene and has the icon, which keeps the condition
        // false and the frames going.
        engine::Sprite* icon = running()->typeName() == "LoaderScene" ? spriteOfFrame("zombie_icon_loader_1.png")
                                                                       : nullptr;
        return icon && icon->displayedOpacity() == 255;
    }));
    const std::string path = picturePath("loader");
    ASSERT_TRUE(harness.renderPNG(path));
    engine::Image image;
    ASSERT_TRUE(engine::readPng(path, image));

    // Neither frame ships. The icon is painted as art would be: filled, the missing-art mark in its top-left corner.
    engine::Sprite* icon = spriteOfFrame("zombie_icon_loader_1.png");
    ASSERT_NE(icon, nullptr);
    engine::Rect iconBox = framePixels(icon);
    // y grows upwards here, so the top edge is maxY: a box from (100, 100) to (140, 140) is probed
    // at (101, 138), just inside the top-left corner.
    EXPECT_TRUE(isMissingRed(image.pixel(int(iconBox.minX()) + 1, int(iconBox.maxY()) - 2)));
    const Rgb fill = image.pixel(int(iconBox.midX()), int(iconBox.midY()));
    EXPECT_NE(fill, Rgb{});
    EXPECT_FALSE(isMissingRed(fill));
    // The badge is an empty frame: its dotted outline only.
    engine::Sprite* badge = spriteOfFrame("empty_general_hud.png");
    ASSERT_NE(badge, nullptr);
    engine::Rect badgeBox = framePixels(badge);
    int outline = 0;
    // Looks along the top edge only. Truncating maxY can put the line on either of two rows, so
    // both are read, and a column counts at most once. For a badge 90 wide the count must lie
    // between 31 and 89: dots rather than nothing or a solid line.
    for (int x = int(badgeBox.minX()); x < int(badgeBox.maxX()); ++x)
        outline += image.pixel(x, int(badgeBox.maxY()) - 1) != Rgb{} || image.pixel(x, int(badgeBox.maxY())) != Rgb{};
    EXPECT_GT(outline, int(badgeBox.size.width) / 3);
    EXPECT_LT(outline, int(badgeBox.size.width));
    for (const engine::Rect& box : {iconBox, badgeBox})
        EXPECT_EQ(image.pixel(int(box.midX()), int(box.maxY()) + 3), Rgb{}) << "above it";
    // The text: grey glyph pixels inside its label's box, none in a band of the box's height below it.
    std::vector<engine::Node*> texts = labels();
    ASSERT_FALSE(texts.empty());
    engine::Rect box = framePixels(texts.front());
    int inside = 0, below = 0;
    for (int y = int(box.minY()); y < int(box.maxY()); ++y) {
        for (int x = int(box.minX()); x < int(box.maxX()); ++x) {
            Rgb c = image.pixel(x, y);
            if (c != Rgb{}) {
                ++inside;
                EXPECT_TRUE(c.r == c.g && c.g == c.b) << "not grey at " << x << "," << y;
            }
            // Reads the same box moved down by its own height: for a box from y = 40 to 60, row 50
            // is paired with row 30. A text drawn too low would show up here.
            if (image.pixel(x, y - int(box.size.height)) != Rgb{}) ++below;
        }
    }
    EXPECT_GT(inside, 50);
    EXPECT_EQ(below, 0);
}

} // namespace
