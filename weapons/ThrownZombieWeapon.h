#pragma once

#include "weapons/GraphicItem.h"

namespace engine {
class Label;
}

// What a zombie throws, and what the hunt throws for it.
enum ThrownWeaponTypes : int {
    ThrownWeaponTypeHammer = 0,
    ThrownWeaponTypeDynamite = 1,
    ThrownWeaponTypeSnowball = 2,
    ThrownWeaponTypeSceneDynamite = 3,
    ThrownWeaponTypeSilverware = 4,
    ThrownWeaponTypeJellyfish = 5,
    ThrownWeaponTypeBubble = 6,
};

// A weapon thrown at the player (hammer, snowball, silverware, dynamite): it stuns him once on a fast first hit;
// dynamite ignores contacts and burns its fuse down with a countdown and smoke, then explodes.
class ThrownZombieWeapon : public GraphicItem {
public:
    // Returns the weapon even when its second phase fails; it then has no body.
    static std::shared_ptr<ThrownZombieWeapon> createWithWorld(b2World* world, ThrownWeaponTypes kind,
                                                               const std::shared_ptr<engine::Sprite>& sprite,
                                                               const engine::Vec2& position, float angle,
                                                               const b2Vec2& velocity, float spin);
    bool initWithWorld(b2World* world, ThrownWeaponTypes kind, const std::shared_ptr<engine::Sprite>& sprite,
                       const engine::Vec2& position, float angle, const b2Vec2& velocity, float spin);

    void update(float dt) override;
    // Dynamite waits for its fuse.
    void groundHit() override;

    float _cordRestHeight = 0;
    std::shared_ptr<engine::Sprite> _cord;
    std::shared_ptr<engine::Sprite> _spark;
    engine::Vec2 _lastSmokePoint;
    std::shared_ptr<engine::Label> _countdownLabel;
    float _smokeTimer = 10;
    bool _hasHit = false;
    ThrownWeaponTypes _kind = ThrownWeaponTypeHammer;
    float _fuse = 120;

    std::string typeName() const override { return "ThrownZombieWeapon"; }

protected:
    BodyKind bodyKind() const override { return BodyKind::ThrownZombieWeapon; }

private:
    void lightFuse();
    void puffSmoke();
    bool _smokeStarted = false;
};
