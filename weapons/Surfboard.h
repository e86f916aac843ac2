#pragma once

#include "weapons/GraphicItem.h"

enum SurfboardTypes : int {
    SurfboardTypeBoard = 0, // a surfboard or skis
    SurfboardTypeShield = 1, // a boss zombie's shield
};

// A board, skis or shield that a zombie carries: solid only for the player and projectiles while carried, it
// jolts when harpooned, and once dropped it falls to the ground and goes 80 frames later.
class Surfboard : public GraphicItem {
public:
    // Always returns the board; without a world or sprite it has no body.
    static std::shared_ptr<Surfboard> createWithWorld(b2World* world, const std::shared_ptr<engine::Sprite>& sprite,
                                                      const engine::Vec2& position, float angle, SurfboardTypes type);
    bool initWithWorld(b2World* world, const std::shared_ptr<engine::Sprite>& sprite, const engine::Vec2& position,
                       float angle, SurfboardTypes type);

    void update(float dt) override;
    // Carried items are never finished by landing.
    void groundHit() override {}

    void surfboardDropped();
    void zombieEscapedLevel() { _isFinished = true; }
    void hitWithHarpoon() { _hitRecoil = 1; }

    bool _isDropped = false;
    float _dropTimer = 0;
    float _hitRecoil = 0;

    std::string typeName() const override { return "Surfboard"; }

protected:
    BodyKind bodyKind() const override { return BodyKind::Surfboard; }
};
