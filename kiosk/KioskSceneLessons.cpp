// The kiosk's lessons: each conversation, what it hides and locks, the pointer at what to touch next, and the step
// that follows when the tutorial overlay closes a conversation ("TUTORIAL_BUBBLE_HIDDEN").
#include "kiosk/KioskScene.h"

#include "app/DebugVariables.h"
#include "content/MachineInfo.h"
#include "engine/actions/Actions.h"
#include "frontend/ShopScreen.h"
#include "frontend/TutorialLayer.h"
#include "kiosk/LevelUpMissionItem.h"
#include "kiosk/LevelUpMissions.h"
#include "kiosk/ZombieMachine.h"
#include "services/AnalyticsHelper.h"
#include "services/TutorialIds.h"
#include "state/GameData.h"
#include "state/GameDataForMachine.h"
#include "ui/ButtonGraphics.h"
#include "ui/CurrencyIndicator.h"
#include "ui/GNButtonData.h"
#include "ui/GameplayProgressBar.h"
#include "ui/MachinePartsIndicator.h"
#include "ui/RankProgressButton.h"

#include <algorithm>

namespace {

namespace act = engine::act;

// The tag under which _startPopupIntro looks for the interface's slide action, to stop that one
// and leave the scene's other actions running.
constexpr int kUiSlideTag = 983;
constexpr int kFirstZombie = 101;
// showMachineBuildConversationForMachine lets ids 2 to 38 through, so build conversations run from
// 31 (2 + 29) to 67 (38 + 29). _conversationClosed tests for that span by number and must change
// together with this offset.
constexpr int kFirstBuildConversation = 29; // machine id + 29
constexpr int kMachinePartsConversation = 23, kBossConversation = 72;

// The anchor point is a fraction of the node's size, so it is scaled to local points before the
// conversion: a 200 by 100 node anchored at 0.5, 0.5 converts its local point 100, 50. A null node
// gives the origin, so callers that care must test first.
engine::Vec2 worldAnchor(const engine::Node* node) {
    if (!node) return {0, 0};
    const engine::Size& size = node->contentSize();
    return node->toWorld(engine::Vec2(size.width * node->anchorPoint().x, size.height * node->anchorPoint().y));
}

} // namespace

// --- first visit ---------------------------------------------------------------------------------------------

void KioskScene::startIntroMachineProduction() {
    auto machine = machineWithId(MachineIds(1));
    if (!machine) return;
    // The same zombie id goes in three times, once for each pass.
    for (int i = 0; i < 3; ++i) machine->addZombieWithId(ZombieIds(kFirstZombie));
    if (auto record = GameData::sharedData()->machineDataWithIdNumber(MachineIds(1))) {
        // A start time of 0 lies so far back that the elapsed time, as updateBoostHint works it
        // out, is clamped to the whole production time. A batch of 10 then starts with 8 products
        // made, while a batch of 1 would give -1 and is raised to 0.
        record->productionStartTime = 0;
        // The batch is nearly done, so the first products come at once; never below none.
        record->productsMade = std::max(MachineInfo::infoWithMachineId(MachineIds(1))->productsPerBatch - 2, 0);
    }
}

// --- zombie usage ------------------------------------------------------------------------------------------------

void KioskScene::showZombieUsageConversationPart1() {
    // The part flags tell tutorialLayerAnimatedOut what follows this conversation, but it looks at
    // them only while _zombieUsageMode is set, which is not done here. Once conversation 6 closes,
    // the world scrolls to the second snap position and part 2 begins.
    _zombieUsagePart1 = true;
    _zombieUsagePart2 = false;
    if (_tutorialLayer) _tutorialLayer->showConversationWithId(6);
}

void KioskScene::showZombieUsageConversationPart2() {
    // Exactly one part flag may be set at a time, since part 1 is tested first: left on, it would
    // show this conversation again instead of the task list and finger.
    _zombieUsagePart1 = false;
    _zombieUsagePart2 = true;
    if (_tutorialLayer) _tutorialLayer->showConversationWithId(7);
}

void KioskScene::productReadyAtZombieTutorial() {
    // All three flags count in lessonGuard, so clearing them also lets the scene save and reload
    // again when the app goes to the background, provided no other lesson is running.
    _zombieUsageMode = _zombieUsagePart1 = _zombieUsagePart2 = false;
    AnalyticsHelper::trackTutorialEndEventWithTutorialId(TutorialIds(3));
    GameData::sharedData()->updateTutorialAsCompleted("jjdibdsf3");
    if (_tutorialLayer) _tutorialLayer->hideBlackBars();
    enableUITouching();
}

// --- jetpack, free catching, machine upgrade ---------------------------------------------------------------------

void KioskScene::showJetpackTutorial() {
    AnalyticsHelper::trackTutorialStartEventWithTutorialId(TutorialIds(4));
    _jetpackTutorialMode = true;
    // The cash is topped up before the player can reach the shop, so the lesson cannot stall on
    // the jetpack's price.
    checkIfPlayerHasEnoughCashForJetpack();
    // Touches stay off through the delay and the conversation; the jetpack branch of
    // tutorialLayerAnimatedOut turns them on again once the arrow points at the shop button.
    disableUITouching();
    after("showJetpackConversation", 0.3f, [this](float) { showJetpackConversation(); });
    // Everything is hidden first and the pieces this lesson needs are brought back after it; the
    // other way round, they would be hidden again.
    hideLessonInterface();
    _zombieListHidden = false; // the list stays
    updateListAppearance();
    setNodeVisible(_levelUpMissionsPanel, true);
    setNodeVisible(_currencyIndicator, true);
}

void KioskScene::showJetpackConversation() {
    if (_tutorialLayer) _tutorialLayer->showConversationWithId(8);
}

void KioskScene::showFreeCatchingTutorial() {
    // The flag stays set after the conversation closes, so lessonGuard keeps holding off saves and
    // reloads while the player follows the arrow to the map button.
    _freeCatchingMode = true;
    disableUITouching();
    after("showFreeCatchingConversation", 0.3f, [this](float) { showFreeCatchingConversation(); });
    hideLessonInterface();
    _zombieListHidden = false;
    updateListAppearance();
    setNodeVisible(_levelUpMissionsPanel, true);
    setNodeVisible(_currencyIndicator, true);
    // The shop button is shown during the conversation already; the map button joins it when the
    // conversation closes.
    if (_shopButton.data) _shopButton.data->setVisible(true);
}

void KioskScene::showFreeCatchingConversation() {
    if (_tutorialLayer) _tutorialLayer->showConversationWithId(9);
}

void KioskScene::showConversationAfterFirstFreeCatching() {
    // What follows conversation 11 depends on _afterFreeCatchingMode being set by the time it
    // closes, and this method does not set it.
    if (_tutorialLayer) _tutorialLayer->showConversationWithId(11);
}

void KioskScene::showMachineUpgradeIntro() {
    AnalyticsHelper::trackTutorialStartEventWithTutorialId(TutorialIds(6));
    // Closing the conversation does not end this mode. It lasts until buildButtonPressed opens a
    // machine's shop, which records the lesson as completed.
    _machineUpgradeIntroMode = true;
    disableUITouching();
    hideLessonInterface();
    if (_tutorialLayer) _tutorialLayer->showBlackBars(false);
    // With fewer than two snap positions there is no machine row to scroll to, so the conversation
    // starts at once.
    if (!_worldNode || _snapPositions.size() < 2) {
        showMachineUpgradeConversation();
        return;
    }
    // The conversation hangs on the end of the scroll, about 2.3 seconds from now. Stopping the
    // world's actions before then would drop it and leave touches disabled.
    _worldNode->run(act::sequence({act::delay(0.3f), act::sineInOut(act::moveTo(2, {0, _snapPositions[1]})),
                                   act::call([this] { showMachineUpgradeConversation(); })}));
}

void KioskScene::showMachineUpgradeConversation() {
    if (_tutorialLayer) _tutorialLayer->showConversationWithId(12);
}

// --- machine parts, boss, build conversations --------------------------------------------------------------------

void KioskScene::showMachinePartTutorial() {
    auto data = GameData::sharedData();
    if (data->isTutorialCompleted("jjdibdsf27")) return;
    // Recorded before the conversation is shown, so a second call while it is still open returns
    // above instead of starting it over.
    data->updateTutorialAsCompleted("jjdibdsf27");
    if (_tutorialLayer) _tutorialLayer->showConversationWithId(kMachinePartsConversation);
    disableUITouching();
}

void KioskScene::tutorialStepChanged() {
    // Steps of other conversations are ignored, so their arrows are left alone.
    if (!_tutorialLayer || _tutorialLayer->conversationId() != kMachinePartsConversation) return;
    switch (_tutorialLayer->conversationStep()) {
    case 0: break;
    case 1:
        if (_machinePartsIndicator)
            _tutorialLayer->showUiArrowAtPosition(_machinePartsIndicator->machinePart1Position(), 8, 0);
        break;
    case 2:
        // The cast gives null when the slot is empty or holds another kind of popup; the arrow
        // then stays where step 1 put it.
        if (auto shop = std::dynamic_pointer_cast<ShopScreen>(popupSlot(PopupSlot::Shop)))
            _tutorialLayer->showUiArrowAtPosition(shop->machinePartPositionForTutorial(), 7, 0);
        break;
    // Any step past the second takes the arrow away, so steps added at the end of the conversation
    // need no case of their own.
    default: _tutorialLayer->hideUiArrow(); break;
    }
}

void KioskScene::showBossUsageTutorial() {
    disableUITouching();
    hideLessonInterface();
    if (_tutorialLayer) {
        _tutorialLayer->showBlackBars(false);
        _tutorialLayer->showConversationWithId(kBossConversation);
    }
    GameData::sharedData()->updateTutorialAsCompleted("jjdibdsf42");
    if (_tutorialLayer) _tutorialLayer->showUiFingerAtPosition(engine::Vec2(0, -5000)); // off screen until placed
    // From here update() moves the finger to _fingerTarget each frame, as soon as there is one.
    // The first popup to open clears this flag and hides the finger.
    _fingerFollowsTarget = true;
}

bool KioskScene::showMachineBuildConversationForMachine(MachineIds id) {
    // A false result means that no conversation will close later, so the caller has to finish the
    // build itself.
    if (DebugVariables::sharedVariables()->buildConversationsOff || !_tutorialLayer) return false;
    if (int(id) < 2 || int(id) > 38) return false;
    _tutorialLayer->showConversationWithId(int(id) + kFirstBuildConversation);
    return true;
}

// --- league-rank and daily-challenge intros ----------------------------------------------------------------------

void KioskScene::_startPopupIntro(const char* tutorialId, engine::Node* element, const engine::Vec2& home,
                                  const std::shared_ptr<GNButtonData>& data, UIArrowRotationType rotation,
                                  bool& running, const engine::Vec2& target) {
    // On this early return running is left as it was, which is how showChallengeIntro can tell
    // whether its intro has begun.
    if (GameData::sharedData()->isTutorialCompleted(tutorialId) || !element) return;
    hideLessonInterface();
    // The interface's slide-away of an open popup stops where it is.
    stopActionsWithTag(kUiSlideTag);
    updateTweenAction(0, "_uiHideRatio");
    // The element goes to its resting place before the arrow is aimed, because toWorld below
    // converts from its current position; caught halfway through a slide, it would send the arrow
    // to the wrong spot. It is made visible again because the whole interface was hidden above.
    element->setPosition(home);
    element->setVisible(true);
    _bgTouchEnabled = false;
    if (data) data->highlightButton();
    if (_tutorialLayer) _tutorialLayer->showUiArrowAtPosition(element->toWorld(target), rotation, 50);
    running = true;
}

void KioskScene::showRankIntro() {
    _startPopupIntro("jjdibdsf28", _rankButton.get(), _rankButtonHome, _rankButtonData, 2, _rankIntroRunning);
}

void KioskScene::showChallengeIntro() {
    // The arrow points at the challenge's icon button at the bar's left end, not at the bar's middle.
    const engine::Vec2 icon =
        _challengeBar && _challengeBar->button() ? _challengeBar->button()->position() : engine::Vec2(0, 0);
    _startPopupIntro("jjdibdsf30", _challengeBar.get(), _challengeBarHome, _challengeBarData, 3, _challengeIntroRunning,
                     icon);
    // The rank button stays out of use while the challenge intro runs. challengeIntroFinished
    // restores it through showLessonInterface, which enables it again if the player's level
    // allows.
    if (_challengeIntroRunning && _rankButtonData) _rankButtonData->disableButton();
}

void KioskScene::rankIntroFinished() {
    _rankIntroRunning = false;
    showLessonInterface();
    if (_rankButtonData) _rankButtonData->stopHighlightingButton();
}

void KioskScene::challengeIntroFinished() {
    _challengeIntroRunning = false;
    showLessonInterface();
    if (_challengeBarData) _challengeBarData->stopHighlightingButton();
}

// This only turns things on. Below an unlock level it leaves the bar or button as it is, so
// whoever wants them gone must hide them first. Reaching the level exactly is enough: an unlock at
// 5 counts from level 5.
void KioskScene::checkChallengeAndRankVisiblity() {
    auto data = GameData::sharedData();
    const int level = data->playerLevel();
    if (level >= data->levelWhenChallengesUnlocks()) {
        setNodeVisible(_challengeBar, true);
        if (_challengeBarData) _challengeBarData->enableButton();
    }
    if (level >= data->levelWhenLeaderboardsUnlocks()) {
        setNodeVisible(_rankButton, true);
        if (_rankButtonData) _rankButtonData->enableButton();
    }
}

// update() calls this every frame while _missionArrowShown is set, because the missions panel
// shifts as the world scrolls and a fixed arrow would drift off its row.
void KioskScene::moveTutorialArrowToMissions() {
    if (!_tutorialLayer || !_levelUpMissionsPanel) return;
    if (auto row = _levelUpMissionsPanel->containerNodeForMission1())
        _tutorialLayer->moveUiArrowToPosition(worldAnchor(row.get()));
}

// --- the step after a conversation -------------------------------------------------------------------------------

void KioskScene::tutorialLayerAnimatedOut() {
    // The first mode flag that is set decides the next step, so the order of the branches matters
    // if two are ever set together. Conversations outside these modes are told apart by number in
    // _conversationClosed.
    auto tutorial = _tutorialLayer;
    if (_kioskIntroMode) {
        after("kioskIntroFinished", 1, [this](float) { kioskIntroFinished(); });
    } else if (_zombieUsageMode) {
        if (_zombieUsagePart1) {
            if (_worldNode && _snapPositions.size() >= 2)
                _worldNode->run(act::sequence({act::delay(1), act::sineInOut(act::moveTo(2, {0, _snapPositions[1]})),
                                               act::call([this] { showZombieUsageConversationPart2(); })}));
            else
                showZombieUsageConversationPart2();
        } else if (_zombieUsagePart2) {
            if (tutorial) {
                tutorial->showTaskList(4);
                if (auto machine = machineWithId(MachineIds(1)))
                    tutorial->showUiFingerAtPosition(machine->toWorld(engine::Vec2(0, 20)));
                tutorial->hideBlackBars();
            }
            _zombieListHidden = false;
            updateListAppearance();
            setNodeVisible(_currencyIndicator, true);
            enableUITouchingOnly();
        }
    } else if (_jetpackTutorialMode) {
        if (_shopButton.data) _shopButton.data->setVisible(true);
        if (tutorial) tutorial->showUiArrowAtPosition(_shopButton.home, 0, 80);
        enableUITouching();
    } else if (_freeCatchingMode) {
        for (const KioskUIButton* button : {&_shopButton, &_mapButton})
            if (button->data) button->data->setVisible(true);
        if (tutorial) tutorial->showUiArrowAtPosition(_mapButton.home, 6, 80);
        enableUITouching();
    } else if (_afterFreeCatchingMode) {
        enableUITouching();
        setNodeVisible(_currencyIndicator, true);
        setNodeVisible(_uiLayer, true);
        if (tutorial) {
            tutorial->hideBlackBars();
            // The origin is a placeholder: moveTutorialArrowToMissions below moves the arrow to
            // the first mission's row in this same call.
            tutorial->showUiArrowAtPosition(engine::Vec2(0, 0), 1, 100);
        }
        GameData::sharedData()->updateTutorialAsCompleted("jjdibdsf7");
        if (_missionButtons[0]) _missionButtons[0]->highlightButton();
        _missionArrowShown = true;
        moveTutorialArrowToMissions();
        // The step runs once. With the flag left on, the next conversation to close would land
        // here again instead of in _conversationClosed.
        _afterFreeCatchingMode = false;
    } else if (_machineUpgradeIntroMode) {
        enableUITouchingOnly();
        hideLessonInterface();
        if (tutorial) {
            tutorial->hideBlackBars();
            // Button 16 is the build button of machine 1, from the id + 15 rule of
            // machineBuildButtonIdWithMachineId.
            if (auto first = buttonWithId(16); first && first->getContainerNode())
                tutorial->showUiArrowAtPosition(worldAnchor(first->getContainerNode().get()), 1, 30);
        }
    } else {
        // Without a tutorial layer, -1 matches no known conversation and falls through to the
        // branch that simply enables touches.
        _conversationClosed(tutorial ? tutorial->conversationId() : -1);
    }
}

void KioskScene::_conversationClosed(int conversation) {
    if (conversation == kMachinePartsConversation) {
        if (_tutorialLayer) _tutorialLayer->hideUiArrow();
        enableUITouchingOnly();
        // Cleared after the interface is usable again; lessonGuard does not look at this flag.
        _machinePartTutorialMode = false;
    } else if (conversation >= 24 && conversation <= 27) {
        // The popups' own lessons: their popups keep the gates.
    } else if ((conversation >= 30 && conversation <= 67) || conversation == kBossConversation) {
        if (_tutorialLayer) _tutorialLayer->hideBlackBars();
        // This is the second half of a build: buildMachine leaves the interface hidden and touches
        // disabled while a conversation is up, and this call restores both.
        machineBuildConversationClosed();
        if (conversation == kBossConversation) _bossUsageMode = false;
    } else {
        // An unlisted conversation still gives touches back, so a newly added one does not leave
        // the kiosk locked.
        enableUITouching();
    }
}
