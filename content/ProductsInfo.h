#pragma once

#include "content/ProductTypes.h"
#include "engine/base/Types.h"

#include <memory>
#include <string>

// Fixed record of one kiosk product.
class ProductsInfo {
public:
    static std::shared_ptr<ProductsInfo> infoWithProductId(ProductIds id);
    // Every id outside the table takes the row of 500.
    void initWithProductId(ProductIds id);
    static ProductIds productIdWithProductType(ProductTypes type, int productLevel);
    static engine::Color3B colorWithJuiceType(JuiceTypes type);

    JuiceTypes juiceType = JuiceTypeFirst;
    int value = 0; // cash paid for one product
    engine::Vec2 anchor;
    engine::Vec2 offsetA;
    engine::Vec2 offsetB;
    ProductIds productId = ProductIdFirst;
    ProductTypes productType = ProductTypeFirst;
    int productLevel = 0; // 1, 2 or 3
    std::string iconSpriteName;
    std::string tubeSpriteName;
    std::string missionIconSpriteName;
};
