#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Sprite.h"

#include <box2d/box2d.h>

#include <memory>

// The kinds of particle; each has its frames, scale, behaviour class and spin.
enum ParticleTypes : int {
    ParticleBloodDrop = 0,
    ParticleBloodDrop2 = 1,
    ParticleSpark = 2,
    ParticleSparkSmall = 3,
    ParticleSparkBig = 4,
    ParticleSparkSquare = 5,
    ParticleJetpackRing = 6,
    ParticleJetpackRingFaint = 7,
    ParticleSwampBubble = 8,
    ParticleSwampBubbleBig = 9,
    ParticleWood = 10,
    ParticleGround = 11,
    ParticleSwamp = 12,
    ParticleGunFlame = 13,
    ParticleGunFlameBig = 14,
    ParticleTeslaFlame = 15,
    ParticleTeslaFlameBig = 16,
    ParticleHarpoonFlame = 17,
    ParticleHarpoonFlameBig = 18,
    ParticleCoinSparkle = 19,
    ParticleCoinSparkle2 = 20,
    ParticleExplosionSmoke = 21,
    ParticleExplosionSmokeBig = 22,
    ParticlePlutoniumSmoke = 23,
    ParticlePlutoniumSmokeBig = 24,
    ParticleHeadshot = 25,
    ParticleSnowflake = 26,
    ParticleKioskSnowflake = 27,
    ParticleAirBubble = 28,
    ParticleAirBubbleBig = 29,
    ParticleWaterDrop = 30,
    ParticlePlutoniumZombie = 31,
};

// A sprite particle of small effects with no body of its own: it moves by its own velocity, gravity and damping
// and, given the hunt's world, bounces off ground, obstacles and (some kinds) actors found by one ray cast per
// frame. Velocities are pixels per frame, times seconds.
class Box2dParticle : public GNBase<engine::Sprite>, public std::enable_shared_from_this<Box2dParticle> {
public:
    // Empty when the kind's frame cannot be set. Bounce is the fraction of speed kept on a hit (0: stop).
    static std::shared_ptr<Box2dParticle> createWithWorld(b2World* world, ParticleTypes kind,
                                                          const engine::Vec2& position, const engine::Vec2& velocity,
                                                          const engine::Vec2& gravity, float lifeTime, float damping,
                                                          float bounce, bool waterAware, float waterLine);

    bool init() override;
    bool initWithWorld(b2World* world, ParticleTypes kind, const engine::Vec2& position, const engine::Vec2& velocity,
                       const engine::Vec2& gravity, float lifeTime, float damping, float bounce, bool waterAware,
                       float waterLine);

    // Starts a gust unless one is running.
    void addWindWithRatio(float strength, bool toRight);
    // Without a world the particle stops at this line (pixels).
    void addGroundPositionY(float y) { _groundY = y; }
    // Kept particles stay in their parent after finishing until their owner asks for removal.
    void setRemoveNow(bool removeNow) { _removeNow = removeNow; }
    void tryRemoveManually();
    void particleStopped();
    void fadeParticle();
    void update(float dt) override;

    int behaviourClass() const { return _class; }
    const engine::Vec2& velocity() const { return _velocity; }
    bool isStopped() const { return _stopped; }
    bool isFinished() const { return _finished; }
    // Drifting in a gust that `addWindWithRatio` started.
    bool isInGust() const { return _gustActive; }
    bool isKept() const { return _keep; }
    float lifeTime() const { return _life; }
    std::string typeName() const override { return "Box2dParticle"; }

private:
    void stop();
    void finish();
    void removeSelf();
    bool belowWater() const { return _waterAware && position().y < _waterLine; }

    b2World* _world = nullptr;
    bool _noCollision = true;
    int _kind = 0;
    int _class = 0;
    engine::Vec2 _velocity;
    engine::Vec2 _gravity;
    float _dampingX = 1, _dampingY = 1;
    float _life = 0;
    float _age = 0;
    float _bounce = 0;
    float _spinRange = 0, _spin = 0, _spinDamping = 1;
    bool _rotateToVelocity = false;
    float _initialScale = 1;
    float _growth = 0.01f;
    float _colourTime = 0.2f;
    float _opacityValue = 1; // classes 0 to 2
    float _fadeValue = 1;    // classes 3 and 4
    float _fadeStep = 0.1f;
    bool _fadeStarted = false;
    bool _waterAware = false;
    float _waterLine = 0;
    bool _white = true;
    bool _stopped = false, _finished = false, _keep = false, _removeNow = false;
    bool _hitsActors = false;
    bool _wind = false;
    float _windPhase = 0, _windRatio = 0;
    bool _gustRight = true, _gustActive = false;
    float _gustStrength = 0, _gustTimer = 0;
    bool _bubble = false, _popped = false, _sink = false;
    bool _fadeIn = false;
    float _fadeInTime = 0, _fadeInDuration = 0;
    float _groundY = 0;
};
