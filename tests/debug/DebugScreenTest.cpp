/*
 * Tests the debug overlay without a hunt: how its controls hold values, where they are placed and
 * how values leave it. An item joins an id with a control, a value label and a default. Cancel
 * puts the controls back to the defaults, while Accept turns the current values into new defaults
 * and writes those that have a variable into DebugVariables. Both also announce themselves through
 * custom events, and the accepted values travel in the event as a map.
 */
#include "app/DebugVariables.h"
#include "app/EventListenerHandle.h"
#include "app/GNUtils.h"
#include "app/HardwareDetection.h"
#include "debug/DebugScreen.h"
#include "engine/director/Director.h"
#include "engine/events/EventListener.h"
#include "engine/labels/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/testkit/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "tests/support/FreshTest.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

class DebugScreenTest : public testing_support::FreshTest {
protected:
    // Runs before each test body, so the switch is off by the time an overlay is created.
    void SetUp() override { DebugVariables::sharedVariables()->releaseBuild = false; }

    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    std::shared_ptr<DebugScreen> overlay() {
        auto screen = DebugScreen::create();
        EXPECT_TRUE(screen);
        return screen;
    }
    // The cast is unchecked, so the id must belong to a slider. An unknown id gives a null item,
    // which must not be dereferenced here.
    static engine::Slider& slider(DebugScreen& screen, const std::string& id) {
        return static_cast<engine::Slider&>(*screen.getDebugItemWithId(id)->_control);
    }
    static engine::CheckBox& box(DebugScreen& screen, const std::string& id) {
        return static_cast<engine::CheckBox&>(*screen.getDebugItemWithId(id)->_control);
    }
    static std::string label(DebugScreen& screen, const std::string& id) {
        return screen.getDebugItemWithId(id)->_valueLabel->text();
    }
    // A slider moved as a touch moves it: the widget's percent, then its callback.
    static void move(DebugScreen& screen, const std::string& id, int percent) {
        slider(screen, id).setPercent(percent);
        screen.sliderEvent(&slider(screen, id), DebugScreen::kSliderPercentChanged);
    }
    static void toggle(DebugScreen& screen, const std::string& id) {
        // The box is flipped before the callback, so the callback meets the new state.
        box(screen, id).setSelected(!box(screen, id).isSelected());
        screen.checkboxCallback(&box(screen, id), 0);
    }
    // The overlay's events, in order.
    void listen() {
        // The lambdas hold this, so their handles are kept in the fixture. The names are literals,
        // so capturing the pointers is enough.
        for (const char* name : {"RESUME_BUTTON_PRESSED", "DEBUG_SETTINGS_ACCEPTED", "DEBUG_SETTINGS_CANCELED"})
            listeners.push_back(GNUtils::addCustomEventListenerCallWithEventCustom(name, [this, name](engine::CustomEvent* e) {
                events.push_back(name);
                // The map is read for this event alone and copied into the fixture, so a test can
                // look at it after the event is over.
                if (std::string(name) == "DEBUG_SETTINGS_ACCEPTED")
                    accepted = static_cast<const engine::Value*>(e->userData())->map();
            }));
    }

    engine::Harness harness;
    std::vector<EventListenerHandle> listeners;
    std::vector<std::string> events;
    engine::ValueMap accepted;
};

TEST_F(DebugScreenTest, SliderValuesRoundTripThroughTheirPercent) {
    struct Case {
        float minimum, maximum;
        int decimals;
        float value;
        int percent;
        const char* shown;
        float stored;
    };
    // The percent is the value's share of the range, cut to a whole number, and the stored value
    // is computed back from it. For -113 in -200 to 200 the share is 87 / 400 = 21.75, so 21, and
    // -200 + 21 * 4 = -116. With no decimals the stored value is rounded as well: 33 percent of 10
    // is 3.3 but is stored as 3.
    const Case cases[] = {
        {0, 3, 2, 0.5f, 16, "0.48", 0.48f},     // between two positions: the lower one
        {0, 1, 2, 0.85f, 85, "0.85", 0.85f},
        {0, 1, 2, 1.0f, 100, "1.00", 1.0f},
        {-200, 200, 1, 100, 75, "100.0", 100},
        {-200, 200, 1, -113, 21, "-116.0", -116},
        {0, 10, 0, 3.3f, 33, "3", 3},
        {0, 1, 2, -5, 0, "0.00", 0},            // outside the range: the nearer end
        {0, 1, 2, 7, 100, "1.00", 1},
        {0, 2, 3, 0.333f, 16, "0.32", 0.32f},   // three decimals show as two
    };
    auto screen = overlay();
    for (const auto& c : cases) {
        // The case's index makes the id unique, which matters because a lookup by id returns the
        // first match.
        const std::string id = "CASE " + std::to_string(&c - cases);
        screen->addSliderWithId(id, c.minimum, c.maximum, c.decimals, engine::Vec2(0, 0), c.value);
        EXPECT_EQ(slider(*screen, id).percent(), c.percent) << id;
        EXPECT_EQ(label(*screen, id), c.shown) << id;
        EXPECT_NEAR(screen->valuesInDictionary().at(id).toFloat(), c.stored, 1e-5) << id;
    }
}

TEST_F(DebugScreenTest, CreatingTheOverlayAppliesItsValuesAndKeepsItClosed) {
    auto debug = DebugVariables::sharedVariables();
    // Set before the overlay is created, since its boxes take their starting state from these
    // variables and creation writes the values back.
    debug->lowFrameRate = true;
    debug->debugZombiesStayInPlace = true;
    auto screen = overlay();
    EXPECT_EQ(DebugScreen::sharedScreen(), screen);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(screen->_background->opacity(), 102);
    // Closed means disabled as well as invisible, for buttons and sliders alike.
    EXPECT_FALSE(screen->_acceptButton->isEnabled());
    EXPECT_FALSE(slider(*screen, "DEBUG_VALUE_RATIO_1").isEnabled());
    EXPECT_EQ(screen->_acceptButton->titleText(), "Accept");
    EXPECT_FALSE(screen->_lastControl);

    EXPECT_TRUE(debug->debugSpawnMoreZombies);
    EXPECT_TRUE(debug->debugZombiesStayInPlace);
    EXPECT_DOUBLE_EQ(engine::Director::shared().frameInterval(), 1.0 / 30);
    EXPECT_FLOAT_EQ(debug->debugPositionX1, 100);
    // Ratio 1 sits at position 16 of a slider from 0 to 3, and 16 percent of 3 is 0.48. The
    // variables thus receive what the sliders can hold.
    EXPECT_FLOAT_EQ(debug->debugRatio1, 0.48f);
    EXPECT_FLOAT_EQ(debug->debugRatio2, 0.48f);
    EXPECT_FLOAT_EQ(debug->debugRatio3, 0.85f);
    EXPECT_FLOAT_EQ(debug->debugRatio4, 1.0f);
    // No control writes these.
    EXPECT_FLOAT_EQ(debug->debugPositionY1, 0);
    EXPECT_EQ(debug->debugSpawnedZombieType, -1);

    const engine::ValueMap values = screen->valuesInDictionary();
    // One entry for each built-in control, ten in the columns and two at the right.
    EXPECT_EQ(values.size(), 12u);
    EXPECT_TRUE(values.at("SPAWN MORE ZOMBIES").toBool());
    EXPECT_FALSE(values.at("DEBUG DRAW").toBool());

    // Clears the shared pointer and empties the items. The test's own pointer keeps the object
    // alive, so the empty list can still be read.
    DebugScreen::gameSceneRemoved();
    EXPECT_FALSE(DebugScreen::sharedScreen());
    EXPECT_TRUE(screen->_items.empty());
}

TEST_F(DebugScreenTest, CancelPutsTheControlsBackAndAcceptMakesTheNewDefaults) {
    auto debug = DebugVariables::sharedVariables();
    auto screen = overlay();
    listen();
    screen->animateIn();
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(screen->_cancelButton->isEnabled());
    EXPECT_TRUE(box(*screen, "DEBUG DRAW").isEnabled());

    // Position 50 of 0 to 3 is 1.50. The label follows the move at once, before Accept or Cancel.
    move(*screen, "DEBUG_VALUE_RATIO_1", 50);
    toggle(*screen, "ZOMBIES IGNORE PLAYER");
    EXPECT_EQ(label(*screen, "DEBUG_VALUE_RATIO_1"), "1.50");
    screen->clickCallback(screen->_cancelButton.get());
    // The resume is reported first and the outcome after it, for Accept as well.
    EXPECT_EQ((std::vector<std::string>{"RESUME_BUTTON_PRESSED", "DEBUG_SETTINGS_CANCELED"}), events);
    EXPECT_EQ(slider(*screen, "DEBUG_VALUE_RATIO_1").percent(), 16);
    EXPECT_EQ(label(*screen, "DEBUG_VALUE_RATIO_1"), "0.48");
    EXPECT_FALSE(box(*screen, "ZOMBIES IGNORE PLAYER").isSelected());
    EXPECT_FLOAT_EQ(debug->debugRatio1, 0.48f);
    EXPECT_FALSE(debug->debugZombiesIgnorePlayer);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_FALSE(screen->_acceptButton->isEnabled());

    // The list only grows, so it is emptied to see the events of Accept alone.
    events.clear();
    screen->animateIn();
    move(*screen, "DEBUG_VALUE_RATIO_1", 50);
    move(*screen, "DEBUG_VALUE_POSITION_X_1", 10);
    toggle(*screen, "ZOMBIES IGNORE PLAYER");
    toggle(*screen, "LOW FPS MODE");
    toggle(*screen, "DEBUG DRAW");
    screen->clickCallback(screen->_acceptButton.get());
    EXPECT_EQ((std::vector<std::string>{"RESUME_BUTTON_PRESSED", "DEBUG_SETTINGS_ACCEPTED"}), events);
    EXPECT_FLOAT_EQ(accepted.at("DEBUG_VALUE_RATIO_1").toFloat(), 1.5f);
    EXPECT_TRUE(accepted.at("DEBUG DRAW").toBool());
    EXPECT_FLOAT_EQ(debug->debugRatio1, 1.5f);
    // Position 10 of -200 to 200 is -200 + 40 = -160.
    EXPECT_FLOAT_EQ(debug->debugPositionX1, -160);
    EXPECT_TRUE(debug->debugZombiesIgnorePlayer);
    EXPECT_TRUE(debug->lowFrameRate);
    EXPECT_DOUBLE_EQ(engine::Director::shared().frameInterval(), 1.0 / 30);
    // The debug draw reaches only the listener.
    EXPECT_FALSE(debug->debugDrawPhysics);

    // A later cancel returns to the accepted values.
    screen->animateIn();
    // Accept made position 50 and the ticked box the defaults, so this cancel must return to them
    // and not to the values from creation.
    move(*screen, "DEBUG_VALUE_RATIO_1", 90);
    toggle(*screen, "ZOMBIES IGNORE PLAYER");
    screen->cancelButtonPressed();
    EXPECT_EQ(slider(*screen, "DEBUG_VALUE_RATIO_1").percent(), 50);
    EXPECT_TRUE(box(*screen, "ZOMBIES IGNORE PLAYER").isSelected());
    // A click from anything else is ignored.
    events.clear();
    screen->clickCallback(&slider(*screen, "DEBUG_VALUE_RATIO_1"));
    EXPECT_TRUE(events.empty());
}

TEST_F(DebugScreenTest, ClosingWithoutAButtonOnlyReportsTheResume) {
    auto screen = overlay();
    listen();
    screen->animateIn();
    screen->animateOut();
    // Hidden and disabled right after the call, with no frame run in between.
    EXPECT_FALSE(screen->isVisible());
    EXPECT_FALSE(screen->_acceptButton->isEnabled());
    screen->animateOutComplete();
    // Neither the accepted nor the canceled event appears, as no button chose an outcome.
    EXPECT_EQ((std::vector<std::string>{"RESUME_BUTTON_PRESSED", "RESUME_BUTTON_PRESSED"}), events);
}

TEST_F(DebugScreenTest, ControlsFillColumnsFromTheTop) {
    const engine::Size window = HardwareDetection::realWinSize();
    auto screen = overlay();
    // The built-in controls: five sliders and five boxes down the columns, then two placed at the right.
    const engine::Node& first = slider(*screen, "DEBUG_VALUE_POSITION_X_1");
    // The left edge stays 60 from the side whatever the width: a slider 200 wide has its centre at
    // 160.
    EXPECT_FLOAT_EQ(first.position().x, std::fabs(first.contentSize().width * 0.5f + 60));
    EXPECT_FLOAT_EQ(first.position().y, window.height - 100);
    EXPECT_EQ(box(*screen, "SPAWN MORE ZOMBIES").position(), engine::Vec2(window.width - 100, 360));
    EXPECT_EQ(box(*screen, "DEBUG DRAW").position(), engine::Vec2(window.width - 100, 200));

    // After the explicit place the column continues under it; (0, 0) means the next place.
    auto a = screen->addCheckBoxWithId("A", false, engine::Vec2(300, 400));
    auto b = screen->addCheckBoxWithId("B", false, engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(b->position().x, 300);
    // The gap of 40 lies between the edges, not the centres: with both boxes 60 high, B is at 400
    // - 30 - 30 - 40 = 300.
    EXPECT_FLOAT_EQ(b->position().y, std::fabs(400 - a->contentSize().height * 0.5f - b->contentSize().height * 0.5f - 40));
    // A last control below 180 opens a new column 440 further right, at the top.
    auto low = screen->addCheckBoxWithId("LOW", false, engine::Vec2(300, 120));
    auto next = screen->addCheckBoxWithId("NEXT", false, engine::Vec2(0, 0));
    EXPECT_EQ(next->position(), engine::Vec2(740, std::fabs(window.height - 100)));
    (void)low;

    // Labels sit on the control's x: the name 40 above, the value 36 below.
    auto s = screen->addSliderWithId("S", 0, 1, 2, engine::Vec2(500, 500));
    const auto item = screen->getDebugItemWithId("S");
    EXPECT_EQ(item->_valueLabel->position(), engine::Vec2(500, 464));
    EXPECT_FLOAT_EQ(item->_valueLabel->scale(), 0.3f);
    EXPECT_EQ(item->_valueLabel->verticalAlignment(), engine::TextVAlign::Top);
    (void)s;
}

TEST_F(DebugScreenTest, LookupsTakeTheFirstEntryAndTheMapTheLast) {
    auto screen = overlay();
    screen->addCheckBoxWithId("TWICE", true, engine::Vec2(0, 0));
    // Ids may repeat. The lookup by id stops at the first entry, which is ticked, while in the
    // exported map the later entry replaces the earlier one. A lookup by control still tells the
    // two apart.
    auto second = screen->addCheckBoxWithId("TWICE", false, engine::Vec2(0, 0));
    EXPECT_TRUE(static_cast<engine::CheckBox&>(*screen->getDebugItemWithId("TWICE")->_control).isSelected());
    EXPECT_FALSE(screen->valuesInDictionary().at("TWICE").toBool());
    EXPECT_EQ(screen->getDebugItemWithControl(second.get())->_control, second);
    EXPECT_FALSE(screen->getDebugItemWithId("NONE"));
    EXPECT_FALSE(screen->getDebugItemWithControl(screen->_acceptButton.get()));

    // Ids without a control change nothing; a plain entry exports its default.
    screen->updateControlDefaultValueWithId("DEBUG_VALUE_POSITION_Y_1", 40);
    // Updating an id that has no item does not create one.
    EXPECT_EQ(screen->valuesInDictionary().count("DEBUG_VALUE_POSITION_Y_1"), 0u);
    auto plain = DebugItem::createWithId("DEBUG_VALUE_SPAWNED_ZOMBIE_TYPE");
    plain->_defaultValue = engine::Value(7);
    screen->_items.push_back(plain);
    // Changed from 7 to 12 before the save, so the variable shows that the updated default is what
    // gets written, even for an item without a control.
    screen->updateControlDefaultValueWithId("DEBUG_VALUE_SPAWNED_ZOMBIE_TYPE", 12);
    screen->saveDebugValues();
    EXPECT_EQ(DebugVariables::sharedVariables()->debugSpawnedZombieType, 12);
    // The player feeds the position of its sprite.
    screen->updateControlDefaultValueWithId("DEBUG_VALUE_POSITION_X_1", -20);
    // -20 is position 45 of -200 to 200, a whole percent, so it comes back unchanged. The update
    // moves the value label too, not just the default.
    EXPECT_EQ(label(*screen, "DEBUG_VALUE_POSITION_X_1"), "-20.0");
}

} // namespace
