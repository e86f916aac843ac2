#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <vector>

// A row of level stars, 16 points apart and centred on the bar's origin: the first `level` are full.
class UpgradeProgressBar : public GNBase<engine::Sprite> {
public:
    static constexpr float kStarSpacing = 16;

    // The float plays no part in the layout.
    static std::shared_ptr<UpgradeProgressBar> createWithCurrentLevel(int currentLevel, int maxLevel, float unused);
    ~UpgradeProgressBar() override;
    bool init() override;
    virtual bool initWithCurrentLevel(int currentLevel, int maxLevel, float unused);

    // Shows the first min(level, maximum) full stars; a negative level shows none.
    void updateCurrentLevel(int level);

    std::string typeName() const override { return "UpgradeProgressBar"; }
    const std::vector<std::shared_ptr<engine::Sprite>>& fullStars() const { return _fullStars; }
    int currentLevel() const { return _currentLevel; }
    int maxLevel() const { return _maxLevel; }

protected:
    UpgradeProgressBar() = default;

private:
    std::vector<std::shared_ptr<engine::Sprite>> _fullStars;
    int _currentLevel = 0;
    int _maxLevel = 0;
};
