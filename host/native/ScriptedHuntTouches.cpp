/*
 * Translates scripted fingers and script commands into presses of the hunt's own on-screen
 * buttons, sent through the engine's event dispatcher. A touch is either passed on raw or handed
 * to an adapter node living in the running hunt, which turns it into a held move button, a bait or
 * an aimed shot. Commands such as a walk or a shot at a zombie start on the same adapter, and its
 * per-frame update then carries them on and lifts timed buttons. The current adapter and the set
 * of raw fingers are process-wide and are cleared through ResetRegistry.
 */
#include "host/native/ScriptedHuntTouches.h"

#include "actors/CageHook.h"
#include "actors/CageShip.h"
#include "actors/Player.h"
#include "actors/Zombie.h"
#include "app/Allocators.h"
#include "app/HardwareDetection.h"
#include "app/ResetRegistry.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "gameplay/Box2dHelper.h"
#include "gameplay/GameScene.h"
#include "hud/Controls.h"
#include "levels/SpawnPoint.h"
#include "platform/GNLOG.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace {

std::shared_ptr<ScriptedHuntTouches>& currentAdapter() {
    static std::shared_ptr<ScriptedHuntTouches> adapter;
    return adapter;
}

const ResetRegistry::AtLoad kReset("ScriptedHuntTouches", [] { currentAdapter().reset(); });

// The finger the walks press with, clear of the script's own and of the timed presses'.
constexpr int kWalkFinger = 9003;
// Where a shot at a zombie aims: this far above its feet (points).
constexpr float kZombieAimHeight = 30;
// Frames a walking player takes to stop once the move button is let go.
constexpr float kBrakingFrames = 6;
// Where a zombie's position stands once it has risen from its hole (px above the hole).
constexpr float kRisenHeight = 27;
// Up to this distance a shot aims at the plain height; each point beyond it lifts the aim by
// kAimRisePerPoint. A zombie 300 away is aimed at 30 + 100 * 0.15 = 45 above its feet.
constexpr float kFlatShotPoints = 200;
constexpr float kAimRisePerPoint = 0.15f;
constexpr float kDegreesPerRadian = 57.29578f;
// The adapter lives in the hunt scene under this name.
constexpr const char* kNodeName = "ScriptedHuntTouches";

engine::EventDispatcher& events() {
    return engine::Director::shared().eventDispatcher();
}

// Sends one finger to the dispatcher in view points. Any phase other than Down, Move and Up counts
// as a cancel, which carries the id alone.
void forward(int phase, int id, const engine::Vec2& view) {
    const std::vector<std::pair<int, engine::Vec2>> touches{{id, view}};
    switch (phase) {
    case ScriptedHuntTouches::Down:
        events().touchesBegan(touches);
        break;
    case ScriptedHuntTouches::Move:
        events().touchesMoved(touches);
        break;
    case ScriptedHuntTouches::Up:
        events().touchesEnded(touches);
        break;
    default:
        events().touchesCancelled({id});
        break;
    }
}

engine::Vec2 centreInView(const engine::Rect& rect) {
    return engine::Director::shared().designToView(engine::Vec2(rect.midX(), rect.midY()));
}

// Fingers that went down on something over the hunt: they stay the engine's until they lift.
std::set<int>& rawFingers() {
    static std::set<int> fingers;
    return fingers;
}
const ResetRegistry::AtLoad kResetFingers("ScriptedHuntTouches fingers", [] { rawFingers().clear(); });

} // namespace

// A hunt without controls or a player also answers false here, which keeps a new finger away from
// the adapter code that dereferences both.
bool ScriptedHuntTouches::controlsTakeTouches(const GameScene& hunt) {
    return hunt._controls && hunt._player && hunt._controls->isInputAllowed() && !hunt._endingPopup &&
           !hunt._pausePopup;
}

void ScriptedHuntTouches::touch(int phase, int id, const engine::Vec2& viewPoint) {
    engine::Scene* running = engine::Director::shared().runningScene();
    const bool hunting = running && running->typeName() == "GameScene";
    auto& raw = rawFingers();
    // Who owns a finger is settled when it goes down and not asked again. If a popup closes while
    // the finger is still on it, the lift must reach the engine that saw the press, not become a
    // shot in the hunt.
    if (phase == Down && (!hunting || !controlsTakeTouches(static_cast<GameScene&>(*running)))) raw.insert(id);
    if (raw.count(id)) {
        if (phase == Up || phase == Cancel) raw.erase(id);
        forward(phase, id, viewPoint);
        return;
    }
    // This finger went down in a hunt that is no longer the running scene, so no adapter can play
    // it.
    if (!hunting) {
        forward(phase, id, viewPoint);
        return;
    }
    if (auto adapter = forHunt(static_cast<GameScene&>(*running))) adapter->huntTouch(phase, id, viewPoint);
}

namespace {
// The type name is checked before the cast, and a hunt still lacking its controls, player or level
// counts as none, so the commands below can use all three unchecked.
GameScene* runningHunt() {
    engine::Scene* running = engine::Director::shared().runningScene();
    if (!running || running->typeName() != "GameScene") return nullptr;
    auto* hunt = static_cast<GameScene*>(running);
    return hunt->_controls && hunt->_player && hunt->_level ? hunt : nullptr;
}
} // namespace

void ScriptedHuntTouches::shootAtNearestZombie(int waitFrames) {
    GameScene* hunt = runningHunt();
    if (!hunt) return;
    if (auto adapter = forHunt(*hunt)) {
        // The first try comes at once and update makes the others. A wait of 3 gives three tries,
        // now and with 2 and 1 frames left; a wait of 1 or less gives just this one.
        adapter->_shotWaitFramesLeft = std::max(waitFrames, 1);
        adapter->tryShotAtNearestZombie();
    }
}

void ScriptedHuntTouches::tryShotAtNearestZombie() {
    if (!_hunt->_level || !_hunt->_player) return;
    const engine::Vec2 from = _hunt->_player->position();
    const Zombie* nearest = nullptr;
    for (const auto& zombie : _hunt->_level->_zombies) {
        // Only zombies that can still be caught count: one that is dead, harpooned, immobilized,
        // already caught or out of the scene would waste the shot.
        if (!zombie || !zombie->parent() || zombie->_isDead || zombie->_isHarpooned || zombie->_isImmobilized ||
            zombie->_caughtOnNetOrTrap) {
            continue;
        }
        if (!nearest || zombie->position().distance(from) < nearest->position().distance(from)) nearest = zombie.get();
    }
    // Returning here leaves the wait running, so a later frame tries again; past this point the
    // wait is cleared and one command fires one shot.
    if (!nearest || nearest->position().distance(from) > kShotReachPoints) return;
    _shotWaitFramesLeft = 0;
    // A zombie rising from its hole does not see yet: the charged shot is released as it stands up and meets it
    // before it has noticed the player, so the aim is where it will stand. The harpoon drops on its way: the aim
    // rises with the distance.
    const float height = kZombieAimHeight + std::max(0.0f, nearest->position().distance(from) - kFlatShotPoints) *
                                                kAimRisePerPoint;
    if (nearest->_isSpawning) {
        // Built in the parent's space from the hole, not from the half-risen body. With the hole
        // at y 100 and a height of 45 the aim is at 100 + 27 + 45 = 172.
        const engine::Vec2 stand(nearest->position().x, nearest->_spawnPosition.y + kRisenHeight + height);
        shootAt(nearest->parent()->toWorld(stand));
        return;
    }
    // Goes straight to shootAt, since tapAt would take a zombie within kOnPlayerPoints of the
    // player for a bait throw.
    shootAt(nearest->toWorld(engine::Vec2(0, height)));
}

void ScriptedHuntTouches::throwBait() {
    GameScene* hunt = runningHunt();
    if (!hunt) return;
    // A tap at distance 0 from the player falls under the bait rule of tapAt.
    if (auto adapter = forHunt(*hunt)) adapter->tapAt(hunt->_player->toWorld(engine::Vec2(0, 0)));
}

void ScriptedHuntTouches::jump() {
    GameScene* hunt = runningHunt();
    if (!hunt) return;
    if (auto adapter = forHunt(*hunt)) adapter->_jumpPress.press(hunt->_controls->_jumpButtonRect, kJumpHoldFrames);
}

void ScriptedHuntTouches::walkUnderHook(int frames) {
    GameScene* hunt = runningHunt();
    if (!hunt) return;
    if (auto adapter = forHunt(*hunt)) {
        adapter->_walkToHook = true;
        adapter->_walkJumps = false;
        adapter->_walkFramesLeft = frames;
        // Stepping now presses the button in this frame instead of at the next update. The jump
        // flag is cleared above because an earlier walk to a hole may have left it set.
        adapter->walkStep();
    }
}

void ScriptedHuntTouches::walkTo(float levelX, int frames) {
    GameScene* hunt = runningHunt();
    if (!hunt) return;
    if (auto adapter = forHunt(*hunt)) {
        adapter->_walkToHook = false;
        adapter->_walkJumps = false;
        adapter->_walkTargetX = levelX;
        adapter->_walkFramesLeft = frames;
        adapter->walkStep();
    }
}

void ScriptedHuntTouches::walkToHole(float distance, int frames) {
    GameScene* hunt = runningHunt();
    if (!hunt) return;
    const float at = hunt->_player->position().x;
    const SpawnPoint* nearest = nullptr;
    for (const auto& point : hunt->_level->_spawnPoints) {
        if (!point || !point->_isEnabled) continue;
        if (!nearest || std::fabs(point->_position.x - at) < std::fabs(nearest->_position.x - at)) nearest = point.get();
    }
    if (!nearest) {
        GNLOG::LOG("Launcher: no armed hole in the hunt; no walk");
        return;
    }
    // The target lies on the player's side of the hole. From x 500 with a distance of 100, a hole
    // at 800 gives 700 and one at 300 gives 400. A player already nearer than the distance walks
    // back from the hole.
    walkTo(nearest->_position.x + (at <= nearest->_position.x ? -distance : distance), frames);
    if (auto adapter = forHunt(*hunt)) {
        // Has to follow walkTo, which clears the flag.
        adapter->_walkJumps = true;
        adapter->_walkStuckFrames = 0;
    }
}

// Works out which move button the walk needs now and touches the finger only when that differs
// from the one held. No frames left, no hook to walk to or arrival all come out as 0, which
// releases the button.
void ScriptedHuntTouches::walkStep() {
    const auto& ship = _hunt->_level ? _hunt->_level->_ship : nullptr;
    int wanted = 0;
    if (_walkFramesLeft > 0 && _hunt->_player && (!_walkToHook || (ship && ship->_hook))) {
        // Level pixels: the hook's body is where it hangs.
        const b2Body* hook = _walkToHook ? ship->_hook->_body : nullptr;
        const float targetX = !_walkToHook ? _walkTargetX
                              : hook       ? Box2dHelper::toPixels(hook->GetPosition()).x
                                           : ship->position().x;
        const float dx = targetX - _hunt->_player->position().x;
        // Let go early enough for the player to come to a stop there.
        const b2Body* body = _hunt->_player->_body;
        // The stopping distance grows with speed: at a velocity of 5 it is 5 * 32 / 60 * 6 = 16
        // pixels, so the button is let go within 12 + 16 = 28 pixels of the target.
        const float slide = body ? std::fabs(body->GetLinearVelocity().x) * 32 / 60 * kBrakingFrames : 0;
        if (std::fabs(dx) > kUnderHookPoints + slide) wanted = dx > 0 ? 1 : -1;
    }
    // Arrival ends the walk for good; a hook that moves off afterwards is not followed.
    if (wanted == 0) _walkFramesLeft = 0;
    if (wanted == _walkButton) return;
    Controls& controls = *_hunt->_controls;
    // Both buttons share one finger, so a change of direction must lift it from the old button
    // before pressing the new one.
    if (_walkButton != 0) {
        forward(Up, kWalkFinger, centreInView(_walkButton < 0 ? controls._leftButtonRect : controls._rightButtonRect));
    }
    _walkButton = wanted;
    if (_walkButton != 0) {
        forward(Down, kWalkFinger,
                centreInView(_walkButton < 0 ? controls._leftButtonRect : controls._rightButtonRect));
    }
}

void ScriptedHuntTouches::jumpWhenStuck() {
    // Stuck: hardly on from where he stood some frames ago, the button held all along.
    const float x = _hunt->_player ? _hunt->_player->position().x : 0;
    // Opens a new window by noting the position. The 20th call of the window compares with it, and
    // less than 8 pixels of progress triggers a jump, unless a jump press is still held.
    if (_walkButton == 0 || _walkStuckFrames == 0) {
        _walkLastX = x;
        _walkStuckFrames = _walkButton != 0 ? 1 : 0;
        return;
    }
    if (++_walkStuckFrames < kStuckFrames) return;
    _walkStuckFrames = 0;
    if (std::fabs(x - _walkLastX) < kStuckPoints && _jumpPress.framesLeft == 0) {
        _jumpPress.press(_hunt->_controls->_jumpButtonRect, kJumpHoldFrames);
    }
}

std::shared_ptr<ScriptedHuntTouches> ScriptedHuntTouches::forHunt(GameScene& hunt) {
    // A hunt that has gone took its child along: the next hunt gets a new adapter.
    std::shared_ptr<ScriptedHuntTouches>& current = currentAdapter();
    // The parent link tells whether the kept adapter belongs to this hunt. A new one starts with
    // no fingers, presses or walk carried over.
    if (current && current->parent() == &hunt) return current;
    current = gn_vantic_allocator<ScriptedHuntTouches>::alloc();
    if (!current->init()) {
        current.reset();
        return {};
    }
    current->_hunt = &hunt;
    hunt.addChild(current.get());
    current->scheduleFrameUpdate();
    return current;
}

// A finger's role is fixed where it goes down. On a screen 480 wide, x below 120 holds left, above
// 360 holds right, and the rest may become a tap.
void ScriptedHuntTouches::huntTouch(int phase, int id, const engine::Vec2& view) {
    const engine::Vec2 design = engine::Director::shared().viewToDesign(view);
    const float width = HardwareDetection::realWinSize().width;
    Controls& controls = *_hunt->_controls;
    switch (phase) {
    case Down:
        if (design.x < width / 4 || design.x > width * 3 / 4) {
            const engine::Vec2 button =
                centreInView(design.x < width / 4 ? controls._leftButtonRect : controls._rightButtonRect);
            _heldButtons[id] = button;
            forward(Down, id, button);
        } else {
            _taps[id] = design;
        }
        break;
    case Move:
        if (_taps.count(id)) _taps[id] = design;
        break;
    default: {
        auto held = _heldButtons.find(id);
        if (held != _heldButtons.end()) {
            // Lifted at the button's centre stored at the press, not where the finger is now, so
            // that the release lands on the button even if the finger has slid away.
            forward(phase == Up ? Up : Cancel, id, held->second);
            _heldButtons.erase(held);
            break;
        }
        auto tap = _taps.find(id);
        if (tap == _taps.end()) break;
        const engine::Vec2 at = phase == Up ? design : tap->second;
        _taps.erase(tap);
        // A tap acts where the finger lifts, after any moves; a cancelled one is dropped without a
        // shot.
        if (phase == Up) tapAt(at);
        break;
    }
    }
}

void ScriptedHuntTouches::tapAt(const engine::Vec2& design) {
    Player& player = *_hunt->_player;
    const engine::Vec2 onScreen = player.toWorld(engine::Vec2(0, 0));
    if (onScreen.distance(design) < kOnPlayerPoints) {
        _baitPress.press(_hunt->_controls->_baitButtonRect, kBaitHoldFrames);
        return;
    }
    shootAt(design);
}

void ScriptedHuntTouches::shootAt(const engine::Vec2& design) {
    Player& player = *_hunt->_player;
    Controls& controls = *_hunt->_controls;
    const engine::Vec2 from = player.toWorld(engine::Vec2(0, 0));
    const bool right = design.x >= from.x;
    player.updateMovingDirectionInstantlyToRight(right);
    // The angle is measured from the facing direction, hence the absolute x distance and the turn
    // made first. A target 100 left and 100 up gives 45 degrees, not 135, and the result stays
    // within -90 to 90.
    _shotAngle = std::atan2(design.y - from.y, std::fabs(design.x - from.x)) * kDegreesPerRadian;
    _shotPress.press(controls._shootButtonRect, kShotHoldFrames);
}

void ScriptedHuntTouches::TimedPress::press(const engine::Rect& button, int frames) {
    // A press still held is lifted first, at its old point, so the dispatcher gets a matching end
    // for each begin of this finger.
    if (framesLeft > 0) forward(Up, finger, view);
    view = centreInView(button);
    framesLeft = frames;
    forward(Down, finger, view);
}

void ScriptedHuntTouches::TimedPress::tick() {
    // Lifts exactly once, on the tick that brings the count to 0; an idle press stays at 0 and
    // sends nothing.
    if (framesLeft > 0 && --framesLeft == 0) forward(Up, finger, view);
}

void ScriptedHuntTouches::update(float) {
    if (!_hunt->_controls) return;
    // The second condition lets a walk whose frames have run out still reach walkStep, which
    // releases the button.
    if (_walkFramesLeft > 0 || _walkButton != 0) {
        if (_walkFramesLeft > 0) --_walkFramesLeft;
        walkStep();
        if (_walkJumps) jumpWhenStuck();
    }
    if (_shotWaitFramesLeft > 0 && --_shotWaitFramesLeft > 0) tryShotAtNearestZombie();
    _jumpPress.tick();
    _baitPress.tick();
    if (_shotPress.framesLeft <= 0) return;
    // The aim holds while the button is held, against the controls' own choice of angle.
    Controls& controls = *_hunt->_controls;
    // Set before the tick, because the last tick lifts the shoot button and the shot must leave at
    // this angle.
    controls._gunAngle = _shotAngle;
    controls._gunAngleHoldFrames = 2;
    _shotPress.tick();
}
