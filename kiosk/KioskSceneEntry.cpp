// Which lesson a visit of the kiosk runs, and how the scene enters for it.
#include "kiosk/KioskScene.h"

#include "app/DebugVariables.h"
#include "app/GameState.h"
#include "app/HardwareDetection.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "content/EquipmentIds.h"
#include "content/LevelProgressionInfo.h"
#include "content/MachineIds.h"
#include "engine/actions/Actions.h"
#include "frontend/TutorialLayer.h"
#include "kiosk/LevelUpMissions.h"
#include "kiosk/detail/KioskObjectNodes.h"
#include "services/AnalyticsHelper.h"
#include "services/FirebaseRCHelper.h"
#include "state/GameData.h"
#include "state/GameDataForEquipment.h"
#include "state/GameDataForKiosk.h"
#include "state/GameDataForMachine.h"
#include "state/StoredZombiesDataObject.h"
#include "ui/ButtonGraphics.h"
#include "ui/CurrencyIndicator.h"
#include "ui/GNButtonData.h"
#include "ui/GameplayProgressBar.h"
#include "ui/KioskScrollBar.h"
#include "ui/RankProgressButton.h"

#include <memory>

namespace {

// Lessons completed by reaching a level: (level above which, tutorial id).
constexpr struct {
    // The test is strict: at level 4 the lessons marked 1, 2 and 3 are completed, and those marked
    // 4 and 5 are left as they are.
    int above;
    const char* id;
} kAutoCompletedLessons[] = {{1, "jjdibdsf2"}, {1, "jjdibdsf3"}, {2, "jjdibdsf4"},
                             {3, "jjdibdsf5"}, {4, "jjdibdsf7"}, {5, "jjdibdsf8"}};

constexpr int kFirstZombie = 101;
constexpr int kJetpack = 15;

// The first lesson's zombies: at least three of the first kind in storage, none in machine 1.
void prepareZombieUsage(GameData& data) {
    auto stored = data.getStoredZombieDataWithZombieId(ZombieIds(kFirstZombie));
    if (!stored) {
        // A new record is not part of the game data until replaceStoredZombieWithDataObject hands
        // it over below.
        stored = std::make_shared<StoredZombiesDataObject>();
        stored->zombieId = kFirstZombie;
    }
    if (auto machine = data.machineDataWithIdNumber(MachineIds(1)))
        for (auto& slot : machine->slotZombies) slot.clear();
    // A stock of 1 becomes 4 and 3 becomes 6, while 4 is left alone.
    if (stored->zombieCount <= 3) {
        stored->zombieCount += 3;
        data.replaceStoredZombieWithDataObject(stored);
    }
}

} // namespace

// Picks at most one lesson mode for the visit by walking the lessons in order and taking the first
// branch that fits. It must run before runEntryBranch, which acts on the flags set here.
void KioskScene::deriveTutorialState() {
    auto data = GameData::sharedData();
    // Not const, because the free catching branch may raise the level to 3 and the boost test at
    // the end reads the raised value.
    int level = data->playerLevel();
    for (const auto& lesson : kAutoCompletedLessons)
        if (level > lesson.above) data->updateTutorialAsCompleted(lesson.id);

    auto open = [&data](const char* id) { return !data->isTutorialCompleted(id); };
    if (open("jjdibdsf2") && level == 1) {
        _kioskIntroMode = _tutorialRunning = _showZombiesFoundAtEntry = true;
    } else if (open("jjdibdsf3") && level == 1) {
        _zombieUsageMode = _tutorialRunning = _showZombiesFoundAtEntry = true;
        prepareZombieUsage(*data);
    } else if (open("jjdibdsf4")) {
        auto jetpack = data->equipmentDataWithId(EquipmentIds(kJetpack));
        // A level 2 player who already owns the jetpack does not need this lesson, so it is
        // completed and the visit runs without a lesson mode.
        if (level == 2 && jetpack && jetpack->isOwned) {
            data->updateTutorialAsCompleted("jjdibdsf4");
        } else if (level == 2) {
            checkIfPlayerHasEnoughCashForJetpack();
            _jetpackTutorialMode = _tutorialRunning = _showZombiesFoundAtEntry = true;
        } else {
            // Above level 2 the loop at the top has completed this lesson, so this branch serves
            // level 1 once the first two lessons are done.
            if (level == 1) LevelProgressionInfo::sharedInfo()->updateMissionScoreWithIndex(0, 10);
            _reducedUiMode = true;
        }
    } else if (open("jjdibdsf5")) {
        if (level <= 2) data->setPlayerLevel(level = 3);
        _freeCatchingMode = _tutorialRunning = _showZombiesFoundAtEntry = true;
    } else if (open("jjdibdsf7")) {
        auto stored = data->getStoredZombieDataWithZombieId(ZombieIds(kFirstZombie));
        // Needs at least one zombie of the first kind in storage. Without it no mode is set, and
        // the later lessons are not tried either, as this branch was already taken.
        _afterFreeCatchingMode = stored && stored->zombieCount > 0;
    } else if (open("jjdibdsf8")) {
        _machineUpgradeIntroMode = level == 5;
    } else if (open("jjdibdsf27") && (data->currentMachinePart1Amount() > 0 || data->currentMachinePart2Amount() > 0 ||
                                      data->currentMachinePart3Amount() > 0)) {
        _machinePartTutorialMode = true;
    } else if (open("jjdibdsf42") && data->playerHasBossZombie() &&
               !DebugVariables::sharedVariables()->bossDebugOption) {
        _bossUsageMode = true;
    }
    // Decided outside the chain, so the hint can go together with a lesson mode. Levels 3 and 5
    // both count.
    _boostHintEnabled = data->getKioskInfo()->firstBoostPending && level >= 3 && level <= 5;
}

// Callers switch the parts their lesson needs back on afterwards: the missions panel, and in the
// reduced mode the currency as well. Running this after them would hide those parts again.
void KioskScene::hideLessonInterface() {
    setNodeVisible(_currencyIndicator, false);
    setNodeVisible(_levelUpMissionsPanel, false);
    setNodeVisible(_levelUpMissionsList, false);
    setNodeVisible(_scrollBar, false);
    setNodeVisible(_challengeBar, false);
    setNodeVisible(_rankButton, false);
    for (const KioskUIButton* button : {&_mapButton, &_currencyButton, &_menuButton, &_shopButton})
        if (button->data) button->data->setVisible(false);
    // The flag is set first so that updateListAppearance can act on it.
    _zombieListHidden = true;
    updateListAppearance();
}

void KioskScene::runEntryBranch() {
    auto tutorial = _tutorialLayer;
    const engine::Size win = HardwareDetection::realWinSize();
    if (_kioskIntroMode) {
        AnalyticsHelper::trackTutorialStartEventWithTutorialId(TutorialIds(0));
        disableUITouching();
        const bool phone = HardwareDetection::platformType() == HardwareDetection::kPhone;
        // The intro follows a timetable: the view holds for 2.5 seconds and scrolls until 5.5, the
        // machine starts at 1, the horns sound at 8 and 8.6, and the talk opens at 9. Moving one
        // time means checking the others.
        _worldNode->setPosition(0, phone ? 400 : 500);
        _worldNode->run(engine::act::sequence(
            {engine::act::delay(2.5f), engine::act::sineInOut(engine::act::moveTo(3, {0, _scrollTopY}))}));
        setNodeVisible(_currencyIndicator, false);
        setNodeVisible(_uiLayer, false);
        setNodeVisible(_levelUpMissionsPanel, false);
        if (tutorial) tutorial->showBlackBars(true);
        after("kioskIntroAnimationFinished", 9, [this](float) {
            // The member is tested when the timer fires, 9 seconds on, rather than relying on the
            // local pointer read at entry.
            if (_tutorialLayer) _tutorialLayer->showConversationWithId(1);
        });
        after("kioskIntroAnimationPlayHorns", 8, [this](float) { kioskIntroAnimationPlayHorns(); });
        after("startIntroMachineProduction", 1, [this](float) { startIntroMachineProduction(); });
        _introTitle = TextContainer::create(TextManager::sharedManager()->localizedStringForKey("TEXT_INTRO_TITLE"),
                                            TextStyles(0), 1, false, win.width - 150, engine::TextHAlign::Center,
                                            engine::TextVAlign::Center);
        if (_introTitle) {
            _worldNode->addChild(_introTitle.get());
            // Taking off the world node's y cancels its starting offset, so the position must be
            // set before this. With a window 1000 high and the node at 400, y is 100, which lands
            // at 500 in the node's parent. As a child of the node the title then scrolls away with
            // it.
            _introTitle->setPosition(0, win.height * 0.5f - _worldNode->position().y);
            _introTitle->setScale(0.75f);
        }
    } else if (_zombieUsageMode) {
        AnalyticsHelper::trackTutorialStartEventWithTutorialId(TutorialIds(3));
        disableUITouching();
        hideLessonInterface();
        hideZombieListForTutorial();
        setNodeVisible(_levelUpMissionsPanel, true);
        if (tutorial) tutorial->showBlackBars(true);
        after("showZombieUsageConversationPart1", 0.3f, [this](float) { showZombieUsageConversationPart1(); });
    } else if (_jetpackTutorialMode) {
        showJetpackTutorial();
    } else if (_freeCatchingMode) {
        showFreeCatchingTutorial();
    } else if (_afterFreeCatchingMode) {
        if (tutorial) tutorial->showBlackBars(true);
        setNodeVisible(_uiLayer, false);
        setNodeVisible(_currencyIndicator, false);
        disableUITouching();
        after("showConversationAfterFirstFreeCatching", 0.3f,
              [this](float) { showConversationAfterFirstFreeCatching(); });
    } else if (_machineUpgradeIntroMode) {
        showMachineUpgradeIntro();
    } else if (_bossUsageMode) {
        showBossUsageTutorial();
    } else if (_machinePartTutorialMode) {
        disableUITouching();
        after("open_squeezer_shop", 0.5f, [this](float) { openSqueezerShop(); });
    } else if (_reducedUiMode) {
        hideLessonInterface();
        hideZombieListForTutorial();
        showZombieListForTutorial();
        setNodeVisible(_levelUpMissionsPanel, true);
        setNodeVisible(_currencyIndicator, true);
    } else {
        auto state = GameState::sharedState();
        auto data = GameData::sharedData();
        if (state->reopenCompetitionOnLoad) {
            // Cleared before opening, so one request reopens the competition once and not on every
            // later visit.
            state->reopenCompetitionOnLoad = false;
            openCompetition();
        } else if (data->showSaleBundleInShop() &&
                   data->playerLevel() >= FirebaseRCHelper::sharedHelper()->getLevelWhenBundleOfferShown() &&
                   !data->isTutorialCompleted("jjdibdsf43")) {
            // Touches are locked during the 0.8 seconds before the popup, so the player cannot
            // open something else in between.
            _uiTouchEnabled = _bgTouchEnabled = false;
            after("open_sale_popup", 0.8f, [this](float) {
                openBundleSale();
                // Nothing to offer after all: the kiosk must not stay locked.
                if (!popupSlot(PopupSlot::BundleSale)) _uiTouchEnabled = _bgTouchEnabled = true;
            });
            // Marked when the popup is scheduled, not when it shows, so the sale opens by itself a
            // single time.
            data->updateTutorialAsCompleted("jjdibdsf43");
        }
        // Asked on every visit without a lesson, even when a competition or a sale was set going
        // above.
        showMinigamePopupIfAvailable();
        // The first check comes after 10 to 20 seconds, and customersHonkCheck then renews itself.
        // The lesson branches do not start it here.
        run(engine::act::sequence({engine::act::delay(10 + 10 * kiosk_detail::uniformDraw()),
                                   engine::act::call([this] { customersHonkCheck(); })}));
    }
}
