#pragma once

#include "actors/Actor.h"
#include "actors/Zombie.h"
#include "app/EventListenerHandle.h"
#include "content/EquipmentIds.h"
#include "engine/base/Types.h"
#include "engine/nodes/Scene.h"
#include "gameplay/BodyTable.h"
#include "gameplay/HuntContactFilter.h"
#include "levels/CatchLevel.h"

#include <box2d/box2d.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
class LayerColor;
class Value;
} // namespace engine
class ActorBodyPart;
class BreakableSpawnObject;
class CameraHelper;
class CapturingNet;
class Bait;
class Bullet;
class GraphicItem;
class Trap;
class ContactListener;
class Controls;
class DebugScreen;
class FrontGraphicsHolder;
class GameLayer;
class GameplayPopup;
class LevelInfo;
class MiddleGraphicsHolder;
class Player;
class ZombieInfoForGameplay;

// The hunt: one per visit to a level, from the loader's change to scene 2 until the next scene change. It owns
// the physics world and everything built on it: the render layers, the catching level of the world's theme, the
// player, the controls, the contact listener, the camera and the popups. `init` builds the hunt in fixed steps;
// the listeners, the popups' ways out and the step (which runs the scene change a request flag asks for) do the
// rest. Everything runs on the game thread.
//
// Teardown deletes the world before the level, the actors and the layers are released: none of them may touch
// a body in its destructor.
class GameScene : public engine::Scene {
public:
    // The update's priority: before the engine's and the game's own nodes.
    static constexpr int kUpdatePriority = -1;
    // Gravity of the hunt, m/s².
    static constexpr float kGravity = -25;
    // Draw order in the scene.
    static constexpr int kDimLayerZ = 1;
    static constexpr int kPopupZ = 1;
    static constexpr int kDebugScreenZ = 1000;
    // Layers inside the middle holder.
    static constexpr int kPlayerLayer = 10;
    static constexpr int kCaughtActorLayer = 7;
    static constexpr int kZombieLayer = 11;
    static constexpr int kMountFrontLayer = 12;
    // Debug drawer flags: nothing, shapes and joints.
    static constexpr uint32_t kDebugDrawOff = 0;
    static constexpr uint32_t kDebugDrawShapesAndJoints = b2Draw::e_shapeBit | b2Draw::e_jointBit;

    GameScene();
    ~GameScene() override;

    // Builds the hunt; false (logged) when the level or the player cannot be made, and the loader drops the scene.
    bool init() override;
    // The per-frame step, nothing while paused: the players' input, one physics step, the work contacts asked
    // for, bodies onto their nodes, catches, camera and sound, a requested scene change, the frame counter and the
    // end of the hunt. `dt` (seconds) only times the freezer shot's homing.
    void update(float dt) override;
    // The engine's visit, then the physics debug drawing in the game layer's transform.
    void visit(engine::Renderer& renderer, const engine::Mat4& parentTransform, uint32_t flags) override;
    std::string typeName() const override { return "GameScene"; }

    int priority() const { return kUpdatePriority; }
    // The level's record; empty before the level exists.
    std::shared_ptr<LevelInfo> levelInfo() const;
    bool isBossLevel() const;
    engine::Size currentWindowSize() const;

    // --- player and level inventory (GameScenePlayer.cpp) -----------------------------------------------------------
    std::shared_ptr<Player> addPlayerWithCoords(const engine::Vec2& position, bool firstPlayer,
                                                const std::shared_ptr<Controls>& controls);

    // --- zombies and actor events (GameSceneZombies.cpp) ------------------------------------------------------------
    std::shared_ptr<Zombie> addZombieWithCoords(const engine::Vec2& position,
                                                std::shared_ptr<ZombieInfoForGameplay> zombieInfo);
    // "EVENT_ZOMBIE_SPAWNED": builds and starts the zombie the level asked for.
    void handleZombieSpawn(const CatchLevel::ZombieSpawnInfo& info);
    void switchActorContainer(const std::shared_ptr<Actor>& actor);
    void handleSwitchActorContainer(const Actor::ActorData& data);
    void actorMadeNoise(const Actor::ActorData& data);
    void zombieGotScared(const std::shared_ptr<Zombie>& zombie);
    // What the level throws for the zombie, by the kind of weapon in its hand.
    void zombieThrewWeapon(const Zombie::ThrownData& data);
    void playerUsedEquipment(EquipmentIds equipment);
    void playerShotLastHarpoon();
    // Coins by the zombie's cash value and, but on boss levels, a machine part.
    void dropItemsFromZombie(const std::shared_ptr<Zombie>& zombie);
    void playerSpawningFinished();
    void playerLeftLevel() {}
    // `DynamiteThrowTypes` of a throw at the player this far away (px); the middle range draws one of two arcs.
    static int dynamiteThrowType(bool noAim, float distance);
    // Coins of the value a zombie of this cash value drops: halves round away from zero.
    static int coinCountForCash(int cash, int coinValue);

    // --- pause, level end and leaving (GameScenePause.cpp) -----------------------------------------------------------
    void pauseGame();
    void resumeGame();
    void pauseButtonPressed(bool showPopup);
    void unPauseButtonPressed();
    void resumeButtonPressed();
    void pauseScreenAnimatedOut();
    void playerChangedWeapon(int weapon);
    void hideDimLayer();
    void prepareShowingEndingScreen();
    void showEndingScreenFromControls() { prepareShowingEndingScreen(); }
    void allZombiesCaughtFromTheLevel();
    void showEndingScreen();
    void plutoniumAddedToPlayer(int amount);
    void characterBubbleHidden();
    void playerLeftToMap();
    void playerLeftToNextLevel();
    void playerLeftToMapFromPopup();
    void playerLeftToMenuFromPopup();
    void playerLeftToKioskFromPopup();
    void playerRetriesLevel();
    void leaveToMap() { _leaveToMap = true; }
    void leaveToMenu() { _leaveToMenu = true; }
    void interstitialAdCheck();

    // --- debug hooks (GameSceneDebug.cpp) ----------------------------------------------------------------------------
    void debugScreenOpened();
    // The overlay's values: a value map.
    void debugSettingsAccepted(const engine::Value& values);
    void debugSettingsCanceled();
    void enableDebugDraw();
    void disableDebugDraw();
    void debugEndScreenAnimation();
    void cheatPerfectHunt();
    void debugRestartLevel() { _restartLevel = true; }

    // --- bullets in flight (GameSceneBullets.cpp) ---------------------------------------------------------------------
    // The body pass's work for one projectile that is not removed: wall bushes, splash, the rules of its kind (rope
    // retract and reel, darts, bomb net, tesla chain, freezer homing), sticking, the balloon lift and giving the
    // harpoon back. `dt` is the frame's seconds (the freezer's homing delay only). Every body it destroys leaves the
    // body table first, so a handle read earlier in the pass finds nothing.
    void updateBulletAfterStep(const std::shared_ptr<Bullet>& bullet, float dt);
    // The one way a projectile leaves the hunt; a removed rope shot is left alone, a missing body destroys nothing.
    void removeBullet(const std::shared_ptr<Bullet>& bullet, bool instantly);

    // --- catches, reeling in and lifting into the cage (GameSceneCatches.cpp) -----------------------------------------
    // A bomb shot whose flight has run out: the zombies within 100 px become one catch, the shot goes.
    void burstBombNet(const std::shared_ptr<Bullet>& bullet);
    // Once a frame for an immobilised or harpooned actor, from its main body part: the catch, its registration
    // (once per group), the ship's hook reeling it in and the lift of the whole group into the cage.
    void updateCatchOfHeldActor(const std::shared_ptr<Actor>& actor);

    // --- camera (GameSceneCamera.cpp) --------------------------------------------------------------------------------
    std::shared_ptr<CameraHelper> createCamera(bool bossLevel);
    // The point the view should aim at this frame (pixels x zoom); the scene passes (true, false).
    engine::Vec2 calculateCameraPosition(bool mainPlayer, bool swapLook);

    // --- the per-frame step (GameSceneStep.cpp; the actors' share in GameSceneActors.cpp) -------------------------
    // The physics step of a frame: seconds and iteration counts at a frame ratio (FPSManager::FPSRatio(), 1 at 60
    // frames a second), the counts rounded to the nearest whole number, halves away from zero.
    struct StepTiming {
        float seconds = 0;
        int velocityIterations = 0;
        int positionIterations = 0;
    };
    static StepTiming stepTimingForRatio(float ratio);
    // Ratio units after every zombie is caught or gone until the hunt ends by itself: a boss level; a level whose
    // player is below the leaderboard level or lost a zombie; a perfect hunt at or above it.
    static constexpr float kBossHuntEndFrames = 240;
    static constexpr float kHuntEndFrames = 180;
    static constexpr float kPerfectHuntEndFrames = 410;
    // Where a spawn object puts the zombies it held (px from its x): one in the middle, more 30 px apart.
    static float spawnedZombieX(float objectX, std::size_t count, std::size_t index);

    // The objects behind the world's bodies, emptied right after the world goes; declared first, so that it
    // outlives every member whose objects it may still be asked about.
    BodyTable _bodies;
    // --- members, in the order of the hunt's data model ---------------------------------------------------------------
    b2World* _world = nullptr;
    std::shared_ptr<engine::Node> _oneLinerEndingText;
    std::shared_ptr<engine::Node> _rankUpText;
    std::shared_ptr<GameLayer> _gameLayer;
    std::shared_ptr<MiddleGraphicsHolder> _middleGraphicsHolder;
    std::shared_ptr<FrontGraphicsHolder> _frontGraphicsHolder;
    b2Draw* _debugDraw = nullptr;
    std::shared_ptr<CatchLevel> _level;
    std::shared_ptr<Controls> _controls;
    engine::Vec2 _baseCameraAnchor;
    engine::Vec2 _cameraAnchor;
    float _topCameraAnchorY = 0;
    bool _leaveToNextLevel = false, _restartLevel = false, _harpoonCatchPending = false, _sceneChangeStarted = false,
         _leaveToMap = false, _leaveToMenu = false, _leaveToSettings = false, _leaveToKiosk = false,
         _huntFinished = false;
    bool _debugDrawEnabled = false;
    bool _hasWaterLine = false;
    float _waterLineY = 0; // px
    float _huntEndTimer = 0;
    bool _huntEndNoticed = false, _remainingItemsCollected = false, _perfectHuntChecked = false;
    std::shared_ptr<GameplayPopup> _pausePopup;
    std::shared_ptr<GameplayPopup> _endingPopup;
    std::shared_ptr<CameraHelper> _cameraHelper;
    bool _perfectHuntForRank = false;
    bool _rankCountsPerfectHunts = false;
    ContactListener* _contactListener = nullptr;
    HuntContactFilter _contactFilter;
    bool _paused = false;
    std::shared_ptr<Player> _player;
    std::shared_ptr<Player> _secondPlayer;
    std::vector<std::shared_ptr<Player>> _players;
    // Camera rules: blend 0..1 towards the secondary target (px); frames spent waiting on a bait.
    float _cameraBlendRatio = 0;
    engine::Vec2 _secondaryCameraTarget;
    int _baitWaitFrames = 0;
    std::shared_ptr<engine::LayerColor> _dimLayer;
    bool _endingScreenShown = false;
    std::shared_ptr<DebugScreen> _debugScreen;
    std::vector<EventListenerHandle> _listeners;
    std::vector<EventListenerHandle> _endingPopupListeners;
    std::vector<EventListenerHandle> _pausePopupListeners;

private:
    // --- stages of the step (GameSceneStep.cpp) ---
    void playersBeforeStep();
    void humanoidsBeforeStep(std::size_t count);
    void humanoidsAfterStep(std::size_t count);
    // One walk over the world's bodies; bodies destroyed on the way go after it.
    void runBodyPass(float dt);
    void updateTrapAfterStep(const std::shared_ptr<Trap>& trap);
    void updateGraphicItemAfterStep(const std::shared_ptr<GraphicItem>& item);
    void updateNetAfterStep(const std::shared_ptr<CapturingNet>& net);
    void updateSpawnObjectAfterStep(const std::shared_ptr<BreakableSpawnObject>& object);
    void updateCameraAfterStep();
    void updateSoundListener();
    // The change a leave request asks for, once per scene.
    void runRequestedSceneChange();
    // The end-of-hunt timer: true once the hunt is over.
    bool advanceHuntEndTimer(float ratio);
    void finishHunt();
    // --- actors after the step (GameSceneActors.cpp) ---
    void updateActorBodyPart(ActorBodyPart& part, b2Body* body);
    // The owner's work on its main body: false when the actor left play.
    bool updateActorAfterStep(const std::shared_ptr<Actor>& actor);
    void removeActorFromPlay(const std::shared_ptr<Actor>& actor);
    void putActorInShip(const std::shared_ptr<Actor>& actor);
    void attachHarpoonRope(Actor& actor);
    void attachHarpoonGrip(Actor& actor);
    void updateFreeActor(Actor& actor, float ratio);

    // A zombie escaped in this frame's body pass while escapes carry the boss's health over.
    bool _zombieEscapedThisFrame = false;

    void registerActorListeners(const std::shared_ptr<Actor>& actor, bool zombie);
    void startCamera();
    // The bait nearest to a point, nearer than 50,000 px (the first found on a tie); empty without one.
    static std::shared_ptr<Bait> nearestBait(const std::vector<std::shared_ptr<Bait>>& baits, const engine::Vec2& from);
    void configureCameraAnchors(int levelNumber);
};
