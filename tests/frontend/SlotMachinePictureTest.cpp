/*
 * Renders both slot machine popups to image files, at rest and one second into a spin, and checks
 * a few things a viewer would look for. One loop takes each machine through the same steps: build,
 * open, wait until a pull is allowed, render, pay, step on and render again. The machines share
 * the fixture's data, tutorial and harness, so each popup has to leave before the next one opens.
 */
#include "engine/debugdraw/DebugPicture.h"
#include "frontend/PopupMiniGameSlotMachine.h"
#include "frontend/PopupSlotMachine.h"
#include "tests/frontend/SlotMachineFixture.h"
#include "tests/support/Pictures.h"
#include "ui/MaskedContainer.h"

#include <functional>
#include <string>

namespace {

class SlotMachinePictureTest : public SlotMachineTest {
protected:
    // The stand-in of the body art is a solid box where the art has its window: see through it.
    static void seeThroughBody(const SlotMachinePopup& popup) {
        for (engine::Node* child : popup.machineNode()->children()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            // Searching backwards from position 0 is a prefix test: sprites named slot_bg... drop
            // to an opacity of 60 out of 255, while slot_bg_white.png keeps its own.
            if (sprite && sprite->frameName().rfind("slot_bg", 0) == 0 && sprite->frameName() != "slot_bg_white.png")
                sprite->setOpacity(60);
        }
    }
};

// Both machines over the host scene, idle and one second into the spin, as build/pictures/slot-*.png.
TEST_F(SlotMachinePictureTest, BothMachinesLeavePicturesIdleAndSpinning) {
    data()->updateTutorialAsCompleted("jjdibdsf31");
    data()->updateTutorialAsCompleted("jjdibdsf44");
    data()->setPlayerLevel(20);
    struct Case {
        const char* name;
        std::function<std::shared_ptr<SlotMachinePopup>()> make;
        // Starts the spin, by the handle on one machine and by a bought item on the other. The
        // downcast relies on make in the same row building that very type.
        std::function<void(SlotMachinePopup&)> pay;
    } cases[] = {
        {"slot-machine", [this] { return PopupSlotMachine::createWithTutorialLayer(tutorial); },
         [](SlotMachinePopup& popup) { popup.pullHandle(); }},
        {"slot-mini-game", [this] { return PopupMiniGameSlotMachine::createWithTutorialLayer(tutorial); },
         [](SlotMachinePopup& popup) { static_cast<PopupMiniGameSlotMachine&>(popup).itemBought(5); }},
    };
    for (const auto& c : cases) {
        auto popup = c.make();
        open(popup);
        ASSERT_TRUE(untilPullAllowed(popup)) << c.name;
        harness->stepFrames(20);
        seeThroughBody(*popup);
        ASSERT_TRUE(harness->renderPNG(picturePath(std::string(c.name) + "-idle"))) << c.name;
        const engine::Image idle = engine::renderPicture();
        // The middle reel shows its start symbol in the window, the lever stands up at its rest.
        const engine::Vec2 reel = popup->rolls()[1]->toWorld(engine::Vec2());
        // World y grows upwards but image rows count from the top, so in a picture 720 high a
        // point at y 500 lies in row 220.
        EXPECT_TRUE(litNear(idle, int(reel.x), int(720 - reel.y))) << c.name;
        const engine::Vec2 handle = popup->leverHandle()->toWorld(engine::Vec2());
        EXPECT_TRUE(litNear(idle, int(handle.x), int(720 - handle.y))) << c.name;
        EXPECT_GT(handle.y, popup->lever()->toWorld(engine::Vec2()).y) << c.name;

        c.pay(*popup);
        harness->stepSeconds(1.0f);
        for (const auto& roll : popup->rolls()) EXPECT_TRUE(roll->isRolling()) << c.name;
        EXPECT_EQ(popup->reelWindow()->parent(), popup->machineNode().get());
        EXPECT_EQ(popup->signLights().size(), 28u);
        ASSERT_TRUE(harness->renderPNG(picturePath(std::string(c.name) + "-spinning"))) << c.name;
        popup->removeFromParent();
    }
    // The message is built only on failure, so front() is not reached with an empty list.
    EXPECT_TRUE(missingFrames().empty()) << missingFrames().front();
}

} // namespace
