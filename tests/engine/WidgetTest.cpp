/*
 * Drives buttons, scroll views, edit boxes, sliders and check boxes with simulated touches and
 * typing, and checks what their callbacks report. Touches go in at scene positions through the
 * harness, which routes them to the widgets in the running scene; callbacks append to lists that
 * are then compared as whole sequences, so order counts as well as content. Drawing is checked
 * from the renderer's commands after a step.
 */
#include "engine/director/Director.h"
#include "engine/labels/Label.h"
#include "engine/nodes/FrameCache.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/testkit/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIText.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using Phase = Widget::Phase;

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The frames are registered with sizes before any widget is made, because the touch areas
        // tested below follow from them.
        FrameCache::shared().registerFrame("btn.png", Size(100, 40));
        FrameCache::shared().registerFrame("btn_down.png", Size(100, 40));
        FrameCache::shared().registerFrame("bar.png", Size(200, 20));
        FrameCache::shared().registerFrame("off.png", Size(30, 30));
        FrameCache::shared().registerFrame("on.png", Size(30, 30));
        scene = Scene::create();
        Director::shared().start(scene);
        harness.step();
    }
    Button* button(const Vec2& at, Node* parent = nullptr) {
        Button* b = Button::create("btn.png", "btn_down.png");
        b->setPosition(at);
        // Buttons made here all report into the same list and counter, so tests clear phases
        // between parts, while clicks keeps adding up.
        b->onTouch([this](Ref*, Phase phase) { phases.push_back(phase); });
        b->onClick([this](Ref*) { ++clicks; });
        (parent ? parent : scene)->addChild(b);
        return b;
    }

    Harness harness;
    Scene* scene = nullptr;
    std::vector<Phase> phases;
    int clicks = 0;
};

TEST_F(WidgetTest, ButtonsReportTheirTouchPhases) {
    Button* b = button({200, 200}); // spans 150..250 x 180..220
    EXPECT_EQ(b->contentSize(), Size(100, 40));
    EXPECT_EQ(b->shownImage(), "btn.png");

    harness.touchDown(1, {210, 205});
    EXPECT_EQ(b->shownImage(), "btn_down.png");
    harness.touchMove(1, {400, 205}); // moves outside still report
    harness.touchMove(1, {220, 210});
    harness.touchUp(1, {220, 210});
    EXPECT_EQ(phases, (std::vector<Phase>{Phase::Began, Phase::Moved, Phase::Moved, Phase::Ended}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b->shownImage(), "btn.png");

    phases.clear();
    harness.touchDown(2, {210, 205});
    harness.touchUp(2, {10, 10});   // released outside
    harness.touchDown(3, {10, 10}); // never began on it
    harness.touchUp(3, {210, 205});
    // The touch that began on the button ends as Cancelled when released outside. The one that
    // began elsewhere reports nothing, even though it was released on the button.
    EXPECT_EQ(phases, (std::vector<Phase>{Phase::Began, Phase::Cancelled}));
    EXPECT_EQ(clicks, 1);

    // Disabled while held: the end still arrives, the click does not.
    phases.clear();
    harness.touchDown(4, {210, 205});
    // Disabling does not cut off a touch already in progress, so the holder still gets its Ended.
    // The tap that follows is a new touch and is refused from the start.
    b->setEnabled(false);
    harness.touchUp(4, {210, 205});
    harness.tap({210, 205});
    EXPECT_EQ(phases, (std::vector<Phase>{Phase::Began, Phase::Ended}));
    EXPECT_EQ(clicks, 1);

    // Hidden ancestors keep touches away.
    b->setEnabled(true);
    phases.clear();
    Node* hidden = Node::create();
    scene->addChild(hidden);
    button({600, 200}, hidden);
    hidden->setVisible(false);
    harness.tap({600, 200});
    EXPECT_TRUE(phases.empty());

    b->setColour(Color3B(10, 20, 30));
    EXPECT_EQ(b->children().front()->displayedColour(), Color3B(10, 20, 30));
    b->setTitleText("Play");
    EXPECT_EQ(b->titleText(), "Play");
    // The title sits at the centre of the 100 by 40 button.
    EXPECT_EQ(b->titleLabel()->position(), Vec2(50, 20));
}

TEST_F(WidgetTest, ScrollViewsDragWithinBoundsAndClipTouchesAndDrawing) {
    ScrollView* view = ScrollView::create(Size(300, 200));
    view->setPosition(100, 100);
    view->setInnerContainerSize(Size(300, 500));
    view->setBackgroundColour(Color4B(0, 0, 0, 255));
    scene->addChild(view);
    // The start offset is the view height minus the content height: 200 - 500 = -300.
    EXPECT_EQ(view->innerContainer()->position(), Vec2(0, -300)); // top at the top

    Button* inside = button({150, 450}, view); // in the container: shown at y 250 (100 - 300 + 450)
    EXPECT_EQ(inside->parent(), view->innerContainer());
    // The finger goes up by 100 and the content follows, from -300 to -200. The next drag would
    // take it 750 further but stops at 0.
    harness.drag(1, {250, 150}, {250, 250}, 4);
    EXPECT_EQ(view->innerContainer()->position(), Vec2(0, -200));
    harness.drag(1, {250, 150}, {250, 900}, 4);
    EXPECT_EQ(view->innerContainer()->position(), Vec2(0, 0)); // held at the end

    // The button now sits at y 550, outside the 100..300 clip: no touch reaches it.
    phases.clear();
    harness.tap({250, 550});
    EXPECT_TRUE(phases.empty());
    view->setClipping(false);
    harness.tap({250, 550});
    // Began and Ended: without clipping the same tap reaches the button.
    EXPECT_EQ(phases.size(), 2u);

    view->setClipping(true);
    harness.step();
    bool clipped = false;
    for (const auto& command : Director::shared().renderer().commands()) {
        if (command.node == inside->children().front()) {
            clipped = command.scissorTest;
            EXPECT_EQ(command.scissor, (ScissorBox{100, 100, 300, 200}));
        }
    }
    EXPECT_TRUE(clipped); // drawn under the view's scissor box, in frame pixels
}

// Turns the delegate calls into one list of strings, so a single comparison covers their order and
// their text.
class Recorder : public EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox*) override { events.push_back("begin"); }
    void editBoxEditingDidEnd(EditBox*) override { events.push_back("end"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { events.push_back("changed " + text); }
    void editBoxReturn(EditBox*) override { events.push_back("return"); }
    std::vector<std::string> events;
};

TEST_F(WidgetTest, EditBoxesPlayTypingToTheirDelegate) {
    EditBox* box = EditBox::create(Size(275, 64), "btn.png");
    box->setPlaceholder("Code");
    box->setMaxLength(3);
    box->setInputFlag(EditBox::kInputFlagInitialCapsAllCharacters);
    Recorder recorder;
    box->setDelegate(&recorder);
    scene->addChild(box);
    EXPECT_EQ(box->label()->text(), "Code");

    // The a and b are made capitals, the newline is dropped without an event, and the accented
    // letter passes unchanged. It takes two bytes but counts as one character, so the limit of 3
    // is then reached and z causes no change.
    harness.typeText(box, "ab\n\xc3\xa9z");
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"begin", "changed A", "changed AB", "changed AB\xc3\xa9", "end", "return"}));
    EXPECT_EQ(box->text(), "AB\xc3\xa9");
    EXPECT_EQ(box->label()->text(), "AB\xc3\xa9");
}

TEST_F(WidgetTest, TextSlidersAndCheckBoxes) {
    UIText* text = UIText::create("aaaa aaaa", "fonts/Roboto-Regular.ttf", 20);
    // A height of 0 leaves the height to the text, which comes out as 48 at a width of 50.
    text->setTextAreaSize(Size(50, 0));
    EXPECT_EQ(text->contentSize(), Size(50, 48));

    Slider* slider = Slider::create("bar.png", "");
    slider->setPosition(300, 300); // 200..400
    scene->addChild(slider);
    std::vector<int> percents;
    slider->onPercentChanged([&](Slider*, int p) { percents.push_back(p); });
    // Two moves from 250 to 450 give x at 250, 350 and 450. On a bar from 200 to 400 that is 25%,
    // 75% and, past the end, 100%.
    harness.drag(1, {250, 300}, {450, 300}, 2);
    EXPECT_EQ(percents, (std::vector<int>{25, 75, 100}));

    CheckBox* box = CheckBox::create("off.png", "on.png");
    box->setPosition(600, 300);
    scene->addChild(box);
    std::vector<bool> states;
    box->onSelected([&](CheckBox*, bool on) { states.push_back(on); });
    harness.tap({600, 300});
    harness.tap({600, 300});
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

} // namespace
