#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <string>

// The armour bar over an armoured zombie (least form: the values it shows, no dots yet). The hunt scene makes it,
// the zombie fills it with its armour points and takes them away as the armour is damaged.
class HealthBar : public GNBase<engine::Sprite> {
public:
    static std::shared_ptr<HealthBar> create();
    bool init() override;

    // Once per bar; red for a boss.
    void createHealhBarWithMaxHealth(int maxHealth, bool red);
    void updateCurrentHealthWithHealth(int health);
    // Once: the bar leaves its parent; later calls change nothing.
    void removeHealthBar();

    int _maxHealth = 0;
    int _currentHealth = 0;
    bool _redDots = false;
    bool _barCreated = false;
    bool _barRemoved = false;

    std::string typeName() const override { return "HealthBar"; }
};
