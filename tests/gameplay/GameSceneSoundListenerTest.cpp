// Positional sounds in a hunt play where the view shows them: the listener the step hands the sound player is the
// view, at the start of a level and after the camera followed the player away.

#include "HuntFixture.h"

#include "app/HardwareDetection.h"
#include "engine/audio/Audio.h"
#include "hud/FrontGraphicsHolder.h"
#include "hud/GameLayer.h"
#include "tests/support/SoundsPlayed.h"

#include <cmath>

namespace {

using HuntSoundListener = HuntTest;

enum class When { Start, AfterWalking };

// Where a sound is asked for: in world pixels from the view's visible area (margin 20).
enum class Where {
    Centre,
    InLeftMargin,
    InRightMargin,
    InTopMargin,
    InBottomMargin,
    PastLeft,
    PastRight,
    PastTop,
    PastBottom,
    Mirrored
};

const char* const kPop = "balloon_pop.aifc";

TEST_F(HuntSoundListener, APositionalSoundPlaysExactlyWhenTheViewShowsIt) {
    const struct Case {
        int level;
        When when;
        Where where;
        bool plays;
    } cases[] = {
        {LevelNumberLagoonFirst, When::Start, Where::Centre, true},
        {LevelNumberLagoonFirst, When::Start, Where::InLeftMargin, true},
        {LevelNumberLagoonFirst, When::Start, Where::InRightMargin, true},
        {LevelNumberLagoonFirst, When::Start, Where::PastLeft, false},
        {LevelNumberLagoonFirst, When::Start, Where::PastRight, false},
        {LevelNumberLagoonFirst, When::Start, Where::Mirrored, false},
        {kSwampLevel, When::Start, Where::Centre, true},
        {kSwampLevel, When::Start, Where::InTopMargin, true},
        {kSwampLevel, When::Start, Where::InBottomMargin, true},
        {kSwampLevel, When::Start, Where::PastTop, false},
        {kSwampLevel, When::Start, Where::PastBottom, false},
        {kSwampLevel, When::AfterWalking, Where::Centre, true},
        {kSwampLevel, When::AfterWalking, Where::InLeftMargin, true},
        {kSwampLevel, When::AfterWalking, Where::InRightMargin, true},
        {kSwampLevel, When::AfterWalking, Where::InBottomMargin, true},
        {kSwampLevel, When::AfterWalking, Where::PastLeft, false},
        {kSwampLevel, When::AfterWalking, Where::PastRight, false},
        {kSwampLevel, When::AfterWalking, Where::Mirrored, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", after walking " << (c.when == When::AfterWalking)
                                        << ", place " << int(c.where));
        ASSERT_TRUE(startHunt(c.level));
        // The scene's first frame runs before its own step: the view is placed from the second.
        harness.step();
        const engine::Vec2 start = scene->_gameLayer->position();
        if (c.when == When::AfterWalking) {
            ASSERT_TRUE(walkOutOfShip());
            ASSERT_GT(std::fabs(scene->_gameLayer->position().x - start.x), 100) << "the camera did not move";
        }
        // What the view shows, in world pixels: the game layer at zoom 1 puts the world point -position at the
        // screen's lower-left corner.
        ASSERT_FLOAT_EQ(scene->_gameLayer->scale(), 1);
        const engine::Size window = HardwareDetection::realWinSize();
        const engine::Vec2 corner = -scene->_gameLayer->position();
        const engine::Vec2 centre = corner + engine::Vec2(window.width / 2, window.height / 2);
        const engine::Vec2 followed = level().cameraPoint();
        engine::Vec2 at = centre;
        switch (c.where) {
        case Where::Centre:
            break;
        case Where::InLeftMargin:
            at.x = corner.x - 15;
            break;
        case Where::InRightMargin:
            at.x = corner.x + window.width + 15;
            break;
        case Where::InTopMargin:
            at.y = corner.y + window.height + 15;
            break;
        case Where::InBottomMargin:
            at.y = corner.y - 15;
            break;
        case Where::PastLeft:
            at.x = corner.x - 30;
            break;
        case Where::PastRight:
            at.x = corner.x + window.width + 30;
            break;
        case Where::PastTop:
            at.y = corner.y + window.height + 30;
            break;
        case Where::PastBottom:
            at.y = corner.y - 30;
            break;
        case Where::Mirrored:
            // Where a listener at the followed point, read as the layer's position, would look.
            at = -followed + engine::Vec2(window.width / 2, window.height / 2);
            ASSERT_GT(std::fabs(at.x - centre.x), window.width) << "the mirrored place is in view here";
            break;
        }
        engine::Audio::reset();
        scene->_frontGraphicsHolder->addBalloonPopToPosition(at);
        EXPECT_EQ(testing_support::soundsPlayed(kPop), c.plays ? 1 : 0)
            << "at (" << at.x << ", " << at.y << "), view from (" << corner.x << ", " << corner.y << ")";
    }
}

} // namespace
