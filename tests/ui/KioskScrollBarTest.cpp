/*
 * These tests cover a vertical scroll bar made of a column of dots and a handle that slides along
 * them. Laying it out for a number of entries fixes the dot spacing, and from that the handle's
 * travel and touch area. The handle's position can then be set from a ratio or a drag and read
 * back as a ratio. In the bar's own space the first dot is at y 0 and lower positions are
 * negative. Tests lay the bar out before moving the handle, because the clamping and the ratio
 * depend on the travel.
 */
#include "ui/KioskScrollBar.h"
#include "engine/nodes/Sprite.h"
#include "tests/ui/BarsFixture.h"
#include "ui/ButtonGraphics.h"
#include "ui/GNButtonData.h"

#include <cmath>

namespace {

// Places a fresh bar for each test and keeps the handle's button data, requested with id 9, for
// the touch area checks.
class KioskScrollBarTest : public BarsTest {
protected:
    void SetUp() override {
        BarsTest::SetUp();
        bar = place(KioskScrollBar::create(), 1200, 600);
        // A fatal failure here leaves SetUp at once and the test body is not run, so the null bar
        // is not dereferenced below.
        ASSERT_TRUE(bar);
        handle = bar->buttonDataForHandleWithId(9);
        ASSERT_TRUE(handle);
    }
    float handleY() const { return bar->handleNode()->position().y; }
    // A drag at a point of the bar's own space.
    void dragTo(float y) { bar->dragPositionUpdated(bar->toWorld(engine::Vec2(5, y))); }

    std::shared_ptr<KioskScrollBar> bar;
    std::shared_ptr<GNButtonData> handle;
};

TEST_F(KioskScrollBarTest, DotsStandFortyApartOrCloserAndSmallerWhenRoomIsShort) {
    struct Case {
        int count;
        float maxHeight, spacing, dotScale, travel;
    };
    // Spacing is the rounded share of the height, at most 40, and travel is spacing x (count - 1):
    // 7 dots in 100 give 14 and 14 x 6 = 84. The dot scales fit 0.5 + spacing / 80, so 20 gives
    // 0.75.
    const Case cases[] = {
        {5, 200, 40, 1, 160}, {5, 100, 20, 0.75f, 80}, {7, 100, 14, 0.675f, 84}, // round(100 / 7)
        {1, 300, 40, 1, 0},   {0, 300, 40, 1, -40},                              // an empty list's travel is negative
    };
    for (const Case& c : cases) {
        // One bar goes through all the cases, so a layout must replace the dots of the one before;
        // leftovers would break the size check.
        bar->updateAppearanceWithTotalCount(c.count, 0, c.maxHeight);
        ASSERT_EQ(bar->dots().size(), static_cast<std::size_t>(c.count));
        EXPECT_FLOAT_EQ(bar->dotSpacing(), c.spacing) << c.count;
        EXPECT_FLOAT_EQ(bar->currentHeight(), c.travel) << c.count;
        for (std::size_t i = 0; i < bar->dots().size(); ++i) {
            const auto& dot = bar->dots()[i];
            EXPECT_EQ(dot->position(), engine::Vec2(0, -c.spacing * i));
            EXPECT_FLOAT_EQ(dot->scale(), c.dotScale);
            EXPECT_EQ(dot->opacity(), 76);
            EXPECT_EQ(dot->parent(), bar.get());
        }
        // The touch area reaches 50 points beyond both ends of the travel. A travel of 80 gives a
        // bottom edge at -130 and a height of 180.
        EXPECT_EQ(handle->touchRect.origin, engine::Vec2(-30, -50 - c.travel)) << c.count;
        EXPECT_FLOAT_EQ(handle->touchRect.size.height, c.travel + 100) << c.count;
        EXPECT_FLOAT_EQ(handle->touchRect.size.width, 160);
    }
    EXPECT_TRUE(missingFrames().empty());
}

TEST_F(KioskScrollBarTest, TheHandlesDataKeepsItsIdWithoutATouchWidget) {
    EXPECT_EQ(handle->buttonId, 9);
    EXPECT_EQ(handle->getContainerNode()->childCount(), 0u);
    EXPECT_EQ(bar->handleButton()->type(), ButtonGraphicTypes(98));
    EXPECT_EQ(bar->handleButton()->opacity(), 178);
    // Without cascading, fading the button node would not reach the nodes under it.
    EXPECT_TRUE(bar->handleButton()->buttonNode->opacityCascades());
}

TEST_F(KioskScrollBarTest, HandlePositionsAndRatiosMapBothWays) {
    bar->updateAppearanceWithTotalCount(4, 0, 500); // travel 120
    bar->updateHandlePositionWithRatio(0.5f);
    EXPECT_FLOAT_EQ(handleY(), -60);
    EXPECT_FLOAT_EQ(bar->ratioFromHandlePosition(), 0.5f);
    dragTo(-90);
    // A drag to -90 on a travel of 120 gives 90 / 120 = 0.75.
    EXPECT_FLOAT_EQ(bar->ratioFromHandlePosition(), 0.75f);
    dragTo(35); // above the first dot
    EXPECT_FLOAT_EQ(handleY(), 0);
    EXPECT_FLOAT_EQ(bar->ratioFromHandlePosition(), 0);
    dragTo(-400); // below the last
    EXPECT_FLOAT_EQ(handleY(), -120);
    EXPECT_FLOAT_EQ(bar->ratioFromHandlePosition(), 1);

    // Halves round away from zero: 0.5 of 85 is 42.5.
    bar->updateAppearanceWithTotalCount(18, 0, 85); // spacing round(85 / 18) = 5, travel 85
    ASSERT_FLOAT_EQ(bar->currentHeight(), 85);
    bar->updateHandlePositionWithRatio(0.5f);
    // Truncating, or rounding the half upwards, would give -42 here.
    EXPECT_FLOAT_EQ(handleY(), -43);
}

TEST_F(KioskScrollBarTest, OneEntryGivesRatioOneAndNoneGivesZeroWithoutANumberThatIsNot) {
    bar->updateAppearanceWithTotalCount(1, 0, 300);
    dragTo(-50);
    EXPECT_FLOAT_EQ(handleY(), 0); // it cannot move
    // With one entry the travel is 0, and position over travel would be 0 / 0. The bar answers 1
    // instead.
    EXPECT_FLOAT_EQ(bar->ratioFromHandlePosition(), 1);
    bar->updateAppearanceWithTotalCount(0, 0, 300); // travel -40: the handle is held between 0 and 40
    dragTo(-50);
    EXPECT_FLOAT_EQ(handleY(), 0);
    dragTo(50);
    EXPECT_FLOAT_EQ(handleY(), 40);
    bar->updateHandlePositionWithRatio(0.7f);
    EXPECT_FLOAT_EQ(handleY(), 28);
    // The handle stands at 28, yet an empty list reports 0 and not 28 / 40.
    EXPECT_FLOAT_EQ(bar->ratioFromHandlePosition(), 0);
}

TEST_F(KioskScrollBarTest, PressingAndReleasingRestoresScaleAndOpacitiesWhateverRan) {
    bar->updateAppearanceWithTotalCount(3, 0, 300);
    bar->handlePressed();
    EXPECT_TRUE(bar->isHandlePressed);
    // The scale jumps at once while the opacities take time to fade, so those are checked after
    // 0.2 seconds.
    EXPECT_FLOAT_EQ(bar->handleButton()->scale(), 1.2f);
    seconds(0.2);
    EXPECT_EQ(bar->dots()[1]->opacity(), 127);
    EXPECT_EQ(bar->handleButton()->opacity(), 229);

    // A second press follows with no release in between. The release must therefore go back to
    // fixed resting values: undoing one factor of 1.2 from a doubled scale would miss 1.0, and a
    // fade still running could spoil the opacities.
    bar->handlePressed();
    frames(2); // released halfway through a fade
    bar->handleReleased();
    EXPECT_FALSE(bar->isHandlePressed);
    EXPECT_FLOAT_EQ(bar->handleButton()->scale(), 1.0f);
    seconds(0.2);
    EXPECT_EQ(bar->dots()[2]->opacity(), 76);
    EXPECT_EQ(bar->handleButton()->opacity(), 178);
}

} // namespace
