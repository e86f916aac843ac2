#include "engine/debugdraw/DebugPicture.h"
#include "frontend/TutorialBubble.h"
#include "tests/frontend/TutorialFixture.h"
#include "tests/support/Pictures.h"

namespace {

// Pictures of the overlay over an empty host for a person to open: build/pictures/tutorial-conversation.png (a
// conversation step with dim, portraits and bubble) and build/pictures/tutorial-hints.png (arrow, tap and drag
// fingers, letterbox bars and a task list).
using TutorialPictureTest = TutorialTest;

TEST_F(TutorialPictureTest, AConversationStepShowsItsDimPortraitsAndBubble) {
    std::srand(3);
    layer->showConversationWithId(27); // QUIX and DOBB, DOBB speaks first on the right, the dim in
    harness.stepSeconds(2);
    ASSERT_TRUE(harness.renderPNG(picturePath("tutorial-conversation")));

    const engine::Image image = engine::renderPicture();
    ASSERT_EQ(image.width(), 1280);
    EXPECT_EQ(layer->dim()->opacity(), 76);
    TutorialBubble* bubble = layer->rightBubble();
    ASSERT_TRUE(bubble);
    EXPECT_FLOAT_EQ(bubble->scale(), 1);
    const engine::Vec2 body = bubble->toWorld(engine::Vec2(-166, 125));
    EXPECT_TRUE(litNear(image, int(body.x), int(body.y)));
    const engine::Vec2 quix = layer->leftCharacterHolder()->toWorld(engine::Vec2(0, 200));
    EXPECT_TRUE(litNear(image, int(quix.x), int(quix.y)));
    const engine::Vec2 dobb = layer->rightCharacterHolder()->toWorld(engine::Vec2(0, 200));
    EXPECT_TRUE(litNear(image, int(dobb.x), int(dobb.y)));
}

TEST_F(TutorialPictureTest, TheHintsBarsAndTaskListShowWhereTheyWereAskedFor) {
    layer->showUiArrowAtPosition(engine::Vec2(300, 400), 5, 20);
    layer->showUiFingerAtPosition(engine::Vec2(640, 360));
    layer->showDragTutorialFromPosition(engine::Vec2(900, 200), engine::Vec2(1100, 500));
    layer->showBlackBars(true);
    layer->showTaskList(1);
    harness.stepSeconds(0.5f);
    ASSERT_TRUE(harness.renderPNG(picturePath("tutorial-hints")));

    const engine::Image image = engine::renderPicture();
    const engine::Vec2 arrow = layer->arrowSprite()->toWorld(engine::Vec2(48, 24)); // the arrow's middle
    EXPECT_TRUE(litNear(image, int(arrow.x), int(arrow.y)));
    EXPECT_LT(arrow.x, 300);
    EXPECT_TRUE(litNear(image, 640, 360));
    const engine::Vec2 drag = layer->dragFingerHolder()->position();
    EXPECT_TRUE(litNear(image, int(drag.x), int(drag.y)));
    EXPECT_TRUE(litNear(image, 20, 710)); // top bar
    EXPECT_TRUE(litNear(image, 20, 10));  // bottom bar
    EXPECT_TRUE(layer->taskText());
}

} // namespace
