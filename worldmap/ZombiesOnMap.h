#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <string>

// A world's free-zombie icon on the map's droid layer: every world has one, only the pending offer's shows.
class ZombiesOnMap : public GNBase<engine::Sprite>, public std::enable_shared_from_this<ZombiesOnMap> {
public:
    static std::shared_ptr<ZombiesOnMap> createWithPosition(const engine::Vec2& position, int theme);
    bool initWithPosition(const engine::Vec2& position, int theme);
    bool canBeClicked() const { return !_isHidden; }
    void hideItem();
    // Keeps lower icons in front, every fifth frame.
    void update(float dt) override;

    int theme() const { return _theme; }
    const std::shared_ptr<engine::Node>& labelNode() const { return _labelNode; }
    std::string typeName() const override { return "ZombiesOnMap"; }

protected:
    ZombiesOnMap() = default;

private:
    bool _isHidden = false;
    std::shared_ptr<engine::Sprite> _iconNode;
    std::shared_ptr<engine::Node> _labelNode;
    std::shared_ptr<engine::Sprite> _effectNode;
    int _theme = 6;
};
