#pragma once

#include "app/EventListenerHandle.h"
#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/events/EventListener.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"
#include "frontend/TutorialTypes.h"

#include <memory>
#include <string>
#include <vector>

class TextContainer;
class TouchPointInfo;
class TutorialBubble;

// The tutorial overlay a screen lays over itself: pointing hints (a bouncing arrow, a pulsing tap finger, a
// dragging finger), a full-screen dim, two letterbox bars, the task-list strip and the character conversations.
// The kiosk and the world map add one at z 2000, the hunt's controls at z 100; the host keeps it in a shared
// pointer and hands that pointer to the popups and the shop it opens, so one layer serves a whole screen.
//
// The layer shows itself whenever one of its elements is shown and hides itself when the last one is gone. It
// saves nothing: hosts record finished tutorials themselves. Input: before the first conversation every touch
// and back key passes through; during a conversation the layer takes them all (a tap or the back key moves the
// conversation on once its bubble may be clicked); after it they pass again. A conversation sends
// "TUTORIAL_STEP_CHANGED" after every step and "TUTORIAL_BUBBLE_HIDDEN" once it has closed, both with the layer
// as user data. Positions are in the host's space, the layer's origin at the screen's lower-left corner.
class TutorialLayer : public GNBase<engine::Node>, public std::enable_shared_from_this<TutorialLayer> {
public:
    // Tag of the arrow's bounce.
    static constexpr int kArrowBounceTag = 599;
    // Opacity 0..1 the dim fades in to, unless a step asks for another.
    static constexpr float kDefaultDimOpacity = 0.3f;

    // Empty when the node cannot be made.
    static std::shared_ptr<TutorialLayer> create();
    ~TutorialLayer() override;

    bool init() override;
    // Does nothing; the layer runs on actions and timers.
    void update(float dt) override;
    virtual void onKeyReleased(engine::KeyCode code, engine::Event* event);

    // Holder rotation in degrees for an arrow type (1: 180, 2: 225, 3: -90, 4: -45, 5: 0, 6: 45, 7: 90, 8: 220,
    // anything else 135).
    static float arrowRotationForType(UIArrowRotationType type);

    // --- pointing hints ---------------------------------------------------------------------------------------
    // The arrow's tip rests `distance` from `position` and bounces 50 further out; showing it again with the same
    // distance keeps the bounce running and only moves and turns it.
    void showUiArrowAtPosition(const engine::Vec2& position, UIArrowRotationType type, float distance);
    void moveUiArrowToPosition(const engine::Vec2& position);
    void hideUiArrow();
    // Removes the arrow at once, shown or not.
    void uiArrowHidden();
    void updateArrowRotation(UIArrowRotationType type);
    // Showing it again while it is on show does not move it: hosts move it with moveUiFingerToPosition.
    void showUiFingerAtPosition(const engine::Vec2& position);
    void moveUiFingerToPosition(const engine::Vec2& position);
    // Fades the finger out (0.15 s), then removes it.
    void hideUiFinger();
    void uiFingerHidden();
    // Presses at `from`, drags to `to` in 0.5 s, rests and starts again (1.3 s a round); showing it again while
    // it is on show stops the drag where it stands.
    void showDragTutorialFromPosition(const engine::Vec2& from, const engine::Vec2& to);
    void hideUiDragFinger();
    void uiDragFingerHidden();

    // --- dim and letterbox bars ------------------------------------------------------------------------------
    // Fades in (0.2 s) to the current dim opacity.
    void showDim();
    // Fades out (0.2 s), then dimHidden.
    void hideDim();
    void dimHidden();
    // Slides the bars in from the top and bottom edges in 1.2 s (at once when `instant`); ignored while shown.
    void showBlackBars(bool instant);
    // Slides them out in 0.3 s, then blackBarsHidden.
    void hideBlackBars();
    void blackBarsHidden();

    // --- the layer itself ------------------------------------------------------------------------------------
    // Outlines the safe area, only while its debug switch is on (it ships off). Hosts call it once they are built.
    void showSafeUIArea();
    void drawUISafeArea();
    // Hides the layer when nothing of it is on show any more.
    void checkIfEverythingIsHidden();
    void showSelf();
    // While disabled, touches and back keys pass through the layer.
    void disableButtons();
    void enableButtons();

    // --- listener callbacks ----------------------------------------------------------------------------------
    bool touchBegan(engine::Touch* touch, engine::Event* event);
    void touchMoved(engine::Touch* touch, engine::Event* event);
    void touchEnded(engine::Touch* touch, engine::Event* event);
    void touchCancelled(engine::Touch* touch, engine::Event* event);
    void removeTouchPoint(engine::Touch* touch);

    // --- task lists ------------------------------------------------------------------------------------------
    // Opens the strip across the top; its first task appears after 0.2 s.
    void showTaskList(TaskListId id);
    // Reports a task once: it is tracked, and rewarded when it is (or becomes) the task on show.
    void taskCompleted(TaskId id);
    void addNextTask();
    void taskAdded();
    void showPriceAnimationForCurrentTask();
    void priceAnimationFinished();
    void hideTaskList();
    void trackTaskAsCompletedWithTaskId(TaskId id);
    void playTaskCompleteSound();

    // --- conversations ---------------------------------------------------------------------------------------
    // Starts a conversation at its first step (also over one on show) and takes the input until it closes.
    void showConversationWithId(ConversationId id);
    void showNextCharacterBubble();
    // What a tap does: the next step once the bubble may be clicked, the closing on the last step.
    void skipToNextStep();
    void characterBubbleCanBeClicked();
    void hideCharacterBubbleLeft(float duration);
    void hideCharacterBubbleRight(float duration);
    // Closes the conversation: "TUTORIAL_BUBBLE_HIDDEN" follows 0.35 s later.
    void hideCharacterBubbles();
    void characterBubblesHidden();
    // Closes the conversation on show, as a tap on its last step would.
    void hideConversation();
    void playBubbleShowSound();
    // Twelve stars burst out of `position` in `container` and fade.
    void addParticleExplosionToContainer(const std::shared_ptr<engine::Node>& container, const engine::Vec2& position);

    // --- what hosts and tests read ---------------------------------------------------------------------------
    // The conversation last started, kept after it closes; 0 before any.
    ConversationId conversationId() const { return _conversationId; }
    int conversationStep() const { return _conversationStep; }
    // From the start of a conversation to the beginning of its closing.
    bool isShowingConversation() const { return _isShowingConversation; }
    // From its first step to the end of its closing.
    bool isConversationActive() const { return _conversationActive; }
    bool bubbleCanBeClicked() const { return _bubbleCanBeClicked; }
    bool isLastStep() const { return _isLastStep; }
    const std::string& bubbleText() const { return _bubbleText; }
    TutorialCharacters leftCharacter() const { return _leftCharacter; }
    TutorialCharacters rightCharacter() const { return _rightCharacter; }
    bool bubbleOnLeft() const { return _bubbleOnLeft; }
    bool isSilentStep() const { return _silentStep; }
    float dimOpacity() const { return _dimOpacity; }
    bool inputDisabled() const { return _inputDisabled; }
    bool blackBarsShown() const { return _blackBarsShown; }
    bool areBlackBarsHidden() const { return _blackBarsHidden; }
    bool isDimShown() const { return _dimShown; }
    bool isDimHidden() const { return _dimHidden; }
    bool arrowShown() const { return _arrowShown; }
    engine::Vec2 arrowPosition() const;
    bool fingerShown() const { return _fingerShown; }
    bool dragFingerShown() const { return _dragFingerShown; }
    bool taskListShown() const { return _taskListShown; }
    TaskListId taskListId() const { return _taskListId; }
    TaskId currentTaskId() const { return _currentTaskId; }
    int taskIndex() const { return _taskIndex; }
    bool isLastTask() const { return _isLastTask; }
    const std::vector<TaskId>& completedTasks() const { return _completedTasks; }
    const std::vector<std::shared_ptr<TouchPointInfo>>& touchPoints() const { return _touchPoints; }

    engine::Node* container() const { return _container.get(); }
    engine::Sprite* dim() const { return _dim.get(); }
    engine::Sprite* topBlackBar() const { return _topBlackBar.get(); }
    engine::Sprite* bottomBlackBar() const { return _bottomBlackBar.get(); }
    engine::Sprite* arrowHolder() const { return _arrowHolder.get(); }
    engine::Sprite* arrowSprite() const { return _arrowSprite.get(); }
    engine::Sprite* fingerHolder() const { return _fingerHolder.get(); }
    engine::Sprite* fingerSprite() const { return _fingerSprite.get(); }
    engine::Sprite* dragFingerHolder() const { return _dragFingerHolder.get(); }
    engine::Sprite* dragFingerSprite() const { return _dragFingerSprite.get(); }
    engine::Sprite* taskListHolder() const { return _taskListHolder.get(); }
    engine::Sprite* taskListBackground() const { return _taskListBackground.get(); }
    TextContainer* taskText() const { return _taskText.get(); }
    engine::Sprite* taskCheckBox() const { return _taskCheckBox.get(); }
    engine::Sprite* leftCharacterHolder() const { return _leftCharacterHolder.get(); }
    engine::Sprite* rightCharacterHolder() const { return _rightCharacterHolder.get(); }
    TutorialBubble* leftBubble() const { return _leftBubble.get(); }
    TutorialBubble* rightBubble() const { return _rightBubble.get(); }
    engine::Node* machineRevealHolder() const { return _machineRevealHolder.get(); }

    std::string typeName() const override { return "TutorialLayer"; }

protected:
    TutorialLayer();

private:
    std::shared_ptr<engine::Sprite> _createHolder(engine::Node* parent) const;
    void _portraitsForSide(bool left);
    void _showPortrait(bool left, TutorialCharacters character);
    void _buildMachinePresentation(int machineId);
    float _removeMachinePresentation();
    void _applyScriptStep();

    // Touches and keys.
    std::vector<std::shared_ptr<TouchPointInfo>> _touchPoints;
    std::vector<EventListenerHandle> _eventListeners;
    bool _inputDisabled = false;
    bool _listenersResumed = false;

    // Layout.
    std::shared_ptr<engine::Node> _container;
    engine::Size _winSize;
    float _safeLeft = 0, _safeRight = 0, _safeTop = 0, _safeBottom = 0;
    float _uiScale = 0;

    // Bars and dim.
    std::shared_ptr<engine::Sprite> _topBlackBar, _bottomBlackBar, _dim;
    float _blackBarHeight = 0;
    bool _blackBarsShown = false;
    bool _blackBarsHidden = false;
    bool _dimShown = false;
    bool _dimHidden = false;
    float _dimOpacity = 0;

    // Hints.
    std::shared_ptr<engine::Sprite> _fingerSprite, _fingerHolder;
    std::shared_ptr<engine::Sprite> _arrowSprite, _arrowHolder;
    std::shared_ptr<engine::Sprite> _dragFingerSprite, _dragFingerHolder;
    bool _fingerShown = false, _arrowShown = false, _dragFingerShown = false;
    float _arrowDistance = 0;

    // Task list.
    bool _taskListShown = false;
    std::shared_ptr<engine::Sprite> _taskListHolder, _taskListBackground;
    float _taskListHeight = 0;
    bool _isLastTask = false;
    TaskListId _taskListId = 0;
    int _taskIndex = 0;
    TaskId _currentTaskId = 0;
    std::shared_ptr<TextContainer> _taskText;
    std::shared_ptr<engine::Sprite> _taskCheckBox;
    bool _isAddingTask = false;
    std::vector<TaskId> _completedTasks;

    // Conversation.
    ConversationId _conversationId = 0;
    int _conversationStep = 0;
    bool _isLastStep = false;
    bool _bubbleCanBeClicked = false;
    bool _conversationActive = false;
    bool _isShowingConversation = false;
    TutorialCharacters _leftCharacter = TutorialCharacterNone, _rightCharacter = TutorialCharacterNone;
    bool _bubbleOnLeft = false;
    bool _silentStep = false;
    // What the step on show asks for: the machine it presents (0: none) and whether the dim fades in.
    int _stepMachine = 0;
    bool _stepShowsDim = false;
    std::string _bubbleTitle, _bubbleText;
    std::shared_ptr<engine::Sprite> _leftCharacterHolder, _rightCharacterHolder;
    std::shared_ptr<TutorialBubble> _leftBubble, _rightBubble;
    std::shared_ptr<engine::Node> _machineRevealHolder;
};
