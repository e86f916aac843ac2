#pragma once

#include "app/GNBase.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "gameplay/BodyHandle.h"

#include <box2d/box2d.h>

#include <memory>

class CatchLevel;
class ChallengeIndicator;
class PickableItemsInfo;

// The base of every loose sprite with a body of its own (debris, pickables, carried items, thrown weapons): keeps
// its graphic on the body, slows and tints it under water, turns water crossings into splash requests, carries an
// optional challenge icon, and is finished by landing, by a 300-frame timeout or by being picked up.
class GraphicItem : public GNBase<engine::Sprite>,
                    public engine::TweenDelegate,
                    public std::enable_shared_from_this<GraphicItem> {
public:
    // Angle in radians, velocities in m/s and rad/s, the water line in points. Bounce kind 2 makes it bouncy; the
    // circle flag gives it a point body; bait collision makes it meet what bait meets and keeps its node when
    // finished. Empty when the sprite's second phase fails.
    static std::shared_ptr<GraphicItem> createWithWorld(b2World* world, const std::shared_ptr<engine::Sprite>& sprite,
                                                        const engine::Vec2& bodyScale, const engine::Vec2& position,
                                                        float angle, const b2Vec2& linearVelocity,
                                                        float angularVelocity, float friction, int bounceKind,
                                                        bool circle, bool baitCollision, bool waterEnabled,
                                                        float waterLine);
    bool initWithWorld(b2World* world, const std::shared_ptr<engine::Sprite>& sprite, const engine::Vec2& bodyScale,
                       const engine::Vec2& position, float angle, const b2Vec2& linearVelocity, float angularVelocity,
                       float friction, int bounceKind, bool circle, bool baitCollision, bool waterEnabled,
                       float waterLine);

    bool init() override;
    void update(float dt) override;

    virtual void groundHit() { _isFinished = true; }
    virtual void removedFromGame() {}
    virtual void pickedUp() { _isFinished = true; }
    // 1: the contact lies more above or below the centre than beside it; 2 otherwise.
    virtual void bounce(int) {}
    void updateTweenAction(float, const std::string&) override {}
    void bounceFinished() { _isBouncing = false; }

    // The hunt's pass after each physics step: node on the body, the pending splash, and for a finished item the
    // explosion, the removal and the end of its body. The level may be null (no splash, no explosion).
    void runPhysicsStep(CatchLevel* level);
    // Destroys the body and takes it out of the body table; the one way an item's body leaves the world.
    void destroyBody();

    void addChallengeIndicator(bool active);
    void removeChallengeIndicator();
    void tweenChallengeIndicatorToHud();

    static b2Body* _b2BodyToWorld(b2World* world, const std::shared_ptr<engine::Sprite>& sprite,
                                  const engine::Vec2& bodyScale, float friction, int bounceKind, bool circle,
                                  bool baitCollision);
    // The bait's two-lobed body: damped, bouncy, meeting what bait meets.
    static b2Body* _brainBaitBodyToWorld(b2World* world, const std::shared_ptr<engine::Sprite>& sprite,
                                         const engine::Vec2& bodyScale);

    std::shared_ptr<ChallengeIndicator> _challengeIndicator;
    bool _waterEnabled = false;
    float _waterLevel = 0;
    bool _hasUpdated = false;
    bool _isUnderWater = false;
    float _savedAngularDamping = 0;
    float _savedLinearDamping = 0;
    bool _isBouncing = false;
    bool _splashesInWater = false;
    bool _keepsGraphicRotation = false;
    bool _isBouncy = false;
    bool _usesBaitCollision = false;
    bool _removeWhenFinished = false;
    float _age = 0;
    bool _explodesWhenFinished = false;
    std::shared_ptr<PickableItemsInfo> _pickableInfo;
    bool _splashPending = false;
    b2Vec2 _crossingVelocity{0, 0};
    bool _isFinished = false;
    engine::Vec2 _challengeIndicatorOffset;
    b2World* _world = nullptr;
    b2Body* _body = nullptr;
    std::shared_ptr<engine::Sprite> _graphic;

    std::string typeName() const override { return "GraphicItem"; }

protected:
    // Places the node and builds the ordinary body, registered in the world's body table under `bodyKind`.
    bool _createGraphicItemWithSprite(const std::shared_ptr<engine::Sprite>& sprite, const engine::Vec2& bodyScale,
                                      const engine::Vec2& position, float angle, const b2Vec2& linearVelocity,
                                      float angularVelocity, float friction, int bounceKind, bool circle,
                                      bool baitCollision);
    // Puts a body made by a subclass at the position and angle and registers it; false without a shared owner.
    bool adoptBody(b2Body* body, const engine::Vec2& position, float angle);
    virtual BodyKind bodyKind() const { return BodyKind::GraphicItem; }
    // The zombie-carried balloon finishes itself in the step once popped and let go.
    virtual void beforePhysicsStep() {}
    // Splash kind of a crossing: 2 for every item but the bait.
    virtual int splashKind() const { return 2; }

    BodyHandle _bodyHandle;
};
