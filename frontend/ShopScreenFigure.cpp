/*
 * Puts together the picture of a machine from separate sprites and sizes it by the batch of
 * zombies it needs. The parts are added in a fixed order, given the frames of the machine's
 * upgrade step, then stretched around a fixed top height. An unlocked machine also gets its
 * zombies through addZombiesInsideSprite, while a locked one keeps its smallest shape and shows
 * the product blacked out. The finished root is returned without a parent, and the glow inside it
 * becomes the screen's _itemGlow.
 */
#include "frontend/ShopScreen.h"

#include "app/DravikUtil.h"
#include "app/GNUtils.h"
#include "content/MachineInfo.h"
#include "content/ProductsInfo.h"
#include "kiosk/KioskZombieGraphics.h"
#include "state/GameData.h"
#include "state/GameDataForMachine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr const char* kEmptyFrame = "empty_popup.png";
constexpr const char* kKioskEmptyFrame = "empty_kiosk.png";
// The figure's parts stand on these heights in the container; points.
constexpr float kTopY = 134;
// Together with kPumpBarHeight this is a divisor: the wanted length over it gives the vertical
// scale.
constexpr float kGlassHeight = 148;
constexpr float kPumpBarHeight = 64;
constexpr float kLockedPresserY = 70;
// A batch's zombies stand this far apart, less one per zombie; points.
constexpr int kZombieSpread = 23;

// Parts anchored at (0.5, 1) hang down from their position, so stretching them moves only the
// lower end.
std::shared_ptr<engine::Sprite> addPart(const std::shared_ptr<engine::Sprite>& parent, const char* frame,
                                        const engine::Vec2& anchor = engine::Vec2(0.5f, 0.5f)) {
    auto part = GNUtils::createSpriteOrBlank(frame);
    part->setAnchorPoint(anchor);
    parent->addChild(part.get());
    return part;
}

void stretch(const std::shared_ptr<engine::Sprite>& sprite, float sx, float sy) {
    sprite->setScaleX(sx);
    sprite->setScaleY(sy);
}

// -1 to just below 1, in double so that values next to a rounding edge round as the formula says.
double signedUnitRandom() { return double(std::rand()) / 2147483648.0 * 2 - 1; }

} // namespace

// Never returns null: without a machine the caller gets an empty root. A missing record is allowed
// too and counts as product level 0.
std::shared_ptr<engine::Sprite> ShopScreen::createMachineImageWithMachineInfo(
    const std::shared_ptr<MachineInfo>& machine, const std::shared_ptr<GameDataForMachine>& record) {
    auto root = GNUtils::createSpriteOrBlank(kEmptyFrame);
    root->setAnchorPoint(engine::Vec2(0, 0));
    if (!machine) return root;
    const bool unlocked = GameData::sharedData()->playerLevel() >= machine->unlockLevel;

    auto container = addPart(root, kKioskEmptyFrame, engine::Vec2(0, 0));
    container->setPosition(0, -115);
    auto glow = addPart(container, "big_icon_glow.png");
    glow->setPosition(0, 60);
    glow->setOpacity(89);
    glow->setScale(1.5f);
    _itemGlow = glow;
    auto bottom = addPart(container, "machine_bottom_1.png");
    bottom->setPosition(0, -7);
    // Added ahead of the presser, bar and glass, so the zombies put in later keep this place in
    // the child order.
    auto pumpHolder = addPart(container, kKioskEmptyFrame, engine::Vec2(0, 0));
    auto presser = addPart(container, "machine_pump_presser_1.png");
    auto pumpBar = addPart(container, "machine_pump_bar_1.png", engine::Vec2(0.5f, 1));
    auto glass = addPart(container, "machine_glass_1.png", engine::Vec2(0.5f, 1));
    auto top = addPart(container, "machine_top_1.png");
    auto standHolder = addPart(container, kKioskEmptyFrame, engine::Vec2(0, 0));
    addPart(standHolder, "machine_product_stand.png", engine::Vec2(17.0f / 35, 9.0f / 55));

    DravikUtil::changeFrameForSprite(bottom, GNUtils::sprintf("machine_bottom_%d.png", machine->upgradeStep));
    DravikUtil::changeFrameForSprite(top, GNUtils::sprintf("machine_top_%d.png", machine->upgradeStep));

    // Bigger batches make a wider, taller machine; the third kind's count does not count.
    const float f = unlocked ? float(std::max(machine->neededZombies[0] + machine->neededZombies[1] - 1, 0)) / 10 : 0;
    // Needing 3 and 2 zombies gives f = 0.4, so width 0.7 and height 0.91. Eleven zombies reach
    // full size; a locked machine stays at 0.5 and 0.85.
    const float sx = 0.5f + 0.5f * f;
    const float sy = 0.85f + 0.15f * f;
    top->setPosition(0, kTopY);
    stretch(top, sx, sy);
    standHolder->setPosition(0, std::round(kTopY + 11));
    stretch(bottom, sx, sy);
    glass->setPosition(0, kTopY - 6);
    // Reads the position set just before, so the order matters: 128 / 148 is about 0.86, which
    // brings the lower edge to the container's zero line.
    stretch(glass, sx, glass->position().y / kGlassHeight);
    pumpBar->setPosition(0, kTopY - 6);
    pumpBar->setScaleX(sx);
    stretch(presser, sx, sy);
    if (unlocked) {
        addZombiesInsideSprite(pumpHolder, machine);
        presser->setPosition(0, kTopY - 15);
    } else {
        presser->setPosition(0, kLockedPresserY);
    }
    // The bar joins the glass top to the presser.
    pumpBar->setScaleY((pumpBar->position().y - presser->position().y) / kPumpBarHeight);

    const int productLevel = record ? record->productLevel : 0;
    const auto product = ProductsInfo::infoWithProductId(
        MachineInfo::productIdWithMachineId(machine->machineId, productLevel));
    if (product) {
        auto icon = GNUtils::createSpriteOrBlank(product->iconSpriteName);
        icon->setPosition(2, 88);
        icon->setRotation(18);
        icon->setScale(root->scaleX());
        if (!unlocked) icon->setColour(engine::Color3B(0, 0, 0));
        // Hung on the root, so the container's shift of -115 does not move it.
        root->addChild(icon.get());
    }
    return root;
}

// Creates all figures first and places them afterwards, because the layout depends on how many
// could be made.
void ShopScreen::addZombiesInsideSprite(const std::shared_ptr<engine::Sprite>& holder,
                                        const std::shared_ptr<MachineInfo>& machine) {
    if (!holder || !machine) return;
    std::vector<std::shared_ptr<KioskZombieGraphics>> figures;
    int total = 0;
    for (int kind = 0; kind < 3; ++kind) {
        const int count = machine->neededZombies[kind];
        // Counts what the recipe asks for, including figures that could not be created; a negative
        // count adds nothing.
        total += std::max(count, 0);
        for (int i = 0; i < count; ++i) {
            auto figure = KioskZombieGraphics::createWithZombieId(machine->slotZombieIds[kind], false);
            if (!figure) continue;
            holder->addChild(figure.get());
            figures.push_back(figure);
        }
    }
    const int n = int(figures.size());
    // Fuller batches stand closer: 5 zombies are 18 apart.
    const int d = kZombieSpread - total;
    if (n == 1) {
        figures[0]->tintAsFrontZombie();
        figures[0]->setPosition(0, 0);
    } else if (n == 2) {
        // Two figures stand d to either side of the middle, at -21 and 21 for a batch of two.
        figures[0]->tintAsFrontZombie();
        figures[0]->setPosition(float(-d), 0);
        figures[1]->tintAsFrontZombie();
        figures[1]->setPosition(float(d), 0);
    } else if (n >= 3) {
        // Half the row's width, which centres it: five figures 18 apart run from -36 to 36 before
        // the jitter.
        const float leftmost = std::round(float(d) * float(n - 1) * 0.5f);
        for (int j = 0; j < n; ++j) {
            const bool front = j % 2 == 1;
            auto& figure = figures[std::size_t(j)];
            if (front)
                figure->tintAsFrontZombie();
            else
                figure->tintAsBackZombie();
            // Every second figure stands in front: higher in z, 5 lower, and with the front tint.
            figure->setZ(front ? 1 : 0);
            float x = float(d * j) - leftmost;
            float y = front ? -5.0f : 5.0f;
            // A little jitter so the batch does not stand in a ruler-straight row.
            x += float(std::round(signedUnitRandom() * 3));
            // Sideways the shift is at most 3 and here at most 1, in whole points. It is drawn
            // anew at each build.
            y += float(std::round(signedUnitRandom()));
            figure->setPosition(x, y);
        }
    }
}
