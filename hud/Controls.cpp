// The controls' construction: the safe area, the slots of the bottom buttons and the HUD tree, and the rules that
// a level applies at its start.
#include "hud/Controls.h"

#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/HardwareDetection.h"
#include "content/GameplayDifficultyInfo.h"
#include "engine/director/Director.h"
#include "engine/events/EventListener.h"
#include "engine/labels/Label.h"
#include "frontend/TutorialLayer.h"
#include "levels/LevelInfo.h"
#include "state/GameData.h"
#include "ui/CurrencyIndicator.h"
#include "ui/GameplayProgressBar.h"
#include "ui/NumberBackground.h"
#include "ui/RankProgressBar.h"
#include "ui/TouchPointInfo.h"

namespace {

// Levels with a rule of their own: the first tutorial level shoots nothing, the second.
constexpr int kNoShootingLevel = 186;
constexpr int kSecondTutorialLevel = 187;
// Both are z orders among the controls' own children: the HUD root lies at 0, the tutorial layer
// covers it, and the currency counter stays above both.
constexpr int kTutorialLayerZ = 100;
constexpr int kCurrencyZ = 1000;
// Tags of actions that replace each other.

std::shared_ptr<engine::Node> plainNode() {
    return gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
}

std::shared_ptr<engine::Sprite> holder(const char* frame = "empty_hud.png") {
    return GNUtils::createSprite(frame, engine::Vec2(0, 0), 1, engine::Vec2(0, 0));
}

std::shared_ptr<engine::Label> numberLabel(const std::string& text, engine::TextHAlign align) {
    return gn_vantic_allocator<engine::Label>::wrap(engine::Label::createWithBMFont("number_font.fnt", text, align));
}

} // namespace

std::shared_ptr<Controls> Controls::createWithScreenSize(const engine::Size& size) {
    auto controls = gn_vantic_allocator<Controls>::alloc();
    // A failed init leaves nothing usable: the hunt scene fails its own init on an empty pointer.
    if (!controls->initWithScreenSize(size)) return {};
    return controls;
}

bool Controls::initWithScreenSize(const engine::Size& size) {
    _screenSize = size;
    // A 16:9 height for the given width: 1920 gives 1080. It has to be settled before init, which
    // lays everything out from _screenSize.
    if (DebugVariables::sharedVariables()->wideTestScreen) _screenSize.height = size.width * 0.5625f;
    return init();
}

std::shared_ptr<Controls> Controls::create() {
    return createWithScreenSize(HardwareDetection::realWinSize());
}

Controls::~Controls() {
    // Done in the destructor's body, while _coinsInFlight still holds the coins.
    _creditCoinsInFlight();
    // The callbacks registered in init capture a bare this, so their handles must not outlive the
    // controls.
    _eventListeners.clear();
    _lastMoveTouch.reset();
    _touchPoints.clear();
    _moveTouchPoints.clear();
}

// The order matters: first edges, scales and level flags, then the HUD that is laid out from them,
// then the start rules that hide or disable parts of that HUD, and the input listeners and the
// frame update towards the end.
bool Controls::init() {
    if (!Node::init()) return false;
    auto debug = DebugVariables::sharedVariables();
    auto game = GameData::sharedData();

    const auto margins = HardwareDetection::UIMargins(); // left, right, top, bottom
    // The edges are coordinates with y pointing up, not margins: on a screen 800 high, a top
    // margin of 44 puts _topEdge at 756, and a bottom margin of 20 puts _bottomEdge at 20.
    _rightEdge = _screenSize.width - margins[1];
    _leftEdge = margins[0];
    _bottomEdge = margins[3];
    _topEdge = _screenSize.height - margins[2];
    _showWeaponChangeHint = !game->isTutorialCompleted("jjdibdsf12");
    _showChallengeHint = !game->isTutorialCompleted("jjdibdsf33");
    _hudScale = HardwareDetection::HUDScale();
    _uiScale = HardwareDetection::UIScale();
    _bottomButtonOffset = 0;
    // Covers ids 0 to 2 only. Id 10 is a harpoon too but has no entry here, so it must not be used
    // as an index.
    for (int id = 0; id < 3; ++id) _weaponDefaultAngles[std::size_t(id)] = game->weaponDefaultAngleWithId(EquipmentIds(id));
    // The badge offsets are added to slot positions in screen points, so they carry the HUD scale
    // themselves: at 0.5 they are 22 up and 28 across.
    _badgeOffsetY = 44 * _hudScale;
    _badgeOffsetX = 56 * _hudScale;
    _rankButtonExtraWidth = 80 * _uiScale;

    const int levelNumber = GameState::sharedState()->currentLevelNumber;
    auto level = LevelInfo::levelInfoForLevelNumber(LevelNumbers(levelNumber));
    // Both flags get the same value; a level without info counts as an ordinary one.
    _isBossLevel = _bossControls = level && level->bossLevel == 1;
    _challengeInProgress = game->getCurrentChallengeDataInProgress();
    // In a boss level the challenge data may be set while this flag is false, so testing the
    // pointer is not the same as testing the flag.
    _hasChallengeInProgress = _challengeInProgress && !_isBossLevel;
    _noItemButtons = _isBossLevel;
    _experimentalControls = debug->alternativeCrosshair;
    GNUtils::setUserInteractionEnabled(this, true);
    setContentSize(engine::Size(1, 1));

    // Reads the members set above and creates the buttons, the counter and the tutorial layer that
    // the rules below act on.
    _buildHud();

    // Level start rules.
    _eventListeners.push_back(
        GNUtils::addCustomEventListenerCallWithVoid("TUTORIAL_BUBBLE_HIDDEN", [this] { tutorialLayerAnimatedOut(); }));
    // Hidden instantly, so the buttons are not seen sliding away as the level opens.
    if (level && level->tutorialStart && !debug->levelIntroOff) {
        hideAndDisableEverything(true, true);
        if (_tutorialLayer) _tutorialLayer->showBlackBars(true);
    }
    if (_isBossLevel && !debug->bossDebugOption) {
        // Until this tutorial is completed, the whole HUD goes away behind black bars. The input
        // below is switched off either way.
        if (!game->isTutorialCompleted("jjdibdsf39")) {
            if (_tutorialLayer) _tutorialLayer->showBlackBars(true);
            hideAndDisableEverything(true, true);
        }
        _controlsEnabled = false;
    }
    _isSecondTutorialLevel = levelNumber == kSecondTutorialLevel;
    if (levelNumber == kNoShootingLevel) {
        // Either sprite may be missing, but the flag is cleared regardless.
        if (_currencyIndicator) _currencyIndicator->setVisible(false);
        if (_shootButton) _shootButton->setVisible(false);
        _shootingEnabled = false;
    }

    // Scene graph priority orders these listeners by where the node is drawn. The handles are kept
    // in _eventListeners, which the destructor empties.
    auto* touches = engine::MultiTouchListener::create();
    touches->began = [this](const std::vector<engine::Touch*>& t, engine::Event* e) { onTouchesBegan(t, e); };
    touches->moved = [this](const std::vector<engine::Touch*>& t, engine::Event* e) { onTouchesMoved(t, e); };
    touches->ended = [this](const std::vector<engine::Touch*>& t, engine::Event* e) { onTouchesEnded(t, e); };
    touches->cancelled = [this](const std::vector<engine::Touch*>& t, engine::Event* e) { onTouchesCancelled(t, e); };
    _eventListeners.push_back(GNUtils::addEventListenerWithSceneGraphPriority(touches, this));
    auto* keys = engine::KeyListener::create();
    keys->released = [this](engine::KeyCode key, engine::Event* e) { onKeyReleased(key, e); };
    _eventListeners.push_back(GNUtils::addEventListenerWithSceneGraphPriority(keys, this));
    _eventListeners.push_back(
        GNUtils::addCustomEventListenerCallWithVoid("DID_ENTER_BACKGROUND", [this] { enteredBackground(); }));

    if (_isBossLevel && !debug->bossDebugOption) {
        // Set along with the hiding because showAndEnableControls does not slide the buttons back
        // while the intro text shows. The second argument leaves out the black bars, which the
        // rule above adds only where its tutorial is still open.
        _introTextShowing = true;
        hideAndDisableControls(true, false);
    }
    _bossAimTipDelay = _bossShootTipDelay = 0.25f;
    if (_tutorialLayer) _tutorialLayer->showSafeUIArea();
    // Requested only now, when the HUD and the start state that update works on are complete.
    scheduleFrameUpdate();
    return true;
}

void Controls::_buildHud() {
    auto debug = DebugVariables::sharedVariables();
    // Two scales are in use: s for the buttons, badges and edge columns in reach of the thumbs, u
    // for the panels, the corner buttons and the currency counter. L, R, T and B are the safe
    // edges, W and H the full screen.
    const float s = _hudScale, u = _uiScale;
    const float W = _screenSize.width, H = _screenSize.height;
    const float L = _leftEdge, R = _rightEdge, T = _topEdge, B = _bottomEdge;
    const float topMargin = H - T;

    _hudRoot = plainNode();
    addChild(_hudRoot, 0);
    // Hides only what hangs below this root. The count badges and the currency counter are
    // children of the controls themselves and test hudHidden on their own; the bait label, another
    // such child, starts invisible.
    _hudRoot->setVisible(!debug->hudHidden);
    _buttonLayer = holder();
    if (_buttonLayer) _hudRoot->addChild(_buttonLayer.get());

    addPauseButtonToPosition(engine::Vec2(L + 10 * u, T - 10 * u));
    addDebugButtonToPosition(engine::Vec2(R - 10 * u, T - 10 * u));

    // Top panel: the rank bar and the zombie bar.
    _infoPanelHiddenY = 20 * u + topMargin;
    // Like the hidden height above, an offset from the top of the screen, so a positive one lies
    // outside it. With a UI scale of 1 and a top margin of 30, hidden is 50, closed -150 and open
    // -290. The margin is added to each so that a notch doesn't cover the panel.
    _infoPanelClosedY = -120 * u - topMargin;
    _infoPanelOpenY = -260 * u - topMargin;
    _topPanelRoot = plainNode();
    // Starts in the closed state, which matches _rankInfoPanelState being 0.
    _topPanelRoot->setPosition(0.5f * W, H + _infoPanelClosedY);
    _topPanelRoot->setScale(u);
    _hudRoot->addChild(_topPanelRoot.get());
    _buildInfoPanels();

    if (_isBossLevel) {
        // Above the screen until the end of the intro brings it in.
        _bossBarRoot = plainNode();
        _bossBarRoot->setPosition(0.5f * W, H + 100);
        _bossBarRoot->setScale(u);
        _hudRoot->addChild(_bossBarRoot.get());
        if ((_bossBarNumberPlate = NumberBackground::createWithType(NumberBackgroundTypeHud, engine::TextHAlign::Left,
                                                                    234))) {
            _bossBarNumberPlate->setPosition(-134, 0);
            _bossBarRoot->addChild(_bossBarNumberPlate.get());
        }
        if (auto stripe = GNUtils::createSprite("boss_zombie_level_lenght_stripe.png")) _bossBarRoot->addChild(stripe.get());
        if ((_bossBarIcon = GNUtils::createSprite("boss_zombie_icon_bar.png"))) {
            _bossBarIcon->setPosition(0, -2);
            _bossBarRoot->addChild(_bossBarIcon.get());
        }
        // With the debug option init skips the boss intro, whose end would otherwise bring the bar
        // in, so it is shown right away.
        if (debug->bossDebugOption) showBossLevelProgressbar(false);
    }

    // The bait count in the top bar.
    if ((_baitCountPlate = NumberBackground::createWithType(NumberBackgroundTypeHud, engine::TextHAlign::Left, 100))) {
        _baitCountPlate->setPosition(240 * s, T - 50 * s);
        _baitCountPlate->setVisible(false);
        _hudRoot->addChild(_baitCountPlate.get());
    }
    if ((_baitCountLabel = numberLabel(GNUtils::sprintf("%d", 10), engine::TextHAlign::Left))) {
        _baitCountLabel->setPosition(257 * s, T - 52 * s);
        _baitCountLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
        _baitCountLabel->setScale(s);
        _baitCountLabel->setVisible(false);
        addChild(_baitCountLabel);
        // The plate is fitted to the text set above; a count of another width needs another
        // updateWidth.
        if (_baitCountPlate) _baitCountPlate->updateWidth(_baitCountLabel->contentSize().width);
    }

    // Slots of the bottom buttons.
    const float a = _experimentalControls ? 72 * s : 100 * s + _bottomButtonOffset;
    // The experimental layout spreads three slots around the middle of the screen; the standard
    // one counts from the right edge, and there the bait slot and the centre slot are the same
    // point. At a HUD scale of 1 with W and R both 1000, the trap and the bait sit at 415 and 585,
    // or at 470 and 614.
    if (_experimentalControls) {
        _trapSlotPosition = engine::Vec2(0.5f * W - 85 * s, B + a);
        _baitSlotPosition = engine::Vec2(0.5f * W + 85 * s, B + a);
        _centreSlotPosition = engine::Vec2(0.5f * W, B + a);
    } else {
        _trapSlotPosition = engine::Vec2(R - 530 * s, B + a);
        _baitSlotPosition = _centreSlotPosition = engine::Vec2(R - 386 * s, B + a);
    }
    // The 10000 in the experimental layout puts the shoot button far off the screen.
    engine::Vec2 shootAt = _experimentalControls ? engine::Vec2(123 * s + 10000, 72 * s) : engine::Vec2(R - 243 * s, B + a);
    // Comes second so that it overrides either layout: without item buttons the shoot button moves
    // out to the column of the weapon change buttons, which are hidden in that case.
    if (_noItemButtons) shootAt = engine::Vec2(R - 102 * s, B + a);

    if ((_baitButton = addSimpleButtonToPosition(_baitSlotPosition, BaitButton))) _baitButton->setScale(s);
    if ((_trapButton = addSimpleButtonToPosition(_trapSlotPosition, TrapButton))) {
        _trapButton->setScale(s);
        if (debug->wideTestScreen) _trapButton->setVisible(false);
    }
    if ((_shootButton = addSimpleButtonToPosition(shootAt, ShootButton))) _shootButton->setScale(s);

    // Both tip holders take their height from shootAt, so they can be placed only once it is
    // final.
    if ((_shootTipHolder = holder())) {
        _shootTipHolder->setPosition(shootAt.x, shootAt.y + 70);
        _shootTipHolder->setVisible(false);
        _buttonLayer->addChild(_shootTipHolder.get());
    }
    if ((_aimTipHolder = holder())) {
        _aimTipHolder->setPosition(L + 200, shootAt.y + 70);
        _aimTipHolder->setVisible(false);
        _buttonLayer->addChild(_aimTipHolder.get());
    }
    _buildTips();

    // In the standard layout all three change buttons lie on one point, 98 scaled points above the
    // row of slots, so they cover each other when shown together. The experimental layout sets the
    // secondary one 130 scaled points to the right.
    const engine::Vec2 changeAt = _experimentalControls ? engine::Vec2(84 * s, 72 * s) : engine::Vec2(R - 102 * s, B + a + 98 * s);
    const engine::Vec2 secondaryAt = _experimentalControls ? engine::Vec2(214 * s, 72 * s) : changeAt;
    _primaryWeaponChangeButton = addSimpleButtonToPosition(changeAt, PrimaryChangeButton);
    _secondaryWeaponChangeButton = addSimpleButtonToPosition(secondaryAt, SecondaryChangeButton);
    _genericWeaponChangeButton = addSimpleButtonToPosition(changeAt, GenericChangeButton);
    for (auto* button : {&_primaryWeaponChangeButton, &_secondaryWeaponChangeButton, &_genericWeaponChangeButton}) {
        if (!*button) continue;
        (*button)->setScale(s);
        if (_noItemButtons) (*button)->setVisible(false);
    }

    // Counters of the trap in the trap button and of the selected weapon's ammunition.
    auto badge = [&](std::shared_ptr<engine::Sprite>& holderSprite, std::shared_ptr<engine::Sprite>& full,
                     std::shared_ptr<engine::Sprite>& empty, std::shared_ptr<engine::Label>& label,
                     const engine::Vec2& at) {
        // Fills the members passed by reference. When the holder cannot be made, the two
        // backgrounds and the label stay empty too, so their users have to test them.
        holderSprite = holder();
        if (!holderSprite) return;
        holderSprite->setScale(s);
        holderSprite->setPosition(at);
        holderSprite->setVisible(!debug->hudHidden);
        addChild(holderSprite);
        if ((full = GNUtils::createSprite("ammo_count_bg.png"))) holderSprite->addChild(full.get());
        if ((empty = GNUtils::createSprite("ammo_count_bg_no_ammo.png"))) {
            // Both backgrounds lie at the same place; a badge starts with the ordinary one.
            empty->setVisible(false);
            holderSprite->addChild(empty.get());
        }
        if ((label = numberLabel("", engine::TextHAlign::Center))) {
            label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            label->setScale(_ammoLabelScale);
            holderSprite->addChild(label.get());
        }
    };
    // Remembered as well as applied, because hiding the controls slides the badge away from this
    // place.
    _trapCountBadgeRestPosition = _trapSlotPosition + engine::Vec2(_badgeOffsetX, _badgeOffsetY);
    badge(_trapCountBadge, _trapCountBackground, _trapCountBackgroundEmpty, _trapCountLabel, _trapCountBadgeRestPosition);
    // 102 of 255 is 40%. Only the trap's empty background is faded; the one for the ammunition
    // stays opaque.
    if (_trapCountBackgroundEmpty) _trapCountBackgroundEmpty->setOpacity(102);
    // The badge sits at the upper left of the shoot button. In the experimental layout that button
    // is off the screen, so the badge goes to the upper right of the secondary change button.
    _ammoBadgeRestPosition = _experimentalControls ? secondaryAt + engine::Vec2(_badgeOffsetX, _badgeOffsetY)
                                                   : shootAt + engine::Vec2(-_badgeOffsetX, _badgeOffsetY);
    badge(_ammoBadge, _ammoBackground, _ammoBackgroundEmpty, _ammoLabel, _ammoBadgeRestPosition);

    // Columns of the zombie icons at the screen's edges.
    if ((_rightZombieIconColumn = holder())) {
        // The two columns mirror each other, 70 scaled points inside the safe edges and starting
        // at the same height.
        _rightZombieIconColumn->setPosition(R - 70 * s, T - 160 * s);
        _hudRoot->addChild(_rightZombieIconColumn.get());
    }
    if ((_leftZombieIconColumn = holder())) {
        _leftZombieIconColumn->setPosition(L + 70 * s, T - 160 * s);
        _hudRoot->addChild(_leftZombieIconColumn.get());
    }

    addMoveControlsToPosition(engine::Vec2(40 * s, 60 * s + _bottomButtonOffset), _isBossLevel);

    // The two heights are 46 UI points apart, both counted from the safe top edge. The counter is
    // a direct child of the controls, not of the HUD root, so hiding the root does not take it
    // along.
    if ((_currencyIndicator = CurrencyIndicator::createWithCashPosition(
             engine::Vec2(R - 10 * u, T - 27 * u), engine::Vec2(R - 10 * u, T - 73 * u), engine::Vec2(0, 0), 0))) {
        _currencyIndicator->setVisible(!debug->hudHidden);
        addChild(_currencyIndicator, kCurrencyZ);
    }
    if ((_catchTextHolder = holder())) {
        _catchTextHolder->setScale(u);
        _catchTextHolder->setPosition(0.5f * W, 0.65f * H);
        _catchTextHolder->setVisible(false);
        _hudRoot->addChild(_catchTextHolder.get());
    }
    _buildIntroTexts();
    _trapPickUpBlocked = true;
    createZombieIconClosestSpawnPoint();
    // Created last, so _tutorialLayer is still empty during all the building above. It may stay
    // empty, which is why init tests it before each use.
    if ((_tutorialLayer = TutorialLayer::create())) addChild(_tutorialLayer, kTutorialLayerZ);
}
