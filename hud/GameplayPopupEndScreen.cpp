/*
 * Builds the level-end screens from the hunt's result: exit buttons, plutonium bar, row of caught
 * zombies, titles, and for a new rank the rank-up and global-rank screens. _buildEndScreen reads
 * the facts into an EndCase, updates the rank score and the zombie count towards the next
 * plutonium, then calls the builders in an order they depend on, since the badge and the bar use
 * the buttons built first. Most pieces are made hidden, at scale 0 or outside the window, and
 * their entrances are kept as actions to run later. The screen for an empty catch is the exception
 * and starts its animations at once. Lengths are divided by _popupScale, which turns window points
 * into the popup's own units.
 */
#include "hud/GameplayPopup.h"

#include "app/Allocators.h"
#include "app/GameState.h"
#include "app/HardwareDetection.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "content/ZombieInfoForGameplay.h"
#include "content/ZombieInfoForProducts.h"
#include "engine/actions/Actions.h"
#include "engine/labels/Label.h"
#include "hud/GameplayPopupDetail.h"
#include "hud/PlutoniumProgressBar.h"
#include "hud/ZombieSprite.h"
#include "levels/LevelInfo.h"
#include "services/AnalyticsHelper.h"
#include "services/FirebaseRCHelper.h"
#include "services/GameCenterHelper.h"
#include "services/IronSourceHelper.h"
#include "state/GameData.h"
#include "state/GameDataForRankInfo.h"
#include "ui/ButtonGraphics.h"
#include "ui/GNButtonData.h"
#include "ui/GlobalRankMeter.h"
#include "ui/ScalableBgSprite.h"

#include <algorithm>
#include <cmath>

using gameplay_popup::addSprite;
using gameplay_popup::keep;
using gameplay_popup::saturatingSum;

namespace {

// These constants name entries of ButtonGraphicTypes by raw number, so they must follow any
// renumbering of that enum.
constexpr ButtonGraphicTypes kExitLevelVariantButton = ButtonGraphicTypes(34);
constexpr ButtonGraphicTypes kContinueLevelButton = ButtonGraphicTypes(35);
constexpr ButtonGraphicTypes kGiveUpButton = ButtonGraphicTypes(36);
constexpr ButtonGraphicTypes kKioskButton = ButtonGraphicTypes(37);
constexpr ButtonGraphicTypes kKioskSingleButton = ButtonGraphicTypes(38);
constexpr ButtonGraphicTypes kCatchMoreButton = ButtonGraphicTypes(39);
constexpr ButtonGraphicTypes kCatchFoundButton = ButtonGraphicTypes(40);
constexpr ButtonGraphicTypes kClaimRewardButton = ButtonGraphicTypes(41);
constexpr ButtonGraphicTypes kClaimWithVideoButton = ButtonGraphicTypes(42);
constexpr ButtonGraphicTypes kRetryBuyButton = ButtonGraphicTypes(53);
// Gives a node without a visible picture where the layout or a later action still needs one.
constexpr const char* kEmpty = "empty_general_hud.png";
// Kept on each side of the centre line, so two buttons stand 44 apart.
constexpr float kButtonGap = 22;
constexpr float kBottomMargin = 24;
constexpr float kTitleWidth = 552; // the band's width less 80
constexpr int kTutorialEndLevel = 187;
// The widest the row of zombies may get; _buildZombieRow shrinks longer rows to it.
constexpr float kRowWidth = 450;

bool isPhone() { return HardwareDetection::platformType() == HardwareDetection::kPhone; }
bool isNotchedPhone() { return HardwareDetection::isIphoneX() || HardwareDetection::isIphoneXsMax(); }

// The slide of a title piece into its place from one window width aside: a delay, an optional step, then an
// overshooting move with a stretch back to the final scale.
engine::ActionInterval* slideIn(engine::Node* piece, float windowWidth, bool fromLeft, float delay, float finalScale,
                                bool squash, float s, engine::FiniteTimeAction* step = nullptr) {
    // The piece must already stand at its final place, because it is moved aside here and the
    // action only moves by relative distances. With a window width of 1000 and a piece at x 30
    // coming from the left, it jumps to -970, travels 1040 to 70 and falls back 40 to 30. Running
    // the action twice would still end at 30, but calling this function twice before running would
    // not.
    const float direction = fromLeft ? 1.0f : -1.0f;
    piece->setPositionX(piece->position().x - direction * windowWidth);
    // Starts the piece narrowed to 70 percent of s; the scaleTo below brings it to the final
    // scale.
    if (squash) piece->setScaleX(s * 0.7f);
    std::vector<engine::FiniteTimeAction*> steps{engine::act::delay(delay)};
    if (step) steps.push_back(step);
    // The scaling waits 0.15 s and lasts 0.15 s, so it ends together with the 0.3 s overshoot,
    // before the piece settles back.
    steps.push_back(engine::act::together(
        {engine::act::sequence(
             {engine::act::sineOut(engine::act::moveBy(0.3f, engine::Vec2(direction * (windowWidth + 40), 0))),
              engine::act::sineInOut(engine::act::moveBy(0.15f, engine::Vec2(-direction * 40, 0)))}),
         engine::act::sequence({engine::act::delay(0.15f), engine::act::scaleTo(0.15f, finalScale, finalScale)})}));
    return engine::act::sequence(steps);
}

// A piece of a title: the picture in English, else an empty stand-in at its place.
std::shared_ptr<engine::Node> titlePicture(engine::Node* parent, bool english, const char* frame,
                                           const engine::Vec2& at, float rotation, float s) {
    auto piece = addSprite(parent, english ? frame : kEmpty, at);
    piece->setRotation(rotation);
    piece->setScale(s);
    return piece;
}

// A title in other languages: one line shrunk to the band's width, or wrapped within it.
std::shared_ptr<TextContainer> titleText(const char* key, bool singleLine) {
    const std::string text = TextManager::sharedManager()->localizedStringForKey(key);
    // The two create calls differ in the leading flag and the trailing string; both limit the text
    // to kTitleWidth.
    if (singleLine)
        return TextContainer::create(true, text, TextStyleHeadlineAlt, 1.5f, true, kTitleWidth, 0,
                                     engine::TextHAlign::Center, engine::TextVAlign::Top, "");
    return TextContainer::create(text, TextStyleHeadlineAlt, 1.5f, true, kTitleWidth, 0, engine::TextHAlign::Center,
                                 engine::TextVAlign::Top);
}

// A node handed over by the scene: taken from wherever it hangs and shown.
std::shared_ptr<engine::Node> takeOver(std::shared_ptr<engine::Node>& handed) {
    // The member is emptied, so the prepared text is used once and a later request builds a new
    // one. The local pointer keeps the node alive while it has no parent.
    std::shared_ptr<engine::Node> node = std::move(handed);
    handed.reset();
    node->removeFromParent(false);
    node->setVisible(true);
    return node;
}

} // namespace

// What decides the layout of a level end, read once at construction.
struct GameplayPopup::EndCase {
    bool boss = false;
    int retryPrice = 0;
    bool inTutorial = false;
    bool droidsFound = false;
    int caught = 0;
    int spawned = 0;
    // Also true when no zombie was counted as spawned, so it does not by itself mean that
    // something was caught.
    bool allCaught = false;
    bool retryOffered = false;
    bool retryUnaffordable = false;
    // Caught zombies whose unlock level the player has reached.
    int unlockedCaught = 0;
    // Only the kiosk button is shown: in the tutorial, or after a boss level with everything
    // caught.
    bool singleButton = false;
    // The kiosk storage as counted when the screen is built.
    int storedZombies = 0;
    // The player's level at which the kiosk takes each caught zombie, in catch order.
    std::vector<int> unlockLevels;
};

// Where the titles of a screen with caught zombies stand.
struct GameplayPopup::TitleLayout {
    // y0 is the height of the title group above the centre, f scales the offsets of its pieces,
    // and e is an extra lift for phones.
    float y0 = 0, f = 1, e = 0;
};

GameplayPopup::TitleLayout GameplayPopup::_titleLayout() const {
    // With a window 640 high and a popup scale of 0.8 the height is 800, which puts the title at
    // 224, or at 160 on a boss level.
    const float height = HardwareDetection::realWinSize().height / _popupScale;
    TitleLayout layout;
    layout.y0 = height * (_isBossLevel() ? 0.2f : 0.28f);
    layout.f = isPhone() ? _uiScale * 0.75f : _uiScale;
    layout.e = isPhone() ? 20 : 0;
    return layout;
}

void GameplayPopup::_buildEndScreen() {
    std::shared_ptr<GameData> data = GameData::sharedData();
    std::shared_ptr<GameState> state = GameState::sharedState();
    EndCase c;
    c.boss = _isBossLevel();
    c.retryPrice = data->plutoniumPriceForBuyingBossRetry();
    // Without a level record only the tutorial state decides.
    c.inTutorial = (_levelInfo && _levelInfo->levelNumber == kTutorialEndLevel) || !data->isTutorialCompleted("jjdibdsf7");
    c.droidsFound = data->droidsHaveFoundZombies();
    c.caught = static_cast<int>(state->caughtZombies.size());
    c.spawned = state->spawnedZombiesCountedForRank();
    // Uses the zombies counted for the rank, not every zombie that appeared.
    c.allCaught = c.spawned <= c.caught;
    c.retryOffered = c.boss && !c.allCaught;
    // False whenever no retry is offered, so the button code can test it alone.
    c.retryUnaffordable = c.retryOffered && data->currentPremiumCurrencyAmount() < c.retryPrice;
    const int playerLevel = data->playerLevel();
    // Starts from the whole catch and takes away the zombies still locked. For a player at level
    // 10 and unlock levels 3, 12, 4, 8 and 15, the result is 5 - 2 = 3.
    c.unlockedCaught = c.caught;
    for (const auto& zombie : state->caughtZombies) {
        const int unlock = zombie ? ZombieInfoForProducts::levelWhenZombieUnlocksWithZombieId(zombie->zombieId) : 0;
        // An empty entry is stored too, with level 0, so that the indices stay equal to those of
        // caughtZombies; _buildZombieRow looks the levels up by that index.
        c.unlockLevels.push_back(unlock);
        if (unlock > playerLevel) --c.unlockedCaught;
    }
    c.singleButton = c.inTutorial || (c.boss && c.allCaught);
    c.storedZombies = totalZombiesCount();

    // The ranks before and after this hunt's point; a perfect hunt (every counted zombie caught, not a boss
    // level) scores it.
    _previousRankInfo = GameDataForRankInfo::createWithStatus(false);
    _currentRankInfo = GameDataForRankInfo::createWithStatus(true);
    if (c.caught > 0) {
        auto services = GameCenterHelper::sharedHelper();
        // Read before the increase below, so it keeps the score from before this hunt.
        _scoreBefore = services->currentScore();
        // The enclosing test for a catch matters: with nothing spawned and nothing caught,
        // allCaught is true but no point is given.
        if (!c.boss && c.allCaught) {
            services->increaseCurrentScore(1);
            data->addCurrentRankScore(1);
        }
    }

    // The buttons come first: the badge hangs on the second one, and the plutonium bar is placed
    // by the height of the first.
    _buildEndButtons(c);
    _buildZombieCountBadge(c);

    // Each boss level end counts as an attempt, and one caught zombie is enough to report it as a
    // success. Boss levels skip _countPlutoniumEarned, so they get no bar and leave the carried
    // zombie count as it was.
    if (c.boss) {
        state->bossAttemptCount += 1;
        const WorldThemes theme = _levelInfo->theme;
        if (c.caught >= 1) {
            AnalyticsHelper::trackBossLevelSuccess(theme, state->bossAttemptCount);
            _hasCaughtZombies = true;
        } else {
            AnalyticsHelper::trackBossLevelFail(theme, state->bossAttemptCount);
        }
    } else if (c.caught >= 1) {
        _hasCaughtZombies = true;
        _countPlutoniumEarned(c.caught);
    }
    // These are built for a rank-up as well, where they wait behind the rank-up and global-rank
    // screens.
    if (c.caught >= 1) {
        _buildZombieRow(c.unlockLevels);
        _buildCaughtTitle();
    }
    if (_popupType == GameplayPopupTypeLevelEndRankUp) {
        _buildRankUpScreen();
        _buildLeaderboardScreen();
    }

    // Only one entrance starts here. After a rank-up the results wait until the rank screens are
    // done.
    if (_popupType == GameplayPopupTypeLevelEndRankUp) {
        animateRankUpScreenIn();
    } else if (c.caught >= 1) {
        animateResultsScreenIn();
    }
    if (c.caught < 1) _buildNothingCaughtScreen(c.boss);
}

// --- exit buttons and the count badge ---------------------------------------------------------------------------

void GameplayPopup::_buildEndButtons(const EndCase& c) {
    const float s = _uiScale;
    const float height = HardwareDetection::realWinSize().height / _popupScale;
    const engine::Size size = ButtonGraphics::gameplayButtonSize().size;
    // The row is built lower by _buttonsSlideDistance. With s 1, a bottom edge of 0, height 640,
    // buttons 100 high and a slide of 200, y is -320 + 50 + 24 - 200 = -446, wholly below the
    // window's edge at -320. Raised by 200, the row stands at -246 with its lower edge 24 above
    // the window's.
    const float rowY = _bottomEdge - height / 2 + s * size.height / 2 + kBottomMargin - _buttonsSlideDistance;

    // An affordable retry changes both buttons: the first buys the retry and the second gives up
    // and leaves to the map. In every other case the first leads to the map and the second to the
    // kiosk.
    if (c.retryOffered && !c.retryUnaffordable) {
        _firstButton = createBuybuttonWithType(kRetryBuyButton, BossRetryButton, c.retryPrice);
        auto text = TextContainer::create(
            TextManager::sharedManager()->localizedStringForKey("TEXT_GAMEPLAY_BOSS_END_BUTTON_CONTINUE"),
            TextStyleDefault, 0.33f, true);
        if (text) {
            text->setPosition(0, 75);
            _firstButton->addChild(text.get());
        }
        _secondButton = createButtonWithType(kGiveUpButton, EndMapButton);
    } else {
        ButtonGraphicTypes first = c.droidsFound ? kCatchFoundButton : kCatchMoreButton;
        // Reached only when the retry costs more than the player has, since an affordable one took
        // the branch above.
        if (c.boss && !c.allCaught) first = kExitLevelVariantButton;
        _firstButton = createButtonWithType(first, EndMapButton);
        _secondButton = createButtonWithType(c.singleButton ? kKioskSingleButton : kKioskButton, EndKioskButton);
    }
    // The first button stands right of the centre and the second left of it. At scale 1 and 200
    // wide, their centres are at 122 and -122.
    const float firstX = s * _firstButton->buttonRect.size.width / 2 + kButtonGap;
    const float secondX = -s * _secondButton->buttonRect.size.width / 2 - kButtonGap;
    _firstButton->setScale(s);
    _firstButton->setPosition(firstX, rowY);
    _secondButton->setScale(s);
    _secondButton->setPosition(secondX, rowY);

    if (!c.boss && c.droidsFound) _firstButton->changeIconToSecondary();
    if (!c.droidsFound && c.storedZombies >= 1) _highlightSecondButton = true;
    // Points the player to the hunt when the droids have found zombies and the kiosk has nothing
    // new to offer: its storage is empty, or this catch held no unlocked zombie.
    if (c.droidsFound && (c.storedZombies == 0 || (!c.boss && c.unlockedCaught == 0))) {
        if (_buttonData2) _buttonData2->highlightButton();
        _highlightFirstButton = true;
    }
    // Overrides the places and highlights chosen above. The first button is hidden but not
    // dropped, because _countPlutoniumEarned still reads its size.
    if (c.singleButton) {
        _firstButton->setVisible(false);
        _secondButton->setPositionX(0);
        _firstButton->setPositionX(0);
        _highlightFirstButton = false;
        _highlightSecondButton = true;
    } else if (c.retryUnaffordable) {
        // Without the money for a retry, leaving to the map is the only choice shown, centred and
        // highlighted.
        _secondButton->setVisible(false);
        _firstButton->setPositionX(0);
        _secondButton->setPositionX(0);
        _highlightFirstButton = true;
        _highlightSecondButton = false;
        if (_buttonData2) _buttonData2->highlightButton();
    }
}

void GameplayPopup::_buildZombieCountBadge(const EndCase& c) {
    const engine::Size size = _secondButton->buttonRect.size;
    // Hung on the button's inner node where there is one, so the badge moves and scales with the
    // face.
    engine::Node* face = _secondButton->buttonNode ? _secondButton->buttonNode.get() : _secondButton.get();
    // Sits 12 points inside the upper left corner: on a button of 200 by 100 that is (-88, 38).
    _zombieCountBadge = addSprite(face, "zombie_list_zombie_count_bg.png",
                                  engine::Vec2(12 - size.width / 2, size.height / 2 - 12));
    _zombieCountLabel = gn_vantic_allocator<engine::Label>::wrap(engine::Label::createWithBMFont("double_font.fnt", ""));
    if (_zombieCountLabel) {
        const engine::Size badge = _zombieCountBadge->contentSize();
        _zombieCountLabel->setPosition(badge.width / 2, badge.height / 2);
        _zombieCountLabel->setScale(_uiScale * 0.4f);
        _zombieCountLabel->setAnchorPoint(engine::Vec2(0.5f, 0.4f));
        _zombieCountBadge->addChild(_zombieCountLabel.get());
    }
    // Hidden when there is nothing to count, and when the second button is the one for giving up
    // and does not lead to the kiosk.
    if ((c.storedZombies == 0 && c.unlockedCaught == 0) || (c.retryOffered && !c.retryUnaffordable))
        _zombieCountBadge->setVisible(false);
    // Opens with the unlocked part of the catch taken off the stored total: 12 stored with 5 of
    // them from this hunt shows 7, leaving room for the zombies that fly into the button.
    _zombieCountValue = c.storedZombies - c.unlockedCaught;
    if (_zombieCountLabel) _zombieCountLabel->setString(GNUtils::sprintf("%d", _zombieCountValue));
}

// --- the plutonium bar and the row of caught zombies ------------------------------------------------------------

void GameplayPopup::_countPlutoniumEarned(int caught) {
    // Turns the catch into plutonium. Zombies carried over from earlier hunts count first towards
    // the current target; what is left over is carried to the next hunt.
    std::shared_ptr<GameData> data = GameData::sharedData();
    // These three values are read before the stored count is reset, and the bar below is created
    // from them so that it starts where the last hunt left it.
    const int carried = data->currentZombieCountForPremiumCurrency();
    const int needed = data->neededZombieCountForPremiumCurrency(false);
    const int neededNext = data->neededZombieCountForPremiumCurrency(true);
    data->updateCurrentZombieCountForPremiumCurrency(0);
    const int total = saturatingSum(carried, caught);
    if (total < needed) {
        // Target not reached: 3 carried and 4 caught against a target of 10 stores 7 and earns
        // nothing.
        data->updateCurrentZombieCountForPremiumCurrency(total);
    } else if (total - needed < 1) {
        // The target is met exactly, so one plutonium is earned and nothing is carried over.
        data->updateCurrentZombieCountForPremiumCurrency(0);
        _plutoniumEarned = 1;
    } else {
        // Every plutonium after the first costs the next target.
        const int rest = total - needed;
        // Keeps the division below from dividing by zero when the next target is 0.
        const int next = std::max(neededNext, 1);
        // With 8 carried, 17 caught, a target of 10 and a next target of 6, the total is 25 and
        // the rest 15. That earns floor(15 / 6) + 1 = 3, and 15 - 6 * 3 + 6 = 3 zombies are
        // carried over.
        const int earned = static_cast<int>(std::floor(static_cast<float>(rest) / static_cast<float>(next))) + 1;
        data->updateCurrentZombieCountForPremiumCurrency(
            static_cast<int>(static_cast<float>(rest) - static_cast<float>(next) * static_cast<float>(earned) +
                             static_cast<float>(next)));
        _plutoniumEarned = earned;
    }
    // Only a hunt that earned something has a payment to save when the app goes to the background.
    if (_plutoniumEarned >= 1) {
        // The listener is stored in the popup itself, so it holds a weak pointer; a shared one
        // would keep the popup alive through its own member.
        std::weak_ptr<GameplayPopup> self = shared_from_this();
        _listeners.push_back(GNUtils::addCustomEventListenerCallWithVoid("DID_ENTER_BACKGROUND", [self] {
            if (auto popup = self.lock()) popup->enteredBackground();
        }));
    }

    const float s = _uiScale;
    const float height = HardwareDetection::realWinSize().height / _popupScale;
    _plutoniumBar = PlutoniumProgressBar::createWithCurrentAmount(carried, needed, neededNext);
    // Without a bar the count and the earned amount are already stored; only the bar, its entrance
    // and the listener that pays flight by flight are left out.
    if (!_plutoniumBar) return;
    // Stands above the resting place of the exit buttons, so the slide distance is not part of the
    // sum.
    float y = _bottomEdge - height / 2 + s * _firstButton->buttonRect.size.height + kBottomMargin + (isPhone() ? 58 : 70);
    if (isNotchedPhone()) y -= 4;
    _plutoniumBar->setPosition(0, y);
    _plutoniumBar->setScale(0);
    _contentNode->addChild(_plutoniumBar.get());
    // Kept to be run later; the bar stays at scale 0 until then. It is fully grown after 1.3 s.
    _plutoniumBarAppear = keep(engine::act::sequence(
        {engine::act::delay(1.0f), engine::act::backOut(engine::act::scaleTo(0.3f, s))}));
    std::weak_ptr<GameplayPopup> weak = shared_from_this();
    _listeners.push_back(GNUtils::addCustomEventListenerCallWithVoid("START_PLUTONIUM_TWEEN", [weak] {
        if (auto self = weak.lock()) self->addOnePlutoniumToPlayer();
    }));
}

void GameplayPopup::_buildZombieRow(const std::vector<int>& unlockLevels) {
    const float s = _uiScale;
    const auto& caught = GameState::sharedState()->caughtZombies;
    const int count = static_cast<int>(caught.size());
    // Slightly longer than the 1.3 s the bar takes to appear, so that the zombies can follow it.
    _zombiesStartDelay = 1.4f;
    float rowY = isPhone() ? -30 : -40;
    if (isNotchedPhone()) rowY = -10;
    _zombieRow = addSprite(_centerNode.get(), kEmpty, engine::Vec2(0, rowY));
    _zombieRow->setAnchorPoint(engine::Vec2(0, 0));
    _zombieRow->setScale(s);

    // Up to 7 zombies stand 60 apart, 8 or more stand 50 apart.
    const float spacing = count > 7 ? 50 : 60;
    const float y = _isBossLevel() ? -100 : 0;
    const int playerLevel = GameData::sharedData()->playerLevel();
    for (int i = 0; i < count; ++i) {
        const auto& info = caught[static_cast<size_t>(i)];
        if (!info) continue;
        std::shared_ptr<ZombieSprite> picture = ZombieSprite::create(info->endScreenSpriteName);
        // Entries without data or a picture are skipped before anything is stored, so the four
        // lists of pictures, shadows, silhouettes and stored flags stay the same length and share
        // their indices. They can be shorter than caughtZombies, and a skipped zombie leaves a gap
        // in the row.
        if (!picture) continue;
        // Centres the row on 0: three zombies stand at -60, 0 and 60, and eight reach from -175 to
        // 175.
        const engine::Vec2 at(std::round(spacing * static_cast<float>(i) - spacing * static_cast<float>(count - 1) / 2), y);
        auto silhouette = addSprite(_zombieRow.get(), info->endScreenWhiteSpriteName, at);
        silhouette->setColour(engine::Color3B(100, 100, 100));
        // The anchor near the lower edge makes the figure grow upwards from its feet; the picture
        // below uses the same one so that the two cover each other.
        silhouette->setAnchorPoint(engine::Vec2(0.5f, 0.1f));
        silhouette->setScale(0);
        _zombieSilhouettes.push_back(silhouette);
        auto shadow = addSprite(_zombieRow.get(), "gameplay_end_zombie_shadow.png", at);
        shadow->setScale(0);
        _zombieShadows.push_back(shadow);
        picture->setPosition(at);
        picture->setAnchorPoint(engine::Vec2(0.5f, 0.1f));
        picture->setScale(0);
        // The unlock level alone decides this, while the stored flag below also excludes the
        // training dummy, so the two can differ for the same zombie.
        picture->_isUnlocked = unlockLevels[static_cast<size_t>(i)] <= playerLevel;
        _zombieRow->addChild(picture.get());
        _zombieSprites.push_back(picture);
        _zombieStoredByCatch.push_back(gameplay_popup::storedByCatch(*info, playerLevel));
    }
    // One spacing more than the count leaves half a spacing of margin at both ends. Six zombies
    // need 420 and fit; seven need 480, so the row gets the scale 450 / 480 = 0.9375, which
    // replaces the one set above.
    const float needed = static_cast<float>(count + 1) * spacing;
    if (needed > kRowWidth) _zombieRow->setScale(kRowWidth / needed);
}

// --- titles -------------------------------------------------------------------------------------------------------

std::shared_ptr<engine::Node> GameplayPopup::_endingTextNode(bool bossSuccess) {
    // Languages with long texts on one line use the text the scene prepared, if it is still there,
    // and otherwise build it now.
    if (TextContainer::useOneLinerTextForLongText())
        return _oneLinerEndingText ? takeOver(_oneLinerEndingText) : oneLinerEndingText(bossSuccess);
    return titleText(bossSuccess ? "TEXT_GAMEPLAY_BOSS_ENDING_SUCCESS" : "TEXT_GAMEPLAY_ENDING_SCREEN_ZOMBIES_CAUGHT",
                     false);
}

// English uses drawn title pieces. Other languages put the whole text into the first piece and get
// blank sprites for the others, so the same entrances work for both. The pieces are left one
// window width aside with their slides kept, not run.
void GameplayPopup::_buildCaughtTitle() {
    const float s = _uiScale;
    const engine::Size window = HardwareDetection::realWinSize();
    const float width = window.width / _popupScale, height = window.height / _popupScale;
    const bool boss = _isBossLevel();
    const bool english = TextManager::sharedManager()->isEnglish();
    const TitleLayout t = _titleLayout();
    engine::Node* content = _contentNode.get();

    if (boss) {
        auto holder = addSprite(content, kEmpty, engine::Vec2(0, t.y0 + t.e));
        // With its anchor at the corner, the holder's origin is its own position, so the glow at
        // (0, 0) is centred there.
        holder->setAnchorPoint(engine::Vec2(0, 0));
        if (english) {
            auto glow = addSprite(holder.get(), "gameplay_big_icon_glow.png", engine::Vec2(0, 0));
            glow->setColour(engine::Color3B(255, 228, 31));
            glow->setOpacity(127);
            glow->setScale(0);
            // The turning never ends, so the growth cannot follow it in one sequence and runs as a
            // second action beside it. One turn takes 5 s.
            glow->run(engine::act::forever(engine::act::rotateBy(5, 360)));
            glow->run(engine::act::sequence({engine::act::delay(0.45f), engine::act::scaleTo(0.15f, s * 1.5f)}));
        }
    }

    if (english) {
        _titlePart1 = boss ? titlePicture(content, true, "gameplay_end_boss_text_1.png",
                                          engine::Vec2(-108.24039f * t.f, t.y0 + 43.31759f * t.f + t.e), -10, s)
                           : titlePicture(content, true, "gameplay_ending_title_1.png",
                                          engine::Vec2(-30 * t.f, t.y0 + 52 * t.f + t.e), -10, s);
    } else {
        _titlePart1 = _endingTextNode(boss);
        if (_titlePart1) {
            _titlePart1->setPosition(0, height / 2 - 20);
            _titlePart1->setRotation(-2);
            _titlePart1->setScale(s);
            content->addChild(_titlePart1.get());
        }
    }
    // Only a boss title has a third piece; elsewhere the pointer stays empty and the check below
    // skips its entrance.
    if (boss)
        _titlePart3 = titlePicture(content, english, "gameplay_end_boss_text_2.png",
                                   engine::Vec2(167.50578f * t.f, t.y0 + 91.93908f * t.f + t.e), -10, s);
    // On a boss level the piece moves right as the factor shrinks: 9 at a factor of 1 and 16.25 at
    // 0.75. Otherwise it moves towards the centre, from 38 to 28.5.
    const float part2X = boss ? 38 - 29 * t.f : 38 * t.f;
    _titlePart2 = titlePicture(content, english, "gameplay_ending_title_2.png",
                               engine::Vec2(part2X, t.y0 - 46 * t.f + t.e), -10, s);

    if (_titlePart1) {
        engine::FiniteTimeAction* sound =
            boss ? engine::act::call([] { gameplay_popup::play("boss_end_success.ogg"); }) : nullptr;
        // The sound is the step after the 0.2 s delay, so it is heard as the piece starts to move.
        // The other pieces follow at steps of 0.1 s.
        _titlePart1Entrance = keep(slideIn(_titlePart1.get(), width, true, 0.2f, s, true, s, sound));
    }
    if (_titlePart3) _titlePart3Entrance = keep(slideIn(_titlePart3.get(), width, true, 0.3f, s, true, s));
    _titlePart2Entrance = keep(slideIn(_titlePart2.get(), width, true, boss ? 0.4f : 0.3f, s, true, s));
}

// --- the rank-up and global-rank screens ------------------------------------------------------------------------

namespace {

// The frame and the numbered badge of a rank, in that order.
std::shared_ptr<engine::Node> rankBadge(const GameDataForRankInfo& rank) {
    auto badge = gn_vantic_allocator<GNBase<engine::Node>>::alloc();
    badge->init();
    addSprite(badge.get(), rank.badgeBackgroundFrame, engine::Vec2(0, 0));
    addSprite(badge.get(), rank.badgeFrame, engine::Vec2(0, 0));
    return badge;
}

std::shared_ptr<engine::Node> emptyNode(engine::Node* parent, const engine::Vec2& at) {
    auto node = gn_vantic_allocator<GNBase<engine::Node>>::alloc();
    node->init();
    node->setPosition(at);
    parent->addChild(node.get());
    return node;
}

} // namespace

void GameplayPopup::_buildRankUpScreen() {
    const float s = _uiScale;
    const engine::Size window = HardwareDetection::realWinSize();
    const float width = window.width / _popupScale, height = window.height / _popupScale;
    auto texts = TextManager::sharedManager();
    const TitleLayout t = _titleLayout();
    // Parent of the title, the panel and the rewards, so that hiding this one node hides them
    // together.
    _rankUpScreen = emptyNode(_centerNode.get(), engine::Vec2(0, 0));

    if (texts->isEnglish()) {
        _rankUpTitle = addSprite(_rankUpScreen.get(), "gameplay_end_rank_up_text.png",
                                 engine::Vec2(0, t.y0 + 52 * t.f + t.e));
        _rankUpTitle->setRotation(-4);
    } else {
        // The same choice as in _endingTextNode: the prepared text once, or a new one.
        if (TextContainer::useOneLinerTextForLongText())
            _rankUpTitle = _rankUpTextNode ? takeOver(_rankUpTextNode) : rankUpText();
        else
            _rankUpTitle = titleText("TEXT_PLAYER_RANKED_UP_TITLE", false);
        if (_rankUpTitle) {
            _rankUpTitle->setPosition(0, height / 2 - 20);
            _rankUpTitle->setRotation(-2);
            _rankUpScreen->addChild(_rankUpTitle.get());
        }
    }
    if (_rankUpTitle) {
        _rankUpTitle->setScale(s);
        _rankUpTitleEntrance = keep(slideIn(_rankUpTitle.get(), width, true, 0.2f, s, true, s));
    }

    // The panel: plate, the badges of the rank left and the rank reached, and their names.
    const float plateWidth = _bgWidth - 150;
    _rankPanel = emptyNode(_rankUpScreen.get(), engine::Vec2(0, 100));
    _rankPanelBackground =
        ScalableBgSprite::createWithEmptySpriteName(kEmpty, "generic_button_bg", plateWidth, 100, 24, 0);
    if (_rankPanelBackground) {
        _rankPanelBackground->tintToColor(engine::Color3B(60, 60, 60));
        _rankPanelBackground->updateOpacity(0.85f);
        _rankPanel->addChild(_rankPanelBackground.get());
    }
    _badgeScale = s * 1.1f;
    // With a band width of 632 the plate is 482 wide, so the badges stand at x -201 and the names
    // start at -121, limited to 302.
    const engine::Vec2 badgeAt(-plateWidth / 2 + 40, 0);
    // The badges of both ranks share one place and scale, as do the two names below, so one can
    // replace the other without moving.
    _previousRankBadge = rankBadge(*_previousRankInfo);
    _previousRankBadge->setPosition(badgeAt);
    _previousRankBadge->setScale(_badgeScale);
    // Lets a fade of the badge node reach the two sprites inside it.
    GNUtils::setCascadeOpacityEnabledForAllChildren(_previousRankBadge, true);
    _rankPanel->addChild(_previousRankBadge.get());
    _badgeShine = addSprite(_rankPanel.get(), "gameplay_end_plutonium_shine.png", badgeAt);
    _badgeShine->setScale(0);
    _badgeShine->setVisible(false);
    _currentRankBadge = rankBadge(*_currentRankInfo);
    _currentRankBadge->setPosition(badgeAt);
    _currentRankBadge->setScale(_badgeScale);
    _rankPanel->addChild(_currentRankBadge.get());
    // Kept for the later steps of the rank-up, which no longer have to ask the rank record.
    _reachedTopRank = _currentRankInfo->isTopRankFull;
    const engine::Vec2 nameAt(badgeAt.x + 80, 2);
    _previousRankName = TextContainer::create(_previousRankInfo->title, TextStyleGrey, 0.6f, true, plateWidth - 180,
                                              engine::TextHAlign::Left, engine::TextVAlign::Center);
    if (_previousRankName) {
        _previousRankName->setPosition(nameAt);
        _rankPanel->addChild(_previousRankName.get());
    }
    _currentRankName = TextContainer::create(_currentRankInfo->title, TextStyleDefault, 0.6f, true, plateWidth - 180,
                                             engine::TextHAlign::Left, engine::TextVAlign::Center);
    if (_currentRankName) {
        _currentRankName->setPosition(nameAt);
        _currentRankName->setVisible(false);
        _rankPanel->addChild(_currentRankName.get());
    }

    // The reward: its caption, the plutonium plate and, for ranks that give one, the accessory plate.
    _shareRewardText = TextContainer::create(texts->localizedStringForKey("TEXT_ZOMBIE_CARD_SHARE_REWARD"),
                                             TextStyleGrey, 0.4f, true, kTitleWidth);
    if (_shareRewardText) {
        _shareRewardText->setPosition(0, 10);
        _shareRewardText->setVisible(false);
        _shareRewardText->setOpacity(0);
        GNUtils::setCascadeOpacityEnabledForAllChildren(_shareRewardText, true);
        _rankUpScreen->addChild(_shareRewardText.get());
    }
    const float rewardY = 10 - 70;
    // Both the plutonium and the accessory come from the record of the rank just left, not from
    // the one reached.
    _premiumFromRankUp = _previousRankInfo->premiumReward;
    _rankRewardNode = emptyNode(_rankUpScreen.get(), engine::Vec2(0, rewardY));
    _rankRewardNode->setVisible(false);
    _rewardShine = addSprite(_rankRewardNode.get(), "gameplay_end_plutonium_shine.png", engine::Vec2(0, 0));
    _rewardShine->setScale(s * 1.7f);
    _rewardShine->setOpacity(76);
    auto amount = TextContainer::create(GNUtils::sprintf("%d", _premiumFromRankUp), TextStyleDefault, 0.75f, true, 40,
                                        engine::TextHAlign::Right, engine::TextVAlign::Center);
    if (amount) {
        amount->setPosition(-10, 0);
        _rankRewardNode->addChild(amount.get());
    }
    _rewardCurrencyIcon = addSprite(_rankRewardNode.get(), "premium_amount_icon_currency.png", engine::Vec2(20, 2));
    _rewardCurrencyIcon->setScale(s * 1.1f);
    // An id of 0 or less means no accessory, and the plutonium stays in the centre. With one, the
    // two plates stand at -70 and 70.
    if (_previousRankInfo->rewardAccessoryId > 0) {
        _rankAccessoryNode = emptyNode(_rankUpScreen.get(), engine::Vec2(-70, rewardY));
        _rankAccessoryNode->setVisible(false);
        _accessoryShine = addSprite(_rankAccessoryNode.get(), "gameplay_end_plutonium_shine.png", engine::Vec2(0, 0));
        _accessoryShine->setScale(_rewardShine->scale());
        _accessoryShine->setOpacity(_rewardShine->opacity());
        _rewardAccessoryIcon = addSprite(_rankAccessoryNode.get(), _previousRankInfo->rewardIconFrame, engine::Vec2(0, 0));
        _rankRewardNode->setPositionX(70);
    }

    // The two claims wait below the window.
    const engine::Size size = ButtonGraphics::gameplayButtonSize().size;
    // The same sum as for the exit buttons, but without the UI scale and the bottom edge: with
    // height 640, buttons 100 high and a slide of 200 it gives -446.
    const float buttonY = size.height / 2 - height / 2 + kBottomMargin - _buttonsSlideDistance;
    _claimRewardButton = createButtonWithType(kClaimRewardButton, RankUpClaimButton);
    // Shows the plain reward, the amount of a claim without the video.
    _claimRewardButton->updateButtonSubText(GNUtils::sprintf("%d", _premiumFromRankUp));
    _claimRewardButton->setPosition(-12 - size.width / 2, buttonY);
    _claimRewardButton->setVisible(false);
    _videoRewardButton = createButtonWithType(kClaimWithVideoButton, RankUpVideoButton);
    // Held at 0 or more, so the label never shows a negative bonus: a reward of 5 with 3 extra
    // reads "GET 5+3".
    const int extra = std::max(
        0, FirebaseRCHelper::sharedHelper()->getAdditionalRankUpRewardByTotalPerfectCatches(
               GameData::sharedData()->currentRankScore()));
    _videoRewardButton->updateText(GNUtils::sprintf("GET %d+%d", _premiumFromRankUp, extra));
    _videoRewardButton->setPosition(size.width / 2 + 12, buttonY);
    _videoRewardButton->setVisible(false);
    // Only the look as of now; buttonClicked asks again at the press whether a video can play.
    if (!IronSourceHelper::sharedHelper()->canPlayAdWithPlacementId(FAVideoPlacementLevelEndSecond))
        _videoRewardButton->showDisabledState();
    // Built hidden; its entrance shows it.
    _rankUpScreen->setVisible(false);
}

// Builds the global-rank screen that follows the rank-up screen. It stays hidden until its
// entrance, and a title or meter that cannot be made is simply left out.
void GameplayPopup::_buildLeaderboardScreen() {
    const float height = HardwareDetection::realWinSize().height / _popupScale;
    _leaderboardScreen = emptyNode(_centerNode.get(), engine::Vec2(0, 0));
    _leaderboardTitle = TextContainer::create(
        TextManager::sharedManager()->localizedStringForKey("TEXT_PLAYER_GLOBAL_RANK_TITLE"), TextStyleDefault, 1.0f,
        true, kTitleWidth, 0, engine::TextHAlign::Center, engine::TextVAlign::Top);
    if (_leaderboardTitle) {
        _leaderboardTitle->setPosition(0, height / 2 - 30);
        _leaderboardScreen->addChild(_leaderboardTitle.get());
    }
    _globalRankMeter = GlobalRankMeter::createWithType(true);
    if (_globalRankMeter) {
        _globalRankMeter->setPosition(0, 30);
        _leaderboardScreen->addChild(_globalRankMeter.get());
    }
    const engine::Size size = ButtonGraphics::gameplayButtonSize().size;
    _leaderboardContinueButton = createButtonWithType(kContinueLevelButton, LeaderboardContinueButton);
    // Waits lower by the slide distance, like the claim buttons of the rank-up screen, but
    // centred.
    _leaderboardContinueButton->setPosition(0, size.height / 2 - height / 2 + kBottomMargin - _buttonsSlideDistance);
    _leaderboardContinueButton->setVisible(false);
    _leaderboardScreen->setVisible(false);
}

// --- no zombies caught, or the boss got away --------------------------------------------------------------------

void GameplayPopup::_buildNothingCaughtScreen(bool boss) {
    const float s = _uiScale;
    const engine::Size window = HardwareDetection::realWinSize();
    const float width = window.width / _popupScale, height = window.height / _popupScale;
    // The pieces are placed around a line a tenth of the window height above the centre.
    const float yn = height * 0.1f;
    const bool english = TextManager::sharedManager()->isEnglish();
    engine::Node* content = _contentNode.get();

    // In other languages the icon and the second and third pieces are blank, and the first piece
    // carries the whole text.
    _endIcon = titlePicture(content, english, boss ? "gameplay_end_no_boss_icon.png" : "gameplay_end_no_zombies_icon.png",
                            boss ? engine::Vec2(-38, yn + 20) : engine::Vec2(36, yn + 88), 0, s);
    _titlePart2 =
        boss ? titlePicture(content, english, "gameplay_end_no_boss_text_2.png", engine::Vec2(124, yn + 36), -3, s)
             : titlePicture(content, english, "gameplay_end_no_zombies_text_2.png", engine::Vec2(-14, yn + 16), 2, s);
    if (english) {
        _titlePart1 =
            boss ? titlePicture(content, true, "gameplay_end_no_boss_text_1.png", engine::Vec2(-138, yn + 24), -3, s)
                 : titlePicture(content, true, "gameplay_end_no_zombies_text_1.png", engine::Vec2(-55, yn + 100), -3, s);
    } else {
        _titlePart1 =
            titleText(boss ? "TEXT_GAMEPLAY_BOSS_ENDING_FAIL" : "TEXT_GAMEPLAY_ENDING_SCREEN_ALL_ESCAPED", true);
        if (_titlePart1) {
            // On a boss level the text hangs 200 points lower than on a normal one.
            _titlePart1->setPosition(0, height / 2 - (boss ? 220 : 20));
            _titlePart1->setRotation(-2);
            _titlePart1->setScale(s);
            content->addChild(_titlePart1.get());
        }
    }
    _titlePart3 = titlePicture(content, english,
                               boss ? "gameplay_end_no_boss_text_3.png" : "gameplay_end_no_zombies_text_3.png",
                               engine::Vec2(2, yn - 68), -2, s);

    _endIcon->setRotation(17);
    // The icon pops in after the texts: it waits 0.85 s, grows past its size to 1.15 times in 0.2
    // s and settles in 0.15 s, done at 1.2 s.
    _endIcon->setScale(0);
    _endIcon->run(engine::act::sequence({engine::act::delay(0.85f), engine::act::call([] {}),
                                         engine::act::sineOut(engine::act::scaleTo(0.2f, s * 1.15f)),
                                         engine::act::sineInOut(engine::act::scaleTo(0.15f, s))}));
    engine::FiniteTimeAction* failSound =
        boss ? engine::act::call([] { gameplay_popup::play("boss_end_fail.ogg"); }) : nullptr;
    // Comes from the right while the other two come from the left. On a boss level its first step
    // plays the sound of failure.
    _titlePart2->run(slideIn(_titlePart2.get(), width, false, 0.3f, s, true, s, failSound));
    if (_titlePart1) {
        // Only the drawn boss title ends larger than the UI scale; a text keeps s, at which it was
        // fitted to the band.
        const float finalScale = boss && english ? s * 1.1f : s;
        _titlePart1->run(slideIn(_titlePart1.get(), width, true, 0.2f, finalScale, boss, s));
    }
    _titlePart3->run(slideIn(_titlePart3.get(), width, true, 0.4f, boss ? s * 0.97f : s, true, s));
    // No zombies or plutonium are animated here that could bring the buttons in, so a timer does
    // it; on a plain level end a tap can do it sooner through touchBegan.
    after("showButtons", 1.0f, [this](float) { showButtons(); });
}
