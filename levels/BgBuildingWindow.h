#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"
#include "levels/BgWindowTypes.h"

#include <memory>
#include <string>

// One lit or dark window of a house on the lagoon's horizon, with its blurred reflection in the water below. The
// reflection lives in a node of its own (the window-glow band), wobbles for ever and shows only while the window is
// lit; one window in five switches on and off now and then. The countdown is in frame-time units.
class BgBuildingWindow : public GNBase<engine::Sprite> {
public:
    // Empty when the engine sprite cannot be made. The reflection goes into `reflectionParent` at `reflectionAt`.
    static std::shared_ptr<BgBuildingWindow> createWithWindowType(BgWindowTypes type,
                                                                  const std::shared_ptr<engine::Node>& reflectionParent,
                                                                  const engine::Vec2& reflectionAt, bool mirrored);
    bool initWithWindowType(BgWindowTypes type, const std::shared_ptr<engine::Node>& reflectionParent,
                            const engine::Vec2& reflectionAt, bool mirrored);
    // The scheduled step: once the countdown runs out the window switches and a new countdown starts.
    void tryToChangeWindowGraphics();

    std::string typeName() const override { return "BgBuildingWindow"; }

    BgWindowTypes _windowType = BgWindowHouseOne;
    bool _changes = false;
    bool _isOn = false;
    std::string _offFrame, _onFrame, _reflectionFrame;
    std::shared_ptr<engine::Sprite> _window;
    // Null for a window that is dark for good.
    std::shared_ptr<engine::Sprite> _reflection;
    float _switchCountdown = 0;

private:
    void addReflection(engine::Node* parent, const engine::Vec2& at, float scale, bool mirrored);
};
