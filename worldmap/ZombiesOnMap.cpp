/*
 * Builds the free-zombie icon that stands on the map, made of a turning glow, a pulsing picture
 * and a swaying title. The factory sets up the blank base sprite and asks for frame updates, then
 * initWithPosition hangs the three parts on it and starts their endless actions. From then on the
 * parts animate themselves, and the frame update only re-sorts the icon among its neighbours.
 * Hiding it also makes it refuse clicks.
 */
#include "worldmap/ZombiesOnMap.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "engine/actions/Actions.h"
#include "worldmap/BossZombiesOnMap.h"

namespace {
namespace act = engine::act;
using engine::Vec2;
} // namespace

std::shared_ptr<ZombiesOnMap> ZombiesOnMap::createWithPosition(const Vec2& position, int theme) {
    auto icon = gn_vantic_allocator<ZombiesOnMap>::alloc();
    // If the base sprite can't be set up the caller gets null, and no parts are built or updates
    // scheduled.
    if (!icon->initWithFrameName("world_map_empty.png")) return nullptr;
    icon->setAnchorPoint(Vec2(0, 0));
    icon->scheduleFrameUpdate();
    icon->initWithPosition(position, theme);
    return icon;
}

bool ZombiesOnMap::initWithPosition(const Vec2& position, int theme) {
    _theme = theme;
    setPosition(position);

    _effectNode = GNUtils::createSpriteOrBlank("world_map_empty.png");
    _effectNode->setPosition(0, 4);
    _effectNode->setAnchorPoint(Vec2(0, 0));
    // The squash sits on the parent, not on the glow, so the flattened shape stays level while the
    // glow turns inside it.
    _effectNode->setScaleY(0.7f);
    addChild(_effectNode);
    if (auto glow = GNUtils::createSprite("world_map_zombies_on_map_glow.png")) {
        _effectNode->addChild(glow.get());
        glow->run(act::forever(act::rotateBy(3.0f, 360)));
    }

    _iconNode = GNUtils::createSpriteOrBlank("world_map_empty.png");
    _iconNode->setAnchorPoint(Vec2(0, 0));
    addChild(_iconNode);
    // The anchor lies 5/36 of the way up the picture, so the pulse grows upward from near its foot
    // instead of swelling around its middle.
    if (auto icon = GNUtils::createSprite("world_map_free_zombies_icon.png", Vec2(0, 3), 1.0f, Vec2(0.5f, 5.0f / 36))) {
        _iconNode->addChild(icon.get());
        icon->run(act::forever(
            act::sequence({act::sineInOut(act::scaleTo(0.3f, 1.1f)), act::sineInOut(act::scaleTo(0.3f, 1.0f))})));
    }

    auto text = TextManager::sharedManager();
    // English uses a ready-drawn title picture; other languages build theirs from the localized
    // string, on one line or wrapped as TextContainer decides.
    if (text->isEnglish()) {
        _labelNode = GNUtils::createSprite("world_map_free_zombies_text.png");
    } else {
        const std::string title = text->localizedStringForKey("TEXT_VIDEO_FREE_ZOMBIES_TITLE");
        if (TextContainer::useOneLinerTextForLongText())
            _labelNode = TextContainer::create(title, TextStyles(5), 0.4f, false, 140);
        else
            _labelNode = TextContainer::create(false, title, TextStyles(5), 0.4f, false, 140, 0,
                                               engine::TextHAlign::Center, engine::TextVAlign::Center, "");
    }
    // The title sprite may be missing, in which case the icon goes without one and labelNode()
    // returns null.
    if (_labelNode) {
        _labelNode->setPosition(0, 80);
        addChild(_labelNode);
        // The first second tilts from 0 to 3 degrees; after that each second swings the full 6
        // degrees between the two ends.
        _labelNode->run(act::forever(
            act::sequence({act::sineInOut(act::rotateTo(1.0f, 3)), act::sineInOut(act::rotateTo(1.0f, -3))})));
    }
    return true;
}

// The flag is what canBeClicked reads, so both are set together. No method of this class clears it
// again, and calling setVisible(true) alone would show an icon that still refuses clicks.
void ZombiesOnMap::hideItem() {
    _isHidden = true;
    setVisible(false);
}

void ZombiesOnMap::update(float) {
    sortMapIconByHeight(*this);
}
