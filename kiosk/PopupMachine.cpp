/*
 * Shows one machine in one of four forms: not bought yet, bought, speeding up a batch, or
 * supplying a missing boss. The factories look up the machine's saved record and set the mode
 * flags, then the shared `init` picks frame and content from them. The boost form keeps itself
 * current through `update`, which recomputes time, price and offers. Purchases arrive in
 * `itemBought`, other presses in `buttonClicked`, and the end of a rewarded video in
 * `videoFinished`. The record is held until the popup has animated out, so code that can run later
 * checks it for null.
 */
#include "kiosk/PopupMachine.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/GameSettings.h"
#include "app/GameState.h"
#include "app/HardwareDetection.h"
#include "app/ResetRegistry.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "app/TimerController.h"
#include "content/LevelProgressionInfo.h"
#include "content/MachineInfo.h"
#include "content/ProductsInfo.h"
#include "content/ZombieInfoForProducts.h"
#include "engine/labels/Label.h"
#include "engine/nodes/Sprite.h"
#include "frontend/TutorialLayer.h"
#include "kiosk/KioskZombieGraphics.h"
#include "platform/JNIDevice.h"
#include "services/AnalyticsHelper.h"
#include "services/AnalyticsJSONBuilder.h"
#include "services/AnalyticsTracker.h"
#include "services/FirebaseAnalyticsHelper.h"
#include "services/FirebaseRCHelper.h"
#include "services/IronSourceHelper.h"
#include "services/TapjoyHelper.h"
#include "state/GameData.h"
#include "state/GameDataForKiosk.h"
#include "state/GameDataForMachine.h"
#include "ui/BuyButton.h"
#include "ui/ButtonGraphics.h"
#include "ui/GNButtonData.h"
#include "ui/NumberBackground.h"
#include "ui/ScalableBgSprite.h"
#include "ui/TouchPointInfo.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kUnitName = "Squeezer Timer";
constexpr float kSecondsPerPremium = 120; // one unit per started two minutes

// Without a parent the label is returned unattached and unstyled. The zeros are only a first text,
// which `updateBoostStatus` replaces.
std::shared_ptr<engine::Label> numberLabel(engine::Node* parent, const engine::Vec2& at) {
    auto label = gn_vantic_allocator<engine::Label>::wrap(engine::Label::createWithBMFont("double_font.fnt", "00000"));
    if (!label || !parent) return label;
    parent->addChild(label.get(), 1);
    label->setPosition(at);
    // Anchored at its right edge, so longer numbers grow to the left, away from the icon beside
    // them.
    label->setAnchorPoint(engine::Vec2(1, 0.4f));
    label->setScale(0.4f);
    label->setColour(engine::Color3B(153, 255, 102));
    return label;
}

// The event log's record of the squeezer's rewarded video: shown (impression) or paid out (reward).
void sendAdEvent(bool reward) {
    auto& builder = AnalyticsJSONBuilder::instance();
    const int level = GameData::sharedData()->playerLevel();
    const std::string body = reward ? builder.buildAdRewardEvent(level, kUnitName)
                                    : builder.buildAdImpressionEvent(level, kUnitName);
    AnalyticsTracker::instance().sendRequest(AnalyticsTracker::eventLogAddress().c_str(), body.c_str(), "adTag", true,
                                             engine::HttpMethod::Post);
}

// However the video ended, with or without the popup: the kiosk handles the background again.
void videoOver() {
    // Takes back the false that `buttonClicked` set when the video was started.
    GameSettings::sharedSettings()->rewardedVideoAvailable = true;
    GameState::sharedState()->externalScreenOpen = false;
}

const char* bossTextKey(int world, bool holds) {
    static const char* const kUse[] = {"TEXT_UI_USE_BOSS_SWAMP", "TEXT_UI_USE_BOSS_BEACH", "TEXT_UI_USE_BOSS_SNOW",
                                       "TEXT_UI_USE_BOSS_CHINATOWN", "TEXT_UI_USE_BOSS_LAGOON"};
    static const char* const kGet[] = {"TEXT_UI_GET_BOSS_SWAMP", "TEXT_UI_GET_BOSS_BEACH", "TEXT_UI_GET_BOSS_SNOW",
                                       "TEXT_UI_GET_BOSS_CHINATOWN", "TEXT_UI_GET_BOSS_LAGOON"};
    // Worlds 1 to 4 have their own texts, for example 3 gives the Chinatown key. Any other value
    // falls back to entry 0, the swamp, which also keeps the index inside the tables.
    const int w = world >= 1 && world <= 4 ? world : 0;
    return holds ? kUse[w] : kGet[w];
}

// The int the events point to, outside any popup: a listener may keep the pointer after the popup has gone.
int eventMachineId = 0;
const ResetRegistry::AtLoad registerReset("PopupMachineEventId", [] { eventMachineId = 0; });

} // namespace

std::shared_ptr<PopupMachine> PopupMachine::createTurboPopupWithMachineId(MachineIds id,
                                                                          const std::shared_ptr<TutorialLayer>& tutorial) {
    auto popup = gn_vantic_allocator<PopupMachine>::alloc();
    if (!popup->initTurboPopupWithMachineId(id, tutorial)) return {};
    return popup;
}

std::shared_ptr<PopupMachine> PopupMachine::createUseBossPopupWithMachineId(MachineIds id,
                                                                            const std::shared_ptr<TutorialLayer>& tutorial,
                                                                            bool playerHasBoss) {
    auto popup = gn_vantic_allocator<PopupMachine>::alloc();
    if (!popup->initUseBossPopupWithMachineId(id, tutorial, playerHasBoss)) return {};
    return popup;
}

std::shared_ptr<PopupMachine> PopupMachine::createWithMachineId(MachineIds id) {
    auto popup = gn_vantic_allocator<PopupMachine>::alloc();
    if (!popup->initWithMachineId(id)) return {};
    return popup;
}

// Goes from numeric id to string id to saved record. Without a record it fails, and the factories
// then return an empty pointer.
bool PopupMachine::_bindMachine(MachineIds id) {
    _machineId = id;
    auto data = GameData::sharedData();
    _machineIdString = data->machineIdStringWithIdNumber(id);
    _machineData = data->machineDataWithIdString(_machineIdString);
    return static_cast<bool>(_machineData);
}

bool PopupMachine::initWithMachineId(MachineIds id) {
    if (!_bindMachine(id)) return false;
    return init();
}

// The mode flag has to be set before `init`, which chooses title, size and content by it.
bool PopupMachine::initTurboPopupWithMachineId(MachineIds id, const std::shared_ptr<TutorialLayer>& tutorial) {
    if (!_bindMachine(id)) return false;
    _tutorialLayer = tutorial;
    _isBoostPopup = true;
    return init();
}

bool PopupMachine::initUseBossPopupWithMachineId(MachineIds id, const std::shared_ptr<TutorialLayer>& tutorial,
                                                 bool playerHasBoss) {
    if (!_bindMachine(id)) return false;
    _tutorialLayer = tutorial;
    _isUseBossPopup = true;
    _playerHasBoss = playerHasBoss;
    return init();
}

bool PopupMachine::init() {
    _popupType = kPopupType;
    const bool bought = _machineData && _machineData->isBought;
    // The record's product and speed levels select the variant of the machine's data; without a
    // record both count as 0.
    _machineInfo = MachineInfo::infoWithMachineId(_machineId, _machineData ? _machineData->productLevel : 0,
                                                  _machineData ? _machineData->speedLevel : 0);
    auto texts = TextManager::sharedManager();
    // Ownership is tested before the mode, so a machine not yet bought gets the small untitled
    // frame whichever factory was used.
    if (!bought) {
        _title.clear();
        _size = engine::Size(640, 440);
        _verticalOffset = 0;
    } else if (_isBoostPopup) {
        _titleImageType = TitleImageTypeBatchProgress;
        _title = texts->localizedStringForKey("TEXT_POPUP_TITLE_PRODUCT_BATCH_PROGRESS");
        _size = engine::Size(700, 620);
        _verticalOffset = -30;
    } else if (_isUseBossPopup) {
        _titleImageType = TitleImageTypeMissingIngredients;
        _title = texts->localizedStringForKey("TEXT_UI_MISSING_INCREDIENTS");
        _size = engine::Size(667, 532);
        _verticalOffset = -20;
    } else {
        _title.clear();
        _size = engine::Size(880, 636);
        _verticalOffset = -20;
    }
    // Has to follow the branches above, because it replaces the vertical offset they chose, and
    // precede the base init, which should find the final values.
    if (bought && HardwareDetection::platformType() == HardwareDetection::kPhone) {
        _verticalOffset = -26;
        _popupScale = HardwareDetection::PopUpScale() * 0.9f;
    }
    _firstAppearance = true;
    if (!PopupController::init()) return false;
    // The boss form makes its machine image inside its own builder, so it leaves before the shared
    // image and appearance steps.
    if (_isUseBossPopup) {
        _buildUseBossContent();
        return true;
    }
    if (_isBoostPopup)
        _buildBoostContent();
    else if (bought)
        _buildPlainBoughtContent();
    else
        _buildPlainNotBoughtContent();
    createMachineImage(false, true);
    updateAppearance();
    return true;
}

void PopupMachine::_buildBoostContent() {
    createNormalBoxedAreaAtPosition(engine::Vec2(0, -105), 600, 308);
    _progressBar = createProgressBar();
    if (_progressBar && _window) {
        _window->addChild(_progressBar.get());
        _progressBar->setPosition(0, -11);
    }
    if (auto title = GNUtils::createSprite(_machineInfo->titleSpriteName, {0, 138}, 1.15f)) _contentRoot->addChild(title.get());

    // Price 0 is a placeholder; `updateBoostStatus` sets the real one whenever it shows the
    // button.
    _boostButton = createBuybuttonWithType(ButtonGraphicTypes(59), kBoostButtonId, 0, "");
    const float buttonY = -243;
    if (_boostButton) _boostButton->setPosition(0, buttonY);
    _videoButton = createButtonWithType(ButtonGraphicTypes(61), kVideoButtonId);
    _offerwallButton = createButtonWithType(ButtonGraphicTypes(62), kOfferwallButtonId);
    // Both side buttons share one place, with the left edge 5 points right of the middle: a width
    // of 200 gives x = 105. That works because `_applySideButtons` shows at most one of them.
    for (const auto& side : {_videoButton, _offerwallButton})
        if (side) {
            side->setPosition(side->buttonRect.size.width * 0.5f + 5, buttonY);
            side->setVisible(false);
        }
    // Takes no presses until `_applySideButtons` finds a video ready and enables it.
    if (auto video = buttonWithId(kVideoButtonId)) video->disableButton();

    const float boostHeight = _boostButton ? _boostButton->buttonRect.size.height : 0;
    _boosterHelpText = TextContainer::create(TextManager::sharedManager()->localizedStringForKey("TEXT_MACHINE_BOOSTER_HELP"),
                                             TextStyles(3), 0.4f, false, 0, engine::TextHAlign::Center,
                                             engine::TextVAlign::Center);
    if (_boosterHelpText) {
        _contentRoot->addChild(_boosterHelpText.get());
        _boosterHelpText->setPosition(0, buttonY + boostHeight * 0.5f + 18);
    }
    // Created empty and centred on the progress bar; `updateBoostStatus` writes the time into it.
    _timeText = TextContainer::create("", TextStyles(4), 0.5f, false);
    if (_timeText) {
        _contentRoot->addChild(_timeText.get());
        _timeText->setPosition(0, -11);
    }
    const engine::Vec2 products(-87, -92), cash(87, -92);
    for (const engine::Vec2& at : {products, cash})
        if (auto plate = NumberBackground::createWithType(NumberBackgroundTypes(13), 1, 112)) {
            _contentRoot->addChild(plate.get(), 1);
            plate->setPosition(at);
            plate->updateOpacity(0.4f);
        }
    const int productLevel = _machineData ? _machineData->productLevel : 0;
    if (auto product = ProductsInfo::infoWithProductId(MachineInfo::productIdWithMachineId(_machineId, productLevel)))
        if (auto icon = GNUtils::createSprite(product->iconSpriteName, products + engine::Vec2(62, 0), 0.6f))
            _contentRoot->addChild(icon.get(), 1);
    _productCountLabel = numberLabel(_contentRoot.get(), products + engine::Vec2(31, 0));
    if (auto coin = GNUtils::createSprite("popup_coin_icon.png", cash + engine::Vec2(60, 0), 0.85f))
        _contentRoot->addChild(coin.get(), 1);
    _productCashLabel = numberLabel(_contentRoot.get(), cash + engine::Vec2(31, 0));

    // Read before the side buttons are arranged, because `_videoAllowed` and `_videoReady` both
    // depend on it. The status update comes last, as it may hide again what has just been shown.
    _freeVideoTutorial = GameData::sharedData()->getKioskInfo()->firstBoostPending;
    _applySideButtons(true);
    updateBoostStatus();
}

void PopupMachine::_buildUseBossContent() {
    const float W = _size.width, H = _size.height;
    // In the 667 by 532 frame this is (83.5, -116), right of and below the middle.
    const engine::Vec2 boxes(W / 2 - 250, 150 - H / 2);
    std::shared_ptr<ScalableBgSprite> first;
    // Three boxes of the same size are stacked here; the first one made becomes the parent of the
    // text.
    for (BoxedAreaTypes kind : {BoxedAreaTypeNormal, BoxedAreaTypeGradient, BoxedAreaTypeBorder}) {
        auto box = createBoxedAreaWithType(kind, boxes, 380, 260);
        if (!first) first = box;
    }
    createMachineImage(true, _playerHasBoss);
    // An unknown boss counts as world 0 and so gets the swamp text.
    auto boss = ZombieInfoForProducts::infoWithZombieId(ZombieIds(_machineData->specialZombieId));
    auto text = TextContainer::create(TextManager::sharedManager()->localizedStringForKey(
                                          bossTextKey(boss ? boss->world : 0, _playerHasBoss)),
                                      TextStyles(0), 0.5f, false, 342, 260, engine::TextHAlign::Center,
                                      engine::TextVAlign::Center);
    if (text && first) {
        first->addChild(text.get());
        text->setPosition(0, 70);
    }
    if (auto title = GNUtils::createSprite(_machineInfo->titleSpriteName, {0, H / 2 - 70}, 1.25f, {0.5f, 1}))
        _contentRoot->addChild(title.get());
    // One id serves both captions: whether the player uses a boss or still has to get one, the
    // press sends the same event.
    if (auto use = createButtonWithType(ButtonGraphicTypes(134), kUseBossButtonId)) {
        use->updateText(TextManager::sharedManager()->localizedStringForKey(_playerHasBoss ? "TEXT_UI_USE_BOSS_BUTTON"
                                                                                           : "TEXT_UI_GET_BOSS_BUTTON"));
        use->setPosition(W / 2 - 250, 100 - H / 2);
    }
    _bossInfoButton = createButtonWithType(ButtonGraphicTypes(32), kBossHintButtonId);
    if (_bossInfoButton) _bossInfoButton->setPosition(46 - W / 2, H / 2 - 130);
}

std::shared_ptr<engine::Sprite> PopupMachine::createProgressBar() {
    const float W = _progressWidth;
    auto root = GNUtils::createSprite("empty_popup.png");
    if (!root) return root;
    // Pieces are anchored at their left edge, so scaling stretches them to the right only.
    // Dividing by 10 treats a piece as 10 points wide: with W = 300 the back is scaled by 30.4 and
    // covers 304 points, 2 beyond each end.
    auto piece = [&root](const char* frame, float x, float scaleX) {
        auto sprite = GNUtils::createSprite(frame, {x, 0}, 1, {0, 0.5f});
        if (!sprite) return sprite;
        sprite->setScaleX(scaleX);
        root->addChild(sprite.get());
        return sprite;
    };
    if (auto back = piece("chrome_progressbar_piece.png", -W / 2 - 2, (W + 4) / 10)) back->setColour({0, 0, 0});
    // Starts with no width until the first ratio arrives. The order of adding is the order of
    // drawing: back, fill, shine, then the frame on top.
    _progressFill = piece("chrome_progressbar_piece.png", -W / 2, 0);
    if (_progressFill) _progressFill->setColour(_progressColor);
    piece("chrome_progressbar_piece_shine.png", -W / 2 - 2, (W + 4) / 10);
    if (auto frame = GNUtils::createSprite("chrome_progressbar.png")) root->addChild(frame.get());
    return root;
}

void PopupMachine::updateProgressBarRatio(float ratio) {
    // Rounds the width to whole points before turning it into a scale: 300 wide at ratio 0.333
    // gives 99.9, so 100 points and scale 10.
    if (_progressFill) _progressFill->setScaleX(std::round(_progressWidth * ratio) / 10);
}

int PopupMachine::timeRemaining() const {
    if (!_machineData || !_machineData->isRunning) return 0;
    const float T = float(_machineInfo->productionSeconds);
    // The clamp covers a clock that was moved: a time before the start counts as nothing elapsed,
    // a time past the end as a finished batch. The timestamps are subtracted before the
    // conversion, since a float holds large values only coarsely.
    const float e = std::clamp(float(TimerController::currentTimeStamp() - _machineData->productionStartTime), 0.0f, T);
    return std::max(int(T - e), 0);
}

void PopupMachine::updateBoostStatus() {
    if (!_isBoostPopup || !_machineData) return;
    const float T = float(_machineInfo->productionSeconds);
    const bool running = _machineData->isRunning;
    // `timeRemaining` is 0 for a machine at rest, so the full batch time is used here instead.
    const int R = running ? timeRemaining() : int(T);
    // A batch of no length reads as finished.
    const float elapsed = running ? std::clamp(float(TimerController::currentTimeStamp() - _machineData->productionStartTime), 0.0f, T) : 0;
    if (_timeText) _timeText->updateText(TimerController::formatTime(R));
    // The bar empties as the batch proceeds: 150 of 600 seconds elapsed gives 0.75. A machine at
    // rest shows it full, and the test of T avoids a division by zero.
    updateProgressBarRatio(running && T > 0 ? 1 - elapsed / T : 1);
    // A boosted batch cannot be boosted again, so its button goes and the time written above is
    // blanked.
    if (_machineData->isBoosted) {
        hideBoostButton();
        if (_timeText) _timeText->updateText("");
    } else {
        // Rounded up: 121 seconds left cost 2, 120 cost 1, and 0 cost nothing, which also hides
        // the button below.
        const int price = int(std::ceil(float(R) / kSecondsPerPremium));
        // Closes the popup once the batch is practically done. The two animation checks keep
        // repeated refreshes from starting a second exit, and a batch that ends during the
        // entrance is caught by a later refresh.
        if (R <= 1 && isAnimatedIn() && !isAnimatingOut()) animateOut();
        if (price != 0 && R > _machineInfo->turboThreshold) {
            showBoostButton();
            if (_boostButton) _boostButton->updatePrice(price);
        } else {
            hideBoostButton();
        }
    }
    const int batch = _machineInfo->productsPerBatch;
    const int left = batch - _machineData->productsMade;
    // A running batch shows what is still to come. With 20 per batch, 5 made and a value of 3, the
    // labels read 15 and 45; a product that is not found counts as worth 0.
    if (_productCountLabel) _productCountLabel->setString(GNUtils::sprintf("%d", running ? left : batch));
    auto product = ProductsInfo::infoWithProductId(ProductsInfo::productIdWithProductType(
        ProductTypes(_machineData->productType), _machineData->productLevel));
    if (_productCashLabel) _productCashLabel->setString(GNUtils::sprintf("%d", (product ? product->value : 0) * left));
}

// The player's level normally decides, but the free video of the first boost may come earlier if
// the remote setting permits it.
bool PopupMachine::_videoAllowed() const {
    auto data = GameData::sharedData();
    return data->playerLevel() >= data->levelWhenCanWatchVideosForBoost() ||
           (_freeVideoTutorial && FirebaseRCHelper::sharedHelper()->isRVAvailableInTutorial());
}

// The same tutorial exception counts as ready even when the ad service has nothing to play.
bool PopupMachine::_videoReady() const {
    return IronSourceHelper::sharedHelper()->canPlayAdWithPlacementId(FAVideoPlacementSqueezer) ||
           (_freeVideoTutorial && FirebaseRCHelper::sharedHelper()->isRVAvailableInTutorial());
}

// The batch must have more than the remotely set minimum left; a machine at rest counts as having
// 0 seconds.
bool PopupMachine::_offerwallOffered() const {
    return TapjoyHelper::sharedHelper()->canShowOfferwallForType(OfferwallTypeSqueezer) &&
           timeRemaining() > FirebaseRCHelper::sharedHelper()->getMinSecondsLeftOnSqueezer();
}

// Decides which offer stands beside the boost button. `building` is true for the first
// arrangement, while later refreshes pass false and leave the boost button where it is.
void PopupMachine::_applySideButtons(bool building) {
    auto videoData = buttonWithId(kVideoButtonId), wallData = buttonWithId(kOfferwallButtonId);
    auto show = [](const std::shared_ptr<ButtonGraphics>& b, bool on) {
        if (b) b->setVisible(on);
    };
    // Mirrors the place of the side buttons: a boost button 200 wide moves to x = -105, leaving a
    // gap of 10 points around the middle.
    auto aside = [this, building] {
        if (building && _boostButton) _boostButton->setPositionX(-_boostButton->buttonRect.size.width * 0.5f - 5);
    };
    const bool wall = _offerwallOffered();
    // Amazon builds get no video, so the boost button moves aside only if the offerwall is there
    // to fill the space.
    if (JNI::isAmazonBuild()) {
        show(_videoButton, false);
        show(_offerwallButton, wall);
        if (wall) aside();
        return;
    }
    // On a later refresh the buttons are left as they are, since the first arrangement has already
    // hidden them if videos were not allowed then.
    if (!_videoAllowed()) {
        if (building) {
            show(_videoButton, false);
            show(_offerwallButton, false);
        }
        return;
    }
    aside();
    // The offerwall takes precedence over the video. Its presses are switched on again here
    // because `hideBoostButton` may have switched them off.
    if (wall) {
        show(_videoButton, false);
        show(_offerwallButton, true);
        if (_videoButton) _videoButton->showDisabledState();
        if (_offerwallButton) _offerwallButton->showEnabledState();
        if (!building && wallData) wallData->enableButton();
        return;
    }
    show(_offerwallButton, false);
    show(_videoButton, true);
    // An unready video still shows its button, in the disabled look, and later refreshes enable it
    // once an ad is there. `buttonClicked` checks readiness again before playing.
    const bool ready = _videoReady();
    if (ready && videoData) videoData->enableButton();
    if (_videoButton) {
        if (ready)
            _videoButton->showEnabledState();
        else
            _videoButton->showDisabledState();
    }
    if (_offerwallButton) _offerwallButton->showDisabledState();
}

// Runs on each refresh while a boost is on sale, so it must stay harmless when repeated. It also
// re-evaluates the side offers, which can change while the popup is open.
void PopupMachine::showBoostButton() {
    if (_boostButton) {
        _boostButton->isBlocked = false;
        _boostButton->setVisible(true);
    }
    if (_boosterHelpText) _boosterHelpText->setVisible(true);
    _applySideButtons(false);
}

void PopupMachine::hideBoostButton() {
    if (_boostButton) {
        _boostButton->isBlocked = true;
        _boostButton->setVisible(false);
    }
    if (_boosterHelpText) _boosterHelpText->setVisible(false);
    // Hiding alone is not relied on: the button data is disabled too, so that the invisible
    // buttons take no presses.
    for (int id : {kVideoButtonId, kOfferwallButtonId})
        if (auto data = buttonWithId(id)) data->disableButton();
    if (_offerwallButton) _offerwallButton->setVisible(false);
    if (_videoButton) _videoButton->setVisible(false);
}

void PopupMachine::update(float dt) {
    PopupController::update(dt);
    // Refreshes on selected frames rather than on each one; for the other forms the call returns
    // at once.
    if (GameState::sharedState()->matchesFrameNumber(10)) updateBoostStatus();
}

// Listeners receive a pointer to the one shared int, which the next press or purchase may
// overwrite, so a listener that needs the id later has to copy it.
void PopupMachine::_dispatchWithMachineId(const char* name) {
    eventMachineId = int(_machineId);
    GNUtils::dispatchCustomEvent(eventName(name), &eventMachineId);
}

// Marks the free first boost as used and saves that. A paid boost uses it up as well, since
// `itemBought` calls this too.
void PopupMachine::_useFreeVideo() {
    if (!_freeVideoTutorial) return;
    auto data = GameData::sharedData();
    auto kiosk = data->getKioskInfo();
    kiosk->firstBoostTime = TimerController::currentTimeStamp();
    kiosk->firstBoostPending = false;
    data->saveKioskData();
}

void PopupMachine::itemBought(int buttonId) {
    eventMachineId = int(_machineId);
    if (!_machineData) return;
    auto data = GameData::sharedData();
    switch (buttonId) {
    case kBuildButtonId:
        AnalyticsHelper::trackBuyItemEventForMachine(_machineId);
        _machineBought = true;
        data->buyMachine(_machineData);
        animateOut();
        LevelProgressionInfo::sharedInfo()->machineBought(_machineId);
        break;
    case kUpgradeButtonId:
        // The level being bought is worked out before the purchase runs, as the record may change
        // with it.
        AnalyticsHelper::trackBuyItemEventForMachineUpgrade(_machineId, _machineData->productLevel + 1);
        data->buyUpgradeForProduct(_machineData);
        LevelProgressionInfo::sharedInfo()->machineUpgraded(_machineId);
        // The info belongs to the old level, so it is fetched again from the record before the
        // still open popup is redrawn.
        _machineInfo = MachineInfo::infoWithMachineId(_machineId, _machineData->productLevel, _machineData->speedLevel);
        updateAppearance();
        break;
    case kBoostButtonId:
        _useFreeVideo();
        AnalyticsHelper::trackBuyItemPlutoniumEventForBoostMachine(_machineId, _boostButton ? _boostButton->price : 0);
        _machineBoosted = true;
        data->machineBoosted(_machineData);
        // Sent after the record was boosted, so that listeners find the new state.
        _dispatchWithMachineId("MACHINE_BOOSTED");
        animateOut();
        break;
    default: break;
    }
}

void PopupMachine::buttonClicked(int buttonId, const std::shared_ptr<TouchPointInfo>& touch,
                                 const std::shared_ptr<GNButtonData>&) {
    eventMachineId = int(_machineId);
    switch (buttonId) {
    case kVideoButtonId: {
        sendAdEvent(false);
        if (!_videoReady()) return;
        GameSettings::sharedSettings()->rewardedVideoAvailable = false;
        // The answer may come after the popup has gone.
        std::weak_ptr<PopupController> weak = weak_from_this();
        // Both branches end in `videoOver`, directly or through `videoFinished`, so the flag
        // cleared above is set again whether or not the popup still exists.
        IronSourceHelper::sharedHelper()->playAdWithPlacementId(FAVideoPlacementSqueezer, [weak](bool watched) {
            if (auto self = std::static_pointer_cast<PopupMachine>(weak.lock())) {
                self->videoFinished(watched);
                return;
            }
            // Without the popup the video has still ended.
            videoOver();
        });
        break;
    }
    case kUseBossButtonId:
        _dispatchWithMachineId("USE_BOSS_IN_SQUEEZER");
        animateOut();
        break;
    case kBossHintButtonId:
        // A touch that closed an open bubble does not open the next one.
        if (touchClosedHintBubbles(touch)) return;
        if (_bossInfoButton)
            addChallengeHelpText(TextManager::sharedManager()->localizedStringForKey("TEXT_UI_BOSS_HINT_TEXT"),
                                 _bossInfoButton->toWorld(engine::Vec2(50, 0)));
        break;
    case kOfferwallButtonId: TapjoyHelper::sharedHelper()->showOfferwall(); break;
    default: break;
    }
}

void PopupMachine::videoFinished(bool watched) {
    if (watched) {
        _machineBoosted = false;
        if (_machineData) {
            const int left = _machineData->isRunning ? timeRemaining() : 0;
            // The game data decides whether the video really boosts the batch, and the event goes
            // out only if it did.
            _machineBoosted = GameData::sharedData()->updateMachineDataOnVideoWatched(_machineData, left);
            if (_machineBoosted) _dispatchWithMachineId("MACHINE_BOOSTED");
        }
        // Reports the price last shown on the boost button, or 0 without one; this does not depend
        // on whether the boost took effect.
        AnalyticsHelper::trackBuyItemEventForWatchVideoOnKiosk(_boostButton ? _boostButton->price : 0);
        sendAdEvent(true);
        FirebaseAnalyticsHelper::sharedHelper()->logEvent(FirebaseAnalyticsHelper::rewardedAdImpresionLogEventName,
                                                          std::string(kUnitName));
        _useFreeVideo();
    }
    // The popup closes whether or not the video was watched to the end.
    animateOut();
    videoOver();
}

void PopupMachine::animateOut() {
    PopupController::animateOut();
    // Releasing the layer makes this a one-time step: a second call finds none and leaves the
    // arrow alone.
    if (_tutorialLayer) {
        _tutorialLayer->hideUiArrow();
        _tutorialLayer.reset();
    }
}

void PopupMachine::animateOutComplete() {
    // From here on the record is gone, so a status refresh returns early and a late video answer
    // boosts nothing. The ad callback is dropped as well, before the base class completes the
    // exit.
    _machineData.reset();
    IronSourceHelper::sharedHelper()->setCallback({});
    PopupController::animateOutComplete();
}
