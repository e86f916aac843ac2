// The droid popup's area view: a strip of the five worlds from which a searching droid is sent elsewhere.
#include "app/GNUtils.h"
#include "content/DroidInfo.h"
#include "state/GameData.h"
#include "state/GameDataForDroids.h"
#include "ui/ButtonGraphics.h"
#include "ui/GNButtonData.h"
#include "ui/MaskedContainer.h"
#include "ui/ScrollController.h"
#include "ui/ScrollInfo.h"
#include "worldmap/DroidSelectItem.h"
#include "worldmap/PopupDroid.h"
#include "worldmap/WeaponSelectionRoll.h"

namespace {

using engine::Vec2;

constexpr float kStripWidth = 620, kStripHeight = 286; // points
constexpr float kItemStep = 230;                       // points between world items
// Half of kItemStep, so the first item's slot starts at the content's left edge. Item w is centred
// at 115 + 230 * w: Swamp at 115, Beach at 345, Lagoon at 1035.
constexpr float kFirstItemX = 115;
// The values serve as world themes, as indices into _worldItems and as offsets from
// kFirstWorldButtonId, so their order matters.
enum { Swamp, Beach, Snow, City, Lagoon };

} // namespace

// Builds the strip unless an area view is already up. Coming from the equipment view, it first
// puts away the rolls and the go button. Between the two area views it only sets the title and
// stores the new view, since a second pass would add the boxes, picture and strip again.
void PopupDroid::_buildAreaView(DroidPopupViews view) {
    if (_view == DroidPopupViewEquipment) {
        for (const auto& roll : _rolls)
            if (roll) roll->hideAndDisable();
        removeButtonWithId(kGoButtonId);
    }
    updateTitleTextWithImage(TitleImageTypeDroneLocation, "");
    if (_view == DroidPopupViewArea || _view == DroidPopupViewAreaSelection) {
        _view = view;
        return;
    }

    // Both boxes land on the back layer, under the strip.
    createBoxedAreaWithType(BoxedAreaTypeMaskColor, Vec2(0, -40), kStripWidth, kStripHeight);
    createBoxedAreaWithType(BoxedAreaTypeMaskBorder, Vec2(0, -40), kStripWidth, kStripHeight);

    _droidPicture = GNUtils::createSprite("empty_popup.png", Vec2(-270, 192), 0.75f, Vec2(0, 0));
    if (_droidPicture) {
        _window->addChild(_droidPicture.get());
        auto info = DroidInfo::droidInfoWithDroidType(DroidTypes(_droidData ? _droidData->droidType : 100),
                                                      _droidData ? _droidData->radarLevel : 0);
        for (const std::string& frame : {info->iconBaseFrame, info->radarIconFrame})
            if (auto part = GNUtils::createSprite(frame)) _droidPicture->addChild(part.get());
    }

    // The masked rectangle hangs below the container's origin, so the container sits at the top
    // left corner of the boxes: -620 / 2 = -310 across and -40 + 286 / 2 = 103 up.
    auto strip = addMaskedContainerWithMaskedRect(engine::Rect(1, -kStripHeight, kStripWidth - 1, kStripHeight));
    auto content = GNUtils::createSprite("empty_popup.png", Vec2(20, -kStripHeight / 2), 1, Vec2(0, 0));
    if (strip && content) {
        _contentRoot->addChild(strip.get(), 1);
        strip->setPosition(-310, 103);
        strip->addChild(content.get(), 1);
        auto info = ScrollInfo::create();
        info->scrollsHorizontally = true;
        info->scrollsVertically = false;
        info->frameNode = strip;
        info->contentNode = content;
        info->startPosition = content->position();
        info->viewSize = engine::Size(kStripWidth, 0);
        info->touchArea = engine::Rect(strip->position().x, strip->position().y - kStripHeight, kStripWidth, kStripHeight);
        _worldStrip = addScrollControllerWithScrollInfo(info, engine::Size(0, 0));
        updateContainerMasks();
    }

    auto game = GameData::sharedData();
    const int level = game->playerLevel();
    const int droidWorld = _droidWorld();
    _worldItems.clear();
    // The sixth item appears only once the lagoon is unlocked. Items from kExtraWorld on get a
    // droid count of 0 and are never marked as the droid's world.
    const int worlds = level >= game->levelWhenLagoonUnlocks() ? 6 : 5;
    for (int w = 0; w < worlds; ++w) {
        const bool real = w < DroidSelectItem::kExtraWorld;
        auto item = DroidSelectItem::createWithDroidCount(real ? game->currentDroidCountWithWorldTheme(w) : 0,
                                                          real && droidWorld == w, w);
        if (!item) continue;
        item->setPosition(kFirstItemX + kItemStep * float(w), 0);
        if (content) content->addChild(item.get());
        _worldItems.push_back(item);
    }
    // 230 points for each visible item plus 40: three items give 730, four 960, five 1190 and six
    // 1420. The highest unlock level is tested first, because a player past it also passes the
    // lower ones.
    const float width = level >= game->levelWhenLagoonUnlocks() ? 1420
                        : level >= game->levelWhenCityUnlocks() ? 1190
                        : level >= game->levelWhenSnowUnlocks() ? 960
                                                                : 730;
    if (_worldStrip && content) {
        _worldStrip->updateContentSize(engine::Size(width, 0));
        auto itemX = [](int w) { return kFirstItemX + kItemStep * float(w); };
        const float y = content->position().y;
        // Brings the droid's world into sight; Swamp and Beach need no scrolling. Snow is centred
        // at 575, so the content moves to 310 - 575 + 10 = -255. Lagoon, at 1035, moves it to
        // -550, which leaves the item's slot 20 points short of the strip's right edge.
        if (droidWorld == Snow || droidWorld == City)
            _worldStrip->scrollToPosition(Vec2(kStripWidth / 2 - itemX(droidWorld) + 10, y));
        else if (droidWorld == Lagoon)
            _worldStrip->scrollToPosition(Vec2(kStripWidth - itemX(Lagoon) - 20 - kFirstItemX, y));
    }

    // Worlds past the first locked one are not shown at all.
    auto hide = [this](int w) {
        if (w < int(_worldItems.size())) _worldItems[std::size_t(w)]->setVisible(false);
    };
    _addWorldButton(Swamp);
    _addWorldButton(Beach);
    // The first locked world stays visible but gets no button. Below the Snow level, for example,
    // Snow can be seen but not chosen, while City and Lagoon are hidden.
    if (level < game->levelWhenSnowUnlocks()) {
        hide(City);
        hide(Lagoon);
    } else {
        _addWorldButton(Snow);
    }
    if (level < game->levelWhenCityUnlocks())
        hide(Lagoon);
    else
        _addWorldButton(City);
    if (level >= game->levelWhenLagoonUnlocks()) _addWorldButton(Lagoon);
    _view = view;
}

void PopupDroid::_addWorldButton(int world) {
    // The world the droid is already in gets no button, so it cannot be sent to where it is.
    if (world == _droidWorld() || world >= int(_worldItems.size())) return;
    const auto& graphic = _worldItems[std::size_t(world)]->buttonGraphic();
    if (!graphic) return;
    auto button = GNButtonData::create();
    if (!button) return;
    button->updateButtonWithSize(graphic->buttonRect, graphic, graphic->buttonNode, kFirstWorldButtonId + world);
    addButtonData(button);
    buttonActionHandling(button);
}
