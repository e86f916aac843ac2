#pragma once

#include "engine/nodes/Node.h"

namespace engine {

class Sprite;

// Shows part of a sprite: a radial wedge (clockwise from 12 o'clock) or a bar growing from a midpoint along the
// change rate. Sized as its sprite.
class ProgressFill : public Node {
public:
    enum class Type { Radial, Bar };

    // Null without a sprite.
    static ProgressFill* create(Sprite* sprite);
    ~ProgressFill() override;
    virtual bool initWithSprite(Sprite* sprite);

    Sprite* sprite() const { return _sprite; }
    void setType(Type type) { _type = type; }
    Type type() const { return _type; }
    // 0-100, clamped.
    void setPercentage(float percentage);
    float percentage() const { return _percentage; }
    // Bar: where the bar starts, in the sprite's unit square; radial: the centre.
    void setMidpoint(const Vec2& midpoint) { _midpoint = midpoint; }
    const Vec2& midpoint() const { return _midpoint; }
    // Bar: which axes grow ((1, 0) horizontal, (0, 1) vertical).
    void setBarChangeRate(const Vec2& rate) { _changeRate = rate; }
    const Vec2& barChangeRate() const { return _changeRate; }
    // Radial: counter-clockwise instead.
    void setReverseDirection(bool reverse) { _reverse = reverse; }
    bool isReverseDirection() const { return _reverse; }

    // The shown part of a bar in the sprite's space.
    Rect barRect() const;

    void draw(Renderer& renderer, const Mat4& transform, uint32_t flags) override;
    std::string typeName() const override { return "ProgressFill"; }

private:
    Sprite* _sprite = nullptr;
    Type _type = Type::Radial;
    float _percentage = 0;
    Vec2 _midpoint{0.5f, 0.5f};
    Vec2 _changeRate{1, 1};
    bool _reverse = false;
};

} // namespace engine
