#include "kiosk/ProductOnCounter.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "content/ProductsInfo.h"
#include "kiosk/detail/KioskObjectNodes.h"

std::shared_ptr<ProductOnCounter> ProductOnCounter::createWithProductId(ProductIds productId) {
    std::shared_ptr<ProductOnCounter> product = gn_vantic_allocator<ProductOnCounter>::alloc();
    // Without its blank frame the node is still made: a product counted as made must reach the sale.
    if (!product->initWithFrameName(kiosk_detail::kKioskEmptyFrame) && !product->init()) return {};
    product->initWithProductId(productId);
    return product;
}

void ProductOnCounter::initWithProductId(ProductIds productId) {
    setAnchorPoint(engine::Vec2(0, 0));
    const std::shared_ptr<ProductsInfo> record = ProductsInfo::infoWithProductId(productId);
    _productId = productId;
    _productType = record->productType;
    // The counter shows the tube icon too, standing on its counter anchor rather than centred.
    _productSprite = GNUtils::createSprite(record->tubeSpriteName, engine::Vec2(0, 0), 1, record->anchor);
    if (_productSprite) addChild(_productSprite);
}
