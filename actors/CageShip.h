#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <memory>

class Player;

// The hovering cage ship of a hunt (least form: the player it follows, and its pause).
class CageShip : public GNBase<engine::Sprite> {
public:
    static std::shared_ptr<CageShip> create();

    void updatePlayerToFollow(const std::shared_ptr<Player>& player) { _player = player; }
    std::shared_ptr<Player> playerToFollow() const { return _player.lock(); }
    virtual void gamePaused() { pause(); }
    virtual void gameResumed() { resume(); }

    std::string typeName() const override { return "CageShip"; }

private:
    std::weak_ptr<Player> _player;
};
