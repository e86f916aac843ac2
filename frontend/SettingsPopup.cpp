/*
 * Builds the settings panel once, in init, and afterwards only refreshes, animates and hides parts
 * of it. Everything visible hangs from one container whose origin is the middle of the panel, so a
 * single scale on it opens and closes the whole. The layout runs from the top down, each row
 * taking its place from the one above. The sign-in pair and the toggles' marks are read again from
 * the platform and the settings whenever their update methods are called. The event listeners live
 * in one list, which is cleared as a whole.
 */
#include "frontend/SettingsPopup.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/GameSettings.h"
#include "app/HardwareDetection.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "engine/actions/Actions.h"
#include "engine/labels/Label.h"
#include "frontend/MenuPanel.h"
#include "frontend/ModalInput.h"
#include "platform/JNIDevice.h"
#include "platform/JNIGameServices.h"
#include "services/AnalyticsHelper.h"
#include "state/GameData.h"
#include "ui/ButtonGraphics.h"
#include "ui/ScalableBgSprite.h"

#include <cmath>

namespace {

constexpr const char* kBlankFrame = "empty_general_hud.png";

// Adds the new button to the parent and hands it back for a member to hold. The result may be
// empty, so the helpers below accept an empty button, and a missing graphic leaves a gap instead
// of making init fail.
std::shared_ptr<ButtonGraphics> graphic(int kind, engine::Node* parent) {
    std::shared_ptr<ButtonGraphics> button = ButtonGraphics::create(ButtonGraphicTypes(kind), "");
    if (button) parent->addChild(button.get());
    return button;
}

// A missing button counts as 0 high, which lets the row arithmetic in init go on without it.
float height(const std::shared_ptr<ButtonGraphics>& button) {
    return button ? button->buttonRect.size.height : 0;
}
float width(const std::shared_ptr<ButtonGraphics>& button) {
    return button ? button->buttonRect.size.width : 0;
}
void place(const std::shared_ptr<ButtonGraphics>& button, float x, float y) {
    if (button) button->setPosition(x, y);
}
void show(const std::shared_ptr<ButtonGraphics>& button, bool visible) {
    if (button) button->setVisible(visible);
}

} // namespace

std::shared_ptr<SettingsPopup> SettingsPopup::create() {
    std::shared_ptr<SettingsPopup> popup = gn_vantic_allocator<SettingsPopup>::alloc();
    if (!popup->init()) return {};
    return popup;
}

bool SettingsPopup::init() {
    if (!Node::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    _size = engine::Size(kWidth, kHeight);
    const float W = kWidth, H = kHeight;
    const bool amazon = JNI::isAmazonBuild();

    _container = GNUtils::createSprite(kBlankFrame);
    _container->setAnchorPoint(engine::Vec2(0, 0));
    addChild(_container.get());
    MenuPanel panel = MenuPanel::addTo(_container.get());
    panel.resize(W + 12, H + 12);
    panel.shineAcrossTop(W + 12, H + 12);

    TextManager& texts = *TextManager::sharedManager();
    auto title = TextContainer::create(texts.localizedStringForKey("TEXT_SETTINGS_TITLE"), TextStyles(0), 0.7f, true,
                                       W - 30 - 80, TextContainer::TextHAlignment::Center,
                                       TextContainer::TextVAlignment::Center);
    const float titleY = H / 2 - 48;
    if (title) {
        _container->addChild(title.get());
        title->setPosition(19, titleY);
    }
    // The title is centred 19 to the right to make room for the icon. A title 200 wide puts the
    // icon at x = -100 - 15 - 4 = -119; without a title it sits at -19.
    const float titleWidth = title ? title->contentWidth() : 0;
    if (auto icon = GNUtils::createSprite("button_icon_settings.png", engine::Vec2(-titleWidth / 2 - 15 - 4, titleY)))
        _container->addChild(icon.get());

    engine::Label* version = engine::Label::createWithBMFont(
        "double_font.fnt", GNUtils::sprintf("v%s", GameData::sharedData()->currentGameVersionString().c_str()),
        engine::TextHAlign::Center);
    version->setPosition(0, -H / 2 + 10);
    version->setScale(0.25f);
    version->setAnchorPoint(engine::Vec2(0.5f, 0));
    version->setOpacity(178);
    _container->addChild(version);

    // Each entry points at the member it fills, so one loop can create, label and place all three
    // rows.
    const struct {
        int kind;
        const char* key;
        std::shared_ptr<ButtonGraphics>* member;
    } toggles[] = {{69, "TEXT_RESET_SETTINGS_TOGGLE_SOUNDS", &_sounds},
                   {70, "TEXT_RESET_SETTINGS_TOGGLE_MUSIC", &_music},
                   {71, "TEXT_RESET_SETTINGS_TOGGLE_NOTIFICATIONS", &_notifications}};
    // The first row is at 306 - 135 = 171. With buttons 60 high the rows come to 171, 109 and 47,
    // and y ends at -15, the place of the account buttons.
    float y = H / 2 - 135;
    for (const auto& toggle : toggles) {
        *toggle.member = graphic(toggle.kind, _container.get());
        if (*toggle.member) (*toggle.member)->updateText(texts.localizedStringForKey(toggle.key));
        place(*toggle.member, 0, y);
        // The step is taken from the sounds button for every row, so that entry must stay first in
        // the table: its member is filled before its height is read here.
        y -= height(_sounds) + 2;
    }
    // One place serves four buttons. The Facebook pair is hidden at the end of the layout, which
    // leaves it to sign-in or sign-out, or empty in the Amazon build.
    const float facebookY = y;
    _facebookConnect = graphic(127, _container.get());
    place(_facebookConnect, 0, facebookY);
    _facebookLogOut = graphic(128, _container.get());
    place(_facebookLogOut, 0, facebookY);

    _language = graphic(74, _container.get());
    // Half the column distance and the row distance, both measured on the language button. At 240
    // × 60 the columns are at -122 and 122, 4 points apart, and the rows are 62 apart.
    const float c = width(_language) / 2 + 2, d = height(_language) + 2;
    const float languageY = facebookY - d - 20;
    place(_language, -c, languageY);
    // Added in the order of their places; in the Amazon build privacy takes the cloud save's.
    if (!amazon) _cloudSave = graphic(79, _container.get());
    if (amazon) _privacy = graphic(78, _container.get());
    _redeemCode = graphic(80, _container.get());
    _resetProgress = graphic(77, _container.get());
    if (!amazon) _privacy = graphic(78, _container.get());
    place(_cloudSave, -c, languageY - d);
    place(_redeemCode, c, languageY);
    place(_resetProgress, c, languageY - d);
    // Outside the Amazon build privacy shares the bottom row with exit: a button 60 high goes to y
    // = 60 - 306 - 2 = -248. In the Amazon build it moves up, and exit has the row to itself, in
    // the middle.
    place(_privacy, -c, amazon ? languageY - d : height(_privacy) - H / 2 - 2);
    _exit = graphic(133, _container.get());
    place(_exit, amazon ? 0 : c, height(_exit) - H / 2 - 2);
    place(_facebookLogOut, 0, facebookY);

    if (!amazon) {
        _signIn = graphic(84, _container.get());
        _signOut = graphic(85, _container.get());
        place(_signIn, 0, facebookY);
        place(_signOut, 0, facebookY);
        // Must come after both buttons are made, as the check returns at once while either is
        // missing.
        checkGpsStatus();
    }
    hideFacebookButtons();

    const float offset = HardwareDetection::platformType() == 2 ? -18 : 0;
    _closeContainer = GNUtils::createSprite(kBlankFrame);
    _closeContainer->setAnchorPoint(engine::Vec2(0, 0));
    // The corner of the panel: x = 290 + 6 = 296 and y = 306 - 12 = 294, or 276 with the offset.
    _closeContainer->setPosition(W / 2 + 6, H / 2 - 12 + offset);
    _container->addChild(_closeContainer.get());
    _closeSprite = GNUtils::createSprite("zombie_list_close_button.png");
    if (_closeSprite) _closeContainer->addChild(_closeSprite.get());

    updateButtonAppearances();
    // The callbacks use the popup itself, so their handles are kept in its own list. All three
    // outcomes of a connection attempt end in the same hidden state.
    for (const char* event : {"FacebookConnectUserAuthenticated", "FacebookConnectAuthError",
                              "FacebookConnectUserCancelled"})
        _listeners.push_back(GNUtils::addCustomEventListenerCallWithVoid(event, [this] { hideFacebookButtons(); }));
    _listeners.push_back(
        GNUtils::addCustomEventListenerCallWithVoid("FacebookConnectLoggedOut", [this] { loggedOutToFacebook(); }));
    // Left almost invisible until animateIn runs; animateOut shrinks back to this same scale.
    _container->setScale(0.01f);
    return true;
}

void SettingsPopup::update(float dt) {
    Node::update(dt);
}

void SettingsPopup::checkGpsStatus() {
    if (JNI::isAmazonBuild() || !_signIn || !_signOut) return;
    const bool signedIn = JNI::isSignedIn();
    _signIn->setVisible(!signedIn);
    _signOut->setVisible(signedIn);
}

// Reads the settings afresh and listens to nothing, so it has to be called again after a toggle
// changes one. A row whose graphic is missing is skipped.
void SettingsPopup::updateButtonAppearances() {
    const GameSettings& settings = *GameSettings::sharedSettings();
    const std::pair<ButtonGraphics*, bool> rows[] = {{_sounds.get(), settings.isSoundsEnabled()},
                                                     {_music.get(), settings.isMusicEnabled()},
                                                     {_notifications.get(), settings.isNotificationsEnabled()}};
    for (const auto& [row, on] : rows) {
        if (!row) continue;
        if (on)
            row->showSecondaryIcon();
        else
            row->hideSecondaryIcon();
    }
}

// Adds one more listener on each call. After removeTouchListeners this brings back the swallowing
// of touches but not the Facebook events, which only init subscribes to.
void SettingsPopup::registerTouchListeners() {
    _listeners.push_back(ModalInput::swallowTouches(this));
}

void SettingsPopup::removeTouchListeners() {
    _listeners.clear();
}

void SettingsPopup::animateIn() {
    _container->run(engine::act::backOut(engine::act::scaleTo(0.2f, HardwareDetection::isIphoneX() ? 0.85f : 1.0f)));
}

// Stops a running animateIn first, or two actions would set the scale at once. It only shrinks the
// panel: the node stays in its parent and its listeners stay registered, so the owner has to
// remove both.
void SettingsPopup::animateOut() {
    _container->stopAllActions();
    _container->run(engine::act::backIn(engine::act::scaleTo(0.15f, 0.01f)));
}

void SettingsPopup::addCloudOutOfSyncIcon(const std::shared_ptr<engine::Sprite>& icon) {
    if (JNI::isAmazonBuild() || !_cloudSave || !icon) return;
    _container->addChild(icon.get());
    // Icon and button share the container as parent, so the button's position can be used
    // unchanged. A button 240 wide at x = -122 puts the icon at -122 - 120 - 15 = -257.
    icon->setPosition(_cloudSave->position().x - width(_cloudSave) / 2 - 15, _cloudSave->position().y);
}

// The tutorial flag serves as a once-only mark, so the first logout is reported and later ones are
// not.
void SettingsPopup::loggedOutToFacebook() {
    auto data = GameData::sharedData();
    if (!data->isTutorialCompleted("jjdibdsf35")) {
        data->updateTutorialAsCompleted("jjdibdsf35");
        AnalyticsHelper::trackFacebookFirstLogout();
    }
    hideFacebookButtons();
}

void SettingsPopup::hideFacebookButtons() {
    show(_facebookConnect, false);
    show(_facebookLogOut, false);
}
