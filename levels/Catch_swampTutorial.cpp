// The swamp's tutorials: level 186 teaches jumping and the harpoon, level 187 baits. The player walks into areas,
// arrows point the way, tasks tick on the controls' task list and the bait throw button comes and goes. Area 8212
// makes whoever reaches it first jump.

#include "levels/Catch_swamp.h"

#include "actors/Humanoid.h"
#include "actors/Player.h"
#include "app/GNUtils.h"
#include "app/SoundPlayer.h"
#include "engine/actions/Actions.h"
#include "hud/Controls.h"
#include "hud/MiddleGraphicsHolder.h"
#include "levels/LevelActionArea.h"
#include "levels/LevelInfo.h"
#include "levels/LevelNumbers.h"
#include "platform/GNLOG.h"

#include <algorithm>

namespace {

// The ids are given to addCustomActionAreaWithId and come back as _areaId in customActionAreaHit,
// so a new area needs an id here and a case there.
enum SwampArea : int {
    kStartArea = 8200,
    kJumpHintArea = 8201,
    kSpawningArea = 8202,
    kBaitPickupArea = 8203,
    kBaitThrowArea = 8204,
    kFirstLeftGoalArea = 8205,
    kFirstRightGoalArea = 8206,
    kSecondBaitThrowArea = 8207,
    kBaitTaskArea = 8208,
    kSecondBaitTaskArea = 8209,
    kSecondRightGoalArea = 8210,
    kSecondLeftGoalArea = 8211,
    kJumpArea = 8212,
};

constexpr int kBaitPickupCount = 10000;
constexpr int kBaitPickupZ = 0;
constexpr float kBobSeconds = 1.3f;
constexpr float kBob = 8; // px up and down
constexpr uint8_t kGlowOpacity = 153;

// Callers pass whatever controls they found. Null is normal when the actor has no player, and the
// arrows and areas around the call still advance.
void completeTask(Controls* controls, int task) {
    if (controls) controls->taskCompleted(task);
}

void setBaitThrowEnabled(Controls* controls, bool enabled) {
    if (!controls) return;
    if (enabled) controls->enableBaitThrowButton();
    else controls->disableBaitThrowButton();
}

} // namespace

// With clear false the arrow leaves the screen but its member stays set, so it can still serve as
// a mark that the arrow was shown. With clear true the member becomes empty, which other methods
// read as "no arrow is up". The reference parameter lets the reset reach the member itself.
void Catch_swamp::_removeArrow(std::shared_ptr<engine::Sprite>& arrow, bool clear) {
    if (!arrow) return;
    removeTutorialArrow(arrow);
    if (clear) arrow.reset();
}

void Catch_swamp::_showArrow(std::shared_ptr<engine::Sprite>& arrow, const engine::Vec2& position) {
    // An arrow still up would stay on screen for good once its member points elsewhere.
    _removeArrow(arrow, true);
    arrow = addTutorialArrowToposition(position);
}

void Catch_swamp::tutorialCharacterHidden() {
    CatchLevel::tutorialCharacterHidden();
    // Every hidden conversation calls this; the start arrow and its area come once.
    if (!_levelInfo || _levelInfo->levelNumber != LevelNumberFirstTutorial || _startArrow) return;
    _startArrow = addTutorialArrowToposition(engine::Vec2(-560, 120));
    addCustomActionAreaWithId(kStartArea, engine::Rect(-610, 0, 0, 500), false, false, true);
}

// Runs the tutorial step that belongs to the area. The controls come from the player of the actor
// that hit it, so they may be null, while arrow changes and flags apply whoever the actor is.
void Catch_swamp::customActionAreaHit(const std::shared_ptr<LevelActionArea>& area,
                                      const std::shared_ptr<Actor>& actor) {
    CatchLevel::customActionAreaHit(area, actor);
    if (!area || !actor) return;
    // A one-shot area acts once, even when several actors reach it in one step.
    if (area->_removeOnHit &&
        std::find(_obsoleteActionAreas.begin(), _obsoleteActionAreas.end(), area) != _obsoleteActionAreas.end())
        return;
    const auto player = playerOf(actor);
    const auto controls = player ? player->getControls() : nullptr;
    switch (area->_areaId) {
    case kStartArea:
        completeTask(controls.get(), 1);
        // Clear is false on purpose: tutorialCharacterHidden tests _startArrow, and an empty
        // member would let the next hidden conversation bring back the start arrow and its area.
        _removeArrow(_startArrow, false);
        _showArrow(_jumpArrow, engine::Vec2(250, 120));
        break;
    case kJumpHintArea:
        if (controls) controls->highlightJumpButton();
        break;
    case kSpawningArea: _spawningEnabled = true; break;
    // The bait goes to the first player's controls, whichever actor touched the area.
    case kBaitPickupArea: _baitPickedUp(firstPlayerControls().get()); break;
    // Entering switches the throw button on; customActionAreaHitEnded switches it off again for
    // the same two ids. Both lists must stay equal, or the button would remain enabled after
    // leaving.
    case kBaitThrowArea:
    case kSecondBaitThrowArea: setBaitThrowEnabled(controls.get(), true); break;
    // Left and right goals share one handler, because reaching either side completes the step.
    case kFirstLeftGoalArea:
    case kFirstRightGoalArea:
    case kSecondRightGoalArea:
    case kSecondLeftGoalArea: _goalAreaEntered(controls.get()); break;
    case kBaitTaskArea:
        completeTask(controls.get(), 4);
        _showArrow(_baitAreaArrow, engine::Vec2(100, 120));
        break;
    case kSecondBaitTaskArea:
        completeTask(controls.get(), 8);
        _showArrow(_baitAreaArrow, engine::Vec2(1350, 120));
        break;
    case kJumpArea:
        if (Humanoid* humanoid = actor->asHumanoid()) {
            // Let a jump start whatever the actor was doing.
            humanoid->_jumpPending = true;
            humanoid->_jumpStarted = false;
            humanoid->showJumpingAnimation();
        }
        break;
    default: break;
    }
}

void Catch_swamp::customActionAreaHitEnded(const std::shared_ptr<LevelActionArea>& area,
                                           const std::shared_ptr<Actor>& actor) {
    CatchLevel::customActionAreaHitEnded(area, actor);
    if (!area || (area->_areaId != kBaitThrowArea && area->_areaId != kSecondBaitThrowArea)) return;
    const auto player = playerOf(actor);
    setBaitThrowEnabled(player ? player->getControls().get() : nullptr, false);
}

// A throw advances the tutorial while _baitAreaArrow is up, and clears it. Further throws are then
// ignored until an area hit shows the arrow again, so throwing twice in the first area does not
// skip to task 9.
void Catch_swamp::actorUsedEquipment(const std::shared_ptr<Actor>& actor, EquipmentIds id) {
    CatchLevel::actorUsedEquipment(actor, id);
    if (id != EquipmentIdBait || !_levelInfo || _levelInfo->levelNumber != LevelNumberSecondTutorial ||
        !_baitAreaArrow)
        return;
    _removeArrow(_baitAreaArrow, true);
    const auto controls = firstPlayerControls();
    if (!_baitThrownOnce) {
        _baitThrownOnce = true;
        completeTask(controls.get(), 5);
        _showArrow(_leftGoalArrow, engine::Vec2(-310, 120));
        _showArrow(_rightGoalArrow, engine::Vec2(470, 120));
        // The goal areas lie around their arrows: x from -500 to -200 holds the arrow at -310, and
        // x from 380 to 680 holds the one at 470.
        addCustomActionAreaWithId(kFirstLeftGoalArea, engine::Rect(-500, 0, 300, 50), false, false, true);
        addCustomActionAreaWithId(kFirstRightGoalArea, engine::Rect(380, 0, 300, 50), false, false, true);
        return;
    }
    completeTask(controls.get(), 9);
    _showArrow(_leftGoalArrow, engine::Vec2(850, 120));
    _showArrow(_rightGoalArrow, engine::Vec2(1750, 120));
    addCustomActionAreaWithId(kSecondLeftGoalArea, engine::Rect(800, 0, 50, 200), false, false, true);
    addCustomActionAreaWithId(kSecondRightGoalArea, engine::Rect(1750, 0, 300, 50), false, false, true);
}

void Catch_swamp::_goalAreaEntered(Controls* controls) {
    // The two goal arrows double as the sign that a goal is awaited. The first goal area reached
    // clears both, so entering the opposite one afterwards completes nothing.
    if (!_leftGoalArrow && !_rightGoalArrow) return;
    _removeArrow(_leftGoalArrow, true);
    _removeArrow(_rightGoalArrow, true);
    if (!_goalAreaReached) {
        _goalAreaReached = true;
        completeTask(controls, 6);
    } else {
        completeTask(controls, 10);
    }
}

void Catch_swamp::zombieCaught(const std::shared_ptr<Actor>& actor) {
    CatchLevel::zombieCaught(actor);
    if (!_levelInfo) return;
    const auto controls = firstPlayerControls();
    if (_levelInfo->levelNumber == LevelNumberFirstTutorial) {
        completeTask(controls.get(), 3);
        _removeArrow(_jumpArrow, false);
        return;
    }
    // Past this point the count picks the step. With three zombies in total, a count of 1 opens
    // the second bait round, 2 changes nothing and 3 completes the last tasks.
    if (_levelInfo->levelNumber != LevelNumberSecondTutorial) return;
    if (_caughtZombieCount <= 1) {
        // Task 6 is also completed by _goalAreaEntered. Repeating it here covers a catch made
        // before any goal area was entered.
        completeTask(controls.get(), 6);
        completeTask(controls.get(), 7);
        addCustomActionAreaWithId(kSecondBaitTaskArea, engine::Rect(900, 0, 200, 1000), false, false, true);
        addCustomActionAreaWithId(kSecondBaitThrowArea, engine::Rect(1100, 0, 450, 10), false, false, false);
    } else if (_caughtZombieCount == _totalZombieCount) {
        completeTask(controls.get(), 10);
        completeTask(controls.get(), 11);
    }
}

void Catch_swamp::addPickableBaitsToPosition(const engine::Vec2& position) {
    // The area goes only with a bait to pick up.
    auto bait = GNUtils::createSprite("tutorial_bait_on_ground.png", engine::Vec2(position.x, position.y + 30));
    if (!bait) {
        GNLOG::LOG("Catch_swamp: picture tutorial_bait_on_ground.png missing; no bait pick-up");
        return;
    }
    // The area is centred on the bait. For a position of (100, 50) it spans x 40 to 160 and y 20
    // to 140, and the bait lies at (100, 80).
    addCustomActionAreaWithId(kBaitPickupArea, engine::Rect(position.x - 60, position.y - 30, 120, 120), false, false,
                              true);
    _baitPickupArrow = addTutorialArrowToposition(engine::Vec2(position.x, position.y + 120));
    _baitPickup = bait;
    if (auto middle = getGameBatchNode()) middle->addBatchNodeItem(bait, kBaitPickupZ);
    using namespace engine::act;
    // The moves go to absolute points, so the resting place is read once before they start. A bait
    // at y 80 swings between 88 and 72.
    const engine::Vec2 at = bait->position();
    bait->run(forever(sequence({sineInOut(moveTo(kBobSeconds, engine::Vec2(at.x, at.y + kBob))),
                                sineInOut(moveTo(kBobSeconds, engine::Vec2(at.x, at.y - kBob)))})));

    const engine::Size size = bait->contentSize();
    auto glow = GNUtils::createSprite("tutorial_bait_on_ground_glow.png",
                                      engine::Vec2(size.width / 2, size.height / 2));
    // The glow is decoration: without its picture the bait, its arrow and its area are already
    // complete.
    if (!glow) return;
    glow->setOpacity(kGlowOpacity);
    // As a child the glow follows the bobbing bait, and the negative order puts it behind the
    // bait's picture. Its pulse takes as long as the bob, so the two stay in step.
    bait->addChild(glow.get(), -1);
    glow->run(forever(sequence({sineInOut(scaleTo(kBobSeconds, 1.3f)), sineInOut(scaleTo(kBobSeconds, 0.9f))})));
}

// Visibility records whether the bait is still there to take. Hiding it makes later hits return at
// once, so the items are added once per placed bait.
void Catch_swamp::_baitPickedUp(Controls* controls) {
    if (!_baitPickup || !_baitPickup->isVisible()) return;
    _removeArrow(_baitPickupArrow, false);
    _baitPickup->setVisible(false);
    if (auto sounds = SoundPlayer::sharedPlayer()) sounds->playGlobalSoundWithFile("wpn_pickup_weapon.aifc", 1);
    if (controls) controls->addItemToInventory(EquipmentIdBait, kBaitPickupCount);
}
