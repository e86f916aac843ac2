// The machine popup's picture of the machine: stand, body, glass, pump and top sized for the recipe, the zombies
// standing inside it and the product icon leaning on its top.
#include "kiosk/PopupMachine.h"

#include "app/GNUtils.h"
#include "content/MachineInfo.h"
#include "content/ProductsInfo.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "kiosk/KioskZombieGraphics.h"
#include "kiosk/detail/KioskObjectNodes.h"
#include "state/GameDataForMachine.h"

#include <algorithm>
#include <cmath>

namespace {

using kiosk_detail::uniformDraw;

// This frame carries the body and the mounts for the zombies and products; they serve as parents
// whose children are placed relative to them.
constexpr const char* kEmptyKiosk = "empty_kiosk.png";
constexpr float kTopY = 134;
constexpr int kBossAtFullSize = 126;

// Gives back null when the sprite can't be made, in which case nothing is added to the parent.
// Callers therefore test a piece before moving it, and the picture simply lacks it.
std::shared_ptr<engine::Sprite> addPiece(engine::Node& parent, const char* frame, const engine::Vec2& at,
                                         const engine::Vec2& anchor = {0.5f, 0.5f}) {
    auto sprite = GNUtils::createSprite(frame, at, 1, anchor);
    if (sprite) parent.addChild(sprite.get());
    return sprite;
}

void scaleBoth(const std::shared_ptr<engine::Sprite>& sprite, float sx, float sy) {
    if (sprite) sprite->setScale(sx, sy);
}

} // namespace

void PopupMachine::createMachineImage(bool fixedSize, bool showCheckMark) {
    if (_isBoostPopup) return;
    _machineImage = GNUtils::createSprite("empty_popup.png", {0, 0}, 1, {0, 0});
    if (!_machineImage) return;
    _contentRoot->addChild(_machineImage.get());
    auto body = GNUtils::createSprite(kEmptyKiosk, {0, -115}, 1, {0, 0});
    // Without a body there is nothing to hang the pieces on, so the method ends with an empty
    // _machineImage and no product icon.
    if (!body) return;
    _machineImage->addChild(body.get());

    if (auto glow = addPiece(*body, "big_icon_glow.png", {0, 60}))
        glow->run(engine::act::forever(engine::act::rotateBy(5, 360)));
    addPiece(*body, "machine_stand_1.png", {0, -36});
    _machineBottom = addPiece(*body, "machine_bottom_1.png", {0, -7});
    // The holder is added after the bottom and before the pump, glass and top, so the zombies put
    // into it later keep that place among the body's children.
    auto holder = addPiece(*body, kEmptyKiosk, {0, 0}, {0, 0});
    auto presser = addPiece(*body, "machine_pump_presser_1.png", {0, 0});
    auto bar = addPiece(*body, "machine_pump_bar_1.png", {0, 128}, {0.5f, 1});
    auto glass = addPiece(*body, "machine_glass_1.png", {0, kTopY - 6}, {0.5f, 1});
    _machineTop = addPiece(*body, "machine_top_1.png", {0, kTopY});
    if (auto products = addPiece(*body, kEmptyKiosk, {0, kTopY + 11}, {0, 0}))
        addPiece(*products, "machine_product_stand.png", {0, 0}, {17.0f / 35, 9.0f / 55});

    // The glass widens with the zombies the recipe takes.
    const bool bought = _machineData && _machineData->isBought;
    const int zombies = _machineInfo->neededZombies[0] + _machineInfo->neededZombies[1];
    // Scale runs from 0 to 1 for one to eleven zombies. A recipe of four gives s = 0.3, so wide =
    // 0.65 and tall = 0.895. A fixed size uses 0.1, giving 0.55 and 0.865, and an unbought machine
    // gets the smallest body whatever its recipe.
    const float s = !bought ? 0 : fixedSize ? 0.1f : float(std::max(zombies - 1, 0)) / 10;
    const float wide = 0.5f + 0.5f * s, tall = 0.85f + 0.15f * s;
    scaleBoth(_machineTop, wide, tall);
    scaleBoth(_machineBottom, wide, tall);
    // Only the width follows the recipe here; the height is always 128 / 148, so the glass keeps
    // fitting under the top at kTopY.
    scaleBoth(glass, wide, (kTopY - 6) / 148);
    scaleBoth(presser, wide, tall);
    if (bar) bar->setScaleX(wide);
    if (bought && holder) addZombiesInsideSprite(holder);
    const float presserY = bought ? kTopY - 15 : 70;
    if (presser) presser->setPosition(0, presserY);
    // The bar hangs from its upper edge at y 128, so scaling moves just its lower end with the
    // presser: 9 / 64 when bought (presser at 119), 58 / 64 when not (presser at 70).
    if (bar) bar->setScaleY((bar->position().y - presserY) / 64);

    if (fixedSize && showCheckMark)
        if (auto check = GNUtils::createSprite("check_mark.png", {52, -127})) _machineImage->addChild(check.get());
    if (bought) {
        _machineImage->setPosition(-230, -60);
    } else {
        _machineImage->setPosition(-130, -16);
        _machineImage->setScale(0.8f);
    }

    const int productLevel = _machineData ? _machineData->productLevel : 0;
    auto product = ProductsInfo::infoWithProductId(MachineInfo::productIdWithMachineId(_machineId, productLevel));
    if (product) _machineProductIcon = GNUtils::createSprite(product->iconSpriteName);
    if (_machineProductIcon) {
        _contentRoot->addChild(_machineProductIcon.get());
        // The icon is a child of the content root, not of the picture, so its place is converted
        // through world space. This needs the picture's final position and scale, set just above:
        // the point lands at (-228, 32) when bought and at (-128.4, 57.6) when not.
        _machineProductIcon->setPosition(_contentRoot->toLocal(_machineImage->toWorld(engine::Vec2(2, 92))));
        _machineProductIcon->setRotation(18);
        _machineProductIcon->setScale(_machineImage->scale());
    }
}

void PopupMachine::addZombiesInsideSprite(const std::shared_ptr<engine::Sprite>& holder) {
    _zombieFigures.clear();
    _zombieFigures.reserve(10);
    auto add = [this, &holder](ZombieIds id) {
        if (auto figure = KioskZombieGraphics::createWithZombieId(id, false)) {
            holder->addChild(figure.get());
            _zombieFigures.push_back(figure);
        }
    };
    if (_isUseBossPopup) {
        add(_machineInfo->bossZombieId);
        if (!_zombieFigures.empty() && int(_machineInfo->bossZombieId) != kBossAtFullSize)
            _zombieFigures[0]->setScale(0.75f);
    } else {
        for (int slot = 0; slot < 2; ++slot)
            for (int i = 0; i < _machineInfo->neededZombies[slot]; ++i) add(_machineInfo->slotZombieIds[slot]);
    }
    const std::size_t n = _zombieFigures.size();
    // Spacing shrinks as the recipe grows: four zombies stand 19 apart, two stand at -21 and 21.
    const float a = _isUseBossPopup ? 22 : float(23 - (_machineInfo->neededZombies[0] + _machineInfo->neededZombies[1]));
    if (n == 1) {
        // A boss the player does not have yet shows as a silhouette.
        if (_isUseBossPopup && !_playerHasBoss)
            _zombieFigures[0]->tintAsSilhouetteZombie();
        else
            _zombieFigures[0]->tintAsFrontZombie();
        _zombieFigures[0]->setPosition(0, 0);
    } else if (n == 2) {
        for (std::size_t i = 0; i < 2; ++i) {
            _zombieFigures[i]->tintAsFrontZombie();
            _zombieFigures[i]->setPosition(i == 0 ? -a : a, 0);
        }
    } else {
        // Back and front rows in turn, shuffled a little so the glass looks crowded rather than lined up.
        for (std::size_t i = 0; i < n; ++i) {
            const auto& figure = _zombieFigures[i];
            const bool front = i % 2 == 1;
            if (front)
                figure->tintAsFrontZombie();
            else
                figure->tintAsBackZombie();
            // Odd figures are raised in z so that they overlap the neighbours on both sides,
            // including the one added after them.
            figure->setZ(front ? 1 : 0);
            // Centres the row on the holder. Four figures with a = 19 start from -29, -10, 9 and
            // 28, then each shifts by up to 3 for a draw between 0 and 1. With no figures the loop
            // does not run.
            const float x = a * float(i) - std::round(a * float(n - 1) * 0.5f) + std::round((uniformDraw() * 2 - 1) * 3);
            const float y = (front ? -5.0f : 5.0f) + std::round(uniformDraw() * 2 - 1);
            figure->setPosition(x, y);
        }
    }
}
