/*
 * Builds a house or the sign from a table that holds its picture, row width and windows. The
 * picture hangs in the item, and each window hangs in the picture, so they move together.
 * Reflections go to the separate parent and are placed once, from the position given at creation,
 * so moving the item later does not move them. The width lookup reads the same table and needs no
 * item.
 */
#include "levels/BgItem.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "levels/BgBuildingWindow.h"

#include <vector>

namespace {

struct Window {
    BgWindowTypes type;
    engine::Vec2 at; // in the house picture
    bool mirrored;
};

// The anchor is a share of the picture's height and also scales the height of the reflections; the
// width serves the row layout and centres the windows' x.
struct Look {
    const char* frame;
    float anchorY;
    float width;
    std::vector<Window> windows;
};

const Look& lookOf(BgItemTypes type) {
    static const Look kHouses[] = {
        {"lagoon_bg_house_1.png", 0.19333333f, 80, {{BgWindowHouseOne, {40, 67}, false}}},
        {"lagoon_bg_house_2.png", 0.13043478f, 170,
         {{BgWindowHouseTwo, {59, 40}, false}, {BgWindowHouseTwo, {100, 40}, false}, {BgWindowHouseTwo, {144, 40}, false}}},
        {"lagoon_bg_house_3.png", 0.105f, 125,
         {{BgWindowHouseThreeUpper, {72, 113}, false}, {BgWindowHouseThreeLower, {72, 60}, false}}},
        {"lagoon_bg_house_4.png", 0.12666667f, 175,
         {{BgWindowHouseFour, {50, 47}, true},
          {BgWindowHouseFour, {79, 44}, true},
          {BgWindowHouseFour, {121, 44}, false},
          {BgWindowHouseFour, {150, 47}, false}}},
        {"lagoon_bg_house_5.png", 0.14102565f, 32, {{BgWindowHouseFive, {25, 44}, false}}},
    };
    static const Look kSign{"lagoon_bg_sign.png", 0.12f, 230, {}};
    // House types start at 1, so house 1 reads row 0. Values outside 1 to 5 give the sign, which
    // has no windows.
    const int index = static_cast<int>(type) - 1;
    return index >= 0 && index < 5 ? kHouses[index] : kSign;
}

} // namespace

std::shared_ptr<BgItem> BgItem::createWithItemType(BgItemTypes type, const std::shared_ptr<engine::Node>& reflectionParent,
                                                   const engine::Vec2& position) {
    auto item = gn_vantic_allocator<BgItem>::alloc();
    if (!item->initWithItemType(type, reflectionParent, position)) return {};
    return item;
}

bool BgItem::initWithItemType(BgItemTypes type, const std::shared_ptr<engine::Node>& reflectionParent,
                              const engine::Vec2& position) {
    if (!GNBase<engine::Sprite>::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    _itemType = type;
    const Look& look = lookOf(type);
    _picture = GNUtils::createSpriteOrBlank(look.frame);
    _picture->setAnchorPoint(engine::Vec2(0.5f, look.anchorY));
    addChild(_picture);
    const float halfWidth = look.width / 2;
    for (const auto& window : look.windows) {
        // For house 1 at (200, 100) with its window at (40, 67): x is 200 + 40 - 40 - 10 = 190,
        // and y is 0.7 * 100 * 0.1933 - 67, about -53.5. A higher window thus reflects lower down.
        const engine::Vec2 reflectionAt(position.x + window.at.x - halfWidth - 10,
                                        0.7f * position.y * look.anchorY - window.at.y);
        auto built = BgBuildingWindow::createWithWindowType(window.type, reflectionParent, reflectionAt,
                                                            window.mirrored);
        // A window that cannot be built is left out and the house still stands.
        if (!built) continue;
        built->setPosition(window.at);
        // The pane is centred on the window's origin, so the flip turns it in place.
        if (window.mirrored) built->setScaleX(-1);
        _picture->addChild(built.get());
        _windows.push_back(built);
    }
    return true;
}

float BgItem::itemWidthWithType(BgItemTypes type) { return lookOf(type).width; }
