// The kiosk's interface: the missions board and list, the level-up button, the counters, the league rank button,
// the challenge bar, the scroll bar, and how they slide with the scroll and away under popups.
#include "kiosk/KioskScene.h"

#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/HardwareDetection.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "content/LevelProgressionInfo.h"
#include "frontend/TutorialLayer.h"
#include "engine/actions/Actions.h"
#include "kiosk/KioskGraphics.h"
#include "kiosk/LevelUpMissions.h"
#include "services/FirebaseRCHelper.h"
#include "services/IAPHelper.h"
#include "services/IronSourceHelper.h"
#include "services/TapjoyHelper.h"
#include "state/GameData.h"
#include "ui/ButtonGraphics.h"
#include "ui/CurrencyIndicator.h"
#include "ui/GNButtonData.h"
#include "ui/GameplayProgressBar.h"
#include "ui/KioskScrollBar.h"
#include "ui/MachinePartsIndicator.h"
#include "ui/RankProgressButton.h"

#include <algorithm>

namespace {

// From this level on the "coming soon" text is visible at the missions board.
constexpr int kTopLevel = 82;

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

} // namespace

// Accepts null, so callers need not check parts that could not be created.
void KioskScene::setNodeVisible(const std::shared_ptr<engine::Node>& node, bool visible) {
    if (node) node->setVisible(visible);
}

void KioskScene::createMissions() {
    const engine::Size win = HardwareDetection::realWinSize();
    // The board stands by the kiosk, level with a point of the screen while the world rests at the kiosk view.
    _levelUpMissionsPanel = LevelUpMissions::createWithMissionGraphicsType(LevelUpMissionGraphicsTypeFull);
    const engine::Vec2 screenPoint = _worldNode->toLocal(engine::Vec2(0, win.height * 0.5f + 110));
    // Kept even if the board cannot be created, because the level-up button and the "coming soon"
    // text are placed from it too.
    _missionsPanelBase = engine::Vec2(_backgroundNode->position().x - 300, screenPoint.y);
    if (_levelUpMissionsPanel) {
        _worldNode->addChild(_levelUpMissionsPanel.get());
        _levelUpMissionsPanel->setPosition(_missionsPanelBase);
    }

    _levelUpButton = ButtonGraphics::create(ButtonGraphicTypes(46), "");
    if (_levelUpButton) {
        _levelUpButtonBase = _missionsPanelBase;
        _worldNode->addChild(_levelUpButton.get());
        _levelUpButton->setPosition(_levelUpButtonBase);
        // The button shares the board's spot, so it starts hidden and must not show over
        // unfinished missions.
        _levelUpButton->setVisible(false);
        _levelUpButtonData = GNButtonData::create();
        _levelUpButtonData->updateButtonWithSize(_levelUpButton->buttonRect, _levelUpButton, _levelUpButton->buttonNode,
                                                 kLevelUpButtonId, kUiButtonKind);
        _levelUpButtonData->highlightButton();
        _levelUpButtonData->addOnButtonActionListener(
            [this](engine::Ref*) {
                // Pressing level-up also ends the arrow hint: the flag is lowered first, then the
                // arrow and the highlight of the first mission button go, so this cleanup runs
                // once per hint.
                if (_missionArrowShown) {
                    _missionArrowShown = false;
                    if (_tutorialLayer) _tutorialLayer->hideUiArrow();
                    if (_missionButtons[0]) _missionButtons[0]->stopHighlightingButton();
                }
                checkIfPlayerLeveled();
                // Hiding comes after checkIfPlayerLeveled, so the button ends up hidden whatever
                // that call does to it.
                _levelUpButton->setVisible(false);
                if (_kioskGraphics) _kioskGraphics->hideLevelUpGraphics();
            },
            true);
    }
    // Missions may already be complete when the scene is built; the level-up look is then restored
    // at once, without its sound.
    if (LevelProgressionInfo::sharedInfo()->areAllMissionsCompleted()) showLevelUpGraphicsWithSoundEffect(false);
}

void KioskScene::createComingSoonText() {
    _missionsComingSoonText = TextContainer::create(
        TextManager::sharedManager()->localizedStringForKey("TEXT_MISSIONS_COMING_SOON"), TextStyles(0), 0.45f, false,
        270, engine::TextHAlign::Center, engine::TextVAlign::Center);
    if (!_missionsComingSoonText) return;
    // Relies on createMissions having run, since that sets _missionsPanelBase; the text sits 66
    // below it.
    _comingSoonBase = _missionsPanelBase + engine::Vec2(0, -66);
    _worldNode->addChild(_missionsComingSoonText.get());
    _missionsComingSoonText->setPosition(_comingSoonBase);
    _missionsComingSoonText->setVisible(GameData::sharedData()->playerLevel() >= kTopLevel);
}

// Order matters here. The buttons come first because the counters and the scroll bar are placed
// from their home positions, and createMissions must have run because the first three mission
// buttons lie on its board.
void KioskScene::createInterface() {
    auto data = GameData::sharedData();
    const int level = data->playerLevel();
    auto rc = FirebaseRCHelper::sharedHelper();

    _createUIButtonWithId(kMapButtonId, ButtonGraphicTypes(0));
    _createUIButtonWithId(kMoreGamesButtonId, ButtonGraphicTypes(149));
    _createUIButtonWithId(kShopButtonId, ButtonGraphicTypes(27));
    _createUIButtonWithId(kMainMenuButtonId, ButtonGraphicTypes(3));
    _createUIButtonWithId(kMiniGameButtonId, ButtonGraphicTypes(147));
    _createUIButtonWithId(kCurrencyButtonId, ButtonGraphicTypes(4));
    // This button is created only from the unlock level on and while the video limit is not
    // reached. Code that moves it therefore has to allow for missing graphics.
    if (level >= rc->getFreeCoinsUnlockLevel() && !IronSourceHelper::sharedHelper()->limitReachedWithPlacementId(FAVideoPlacementFreeCoins))
        _createUIButtonWithId(kFreeCoinsButtonId, ButtonGraphicTypes(140));
    addGlowToMiniGameButton();
    // Pulses between 0.9 and full size without end, 0.6 seconds a round.
    if (_miniGameButton.graphics && _miniGameButton.graphics->buttonNode)
        _miniGameButton.graphics->buttonNode->run(engine::act::forever(
            engine::act::sequence({engine::act::sineInOut(engine::act::scaleTo(0.3f, 1.0f)),
                                   engine::act::sineInOut(engine::act::scaleTo(0.3f, 0.9f))})));
    if (TapjoyHelper::sharedHelper()->canShowOfferwallForType(OfferwallTypeDriveThru))
        _createUIButtonWithId(kOfferwallButtonId, ButtonGraphicTypes(139));
    // Both level limits are inclusive: with limits of 5 and 20, levels 5 and 20 still get the
    // button if the game is available.
    const bool moreGames = level >= rc->minLevelForMoreGame() && level <= rc->maxLevelForMoreGame() &&
                           rc->isMoreGameAvailable();
    if (!moreGames && _moreGamesButton.data)
        _moreGamesButton.data->setVisible(false);
    else
        animateMoreGameButton();

    createCounters();
    createZombieListScrollBar();

    _levelUpMissionsList = LevelUpMissions::createWithMissionGraphicsType(LevelUpMissionGraphicsTypeCompact);
    if (_levelUpMissionsList) {
        _missionsListBase = engine::Vec2(_screenLeft + _uiMarginUnit, HardwareDetection::realWinSize().height * 0.5f + 75);
        _uiLayer->addChild(_levelUpMissionsList.get());
        _levelUpMissionsList->setPosition(_missionsListBase);
    }
    // Six buttons cover two copies of the same three missions: 0 to 2 lie on the board, 3 to 5 on
    // the list at the screen's edge. Index 4 is row 1 of the list.
    for (int i = 0; i < 6; ++i) {
        const bool list = i >= 3;
        const auto& panel = list ? _levelUpMissionsList : _levelUpMissionsPanel;
        std::shared_ptr<engine::Node> row;
        if (panel) row = panel->missionItems().size() > std::size_t(i % 3) ? panel->missionItems()[std::size_t(i % 3)] : nullptr;
        // A panel with fewer than three rows lends its whole area to the buttons that have no row.
        auto button = createButtonDataForMission(list, row ? row : std::shared_ptr<engine::Node>(panel));
        const int rowIndex = i % 3;
        // The listener captures the row and not the index, so the board and the list lead to the
        // same mission. Presses are ignored while a popup is open.
        button->addOnButtonActionListener(
            [this, rowIndex](engine::Ref*) {
                if (!_popupOpen) missionPressedAt(rowIndex);
            },
            true);
        button->buttonId = kFirstMissionButtonId + i;
        _missionButtons[std::size_t(i)] = button;
    }
    // Runs after the loop, when all six entries of _missionButtons are filled.
    updateMissionButtons();
    updateMissionGhostValues();
}

void KioskScene::createCounters() {
    auto data = GameData::sharedData();
    const int level = data->playerLevel();
    const float u = HardwareDetection::UIScale(), g = _uiMarginUnit;
    // Without a menu button a size of 88 by 88 stands in, so the rank button and challenge bar
    // still get sensible places.
    const engine::Size menu = _menuButton.data ? _menuButton.data->touchRect.size : engine::Size(88, 88);

    _rankButton = RankProgressButton::create();
    if (_rankButton) {
        _rankButton->setScale(u);
        _uiLayer->addChild(_rankButton.get());
        // The home is stored because slideInterface works out each position from it. With u = 1, g
        // = 10 and a menu button of 88, the centre is 54 right of the left edge and 147 below the
        // top.
        _rankButtonHome = engine::Vec2(_screenLeft + g + 0.5f * menu.width * u, _screenTop - 1.5f * g - 1.5f * menu.height * u);
        _rankButton->setPosition(_rankButtonHome);
        _rankButtonData = GNButtonData::create();
        if (auto face = _rankButton->button())
            _rankButtonData->updateButtonWithSize(face->buttonRect, face, face->buttonNode, kRankButtonId, kUiButtonKind);
        _rankButtonData->addOnButtonActionListener([this](engine::Ref*) { openCompetition(); }, false);
        // Below the unlock level the button exists but is hidden and disabled; hiding alone is not
        // relied on to stop presses.
        if (level < data->levelWhenLeaderboardsUnlocks()) {
            _rankButton->setVisible(false);
            _rankButtonData->disableButton();
        }
    }

    _challengeBar = GameplayProgressBar::createWithChallengeData(data->getCurrentChallengeData(), ProgressbarSizes(1), false);
    if (_challengeBar) {
        _challengeBar->setScale(u);
        _uiLayer->addChild(_challengeBar.get());
        // Level with the menu button when there is one, else at the height such a button would
        // have in the corner.
        const float y = _menuButton.graphics ? _menuButton.home.y : _screenTop - g - 0.5f * menu.height * u;
        // Leaves room for the menu button and a margin on each side of it, then shifts by the
        // bar's own left offset.
        _challengeBarHome = engine::Vec2(_screenLeft + 2 * g + u * menu.width + u * _challengeBar->leftAligmentOffset(), y);
        _challengeBar->setPosition(_challengeBarHome);
        _challengeBarData = GNButtonData::create();
        _challengeBarData->updateButtonWithSize(_challengeBar->buttonArea(), _challengeBar, _challengeBar,
                                                kChallengeButtonId, kUiButtonKind);
        _challengeBarData->addOnButtonActionListener([this](engine::Ref*) { openChallenges(); }, false);
        if (level < data->levelWhenChallengesUnlocks()) {
            _challengeBar->setVisible(false);
            _challengeBarData->disableButton();
        }
    }

    // The counters stand left of the currency button; when the store cannot sell yet or a lesson runs, at the
    // corner, where the button then stays hidden.
    engine::Vec2 cash, plutonium;
    _currencyShopOffered =
        IAPHelper::sharedHelper()->purchasesPossible() && _currencyButton.graphics && !_tutorialRunning;
    if (_currencyShopOffered) {
        const engine::Vec2 b = _currencyButton.home;
        const engine::Size c = _currencyButton.graphics->buttonRect.size;
        const float x = b.x - 0.5f * c.width * u - 6 * u;
        // Each counter sits 23 scaled units inside the button's upper or lower edge. For a button
        // 100 high centred on y = 0 at u = 1, cash is at 27 and plutonium at -27.
        cash = engine::Vec2(x, b.y + 0.5f * c.height * u - 17 * u - 6 * u);
        plutonium = engine::Vec2(x, b.y - 0.5f * c.height * u + 17 * u + 6 * u);
    } else {
        if (_currencyButton.data) _currencyButton.data->setVisible(false);
        cash = engine::Vec2(_screenRight - g, _screenTop - g - 17 * u);
        // In the corner the two counters are 46 scaled units apart, 63 - 17.
        plutonium = engine::Vec2(_screenRight - g, _screenTop - g - 63 * u);
    }
    _currencyIndicator = CurrencyIndicator::createWithCashPosition(cash, plutonium, engine::Vec2(_screenRight - 2 * g, cash.y), 2 * g);
    if (_currencyIndicator) {
        _currencyLayer->addChild(_currencyIndicator.get());
        _currencyIndicator->updateCurrencyLabels();
    }
    // The hidden place is 150 straight above the shown one.
    _machinePartsIndicator = MachinePartsIndicator::createWithHiddenPosition(
        engine::Vec2(_screenLeft + g, _screenTop - g + 150), engine::Vec2(_screenLeft + g, _screenTop - g));
    if (_machinePartsIndicator) {
        _partsLayer->addChild(_machinePartsIndicator.get());
        _machinePartsIndicator->updateCurrencyLabels();
    }
}

void KioskScene::createZombieListScrollBar() {
    _scrollBar = KioskScrollBar::create();
    if (!_scrollBar) return;
    _uiLayer->addChild(_scrollBar.get());
    // Lines up with the map button, so that button has to exist already; otherwise the bar stands
    // four margins from the right edge.
    const float x = _mapButton.graphics ? _mapButton.home.x : _screenRight - 4 * _uiMarginUnit;
    _scrollBarBasePosition = engine::Vec2(x, HardwareDetection::realWinSize().height * 0.5f);
    _scrollBar->setPosition(_scrollBarBasePosition);
    _scrollBarHandle = _scrollBar->buttonDataForHandleWithId(kScrollBarHandleId);
    // The handle joins the ordinary buttons, while the bar itself is only a picture in the UI
    // layer.
    if (_scrollBarHandle) _buttons.push_back(_scrollBarHandle);
    updateScrollBar();
}

// Places the interface for scroll position m and hide ratio H. Every position is computed from a
// stored home and never from the current one, so calls can repeat in any number without drift.
void KioskScene::slideInterface(float m) {
    // The lists' shift to the left: 0 from m = 1 on, -200 at 0.85 and the full -400 at 0.7 and
    // below.
    const float L = m <= 1 ? -400 * clamp01((1 - m) / 0.3f) : 0;
    // The opposite case, for parts that belong to the kiosk view: 0 up to m = 0, 150 at 0.15 and
    // the full 300 from 0.3 on. Between 0.3 and 0.7 both groups are fully shifted.
    const float a = m >= 0 ? 300 * clamp01(m / 0.3f) : 0;
    const float H = _uiHideRatio;
    updateBannerState();
    // Scroll and popup shifts add up in the same direction, here upwards, so they cannot cancel
    // out and bring a part back into view.
    if (_challengeBar) _challengeBar->setPosition(_challengeBarHome.x, _challengeBarHome.y + a + 250 * H);
    if (_rankButton) _rankButton->setPosition(_rankButtonHome.x - a - 250 * H, _rankButtonHome.y);
    if (_miniGameButton.graphics)
        _miniGameButton.graphics->setPosition(_miniGameButton.home.x, _miniGameButton.home.y + a + 250 * H);
    if (_moreGamesButton.graphics)
        _moreGamesButton.graphics->setPosition(_moreGamesButton.home.x, _moreGamesButton.home.y - a - 250 * H);
    if (_levelUpMissionsList) _levelUpMissionsList->setPosition(_missionsListBase.x + L - 350 * H, _missionsListBase.y);
    // The bar, the shop button and the two offer buttons below ignore the scroll and move only
    // with H.
    if (_scrollBar) _scrollBar->setPosition(_scrollBarBasePosition.x + 250 * H, _scrollBarBasePosition.y);
    layoutZombieList(L);
    if (_shopButton.graphics) _shopButton.graphics->setPosition(_shopButton.home.x, _shopButton.home.y - 250 * H);
    // Either button may never have been created, hence the test. They go 400 to the right at H =
    // 1, further than the bar's 250.
    for (const KioskUIButton* button : {&_offerwallButton, &_freeCoinsButton})
        if (button->graphics) button->graphics->setPosition(button->home.x + 400 * H, button->home.y);
}
