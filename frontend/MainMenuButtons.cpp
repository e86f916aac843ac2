/*
 * Builds and wires the main menu's buttons through three overloads chosen by what the caller has:
 * a graphic type, a ready graphic or a sprite name. Where a button acts on a tap, its GNButtonData
 * goes into _buttons under the button id, and the title sequence finds the play button again by
 * that id. The actions are lambdas that read the menu's state at the moment of the tap, not when
 * the button was built. Answers from game services can arrive late, so they check _leftScene
 * before they refresh the sign-in look.
 */
#include "frontend/MainMenu.h"

#include "app/DravikMathUtil.h"
#include "app/GNUtils.h"
#include "app/HardwareDetection.h"
#include "app/SocialMediaUtil.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "frontend/GDPRPopup.h"
#include "frontend/SettingsPopup.h"
#include "frontend/SettingsScene.h"
#include "platform/JNIDevice.h"
#include "platform/JNIGameServices.h"
#include "services/AnalyticsHelper.h"
#include "services/GameServicesSettings.h"
#include "ui/ButtonGraphics.h"
#include "ui/GNButtonData.h"

#include <algorithm>

namespace menu_flags {
// Read when the social figure is tapped: analytics is told "first" as long as this is still false.
extern bool playPressed;
}

namespace {

namespace act = engine::act;

// A node that rocks for ever between two angles, a second each way.
void rockBetween(engine::Node* node, float from, float to) {
    // Both turns go to absolute angles, so the swing cannot drift. Only the first second depends
    // on the starting angle: the sign starts at 0, turns to 4, then swings 8 degrees each way
    // between 4 and -4.
    node->run(act::forever(
        act::sequence({act::sineInOut(act::rotateTo(1, from)), act::sineInOut(act::rotateTo(1, to))})));
}

// Position and rotation are in the parent's space, so a part hung on another part moves with it.
std::shared_ptr<engine::Sprite> part(const char* frame, const engine::Vec2& anchor, const engine::Vec2& position,
                                     float rotation, engine::Node* parent) {
    std::shared_ptr<engine::Sprite> sprite = GNUtils::createSprite(frame, position, 1.0f, anchor);
    // A missing frame gives way to an empty sprite, because callers hang children and actions on
    // the result without a null check.
    if (!sprite) sprite = GNUtils::createSprite();
    sprite->setRotation(rotation);
    parent->addChild(sprite.get());
    return sprite;
}

} // namespace

// Creates the graphic, puts it on the UI layer and places it by id. Without a graphic it returns
// before anything is recorded, so code that looks the button up later has to cope with its
// absence.
void MainMenu::_createUIButtonWithId(int buttonId, ButtonGraphicTypes type) {
    const float s = HardwareDetection::UIScale();
    const float designHeight = engine::Director::shared().windowSize().height;
    std::shared_ptr<ButtonGraphics> graphic = ButtonGraphics::create(type, "");
    if (!graphic) return;
    _uiLayer->addChild(graphic.get());
    _graphics.push_back(graphic);
    graphic->setScale(s);
    const engine::Size size = graphic->buttonRect.size;
    const float w = size.width, h = size.height;
    // Height of the centre of a button in the bottom row. With scale 1, a height of 80, a margin
    // of 10 and a safe bottom of 0 it is 50, which leaves the lower edge on the margin.
    const float cornerY = _safeBottom + _marginY + s * h / 2;

    std::function<void()> action;
    engine::Vec2 position;
    switch (buttonId) {
    case kPlayButton: {
        // Each 128 units of design height above 768 lift the button by 44 units before the
        // division by the scale. At height 768, scale 1, margin 10 and button height 100 the
        // centre is 54 + 10 + 50 = 114; at height 896 it is 158. The max below keeps the lower
        // edge from sinking under the safe area.
        const float y = ((designHeight - 768) * 44 / 128 + 54) / s + _marginX + s * h / 2;
        position = engine::Vec2(HardwareDetection::realWinSize().width / 2, std::max(y, _safeBottom + s * h / 2));
        action = [this] {
            // The consent popup is created after the buttons, so its state has to be asked for at
            // each tap.
            if (_consentPopup && _consentPopup->IsActive()) return;
            _playButtonPressed();
        };
        break;
    }
    case kSettingsButton:
        position = engine::Vec2(_safeLeft + _marginY + s * w / 2, cornerY);
        action = [this] {
            if (_consentPopup && _consentPopup->IsActive()) return;
            _openSettingsPopup();
        };
        break;
    case kAchievementsButton:
    case kLeaderboardButton: {
        // Offsets from the settings button's place in the same row, scaled like the buttons: 90
        // for achievements, 180 for the leaderboard.
        const float step = buttonId == kAchievementsButton ? 90 : 180;
        position = engine::Vec2(_safeLeft + _marginY + step * s + s * w / 2, cornerY);
        // Runs when the achievements or leaderboard call answers. The result itself is ignored;
        // the sign-in look is simply read afresh, unless the scene has been left by then.
        auto refresh = whileAlive([this](bool) {
            if (!_leftScene) refreshSignInLook();
        });
        if (buttonId == kAchievementsButton)
            action = [refresh] {
                AnalyticsHelper::trackNavigationGameCenter(true);
                JNI::showAchievements(refresh);
            };
        else
            action = [refresh] {
                AnalyticsHelper::trackNavigationGameCenter(true);
                // The leaderboard id is fetched at the tap, so a change made after the menu was
                // built still counts.
                JNI::showLeaderboard(GameServicesSettings::shared().leaderboardId(), refresh);
            };
        break;
    }
    case kSocialFigure:
        // Fixed units, not multiplied by the UI scale as the other buttons' offsets are. The
        // graphic is also kept in _zombieGraphic, so that the opening animation can lift it into
        // view.
        position = engine::Vec2(_safeRight - 100, -20);
        buildZombieFigure(graphic.get());
        _zombieGraphic = graphic;
        action = [this] {
            const bool first = !menu_flags::playPressed;
            // The variant is asked for again here; it is the same question that picked the sign's
            // picture in buildZombieFigure.
            if (twitterVariant()) {
                AnalyticsHelper::trackNavigationTwitterPage(first);
                SocialMediaUtil::openGrimnetTwitterPage();
            } else {
                AnalyticsHelper::trackNavigationFacebookPage(first);
                SocialMediaUtil::openGrimnetFacebookPage();
            }
        };
        break;
    default:
        break;
    }
    // An id with no case above still has its graphic on the layer, but gets no touch data and no
    // entry in _buttons.
    if (action) {
        auto data = GNButtonData::create();
        data->updateButtonWithSize(graphic->buttonRect, graphic, graphic->buttonNode, buttonId, 0);
        // The listener holds its own copy of the action, because the local one ends with this
        // call.
        data->addOnButtonActionListener([action](engine::Ref*) { action(); }, true);
        _buttons[buttonId] = data;
    }
    graphic->setPosition(position);
}

// Assembles the figure as a tree under the button node: sign, torso and shoulder hang on the base,
// the arm on the shoulder and the hand on the arm. Each joint's rocking therefore carries on into
// the parts below it.
void MainMenu::buildZombieFigure(ButtonGraphics* graphic) {
    const bool twitter = twitterVariant();
    _zombieBase = GNUtils::createSprite("empty_mainmenu.png", engine::Vec2(0, 0), 1.0f, engine::Vec2(0, 0));
    if (!_zombieBase) _zombieBase = GNUtils::createSprite();
    graphic->buttonNode->addChild(_zombieBase.get());
    auto sign = part(twitter ? "some_zombie_sign_twitter.png" : "some_zombie_sign.png",
                     engine::Vec2(0.9125f, 0.372727f), engine::Vec2(-17, 80), 0, _zombieBase.get());
    // Only the Facebook sign has a text laid over it. The text is a child of the sign, so it rocks
    // along.
    if (!twitter)
        if (auto like = TextContainer::create(TextManager::sharedManager()->localizedStringForKey(
                                                  "TEXT_UI_LIKE_US_ON_FACEBOOK"),
                                              TextStyles(0), 0.4f, true, 114, TextContainer::TextHAlignment::Center,
                                              TextContainer::TextVAlignment::Center)) {
            like->setRotation(-6);
            like->setPosition(80, 181);
            like->updateColor(engine::Color3B(244, 238, 226));
            sign->addChild(like.get());
        }
    rockBetween(sign.get(), 4, -4);
    part("some_zombie_torso.png", engine::Vec2(0.5f, 0.3f), engine::Vec2(0, 0), 0, _zombieBase.get());
    auto shoulder = part("some_zombie_shoulder.png", engine::Vec2(0.21f, 0.5f), engine::Vec2(28, 70), -62,
                         _zombieBase.get());
    rockBetween(shoulder.get(), -64, -58);
    auto arm = part("some_zombie_arm.png", engine::Vec2(0.22f, 0.5f), engine::Vec2(80, 24), -20, shoulder.get());
    rockBetween(arm.get(), -16, -20);
    auto hand = part("some_zombie_hand.png", engine::Vec2(0.83f, 0.4f), engine::Vec2(76, 25), 80, arm.get());
    // Relative turns that cancel out: the hand goes from 80 to 78 and back every two seconds. The
    // pair must keep summing to zero, or the hand would turn further with each round.
    hand->run(act::forever(act::sequence(
        {act::sineInOut(act::rotateBy(1, -2)), act::sineInOut(act::rotateBy(1, 2))})));
    // Runs beside the turning with the same two-second period and squeezes only the height,
    // between 0.95 and 1.
    hand->run(act::forever(act::sequence(
        {act::sineInOut(act::scaleTo(1, 1, 1)), act::sineInOut(act::scaleTo(1, 1, 0.95f))})));
    _skewZombie();
}

// Wires a graphic that the caller has already made; it is not placed, scaled or added to a layer
// here. Amazon builds get neither the sign-in nor the sign-out button, so a lookup of those ids
// must allow for null.
void MainMenu::_createUIButtonWithId(int buttonId, std::shared_ptr<ButtonGraphics> graphic) {
    if ((buttonId == kSignInButton || buttonId == kSignOutButton) && JNI::isAmazonBuild()) return;
    if (!graphic) return;
    std::function<void()> action;
    // A failed sign-in is followed by a sign-out before the look is refreshed, so the refresh
    // comes after both steps.
    auto afterSignIn = whileAlive([this](bool success, std::string) {
        if (!success) JNI::signOut();
        if (!_leftScene) refreshSignInLook();
    });
    switch (buttonId) {
    case kSoundsToggle: action = [this] { _toggleSounds(); }; break;
    case kMusicToggle: action = [this] { _toggleMusic(); }; break;
    case kNotificationsToggle: action = [this] { _toggleNotifications(); }; break;
    case kResetProgressButton: action = [this] { leaveToSettings(&SettingsScene::updateToResetProgressView); }; break;
    case kCloudSaveButton:
        action = [this] { leaveToSettings([] { SettingsScene::updateToCloudSettingsView(CloudInitialViewPlain); }); };
        break;
    case kLanguageButton: action = [this] { leaveToSettings(&SettingsScene::updateToLanguageView); }; break;
    case kRedeemCodeButton: action = [this] { leaveToSettings(&SettingsScene::updateToRedeemCodeView); }; break;
    case kPrivacyButton: action = [] { SocialMediaUtil::openPrivacyPolicy(); }; break;
    case kExitButton: action = [] { JNI::quitApplication(); }; break;
    case kSignInButton:
        action = [this, afterSignIn] {
            // Takes the button out of its pressed look before the sign-in starts. It is looked up
            // by id because this handler does not hold the data itself.
            if (GNButtonData* signIn = buttonData(kSignInButton)) signIn->pressed(false);
            JNI::signIn(afterSignIn);
        };
        break;
    case kSignOutButton:
        action = [this] {
            JNI::signOut();
            if (!_leftScene) refreshSignInLook();
        };
        break;
    // Unknown ids leave here, so the listener below is never given an empty function to call.
    default: return;
    }
    auto data = GNButtonData::create();
    data->updateButtonWithSize(graphic->buttonRect, graphic, graphic->buttonNode, buttonId, 0);
    data->addOnButtonActionListener([action](engine::Ref*) { action(); }, true);
    _buttons[buttonId] = data;
}

// Places a sprite inside an empty container, which carries the scale and position. The logo and
// the recording notice are placed here; with another id the container keeps its default place.
void MainMenu::_createUIButtonWithId(int buttonId, std::string spriteName) {
    const float s = HardwareDetection::UIScale();
    std::shared_ptr<engine::Sprite> container =
        GNUtils::createSprite("empty_general_hud.png", engine::Vec2(0, 0), 1.0f, engine::Vec2(0, 0));
    if (!container) return;
    _uiLayer->addChild(container.get());
    std::shared_ptr<engine::Sprite> sprite = GNUtils::createSprite(spriteName);
    if (sprite) container->addChild(sprite.get());
    const engine::Size window = HardwareDetection::realWinSize();
    if (buttonId == kPublisherLogo) {
        container->setScale(s * 0.5f);
        // Measured inwards from the safe area's top right corner. With scale 1, a margin of 10 and
        // a safe right edge of 1024 the container's x is 1024 - 10 - 52 = 962.
        container->setPosition(_safeRight - _marginX - 52 * s, _safeTop - _marginX - 20 * s);
    } else if (buttonId == kRecordingNotice) {
        // A touch area that takes its touches and does nothing; the widget stays after the handle goes.
        GNButtonData::create()->updateButtonWithSize(DravikMathUtil::centeredRectFromWidth(80, 28), container, sprite,
                                                     buttonId, 0);
        // 40 and 14 are half of the 80 by 28 touch area, so its left edge lies on the margin. In a
        // window 768 high with a margin of 10 the centre is at 564 and the top edge at 578, which
        // is 180 below the top margin.
        container->setPosition(_marginX + 40, window.height - _marginX - 14 - 180);
        _recordingNotice = sprite;
        _recordingNoticeContainer = container;
    }
}
