/*
 * Reacts to the opening moments of a catching level and to actors touching its special areas. An
 * area hit is sorted by id: the cliff bottom throws the player up or lets another actor escape,
 * and the ship area starts the level proper, with its texts, the ship's retreat and the passing
 * hazards. The rest passes tutorial steps on to the first player's controls, manages the bouncing
 * arrow and starts the repeated run-away call.
 */
#include "levels/CatchLevel.h"

#include "actors/CageShip.h"
#include "actors/Player.h"
#include "actors/Zombie.h"
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "engine/actions/Actions.h"
#include "hud/Controls.h"
#include "hud/MiddleGraphicsHolder.h"
#include "levels/LevelActionArea.h"
#include "levels/LevelInfo.h"
#include "state/GameData.h"

namespace {

constexpr int kLeftShipArea = 1500;
constexpr int kCliffBottomArea = 1501;
constexpr int kPlayerTeam = 1;
constexpr int kShipZAfterLeaving = 20;
constexpr float kShipToBackgroundDelay = 0.2f; // s
constexpr float kCliffBottomThrowSpeed = 34;   // m/s upwards
constexpr int kFirstBossConversation = 71;
const char* const kFirstBossConversationShown = "jjdibdsf39";
constexpr float kTaskListAfterConversation = 1.5f; // s
constexpr int kTutorialArrowZ = 100;
constexpr float kArrowBounce = 30; // px

} // namespace

void CatchLevel::customActionAreaHit(const std::shared_ptr<LevelActionArea>& area,
                                     const std::shared_ptr<Actor>& actor) {
    if (!area || !actor) return;
    // Other area ids are ignored here.
    if (area->_areaId == kCliffBottomArea) cliffBottomHit(actor);
    if (area->_areaId == kLeftShipArea) playerLeftShip(actor);
}

void CatchLevel::cliffBottomHit(const std::shared_ptr<Actor>& actor) {
    if (actor->_team == kPlayerTeam) {
        // Box2D ignores a velocity set on a static body, so such a body is left alone. For others
        // the throw replaces the whole velocity, sideways speed included.
        if (actor->_body && actor->_body->GetType() != b2_staticBody) {
            actor->_body->SetAwake(true);
            actor->_body->SetLinearVelocity(b2Vec2(0, kCliffBottomThrowSpeed));
        }
        // The player is the only actor of team 1.
        static_cast<Player*>(actor.get())->touchedCliffBottomArea();
        return;
    }
    // A harpooned or frozen actor does not count as escaping.
    if (actor->_isHarpooned || actor->_isFrozen) return;
    actor->touchedEscapeArea();
}

void CatchLevel::playerLeftShip(const std::shared_ptr<Actor>& actor) {
    // Area hits come every step while the player overlaps: only the first counts.
    if (_playerLeftShip) return;
    _playerLeftShip = true;
    // Done on boss levels too; only the move to the background is kept for the others.
    if (_ship) _ship->_playerAboard = false;
    const bool bossLevel = _levelInfo->bossLevel == 1;
    if (!bossLevel && _ship) {
        if (auto middle = getGameBatchNode()) middle->reorderBatchNodeItem(_ship, kShipZAfterLeaving);
        // The timer is stored on the ship itself. A shared pointer captured in it would make the
        // ship keep itself alive, so a weak one is used and checked when the timer fires.
        std::weak_ptr<CageShip> ship = _ship;
        _ship->after("ship_move_to_background", kShipToBackgroundDelay, [ship](float) {
            if (auto alive = ship.lock()) alive->moveToBackground();
        });
    }
    // Levels with a tutorial id show neither of the catch texts nor the boss conversation.
    if (_levelInfo->tutorialId.empty()) {
        std::shared_ptr<Controls> controls;
        if (actor->_team == kPlayerTeam) controls = static_cast<Player*>(actor.get())->getControls();
        if (controls && bossLevel) {
            controls->showCatchBossZombieText();
            auto data = GameData::sharedData();
            // The same key is checked here and marked below, so the conversation is shown once.
            // With the boss debug option on it is skipped and also not marked as seen.
            if (!DebugVariables::sharedVariables()->bossDebugOption &&
                !data->isTutorialCompleted(kFirstBossConversationShown)) {
                data->updateTutorialAsCompleted(kFirstBossConversationShown);
                controls->showConversationWithId(kFirstBossConversation);
            }
        } else if (controls) {
            controls->showCatchAllZombiesText();
        }
    }
    // Reached once, since the flag above stops later hits, and only starts the hazards if their
    // limit is not yet used up.
    if (_hazardCount < _hazardLimit) passingByHazardScheduler();
}

void CatchLevel::tutorialCharacterHidden() {
    if (_levelInfo && _levelInfo->tutorialTaskList != 0) showCurrentTaskListWithDelay(kTaskListAfterConversation);
}

void CatchLevel::showCurrentTaskListWithDelay(float seconds) {
    // The task list is looked up when the timer fires, not when it is set.
    after("show_current_task_list_delayed", seconds, [this](float) { showCurrentTaskList(); });
}

void CatchLevel::showCurrentTaskList() {
    if (_levelInfo) showTaskList(_levelInfo->tutorialTaskList);
}

void CatchLevel::showTaskList(TaskListId taskList) {
    if (auto controls = firstPlayerControls()) controls->showTaskList(taskList);
}

void CatchLevel::showTutorialCharacter() {
    auto controls = firstPlayerControls();
    if (controls && _levelInfo) controls->showConversationWithId(_levelInfo->tutorialConversationId);
}

void CatchLevel::showAndEnablePlayerControls() {
    if (auto controls = firstPlayerControls()) controls->showAndEnableControls();
}

std::shared_ptr<engine::Sprite> CatchLevel::addTutorialArrowToposition(const engine::Vec2& position) {
    auto arrow = GNUtils::createSpriteOrBlank("tutorial_arrow.png");
    arrow->setPosition(position);
    arrow->setAnchorPoint(engine::Vec2(0.5f, 0.1f));
    arrow->setScale(0.1f);
    if (auto middle = getGameBatchNode()) middle->addBatchNodeItem(arrow, kTutorialArrowZ);
    using namespace engine::act;
    arrow->run(sineOut(scaleTo(0.25f, 1)));
    // Runs beside the scaling above, as a separate action. The two moves cancel out, so the arrow
    // returns to its starting height every second and does not drift.
    arrow->run(forever(sequence({sineOut(moveBy(0.5f, engine::Vec2(0, kArrowBounce))),
                                 sineIn(moveBy(0.5f, engine::Vec2(0, -kArrowBounce)))})));
    return arrow;
}

void CatchLevel::removeTutorialArrow(const std::shared_ptr<engine::Sprite>& arrow) {
    if (!arrow) return;
    // The endless bounce would otherwise go on during the closing animation.
    arrow->stopAllActions();
    using namespace engine::act;
    // Both branches last 0.15 s: scaling takes 0.05 + 0.1, and the fade waits 0.05 and then takes
    // 0.1. The sprite is removed when both are done.
    arrow->run(sequence({together({sequence({sineOut(scaleTo(0.05f, 1.2f)), sineIn(scaleTo(0.1f, 0.3f))}),
                                   sequence({delay(0.05f), fadeTo(0.1f, 0)})}),
                         removeSelf()}));
}

void CatchLevel::makeAllZombieRunAwayAfterDelay(float seconds) {
    // Only the first call counts; a later one with another delay changes nothing.
    if (_zombieRunAwayScheduled) return;
    _zombieRunAwayScheduled = true;
    // This repeats at the given interval, so zombies that appear after one round are covered by
    // the next.
    every("intervalled_zombie_run_away", seconds, [this](float) { makeAllZombieRunAway(); });
}
