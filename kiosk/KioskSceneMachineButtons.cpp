// Each machine's build button (its upgrade stars once bought), and the staged build, upgrades and boosts that the
// shop and the machine popup report.
#include "kiosk/KioskScene.h"

#include "app/SoundPlayer.h"
#include "content/EquipmentIds.h"
#include "content/ItemsInfo.h"
#include "content/LevelProgressionInfo.h"
#include "content/MachineInfo.h"
#include "content/ProductsInfo.h"
#include "engine/actions/Actions.h"
#include "engine/ui/Button.h"
#include "frontend/TutorialLayer.h"
#include "kiosk/KioskGraphics.h"
#include "kiosk/LevelUpMissions.h"
#include "kiosk/ZombieMachine.h"
#include "kiosk/detail/KioskSwitches.h"
#include "services/AdjustHelper.h"
#include "services/AnalyticsHelper.h"
#include "state/GameData.h"
#include "state/GameDataForKiosk.h"
#include "state/GameDataForMachine.h"
#include "ui/CurrencyIndicator.h"
#include "ui/GNButtonData.h"
#include "ui/GameplayProgressBar.h"
#include "ui/KioskScrollBar.h"
#include "ui/MachineBuildButton.h"
#include "ui/RankProgressButton.h"

#include <algorithm>
#include <cmath>

namespace {

using kiosk_detail::cleanView;
using kiosk_detail::kioskLayout;

// Halves go away from zero: 10.5 becomes 11 and -10.5 becomes -11.
engine::Vec2 rounded(const engine::Vec2& p) {
    return engine::Vec2(std::round(p.x), std::round(p.y));
}

} // namespace

// Machine 1 gets 16, machine 38 gets 53 and machine 40 gets 54. Any other id, such as 39, falls
// back to machine 1's button.
int KioskScene::machineBuildButtonIdWithMachineId(MachineIds id) {
    const int n = int(id);
    if (n >= 1 && n <= 38) return n + 15;
    return n == 40 ? 54 : 16;
}

// Runs from 58 to 96, clear of the 16 to 54 used for build buttons. Both kinds share _buttons, so
// overlapping ids would make buttonWithId return whichever was added first.
int KioskScene::machineUpgradeButtonIdWithMachineId(MachineIds id) {
    const int n = int(id);
    if (n >= 1 && n <= 38) return n + 57;
    return n == 40 ? 96 : 58;
}

// Gives null when no button has the id, which is also the case for every id once leftScene has
// emptied the list, so callers must test the result.
std::shared_ptr<GNButtonData> KioskScene::buttonWithId(int id) const {
    for (const auto& button : _buttons)
        if (button->buttonId == id) return button;
    return nullptr;
}

void KioskScene::createBuildButtonForMachine(const std::shared_ptr<ZombieMachine>& machine) {
    const MachineIds id = machine->machineId();
    const bool bought = machine->machineData() && machine->machineData()->isBought;
    // The layout without build buttons gives one only to a machine still to be bought.
    if (kioskLayout() != 0 || !bought) addBuildButtonForMachine(machine);
    // Runs even when no button was added; it then finds none and returns. Otherwise it replaces
    // the starting position with the one that suits the machine's state.
    updateBuildButtonWithMachineId(id);
    if (bought) registerMachineUpgradeButtonWithMachine(machine);
}

void KioskScene::addBuildButtonForMachine(const std::shared_ptr<ZombieMachine>& machine) {
    auto face = MachineBuildButton::createWithUpgradeButtonType(ButtonGraphicTypes(9), machine->maxUpgradeStars());
    if (!face) return;
    face->updateGoldenStarsToCount(machine->currentUpgradeStars());
    // The button is a child of the world, while the machine's position is relative to the
    // background, so the background's own offset has to be added.
    const engine::Vec2 w = _backgroundNode->position() + machine->position();
    face->basePosition = rounded(engine::Vec2(w.x, w.y - 170));
    // The base position and row are kept apart from the actual position, because update() works
    // out the scroll offset afresh from them each frame.
    face->rowNumber = machine->_rowIndex;
    face->setPosition(face->basePosition);
    _worldNode->addChild(face.get());

    // A press on it may still become a world drag: it does not swallow touches.
    auto data = GNButtonData::create();
    data->updateButtonWithSize(face->buttonRect, face, face->buttonNode, machineBuildButtonIdWithMachineId(machine->machineId()),
                               kBuildButtonKind);
    if (auto* widget = data->getUiButtonObject()) widget->setTag(int(machine->machineId()));
    const MachineIds id = machine->machineId();
    // The shop's page opens with its own sound: no click.
    data->addOnButtonActionListener([this, id](engine::Ref*) { buildButtonPressed(id); }, false);
    _buttons.push_back(data);
}

void KioskScene::buildButtonPressed(MachineIds id) {
    if (int(id) == 0) return;
    auto machine = machineWithId(id);
    if (!machine) return;
    // A machine still locked by level is refused here too, whatever state its button is in.
    if (GameData::sharedData()->playerLevel() < machine->levelWhenCanBuild()) return;
    openMachineShopWithMachineId(id);
    // Outside the upgrade lesson the press is complete. During it, the button of any machine that
    // gets this far ends the lesson, not just the one the arrow points at.
    if (!_machineUpgradeIntroMode) return;
    AnalyticsHelper::trackTutorialEndEventWithTutorialId(TutorialIds(6));
    _machineUpgradeIntroMode = false;
    if (_tutorialLayer) _tutorialLayer->hideUiArrow();
    GameData::sharedData()->updateTutorialAsCompleted("jjdibdsf8");
    showLessonInterface();
}

// Brings the button in line with one of three states: bought, locked by level or for sale. It sets
// visibility, use and place together, so it has to be called after anything that changes the
// machine's record or the player's level.
void KioskScene::updateBuildButtonWithMachineId(MachineIds id) {
    auto machine = machineWithId(id);
    auto data = buttonWithId(machineBuildButtonIdWithMachineId(id));
    if (!machine || !data || !data->getContainerNode()) return;
    auto* face = static_cast<MachineBuildButton*>(data->getContainerNode().get());
    const engine::Vec2 p = _backgroundNode->position() + machine->position();
    const auto& record = machine->machineData();
    auto info = MachineInfo::infoWithMachineId(id);
    const int level = GameData::sharedData()->playerLevel();

    face->updateGoldenStarsToCount(machine->currentUpgradeStars());
    engine::Vec2 place;
    if (record && record->isBought) {
        face->updateAsNormal();
        // A bought machine keeps its button hidden and disabled until the player's level reaches
        // the one that opens its upgrades.
        const bool upgradable = level >= info->upgradeUnlockLevel;
        face->setVisible(upgradable);
        if (upgradable)
            data->enableButton();
        else
            data->disableButton();
        const int layout = kioskLayout();
        // Layout 0 has no build button for a bought machine, so one left over from before the
        // purchase is moved 3000 points aside.
        place = layout == 1   ? engine::Vec2(p.x, p.y - 112)
                : layout == 2 ? engine::Vec2(p.x, p.y - 166)
                              : engine::Vec2(p.x - 3000, p.y);
    } else if (level < info->unlockLevel) {
        face->updateAsUnlockedAtLevel(info->unlockLevel);
        face->setVisible(true);
        data->disableButton();
        place = engine::Vec2(p.x, p.y - 100);
    } else {
        face->updateAsNotBought();
        face->setVisible(true);
        data->enableButton();
        place = engine::Vec2(p.x, p.y + 100);
    }
    face->basePosition = rounded(place);
    // The scroll offset is applied at once, so the button does not sit at its bare base until the
    // next frame: row 3 at a ratio of 2 stands 50 points below it.
    face->setPosition(face->basePosition.x,
                      face->basePosition.y + (currentSnapRatio() - float(face->rowNumber)) * 50);
    // Comes last, because each branch above may have shown or enabled the button.
    if (cleanView()) {
        face->setVisible(false);
        data->disableButton();
    }
}

void KioskScene::registerMachineUpgradeButtonWithMachine(const std::shared_ptr<ZombieMachine>& machine) {
    // Only the layout without build buttons has a separate upgrade button; the shipped one has none.
    if (kioskLayout() != 0 || !machine || !machine->upgradeButton()) return;
    auto data = GNButtonData::create();
    data->updateButtonWithSize(engine::Rect(-80, -80, 120, 120), machine->upgradeButton(), machine->upgradeButton(),
                               machineUpgradeButtonIdWithMachineId(machine->machineId()), kUpgradeButtonKind);
    _buttons.push_back(data);
}

// Adds just the shortfall: with a price of 500 and 420 in hand the player gets 80, and with 500 or
// more nothing.
void KioskScene::checkIfPlayerHasEnoughCashForJetpack() {
    auto data = GameData::sharedData();
    const int price = ItemsInfo::infoWithEquipmentId(EquipmentIds(15))->cashPrice;
    const int cash = data->currentCashAmount();
    if (cash < price) data->addCashWithAmount(price - cash, false);
}

// Undoes hideLessonInterface at the end of a lesson, an intro or a build. It does not enable
// touches, so callers that disabled them must do that themselves.
void KioskScene::showLessonInterface() {
    setNodeVisible(_currencyIndicator, true);
    setNodeVisible(_levelUpMissionsPanel, true);
    setNodeVisible(_levelUpMissionsList, true);
    setNodeVisible(_scrollBar, true);
    for (const KioskUIButton* button : {&_mapButton, &_menuButton, &_shopButton})
        if (button->data) button->data->setVisible(true);
    // The currency shop's corner belongs to the counters when the store could not sell at build time.
    if (_currencyButton.data) _currencyButton.data->setVisible(_currencyShopOffered);
    // The challenge bar and rank button come back only where the level has opened them.
    checkChallengeAndRankVisiblity();
    _zombieListHidden = false;
    // The flag above takes effect through this call, so the two belong together.
    updateListAppearance();
}

void KioskScene::machineBought(MachineIds id) {
    auto machine = machineWithId(id);
    // A purchase is built once, however many report it; the machine may already look bought (an accessory or an
    // upgrade bought in the same shop visit refreshes every machine) and still wait for its build.
    if (!machine || _buildPending || machinePiped(id)) return;
    // Set before the scroll starts, so a second report of the purchase during the scroll is turned
    // away above. buildMachine clears it on arrival.
    _buildPending = true;
    // A row past the last snap position scrolls to the last one. At least one snap position must
    // exist, or the upper bound would be -1.
    const int row = std::clamp(machine->_rowIndex, 0, int(_snapPositions.size()) - 1);
    const float target = _snapPositions[std::size_t(row)];
    disableUITouching();
    if (_tutorialLayer) _tutorialLayer->showBlackBars(false);
    hideLessonInterface();
    // The scroll covers 1000 points per second up to a limit: 1800 points take 1.8 seconds, 4000
    // take 2.5.
    const float seconds = std::min(std::fabs(target - _worldNode->position().y) / 1000, 2.5f);
    // An earlier scroll still running would pull the world elsewhere while this one moves it.
    _worldNode->stopAllActions();
    _worldNode->run(engine::act::sequence({engine::act::sineInOut(engine::act::moveTo(seconds, {0, target})),
                                           engine::act::call([this, id] { buildMachine(id); })}));
}

void KioskScene::buildMachine(MachineIds id) {
    // Cleared ahead of the tests below, so that an early return does not block all later
    // purchases.
    _buildPending = false;
    auto machine = machineWithId(id);
    if (!machine || machinePiped(id)) return; // built already: one build however many report it
    addUpgradeParticleExplosionAtPosition(machine->position() + engine::Vec2(0, 50), 0);
    machine->machineBought();
    // Must follow machineBought, so that the button is judged by the machine's new state and moves
    // from its for-sale place to its bought one.
    updateBuildButtonWithMachineId(id);
    registerMachineUpgradeButtonWithMachine(machine);
    createPipesForMachine(id);
    auto kiosk = GameData::sharedData()->getKioskInfo();
    // Level 0 stands for the product as it is before any upgrade, which is what a new machine
    // makes.
    kiosk->lastProductId = int(ProductsInfo::productIdWithProductType(MachineInfo::infoWithMachineId(id)->productType, 0));
    if (_kioskGraphics) _kioskGraphics->updateLastProduct();
    after("playBuildSound", 0.1f, [](float) { playBuildSound(); });
    // When a conversation does open, the same closing step comes later through
    // _conversationClosed. Without one it has to run here, or the touches disabled in
    // machineBought would stay off.
    if (!showMachineBuildConversationForMachine(id)) machineBuildConversationClosed();
}

void KioskScene::machineBuildConversationClosed() {
    showLessonInterface();
    enableUITouching();
}

void KioskScene::machineProductUpgraded(MachineIds id) {
    if (auto machine = machineWithId(id)) {
        // The product's position is local to the machine, so it passes through world coordinates
        // to reach the message layer's own.
        const engine::Vec2 at = _messageLayer->toLocal(machine->toWorld(machine->getProductPosition()));
        addUpgradeParticleExplosionAtPosition(at, 0.2f);
        // The timer belongs to the machine itself; a shared pointer held in its callback would
        // keep the machine alive through its own timer. The lock skips the change if the machine
        // is gone by then.
        std::weak_ptr<ZombieMachine> weak = machine;
        machine->after("productUpgraded", 0.2f, [weak](float) {
            if (auto m = weak.lock()) m->productUpgraded();
        });
        updateBuildButtonWithMachineId(id);
        auto kiosk = GameData::sharedData()->getKioskInfo();
        const int productLevel = machine->machineData() ? machine->machineData()->productLevel : 0;
        // Uses the machine's present product level, so the counter shows the upgraded product and
        // not the basic one that buildMachine records.
        kiosk->lastProductId =
            int(ProductsInfo::productIdWithProductType(MachineInfo::infoWithMachineId(id)->productType, productLevel));
        if (_kioskGraphics) _kioskGraphics->updateLastProduct();
    }
    for (const auto& panel : {_levelUpMissionsPanel, _levelUpMissionsList})
        if (panel) panel->updateStatus();
    // Tested after the panels are refreshed, since this upgrade may have been the last mission the
    // level was waiting for.
    if (LevelProgressionInfo::sharedInfo()->areAllMissionsCompleted()) showLevelUpGraphicsWithSoundEffect(true);
}

void KioskScene::machineBoosted(MachineIds id) {
    AdjustHelper::sharedHelper()->trackEvent("k9ra6m");
    for (const auto& machine : _machines)
        if (machine->machineId() == id) machine->enableBoost();
    // The callback captures nothing, as the sound function needs no scene.
    after("playBoostSound", 0.3f, [](float) { playBoostSound(); });
}

void KioskScene::playBuildSound() {
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("juice_squeezer_build.aifc", 1);
}

void KioskScene::playBoostSound() {
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("menu_upgrade-turbo.aifc", 1);
}
