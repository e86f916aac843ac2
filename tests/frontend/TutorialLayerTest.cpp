/*
 * Drives the tutorial overlay through its public calls and steps a test clock to pin down when its
 * arrow, fingers, black bars and debug outline appear, move and go. The layer, the harness and the
 * host's touch and key counters come from the shared fixture, so a test changes the layer, steps
 * time, then reads positions and opacities. One rule runs through the tests: showing an element
 * makes the layer visible, and removing the last one hides it again. Step lengths matter, since
 * many checks sit just before or after an animation's end.
 */
#include "frontend/TutorialLayer.h"

#include "app/DebugVariables.h"
#include "engine/nodes/ShapeNode.h"
#include "tests/frontend/TutorialFixture.h"
#include "ui/TouchPointInfo.h"

namespace {

using TutorialLayerTest = TutorialTest;

TEST_F(TutorialLayerTest, StartsWithItsBarsAndDimReadyOffScreen) {
    EXPECT_TRUE(layer->isVisible()); // until the host hides it or an element goes
    EXPECT_TRUE(layer->inputDisabled());
    EXPECT_TRUE(layer->areBlackBarsHidden());
    EXPECT_TRUE(layer->isDimHidden());
    const engine::Size win = engine::Director::shared().windowSize();
    EXPECT_EQ(layer->topBlackBar()->position(), engine::Vec2(0, win.height));
    EXPECT_EQ(layer->topBlackBar()->anchorPoint(), engine::Vec2(0, 1));
    // The bar frame counts as 5 x 5 units; phones get 60-point bars.
    EXPECT_FLOAT_EQ(layer->topBlackBar()->scaleX(), win.width / 5);
    // 60 points over the 5-unit frame give 12. The dim below is stretched to the window's height
    // instead, so a 720-high window gives 144.
    EXPECT_FLOAT_EQ(layer->topBlackBar()->scaleY(), 12);
    EXPECT_FLOAT_EQ(layer->dim()->scaleY(), win.height / 5);
    EXPECT_EQ(layer->dim()->opacity(), 0);
    for (engine::Node* piece : {(engine::Node*)layer->topBlackBar(), (engine::Node*)layer->bottomBlackBar(),
                                (engine::Node*)layer->dim()})
        EXPECT_FALSE(piece->isVisible());
}

TEST_F(TutorialLayerTest, ArrowTypesTurnTheHolder) {
    struct Case {
        UIArrowRotationType type;
        float degrees;
    };
    // Types 1 to 8 have angles of their own, and 8 gives 220, not a multiple of 45. The values 0,
    // 9 and -3 lie outside that range and fall back to 135.
    const Case cases[] = {{1, 180}, {2, 225}, {3, -90}, {4, -45}, {5, 0},  {6, 45},
                          {7, 90},  {8, 220}, {0, 135}, {9, 135}, {-3, 135}};
    for (const Case& c : cases) {
        // The arrow stays up between rounds, so this also checks that a repeated call turns an
        // arrow already on show.
        layer->showUiArrowAtPosition(engine::Vec2(300, 200), c.type, 20);
        EXPECT_EQ(layer->arrowHolder()->rotation(), c.degrees) << c.type;
    }
    layer->updateArrowRotation(7);
    EXPECT_EQ(layer->arrowHolder()->rotation(), 90);
}

TEST_F(TutorialLayerTest, TheArrowBouncesAndKeepsItsBounceForTheSameDistance) {
    // Hidden first, so that the check below proves the show call itself brings the layer back.
    layer->setVisible(false);
    layer->showUiArrowAtPosition(engine::Vec2(300, 200), 5, 20);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_TRUE(layer->arrowShown());
    EXPECT_EQ(layer->arrowHolder()->parent(), layer->container());
    EXPECT_EQ(layer->arrowSprite()->anchorPoint(), engine::Vec2(1, 0.5f));
    EXPECT_EQ(layer->arrowSprite()->position(), engine::Vec2(-20, 0));
    // A full bounce lasts 1 s: half a second takes the sprite from -20 out to -70, the other half
    // brings it back. The sprite moves inside the holder, so the holder's position and rotation
    // stay free for aiming.
    harness.stepSeconds(0.5f);
    EXPECT_NEAR(layer->arrowSprite()->position().x, -70, 0.01);
    harness.stepSeconds(0.25f);
    // Taken at 0.75 s, on the way back. An unchanged value after the next call shows that the
    // running bounce was not restarted.
    const float midway = layer->arrowSprite()->position().x;

    // Same distance: only moved and turned, the bounce runs on.
    layer->showUiArrowAtPosition(engine::Vec2(500, 100), 7, 20);
    EXPECT_EQ(layer->arrowSprite()->position().x, midway);
    EXPECT_EQ(layer->arrowPosition(), engine::Vec2(500, 100));
    // 0.5 + 0.25 + 0.25 s completes the first bounce, so the sprite is back at its starting
    // distance.
    harness.stepSeconds(0.25f);
    EXPECT_NEAR(layer->arrowSprite()->position().x, -20, 0.01);

    // A new distance restarts it from there.
    layer->showUiArrowAtPosition(engine::Vec2(500, 100), 7, 40);
    EXPECT_EQ(layer->arrowSprite()->position(), engine::Vec2(-40, 0));
    layer->moveUiArrowToPosition(engine::Vec2(10, 10));
    EXPECT_EQ(layer->arrowHolder()->position(), engine::Vec2(10, 10));

    layer->hideUiArrow();
    EXPECT_FALSE(layer->arrowHolder());
    // The arrow was the last element on show, so the layer goes with it.
    EXPECT_FALSE(layer->isVisible());
    layer->hideUiArrow(); // nothing on show: nothing happens
    layer->moveUiArrowToPosition(engine::Vec2(1, 1));
}

TEST_F(TutorialLayerTest, TheFingerFadesInStaysWhereItIsAndFadesOut) {
    layer->showUiFingerAtPosition(engine::Vec2(400, 300));
    EXPECT_EQ(layer->fingerHolder()->position(), engine::Vec2(400, 300));
    EXPECT_EQ(layer->fingerHolder()->childCount(), 2u); // ring, finger
    EXPECT_EQ(layer->fingerSprite()->opacity(), 0);
    // The fade-in is complete after 0.25 s.
    harness.stepSeconds(0.25f);
    EXPECT_EQ(layer->fingerSprite()->opacity(), 255);

    // A second show while the finger is up leaves it in place; moving it takes the separate move
    // call below.
    layer->showUiFingerAtPosition(engine::Vec2(10, 10));
    EXPECT_EQ(layer->fingerHolder()->position(), engine::Vec2(400, 300));
    layer->moveUiFingerToPosition(engine::Vec2(10, 10));
    EXPECT_EQ(layer->fingerHolder()->position(), engine::Vec2(10, 10));

    layer->hideUiFinger();
    // The finger counts as not shown as soon as hiding starts, though its holder lives on until
    // the 0.2 s fade-out ends. The layer stays visible for that time too, or the fade would not be
    // seen.
    EXPECT_FALSE(layer->fingerShown());
    harness.stepSeconds(0.1f);
    EXPECT_TRUE(layer->fingerHolder());
    EXPECT_TRUE(layer->isVisible());
    harness.stepSeconds(0.1f);
    EXPECT_FALSE(layer->fingerHolder());
    EXPECT_FALSE(layer->isVisible());
}

TEST_F(TutorialLayerTest, TheDragFingerPressesDragsRestsAndJumpsBack) {
    const engine::Vec2 from(200, 200), to(600, 400);
    layer->showDragTutorialFromPosition(from, to);
    // The loop is 0.3 s of pressing at the start, 0.5 s of dragging and 0.5 s of rest at the
    // target, 1.3 s together.
    harness.stepSeconds(0.3f);
    EXPECT_EQ(layer->dragFingerHolder()->position(), from);
    harness.stepSeconds(0.5f);
    EXPECT_NEAR(layer->dragFingerHolder()->position().distance(to), 0, 0.01);
    // One frame short of the loop's end, because the next frame would already begin a new round at
    // the start point.
    harness.stepSeconds(0.5f - kFrame);
    EXPECT_NEAR(layer->dragFingerHolder()->position().distance(to), 0, 0.01);
    // Finger and ring rest pressed until the 1.3 s loop starts over.
    EXPECT_FLOAT_EQ(layer->dragFingerSprite()->scale(), 0.9f);
    EXPECT_FLOAT_EQ(layer->dragFingerHolder()->children().front()->scale(), 0.6f);
    // The frame held back above is added here, which makes 1.7 s in total: 0.4 s into the second
    // round, so 0.1 s into its drag and between the two points.
    harness.stepSeconds(0.4f + kFrame);
    const engine::Vec2 dragging = layer->dragFingerHolder()->position();
    EXPECT_GT(dragging.x, from.x);
    EXPECT_LT(dragging.x, to.x);

    // Shown again: the drag halts where it stands.
    layer->showDragTutorialFromPosition(from, to);
    harness.stepSeconds(0.5f);
    EXPECT_EQ(layer->dragFingerHolder()->position(), dragging);

    layer->hideUiDragFinger();
    EXPECT_FALSE(layer->dragFingerHolder());
    EXPECT_FALSE(layer->isVisible());
}

TEST_F(TutorialLayerTest, BarsSlideInAndOutAndTheLayerHidesWhenTheLastElementGoes) {
    const engine::Size win = engine::Director::shared().windowSize();
    layer->showBlackBars(false);
    // The bars are 60 points high and begin one bar height outside the window, then slide in for
    // 1.2 s.
    EXPECT_EQ(layer->topBlackBar()->position(), engine::Vec2(0, win.height + 60));
    EXPECT_EQ(layer->bottomBlackBar()->position(), engine::Vec2(0, -60));
    EXPECT_TRUE(layer->bottomBlackBar()->isVisible());
    harness.stepSeconds(0.6f);
    EXPECT_GT(layer->bottomBlackBar()->position().y, -30); // eased out: more than half the way at half the time
    EXPECT_LT(layer->bottomBlackBar()->position().y, 0);
    harness.stepSeconds(0.5f);
    // 0.6 + 0.5 s is 1.1 s, just short of the end; the 0.1 s step after this reaches it.
    EXPECT_LT(layer->bottomBlackBar()->position().y, 0) << "still sliding until 1.2 s";
    harness.stepSeconds(0.1f);
    EXPECT_EQ(layer->topBlackBar()->position(), engine::Vec2(0, win.height));
    EXPECT_EQ(layer->bottomBlackBar()->position(), engine::Vec2(0, 0));

    // A second element keeps the layer up while the bars leave, so the test can tell the bars'
    // hiding from the layer's.
    layer->showUiArrowAtPosition(engine::Vec2(100, 100), 5, 0);
    layer->showBlackBars(true); // shown already: ignored
    layer->hideBlackBars();
    // Sliding out takes 0.3 s, a quarter of the time needed to slide in.
    harness.stepSeconds(0.3f);
    EXPECT_EQ(layer->bottomBlackBar()->position(), engine::Vec2(0, -60));
    EXPECT_TRUE(layer->areBlackBarsHidden());
    EXPECT_TRUE(layer->bottomBlackBar()->isVisible()); // they stay visible off screen
    EXPECT_TRUE(layer->isVisible());                   // the arrow still shows
    layer->hideUiArrow();
    EXPECT_FALSE(layer->isVisible());

    layer->showBlackBars(true);
    // Even the immediate form first puts the bars off screen; they reach their place on the next
    // frame, not within the call.
    EXPECT_EQ(layer->topBlackBar()->position(), engine::Vec2(0, win.height + 60));
    harness.step();
    EXPECT_EQ(layer->topBlackBar()->position(), engine::Vec2(0, win.height));
    EXPECT_EQ(layer->bottomBlackBar()->position(), engine::Vec2(0, 0));
}

TEST_F(TutorialLayerTest, TouchesAndKeysPassBeforeAConversationAreTakenDuringItAndPassAfter) {
    tap();
    harness.keyBack();
    // The host counters go up when input gets past the layer, so an unchanged count later means
    // that the layer took it.
    EXPECT_EQ(hostTouches, 1);
    EXPECT_EQ(hostKeys, 1);

    layer->showConversationWithId(17); // one step
    tap();
    harness.keyBack();
    EXPECT_EQ(hostTouches, 1);
    EXPECT_EQ(hostKeys, 1);
    EXPECT_EQ(layer->touchPoints().size(), 0u); // the tap's touch came and went
    // A touch is tracked from down to up or cancel, and a move updates its entry instead of adding
    // another.
    harness.touchDown(3, engine::Vec2(10, 10));
    EXPECT_EQ(layer->touchPoints().size(), 1u);
    harness.touchMove(3, engine::Vec2(30, 40));
    EXPECT_EQ(layer->touchPoints().front()->currentPoint, engine::Vec2(30, 40));
    harness.touchCancel(3);
    EXPECT_EQ(layer->touchPoints().size(), 0u);

    // The back key closes the last step like a tap.
    ASSERT_TRUE(harness.runUntil([this] { return layer->bubbleCanBeClicked(); }));
    // The wait above matters: the key closes the conversation once the bubble can be clicked,
    // while the earlier tap and key were taken without closing it.
    harness.keyBack();
    EXPECT_FALSE(layer->isShowingConversation());
    // The conversation is over at once, but the bubble needs this time to go and send its hidden
    // event; input passes to the host again after that.
    harness.stepSeconds(0.35f);
    EXPECT_EQ(count("TUTORIAL_BUBBLE_HIDDEN"), 1);
    tap();
    harness.keyBack();
    EXPECT_EQ(hostTouches, 2);
    EXPECT_EQ(hostKeys, 2);

    // Buttons enabled outside a conversation: the layer's listeners are paused, so input still passes.
    layer->enableButtons();
    tap();
    EXPECT_EQ(hostTouches, 3);
    layer->showConversationWithId(17);
    // Disabling the buttons during a conversation makes the layer let touches through again, so
    // the host's count rises to 4.
    layer->disableButtons();
    tap();
    EXPECT_EQ(hostTouches, 4);
}

TEST_F(TutorialLayerTest, TheSafeAreaOutlineShowsOnlyWithItsSwitchAndKeepsTheLayerUp) {
    layer->showSafeUIArea();
    // With the switch off the call adds no outline node.
    EXPECT_EQ(layer->childCount(), 1u); // the container only

    DebugVariables::sharedVariables()->safeUIAreaShown = true;
    layer->setVisible(false);
    layer->showSafeUIArea();
    EXPECT_TRUE(layer->isVisible());
    ASSERT_EQ(layer->childCount(), 2u);
    EXPECT_EQ(layer->children().back()->typeName(), "ShapeNode");
    // Showing and hiding an arrow would normally hide the layer with its last element; the outline
    // counts as one that remains.
    layer->showUiArrowAtPosition(engine::Vec2(1, 1), 1, 1);
    layer->hideUiArrow();
    EXPECT_TRUE(layer->isVisible());
}

} // namespace
