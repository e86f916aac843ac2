#include "worldmap/PopupWatchVideo.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "ui/ButtonGraphics.h"
#include "ui/detail/BlankSprite.h"

namespace {

constexpr ButtonGraphicTypes kWatchVideoButton = ButtonGraphicTypes(100);
const engine::Vec2 kButtonPosition(110, -30);
const engine::Vec2 kIconPosition(-120, -30);

} // namespace

std::shared_ptr<PopupWatchVideo> PopupWatchVideo::create(const std::string& title, const std::string& iconFrame,
                                                         int buttonId) {
    auto popup = gn_vantic_allocator<PopupWatchVideo>::alloc();
    if (!popup->init(title, iconFrame, buttonId)) return {};
    return popup;
}

PopupWatchVideo::~PopupWatchVideo() = default;

bool PopupWatchVideo::init(const std::string& title, const std::string& iconFrame, int buttonId) {
    _popupType = kPopupType;
    _title = title;
    _size = engine::Size(540, 400);
    if (!PopupController::init()) return false;
    _watchButton = createButtonWithType(kWatchVideoButton, buttonId);
    if (_watchButton) {
        highlightButtonWithButtonItem(_watchButton);
        _watchButton->setPosition(kButtonPosition);
    }
    if (auto glow = ui_detail::framedSprite("big_icon_glow.png", kIconPosition)) _window->addChild(glow.get());
    if (auto icon = ui_detail::framedSprite(iconFrame, kIconPosition)) _window->addChild(icon.get());
    return true;
}

void PopupWatchVideo::buttonClicked(int buttonId) {
    if (buttonId == kDoubleZombiesButtonId) GNUtils::dispatchCustomEvent("DOUBLE_ZOMBIE_VIDEO_WATCHED", this);
}
