/*
 * Lays out button faces, buy buttons and machine build buttons in four rows, writes the board to a
 * PNG and verifies it by tree, geometry and pixels. SetUp creates the widgets through small
 * helpers that place each one, add it to the scene and store it in a common list. The test then
 * reaches them either by index in that list or by a named member. The list order is the order of
 * creation, so inserting a face before the first few shifts the indices the test uses.
 */
#include "app/TextContainer.h"
#include "engine/debugdraw/DebugPicture.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Sprite.h"
#include "tests/support/Pictures.h"
#include "tests/ui/UiFixture.h"
#include "ui/BuyButton.h"
#include "ui/MachineBuildButton.h"
#include "ui/ScalableBgSprite.h"

#include <memory>
#include <vector>

namespace {

// A board of faces, buy buttons in their states and machine build buttons in their looks, left as a picture in
// build/pictures/ui-buttons.png for a person to look at.
class ButtonPictureTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // These are the first faces stored, so held[0] is type 0, held[1] type 12 and held[2] type
        // 23.
        row({face(0), face(12), face(23), face(41), face(88), face(109), face(147)}, 620);
        disabledFace = face(48);
        disabledFace->showDisabledState();
        row({disabledFace, face(65), face(122), face(136)}, 450);

        price = buy(48, 25000, 140, 280);
        // This button is not kept in a member: the common list holds it, and the returned pointer
        // serves only to set its state.
        buy(59, 120, 380, 280)->showDisabledState();
        locked = buy(52, 300, 600, 280);
        locked->updateToUnlockedAtLevel(12);
        buy(54, 10, 820, 280)->updateToMaxLevel();
        buy(60, 0, 1060, 280)->updatePriceString("$1.99");

        normal = build(9, 5, 140, 90);
        normal->updateAsNormal();
        normal->updateGoldenStarsToCount(3);
        build(9, 5, 360, 90)->updateAsNotBought();
        build(9, 5, 580, 90)->updateAsUnlockedAtLevel(7);
        longRow = build(10, 8, 820, 90);
        longRow->updateAsNormal();
        // The row is made for 8 stars and then widened to 12, which is why its stars are expected
        // at a scale of about 0.728.
        longRow->updateMaxStarsCount(12);
        longRow->updateGoldenStarsToCount(7);
        build(11, 3, 1080, 90)->updateAsNormal();
        harness.step();
    }

    static std::shared_ptr<ButtonGraphics> face(int type) {
        return ButtonGraphics::create(static_cast<ButtonGraphicTypes>(type), "");
    }
    // Left to right from x = 20, each face's generic layers (12 points beyond it) 16 points apart.
    void row(std::initializer_list<std::shared_ptr<ButtonGraphics>> faces, float y) {
        float left = 20;
        for (const auto& face : faces) {
            // The first face is 160 wide, so 172 with its layers, and its centre lands at 20 + 86
            // = 106. The next one starts at 20 + 172 + 16 = 208.
            const float width = face->buttonRect.size.width + 12;
            place(face, left + width / 2, y);
            left += width + 16;
        }
    }
    // Returns the pointer with its own type, so a caller can go on with methods of the derived
    // button, while the list keeps it as a plain face. The scene receives a raw pointer, and the
    // list holds a shared reference for as long as the fixture lives.
    template <typename Face> std::shared_ptr<Face> place(std::shared_ptr<Face> face, float x, float y) {
        face->setPosition(x, y);
        scene->addChild(face.get());
        held.push_back(face);
        return face;
    }
    std::shared_ptr<BuyButton> buy(int type, int amount, float x, float y) {
        return place(BuyButton::createWithBuyButtonType(static_cast<ButtonGraphicTypes>(type), amount, ""), x, y);
    }
    std::shared_ptr<MachineBuildButton> build(int type, int stars, float x, float y) {
        return place(MachineBuildButton::createWithUpgradeButtonType(static_cast<ButtonGraphicTypes>(type), stars), x,
                     y);
    }

    std::vector<std::shared_ptr<ButtonGraphics>> held;
    std::shared_ptr<ButtonGraphics> disabledFace;
    std::shared_ptr<BuyButton> price, locked;
    std::shared_ptr<MachineBuildButton> normal, longRow;
};

bool lit(const engine::Rgb& colour) {
    // One channel above 8 is enough, so pure black and nearly black pixels count as dark.
    return colour.r > 8 || colour.g > 8 || colour.b > 8;
}

TEST_F(ButtonPictureTest, ABoardOfButtonsLeavesAPictureWhoseTreeMatchesTheLayout) {
    ASSERT_TRUE(harness.renderPNG(picturePath("ui-buttons")));
    EXPECT_TRUE(missingFrames().empty());

    // Rectangles: the first face (160 x 148) spans its generic background of 172 x 160 around (106, 620).
    const engine::Rect first = engine::boundingBoxWithChildren(held[0]->buttonNode.get());
    EXPECT_NEAR(first.size.width, 172, 1);
    EXPECT_NEAR(first.size.height, 160, 1);
    EXPECT_EQ(held[0]->position(), engine::Vec2(106, 620));
    // Converting the piece's own origin to world space gives (168, 676), which tests the layout of
    // the corner and the placing of the face together.
    EXPECT_EQ(held[0]->background()->piece(2)->toWorld({}), engine::Vec2(106 + 62, 620 + 56)); // (86 - 24, 80 - 24)

    // Frames and scales.
    EXPECT_EQ(held[2]->roundBackground()->frameName(), "round_button_bg.png");
    EXPECT_EQ(price->icon()->frameName(), "cash_amount_icon_currency.png");
    EXPECT_EQ(price->priceLabel()->text(), "25,000");
    EXPECT_TRUE(disabledFace->secondaryIcon()->isVisible());
    EXPECT_FALSE(locked->buttonNode->isVisible());
    EXPECT_EQ(locked->unlockText()->text(), "UNLOCKS AT LEVEL 12");
    // Three of the five stars are golden, so index 3, the fourth, is the first one not shown as
    // full.
    EXPECT_EQ(normal->fullStars()[3]->isVisible(), false);
    EXPECT_NEAR(longRow->fullStars()[0]->scaleX(), 0.728f, 0.001f);

    // Pixels: the green face of type 12 is drawn at its centre, the gap between the buy and build rows is dark.
    const engine::Image image = engine::renderPicture();
    ASSERT_EQ(image.width(), 1280);
    const engine::Vec2 green = held[1]->position();
    EXPECT_TRUE(lit(image.pixel(static_cast<int>(green.x), static_cast<int>(green.y))));
    // y = 180 lies between the buy row at 280 and the build row at 90.
    EXPECT_FALSE(lit(image.pixel(640, 180)));
}

} // namespace
