/*
 * Draws a world's boss icon from the player's level, the count of perfect hunts and the kiosk
 * storage. `initWithPosition` reduces these to a few flags, sets the look, and rebuilds the
 * children from scratch: effect or shadow, base, label and check mark. `createWithPosition`
 * prepares the node before the first build, and `refreshContent` repeats the build with the
 * remembered position and theme. Nothing here watches the game state, so a change shows only after
 * such a rebuild. The frame update merely keeps the drawing order.
 */
#include "worldmap/BossZombiesOnMap.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "engine/actions/Actions.h"
#include "state/GameData.h"
#include "state/GameDataForKiosk.h"
#include "ui/NumberBackground.h"

#include <cmath>
#include <cstdlib>

namespace {

namespace act = engine::act;
using engine::Vec2;

// Builds a new action at each call, since the base and the check mark each run their own. One
// cycle takes 0.6 seconds.
engine::Action* pulse() {
    return act::forever(
        act::sequence({act::sineInOut(act::scaleTo(0.3f, 1.1f)), act::sineInOut(act::scaleTo(0.3f, 1.0f))}));
}

} // namespace

void sortMapIconByHeight(engine::Node& icon) {
    // An icon without a parent has no siblings to be sorted among.
    if (!GameState::sharedState()->matchesFrameNumber(5) || !icon.parent()) return;
    // A smaller y gives a larger z: y = 1000 gives 2000 and y = 1200 gives 1800, so the first is
    // drawn in front. The order relies on y staying below 3000, because `abs` makes z grow again
    // beyond it.
    icon.parent()->setChildZ(&icon, std::abs(int(std::round(3000 - icon.position().y))));
}

int BossZombiesOnMap::bossIdForTheme(int theme) {
    // Theme 3 gives 129, while themes -1 and 7 both give 126.
    return 126 + (theme >= 0 && theme <= 4 ? theme : 0);
}

bool BossZombiesOnMap::bossCaughtForTheme(int theme) {
    const int boss = bossIdForTheme(theme);
    for (const auto& entry : GameData::sharedData()->getKioskInfo()->storedZombies)
        if (entry->zombieId == boss) return true;
    return false;
}

std::shared_ptr<BossZombiesOnMap> BossZombiesOnMap::createWithPosition(const Vec2& position, int theme) {
    auto icon = gn_vantic_allocator<BossZombiesOnMap>::alloc();
    if (!icon->initWithFrameName("world_map_empty.png")) return nullptr;
    icon->setAnchorPoint(Vec2(0, 0));
    icon->scheduleFrameUpdate();
    icon->initWithPosition(position, theme);
    return icon;
}

bool BossZombiesOnMap::initWithPosition(const Vec2& position, int theme) {
    // A rebuild must start empty or the old pictures would stay under the new ones. The label is
    // reset too, because not every look makes one and the old label would otherwise be added again
    // further down.
    removeAllChildren();
    _labelNode.reset();
    _theme = theme;
    _mapPosition = position;
    setPosition(position);

    auto game = GameData::sharedData();
    const int unlockLevel = game->levelWhenBossLevelForThemeUnlocks(theme);
    const int hunts = game->perfectHuntsForTheme(theme);
    const bool locked = game->playerLevel() < unlockLevel;
    const bool enough = hunts >= kHuntsForBoss;
    const bool caught = bossCaughtForTheme(theme);
    const bool ready = !locked && enough && !caught;
    // The order of the tests matters: a stored boss counts as caught even below the unlock level
    // or with too few hunts. With the level reached and no boss stored, 3 hunts give `Collecting`
    // and 5 or more give `Ready`.
    _look = caught ? Look::Caught : locked ? Look::Locked : ready ? Look::Ready : Look::Collecting;

    _effectNode = GNUtils::createSpriteOrBlank("world_map_empty.png");
    _effectNode->setPosition(0, 4);
    _effectNode->setAnchorPoint(Vec2(0, 0));
    addChild(_effectNode);
    if (ready) {
        // The squash is on the parent and the spin on the child, so the effect turns like a disc
        // lying flat on the ground instead of a tumbling ellipse.
        _effectNode->setScaleY(0.7f);
        if (auto effect = GNUtils::createSprite("boss_zombie_ui_icon_effect_active.png")) {
            _effectNode->addChild(effect.get());
            effect->run(act::forever(act::rotateBy(3.0f, 360)));
        }
    } else if (auto shadow = GNUtils::createSprite("boss_zombie_ui_icon_shadow.png")) {
        _effectNode->addChild(shadow.get());
    }

    _iconNode = GNUtils::createSpriteOrBlank("world_map_empty.png");
    _iconNode->setAnchorPoint(Vec2(0, 0));
    addChild(_iconNode);
    // A caught boss keeps the bright base even if the hunt count is below five.
    const bool bright = (enough || caught) && !locked;
    // The anchor lies close to the picture's bottom edge, so the pulse grows upward and the foot
    // of the icon stays put.
    if (auto base = GNUtils::createSprite(bright ? "boss_zombie_ui_icon_base_active.png"
                                                 : "boss_zombie_ui_icon_base_deactive.png",
                                          Vec2(0, 3), 1.0f, Vec2(0.5f, 0.035f))) {
        _iconNode->addChild(base.get());
        if (locked) base->setOpacity(127);
        if (ready) base->run(pulse());
    }

    if (locked) {
        if (auto plate = NumberBackground::createWithType(NumberBackgroundTypes(3), 1, 100)) {
            plate->setPosition(0, 115);
            plate->setOpacityCascades(true);
            plate->setOpacity(96);
            addChild(plate);
        }
        if (auto lock = GNUtils::createSprite("general_hud_lock.png", Vec2(67, 116), 0.5f, Vec2(1, 0.5f)))
            addChild(lock);
        const std::string text = TextManager::sharedManager()->localizedStringForKey("TEXT_SHOP_UNLOCKS_AT_LEVEL");
        _labelNode = TextContainer::create(GNUtils::textWithNumber(text, unlockLevel), TextStyles(0), 0.4f, false, 80);
    } else if (!enough && !caught) {
        if (auto ribbon = GNUtils::createSprite("boss_zombie_ui_icon_header_ribbon.png", Vec2(0, 110)))
            addChild(ribbon);
        // This branch is reached only with fewer than five hunts, so the ribbon never shows more
        // than 4/5.
        _labelNode = TextContainer::create(GNUtils::sprintf("%d/%d", hunts, kHuntsForBoss), TextStyles(0), 0.4f,
                                           false, 140);
        if (_labelNode) _labelNode->setRotation(5);
    }
    // Still null for a ready boss, and for a caught one whose level is reached, as neither branch
    // above made a label.
    if (_labelNode) {
        _labelNode->setPosition(locked ? Vec2(-16, 116) : Vec2(10, 124));
        addChild(_labelNode);
    }
    if (caught) {
        if (auto check = GNUtils::createSprite("check_mark.png", Vec2(20, 84))) {
            addChild(check);
            check->run(pulse());
        }
    }
    return true;
}

void BossZombiesOnMap::hideItem() {
    // A rebuild leaves this flag and the visibility alone, so a hidden icon stays hidden and
    // unclickable after `refreshContent`.
    _isHidden = true;
    setVisible(false);
}

void BossZombiesOnMap::update(float) {
    sortMapIconByHeight(*this);
}
