#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"
#include "frontend/SlotItem.h"
#include "frontend/SlotMachineLight.h"
#include "frontend/SlotPrizeInfo.h"

#include <memory>
#include <string>
#include <vector>

// One reel: a strip of 20 symbols that spins, slows and settles on the prize fixed before the spin, then locks
// (its lock light on, the prize glowing). Motion is counted in frames: speeds are pixels per frame at 60 frames a
// second, whatever the frame's delta.
class SlotRoll : public GNBase<engine::Node> {
public:
    static constexpr float kSpacing = 90;       // pixels between symbols
    static constexpr float kMaxSpeed = 30;      // pixels per frame
    static constexpr float kAcceleration = 1.5f; // per frame while rolling
    static constexpr float kDeceleration = 0.25f;
    static constexpr float kMinSpeed = 3;

    static std::shared_ptr<SlotRoll> createWithPrize(const std::shared_ptr<SlotPrizeInfo>& prize,
                                                     const std::shared_ptr<SlotMachineLight>& lockLight);
    bool initWithPrize(const std::shared_ptr<SlotPrizeInfo>& prize, const std::shared_ptr<SlotMachineLight>& lockLight);

    void startRolling() { _rolling = true; }
    // Takes effect at the next wrap: the reel then slows onto its prize.
    void stopRolling() { _stopRequested = true; }
    // Seconds a reel with more symbols would need longer (0 with the usual eight).
    float addedSpinTime() const { return _addedSpinTime; }
    // Empty once the prize symbol has left the reel.
    std::shared_ptr<SlotPrizeInfo> getPrizeInfo() const;
    void highlightPrize();
    // The prize symbol, ready to fly, given up by the reel; empty for no win (the reel keeps it).
    std::shared_ptr<SlotItem> getAndPreparePrizeItemForTween();
    void stopAnimations();
    void rollEnded();
    void playStopSound();

    void update(float dt) override;
    std::string typeName() const override { return "SlotRoll"; }

    bool isRolling() const { return _rolling; }
    bool isDecelerating() const { return _decelerating; }
    bool hasEnded() const { return _ended; }
    float speed() const { return _speed; }
    const std::shared_ptr<engine::Node>& strip() const { return _strip; }
    const std::vector<std::shared_ptr<SlotItem>>& items() const { return _items; }
    const std::shared_ptr<SlotItem>& prizeItem() const { return _prizeItem; }
    const std::shared_ptr<SlotMachineLight>& lockLight() const { return _lockLight; }
    float stopPoint() const { return _stopPoint; }

protected:
    SlotRoll() = default;
    virtual std::shared_ptr<SlotItem> _createItem(const std::shared_ptr<SlotPrizeInfo>& prize) const;
    // A blank, start or filler record of the reel's record class.
    virtual std::shared_ptr<SlotPrizeInfo> _fillerRecord(int type) const;
    // A prize shown above and below the start and the stop point, drawn by the reel's machine.
    virtual std::shared_ptr<SlotPrizeInfo> _displayPrize() const;

private:
    void _settle();
    void _updateItems();

    float _speed = 0;
    bool _rolling = false, _decelerating = false, _stopRequested = false, _ended = false;
    std::shared_ptr<engine::Node> _strip;
    std::vector<std::shared_ptr<SlotItem>> _items; // index 0 at the bottom
    std::shared_ptr<SlotItem> _prizeItem;
    std::shared_ptr<SlotMachineLight> _lockLight;
    int _symbolCount = 8;
    float _wrapPoint = 0, _wrapJump = 0, _stopPoint = 0, _addedSpinTime = 0;
};

// The mini game's reel: the same reel, its display symbols drawn with the mini game's odds.
class MiniGameSlotRoll : public SlotRoll {
public:
    static std::shared_ptr<MiniGameSlotRoll> createWithPrize(const std::shared_ptr<MiniGameSlotPrizeInfo>& prize,
                                                             const std::shared_ptr<MiniGameSlotMachineLight>& lockLight);
    std::string typeName() const override { return "MiniGameSlotRoll"; }

protected:
    MiniGameSlotRoll() = default;
    std::shared_ptr<SlotItem> _createItem(const std::shared_ptr<SlotPrizeInfo>& prize) const override;
    std::shared_ptr<SlotPrizeInfo> _fillerRecord(int type) const override;
    std::shared_ptr<SlotPrizeInfo> _displayPrize() const override;
};
