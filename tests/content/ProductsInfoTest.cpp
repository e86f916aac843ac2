/*
 * Checks three static lookups of ProductsInfo: the full record for a product id, the product id
 * for a type and level, and the colour for a juice type. Each test compares exact values for fixed
 * inputs, and each includes inputs that must answer with a default row instead of failing.
 */
#include "content/ProductsInfo.h"

#include "tests/support/TextsFromTheActivity.h"

#include <gtest/gtest.h>

namespace {

using ProductsInfoTest = testing_support::TextsFromTheActivity;

TEST_F(ProductsInfoTest, RowsAndFallback) {
    struct Case {
        int id, type, juice, value, anchorY, level;
        float ax, ay, bx, by;
        const char* icon;
    };
    // Ids 0 and 9999 repeat the row of 500, yet productId must still report the id that was asked
    // for. Icon and juice numbers can differ: 701 has juice type 6 but icon 4_1.
    const Case cases[] = {
        {500, 100, 1, 5, 38, 1, 0, 0, 0, 0, "product_icon_1_1.png"},
        {0, 100, 1, 5, 38, 1, 0, 0, 0, 0, "product_icon_1_1.png"},
        {9999, 100, 1, 5, 38, 1, 0, 0, 0, 0, "product_icon_1_1.png"},
        {502, 100, 1, 20, 30, 3, 0, 0, 0, 0, "product_icon_1_3.png"},
        {553, 110, 2, 25, 31, 3, 0, 0, 0, 0, "product_icon_2_3.png"},
        {701, 130, 6, 40, 23, 1, 0, 0, 0, 0, "product_icon_4_1.png"},
        {1002, 160, 5, 80, 31, 2, 0, 0, 0, 0, "product_icon_7_2.png"},
        {2602, 320, 23, 70, 30, 2, 0, 9, 0, 3, "product_icon_23_2.png"},
        {3902, 450, 36, 130, 32, 2, -11, -8, 0, -2, "product_icon_36_2.png"},
        {4103, 470, 38, 220, 32, 3, -10, 0, 0, 3, "product_icon_38_3.png"},
    };
    for (const auto& c : cases) {
        auto info = ProductsInfo::infoWithProductId(ProductIds(c.id));
        SCOPED_TRACE(c.id);
        EXPECT_EQ(info->productId, c.id);
        EXPECT_EQ(info->productType, c.type);
        EXPECT_EQ(info->juiceType, c.juice);
        EXPECT_EQ(info->value, c.value);
        EXPECT_FLOAT_EQ(info->anchor.x, 0.5f);
        // The case holds the anchor's y in 120ths: 30 means 30 / 120 = 0.25.
        EXPECT_FLOAT_EQ(info->anchor.y, c.anchorY / 120.0f);
        EXPECT_EQ(info->productLevel, c.level);
        EXPECT_EQ(info->offsetA, engine::Vec2(c.ax, c.ay));
        EXPECT_EQ(info->offsetB, engine::Vec2(c.bx, c.by));
        EXPECT_EQ(info->iconSpriteName, c.icon);
    }
    auto seven = ProductsInfo::infoWithProductId(ProductIds(701));
    EXPECT_EQ(seven->tubeSpriteName, "product_icon_4_1_tube.png");
    EXPECT_EQ(seven->missionIconSpriteName, "mission_icon_product_4_1.png");
}

TEST_F(ProductsInfoTest, ProductOfATypeAtALevel) {
    struct Case {
        int type, level, product;
    };
    // Two levels share a product: for type 110, levels 0 and 1 give 551, 2 and 3 give 552, and 4
    // gives 553. Type 130 answers 701 at level 0 and at 5. Types 105, 90 and 480 end at 500.
    const Case cases[] = {{110, 0, 551}, {110, 1, 551}, {110, 2, 552}, {110, 3, 552}, {110, 4, 553}, {130, 0, 701},
                          {130, 5, 701}, {105, 2, 500}, {90, 2, 500},  {480, 0, 500}, {100, 4, 502}, {470, 2, 4102}};
    for (const auto& c : cases)
        EXPECT_EQ(ProductsInfo::productIdWithProductType(ProductTypes(c.type), c.level), c.product) << c.type;
}

TEST_F(ProductsInfoTest, JuiceColours) {
    EXPECT_EQ(ProductsInfo::colorWithJuiceType(JuiceTypes(1)), engine::Color3B(255, 230, 60));
    // Juice types 0 and 39 take the colour of type 1.
    EXPECT_EQ(ProductsInfo::colorWithJuiceType(JuiceTypes(0)), engine::Color3B(255, 230, 60));
    EXPECT_EQ(ProductsInfo::colorWithJuiceType(JuiceTypes(39)), engine::Color3B(255, 230, 60));
    EXPECT_EQ(ProductsInfo::colorWithJuiceType(JuiceTypes(11)), engine::Color3B(250, 90, 0));
    EXPECT_EQ(ProductsInfo::colorWithJuiceType(JuiceTypes(27)), engine::Color3B(90, 40, 4));
    EXPECT_EQ(ProductsInfo::colorWithJuiceType(JuiceTypes(38)), engine::Color3B(240, 156, 20));
}

} // namespace
