#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

#include <box2d/box2d.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
class ShapeNode;
}

class Actor;
class Box2dParticle;
class Bullet;
class CatchIndicator;
class ChallengeIndicator;
class CoinCollectIndicator;
class Crosshair;
class HealthBar;
class GraphicItem;
class HitAnimation;
class LevelMaterialInfo;
class Zombie;

// The front render layer of a hunt: effects, smell puffs, game-space HUD items and the level's front decoration.
// One per hunt scene, reached through `sharedHolder()`; every gameplay subsystem asks it for effects and hands it
// sprites. Effects are fire-and-forget: what they make moves, fades and removes itself; the layer keeps only the
// hit flashes that follow an actor.
//
// Points are game-layer points; angles are radians unless named degrees. Random draws are rand() / 2^31.
// The operations are virtual so that a test can stand in for the layer.
class FrontGraphicsHolder : public GNBase<engine::Node>, public std::enable_shared_from_this<FrontGraphicsHolder> {
public:
    // z-orders inside the layer.
    static constexpr int kFrontUIZ = 1;
    static constexpr int kHealthBarZ = 2;
    static constexpr int kCatchIndicatorZ = 6;
    static constexpr int kCoinIndicatorZ = 8;
    static constexpr int kFrontSpriteZ = 20;
    static constexpr int kCrosshairZ = 100;
    static constexpr int kThrowIndicatorZ = 1000;
    static constexpr int kThrowIndicatorCount = 13;

    // --- construction and lifecycle --------------------------------------------------------------------------------
    // The hunt scene's layer; it becomes the shared one. Empty when init fails.
    static std::shared_ptr<FrontGraphicsHolder> createWithWorld(b2World* world);
    bool initWithWorld(b2World* world);
    // A layer without a world.
    static std::shared_ptr<FrontGraphicsHolder> create();
    // Makes this layer the shared one, builds its children and reads the current level's water.
    bool init() override;
    // The running hunt's layer; when none is registered, a new one without a world (and without a parent).
    static std::shared_ptr<FrontGraphicsHolder> sharedHolder();
    // The hunt scene's destructor: cleans the renderer and forgets the shared layer, when it is the scene's own
    // (null: whichever is registered).
    static void gameSceneRemoved(const FrontGraphicsHolder* holder = nullptr);
    ~FrontGraphicsHolder() override;

    // --- items and level set-up ------------------------------------------------------------------------------------
    void addBatchNodeItem(const std::shared_ptr<engine::Node>& node);
    void addBatchNodeItem(const std::shared_ptr<engine::Node>& node, int z);
    void removeBatchItem(const std::shared_ptr<engine::Node>& node);
    virtual void addGraphicItem(const std::shared_ptr<GraphicItem>& item);
    void addLevelBatchNodeItem(const std::shared_ptr<engine::Node>& node);
    void addLevelBatchNodeItem(const std::shared_ptr<engine::Node>& node, int z);
    void removeLevelBatchItem(const std::shared_ptr<engine::Node>& node);
    // Pictures above the actors that live in game space (spawn-point indicators, challenge pointers).
    virtual void addFrontUIItem(const std::shared_ptr<engine::Node>& node);
    void addFrontSprite(const std::shared_ptr<engine::Node>& sprite);
    // The player's aiming crosshair, hidden, over everything of the layer but the throw arc. The flag is the
    // touch-steering switch, which the crosshair reads itself. Empty when it cannot be made.
    std::shared_ptr<Crosshair> createCrosshair(bool touchSteering);
    // An empty armour bar in the layer; the zombie it is linked to builds its dots.
    std::shared_ptr<HealthBar> addHealthBar();
    std::shared_ptr<engine::Sprite> addFrontSpriteWithSpriteName(const std::string& name, const engine::Vec2& point);
    // Only a direct child of the layer.
    void removeItem(const std::shared_ptr<engine::Node>& node);
    // Empty until the catching level configures it.
    std::shared_ptr<engine::Node> levelFrontGraphicsBatchNode() const { return _levelFrontGraphicsBatchNode; }
    // A new plain node for the level's front sprites and draw nodes; the file name is not used.
    void configureLevelFrontGraphicsBatchNodeWithFileName(const std::string& fileName);
    void addSwampAreaWithRect(const engine::Rect& rect);
    void coinPickedUpAtPosition(const engine::Vec2&) {}

    // --- smell puffs and their glow --------------------------------------------------------------------------------
    // Strength 0 to 1; a bait puff when isBait, else an edible item's.
    virtual void emitSmellFromPosition(const engine::Vec2& point, int baitId, float strength, bool isBait);
    virtual void updateBaitPosition(const engine::Vec2& point, int baitId);
    // Redraws the smell glow.
    void update(float dt) override;

    // --- hits ------------------------------------------------------------------------------------------------------
    // The impact effect of a projectile: kind 0 a level surface (by the bullet's surface material), 3 sparks;
    // angle in degrees. Ends with the bullet's own hit handling (twice for harpoons).
    virtual void bulletHit(int kind, const std::shared_ptr<Bullet>& bullet, const engine::Vec2& point, float angle,
                           const std::shared_ptr<Actor>& actor);
    virtual void addPlayerHitAnimationToPosition(const engine::Vec2& point, const std::shared_ptr<Actor>& actor);
    virtual void addZombieHitAnimation(int weapon, const engine::Vec2& point, float angle,
                                       const std::shared_ptr<Actor>& zombie, bool headShot);
    virtual void addBossZombieHitAnimation(const engine::Vec2& point, float angle, const std::shared_ptr<Actor>& boss);
    virtual void addLevelHazardHitAnimation(int weapon, const engine::Vec2& point);
    virtual void addSurfboardHitAnimationToPoint(const engine::Vec2& point);
    void addHeadShotParticlesToPosition(const engine::Vec2& point);
    // Drops the flash from `_hitAnimations` and removes it from its parent.
    void hitSpriteRemoved(const std::shared_ptr<HitAnimation>& flash);
    // The actor left the game: its flashes stop following it.
    void actorRemoved(const std::shared_ptr<Actor>& actor);
    // The catch word of a catch group of that size, at z 6, following the zombie when one is given.
    std::shared_ptr<CatchIndicator> addCatchIndicatorWithCount(int count, const std::shared_ptr<Zombie>& zombie);
    // A catch of two or more scores a running multi-catch challenge and gathers the zombies' challenge icons.
    void checkMultiCatchChallengeAnimationFromZombies(std::vector<std::weak_ptr<Actor>> zombies);
    void showMultiCatchChallengeAnimationFromZombies(std::vector<std::weak_ptr<Actor>> zombies);
    // The muzzle particles of a fired gun; the int and the bool have no effect.
    virtual void shootBulletType(int weapon, const engine::Vec2& point, float angle, int team, bool flag);
    void shootBulletType(int weapon, const engine::Vec2& point, float angle, int team) {
        shootBulletType(weapon, point, angle, team, false);
    }

    // --- debug overlays --------------------------------------------------------------------------------------------
    void addDebugAreaToPosition(const engine::Vec2& point, const engine::Size& size, const engine::Color3B& colour);
    void addDebugAreaToPosition(const engine::Vec2& point, const engine::Size& size, const engine::Color3B& colour,
                                const std::string& caption);
    // A dot that goes after 2 s.
    void addDebugSpriteToPosition(const engine::Vec2& point);
    // A line ("laser.png" stretched between the points) that stays until someone removes it.
    std::shared_ptr<engine::Sprite> addDebugLineFromPosition(const engine::Vec2& from, const engine::Vec2& to);
    // The same line, gone after 0.015 s when quick, else after 1 s.
    void addDebugLineFromPosition(const engine::Vec2& from, const engine::Vec2& to, bool quick);
    void ricochetAnimationFinished(const std::shared_ptr<engine::Node>& sprite);
    void debugSpriteFaded(const std::shared_ptr<engine::Node>& sprite);

    // --- ground: footsteps and splashes ----------------------------------------------------------------------------
    // One footstep of an `ActorTemplates` body on a `LevelMaterialTypes` material; the second argument is ignored.
    virtual void addWalkSplashToPosition(const engine::Vec2& point, float ignored, int actorTemplate, int material);
    // Four footsteps at once.
    virtual void addLandingSplashToPosition(const engine::Vec2& point, float ignored, int actorTemplate, int material);
    void addGroundSplashAtPosition(const engine::Vec2& point, float angle, bool big);
    void addGroundSplashAtPosition(const engine::Vec2& point, float angle) { addGroundSplashAtPosition(point, angle, false); }
    void addSnowSplashAtPosition(const engine::Vec2& point, bool ignored);
    virtual void addSparklesAtPosition(const engine::Vec2& point, float angle);
    virtual void addWoodSplintersAtPosition(const engine::Vec2& point, float angle);

    // --- explosions, debris and breakables -------------------------------------------------------------------------
    void addExplosionGraphicsWithPosition(const engine::Vec2& point);
    void addPlutoniumExplosionGraphicsWithPosition(const engine::Vec2& point);
    virtual void addBalloonPopToPosition(const engine::Vec2& point);
    // An `ArmorTypes` set of a `ZombieIds` zombie breaks.
    void addBeakingArmorToPosition(const engine::Vec2& point, int armorType, int zombieId);
    void addBeakingWingsToPosition(const engine::Vec2& point);
    // A `SpawnPositionTypes` object breaks.
    void addBreakingSpawnObjectParticlesToPosition(const engine::Vec2& point, int spawnPositionType);
    void addUmbrellaToPosition(const engine::Vec2& point, const std::shared_ptr<engine::Sprite>& sprite);
    void addHalloweenMaskToPosition(const engine::Vec2& point, const std::shared_ptr<engine::Sprite>& sprite,
                                    bool flipped);
    void addBaitEatingParticlesToPosition(const engine::Vec2& point);
    // A trap broke: nothing to show.
    void addBreakingTapParticlesToPosition(const engine::Vec2&, int) {}

    // --- water, air and exhaust ------------------------------------------------------------------------------------
    virtual void addPoppingBigBubbleAnimationToPosition(const engine::Vec2& point);
    // False (nothing made) more than 20 points below the water line.
    bool addPoppingBubbleAnimationToPosition(const engine::Vec2& point, float scale);
    void addBreathingBubble(const engine::Vec2& point);
    void createBurpBubbles(const engine::Vec2& point);
    void shootBubbles(const engine::Vec2& point, float angle);
    // Angle in degrees (the emitter's rotation); velocity in points per frame.
    void createJetPackBubbles(const engine::Vec2& point, float angle, int count, const engine::Vec2& velocity);
    // Strength 0 to 1.
    void addWaterSplashParticles(const engine::Vec2& point, float strength);
    // Size 1 the small splash, any other the big one.
    virtual void addZombieSpawnAreaSplashToPoint(const engine::Vec2& point, int size);
    // The caller keeps the flake.
    std::shared_ptr<Box2dParticle> addSnowFlakeToPosition(const engine::Vec2& point);
    // Angles in degrees (the emitter's rotation); velocities in points per frame.
    void addMotorCloudToPosition(const engine::Vec2& point, float angle, const engine::Vec2& velocity, bool driftFlag);
    void addRocketRingToPosition(const engine::Vec2& point, float angle, const engine::Vec2& velocity, bool flag);
    void addRocketParticlesToPosition(const engine::Vec2& point, float angle, const engine::Vec2& velocity);
    void createPlutoniumParticle(const engine::Vec2& point, float angle, const engine::Vec2& velocity);

    // --- coins and challenge pointers ------------------------------------------------------------------------------
    // The new coin indicator, or empty when the value went to the one collecting now.
    std::shared_ptr<CoinCollectIndicator> coinCollectedWithValue(int value);
    void coinCollecDelayFinished() { _coinCollectIndicator.reset(); }
    // Icons that earned a challenge point and fly to the HUD's challenge bar; the controls take them from the list.
    void addChallengeIndicatorForHud(const std::shared_ptr<ChallengeIndicator>& icon);
    std::vector<std::shared_ptr<ChallengeIndicator>>& hudChallengeIndicators() { return _hudChallengeIndicators; }

    std::string typeName() const override { return "FrontGraphicsHolder"; }

    // --- members (public: the level, the player and the controls read and write them) -----------------------------
    b2World* _world = nullptr; // not owned; null for a layer made by create()
    std::shared_ptr<engine::Node> _levelFrontGraphicsBatchNode;
    std::shared_ptr<engine::Node> _batchNode;
    std::shared_ptr<engine::Node> _frontUINode;
    std::shared_ptr<engine::Node> _smellNode;
    std::shared_ptr<engine::ShapeNode> _smellDrawNode;
    bool _hasWaterLevel = false;
    float _waterLevel = 0; // y of the water surface
    std::vector<std::shared_ptr<LevelMaterialInfo>> _swampAreas;
    std::shared_ptr<CoinCollectIndicator> _coinCollectIndicator;
    std::vector<std::shared_ptr<HitAnimation>> _hitAnimations;
    bool _lastStepWasLeftFoot = false;
    std::vector<std::shared_ptr<ChallengeIndicator>> _hudChallengeIndicators;
    std::vector<std::shared_ptr<engine::Sprite>> _throwIndicators;
    std::shared_ptr<engine::Sprite> _throwIndicatorContainer;

    static std::shared_ptr<FrontGraphicsHolder> _sharedHolder;

private:
    // A particle with the layer's world and water, added to `_batchNode`; empty when it cannot be made.
    std::shared_ptr<Box2dParticle> _particle(int kind, const engine::Vec2& point, const engine::Vec2& velocity,
                                             const engine::Vec2& acceleration, float life, float drag, float bounce);
    // A loose piece of debris with the layer's fixed values, added to `_batchNode`; empty when it cannot be made.
    std::shared_ptr<GraphicItem> _debris(const std::shared_ptr<engine::Sprite>& sprite, const engine::Vec2& bodyScale,
                 const engine::Vec2& point, float angle, const b2Vec2& velocity, float spin);
    void _debris(const std::string& frame, const engine::Vec2& point, float angle, const b2Vec2& velocity, float spin);
    void _flash(int type, const engine::Vec2& point, float startScale, const std::shared_ptr<Actor>& actor,
                float delay, float fadeTime, float scaleTime, float targetScale, bool tracked, float startDelay = 0,
                uint8_t opacity = 255);
    void _explosion(const engine::Vec2& point, bool plutonium);
    void _removeLater(const std::shared_ptr<engine::Node>& node, const char* keyFormat, float delay);

    // Rectangles of the smell glow, kept from frame to frame.
    std::vector<engine::Rect> _glowRects;
    // Makes the keys of the debug overlays' timers unique within the layer.
    unsigned _timerCounter = 0;
};
