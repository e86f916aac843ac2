#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Node.h"

#include <map>
#include <memory>
#include <string>

class GameScene;

// How the desktop launcher's scripted touches play a hunt: a finger held in the left or right quarter of the
// screen holds that move button; a tap on the player throws a bait; a tap anywhere else turns the player towards
// it, aims there and fires (the shoot button held a moment, then released on it). Touches outside a hunt, and
// in a hunt whose controls take no input (a tutorial's talk, the intro, a popup over it), reach the engine
// unchanged. Points are the launcher's view pixels.
class ScriptedHuntTouches : public GNBase<engine::Node> {
public:
    enum Phase { Down = 0, Move = 1, Up = 2, Cancel = 3 };
    // Frames the shoot button stays held for a scripted shot; the aim is held as long.
    static constexpr int kShotHoldFrames = 20;
    // Frames the bait button stays held: the controls see a button only once a frame has passed with it down.
    static constexpr int kBaitHoldFrames = 2;
    // A tap this close to the player (design points) is on the player.
    static constexpr float kOnPlayerPoints = 60;

    // The hunt's controls take a finger; else it belongs to what covers them (a tutorial's talk, a popup).
    static bool controlsTakeTouches(const GameScene& hunt);
    // The running scene's touch, played by the hunt's rules while a hunt runs.
    static void touch(int phase, int id, const engine::Vec2& viewPoint);
    // A script cannot know where and when zombies come out: a shot as a tap on the free zombie nearest the player
    // would fire, once one rises from its hole within reach (waiting for at most `waitFrames`), and a walk (the move button held,
    // for up to `frames`) until the player stands under the ship's hook. Nothing outside a hunt or without such a
    // zombie in time.
    static void shootAtNearestZombie(int waitFrames);
    static void throwBait();
    // The jump button held as a finger would for a full jump.
    static void jump();
    static constexpr int kJumpHoldFrames = 12;
    static void walkUnderHook(int frames);
    // The same walk to a place of the level (its x in level pixels).
    static void walkTo(float levelX, int frames);
    // The same walk to stand `distance` short of the armed hole nearest the player, on his side of it (which holes
    // hold a zombie is drawn at the hunt's start), jumping whatever stops him on the way. Nothing without an armed
    // hole.
    static void walkToHole(float distance, int frames);
    // A scripted shot waits for a zombie this close to the player (level pixels): the harpoon's rope about reaches it.
    static constexpr float kShotReachPoints = 350;
    // The player counts as under the hook, or at the place, this close to its x (level pixels).
    static constexpr float kUnderHookPoints = 12;

    void update(float dt) override;
    std::string typeName() const override { return "ScriptedHuntTouches"; }

private:
    // A button the adapter holds with a finger of its own for some frames.
    struct TimedPress {
        explicit TimedPress(int fingerId) : finger(fingerId) {}
        const int finger;
        int framesLeft = 0;
        engine::Vec2 view;
        // Presses the button for `frames` frames, letting go first of a press still held.
        void press(const engine::Rect& button, int frames);
        // A frame on: lets go once the frames have run out.
        void tick();
    };

    // The hunt's own adapter, made on its first scripted touch.
    static std::shared_ptr<ScriptedHuntTouches> forHunt(GameScene& hunt);
    void huntTouch(int phase, int id, const engine::Vec2& viewPoint);
    void tapAt(const engine::Vec2& design);
    void shootAt(const engine::Vec2& design);
    void tryShotAtNearestZombie();
    void walkStep();
    void jumpWhenStuck();

    GameScene* _hunt = nullptr;
    // Fingers held on a move button: finger id -> the view point pressed instead.
    std::map<int, engine::Vec2> _heldButtons;
    // Fingers that may end as a tap: finger id -> where they are.
    std::map<int, engine::Vec2> _taps;
    // Finger ids the adapter presses with itself, clear of the script's own.
    TimedPress _baitPress{9001}, _shotPress{9002}, _jumpPress{9004};
    float _shotAngle = 0; // degrees above the facing direction
    int _shotWaitFramesLeft = 0;
    // The walk: frames left, the button held (0 none, -1 left, +1 right), and where to (the hook, or a level x).
    int _walkFramesLeft = 0;
    int _walkButton = 0;
    bool _walkToHook = true;
    float _walkTargetX = 0;
    // A walk to a hole jumps once the player has stood still for a while with the button held.
    bool _walkJumps = false;
    float _walkLastX = 0;
    int _walkStuckFrames = 0;
    static constexpr int kStuckFrames = 20;
    static constexpr float kStuckPoints = 8;
};
