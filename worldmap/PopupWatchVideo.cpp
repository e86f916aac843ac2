/*
 * Builds the video offer and turns its button into either a request left for the opener to read or
 * an event. Both factories end in the same init(), which picks neither behaviour: the button id
 * passed in decides it in buttonClicked(). While the popup is open, update() watches the world's
 * search state and withdraws the offer when the video is gone.
 */
#include "worldmap/PopupWatchVideo.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/TextManager.h"
#include "services/IronSourceHelper.h"
#include "ui/ButtonGraphics.h"

namespace {
const engine::Vec2 kIconPoint(-120, -30);
} // namespace

std::shared_ptr<PopupWatchVideo> PopupWatchVideo::createWithTheme(int theme) {
    auto popup = gn_vantic_allocator<PopupWatchVideo>::alloc();
    if (!popup->initWithTheme(theme)) return {};
    return popup;
}

std::shared_ptr<PopupWatchVideo> PopupWatchVideo::create(const std::string& title, const std::string& icon,
                                                         int buttonId) {
    auto popup = gn_vantic_allocator<PopupWatchVideo>::alloc();
    if (!popup->init(title, icon, buttonId)) return {};
    return popup;
}

bool PopupWatchVideo::initWithTheme(int theme) {
    _theme = theme;
    return init(TextManager::sharedManager()->localizedStringForKey("TEXT_UI_WATCH_VIDEO_TITLE"),
                "found_zombies_icon.png", kMapOfferButtonId);
}

bool PopupWatchVideo::init(const std::string& title, const std::string& icon, int buttonId) {
    _popupType = kPopupType;
    _videoRequested = false;
    _title = title;
    _size = engine::Size(540, 400);
    if (!PopupController::init()) return false;
    _watchButton = createButtonWithType(ButtonGraphicTypes(100), buttonId);
    if (_watchButton) {
        highlightButtonWithButtonItem(_watchButton);
        _watchButton->setPosition(110, -30);
    }
    if (auto glow = GNUtils::createSprite("big_icon_glow.png", kIconPoint)) _window->addChild(glow.get());
    if (auto picture = GNUtils::createSprite(icon, kIconPoint)) _window->addChild(picture.get());
    return true;
}

void PopupWatchVideo::buttonClicked(int buttonId) {
    if (buttonId == kMapOfferButtonId) {
        // With no video to play the tap is ignored and the popup stays open, so videoRequested()
        // is never set for nothing.
        if (!IronSourceHelper::sharedHelper()->canPlayAdWithPlacementId(FAVideoPlacementMapTimer)) return;
        _videoRequested = true;
        animateOut();
    } else if (buttonId == kDoubleZombiesButtonId) {
        GNUtils::dispatchCustomEvent("DOUBLE_ZOMBIE_VIDEO_WATCHED", this);
    }
}

void PopupWatchVideo::update(float dt) {
    PopupController::update(dt);
    // Checked only between the two animations, so a closing popup is not told to close again. A
    // popup made by create() keeps theme 0 and is checked against that world unless
    // setShouldCheckAdAvailability(false) is called.
    if (!isAnimatedIn() || isAnimatingOut() || !_shouldCheckAdAvailability) return;
    if (_theme < 0 || _theme >= GameState::kWorldCount) return;
    if (!GameState::sharedState()->searchVideoAvailable[_theme]) animateOut();
}
