// The map's buttons: the corner buttons, the search bars with their three buttons, and the counters and bars.
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/HardwareDetection.h"
#include "app/Allocators.h"
#include "app/SceneChanger.h"
#include "content/DroidInfo.h"
#include "engine/actions/Actions.h"
#include "engine/io/KeyValueStore.h"
#include "engine/labels/Label.h"
#include "services/AnalyticsHelper.h"
#include "services/FirebaseRCHelper.h"
#include "services/IAPHelper.h"
#include "state/GameDataForDroids.h"
#include "ui/UIHintBubble.h"
#include "worldmap/Droid.h"
#include "worldmap/DroidShopElement.h"
#include "engine/nodes/Sprite.h"
#include "services/AdjustHelper.h"
#include "state/GameData.h"
#include "ui/BuyButton.h"
#include "ui/ButtonGraphics.h"
#include "ui/CurrencyIndicator.h"
#include "ui/GNButtonData.h"
#include "ui/GameplayProgressBar.h"
#include "ui/MachinePartsIndicator.h"
#include "ui/RankProgressButton.h"
#include "worldmap/WorldMap.h"
#include "worldmap/WorldMapSearchProgress.h"

#include <algorithm>
#include <functional>

using namespace engine;

namespace {

namespace act = engine::act;
// The listener of button 23 writes this key in the key-value store and animateMoreGameButton reads
// it back. Changing the text would make the button pulse again for players who have already tapped
// it.
constexpr const char* kMoreGamesClicked = "MORE_GAME_CLICKED";

bool interfaceHidden() {
    return DebugVariables::sharedVariables()->interfaceHidden;
}

// Binds a new button data to a face and keeps it at the index of the list.
std::shared_ptr<GNButtonData> bindAt(std::vector<std::shared_ptr<GNButtonData>>& list, int index,
                                     const std::shared_ptr<ButtonGraphics>& graphics, int buttonId, int code) {
    // The push comes first so that the list is not empty when the index is clamped. With two
    // entries and index 2, the list grows to three and slot 2 is the new entry. The clamp keeps
    // the access in range, and the shared pointer goes back by value, so the caller's handle
    // survives a later push that moves the vector's storage.
    list.push_back(GNButtonData::create());
    auto& data = list[std::size_t(std::clamp(index, 0, int(list.size()) - 1))];
    data->updateButtonWithSize(graphics->buttonRect, graphics, graphics->buttonNode, buttonId, code);
    return data;
}

} // namespace

// Builds the face, picks position and action by id, binds both to a button data and files them in
// _cornerButtons. The actions hold a raw this, so the button data must not fire once the map is
// gone.
void WorldMap::_createUIButtonWithId(int buttonId, ButtonGraphicTypes type) {
    auto graphics = ButtonGraphics::create(type, "");
    if (!graphics) return;
    _uiLayer->addChild(graphics.get());
    // With the interface hidden the button is still built and registered, only its graphics are
    // hidden, so lookups by id keep working.
    if (interfaceHidden()) graphics->hideButtonGraphics();
    const float u = HardwareDetection::UIScale();
    const float g = _uiSpacing;
    const Size size = graphics->buttonRect.size;
    // Half sizes are taken after scaling because each home is the centre of its button. With width
    // 100, scale 0.5 and spacing 10, halfW is 25 and the centre lies 35 from the screen edge,
    // which leaves the margin of 10 free.
    const float halfW = 0.5f * size.width * u, halfH = 0.5f * size.height * u;
    Vec2 home;
    std::function<void()> action;
    bool clickSound = false;
    switch (buttonId) {
    case 1:
        home = Vec2(_uiRightX - g - halfW, _uiBottomY + g + halfH);
        clickSound = true;
        action = [this] {
            sceneChanged();
            SceneChanger::sharedChanger()->changeScene(SceneIdKiosk);
        };
        break;
    case 2:
        home = Vec2(_uiRightX - g - halfW, _uiTopY - g - halfH);
        action = [this] {
            AnalyticsHelper::trackNavigationCurrencyShop(false);
            openCurrencyShopWithDefaultCurrency(-1);
            GameData::sharedData()->stopCurrentBundleSaleHighlight();
            // Looked up when tapped, since the button data is created only after this switch and
            // cannot be captured here.
            if (GNButtonData* data = cornerButtonData(2)) data->stopHighlightingButton();
        };
        break;
    case 3:
        home = Vec2(_uiLeftX + g + halfW, _uiBottomY + g + halfH);
        action = [this] { openEquipmentShop(); };
        break;
    case 4:
        home = Vec2(_uiLeftX + g + halfW, _uiTopY - g - halfH);
        clickSound = true;
        action = [this] { openMainMenu(); };
        break;
    case 5: action = [this] { openDroidShop(); }; break;
    case 23:
        // The extra 120 units, scaled, move this button left of the corner that button 1 uses.
        // With scale 1, spacing 10 and width 80 the centre is 170 from the right edge. The height
        // is fixed at 60 scaled units above the bottom, whatever the size of the face.
        home = Vec2(_uiRightX - (g + 120 * u) - halfW, _uiBottomY + 60 * u);
        action = [this] {
            engine::KeyValueStore& store = engine::KeyValueStore::shared();
            // Only the first tap stores the flag and ends the pulsing. The event and the shop
            // follow on every tap.
            if (!store.getBool(kMoreGamesClicked)) {
                store.setBool(kMoreGamesClicked, true);
                stopAnimatingMoreGameButton();
            }
            AdjustHelper::sharedHelper()->trackEvent("u6ct4b");
            openMoreGamesShop();
        };
        break;
    default: return;
    }
    auto data = GNButtonData::create();
    data->updateButtonWithSize(graphics->buttonRect, graphics, graphics->buttonNode, buttonId, type == 26 ? 1 : 0);
    graphics->setScale(u);
    // Button 5 has no corner of its own. It stays at the origin because createDroidShops hands its
    // graphics to the shop element, which is what gets placed on the screen.
    graphics->setPosition(buttonId == 5 ? Vec2(0, 0) : home);
    if (action) data->addOnButtonActionListener([action](Ref*) { action(); }, clickSound);
    // The entry shares ownership of graphics and data and keeps the home, so the resting position
    // can still be read after the button has been moved. A second call with the same id replaces
    // the entry.
    _cornerButtons[buttonId] = CornerButton{graphics, data, home};
    if (buttonId == 1) addZombieCountBadge(*graphics);
}

void WorldMap::addZombieCountBadge(ButtonGraphics& kiosk) {
    _totalZombiesBackground = GNUtils::createSprite("zombie_list_zombie_count_bg.png", Vec2(-56, 56));
    if (!_totalZombiesBackground) return;
    // Attached to the inner node rather than to the graphics, so the badge follows whatever is
    // done to the button's face.
    if (kiosk.buttonNode) kiosk.buttonNode->addChild(_totalZombiesBackground.get());
    _totalZombiesLabel =
        gn_vantic_allocator<engine::Label>::wrap(engine::Label::createWithBMFont("double_font.fnt", "", engine::TextHAlign::Left));
    if (!_totalZombiesLabel) return;
    const Size badge = _totalZombiesBackground->contentSize();
    // Children are placed from the parent's lower left corner, so half the content size is the
    // middle. On a badge of 40 by 40 that is (20, 20).
    _totalZombiesLabel->setPosition(0.5f * badge.width, 0.5f * badge.height);
    _totalZombiesLabel->setScale(0.5f);
    // An anchor height of 0.4 puts a point slightly below the middle of the text on the badge's
    // centre, which lifts the number by a tenth of its own height.
    _totalZombiesLabel->setAnchorPoint(Vec2(0.5f, 0.4f));
    _totalZombiesBackground->addChild(_totalZombiesLabel.get());
    updateTotalZombiesCount();
}

void WorldMap::showMoreGamesButtonForLevel(int level) {
    GNButtonData* data = cornerButtonData(23);
    if (!data) return;
    auto rc = FirebaseRCHelper::sharedHelper();
    // Both bounds are inclusive. With a minimum of 5 and a maximum of 20, levels 5 and 20 still
    // qualify, while 4 and 21 hide the button.
    if (level < rc->minLevelForMoreGame() || level > rc->maxLevelForMoreGame() || !rc->isMoreGameAvailable())
        data->setVisible(false);
    else
        animateMoreGameButton();
}

void WorldMap::animateMoreGameButton() {
    if (engine::KeyValueStore::shared().getBool(kMoreGamesClicked)) return;
    ButtonGraphics* button = cornerButton(23);
    if (!button || !button->buttonNode) return;
    // One pulse lasts 0.6 seconds, up to full size and back to 0.9. It runs on the inner node
    // because the scale of the outer graphics holds the UI scale, which these absolute values
    // would overwrite.
    button->buttonNode->run(act::forever(
        act::sequence({act::sineInOut(act::scaleTo(0.3f, 1.0f)), act::sineInOut(act::scaleTo(0.3f, 0.9f))})));
}

void WorldMap::stopAnimatingMoreGameButton() {
    ButtonGraphics* button = cornerButton(23);
    // This ends every action on the inner node, so any other animation added there stops along
    // with the pulse.
    if (button && button->buttonNode) button->buttonNode->stopAllActions();
}

// An unknown id gives (0, 0), which a caller cannot tell from a real position at the origin.
Vec2 WorldMap::cornerButtonHome(int buttonId) const {
    auto it = _cornerButtons.find(buttonId);
    return it == _cornerButtons.end() ? Vec2(0, 0) : it->second.home;
}

// Returns null for an id that was not built, so callers have to test the result. Using find avoids
// adding an empty entry during a lookup.
GNButtonData* WorldMap::cornerButtonData(int buttonId) const {
    auto it = _cornerButtons.find(buttonId);
    return it == _cornerButtons.end() ? nullptr : it->second.data.get();
}

void WorldMap::createDroidShops() {
    if (interfaceHidden()) return;
    _droidShopHome = Vec2(_uiRightX - _uiSpacing, _uiTopY - _uiSpacing - 112 * HardwareDetection::UIScale());
    // Button 5 has to exist by now. Otherwise the shop element is created with null in place of
    // the buy button's graphics.
    auto it = _cornerButtons.find(5);
    _droidShopElement = DroidShopElement::createWithBuyButtonGraphics(it == _cornerButtons.end() ? nullptr : it->second.graphics);
    if (!_droidShopElement) return;
    _droidShopElement->setScale(HardwareDetection::UIScale());
    _uiLayer->addChild(_droidShopElement.get());
    _droidShopElement->setPosition(_droidShopHome);
}

// Brings the map in line with the droid records after a purchase. The order matters: records get
// their world first, then the droids are created, and only then can the effect be placed on the
// last of them.
void WorldMap::droidBought() {
    auto game = GameData::sharedData();
    const auto records = game->getDroidData();
    if (records.empty()) return;
    // Worlds 0 to 3 are kept and anything else becomes 4, so both -1 and 7 give 4.
    const int world = _currentWorld >= 0 && _currentWorld <= 3 ? _currentWorld : 4;
    // Only records without a droid on the map are given the current world. Droids already placed
    // keep theirs.
    for (const auto& record : records)
        if (!hasDroidWithId(record->droidId)) record->updateCurrentTheme(world);
    createDroids();
    if (_droidShopElement) _droidShopElement->updateState();
    if (!_droids.empty() && _particleLayer) {
        // The point 50 units up in the droid's own space goes through world coordinates, because
        // the particle layer has a different parent and its own transform.
        const Vec2 point = _droids.back()->toWorld(Vec2(0, 50));
        addUpgradeParticleExplosionAtPosition(_particleLayer->toLocal(point));
    }
    for (const auto& bar : _searchBars)
        if (bar) bar->droidBought();
    // The count must be exactly 2, so a player who already owns three droids does not get this
    // intro. A finished tutorial or an existing intro also prevents it.
    if (!game->isTutorialCompleted("jjdibdsf17") && game->currentDroidCountForDroidType(DroidTypes(100), false) == 2 &&
        !_secondDroidIntro)
        showSecondDroneIntro();
}

namespace {

// World 0 and the worlds the player's level has opened.
bool worldOpen(GameData& game, int world) {
    // World 0 is tested first and needs no level, so no unlock level is asked for it.
    return world == 0 || game.playerLevel() >= game.levelWhenThemeUnlocks(world);
}

// Accepts null, so the callers can pass elements that were never built.
void setNodeVisible(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

} // namespace

// The counterpart of showAllUIElements. Button 23 is in neither list and keeps its current
// visibility. Search bars of worlds that are still locked are skipped, as they are already hidden
// from when they were created.
void WorldMap::hideAllUIElements() {
    auto game = GameData::sharedData();
    setNodeVisible(_currencyCounters.get(), false);
    for (int id : {2, 4, 1, 3, 5}) setNodeVisible(cornerButton(id), false);
    setNodeVisible(_droidShopElement.get(), false);
    setNodeVisible(_rankButton.get(), false);
    setNodeVisible(_challengeBar.get(), false);
    setAvailableZombieIconsVisible(false);
    for (int world = 0; world < int(_searchBars.size()); ++world)
        if (_searchBars[std::size_t(world)] && worldOpen(*game, world)) _searchBars[std::size_t(world)]->hideAndDisable();
    removeAllHintBubbles();
}

// Does not simply undo the hiding: levels, droid count and store state are tested again, so
// something unlocked in the meantime appears now.
void WorldMap::showAllUIElements() {
    auto game = GameData::sharedData();
    const int level = game->playerLevel();
    setNodeVisible(_currencyCounters.get(), true);
    // The currency shop's corner belongs to the counters while the store could not sell at build time.
    setNodeVisible(cornerButton(2), _currencyShopOffered);
    for (int id : {4, 1, 3}) setNodeVisible(cornerButton(id), true);
    // Hidden once the droids owned reach the maximum, whatever that maximum is.
    const DroidTypes type = game->droidTypeForWorldTheme(0);
    if (game->currentDroidCountForDroidType(type, false) >= DroidInfo::maxDroidCountWithDroidType(type)) {
        setNodeVisible(cornerButton(5), false);
    } else {
        setNodeVisible(_droidShopElement.get(), true);
        setNodeVisible(cornerButton(5), true);
    }
    // buildCounters hides and disables the bar below the unlock level, so both have to be reversed
    // here. The rank button follows the same pattern.
    if (_challengeBar && level >= game->levelWhenChallengesUnlocks()) {
        _challengeBar->setVisible(true);
        if (_challengeBarData) _challengeBarData->enableButton();
    }
    if (_rankButton && level >= game->levelWhenLeaderboardsUnlocks()) {
        _rankButton->setVisible(true);
        if (_rankButtonData) _rankButtonData->enableButton();
    }
    setAvailableZombieIconsVisible(true);
    for (int world = 0; world < int(_searchBars.size()); ++world)
        if (_searchBars[std::size_t(world)] && worldOpen(*game, world)) _searchBars[std::size_t(world)]->showAndEnable();
}

void WorldMap::activateHintBubble(const std::shared_ptr<UIHintBubble>& bubble) {
    if (!bubble) return;
    // The list is what removeAllHintBubbles works through, so a bubble added to the layer by
    // another route would not be taken down by it.
    _hintBubbles.push_back(bubble);
    _uiLayer->addChild(bubble.get(), 1000);
    bubble->animateIn();
}

void WorldMap::removeAllHintBubbles() {
    // Taken out last to first; each removes itself once animated out.
    while (!_hintBubbles.empty()) {
        // The local pointer keeps the bubble alive through animateOut. Popping before that call
        // means the loop always ends and does not depend on what the animation does to the list.
        const std::shared_ptr<UIHintBubble> bubble = std::move(_hintBubbles.back());
        _hintBubbles.pop_back();
        bubble->animateOut();
    }
}

std::shared_ptr<ButtonGraphics> WorldMap::createBuybuttonWithType(ButtonGraphicTypes type, int buttonId, int price,
                                                                  int index) {
    // Type 55 is the only one built here. Any other type gives null and adds nothing to the list.
    if (type != 55) return nullptr;
    std::shared_ptr<BuyButton> button = BuyButton::createWithBuyButtonType(type, price, "");
    if (!button) return nullptr;
    auto data = bindAt(_findZombiesButtons, index, button, buttonId, 2);
    // The index is captured by value, so each button keeps acting for the world it was created
    // for.
    data->addOnButtonActionListener(
        [this, index](Ref*) {
            AdjustHelper::sharedHelper()->trackEvent("x4bm9r");
            findZombiesButtonAction(index);
        },
        false);
    return button;
}

std::shared_ptr<ButtonGraphics> WorldMap::createButtonGraphicsWithType(ButtonGraphicTypes type, int buttonId,
                                                                       int index, int code) {
    auto graphics = ButtonGraphics::create(type, "");
    if (!graphics) return nullptr;
    if (type == 121) {
        auto data = bindAt(_videoButtons, index, graphics, buttonId, code);
        data->addOnButtonActionListener([this, index](Ref*) { watchVideoButtonAction(index); }, false);
    } else if (type == 122) {
        auto data = bindAt(_getMoreDroidsButtons, index, graphics, buttonId, -1);
        // Highlighted from the start, until the first tap on this button switches it off.
        data->highlightButton();
        data->addOnButtonActionListener(
            [this, index](Ref*) {
                openDroidShop();
                // The list is checked at the time of the tap. A negative index turns into a huge
                // unsigned number and fails the same test.
                if (std::size_t(index) < _getMoreDroidsButtons.size())
                    _getMoreDroidsButtons[std::size_t(index)]->stopHighlightingButton();
            },
            false);
    }
    // Types other than 121 and 122 come back as bare graphics, with no button data and no
    // listener.
    return graphics;
}

void WorldMap::createSearchProgressBars() {
    // Nothing is built in this case, so _searchBars stays empty and the loops over it elsewhere do
    // nothing. The listener below is not registered either.
    if (interfaceHidden()) return;
    const Size window = HardwareDetection::realWinSize();
    _searchBarBase = Vec2(window.width * 0.5f, _uiBottomY + _uiSpacing);
    auto game = GameData::sharedData();
    const int level = game->playerLevel();
    for (int i = 0; i < kWorlds; ++i) {
        auto bar = WorldMapSearchProgress::createWithTheme(i, _findNowTutorialArmed);
        if (!bar) continue;
        _uiLayer->addChild(bar.get());
        _searchBars.push_back(bar);
        bar->setScale(HardwareDetection::UIScale());
        bar->setPosition(_searchBarBase);
        // The cast is valid because createBuybuttonWithType returns either a BuyButton or null.
        // World 2 gets the ids 8 and 13; the two ranges stay apart only while i is below 5.
        auto findNow = std::static_pointer_cast<BuyButton>(createBuybuttonWithType(ButtonGraphicTypes(55), 6 + i, 20, i));
        auto video = createButtonGraphicsWithType(ButtonGraphicTypes(121), 11 + i, i);
        auto more = createButtonGraphicsWithType(ButtonGraphicTypes(122), 0, i, 1);
        // Reads the lists that the three calls above have just filled, so it must be used after
        // them. A list too short for this world gives null instead of a read past the end.
        auto at = [i](const std::vector<std::shared_ptr<GNButtonData>>& list) {
            return std::size_t(i) < list.size() ? list[std::size_t(i)] : nullptr;
        };
        bar->addFindNowButton(findNow, video, more, at(_findZombiesButtons), at(_videoButtons),
                              at(_getMoreDroidsButtons));
        // World 0 is never hidden here. Another world's bar starts hidden if the level is too low
        // or if its unlock is still pending, even when the level is already reached.
        if (i >= 1 && (level < game->levelWhenThemeUnlocks(i) || _unlockPending[i])) bar->hideAndDisable();
    }
    // The event carries a pointer to an int as its user data. A sender passing another type would
    // be misread by the cast, while an event without data is ignored.
    listen("DROID_FOUND_ZOMBIES", [this](CustomEvent* event) {
        if (event->userData()) droidFoundZombies(*static_cast<int*>(event->userData()));
    });
}

// Lays out its parts around corner buttons 2 and 4, so those should be created first. Without them
// it falls back to positions measured from the screen edges.
void WorldMap::buildCounters() {
    auto game = GameData::sharedData();
    const int level = game->playerLevel();
    const float u = HardwareDetection::UIScale();
    const float g = _uiSpacing;
    // Indexing adds an empty entry if button 4 is missing, which is why data and graphics are
    // tested before use. A size of 88 by 88 then stands in for the layout.
    const CornerButton& menu = _cornerButtons[4];
    const Size menuSize = menu.data ? menu.graphics->buttonRect.size : Size(88, 88);

    _rankButton = RankProgressButton::create();
    if (_rankButton) {
        _rankButton->setScale(u);
        _uiLayer->addChild(_rankButton.get());
        // Places the button under the menu button. With scale 1, spacing 10 and height 88, the
        // menu ends 98 below the top and this centre is at 147, so a face of equal height leaves a
        // gap of 5.
        _rankButtonHome = Vec2(_uiLeftX + g + 0.5f * menuSize.width * u, _uiTopY - 1.5f * g - 1.5f * menuSize.height * u);
        _rankButton->setPosition(_rankButtonHome);
        _rankButtonData = GNButtonData::create();
        if (auto face = _rankButton->button())
            _rankButtonData->updateButtonWithSize(face->buttonRect, face, face->buttonNode, 22);
        // Built even when locked, so that showAllUIElements can reveal and enable it once the
        // level is reached.
        if (level < game->levelWhenLeaderboardsUnlocks()) {
            _rankButton->setVisible(false);
            _rankButtonData->disableButton();
        }
        _rankButtonData->addOnButtonActionListener([this](Ref*) { openCompetition(); }, false);
    }

    _challengeBar = GameplayProgressBar::createWithChallengeData(game->getCurrentChallengeData(), ProgressbarSizes(0), false);
    if (_challengeBar) {
        _challengeBar->setScale(u);
        _uiLayer->addChild(_challengeBar.get());
        // Lines the bar up with the menu button's centre. The fallback is the same height that
        // _createUIButtonWithId computes for button 4.
        const float y = menu.graphics ? menu.graphics->position().y : _uiTopY - g - 0.5f * menuSize.height * u;
        _challengeBarHome = Vec2(_uiLeftX + 2 * g + u * menuSize.width + u * _challengeBar->leftAligmentOffset(), y);
        _challengeBar->setPosition(_challengeBarHome);
        _challengeBarData = GNButtonData::create();
        _challengeBarData->updateButtonWithSize(_challengeBar->buttonArea(), _challengeBar, _challengeBar, 21);
        if (level < game->levelWhenChallengesUnlocks()) {
            _challengeBar->setVisible(false);
            _challengeBarData->disableButton();
        }
        _challengeBarData->addOnButtonActionListener([this](Ref*) { openChallenges(); }, false);
    }

    _particleLayer = GNUtils::createSprite();
    // This layer hangs on the map root and so moves with the map, while the currency and parts
    // layers are added to the map object itself, with the parts given the higher order.
    _mapRoot->addChild(_particleLayer.get());
    _currencyLayer = GNUtils::createSprite();
    _currencyLayer->setAnchorPoint(Vec2(0, 0));
    addChild(_currencyLayer.get(), 2000);
    _partsLayer = GNUtils::createSprite();
    _partsLayer->setAnchorPoint(Vec2(0, 0));
    addChild(_partsLayer.get(), 3000);

    const CornerButton& currency = _cornerButtons[2];
    Vec2 cash, plutonium;
    // The currency shop sells through the store, so its button stays only once the store can take purchases.
    if (IAPHelper::sharedHelper()->purchasesPossible() && currency.graphics) {
        // Remembered so that showAllUIElements knows whether button 2 may be shown again.
        _currencyShopOffered = true;
        const Vec2 b = currency.graphics->position();
        const Size c = currency.graphics->buttonRect.size;
        const float x = b.x - 0.5f * c.width * u - 6 * u;
        // The two counters sit left of the button, 23 scaled units inside its upper and lower
        // edges. For a height of 88 at scale 1 they are 21 above and 21 below its centre.
        cash = Vec2(x, b.y + 0.5f * c.height * u - 17 * u - 6 * u);
        plutonium = Vec2(x, b.y - 0.5f * c.height * u + 17 * u + 6 * u);
    } else {
        if (currency.graphics) currency.graphics->setVisible(false);
        // With no button beside them the counters move out to the right margin, 46 scaled units
        // apart.
        cash = Vec2(_uiRightX - g, _uiTopY - g - 17 * u);
        plutonium = Vec2(_uiRightX - g, _uiTopY - g - 63 * u);
    }
    _currencyCounters = CurrencyIndicator::createWithCashPosition(cash, plutonium, Vec2(_uiRightX - 2 * g, cash.y), 2 * g);
    if (_currencyCounters) _currencyLayer->addChild(_currencyCounters.get());
    // The layer is hidden, not the counters, so showAllUIElements making the counters visible does
    // not bring them back on screen.
    if (interfaceHidden()) _currencyLayer->setVisible(false);
    // The hidden position is 150 units above the shown one, with the same horizontal place, so the
    // two differ only in height.
    _partCounters = MachinePartsIndicator::createWithHiddenPosition(Vec2(_uiLeftX + g, _uiTopY - g + 150),
                                                                     Vec2(_uiLeftX + g, _uiTopY - g));
    if (_partCounters) _partsLayer->addChild(_partCounters.get());
}

// Gives a borrowed pointer that _cornerButtons keeps alive. It is null for an unknown id and also
// for an empty entry added by indexing in buildCounters.
ButtonGraphics* WorldMap::cornerButton(int buttonId) const {
    auto it = _cornerButtons.find(buttonId);
    return it == _cornerButtons.end() ? nullptr : it->second.graphics.get();
}
