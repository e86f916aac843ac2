/*
 * Runs one juice machine: a pump phase drives the press plate and the squeezed figures, while a
 * spring-driven juice column shows the fill of the product in production. The per-frame update
 * turns elapsed batch time into a fill target, and a full column fades and announces its product
 * through an event. The listener's change to the made count decides whether the batch ends.
 * Progress lives in the machine's data record, which GameData starts, finishes and saves; the
 * machine info holds the figures for the current levels and must be refreshed after a level
 * changes.
 */
#include "kiosk/ZombieMachine.h"

#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/DravikMathUtil.h"
#include "app/FPSManager.h"
#include "app/GNUtils.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "app/TimerController.h"
#include "content/MachineInfo.h"
#include "kiosk/KioskZombieGraphics.h"
#include "state/GameData.h"
#include "state/GameDataForKiosk.h"
#include "state/GameDataForMachine.h"
#include "ui/ProgressBarController.h"

#include <algorithm>
#include <cmath>

namespace {

// Counted down in update() by the frame rate ratio, so it lasts about the same time at other frame
// rates.
constexpr float kStartCooldownFrames = 30;
constexpr float kHurrySeconds = 2; // a tap on the running machine moves its start this much earlier
constexpr int kFadeFrames = 9;     // frames of the full column's fade before the product leaves
const engine::Color3B kTurboTextColour(255, 200, 0);
const engine::Color3B kWhite(255, 255, 255);

// Searches depth first, testing a child before its own subtree, and returns the first match. The
// starting node itself is not tested; with no match the result is null.
engine::Node* findByName(engine::Node* node, const std::string& name) {
    for (engine::Node* child : node->children()) {
        if (child->name() == name) return child;
        if (engine::Node* found = findByName(child, name)) return found;
    }
    return nullptr;
}

} // namespace

std::shared_ptr<ZombieMachine> ZombieMachine::createWithMachineId(MachineIds id,
                                                                  const std::shared_ptr<engine::Label>& amountLabel,
                                                                  const std::shared_ptr<engine::Label>& priceLabel,
                                                                  const std::shared_ptr<engine::Sprite>& currencyIcon,
                                                                  const std::shared_ptr<TextContainer>& timerText) {
    std::shared_ptr<ZombieMachine> machine = gn_vantic_allocator<ZombieMachine>::alloc();
    if (!machine->initWithFrameName("empty_kiosk.png")) return {};
    machine->initWithMachineId(id, amountLabel, priceLabel, currencyIcon, timerText);
    return machine;
}

ZombieMachine::~ZombieMachine() = default;

void ZombieMachine::localInit() {
    setAnchorPoint(engine::Vec2(0, 0));
    // From here on update() can run each frame. It reads the data, the info and the pump and juice
    // nodes without testing them, so they must be in place before the first frame.
    scheduleFrameUpdate();
    _animationPhase = 0;
    _timerBarWidth = 172;
}

engine::Node* ZombieMachine::node(const std::string& memberName) const {
    return findByName(const_cast<ZombieMachine*>(this), memberName);
}

// --- records and refreshes ------------------------------------------------------------------------------------------

void ZombieMachine::updateCurrentMachineInfo() {
    // The info depends on the id and both levels, so this has to run before any refresh that reads
    // it; the upgrade handlers below call it first for that reason.
    _machineInfo = MachineInfo::infoWithMachineId(_machineId, _machineData->productLevel, _machineData->speedLevel);
}

void ZombieMachine::machineBought() {
    updateCurrentMachineInfo();
    // Copied from the record, which must already be marked as bought when this is called, and set
    // before the appearance is refreshed.
    _isBought = _machineData->isBought;
    updateAppearance();
    updateMachineHelper(_helperType);
}

void ZombieMachine::productUpgraded() {
    updateCurrentMachineInfo();
    updateAppearance();
    updateCapacityLabel(ZombieIdNone);
    updateProductAmountLabel();
    updateStars();
}

void ZombieMachine::productCountUpgraded() {
    productUpgraded();
}

void ZombieMachine::capacityUpgraded() {
    updateCurrentMachineInfo();
    updateCapacityLabel(ZombieIdNone);
    updateStars();
}

void ZombieMachine::speedUpgraded() {
    updateCurrentMachineInfo();
    // The pumping speed is worked out again after the info has been replaced, so the order of
    // these two calls matters.
    updatePumpingSpeed();
    updateAppearance();
    updateStars();
}

void ZombieMachine::playerLevelUpped() {
    updateAppearance();
}

// --- production -----------------------------------------------------------------------------------------------------

void ZombieMachine::startMachineProduction() {
    // The record is started first, because the amount shown next depends on whether the machine is
    // running.
    GameData::sharedData()->startMachineProduction(_machineData);
    updateProductAmountLabel();
    playSoundWithSoundName("menu_upgrade-1.aifc", 1);
    _startCooldown = kStartCooldownFrames;
    _specialIcon->setVisible(specialIconShouldShow());
}

// Does what a plain start does and also refreshes the figures, the capacity and the helper. The
// pump is left alone when it is already cycling.
void ZombieMachine::forceStartMachineProduction() {
    startMachineProduction();
    updateZombieSprites();
    updateCapacityLabel(ZombieIdNone);
    if (!_pumpCycling) tryToStartPumpAnimation();
    updateMachineHelper(_helperType);
}

// Changes only the count. Ending the batch is left to handOverProduct(), which compares the count
// with the batch size after its event.
void ZombieMachine::increaseProductReadyCount(int count) {
    _machineData->productsMade += count;
}

void ZombieMachine::machineProductionFinished() {
    // Makes a second call for the same batch harmless once the record is no longer running.
    if (!_machineData->isRunning) return;
    // If the batch ends with products still unmade, the column is sent to full, so that it rises
    // and fades instead of stopping halfway.
    if (_machineData->productsMade < _machineInfo->productsPerBatch) _juiceTarget = _juiceFullValue;
    GameData::sharedData()->machineProductionFinished(_machineData);
    _isBoosted = false;
    showNonBoostedGraphics();
    updatePumpingSpeed();
    removeAllFigures();
    updateZombieSprites();
    updateCapacityLabel(ZombieIdNone);
    // While this is false, update() resets the pump each frame, until a cycle is started again.
    _pumpCycling = false;
    tryToStartPumpAnimation();
    updateMachineHelper(_helperType);
}

// Sets the machine's own flag, which controls the speed-up icon. The turbo text in updateTimer()
// depends on the record's flag instead, which is not changed here.
void ZombieMachine::enableBoost() {
    _isBoosted = true;
    updateCurrentColor();
    updatePumpingSpeed();
    _speedUpIcon->setVisible(false);
}

void ZombieMachine::saveCurrentStateToFile() {
    GameData::sharedData()->saveMachineDataWithObject(_machineData);
}

void ZombieMachine::haltProduction() {
    // The flag makes repeated calls harmless: the pump is reset only on the change from running to
    // halted, and continueProduction() restarts it only on the change back.
    if (!_productionHalted) resetPumpAnimation(false);
    _productionHalted = true;
}

void ZombieMachine::continueProduction() {
    if (_productionHalted) tryToStartPumpAnimation();
    _productionHalted = false;
}

// Returns the seconds gained, or 0 when the tap is refused: during a manual stroke, while idle, or
// once the batch time is up.
int ZombieMachine::machineClicked() {
    if (_manualPump || !_machineData->isRunning) return 0;
    const double elapsed = std::trunc(TimerController::currentTimeStamp() - _machineData->productionStartTime);
    if (elapsed >= double(_machineInfo->productionSeconds)) return 0;
    _manualPump = true;
    resetPumpAnimation(true);
    // Moving the start back makes the batch older: started at 1000 and tapped at 1005, it goes
    // from 5 elapsed seconds to 7.
    _machineData->productionStartTime -= kHurrySeconds;
    return int(kHurrySeconds);
}

// Gives the same manual stroke as a tap, but leaves the start time alone and does not check
// whether the batch time is up.
void ZombieMachine::pumpedManually() {
    if (!_machineData->isRunning) return;
    _manualPump = true;
    resetPumpAnimation(true);
}

void ZombieMachine::updateTweenAction(float value, const std::string& key) {
    // Tweens write their values here by field name, so a renamed key must be changed where the
    // tween is started too. Unknown keys are ignored.
    if (key == "_animationPhase") {
        _animationPhase = value;
    } else if (key == "_machineSizeRatio") {
        _machineSizeRatio = value;
    } else if (key == "_boostGraphicsPhase") {
        _boostGraphicsPhase = value;
    }
}

// --- queries --------------------------------------------------------------------------------------------------------

bool ZombieMachine::isMachineRunning() const {
    return _machineData->isRunning;
}

int ZombieMachine::currentProductAmount() const {
    // With a batch of 5 and 2 made this is 3; an idle machine gives 0.
    return _machineData->isRunning ? _machineInfo->productsPerBatch - _machineData->productsMade : 0;
}

int ZombieMachine::currentUpgradeStars() const {
    return _machineData->productLevel;
}

int ZombieMachine::maxUpgradeStars() const {
    return MachineInfo::infoWithMachineId(_machineId)->maxUpgradeLevel;
}

int ZombieMachine::levelWhenCanBuild() const {
    return _machineInfo->unlockLevel;
}

// --- the frame ------------------------------------------------------------------------------------------------------

void ZombieMachine::update(float) {
    // The time step passed in is not used; the cooldown and the shine timer are scaled by this
    // ratio instead.
    const float ratio = FPSManager::sharedManager()->FPSRatio();
    if (_startCooldown > 0) _startCooldown -= ratio;
    updateCurrentColor();

    if (_shineActive) {
        _shineTimer -= ratio;
        if (_shineTimer <= 0) hideProductReadyAnimation();
    }

    if (!_pumpCycling) resetPumpAnimation(false);
    // Keeps the plate between its top and bottom positions and the sound thresholds meaningful if
    // a tween overshoots.
    _animationPhase = std::clamp(_animationPhase, 0.0f, 1.0f);

    updatePumpSounds();

    // The fill of the product in production advances only when a figure gives juice: one step per stroke.
    if (canUpdateJuiceStatus()) {
        const float seconds = float(_machineInfo->productionSeconds);
        // Counting at least one product avoids a division by zero for an empty batch.
        const float perProduct = seconds / float(std::max(_machineInfo->productsPerBatch, 1));
        const float made = float(_machineData->productsMade);
        float elapsed = float(std::trunc(TimerController::currentTimeStamp() - _machineData->productionStartTime));
        // A start time in the future, such as after the clock is set back, counts as no time
        // elapsed.
        elapsed = std::max(std::min(seconds, elapsed), 0.0f);
        // With 60 seconds for 3 products, each takes 20. With 1 made and 30 seconds elapsed the
        // share is (30 - 20) / 20, or 0.5. If time has run past this product, the share stays at 1
        // until it is handed over.
        const float share = std::clamp((elapsed - perProduct * made) / (perProduct * (made + 1) - perProduct * made),
                                       0.0f, 1.0f);
        _juiceTarget = int(std::ceil(share * float(_juiceFullValue)));
        for (int i = 0; i < 3; ++i)
            addJuiceSplashToGlass();
        if (_bossInGlass) addBossParticles();
    }

    // Press plate, bar and the figures under it.
    _pumpPresser->setPosition(0, _pressTopY - (_pressTopY - _pressBottomY) * _animationPhase);
    // The bar is stretched over the gap between its own position and the plate, so this must
    // follow the plate's move.
    _pumpBar->setScaleY((_pumpBar->position().y - _pumpPresser->position().y) / 64);
    const float pressY = _pumpPresser->position().y - 6;
    if (isVisible()) {
        for (const auto& figure : _figures)
            figure->scaleToSqueezerPosition(pressY);
    } else if (!_figures.empty()) {
        // While the machine is hidden, only the front figure keeps following the press.
        _figures.front()->scaleToSqueezerPosition(pressY);
    }

    // The column goes before the timer because it can finish the batch; the timer then sees the
    // stopped record in the same frame.
    updateJuiceColumn();
    updateTimer();
    if (_sizeTweenStarted) updateMachineSize();
}

// Squeeze sounds at the pump's turning points: a press on the way down, a release on the way up.
void ZombieMachine::updatePumpSounds() {
    // The sound plays above 0.5 and is armed again only below 0.45, so a phase wavering around the
    // middle does not repeat it. The release sound mirrors this with 0.5 and 0.55.
    if (_pressSoundPlayed && _animationPhase < 0.45f) {
        _pressSoundPlayed = false;
    } else if (!_pressSoundPlayed && _animationPhase > 0.5f) {
        _pressSoundPlayed = true;
        const float u = DravikMathUtil::randomFloatFrom(0, 1), v = DravikMathUtil::randomFloatFrom(0, 1);
        static const std::string kPress[] = {"juice_squeeze_01-1.aifc", "juice_squeeze_02-1.aifc",
                                             "juice_squeeze_03-1.aifc", "juice_squeeze_04-1.aifc"};
        // One random number picks the sound and the other the volume, from 0.1 to 0.3. A draw of
        // exactly 1 would give index 4, so it is capped at 3.
        playSoundWithSoundName(kPress[std::min(int(u * 4), 3)], 0.1f + 0.2f * v);
    }
    if (_releaseSoundPlayed && _animationPhase > 0.55f) {
        _releaseSoundPlayed = false;
    } else if (!_releaseSoundPlayed && _animationPhase < 0.5f) {
        _releaseSoundPlayed = true;
        const float u = DravikMathUtil::randomFloatFrom(0, 1), v = DravikMathUtil::randomFloatFrom(0, 1);
        static const std::string kRelease[] = {"juice_squeeze_01-2.aifc", "juice_squeeze_02-2.aifc",
                                               "juice_squeeze_03-2.aifc", "juice_squeeze_04-2.aifc"};
        playSoundWithSoundName(kRelease[std::min(int(u * 4), 3)], 0.25f + 0.1f * v);
    }
}

void ZombieMachine::updateJuiceColumn() {
    // A spring, not scaled by the frame time.
    _juiceTargetScale = (float(_juiceTarget) / float(_juiceFullValue)) * _juiceMaxHeight / 20;
    // The pull grows with the distance to the target, and part of the old speed is carried over.
    // With a stiffness of 0.1, a damping of 0.8, a gap of 2 and a speed of 0.5, the new speed is
    // 0.2 + 0.4 = 0.6.
    _juiceSpeed = _juiceStiffness * (_juiceTargetScale - _juicePiece->scaleY()) + _juiceDamping * _juiceSpeed;
    // A swing below empty is cut off at 0, since a negative scale would flip the column.
    _juicePiece->setScaleY(std::max(_juicePiece->scaleY() + _juiceSpeed, 0.0f));
    if (_juicePiece->scaleY() >= _juiceMaxScale) {
        _juicePiece->setScaleY(_juiceMaxScale);
        _juiceSpeed = 0;
        // Reaching the top is not enough by itself: the spring can overshoot there while the
        // target is still lower, and then no product is due.
        if (_juiceTarget >= _juiceFullValue) {
            _fadeStep += 1;
            if (_fadeStep == 1) showProductReadyAnimation();
            // Opacity falls by an eighth per step: 223 at step 1, 0 at step 8, and the product is
            // handed over at step 9.
            const auto opacity = uint8_t(255 * std::max(1 - float(_fadeStep) / 8, 0.0f));
            _juicePieceTop->setOpacity(opacity);
            _juicePiece->setOpacity(opacity);
            if (_fadeStep >= kFadeFrames) handOverProduct();
        }
    }
    // The cap rides on the column's upper end: a column at 10 with a height of 20 and a scale of 3
    // puts it at 70.
    _juicePieceTop->setPosition(_juicePieceTop->position().x,
                                _juicePiece->position().y + _juicePiece->contentSize().height * _juicePiece->scaleY());
}

void ZombieMachine::handOverProduct() {
    // The column is emptied and made opaque before the event goes out, so the next product starts
    // from nothing whatever the listener does.
    _fadeStep = 0;
    _juicePieceTop->setOpacity(255);
    _juicePiece->setOpacity(255);
    _juicePiece->setScaleY(0);
    _juiceSpeed = 0;
    _juiceTarget = 0;
    const int batch = _machineInfo->productsPerBatch;
    // A column that fills when the batch is already complete is only emptied; no further product
    // is announced.
    if (_machineData->productsMade >= batch) return;
    // The kiosk's listener raises productsMade inside the dispatch; unanswered, the same product comes again.
    GNUtils::dispatchCustomEvent(_productReadyEvent, this);
    // The listener may have made the last product, for example raising 2 to 3 in a batch of 3, and
    // then the batch ends at once.
    if (_machineData->productsMade >= batch) machineProductionFinished();
    updateProductAmountLabel();
}

void ZombieMachine::updateTimer() {
    if (!_machineData->isRunning) {
        _timerBar->setVisible(false);
        if (_timerText) _timerText->setVisible(false);
        _speedUpIcon->setVisible(false);
        return;
    }
    if (!_isBoosted) _speedUpIcon->setVisible(true);
    const float seconds = float(_machineInfo->productionSeconds);
    // Fractions of a second are kept here so that the bar moves smoothly, unlike the whole seconds
    // used for the fill.
    const float elapsed =
        std::clamp(float(TimerController::currentTimeStamp() - _machineData->productionStartTime), 0.0f, seconds);
    if (!_timerText) {
        // No text to show the time in; the bar still runs.
    } else if (_machineData->isBoosted) {
        // The value -1 marks the turbo text as already shown, so it is not set again each frame.
        if (_shownTimerSeconds != -1) {
            _timerText->updateColor(kTurboTextColour);
            _timerText->updateText(TextManager::sharedManager()->localizedStringForKey("TEXT_MACHINE_TURBO_MODE"));
            _shownTimerSeconds = -1;
        }
    } else {
        // A batch whose time is up still shows 1.
        const int shown = int(seconds - elapsed) + 1;
        // Leaving turbo mode restores the white at once, even while the machine is hidden and the
        // text is not updated.
        if (_shownTimerSeconds == -1) _timerText->updateColor(kWhite);
        // The text is rebuilt only when the number changes. A hidden machine does not record the
        // new number, so it catches up when it is shown again.
        if (isVisible() && shown != _shownTimerSeconds) {
            _timerText->updateColor(kWhite);
            _timerText->updateText(TimerController::formatTime(shown));
            _shownTimerSeconds = shown;
        }
        _timerText->setScale(_timerTextScale);
    }
    // The bar shows the time left: 15 of 60 seconds elapsed gives 0.75. A batch time of zero gives
    // an empty bar.
    _timerBarController->updateBarWidthInstantlyWithRatio(seconds > 0 ? 1 - elapsed / seconds : 0);
    if (!DebugVariables::sharedVariables()->kioskDebugOption) {
        _timerBar->setVisible(true);
        if (_timerText) _timerText->setVisible(true);
    }
}
