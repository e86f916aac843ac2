/*
 * Builds hint bubbles from a text and a direction and reads their measures back from the child
 * nodes. Layout is settled at creation: the text sets the height, the direction sets the arrow's
 * rotation, depth and place, and the content is shifted so that the arrow's base lands near the
 * bubble's own origin. Only then does animation matter: a bubble starts at scale 0, grows through
 * its scale node and, on the way out, detaches itself from its parent.
 */
#include "ui/UIHintBubble.h"

#include "app/TextContainer.h"
#include "tests/ui/PopupFixture.h"
#include "ui/ScalableBgSprite.h"

#include <string>

namespace {

using UIHintBubbleTest = PopupTest;

TEST_F(UIHintBubbleTest, AShortBubbleKeepsItsSizeAndItsShineCoversTheTop) {
    auto bubble = UIHintBubble::createWithWithShortText("Tap", BubbleAnimateInDirectionDown);
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->width(), 240);
    EXPECT_EQ(bubble->height(), 140);
    // 152 x 0.4 + 24 = 84.8, up to 85, odd so 86; at 76 - 43.
    EXPECT_EQ(bubble->shine()->piece(0)->position().y, 43 - 24); // the top row of a 86-high shine
    EXPECT_EQ(bubble->shine()->position(), engine::Vec2(0, 33));
    // For the downward direction the content moves up by half the height, 140 / 2 = 70; the arrow
    // at -67 then ends 3 above the origin.
    EXPECT_EQ(bubble->contentNode()->position(), engine::Vec2(0, 70)); // above the origin
    EXPECT_EQ(bubble->arrow()->position(), engine::Vec2(0, -67));
    EXPECT_EQ(bubble->scaleNode()->scale(), 0);
    EXPECT_TRUE(missingFrames().empty()) << missingFrames().front();
}

TEST_F(UIHintBubbleTest, ALongTextWrapsAtTheBubbleWidthAndMakesTheBubbleTaller) {
    std::string text;
    // 80 copies of 11 characters, far more than one line holds at either width.
    for (int i = 0; i < 80; ++i)
        text += "many words ";
    struct Case {
        bool longBubble;
        float width, initialHeight;
    };
    for (const Case& c : {Case{false, 240, 140}, Case{true, 300, 200}}) {
        auto bubble = c.longBubble ? UIHintBubble::createWithWithLongText(text, BubbleAnimateInDirectionUp)
                                   : UIHintBubble::createWithWithShortText(text, BubbleAnimateInDirectionUp);
        ASSERT_TRUE(bubble);
        const float textHeight = bubble->text()->contentHeight();
        EXPECT_EQ(bubble->width(), c.width);
        // The margins take 52 of the width, leaving 188 for the short bubble and 248 for the long
        // one.
        EXPECT_LE(bubble->text()->contentWidth(), c.width - 52) << c.width;
        // The text must outgrow the initial height, over 100 or 160 high, or the height check
        // below would not exercise the growth.
        EXPECT_GT(textHeight + 40, c.initialHeight) << c.width; // several lines, not one shrunk line
        EXPECT_EQ(bubble->height(), std::round(textHeight + 40)) << c.width;
        EXPECT_EQ(bubble->shine()->piece(0)->position().y, 45 - 24) << c.width; // 90 high
    }
}

TEST_F(UIHintBubbleTest, EachDirectionPutsTheArrowBaseAtTheOrigin) {
    struct Case {
        BubbleAnimateInDirection direction;
        float rotation;
        int arrowZ;
    };
    const Case cases[] = {{BubbleAnimateInDirectionUp, 0, 0},         {BubbleAnimateInDirectionDown, 0, 0},
                          {BubbleAnimateInDirectionLeft, -90, 0},     {BubbleAnimateInDirectionRight, 90, 0},
                          {BubbleAnimateInDirectionLeftTop, -90, -1}, {BubbleAnimateInDirectionRightTop, 90, -1}};
    for (const Case& c : cases) {
        auto bubble = UIHintBubble::createWithWithShortText("Tap", c.direction);
        ASSERT_TRUE(bubble);
        // Arrow positions are relative to the content node, so the sum gives the base in the
        // bubble's coordinates.
        const engine::Vec2 base = bubble->contentNode()->position() + bubble->arrow()->position();
        EXPECT_LE(std::max(std::fabs(base.x), std::fabs(base.y)), 5.0f) << c.direction;
        EXPECT_EQ(bubble->arrow()->rotation(), c.rotation) << c.direction;
        EXPECT_EQ(bubble->arrow()->z(), c.arrowZ) << c.direction;
    }
}

TEST_F(UIHintBubbleTest, PopsInAndShrinksAwayLeavingItsParentEvenRightAfterCreation) {
    auto bubble = UIHintBubble::createWithWithShortText("Tap", BubbleAnimateInDirectionUp);
    scene->addChild(bubble.get());
    bubble->animateIn();
    harness.stepSeconds(0.25f);
    EXPECT_FLOAT_EQ(bubble->scaleNode()->scale(), 1);

    auto fresh = UIHintBubble::createWithWithShortText("Tap", BubbleAnimateInDirectionUp);
    scene->addChild(fresh.get());
    // Leaving without a prior animateIn starts from scale 0, yet still takes between 0.1 and 0.2
    // seconds to detach.
    fresh->animateOut();
    harness.stepSeconds(0.1f);
    EXPECT_EQ(fresh->parent(), scene);
    harness.stepSeconds(0.1f);
    // The local handle keeps the bubble alive once the scene has dropped it, so its parent can
    // still be read.
    EXPECT_EQ(fresh->parent(), nullptr);
}

} // namespace
