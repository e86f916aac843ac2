/*
 * Runs the strip that shows a tutorial's tasks one after another. showTaskList builds the strip
 * and schedules addNextTask, which slides in the text and check box of the current row.
 * taskCompleted records a finished task and, if it is the one on show, starts the reward
 * animation; a task finished early is rewarded when its row appears. The end of that animation
 * leads to priceAnimationFinished, which adds the next row or closes the strip after the last one.
 */
#include "frontend/TutorialLayer.h"

#include "app/GNUtils.h"
#include "app/HardwareDetection.h"
#include "app/SoundPlayer.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "engine/actions/Actions.h"
#include "services/AnalyticsHelper.h"
#include "services/TutorialIds.h"
#include "ui/detail/BlankSprite.h"

#include <algorithm>
#include <string>

namespace {

constexpr float kStripTop = 130; // points below the top edge, times the UI scale
constexpr float kPhoneStripTop = 100;
constexpr float kStripHeight = 124;
// The strip's background frame counts as 10 x 10 units.
constexpr float kBackgroundUnits = 10;
constexpr uint8_t kBackgroundOpacity = 63;
constexpr float kOpenSeconds = 0.3f;
constexpr float kFirstTaskDelay = 0.2f;

constexpr float kTaskSlide = 10; // a task drops this far into place, and out again
constexpr float kTaskInSeconds = 0.2f;
constexpr uint8_t kTaskTextOpacity = 216;
constexpr float kTextMarginX = 200;
constexpr float kTextOffsetX = 35;
constexpr float kCheckBoxOffsetX = -15;

constexpr float kRewardPopSeconds = 0.1f;
constexpr float kRewardHoldSeconds = 0.3f;
constexpr float kRewardOutSeconds = 0.2f;
constexpr float kBackgroundFadeDelay = 0.6f;
constexpr float kSoundDelay = 0.2f;
const engine::Color3B kRewardTint(255, 247, 105);

constexpr int kPhone = 2;

// What a list shows at an index: the task, its text (a key, or a fixed text) and whether it closes the list.
struct TaskRow {
    TaskId task = 0;
    std::string key;
    std::string fixedText;
    bool last = false;
};

// Maps a list and a row index to a task. Task numbers run on across lists and have gaps: list 1
// goes from task 1 to task 3. In lists 1 to 4, an index past the end gives the closing row again.
TaskRow taskRow(TaskListId list, int index) {
    switch (list) {
    case 1:
        if (index == 0) return {1, "TEXT_TUTORIAL_HARPOON_TASK_1", "", false};
        return {3, "TEXT_TUTORIAL_HARPOON_TASK_2", "", true};
    case 2:
        // Index 0 to 6 gives tasks 4 to 10 with text keys 1 to 7: index 2 is task 6 with the key
        // ending in 3.
        if (index < 7) return {index + 4, "TEXT_TUTORIAL_BAITS_TASK_" + std::to_string(index + 1), "", false};
        return {11, "TEXT_TUTORIAL_BAITS_TASK_8", "", true};
    case 3:
        if (index == 0) return {13, "", "Pick up the net gun", false};
        return {14, "", "Catch all the dummy zombies", true};
    case 4:
        return {12, "TEXT_TUTORIAL_DRIVETHRU_ZOMBIE_USAGE_TASK_1", "", true};
    default:
        return {};
    }
}

// The analytics tutorial and task number of a task; task 0 for none.
struct TaskEvent {
    TutorialIds tutorial;
    int task;
};

// Turns a task number into a tutorial and a count within it: tasks 4 to 11 become 1 to 8, so task
// 6 is number 3. Tasks 12 to 14 fall through to 0, which trackTaskAsCompletedWithTaskId does not
// send.
TaskEvent taskEvent(TaskId id) {
    if (id == 1) return {TutorialIdHarpoon, 1};
    if (id == 3) return {TutorialIdHarpoon, 2};
    if (id >= 4 && id <= 11) return {TutorialIdBaits, id - 3};
    return {TutorialIdIntro, 0};
}

} // namespace

// Opens the strip for a list, replacing one that is already up. _completedTasks is kept, so tasks
// finished earlier count as done in the new list too.
void TutorialLayer::showTaskList(TaskListId id) {
    using namespace engine::act;
    setVisible(true);
    _taskListShown = true;

    const float top = HardwareDetection::platformType() == kPhone ? kPhoneStripTop : kStripTop;
    if (_taskListHolder) _taskListHolder->removeFromParent();
    // The holder marks the strip's upper edge, so its children use negative y and -_taskListHeight
    // / 2 is the middle line.
    _taskListHolder = ui_detail::blankSprite("empty_general_hud.png",
                                             engine::Vec2(_winSize.width * 0.5f, _winSize.height - top * _uiScale));
    addChild(_taskListHolder);
    _taskListHeight = kStripHeight * _uiScale;

    _taskListBackground = ui_detail::framedSprite("tutorial_task_list_bg.png");
    _taskListHolder->addChild(_taskListBackground.get());
    _taskListBackground->setPosition(engine::Vec2(-5, -_taskListHeight / 2));
    // Stretches the 10-unit frame to the strip's size: a window 1000 wide gives a scale of 101,
    // which is 1010 units.
    _taskListBackground->setScale((_winSize.width + 10) / kBackgroundUnits, _taskListHeight / kBackgroundUnits);
    _taskListBackground->setOpacity(0);
    _taskListBackground->setColour(engine::Color3B::BLACK);
    _taskListBackground->run(sineOut(fadeTo(kOpenSeconds, kBackgroundOpacity)));

    _isLastTask = false;
    _taskListId = id;
    _taskIndex = 0;
    std::weak_ptr<TutorialLayer> weak = weak_from_this();
    // If the list is hidden during this wait, addNextTask finds no holder and returns.
    after("addNextTask", kFirstTaskDelay, [weak](float) {
        if (auto layer = weak.lock()) layer->addNextTask();
    });
}

void TutorialLayer::addNextTask() {
    using namespace engine::act;
    if (!_taskListHolder) return;
    std::string text;
    if (_taskListId >= 1 && _taskListId <= 4) {
        const TaskRow row = taskRow(_taskListId, _taskIndex);
        _currentTaskId = row.task;
        if (row.last) _isLastTask = true;
        text = row.key.empty() ? row.fixedText : TextManager::sharedManager()->localizedStringForKey(row.key);
    }

    _taskText = TextContainer::create(text, TextStyleDefault, 0.6f, false, _winSize.width - kTextMarginX,
                                      engine::TextHAlign::Left, engine::TextVAlign::Center);
    if (!_taskText) return;
    _taskListHolder->addChild(_taskText.get());
    // Half the drawn width, so the row is placed according to the length of its text. With a half
    // width of 200 the text goes to x = -165 and the check box to -215, always 50 apart.
    const float halfWidth = _taskText->contentWidth() * _taskText->scale() / 2;
    _taskText->setPosition(engine::Vec2(-halfWidth + kTextOffsetX, -_taskListHeight / 2 + kTaskSlide));
    // The fade and the later reward tint are run on the container and need the cascade to reach
    // its children.
    GNUtils::setCascadeOpacityEnabledForAllChildren(_taskText.get(), true);
    GNUtils::setCascadeColorEnabledForAllChildren(_taskText.get(), true);
    _taskText->setOpacity(0);
    std::weak_ptr<TutorialLayer> weak = weak_from_this();
    // The call is instant, so taskAdded runs on the animation's first frame.
    _taskText->run(together({sineIn(moveBy(kTaskInSeconds, engine::Vec2(0, -kTaskSlide))),
                             fadeTo(kTaskInSeconds, kTaskTextOpacity), call([weak] {
                                 if (auto layer = weak.lock()) layer->taskAdded();
                             })}));

    _taskCheckBox = ui_detail::framedSprite("tutorial_check_box_unchecked.png");
    _taskListHolder->addChild(_taskCheckBox.get());
    _taskCheckBox->setPosition(engine::Vec2(-halfWidth + kCheckBoxOffsetX, -_taskListHeight / 2 + kTaskSlide));
    _taskCheckBox->setOpacity(0);
    _taskCheckBox->run(
        together({sineIn(moveBy(kTaskInSeconds, engine::Vec2(0, -kTaskSlide))), fadeTo(kTaskInSeconds, 255)}));
    // Until taskAdded clears this, taskCompleted only records a finished task and leaves the
    // reward to taskAdded, so it is not started twice.
    _isAddingTask = true;
}

// Catches tasks finished before their row came up: if task 3 is completed while task 1 is on show,
// its reward starts as soon as its own row is added.
void TutorialLayer::taskAdded() {
    _isAddingTask = false;
    if (std::find(_completedTasks.begin(), _completedTasks.end(), _currentTaskId) != _completedTasks.end())
        showPriceAnimationForCurrentTask();
}

// Accepts a task whether or not its row is on show. A repeated id returns at once, so it is
// neither tracked nor rewarded again.
void TutorialLayer::taskCompleted(TaskId id) {
    if (std::find(_completedTasks.begin(), _completedTasks.end(), id) != _completedTasks.end()) return;
    _completedTasks.push_back(id);
    trackTaskAsCompletedWithTaskId(id);
    if (id == _currentTaskId && !_isAddingTask) showPriceAnimationForCurrentTask();
}

// Pops the row, holds it, slides it out and reports back after 0.1 + 0.1 + 0.3 + 0.2 + 0.3 = 1 s.
// Text and check box run the same timings so that they move as one.
void TutorialLayer::showPriceAnimationForCurrentTask() {
    using namespace engine::act;
    if (!_taskText || !_taskCheckBox) return;
    // Builds a new action on each call, as the text and the check box each need their own.
    auto slideOut = [] {
        return together({sineIn(moveBy(kRewardOutSeconds, engine::Vec2(0, -kTaskSlide))), fadeTo(kRewardOutSeconds, 0)});
    };

    const float scale = _taskText->scale();
    _taskText->run(tintTo(kRewardPopSeconds, kRewardTint));
    // The text may rest at a scale other than 1, so the pop is relative to it; the check box below
    // uses plain 1.1 and 1.
    _taskText->run(sequence({sineOut(scaleTo(kRewardPopSeconds, 1.1f * scale)),
                             sineInOut(scaleTo(kRewardPopSeconds, scale)), delay(kRewardHoldSeconds), slideOut(),
                             delay(kRewardHoldSeconds), removeSelf()}));

    _taskCheckBox->setFrame(std::string("tutorial_check_box_checked.png"));
    std::weak_ptr<TutorialLayer> weak = weak_from_this();
    // The callback sits on the check box alone, so the list advances once per task. It comes
    // before removeSelf, which acts on the old check box even though addNextTask has put a new one
    // in the member by then.
    _taskCheckBox->run(sequence({sineOut(scaleTo(kRewardPopSeconds, 1.1f)), sineInOut(scaleTo(kRewardPopSeconds, 1.0f)),
                                 delay(kRewardHoldSeconds), slideOut(), delay(kRewardHoldSeconds), call([weak] {
                                     if (auto layer = weak.lock()) layer->priceAnimationFinished();
                                 }),
                                 removeSelf()}));

    // After the last task the background fades too, from 0.6 to 0.8 s, ending before
    // priceAnimationFinished takes the strip away.
    if (_isLastTask && _taskListBackground)
        _taskListBackground->run(sequence({delay(kBackgroundFadeDelay), sineIn(fadeTo(kRewardOutSeconds, 0))}));
    run(sequence({delay(kSoundDelay), call([weak] {
                      if (auto layer = weak.lock()) layer->playTaskCompleteSound();
                  })}));
}

void TutorialLayer::priceAnimationFinished() {
    if (_isLastTask) {
        // The list must be marked as hidden before the check that follows.
        hideTaskList();
        checkIfEverythingIsHidden();
        return;
    }
    _taskIndex += 1;
    addNextTask();
}

void TutorialLayer::hideTaskList() {
    if (_taskListHolder) _taskListHolder->removeFromParent();
    _taskListHolder.reset();
    _taskListBackground.reset();
    // With the check box gone, showPriceAnimationForCurrentTask returns early, so a task completed
    // after closing is recorded and tracked but not animated.
    _taskCheckBox.reset();
    _taskListShown = false;
}

void TutorialLayer::trackTaskAsCompletedWithTaskId(TaskId id) {
    const TaskEvent event = taskEvent(id);
    if (event.task > 0) AnalyticsHelper::trackTutorialTaskEventWithTutorialId(event.tutorial, event.task);
}

void TutorialLayer::playTaskCompleteSound() {
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("tutorial_task_complete.aifc", 1.0f);
}
