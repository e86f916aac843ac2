#pragma once

#include "app/GNBase.h"
#include "content/ProductTypes.h"
#include "engine/base/Types.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <vector>

// A finished product on its way from a machine up through the pipes: an empty node whose only child is the
// product's tube icon, centred on the node's position. The kiosk scene moves it and reads its members directly.
class ProductInTube : public GNBase<engine::Sprite> {
public:
    // Empty when the node cannot be made.
    static std::shared_ptr<ProductInTube> createWithProductId(ProductIds productId);
    void initWithProductId(ProductIds productId);

    std::string typeName() const override { return "ProductInTube"; }

    std::shared_ptr<engine::Sprite> _productSprite;
    ProductIds _productId = ProductIdFirst;
    ProductTypes _productType = ProductTypeFirst;
    // Points still ahead in the pipes, in travel order; filled and consumed by the kiosk scene.
    std::vector<engine::Vec2> _pathPoints;

protected:
    ProductInTube() = default;
};
