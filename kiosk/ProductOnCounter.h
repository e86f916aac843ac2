#pragma once

#include "app/GNBase.h"
#include "content/ProductTypes.h"
#include "engine/nodes/Sprite.h"

#include <memory>

// A product waiting on the kiosk's counter: the same tube icon as in the pipes, standing on the node's position
// by the product's counter anchor. The kiosk scene sells it and reads its members directly.
class ProductOnCounter : public GNBase<engine::Sprite> {
public:
    // Empty when the node cannot be made.
    static std::shared_ptr<ProductOnCounter> createWithProductId(ProductIds productId);
    void initWithProductId(ProductIds productId);

    std::string typeName() const override { return "ProductOnCounter"; }

    std::shared_ptr<engine::Sprite> _productSprite;
    ProductIds _productId = ProductIdFirst;
    ProductTypes _productType = ProductTypeFirst;

protected:
    ProductOnCounter() = default;
};
