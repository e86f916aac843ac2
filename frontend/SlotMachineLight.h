#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <string>

// A two-picture lamp of the slot machines: a sign light (blinking patterns set by the machine) or the lock light
// under a reel. The picture follows the on flag in the next frame; switched off, the lit picture fades over two
// frames (127, then 0) before it hides.
class SlotMachineLight : public GNBase<engine::Node> {
public:
    // isSignLight true: a sign light; false: a lock light.
    static std::shared_ptr<SlotMachineLight> createWithType(bool isSignLight);
    // A lock light.
    static std::shared_ptr<SlotMachineLight> create();
    bool initWithType(bool isSignLight);
    bool init() override;

    void turnOnLight() { _isOn = true; }
    void turnOffLight() { _isOn = false; }

    void update(float dt) override;
    std::string typeName() const override { return "SlotMachineLight"; }

    bool isSignLight() const { return _isSignLight; }
    bool isOn() const { return _isOn; }
    const std::shared_ptr<engine::Sprite>& onSprite() const { return _onSprite; }
    const std::shared_ptr<engine::Sprite>& offSprite() const { return _offSprite; }

protected:
    SlotMachineLight() = default;

private:
    bool _isSignLight = false;
    bool _isOn = false;
    int _fadeCounter = 0; // frames of after-glow left
    std::shared_ptr<engine::Sprite> _onSprite, _offSprite;
};

// The mini game's lamp: the same lamp under the mini game's name.
class MiniGameSlotMachineLight : public SlotMachineLight {
public:
    static std::shared_ptr<MiniGameSlotMachineLight> createWithType(bool isSignLight);
    static std::shared_ptr<MiniGameSlotMachineLight> create();
    std::string typeName() const override { return "MiniGameSlotMachineLight"; }

protected:
    MiniGameSlotMachineLight() = default;
};
