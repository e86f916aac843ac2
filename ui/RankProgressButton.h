#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"

#include <memory>

class ButtonGraphics;
class GameDataForRankInfo;

// A button showing the badge of the player's current league rank, read once when it is built: owners build a new
// one to show a change, and handle its touches.
class RankProgressButton : public GNBase<engine::Node> {
public:
    static std::shared_ptr<RankProgressButton> create();
    bool init() override;
    std::string typeName() const override { return "RankProgressButton"; }

    const std::shared_ptr<ButtonGraphics>& button() const { return _button; }
    const std::shared_ptr<GameDataForRankInfo>& rankInfo() const { return _rankInfo; }

protected:
    RankProgressButton() = default;

private:
    std::shared_ptr<GameDataForRankInfo> _rankInfo;
    std::shared_ptr<ButtonGraphics> _button;
};
