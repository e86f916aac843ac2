#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"

#include <array>
#include <cstddef>
#include <memory>

namespace engine {
class Touch;
}
class GNButtonData;

// What a screen keeps for one finger: where the touch began and is now, its recent points with the time of the
// last one, and what it is on. Owners read and write the fields directly; points are in the screen's world space.
class TouchPointInfo : public GNBase<engine::Node> {
public:
    // The newest points kept after each save.
    static constexpr std::size_t kHistoryLength = 14;

    // Start and current point p, a history of one point p, the save time now. Empty when the node cannot be made.
    static std::shared_ptr<TouchPointInfo> create(const engine::Vec2& point);

    // Appends the current point to the history (dropping the oldest beyond 14) and stamps the time. Owners call
    // it on each move before they overwrite currentPoint, so the history ends with the previous position.
    void saveLastPoint();
    // The movement over the last n points, the current one included: currentPoint minus the point n - 1 saves
    // back, or minus the second-oldest stored one when fewer are stored (the oldest is never used). (0, 0) while
    // fewer than two points are stored or n is below 2. Callers pass 2 (the newest step) or 4 (a fling).
    engine::Vec2 differenceFromOldPoints(int n) const;

    std::size_t historySize() const { return _historySize; }
    // Oldest first.
    const engine::Vec2& historyPoint(std::size_t index) const { return _pointHistory[index]; }

    std::string typeName() const override { return "TouchPointInfo"; }

    // The button the touch began on, set by the owner.
    std::shared_ptr<GNButtonData> touchButton;
    // What the touch began on, as the owner numbers it (1: outside a popup's frame; 2-6: a control zone).
    int touchTag = 0;
    engine::Vec2 startPoint;
    // Seconds of trusted time of the creation or the last save.
    double lastSaveTime = 0;
    // The beginning of this touch closed open hint bubbles.
    bool dismissedHintBubbles = false;
    // A list item under the touch, -1 for none.
    int touchItemId = -1;
    engine::Vec2 currentPoint;
    // The engine touch this record follows; owned by the engine.
    engine::Touch* engineTouch = nullptr;

protected:
    TouchPointInfo() = default;

private:
    // Oldest first; fixed room so that a drag saves without allocating.
    std::array<engine::Vec2, kHistoryLength> _pointHistory{};
    std::size_t _historySize = 0;
};
