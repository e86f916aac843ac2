#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <memory>

class ProgressBarController;

// A stats bar of the shop: a bright front fill over a darker back fill, which shows only where it is longer, under a
// shine. Ratios are of the full width (144 points).
class StatsProgressBar : public GNBase<engine::Sprite> {
public:
    static constexpr float kBarWidth = 144;
    static constexpr float kTweenSeconds = 0.2f;

    static std::shared_ptr<StatsProgressBar> createWithRatio(float frontTarget, float backTarget, float frontStart,
                                                             float backStart);
    ~StatsProgressBar() override;
    bool init() override;
    // The fills start at their start ratios; the front grows in 0.2 s, then the back in the next 0.2 s.
    virtual bool initWithRatio(float frontTarget, float backTarget, float frontStart, float backStart);
    void createProgressBars();

    std::string typeName() const override { return "StatsProgressBar"; }
    const std::shared_ptr<ProgressBarController>& frontFill() const { return _frontFill; }
    const std::shared_ptr<ProgressBarController>& backFill() const { return _backFill; }
    float barWidth() const { return _barWidth; }

protected:
    StatsProgressBar() = default;

private:
    std::shared_ptr<ProgressBarController> _createFill(const engine::Color3B& colour, uint8_t opacity);

    float _barWidth = 0;
    std::shared_ptr<ProgressBarController> _frontFill;
    std::shared_ptr<ProgressBarController> _backFill;
};
