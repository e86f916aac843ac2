/*
 * Turns the counts and needs of up to three slots into rows of zombie icons. Initialisation stores
 * the kinds, their icon names and the needs, then updateAppearance discards the strips and builds
 * new ones from that state. The strip builder also records a height for its slot, which places
 * that strip and those above it, so slots are built from one to three. Storage is read afresh on a
 * rebuild, so a change there shows only after the next one.
 */
#include "kiosk/ZombieMachineProgressBar.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "content/ZombieIds.h"
#include "content/ZombieInfoForProducts.h"
#include "state/GameData.h"
#include "state/GameDataForKiosk.h"
#include "state/GameDataForMachine.h"
#include "ui/ScalableBgSprite.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const kBlankFrame = "empty_kiosk.png";

// Icon rows: at most this many icons on a line, by style (one slot: large icons).
constexpr int kLineIconsOneSlot = 5, kLineIconsMoreSlots = 10;

struct SizeClass {
    float spacing, margin, iconScale;
};
constexpr SizeClass kLarge{48, 8, 1.0f}, kSmall{36, 10, 0.75f};
constexpr float kMinStripWidth = 100;

// Stored zombies of a kind, over every record of it.
int storedCount(int zombieId) {
    // A kind may be spread over several records, so the counts are summed instead of stopping at
    // the first match.
    int count = 0;
    for (const auto& entry : GameData::sharedData()->getKioskInfo()->storedZombies)
        if (entry->zombieId == zombieId) count += entry->zombieCount;
    return count;
}

} // namespace

std::shared_ptr<ZombieMachineProgressBar> ZombieMachineProgressBar::createWithZombieId(ZombieIds kind1, ZombieIds kind2,
                                                                                       ZombieIds kind3, int need1,
                                                                                       int need2, int need3) {
    std::shared_ptr<ZombieMachineProgressBar> bar = gn_vantic_allocator<ZombieMachineProgressBar>::alloc();
    if (!bar->initWithFrameName(kBlankFrame)) return {};
    if (!bar->initWithZombieId(kind1, kind2, kind3, need1, need2, need3)) return {};
    return bar;
}

bool ZombieMachineProgressBar::initWithZombieId(ZombieIds kind1, ZombieIds kind2, ZombieIds kind3, int need1, int need2,
                                                int need3) {
    setAnchorPoint(engine::Vec2(0, 0));
    _zombieId1 = kind1;
    _zombieId2 = kind2;
    _zombieId3 = kind3;
    // Leaves the three names untouched when the kind has no info, so slots two and three then keep
    // the names copied from slot one. That copy must therefore come before their own lookups.
    auto iconsOf = [](ZombieIds kind, std::string& colour, std::string& grey, std::string& green) {
        auto info = ZombieInfoForProducts::infoWithZombieId(kind);
        if (!info) return;
        colour = info->machineIconFrame;
        grey = info->greyMachineIconFrame;
        green = info->greenMachineIconFrame;
    };
    iconsOf(kind1, _icon1, _iconGrey1, _iconGreen1);
    _icon2 = _icon3 = _icon1;
    _iconGrey2 = _iconGrey3 = _iconGrey1;
    _iconGreen2 = _iconGreen3 = _iconGreen1;
    if (kind2 != ZombieIdNone) iconsOf(kind2, _icon2, _iconGrey2, _iconGreen2);
    if (kind3 != ZombieIdNone) iconsOf(kind3, _icon3, _iconGrey3, _iconGreen3);
    _count1 = _count2 = _count3 = 0;
    _need1 = need1;
    _need2 = need2;
    _need3 = need3;
    updateAppearance(ZombieIdNone);
    return true;
}

std::shared_ptr<engine::Sprite>& ZombieMachineProgressBar::barOfSlot(int slot) {
    return slot >= 3 ? _bar3 : slot == 2 ? _bar2 : _bar1;
}

float& ZombieMachineProgressBar::heightOfSlot(int slot) {
    return slot >= 3 ? _barHeight3 : slot == 2 ? _barHeight2 : _barHeight1;
}

// Empty for a slot that is not shown. A rebuild replaces the strips, so a pointer copied earlier
// may no longer be the one on display.
const std::shared_ptr<engine::Sprite>& ZombieMachineProgressBar::bar(int slot) const {
    return slot >= 3 ? _bar3 : slot == 2 ? _bar2 : _bar1;
}

float ZombieMachineProgressBar::barHeight(int slot) const {
    return slot >= 3 ? _barHeight3 : slot == 2 ? _barHeight2 : _barHeight1;
}

// Kinds and icon names stay as initialised. A need below 1 makes its slot disappear in the
// rebuild.
void ZombieMachineProgressBar::updateCurrentCount(int count1, int need1, int count2, int need2, int count3, int need3,
                                                  ZombieIds changed) {
    _count1 = count1;
    _need1 = need1;
    _count2 = count2;
    _need2 = need2;
    _count3 = count3;
    _need3 = need3;
    updateAppearance(changed);
}

void ZombieMachineProgressBar::updateAppearance(ZombieIds changed) {
    // Old strips must leave the node before their pointers are reset, or they would stay on as
    // children beneath the new ones.
    for (int slot = 1; slot <= 3; ++slot) {
        std::shared_ptr<engine::Sprite>& strip = barOfSlot(slot);
        if (strip) strip->removeFromParent();
        strip.reset();
    }

    const bool hasSlot2 = _zombieId2 != ZombieIdNone && _need2 >= 1;
    const bool hasSlot3 = _zombieId3 != ZombieIdNone && _need3 >= 1;
    const int style = hasSlot2 ? (hasSlot3 ? 3 : 2) : 1;

    if (_zombieId1 != ZombieIdNone && _need1 >= 1) {
        // Building the strip sets _barHeight1, so the position can only be worked out afterwards.
        _bar1 = createProgressbarWithCurrentCount(_count1, _need1, 1, style, changed == _zombieId1);
        _bar1->setPosition(0, _barHeight1 / 2);
        addChild(_bar1);
    }
    if (hasSlot2) {
        _bar2 = createProgressbarWithCurrentCount(_count2, _need2, 2, style, changed == _zombieId2);
        // The 1 taken off makes neighbouring strips overlap by one unit. With three strips 46
        // high, the positions are 23, 68 and 113.
        _bar2->setPosition(0, _barHeight1 + _barHeight2 / 2 - 1);
        addChild(_bar2);
    }
    if (hasSlot3) {
        _bar3 = createProgressbarWithCurrentCount(_count3, _need3, 3, style, changed == _zombieId3);
        _bar3->setPosition(0, _barHeight1 + _barHeight2 + _barHeight3 / 2 - 2);
        addChild(_bar3);
    }

    // One zombie in any slot is enough for the larger scale; more slots mean a smaller one.
    const bool anyIn = _count1 > 0 || _count2 > 0 || _count3 > 0;
    if (anyIn) {
        setScale(style == 3 ? 0.7f : style == 2 ? 0.85f : 1.0f);
    } else {
        setScale(style == 3 ? 0.6f : 0.75f);
    }
}

std::shared_ptr<engine::Sprite> ZombieMachineProgressBar::createProgressbarWithCurrentCount(int count, int need,
                                                                                            int slot, int style,
                                                                                            bool changed) {
    const std::string& colourIcon = slot >= 3 ? _icon3 : slot == 2 ? _icon2 : _icon1;
    const std::string& greyIcon = slot >= 3 ? _iconGrey3 : slot == 2 ? _iconGrey2 : _iconGrey1;
    const std::string& greenIcon = slot >= 3 ? _iconGreen3 : slot == 2 ? _iconGreen2 : _iconGreen1;
    const ZombieIds kind = slot >= 3 ? _zombieId3 : slot == 2 ? _zombieId2 : _zombieId1;

    std::shared_ptr<engine::Sprite> strip = GNUtils::createSprite(kBlankFrame);
    if (!strip) strip = GNUtils::createSprite();
    strip->setAnchorPoint(engine::Vec2(0, 0));
    // Returns before a height is recorded; updateAppearance asks only for needs of at least 1.
    if (need < 1) return strip;

    const int lineIcons = style >= 2 ? kLineIconsMoreSlots : kLineIconsOneSlot;
    // Rounding up gives the first line the odd icon, so the width taken from it also fits the
    // second. A need of 7 in style 1 splits into 4 and 3.
    const int first = need > lineIcons ? int(std::ceil(need / 2.0)) : need;
    const int second = need - first;
    const SizeClass& size = style == 1 && need == 1 ? kLarge : kSmall;

    // A single large icon gives 8 + 48 = 56, raised to 100; four small ones give 10 + 144 = 154.
    const float width = std::max(size.margin + size.spacing * float(first), kMinStripWidth);
    const float height = size.margin + size.spacing * (second > 0 ? 2.0f : 1.0f);
    heightOfSlot(slot) = height;

    if (auto background = ScalableBgSprite::createWithEmptySpriteName(kBlankFrame, "machine_capacity_slice",
                                                                      width + 4, height + 4, 20, std::string(), 0))
        strip->addChild(background.get());

    // The zombie just put in is already part of count, so it is taken off storage to avoid showing
    // it twice.
    const int stored = storedCount(kind) - (changed ? 1 : 0);
    for (int i = 0; i < need; ++i) {
        // With need 5, count 2 and 2 left in storage, the icons are two in colour, two green and
        // one grey.
        const std::string& frame = i < count ? colourIcon : stored > i - count ? greenIcon : greyIcon;
        std::shared_ptr<engine::Sprite> icon = GNUtils::createSprite(frame);
        // Positions come from i, so a missing icon leaves a gap and the others stay in place.
        if (!icon) continue;
        icon->setScale(size.iconScale);
        strip->addChild(icon.get());
        if (i < first) {
            const float y = second > 0 ? size.spacing / 2 : 0;
            // Centres the line on x = 0: four small icons sit at -54, -18, 18 and 54. With two
            // lines, this one is at y = 18 and the other at -18.
            icon->setPosition(size.spacing * float(1 - first) / 2 + size.spacing * float(i), y);
        } else {
            icon->setPosition(size.spacing * float(1 - second) / 2 + size.spacing * float(i - first),
                              -size.spacing / 2);
        }
    }
    return strip;
}

float ZombieMachineProgressBar::currentHeight() const {
    // Slot heights are kept unscaled, so two strips of 46 at scale 0.85 give 78.2.
    return (_barHeight1 + _barHeight2 + _barHeight3) * scale();
}
