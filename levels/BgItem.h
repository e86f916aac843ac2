#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"
#include "levels/BgItemTypes.h"

#include <memory>
#include <string>
#include <vector>

class BgBuildingWindow;

// A house, or the sign, on the lagoon's horizon: an empty sprite carrying the picture, whose windows reflect in the
// water (their reflections go into a band of their own).
class BgItem : public GNBase<engine::Sprite> {
public:
    // Empty when the engine sprite cannot be made; the caller adds and places it. `position` is where it will
    // stand, from which the reflections are placed.
    static std::shared_ptr<BgItem> createWithItemType(BgItemTypes type,
                                                      const std::shared_ptr<engine::Node>& reflectionParent,
                                                      const engine::Vec2& position);
    bool initWithItemType(BgItemTypes type, const std::shared_ptr<engine::Node>& reflectionParent,
                          const engine::Vec2& position);
    // The full width (px) the type takes in the row.
    static float itemWidthWithType(BgItemTypes type);

    std::string typeName() const override { return "BgItem"; }

    BgItemTypes _itemType = BgItemSign;
    std::shared_ptr<engine::Sprite> _picture;
    std::vector<std::shared_ptr<BgBuildingWindow>> _windows;
};
