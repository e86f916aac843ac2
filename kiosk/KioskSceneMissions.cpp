// The kiosk's mission buttons, what a press leads to, the ghost amounts of products on their way, the helper
// icons, the level-up and the upgrade particle burst.
#include "kiosk/KioskScene.h"

#include "app/DebugVariables.h"
#include "app/DravikMathUtil.h"
#include "app/GNUtils.h"
#include "app/SoundPlayer.h"
#include "content/LevelProgressionData.h"
#include "content/LevelProgressionInfo.h"
#include "content/MissionData.h"
#include "engine/actions/Actions.h"
#include "frontend/ShopScreen.h"
#include "frontend/TutorialLayer.h"
#include "kiosk/KioskGraphics.h"
#include "kiosk/LevelUpMissions.h"
#include "kiosk/PopupLevelup.h"
#include "kiosk/ProductInTube.h"
#include "kiosk/ProductOnCounter.h"
#include "kiosk/ZombieMachine.h"
#include "kiosk/detail/KioskObjectNodes.h"
#include "services/AdjustHelper.h"
#include "services/FirebaseAnalyticsHelper.h"
#include "services/GameCenterHelper.h"
#include "state/CloudUtil.h"
#include "state/GameData.h"
#include "state/GameDataForMachine.h"
#include "ui/ButtonGraphics.h"
#include "ui/CurrencyIndicator.h"
#include "ui/GNButtonData.h"

#include <algorithm>
#include <cmath>

using kiosk_detail::uniformDraw;

namespace {

// At this player level the level-up button is still offered; from 82 on
// showLevelUpGraphicsWithSoundEffect leaves it hidden.
constexpr int kLastLevelOffered = 81;
constexpr int kUpgradeParticles = 30;

// Row 0 and row 1 have their own node and every other value falls through to the third mission.
// Without a panel the result is null, which the callers pass straight on to the button.
std::shared_ptr<engine::Node> rowContainer(const std::shared_ptr<LevelUpMissions>& panel, int row) {
    if (!panel) return nullptr;
    return row == 0 ? panel->containerNodeForMission1() : row == 1 ? panel->containerNodeForMission2()
                                                                   : panel->containerNodeForMission3();
}

std::shared_ptr<engine::Node> rowButton(const std::shared_ptr<LevelUpMissions>& panel, int row) {
    if (!panel) return nullptr;
    return row == 0 ? panel->buttonNodeForMission1() : row == 1 ? panel->buttonNodeForMission2()
                                                                : panel->buttonNodeForMission3();
}

// Both tests are needed: a mission that has reached its target, say 5 of 5, counts as closed even
// while its completed flag is still unset.
bool stillOpen(const MissionData& mission) {
    return !mission._isCompleted && mission._currentScore < mission._targetCount;
}

} // namespace

// The button starts without a node to press and without a usable id. updateMissionButtonTouch
// supplies the nodes, the listener and the id afterwards, so a button fresh from here does not yet
// answer to a mission.
std::shared_ptr<GNButtonData> KioskScene::createButtonDataForMission(bool listSize,
                                                                     const std::shared_ptr<engine::Node>& node) {
    auto button = GNButtonData::create();
    const engine::Rect rect = listSize ? DravikMathUtil::centeredRectFromWidth(160, 50)
                                       : DravikMathUtil::centeredRectFromWidth(260, 70);
    button->updateButtonWithSize(rect, node, nullptr, -1, kMissionButtonKind);
    return button;
}

// Six slots serve the same three missions twice: 0 to 2 belong to the panel, 3 to 5 to the list,
// and i % 3 gives the row. Slot 4 is thus row 1 of the list. Only the nodes are exchanged here;
// listeners and ids stay as updateMissionButtonTouch left them. A missing panel clears the nodes
// of its three buttons.
void KioskScene::updateMissionButtons() {
    for (int i = 0; i < 6; ++i) {
        const auto& button = _missionButtons[std::size_t(i)];
        if (!button) continue;
        const auto& panel = i < 3 ? _levelUpMissionsPanel : _levelUpMissionsList;
        button->setContainerNode(rowContainer(panel, i % 3));
        button->setButtonNode(rowButton(panel, i % 3));
    }
}

void KioskScene::updateMissionButtonTouch() {
    for (int i = 0; i < 6; ++i) {
        const auto& button = _missionButtons[std::size_t(i)];
        if (!button) continue;
        const auto& panel = i < 3 ? _levelUpMissionsPanel : _levelUpMissionsList;
        const int row = i % 3;
        button->updateButtonContainer(rowContainer(panel, row), rowButton(panel, row));
        // The listener keeps the row and not the mission, so a press acts on whatever mission
        // stands in that row at that moment. Presses are dropped while a popup is open.
        button->addOnButtonActionListener(
            [this, row](engine::Ref*) {
                if (!_popupOpen) missionPressedAt(row);
            },
            true);
        // Ids follow the slot and not the row, so the panel's and the list's button for one
        // mission differ by 3.
        button->buttonId = kFirstMissionButtonId + i;
    }
}

// With two current missions a press on the third row ends at the size check. Only the completed
// flag is tested, so a mission that has reached its target but is not yet flagged still reacts.
void KioskScene::missionPressedAt(int index) {
    const auto& missions = _levelProgression->currentMissionArray();
    if (int(missions.size()) <= index) return;
    const auto& mission = missions[std::size_t(index)];
    if (mission && !mission->_isCompleted) missionPressedWithMissionData(mission);
}

// Touch on background and interface stays off until the scroll arrives. The time is one second per
// 1000 points, capped at 2.5: a move of 600 points takes 0.6 seconds, one of 4000 takes 2.5.
void KioskScene::scrollWorldTo(float y) {
    _bgTouchEnabled = _uiTouchEnabled = false;
    const float seconds = std::min(std::fabs(y - _worldNode->position().y) / 1000, 2.5f);
    // An earlier scroll must not pull the world elsewhere at the same time. Stopping it also drops
    // its closing call, which is why each new sequence has to end by turning touch back on itself.
    _worldNode->stopAllActions();
    _worldNode->run(engine::act::sequence({engine::act::sineInOut(engine::act::moveTo(seconds, {0, y})),
                                           engine::act::call([this] { _bgTouchEnabled = _uiTouchEnabled = true; })}));
}

void KioskScene::missionPressedWithMissionData(const std::shared_ptr<MissionData>& mission) {
    if (!mission) return;
    // Handled before the switch, so the first press on a mission removes the arrow and the
    // highlight even when its type leads nowhere.
    if (_missionArrowShown) {
        _missionArrowShown = false;
        if (_tutorialLayer) _tutorialLayer->hideUiArrow();
        if (_missionButtons[0]) _missionButtons[0]->stopHighlightingButton();
    }
    switch (mission->_missionType) {
    case MissionTypeSellProductType: {
        AdjustHelper::sharedHelper()->trackEvent("c5nx2w");
        auto machine = machineWithId(mission->_machineId);
        if (!machine) return; // a mission naming no machine of the kiosk leads nowhere
        // A row index past the end uses the last snap position: with five positions, index 7
        // scrolls to position 4.
        const int row = std::clamp(machine->_rowIndex, 0, int(_snapPositions.size()) - 1);
        scrollWorldTo(_snapPositions[std::size_t(row)]);
        break;
    }
    case MissionTypeSellAnyProducts: {
        // The second snap position is preferred and the first is used when there is no other. If
        // the world's y is already beyond the target the press does nothing, so this mission never
        // scrolls the world back to a smaller y.
        const float target = _snapPositions.size() > 1 ? _snapPositions[1] : _snapPositions[0];
        if (target < _worldNode->position().y) return;
        scrollWorldTo(target);
        break;
    }
    case MissionTypeBuyEquipment:
    case MissionTypeUpgradeEquipment:
        // The opener has to run first: the lookup below finds the new shop only because _openFrom
        // has stored it in the slot. The slot holds a general popup, hence the cast.
        openEquipmentShop();
        // The shop opens on the tab of the pressed mission's equipment, not of whichever mission it lists last.
        if (auto shop = std::dynamic_pointer_cast<ShopScreen>(popupSlot(PopupSlot::Shop)))
            shop->updateSubviewWithDefaultEquipment(mission->_equipmentId);
        break;
    case MissionTypeUpgradeMachine:
    case MissionTypeBuyMachine: openSqueezerShop(); break;
    case MissionTypeBuyAccessory: openAccessoryShop(); break;
    case MissionTypeBuyDroids: openDroidShop(); break;
    default: break;
    }
}

// The ghost amount is what has been produced but not yet sold: 2 in the tubes, 3 on the counter
// and 4 held by machines give 9. It is counted afresh on each call, so it must be called after the
// product lists have changed, as productReady and addProductToKiosk do.
void KioskScene::updateMissionGhostValues() {
    for (const auto& mission : LevelProgressionInfo::sharedInfo()->currentMissionArray()) {
        if (!mission) continue;
        if (mission->_missionType == MissionTypeSellProductType) {
            const ProductTypes type = mission->_productType;
            int count = 0;
            for (const auto& product : _productsInTubes) count += product->_productType == type;
            for (const auto& product : _productsOnCounter) count += product->_productType == type;
            // For a single product type a machine adds its amount only if its id is at most 38, it
            // has data and that data names the same type.
            for (const auto& machine : _machines)
                if (int(machine->machineId()) <= 38 && machine->machineData() &&
                    machine->machineData()->productType == int(type))
                    count += machine->currentProductAmount();
            for (const auto& panel : {_levelUpMissionsPanel, _levelUpMissionsList})
                if (panel) panel->updateProductsInProductionWithType(type, count);
        } else if (mission->_missionType == MissionTypeSellAnyProducts) {
            // Here every machine counts, whatever its id or product, unlike in the branch above.
            int count = int(_productsInTubes.size() + _productsOnCounter.size());
            for (const auto& machine : _machines) count += machine->currentProductAmount();
            for (const auto& panel : {_levelUpMissionsPanel, _levelUpMissionsList})
                if (panel) panel->updateTotalProductCountInProduction(count);
        }
    }
}

// All icons are cleared first and then set again from the current missions, so the icon of a
// finished mission disappears by itself. Where two missions concern one machine, the later one in
// the array decides its icon.
void KioskScene::updateMachineHelperIcons() {
    for (const auto& machine : _machines) machine->updateMachineHelper(MachineHelperTypeNone);
    for (const auto& mission : LevelProgressionInfo::sharedInfo()->currentMissionArray()) {
        if (!mission) continue;
        const bool open = stillOpen(*mission);
        auto machine = machineWithId(mission->_machineId);
        switch (mission->_missionType) {
        case MissionTypeSellProductType:
            if (open && machine) machine->updateMachineHelper(MachineHelperTypeProduction);
            break;
        case MissionTypeSellAnyProducts:
            // This marks all machines and replaces icons set by earlier missions; a later upgrade
            // mission can still put its own icon on its machine.
            if (open)
                for (const auto& m : _machines) m->updateMachineHelper(MachineHelperTypeProduction);
            break;
        case MissionTypeUpgradeMachine:
        case MissionTypeBuyMachine: {
            const bool upgrade = mission->_missionType == MissionTypeUpgradeMachine;
            // Upgrading and building use different buttons, so the id is derived by a different
            // function for each. The lookup can come back empty, which is why the button is tested
            // before use.
            auto button = buttonWithId(upgrade ? machineUpgradeButtonIdWithMachineId(mission->_machineId)
                                              : machineBuildButtonIdWithMachineId(mission->_machineId));
            if (open) {
                if (machine) machine->updateMachineHelper(upgrade ? MachineHelperTypeUpgrade : MachineHelperTypeNotBought);
                if (button) button->highlightButton();
            } else if (button) {
                // The clearing at the top touches machines only, so the highlight of a button has
                // to be taken off here once its mission is no longer open.
                button->stopHighlightingButton();
            }
            break;
        }
        default: break;
        }
    }
}

// One open mission for equipment or an accessory is enough to show the pointer; missions for
// machines or droids do not count. The debug switch that hides the interface overrides them all.
void KioskScene::updateShopButtonHelperIcons() {
    if (!_shopMissionPointer) return;
    bool show = false;
    for (const auto& mission : LevelProgressionInfo::sharedInfo()->currentMissionArray()) {
        if (!mission || !stillOpen(*mission)) continue;
        const MissionType type = mission->_missionType;
        if (type == MissionTypeBuyEquipment || type == MissionTypeUpgradeEquipment || type == MissionTypeBuyAccessory)
            show = true;
    }
    _shopMissionPointer->setVisible(show && !DebugVariables::sharedVariables()->interfaceHidden);
}

void KioskScene::showLevelUpGraphicsWithSoundEffect(bool playSound) {
    if (GameData::sharedData()->playerLevel() > kLastLevelOffered) return;
    // An already visible button means the offer has been made, so repeated calls neither restart
    // the graphics nor play the sound again.
    if (!_levelUpButton || _levelUpButton->isVisible()) return;
    _levelUpButton->setVisible(true);
    if (_kioskGraphics) _kioskGraphics->showLevelUpGraphics();
    if (playSound) SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("level_up_main.aifc", 1);
}

// Does nothing until all current missions are complete. The reward comes first, then the level
// itself, then whatever reports or depends on the new level. The closing steps wait for the popup,
// or run at once if none could be created.
void KioskScene::checkIfPlayerLeveled() {
    auto progression = LevelProgressionInfo::sharedInfo();
    if (!progression->areAllMissionsCompleted()) return;
    auto data = GameData::sharedData();
    // The popup shows the level after the current one and grants its premium currency as it is built.
    auto popup = PopupLevelup::create();
    if (popup) {
        popupSlot(PopupSlot::LevelUp) = popup;
        openPopupWithPopupController(popup);
    } else if (auto record = LevelProgressionData::levelProgressionDataForLevel(data->playerLevel() + 1)) {
        // Without it the player still gets what the level gives.
        if (record->_premiumCurrencyReward > 0) {
            data->addPremiumCurrencyWithAmount(record->_premiumCurrencyReward);
            data->addEarnedPremiumCurrencyFromLevelups(record->_premiumCurrencyReward);
        }
    }
    updateCurrencyValue();
    // This has to come after the popup or the fallback reward, since both work with the level
    // after the current one. At level 7 they use the data of level 8; with the level raised first
    // they would use level 9.
    data->playerLeveledUp();
    progression->playerLevelUpped();
    // Read only after the level-up, so that the achievements and the analytics event receive the
    // new level.
    const int level = data->playerLevel();
    for (int achievement : {10, 11, 12})
        GameCenterHelper::sharedHelper()->updateAchievementScoreWithId(AchievementIds(achievement), level);
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("level_up_main.aifc", 1);
    data->updateDroidDataOnLevelUpByTheme();
    data->makeDroidFindOneZombie();
    CloudUtil::sharedUtil()->handleCloudUpdate();
    FirebaseAnalyticsHelper::sharedHelper()->logEvent(FirebaseAnalyticsHelper::levelUpLogEventName, level);
    if (popup) return; // its close runs the follow-up
    levelUpClosed();
    levelUpFollowUp();
}

void KioskScene::addUpgradeParticleExplosionAtPosition(const engine::Vec2& position, float delay) {
    if (!_messageLayer) return;
    for (int i = 0; i < kUpgradeParticles; ++i) {
        auto particle = GNUtils::createSprite("upgrade_effect_particle.png");
        // All particles use the same image, so if one cannot be created the rest are not
        // attempted.
        if (!particle) return;
        _messageLayer->addChild(particle.get());
        // Drawn in turn: the order of a call's arguments is the compiler's.
        const float dx = (2 * uniformDraw() - 1) * 6;
        const float dy = (2 * uniformDraw() - 1) * 6;
        particle->setPosition(position.x + dx, position.y + dy);
        particle->setRotation((2 * uniformDraw() - 1) * 20);
        particle->setScale(0);
        particle->setColour(engine::Color3B(100, 255, 100));
        const float grown = 0.7f + 0.3f * uniformDraw();
        const float t = 0.5f + 0.3f * uniformDraw();
        // Declarators in one statement are initialised from left to right, so the angle takes its
        // draw before the distance. The particle ends 30 to 100 points from the centre.
        const float a = 2 * 3.14159265f * uniformDraw(), d = 30 + 70 * uniformDraw();
        const engine::Vec2 end = position + engine::Vec2(std::cos(a), std::sin(a)) * d;
        // The start is spread by up to 0.05 seconds either way. With no delay the sum can be
        // negative, and the lower bound of 0 catches that.
        const float start = std::max(delay + (2 * uniformDraw() - 1) * 0.05f, 0.0f);
        // The particle grows for 0.1 seconds while it flies, then fades and removes itself before
        // the flight is over: with t at 0.6 it fades from 0.4 to 0.5 and is gone at 0.5. As t is
        // at least 0.5, the wait before the fade is never below 0.3.
        particle->run(engine::act::sequence(
            {engine::act::delay(start),
             engine::act::together({engine::act::sineInOut(engine::act::scaleTo(0.1f, grown)),
                                    engine::act::easeOut(engine::act::moveTo(t, end), 3),
                                    engine::act::sequence({engine::act::delay(t - 0.2f), engine::act::fadeTo(0.1f, 0),
                                                           engine::act::removeSelf()})})}));
    }
}
