#pragma once

#include "app/GNBase.h"
#include "engine/nodes/ProgressFill.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <string>

// The small bar under a search droid: how far its world's current search has come, filling left to right.
class DroidProgressBar : public GNBase<engine::Sprite> {
public:
    // Empty when the node cannot be made.
    static std::shared_ptr<DroidProgressBar> create();
    ~DroidProgressBar() override;

    // The fill at floor(ratio × 100) percent, kept to 0..100.
    void updateProgressWithRatio(float ratio);
    // Landed: the container hidden and the fill emptied; normal: the container shown.
    void updateToLandedState();
    void updateToNormalState();

    engine::Node* container() const { return _container; }
    engine::ProgressFill* fill() const { return _fill; }
    std::string typeName() const override { return "DroidProgressBar"; }

protected:
    DroidProgressBar() = default;

private:
    bool initBar();

    engine::Sprite* _container = nullptr;
    engine::ProgressFill* _fill = nullptr;
};
