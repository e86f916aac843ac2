#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <string>
#include <vector>

// The armour dots over an armoured zombie: one dot per armour point, or per two for strong armour, in centred rows
// of three or four. The hunt scene makes the bar, the zombie fills it and takes dots away as its armour breaks.
class HealthBar : public GNBase<engine::Sprite> {
public:
    static std::shared_ptr<HealthBar> create();
    bool init() override;

    // Once per bar; red for a boss.
    void createHealhBarWithMaxHealth(int maxHealth, bool red);
    // Dots above the health shrink away and never come back.
    void updateCurrentHealthWithHealth(int health);
    // Once: the bar leaves its parent; later calls change nothing.
    void removeHealthBar();

    bool _redDots = false;
    bool _barCreated = false;
    bool _twoPointsPerDot = false;
    int _currentHealth = 0;
    // The coloured dots still standing, in the order built.
    std::vector<std::shared_ptr<engine::Sprite>> _healthDots;
    bool _barRemoved = false;

    std::string typeName() const override { return "HealthBar"; }

protected:
    HealthBar() = default;
};
