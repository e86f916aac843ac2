#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <vector>

class CatchDataNode;
class Player;

// The hovering cage ship of a hunt (least form: the player it follows, its pause and its queue of catches).
class CageShip : public GNBase<engine::Sprite> {
public:
    static std::shared_ptr<CageShip> create();

    void updatePlayerToFollow(const std::shared_ptr<Player>& player) { _player = player; }
    std::shared_ptr<Player> playerToFollow() const { return _player.lock(); }
    // Queues the record of one catch; the ship handles its catches in order.
    void addCatchData(const std::shared_ptr<CatchDataNode>& data) {
        if (data) _catchData.push_back(data);
    }
    const std::vector<std::shared_ptr<CatchDataNode>>& catchData() const { return _catchData; }
    virtual void gamePaused() { pause(); }
    virtual void gameResumed() { resume(); }

    std::string typeName() const override { return "CageShip"; }

private:
    std::weak_ptr<Player> _player;
    std::vector<std::shared_ptr<CatchDataNode>> _catchData;
};
