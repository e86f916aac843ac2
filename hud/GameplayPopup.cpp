/*
 * Lays a dark band over the hunt and builds the pause screen or starts the end screen on it. Each
 * factory allocates the popup, runs the common init and returns an empty pointer on failure; the
 * typed ones then open the band and schedule the end of the entrance. Taps and the back key both
 * lead to buttonClicked with a button id. The shared flag _buttonsDisabled starts out set and
 * holds back input while the entrance runs. Listeners and button callbacks hold the popup weakly,
 * so none of them keeps it alive.
 */
#include "hud/GameplayPopup.h"

#include "app/Allocators.h"
#include "app/DravikUtil.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/HardwareDetection.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "engine/actions/Actions.h"
#include "engine/events/EventListener.h"
#include "hud/GameplayPopupDetail.h"
#include "levels/LevelInfo.h"
#include "services/IronSourceHelper.h"
#include "state/GameData.h"
#include "state/GameDataForKiosk.h"
#include "state/StoredZombiesDataObject.h"
#include "ui/BuyButton.h"
#include "ui/ButtonGraphics.h"
#include "ui/GNButtonData.h"
#include "ui/TouchPointInfo.h"

using gameplay_popup::addSprite;

namespace {

constexpr ButtonGraphicTypes kExitLevelButton = ButtonGraphicTypes(33);
constexpr ButtonGraphicTypes kContinueLevelButton = ButtonGraphicTypes(35);
// The band is a 10-point tile stretched over the window's height and to its width.
constexpr float kBandTile = 10;
// Of 255, which makes the black band 60 % opaque.
constexpr uint8_t kBandOpacity = 153;
// Counted from the middle of the screen to each button, so the two pause buttons stand 44 points
// apart. The gap is not reduced with the buttons on narrower scales.
constexpr float kButtonGap = 22;
constexpr float kBottomMargin = 24;

} // namespace

// --- creation ---------------------------------------------------------------------------------------------------

std::shared_ptr<GameplayPopup> GameplayPopup::create() {
    // The popup must belong to a shared pointer before init runs, because init calls
    // shared_from_this.
    auto popup = gn_vantic_allocator<GameplayPopup>::alloc();
    if (!popup->init()) return {};
    return popup;
}

std::shared_ptr<GameplayPopup> GameplayPopup::createWithGameplayPopupType(GameplayPopupTypes type,
                                                                          const std::shared_ptr<LevelInfo>& levelInfo) {
    auto popup = gn_vantic_allocator<GameplayPopup>::alloc();
    if (!popup->initWithGameplayPopupType(type, levelInfo)) return {};
    return popup;
}

std::shared_ptr<GameplayPopup>
GameplayPopup::createWithGameplayPopupType(GameplayPopupTypes type, const std::shared_ptr<LevelInfo>& levelInfo,
                                           const std::shared_ptr<engine::Node>& endingText,
                                           const std::shared_ptr<engine::Node>& rankUpText) {
    // Same path as above, except that the two prepared texts are stored before the screen is
    // built.
    auto popup = gn_vantic_allocator<GameplayPopup>::alloc();
    if (!popup->initWithGameplayPopupType(type, levelInfo, endingText, rankUpText)) return {};
    return popup;
}

GameplayPopup::~GameplayPopup() {
    // The shared helper lives on after the popup, so its callback is cleared before anything the
    // callback might use is destroyed.
    IronSourceHelper::sharedHelper()->setCallback(nullptr);
    _creditUnpaidPlutonium();
    while (!_listeners.empty()) _listeners.pop_back();
    _touchPoints.clear();
}

// Sets up what all popup types share: scales, screen edges, empty button fields, the two container
// nodes and the input listeners. It builds nothing visible.
bool GameplayPopup::init() {
    if (!engine::Node::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    setScale(1);
    _popupScale = 1;
    // On these phones the title and buttons are drawn at 0.8 of their size.
    _uiScale = HardwareDetection::isIphoneX() || HardwareDetection::isIphoneXsMax() ? 0.8f : 1.0f;

    const engine::Size window = HardwareDetection::realWinSize();
    const auto margins = HardwareDetection::UIMargins(); // left, right, top, bottom
    // The edges are window coordinates inside the margins: a window 800 wide with a right margin
    // of 40 gives 760. Code that places nodes under _centerNode has to convert them first.
    _rightEdge = window.width - margins[1];
    _leftEdge = margins[0];
    _topEdge = window.height - margins[2];
    _bottomEdge = margins[3];

    _buttonData0 = _buttonData1 = _buttonData2 = _buttonData3 = _buttonData8 = _buttonData9 = _buttonData12 = nullptr;
    setContentSize(engine::Size(1, 1));
    // Keeps the back key and the tracking of touches idle until the entrance is over.
    _buttonsDisabled = true;
    _touchPoints.clear();
    _zombieSprites.clear();
    _zombieStoredByCatch.clear();
    _zombieShadows.clear();
    _zombieSilhouettes.clear();

    // Its position is the middle of the window, so children use (0, 0) as the screen's centre and
    // negative y for the lower half.
    _centerNode = gn_vantic_allocator<GNBase<engine::Node>>::alloc();
    _centerNode->init();
    _centerNode->setPosition(window.width * 0.5f, window.height * 0.5f);
    addChild(_centerNode.get());
    _contentNode = gn_vantic_allocator<GNBase<engine::Node>>::alloc();
    _contentNode->init();
    _contentNode->setAnchorPoint(engine::Vec2(0, 0));
    _centerNode->addChild(_contentNode.get());

    // The factories hold the popup by its shared pointer already, so the listeners can hold it weakly.
    std::weak_ptr<GameplayPopup> weak = shared_from_this();
    engine::TouchListener* touches = engine::TouchListener::create();
    // If the popup is already gone, the answer is false and the touch is not taken.
    touches->began = [weak](engine::Touch* touch, engine::Event* event) {
        auto self = weak.lock();
        return self && self->touchBegan(touch, event);
    };
    touches->moved = [weak](engine::Touch* touch, engine::Event* event) {
        if (auto self = weak.lock()) self->touchMoved(touch, event);
    };
    touches->ended = [weak](engine::Touch* touch, engine::Event* event) {
        if (auto self = weak.lock()) self->touchEnded(touch, event);
    };
    touches->cancelled = [weak](engine::Touch* touch, engine::Event* event) {
        if (auto self = weak.lock()) self->touchCancelled(touch, event);
    };
    // A touch the popup takes is not passed on, so the controls of the hunt underneath do not
    // react to it.
    touches->setSwallow(true);
    // Both listeners are kept in _listeners, which the destructor empties.
    _listeners.push_back(GNUtils::addEventListenerWithSceneGraphPriority(touches, this));
    engine::KeyListener* keys = engine::KeyListener::create();
    keys->released = [weak](engine::KeyCode key, engine::Event* event) {
        if (auto self = weak.lock()) self->onKeyReleased(key, event);
    };
    _listeners.push_back(GNUtils::addEventListenerWithSceneGraphPriority(keys, this));
    return true;
}

bool GameplayPopup::initWithGameplayPopupType(GameplayPopupTypes type, const std::shared_ptr<LevelInfo>& levelInfo,
                                              const std::shared_ptr<engine::Node>& endingText,
                                              const std::shared_ptr<engine::Node>& rankUpText) {
    // The end screen is built inside the call at the end, so the texts have to be in place before
    // it.
    _oneLinerEndingText = endingText;
    _rankUpTextNode = rankUpText;
    return initWithGameplayPopupType(type, levelInfo);
}

bool GameplayPopup::initWithGameplayPopupType(GameplayPopupTypes type, const std::shared_ptr<LevelInfo>& levelInfo) {
    if (!init()) return false;
    _levelInfo = levelInfo;
    // Dividing by the popup's scale gives the window height in the popup's own units.
    const float height = HardwareDetection::realWinSize().height / _popupScale;
    // A play that comes back from the background shows its end band at once.
    float entrance = 0.5f;
    // The pause popup keeps its animation even in the background; the other types skip it.
    if (type != GameplayPopupTypePause && GameState::sharedState()->isInBackground) entrance = 0;
    _popupType = type;

    _background = addSprite(_contentNode.get(), "gameplay_popup_bg.png", engine::Vec2(0, 0));
    // The width starts at zero and is opened by the action below. For a height of 320 the vertical
    // scale is 33, so the band is 330 points tall, 10 more than the window.
    _background->setScale(0, (height + kBandTile) / kBandTile);
    _background->setColour(DravikUtil::colorFromccc3(engine::Color3B(0, 0, 0)));
    _background->setOpacity(kBandOpacity);
    _bgWidth = kBgWidth;
    _bgWidthForLeaderboards = kBgWidthForLeaderboards;
    // Opens the band in three quarters of the entrance, 0.375 s of 0.5, and swings slightly past
    // its width before settling. The vertical scale is passed unchanged so that only the width
    // moves.
    _background->run(engine::act::backOut(
        engine::act::scaleTo(entrance * 0.75f, _bgWidth / kBandTile, _background->scaleY())));
    // Must be set before the pause screen is built, since its buttons start this far below their
    // row.
    _buttonsSlideDistance = ButtonGraphics::gameplayButtonSize().size.height + 24 + 40;

    float buttonsEnableAfter = entrance;
    if (type == GameplayPopupTypePause) {
        _buildPauseScreen(entrance);
    } else if (type == GameplayPopupTypeLevelEnd || type == GameplayPopupTypeLevelEndRankUp) {
        _buildEndScreen();
        // End screens keep their buttons waiting a full second, even when the entrance was cut to
        // 0 above.
        buttonsEnableAfter = 1.0f;
    }
    // Runs after 0.5 s for the pause screen and 1 s for the end screens.
    after("animateInComplete", buttonsEnableAfter, [this](float) { animateInComplete(); });
    _updateEnabled = true;
    scheduleFrameUpdate();
    return true;
}

// A popup without level info counts as an ordinary level.
bool GameplayPopup::_isBossLevel() const { return _levelInfo && _levelInfo->bossLevel == 1; }

// --- the pause screen -------------------------------------------------------------------------------------------

void GameplayPopup::_buildPauseScreen(float entranceSeconds) {
    const float s = _uiScale;
    const float height = HardwareDetection::realWinSize().height / _popupScale;
    const std::string title = TextManager::sharedManager()->localizedStringForKey("TEXT_UI_GAME_PAUSED");
    // The text wraps 60 points short of the band's width, so it does not touch the edges.
    auto titleText = TextContainer::create(true, title, TextStyleDefault, 1.0f, true, _bgWidth - 60, 0,
                                           engine::TextHAlign::Center, engine::TextVAlign::Center, "");
    if (titleText) {
        // A fifth of the height above the centre: 64 points for a height of 320.
        titleText->setPosition(0, height * 0.2f);
        titleText->setScale(0);
        // Grows from nothing to the device's scale rather than to 1.
        titleText->run(engine::act::backOut(engine::act::scaleTo(entranceSeconds, s)));
        _centerNode->addChild(titleText.get());
        _titleText = titleText;
    }

    const engine::Size button = ButtonGraphics::gameplayButtonSize().size;
    // Subtracting half the height turns the bottom edge into centre coordinates. With height 320,
    // bottom edge 0, scale 1 and a button 60 high the row lies at -160 + 30 + 24 = -106.
    const float rowY = _bottomEdge - height / 2 + s * button.height / 2 + kBottomMargin;
    const float x = s * button.width / 2 + kButtonGap;
    _firstButton = createButtonWithType(kExitLevelButton, PauseLeaveButton);
    _secondButton = createButtonWithType(kContinueLevelButton, PauseResumeButton);
    const float sides[] = {-x, x};
    int side = 0;
    for (const auto& graphics : {_firstButton, _secondButton}) {
        graphics->setScale(s);
        // Each button starts below its place by the slide distance and the action moves it up by
        // the same amount, so it comes to rest exactly on the row. Changing one without the other
        // would misplace it.
        graphics->setPosition(sides[side++], rowY - _buttonsSlideDistance);
        graphics->run(engine::act::sineOut(engine::act::moveBy(entranceSeconds, engine::Vec2(0, _buttonsSlideDistance))));
    }
    // Resuming is the choice highlighted at first. createButtonWithType has filled this field, so
    // the line has to follow the creation of the buttons.
    if (_buttonData1) _buttonData1->highlightButton();
    _highlightSecondButton = true;
}

// --- buttons ------------------------------------------------------------------------------------------------------

std::shared_ptr<ButtonGraphics> GameplayPopup::createButtonWithType(ButtonGraphicTypes type, int buttonId) {
    std::shared_ptr<ButtonGraphics> graphics = ButtonGraphics::create(type, "");
    // A type that can't be built falls back to the first type, so the button still appears and
    // keeps its id.
    if (!graphics) graphics = ButtonGraphics::create(ButtonGraphicTypeFirst, "");
    _centerNode->addChild(graphics.get());
    // Points at the member that will own the behaviour of this button, so one piece of code below
    // serves all ids. An id not listed leaves it null: the button is then drawn but does not
    // answer to clicks.
    std::shared_ptr<GNButtonData>* field = nullptr;
    switch (buttonId) {
    case PauseLeaveButton: field = &_buttonData0; break;
    case PauseResumeButton: field = &_buttonData1; break;
    case EndMapButton: field = &_buttonData2; break;
    case EndKioskButton: field = &_buttonData3; break;
    case RankUpClaimButton: field = &_buttonData8; break;
    case LeaderboardContinueButton: field = &_buttonData9; break;
    case RankUpVideoButton: field = &_buttonData12; break;
    default: break;
    }
    if (field) {
        *field = GNButtonData::create();
        onButtonActionHandling(*field, graphics, buttonId);
    }
    return graphics;
}

std::shared_ptr<ButtonGraphics> GameplayPopup::createBuybuttonWithType(ButtonGraphicTypes type, int buttonId,
                                                                       int price) {
    std::shared_ptr<ButtonGraphics> button = BuyButton::createWithBuyButtonType(type, price, "");
    // Falls back to a plain button with the same id: clicks still arrive, but the price is not
    // shown and the behaviour goes to the field chosen by the id.
    if (!button) return createButtonWithType(type, buttonId);
    _centerNode->addChild(button.get());
    // The popup keeps this button's behaviour itself, so the click does not have to hold it.
    _buyButtonData = GNButtonData::create();
    onButtonActionHandling(_buyButtonData, button, buttonId);
    return button;
}

void GameplayPopup::onButtonActionHandling(const std::shared_ptr<GNButtonData>& buttonData,
                                           const std::shared_ptr<ButtonGraphics>& graphics, int buttonId) {
    // The size, the graphics and the id are set before the listener is added, so the button is
    // complete by the time it can report a click.
    buttonData->updateButtonWithSize(graphics->buttonRect, graphics, graphics->buttonNode, buttonId, 0);
    // The popup owns the button data and the data owns this callback; a shared pointer in it would
    // close a circle and the popup would never be freed.
    std::weak_ptr<GameplayPopup> weak = shared_from_this();
    buttonData->addOnButtonActionListener(
        [weak, buttonId](engine::Ref*) {
            if (auto self = weak.lock()) self->buttonClicked(buttonId);
        },
        true);
}

// Adds up the stored counts afresh on each call. Empty slots are skipped, and with nothing stored
// the total is 0.
int GameplayPopup::totalZombiesCount() {
    int total = 0;
    for (const auto& stored : GameData::sharedData()->getKioskInfo()->storedZombies)
        if (stored) total += stored->zombieCount;
    return total;
}

// --- the back key and the end of a touch ------------------------------------------------------------------------

void GameplayPopup::onKeyReleased(engine::KeyCode key, engine::Event* event) {
    if (key != engine::KeyCode::Back) return;
    // Stopped even while the buttons are disabled, so a back key pressed during the entrance does
    // not reach listeners further down. Other keys are left alone.
    if (event) event->stop();
    // One way out runs once: the entrance and every exit disable the buttons.
    if (_buttonsDisabled) return;
    // The key acts as a tap on the matching button, so both ways out share one path.
    switch (_popupType) {
    case GameplayPopupTypeLevelEndRankUp: buttonClicked(RankUpClaimButton); break;
    case GameplayPopupTypePause: buttonClicked(PauseResumeButton); break;
    case GameplayPopupTypeLevelEnd:
        // The back key has no effect on the end screen of a boss level.
        if (_isBossLevel()) break;
        // Level 187 leaves through the kiosk button, the others through the map button.
        buttonClicked(GameState::sharedState()->currentLevelNumber == 187 ? EndKioskButton : EndMapButton);
        break;
    default: break;
    }
}

void GameplayPopup::touchEnded(engine::Touch* touch, engine::Event*) {
    if (!_buttonsDisabled) {
        for (const auto& point : _touchPoints) {
            // Touches are matched by id, and points without an engine touch are passed over.
            if (point->engineTouch && point->engineTouch->id() == touch->id()) {
                point->currentPoint = touch->point();
                break;
            }
        }
    }
    // Runs even while the buttons are disabled, so a finger lifted during the entrance leaves no
    // stale point. It comes last because the loop above needs the point still listed.
    removeTouchPoint(touch);
}

// --- texts prepared by the scene ---------------------------------------------------------------------------------

std::shared_ptr<engine::Node> GameplayPopup::oneLinerEndingText(bool bossSuccess) {
    // Only the wording depends on the outcome; style, size and the width of 552 are the same for
    // both.
    const char* key = bossSuccess ? "TEXT_GAMEPLAY_BOSS_ENDING_SUCCESS" : "TEXT_GAMEPLAY_ENDING_SCREEN_ZOMBIES_CAUGHT";
    return TextContainer::create(true, TextManager::sharedManager()->localizedStringForKey(key), TextStyleHeadlineAlt,
                                 1.5f, true, 552, 0, engine::TextHAlign::Center, engine::TextVAlign::Top, "");
}

std::shared_ptr<engine::Node> GameplayPopup::rankUpText() {
    return TextContainer::create(TextManager::sharedManager()->localizedStringForKey("TEXT_PLAYER_RANKED_UP_TITLE"),
                                 TextStyleHeadlineAlt, 1.5f, true, 552, engine::TextHAlign::Center,
                                 engine::TextVAlign::Top);
}
