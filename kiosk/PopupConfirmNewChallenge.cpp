/*
 * Builds a small confirmation frame with a text, a pointer icon over a shine and one button, and
 * turns a press of that button into a flag. `create` hands the popup out only when `init`
 * succeeded; `buttonClicked` then records the yes and starts the closing animation. Closing it any
 * other way leaves the flag false.
 */
#include "kiosk/PopupConfirmNewChallenge.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "ui/ButtonGraphics.h"

namespace {
constexpr float kWidth = 500, kHeight = 480;
} // namespace

std::shared_ptr<PopupConfirmNewChallenge> PopupConfirmNewChallenge::create() {
    auto popup = gn_vantic_allocator<PopupConfirmNewChallenge>::alloc();
    if (!popup->init()) return {};
    return popup;
}

bool PopupConfirmNewChallenge::init() {
    // Type, title and size are set ahead of the base init, so they are in place when it runs.
    _popupType = kPopupType;
    _title = TextManager::sharedManager()->localizedStringForKey("TEXT_CHALLENGE_CHANGE_CHALLENGE_TITLE");
    _size = engine::Size(kWidth, kHeight);
    if (!PopupController::init()) return false;

    _confirmButton = createButtonWithType(ButtonGraphicTypes(101), kConfirmButtonId);
    if (auto text = TextContainer::create(
            TextManager::sharedManager()->localizedStringForKey("TEXT_CHALLENGE_CHANGE_CHALLENGE_DESCRIPTION"),
            TextStyleGrey, 0.45f, false, kWidth - 60, 0, engine::TextHAlign::Center, engine::TextVAlign::Center)) {
        text->setPosition(0, -10);
        _contentRoot->addChild(text.get());
    }
    if (auto shine = GNUtils::createSprite("gameplay_end_plutonium_shine.png", {0, 90}, 1.35f)) {
        shine->setOpacity(191);
        _contentRoot->addChild(shine.get());
    }
    if (auto pointer = GNUtils::createSprite("challenge_pointer_icon_big.png", {0, 90})) _contentRoot->addChild(pointer.get());
    // The button's bottom edge 30 points above the frame's.
    if (_confirmButton) _confirmButton->setPosition(0, _confirmButton->buttonRect.size.height / 2 - kHeight / 2 + 30);
    return true;
}

void PopupConfirmNewChallenge::buttonClicked(int buttonId) {
    if (buttonId != kConfirmButtonId) return;
    // Set before the closing starts, so the answer is there by the time the popup has gone.
    _confirmed = true;
    animateOut();
}
