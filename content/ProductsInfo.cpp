/*
 * Turns a product id into a filled record by finding one row of a constant table and deriving the
 * rest from it: type, level and sprite names come from the row's machine and id, while value,
 * juice and offsets are taken over as they stand. Two static lookups work without a record: one
 * goes from a product type and level to an id with the help of MachineInfo, the other from a juice
 * type to its colour. Ids, types and juices outside their ranges fall back to the first entry
 * instead of failing.
 */
#include "content/ProductsInfo.h"

#include "app/Allocators.h"
#include "content/MachineInfo.h"

#include <string>

namespace {

// Machine and juice are separate columns because they differ for machines 4 to 7, whose juices are
// 6, 4, 7 and 5; for the other machines the two numbers agree. Sprite names follow the machine,
// the colour follows the juice.
struct ProductRow {
    int id;
    int machine;
    int juice;
    int value;
    int anchorY; // in 1/120
    // Empty braces in a row leave both numbers of a pair at zero.
    float offsetA[2];
    float offsetB[2];
};

// The first row is also the row of every id outside the table.
const ProductRow kProductRows[] = {
    {500, 1, 1, 5, 38, {}, {}},
    {501, 1, 1, 10, 35, {}, {}},
    {502, 1, 1, 20, 30, {}, {}},
    {551, 2, 2, 10, 35, {}, {}},
    {552, 2, 2, 18, 35, {}, {}},
    {553, 2, 2, 25, 31, {}, {}},
    {601, 3, 3, 15, 38, {}, {}},
    {602, 3, 3, 25, 40, {}, {}},
    {603, 3, 3, 30, 38, {}, {}},
    {701, 4, 6, 40, 23, {}, {}},
    {801, 5, 4, 20, 40, {}, {}},
    {802, 5, 4, 30, 37, {}, {}},
    {803, 5, 4, 40, 35, {}, {}},
    {901, 6, 7, 60, 21, {}, {}},
    {1001, 7, 5, 60, 42, {}, {}},
    {1002, 7, 5, 80, 31, {}, {}},
    {1003, 7, 5, 100, 25, {}, {}},
    {1101, 8, 8, 30, 33, {}, {}},
    {1102, 8, 8, 40, 33, {}, {}},
    {1103, 8, 8, 50, 33, {}, {}},
    {1201, 9, 9, 40, 42, {-6, 0}, {}},
    {1202, 9, 9, 50, 42, {-6, 0}, {}},
    {1203, 9, 9, 60, 42, {-6, 0}, {}},
    {1301, 10, 10, 50, 34, {}, {}},
    {1302, 10, 10, 60, 34, {}, {}},
    {1303, 10, 10, 70, 30, {}, {}},
    {1401, 11, 11, 100, 30, {}, {}},
    {1501, 12, 12, 70, 32, {}, {}},
    {1502, 12, 12, 80, 28, {}, {}},
    {1503, 12, 12, 90, 27, {}, {}},
    {1601, 13, 13, 120, 26, {}, {}},
    {1701, 14, 14, 120, 33, {}, {}},
    {1702, 14, 14, 140, 33, {}, {}},
    {1703, 14, 14, 160, 28, {}, {}},
    {1801, 15, 15, 40, 40, {}, {}},
    {1802, 15, 15, 50, 33, {}, {}},
    {1803, 15, 15, 60, 29, {}, {}},
    {1901, 16, 16, 60, 39, {-6, 0}, {}},
    {1902, 16, 16, 70, 39, {-6, 0}, {}},
    {1903, 16, 16, 80, 35, {-6, 0}, {}},
    {2001, 17, 17, 50, 40, {}, {}},
    {2002, 17, 17, 60, 40, {}, {}},
    {2003, 17, 17, 70, 33, {}, {}},
    {2101, 18, 18, 120, 39, {}, {}},
    {2201, 19, 19, 80, 28, {}, {0, -4}},
    {2202, 19, 19, 90, 25, {}, {0, -4}},
    {2203, 19, 19, 100, 29, {}, {0, -4}},
    {2301, 20, 20, 140, 35, {}, {}},
    {2401, 21, 21, 140, 40, {}, {}},
    {2402, 21, 21, 160, 40, {}, {}},
    {2403, 21, 21, 180, 44, {}, {}},
    {2501, 22, 22, 50, 35, {-2, 0}, {}},
    {2502, 22, 22, 60, 34, {-2, 0}, {}},
    {2503, 22, 22, 70, 32, {-2, 0}, {}},
    {2601, 23, 23, 60, 32, {0, 6}, {0, 3}},
    {2602, 23, 23, 70, 30, {0, 9}, {0, 3}},
    {2603, 23, 23, 80, 29, {0, 10}, {0, 3}},
    {2701, 24, 24, 70, 43, {}, {}},
    {2702, 24, 24, 80, 42, {-12, 0}, {}},
    {2703, 24, 24, 90, 36, {-12, 0}, {}},
    {2801, 25, 25, 140, 45, {-7, 0}, {}},
    {2901, 26, 26, 100, 41, {}, {0, -3}},
    {2902, 26, 26, 110, 39, {-11, 0}, {0, -2}},
    {2903, 26, 26, 120, 37, {-11, 0}, {}},
    {3001, 27, 27, 160, 33, {}, {}},
    {3101, 28, 28, 160, 24, {}, {0, 3}},
    {3102, 28, 28, 180, 25, {-7, 0}, {0, 3}},
    {3103, 28, 28, 200, 38, {-10, 0}, {0, 3}},
    {3201, 29, 29, 300, 34, {-8, -6}, {}},
    {3301, 30, 30, 800, 34, {-11, -4}, {}},
    {3401, 31, 31, 900, 22, {}, {0, 2}},
    {3501, 32, 32, 60, 32, {-2, -8}, {}},
    {3502, 32, 32, 70, 32, {-6, -8}, {}},
    {3503, 32, 32, 80, 32, {-8, -8}, {}},
    {3601, 33, 33, 70, 32, {0, 6}, {0, 3}},
    {3602, 33, 33, 80, 32, {-4, 0}, {0, 3}},
    {3603, 33, 33, 90, 32, {-2, 0}, {0, 3}},
    {3701, 34, 34, 80, 32, {}, {}},
    {3702, 34, 34, 90, 32, {}, {}},
    {3703, 34, 34, 100, 32, {}, {}},
    {3801, 35, 35, 170, 32, {-7, 0}, {}},
    {3901, 36, 36, 120, 32, {}, {-2, -3}},
    {3902, 36, 36, 130, 32, {-11, -8}, {0, -2}},
    {3903, 36, 36, 140, 32, {-11, -8}, {}},
    {4001, 37, 37, 190, 32, {-6, -2}, {}},
    {4101, 38, 38, 180, 32, {}, {0, 3}},
    {4102, 38, 38, 200, 32, {-7, 0}, {0, 3}},
    {4103, 38, 38, 220, 32, {-10, 0}, {0, 3}},
};

// Returns the first match, so ids must stay unique; the order of the rows matters only for the
// first one. The reference points into the static table and stays valid for the whole run.
const ProductRow& productRow(ProductIds id) {
    for (const auto& row : kProductRows) {
        if (row.id == id) return row;
    }
    // Id 702 ends up here, for example, because machine 4 has the single product 701.
    return kProductRows[0];
}

} // namespace

// An unknown id cannot be told from an empty result, because initialisation has no failing path.
std::shared_ptr<ProductsInfo> ProductsInfo::infoWithProductId(ProductIds id) {
    auto info = gn_managed_allocator<ProductsInfo>::alloc();
    info->initWithProductId(id);
    return info;
}

void ProductsInfo::initWithProductId(ProductIds id) {
    // Keeps the id as it was asked for. For 702 the record holds productId 702 beside the type,
    // value, level and sprites of 500.
    productId = id;
    iconSpriteName = "product_icon_1_1.png";
    tubeSpriteName = "product_icon_1_1_tube.png";
    missionIconSpriteName = "product_icon_1_1.png";
    const ProductRow& row = productRow(id);
    // Machine 9 gives 100 + 10 x 8 = 180.
    productType = ProductTypes(100 + 10 * (row.machine - 1));
    juiceType = JuiceTypes(row.juice);
    value = row.value;
    // The cast keeps the fraction, which an integer division would cut to 0. Product 502 has 30,
    // so its anchor is (0.5, 0.25).
    anchor = engine::Vec2(0.5f, float(row.anchorY) / 120.0f);
    offsetA = engine::Vec2(row.offsetA[0], row.offsetA[1]);
    offsetB = engine::Vec2(row.offsetB[0], row.offsetB[1]);
    // Machine 1's products 500 to 502 are its levels 1 to 3; every other id ends in its level.
    productLevel = row.machine == 1 ? row.id - 499 : row.id % 10;
    // Needs the level set just above. Product 701 has juice 6 but gets product_icon_4_1.png, since
    // the machine number is used here.
    const std::string stem = "product_icon_" + std::to_string(row.machine) + "_" + std::to_string(productLevel);
    iconSpriteName = stem + ".png";
    tubeSpriteName = stem + "_tube.png";
    missionIconSpriteName =
        "mission_icon_product_" + std::to_string(row.machine) + "_" + std::to_string(productLevel) + ".png";
}

// Reverses the type formula of initWithProductId: type 180 has offset 80 and so belongs to machine
// 9. The level is handed on as given.
ProductIds ProductsInfo::productIdWithProductType(ProductTypes type, int productLevel) {
    int offset = int(type) - 100;
    // Lets through 0, 10 and so on up to 370, which are machines 1 to 38. Type 175 has offset 75
    // and yields 500 whatever the level. Another machine would need a higher limit here.
    if (offset < 0 || offset > 370 || offset % 10 != 0) return ProductIds(500);
    return MachineInfo::productIdWithMachineId(MachineIds(offset / 10 + 1), productLevel);
}

engine::Color3B ProductsInfo::colorWithJuiceType(JuiceTypes type) {
    // One colour per juice type in ascending order, so a new type needs its entry at the end and a
    // higher limit in the check below.
    static const engine::Color3B kColors[] = {
        {255, 230, 60},  {100, 180, 230}, {60, 255, 100},  {210, 100, 190}, {248, 245, 226}, {158, 210, 30},
        {130, 120, 200}, {220, 60, 50},   {240, 210, 90},  {250, 150, 50},  {250, 90, 0},    {240, 90, 80},
        {250, 150, 100}, {220, 210, 200}, {190, 100, 70},  {160, 130, 60},  {130, 190, 40},  {150, 80, 50},
        {190, 180, 160}, {220, 150, 160}, {190, 200, 160}, {240, 140, 50},  {34, 230, 150},  {226, 70, 20},
        {180, 200, 200}, {255, 166, 120}, {90, 40, 4},     {255, 200, 146}, {235, 200, 80},  {125, 190, 200},
        {110, 60, 45},   {110, 75, 145},  {194, 60, 230},  {164, 180, 52},  {134, 150, 35},  {250, 60, 110},
        {110, 130, 110}, {240, 156, 20},
    };
    // Types count from 1 and the list from 0: type 6 reads entry 5, {158, 210, 30}. Types 0 and 39
    // get the colour of type 1.
    if (type < 1 || type > 38) return kColors[0];
    return kColors[type - 1];
}
