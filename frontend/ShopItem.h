#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

// The base of the shop's big items: currency packs, zombie cards and more-games entries.
class ShopItem : public GNBase<engine::Sprite> {
protected:
    ShopItem() = default;
};
