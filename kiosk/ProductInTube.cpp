#include "kiosk/ProductInTube.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "content/ProductsInfo.h"
#include "kiosk/detail/KioskObjectNodes.h"

std::shared_ptr<ProductInTube> ProductInTube::createWithProductId(ProductIds productId) {
    std::shared_ptr<ProductInTube> product = gn_vantic_allocator<ProductInTube>::alloc();
    // Without its blank frame the node is still made: a product counted as made must reach the sale.
    if (!product->initWithFrameName(kiosk_detail::kKioskEmptyFrame) && !product->init()) return {};
    product->initWithProductId(productId);
    return product;
}

void ProductInTube::initWithProductId(ProductIds productId) {
    setAnchorPoint(engine::Vec2(0, 0));
    const std::shared_ptr<ProductsInfo> record = ProductsInfo::infoWithProductId(productId);
    _productId = productId;
    _productType = record->productType;
    _productSprite = GNUtils::createSprite(record->tubeSpriteName);
    if (_productSprite) addChild(_productSprite);
}
