#pragma once

#include "app/GNBase.h"
#include "content/ZombieIds.h"
#include "engine/base/Types.h"
#include "engine/nodes/Sprite.h"

#include <memory>

namespace engine {
class Label;
}

// One entry of the kiosk's stored-zombie list: the zombie's head and a badge with the stored count of its kind.
class ZombieListItem : public GNBase<engine::Sprite> {
public:
    static constexpr int kHoverTag = 982;
    static constexpr float kHoverScale = 1.15f;
    // An entry is 92 points wide, 20 apart from the next; a press counts anywhere on it.
    static constexpr float kPressWidth = 92, kPressHeight = 92;

    // Empty when its base sprite cannot be set up.
    static std::shared_ptr<ZombieListItem> createWithZombieId(ZombieIds id);

    // Shows the stored count of this kind; with no storage record the text stays.
    void updateCountLabel();
    void hover();
    void hoverOut();

    ZombieIds zombieId() const { return _zombieId; }
    const engine::Rect& pressRect() const { return _pressRect; }
    const std::shared_ptr<engine::Sprite>& icon() const { return _icon; }
    const std::shared_ptr<engine::Label>& countLabel() const { return _countLabel; }
    float iconBaseScale() const { return _iconBaseScale; }
    std::string typeName() const override { return "ZombieListItem"; }

protected:
    ZombieListItem() = default;

private:
    bool _initWithZombieId(ZombieIds id);
    void _scaleIconTo(float scale);

    std::shared_ptr<engine::Sprite> _icon;
    std::shared_ptr<engine::Sprite> _countBackground;
    std::shared_ptr<engine::Label> _countLabel;
    float _iconBaseScale = 1;
    ZombieIds _zombieId{};
    engine::Rect _pressRect;
};
