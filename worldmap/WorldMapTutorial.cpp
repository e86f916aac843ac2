// The map's lessons: the arrows to droids and to the droid shop, the second-droid introduction, the droid-transfer
// step, and what the map does when one of its conversations closes.
#include "frontend/TutorialLayer.h"
#include "services/AnalyticsHelper.h"
#include "services/TutorialIds.h"
#include "state/GameData.h"
#include "state/GameDataForDroids.h"
#include "engine/actions/Actions.h"
#include "ui/ButtonGraphics.h"
#include "ui/GNButtonData.h"
#include "worldmap/Droid.h"
#include "worldmap/WorldMap.h"

namespace {

namespace act = engine::act;
using engine::Vec2;

constexpr UIArrowRotationType kArrowLevel = 5;   // 0 degrees
constexpr UIArrowRotationType kArrowTilted = 4;  // -45 degrees
constexpr float kDroidBounce = 40, kShopBounce = 60;
constexpr int kDroidShopButtonId = 5;
constexpr int kDroidTransferTutorial = 7;
constexpr int kSecondDroidConversation = 22;

// A point 50 units along y from the droid's origin, in world coordinates because the arrow belongs
// to the tutorial layer and not to the map.
Vec2 arrowPointOf(const Droid& droid) {
    return droid.toWorld(Vec2(0, 50));
}

// The conversations after which their popup goes on with the lesson: the touch gates stay as they are.
bool popupGoesOn(ConversationId id) {
    switch (id) {
    case 24:
    case 25:
    case 26:
    case 27:
    case 69:
    case 70: return true;
    default: return false;
    }
}

} // namespace

// A null droid stands for the first one in the list; with no droids at all, no arrow appears.
void WorldMap::showArrowToDroid(const std::shared_ptr<Droid>& droid) {
    if (!_tutorialLayer) return;
    const Droid* target = droid ? droid.get() : _droids.empty() ? nullptr : _droids.front().get();
    if (target) _tutorialLayer->showUiArrowAtPosition(arrowPointOf(*target), kArrowLevel, kDroidBounce);
}

namespace {

// Takes the first match in list order and passes over droids without a record. The pointer does
// not own the droid and is good only while the list holds it.
const Droid* firstSearchingDroid(const std::vector<std::shared_ptr<Droid>>& droids) {
    for (const auto& droid : droids)
        if (droid->getDroidData() && !droid->getDroidData()->hasFoundZombies) return droid.get();
    return nullptr;
}

} // namespace

void WorldMap::showArrowToSearchingDroid() {
    const Droid* droid = firstSearchingDroid(_droids);
    if (droid && _tutorialLayer) _tutorialLayer->showUiArrowAtPosition(arrowPointOf(*droid), kArrowLevel, kDroidBounce);
}

// Follows the droid with the arrow already shown, where showArrowToSearchingDroid starts it anew
// with its rotation and bounce.
void WorldMap::moveArrowToSearchingDroidLocation() {
    const Droid* droid = firstSearchingDroid(_droids);
    if (droid && _tutorialLayer) _tutorialLayer->moveUiArrowToPosition(arrowPointOf(*droid));
}

void WorldMap::showArrowToDroidShop() {
    GNButtonData* data = cornerButtonData(kDroidShopButtonId);
    if (!data || !_tutorialLayer) return;
    // The highlight does not depend on the container, which is needed only to place the arrow.
    data->highlightButton();
    if (const auto& container = data->getContainerNode())
        _tutorialLayer->showUiArrowAtPosition(container->toWorld(Vec2(0, 0)), kArrowTilted, kShopBounce);
}

void WorldMap::hideTutorialArrow() {
    if (_tutorialLayer) _tutorialLayer->hideUiArrow();
}

// Expects the map to be at rest, since the arrow's place is computed from where the droid is at
// this moment.
void WorldMap::showDroidTransferTutorial() {
    enableMapTouching();
    _droidTransferStep = true;
    _secondBeachStepPending = true;
    AnalyticsHelper::trackTutorialStartEventWithTutorialId(TutorialIds(kDroidTransferTutorial));
    showArrowToSearchingDroid();
}

void WorldMap::showSecondDroneIntro() {
    // Two flags with different lives: the pending one falls when the conversation opens 0.3
    // seconds later, the other when the closed conversation has marked the lesson as completed.
    _secondDroidIntro = _secondDroidIntroPending = true;
    disableMapTouching();
    after("show_second_drone_intro", 0.3f, [this](float) { showSecondDroneIntroConversation(); });
    hideAllUIElements();
    if (_tutorialLayer) _tutorialLayer->showBlackBars(false);
}

void WorldMap::showSecondDroneIntroConversation() {
    _secondDroidIntroPending = false;
    // Runs before the conversation opens, and only while the map has at most one droid.
    if (_droids.size() <= 1) droidBought();
    if (_tutorialLayer) _tutorialLayer->showConversationWithId(kSecondDroidConversation);
}

// The first condition that holds decides, and only its branch runs, so the order is a ranking: a
// pending unlock goes before the introductions, and these go before the first map lesson.
void WorldMap::tutorialLayerAnimatedOut() {
    auto game = GameData::sharedData();
    auto bringUiBack = [this] {
        enableMapTouching();
        showAllUIElements();
    };
    if (_unlockPending[2]) {
        bringUiBack();
        _droidTransferTutorialPending = true;
        showArrowToSearchingDroid();
    } else if (_unlockPending[3] || _unlockPending[4]) {
        bringUiBack();
    } else if (_unlockPending[1]) {
        // Back to the swamp, where the droid to move waits; the UI stays hidden.
        _mapContainer->run(act::sequence({
            act::delay(0.1f),
            act::sineInOut(act::moveTo(2.0f, Vec2(_mapOriginX, _mapContainer->position().y))),
            act::call([this] {
                // Touches come back only here, after the move of about 2.1 seconds. A drag during
                // it would stop the container's actions, and this callback would be lost with
                // them. The lesson starts last so that its arrow is placed on the map in its final
                // position.
                mapMoveActionFinishedWithOffset(0);
                showDroidTransferTutorial();
            }),
        }));
    } else if (_intro1Pending || _intro2Pending) {
        bringUiBack();
        showArrowToDroidShop();
        if (_tutorialLayer) _tutorialLayer->hideBlackBars();
        // If both introductions are pending, the first one is the one marked.
        game->updateTutorialAsCompleted(_intro1Pending ? "jjdibdsf15" : "jjdibdsf16");
    } else if (_firstMapTutorial) {
        // Only touching returns here; the hidden UI elements are left as they are. The arrow goes
        // to the first droid in the list, provided that some droid has found zombies.
        enableMapTouching();
        if (game->droidsHaveFoundZombies()) showArrowToDroid();
    } else if (_secondDroidIntro) {
        bringUiBack();
        if (_tutorialLayer) _tutorialLayer->hideBlackBars();
        game->updateTutorialAsCompleted("jjdibdsf17");
        // Cleared so that the next conversation to close does not complete this lesson again.
        _secondDroidIntro = false;
    } else if (!_tutorialLayer || !popupGoesOn(_tutorialLayer->conversationId())) {
        enableMapTouching();
    }
}
