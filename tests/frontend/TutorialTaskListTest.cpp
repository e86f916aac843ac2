/*
 * Runs the tutorial's task lists from opening to closing and checks the text, check box,
 * background and completion sound at set times. A list opens after a short delay, shows one task
 * at a time, and moves on when that task is reported complete; after its last task it fades and
 * removes itself. Reports may also come early, in which case the layer remembers them until their
 * task is on show.
 */
#include "app/TextContainer.h"
#include "tests/frontend/TutorialFixture.h"

#include <string>
#include <vector>

namespace {

class TutorialTaskListTest : public TutorialTest {
protected:
    static constexpr const char* kSound = "tutorial_task_complete.aifc";

    // Gives an empty string when there is no check box, so a comparison fails with a message
    // instead of following a null pointer.
    std::string checkBoxFrame() const { return layer->taskCheckBox() ? layer->taskCheckBox()->frameName() : ""; }
    // Steps until the list shows the task with that text, then reports it.
    bool completeWhenShown(TaskId task) {
        // Both conditions are needed: the id may be current while no text is up yet. False means
        // the task did not show within the limit.
        if (!harness.runUntil([&] { return layer->currentTaskId() == task && layer->taskText(); }, 120)) return false;
        layer->taskCompleted(task);
        return true;
    }
};

TEST_F(TutorialTaskListTest, TheHarpoonListTicksItsFirstTaskThenShowsTheSecondAndCloses) {
    const engine::Size win = engine::Director::shared().windowSize();
    layer->setVisible(false);
    layer->showTaskList(1);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_TRUE(layer->taskListShown());
    ASSERT_TRUE(layer->taskListHolder());
    EXPECT_EQ(layer->taskListHolder()->parent(), layer.get()); // above bars, dim and hints
    EXPECT_EQ(layer->taskListHolder()->position(), engine::Vec2(win.width / 2, win.height - 100));
    engine::Sprite* background = layer->taskListBackground();
    EXPECT_EQ(background->position(), engine::Vec2(-5, -62));
    // The scale is the window's width plus 10 over a 10-unit base, so 129 for a 1280-wide window.
    EXPECT_FLOAT_EQ(background->scaleX(), (win.width + 10) / 10);
    EXPECT_FLOAT_EQ(background->scaleY(), 12.4f);
    EXPECT_EQ(background->colour(), engine::Color3B::BLACK);
    EXPECT_EQ(background->opacity(), 0);
    EXPECT_FALSE(layer->taskText());

    // The first task appears 0.2 s after the list opens; until then there is no text to read.
    harness.stepSeconds(0.2f);
    ASSERT_TRUE(layer->taskText());
    EXPECT_EQ(layer->taskText()->text(), "TEXT_TUTORIAL_HARPOON_TASK_1");
    EXPECT_EQ(layer->currentTaskId(), 1);
    EXPECT_EQ(checkBoxFrame(), "tutorial_check_box_unchecked.png");
    const float halfWidth = layer->taskText()->contentWidth() / 2;
    // The check box starts 10 above the row's height of -62.
    EXPECT_EQ(layer->taskCheckBox()->position(), engine::Vec2(-halfWidth - 15, -62 + 10));
    harness.stepSeconds(0.1f);
    EXPECT_EQ(background->opacity(), 63);
    harness.stepSeconds(0.1f);
    EXPECT_EQ(layer->taskText()->position(), engine::Vec2(-halfWidth + 35, -62));
    EXPECT_EQ(layer->taskText()->opacity(), 216);
    EXPECT_EQ(layer->taskCheckBox()->opacity(), 255);

    TextContainer* first = layer->taskText();
    // Holds on to the first text, because it is still read after the layer has taken it off the
    // list.
    auto kept = keep(first);
    layer->taskCompleted(1);
    EXPECT_EQ(checkBoxFrame(), "tutorial_check_box_checked.png");
    harness.stepSeconds(0.1f);
    EXPECT_EQ(first->colour(), engine::Color3B(255, 247, 105));
    // The sound comes between 0.15 s and 0.25 s after the report, later than the tick, which is
    // immediate.
    harness.stepSeconds(0.05f);
    EXPECT_EQ(sounds(kSound), 0);
    harness.stepSeconds(0.1f);
    EXPECT_EQ(sounds(kSound), 1);
    // Together 1 s and a frame since the report: the old text is detached and the next task has
    // taken its place.
    harness.stepSeconds(0.75f + kFrame);
    EXPECT_EQ(first->parent(), nullptr);
    ASSERT_TRUE(layer->taskText());
    EXPECT_EQ(layer->taskText()->text(), "TEXT_TUTORIAL_HARPOON_TASK_2");
    // The harpoon list runs 1, 3; its second task is not id 2.
    EXPECT_EQ(layer->currentTaskId(), 3);
    EXPECT_TRUE(layer->isLastTask());

    harness.stepSeconds(0.2f);
    layer->taskCompleted(3);
    // After the last task the background holds its 63 for 0.6 s, is clear at 0.8 s, and the list
    // is removed just after 1 s. In between it still counts as shown, although nothing of the
    // background can be seen.
    harness.stepSeconds(0.6f);
    EXPECT_EQ(background->opacity(), 63);
    harness.stepSeconds(0.2f);
    EXPECT_EQ(background->opacity(), 0);
    EXPECT_TRUE(layer->taskListShown());
    harness.stepSeconds(0.2f + kFrame);
    EXPECT_FALSE(layer->taskListShown());
    EXPECT_FALSE(layer->taskListHolder());
    EXPECT_FALSE(layer->isVisible());
    EXPECT_EQ(sounds(kSound), 2);
}

TEST_F(TutorialTaskListTest, EachListShowsItsTasksInOrderAndFadesOnlyAfterItsLast) {
    struct Case {
        TaskListId list;
        std::vector<TaskId> tasks;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {1, {1, 3}, {"TEXT_TUTORIAL_HARPOON_TASK_1", "TEXT_TUTORIAL_HARPOON_TASK_2"}},
        {2,
         {4, 5, 6, 7, 8, 9, 10, 11},
         {"TEXT_TUTORIAL_BAITS_TASK_1", "TEXT_TUTORIAL_BAITS_TASK_2", "TEXT_TUTORIAL_BAITS_TASK_3",
          "TEXT_TUTORIAL_BAITS_TASK_4", "TEXT_TUTORIAL_BAITS_TASK_5", "TEXT_TUTORIAL_BAITS_TASK_6",
          "TEXT_TUTORIAL_BAITS_TASK_7", "TEXT_TUTORIAL_BAITS_TASK_8"}},
        {3, {13, 14}, {"PICK UP THE NET GUN", "CATCH ALL THE DUMMY ZOMBIES"}}, // the default style shows capitals
        {4, {12}, {"TEXT_TUTORIAL_DRIVETHRU_ZOMBIE_USAGE_TASK_1"}},
    };
    for (const Case& c : cases) {
        // The sound count runs on across the lists, so each round compares the difference.
        const int soundsBefore = sounds(kSound);
        layer->showTaskList(c.list);
        for (std::size_t i = 0; i < c.tasks.size(); ++i) {
            ASSERT_TRUE(completeWhenShown(c.tasks[i])) << c.list << " " << i;
            EXPECT_EQ(layer->taskText()->text(), c.texts[i]) << c.list;
            EXPECT_EQ(layer->isLastTask(), i + 1 == c.tasks.size()) << c.list << " " << i;
            // 0.7 s lies between the start of the closing fade at 0.6 s and its end at 0.8 s: a
            // last task has a background below 63 here, any other still the full 63.
            harness.stepSeconds(0.7f);
            if (layer->isLastTask())
                EXPECT_LT(layer->taskListBackground()->opacity(), 63) << c.list;
            else
                EXPECT_EQ(layer->taskListBackground()->opacity(), 63) << c.list << " " << i;
        }
        ASSERT_TRUE(harness.runUntil([&] { return !layer->taskListShown(); }, 60)) << c.list;
        EXPECT_EQ(sounds(kSound) - soundsBefore, int(c.tasks.size())) << c.list;
    }
}

TEST_F(TutorialTaskListTest, ReportsAheadOfTheirTurnAreRememberedAndRewardedWhenTheirTaskShows) {
    layer->showTaskList(1);
    layer->taskCompleted(1); // during the opening delay
    layer->taskCompleted(3); // ahead of its turn
    layer->taskCompleted(3);
    layer->taskCompleted(2); // of no list
    // The repeated 3 is stored once, while 2 is stored although it is in none of the lists; the
    // order is that of the reports.
    EXPECT_EQ(layer->completedTasks(), (std::vector<TaskId>{1, 3, 2}));
    harness.stepSeconds(0.2f);
    ASSERT_TRUE(layer->taskText());
    // Even a task reported beforehand appears unticked, so the player sees it being ticked on the
    // next frame.
    EXPECT_EQ(checkBoxFrame(), "tutorial_check_box_unchecked.png");
    harness.step(); // rewarded on the task's first frame
    EXPECT_EQ(checkBoxFrame(), "tutorial_check_box_checked.png");
    harness.stepSeconds(1.0f);
    EXPECT_EQ(layer->currentTaskId(), 3);
    // Task 3 was reported before it showed, so it too is ticked after one frame without a new
    // report.
    harness.step();
    EXPECT_EQ(checkBoxFrame(), "tutorial_check_box_checked.png");
    harness.stepSeconds(1.1f);
    EXPECT_FALSE(layer->taskListShown());
    // One sound for each of the two tasks shown; the repeated report and the one for id 2 add
    // none.
    EXPECT_EQ(sounds(kSound), 2);
}

} // namespace
