/*
 * Checks the speech bubble by itself, with no conversation running: the pieces of its frame, how
 * the body text fits, and which text nodes it holds. Bubbles are created directly and read back
 * through two holders, one for the frame sprites and one for the texts. The language comes from
 * the shared settings, so the wrapping test sets it before it creates a bubble and gives it text.
 */
#include "frontend/TutorialBubble.h"

#include "app/GameSettings.h"
#include "app/TextContainer.h"
#include "engine/labels/Label.h"
#include "tests/frontend/TutorialFixture.h"

namespace {

using TutorialBubbleTest = TutorialTest;

// Frame name, anchor and position of each frame piece, in drawing order.
struct Piece {
    std::string frame;
    engine::Vec2 anchor, position, scale;
};

// Copies the frame holder's children in order, so the same index means the same piece in both
// bubbles. The cast is unchecked and relies on the children being sprites.
std::vector<Piece> piecesOf(const TutorialBubble& bubble) {
    std::vector<Piece> pieces;
    for (engine::Node* node : bubble.frameHolder()->children()) {
        auto* sprite = static_cast<engine::Sprite*>(node);
        pieces.push_back({sprite->frameName(), sprite->anchorPoint(), sprite->position(),
                          engine::Vec2(sprite->scaleX(), sprite->scaleY())});
    }
    return pieces;
}

TEST_F(TutorialBubbleTest, TheRightBubbleIsTheLeftOneMirroredAboutItsOrigin) {
    auto left = TutorialBubble::createWithType(BubbleTypeLeft);
    auto right = TutorialBubble::createWithType(BubbleTypeRight);
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->anchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(left->contentHolder()->position(), engine::Vec2(166, 125));
    EXPECT_EQ(right->contentHolder()->position(), engine::Vec2(-166, 125));
    EXPECT_EQ(left->children().back(), left->contentHolder()); // the text draws above the frame

    const std::vector<Piece> a = piecesOf(*left), b = piecesOf(*right);
    ASSERT_EQ(a.size(), 6u);
    ASSERT_EQ(b.size(), 6u);
    EXPECT_EQ(a[0].position, engine::Vec2(166 - 245, 125)); // left edge
    EXPECT_EQ(a[2].position, engine::Vec2(166, 125 + 95));  // top edge
    // The factors equal 490 / 30 and 190 / 30, and 490 by 190 is twice the 245 and 95 offsets
    // checked above.
    EXPECT_EQ(a[4].scale, engine::Vec2(16.333334f, 6.3333335f));
    EXPECT_EQ(a[5].frame, "tutorial_bubble_spike_left.png");
    EXPECT_EQ(b[5].frame, "tutorial_bubble_spike_right.png");
    EXPECT_EQ(a[5].position, engine::Vec2(2, 21));
    EXPECT_EQ(b[5].position, engine::Vec2(-2, 21));
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(a[i].frame, b[i].frame) << i;
        EXPECT_EQ(a[i].anchor, b[i].anchor) << i;
        EXPECT_EQ(a[i].scale, b[i].scale) << i;
        // The five body pieces shift as a block instead of flipping, because the content holder
        // moves from 166 to -166: the left edge goes from -79 to -79 - 332 = -411. The spike is
        // the piece that changes its frame and mirrors its x.
        EXPECT_EQ(b[i].position, engine::Vec2(a[i].position.x - 2 * 166, a[i].position.y)) << i;
    }
}

TEST_F(TutorialBubbleTest, KoreanAndJapaneseKeepTheTextOnOneLineOthersWrapIt) {
    const std::string text = "a long line of words that needs more than one line in a speech bubble of this size";
    struct Case {
        std::string language;
        bool oneLine;
    };
    for (const Case& c : {Case{"ko", true}, Case{"ja", true}, Case{"", false}, Case{"de", false}}) {
        GameSettings::sharedSettings()->language = c.language;
        auto bubble = TutorialBubble::createWithType(BubbleTypeLeft);
        bubble->updateTitleText("", text);
        ASSERT_EQ(bubble->contentHolder()->childCount(), 1u) << c.language;
        auto* body = static_cast<TextContainer*>(bubble->contentHolder()->children().front());
        EXPECT_EQ(body->position(), engine::Vec2(0, 0));
        if (c.oneLine) {
            EXPECT_TRUE(body->usesSystemFont()) << c.language;
            // The width on show is the content width times the scale; the extra 0.5 leaves room
            // for rounding.
            EXPECT_LE(body->contentWidth() * body->scale(), 560.5f) << c.language;
        } else {
            EXPECT_LE(body->contentWidth(), 490.5f) << c.language;
            EXPECT_GT(body->contentHeight(), 2 * body->fontSize()) << c.language; // wrapped
        }
    }
}

TEST_F(TutorialBubbleTest, ATitleShowsGreenAboveAndEmptyTextsLeaveTheHolderEmpty) {
    auto bubble = TutorialBubble::createWithType(BubbleTypeRight);
    bubble->updateTitleText("", "");
    EXPECT_EQ(bubble->contentHolder()->childCount(), 0u);
    bubble->updateTitleText("Title", "Text");
    ASSERT_EQ(bubble->contentHolder()->childCount(), 2u);
    auto* title = static_cast<engine::Label*>(bubble->contentHolder()->children().front());
    EXPECT_EQ(title->colour(), engine::Color3B(60, 160, 35));
    EXPECT_FLOAT_EQ(title->scale(), 0.75f);
    // A further update replaces the earlier nodes, so two children become one and not three.
    bubble->updateTitleText("", "Other");
    EXPECT_EQ(bubble->contentHolder()->childCount(), 1u);
}

} // namespace
