/*
 * Builds the slot machine popup and runs one spin from the pull to the flying prizes.
 * _buildMachine draws the prizes and gives each reel its own, then timers light the sign and allow
 * the pull. pullHandle lays out the whole spin as delayed calls that stop the reels in turn,
 * change the loop sound and end in prizesCanBeClaimed; claimPrizes then sends the symbols to their
 * counters. _grantPrizes credits the prizes to the game data, while _hiddenPrizes lists those the
 * counters don't show yet; each is given back when its symbol lands or when the popup has closed.
 */
#include "frontend/SlotMachinePopup.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/HardwareDetection.h"
#include "app/SoundPlayer.h"
#include "content/ZombieInfoForGameplay.h"
#include "content/ZombieInfoForProducts.h"
#include "engine/actions/Actions.h"
#include "frontend/TutorialLayer.h"
#include "services/AnalyticsHelper.h"
#include "state/GameData.h"
#include "ui/MaskedContainer.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace engine;

constexpr float kPi = 3.14159265358979f;
constexpr float kReelX[3] = {-191, 0, 191};
constexpr float kLockLightY = -151;
constexpr int kChaseStepFrames = 3, kIdleStepFrames = 15;
constexpr const char* kLeverPhaseKey = "_leverAnimationPhase";

// The 28 places run round the sign in one direction from the top centre. The blink patterns use
// the list index modulo 4 and 2, so the order matters; 28 divides by both, and the pattern closes
// without a break between the last light and the first.
const Vec2 kSignLightPositions[SlotMachinePopup::kSignLightCount] = {
    {0, 89},     {39, 87},    {75, 82},    {113, 75},   {150, 65},   {185, 52},   {214, 28},
    {210, -9},   {205, -47},  {196, -81},  {157, -85},  {118, -85},  {79, -85},   {39, -85},
    {0, -85},    {-39, -85},  {-79, -85},  {-118, -85}, {-157, -85}, {-196, -81}, {-205, -47},
    {-210, -9},  {-214, 28},  {-185, 52},  {-150, 65},  {-113, 75},  {-75, 82},   {-39, 87}};

struct Placed {
    Vec2 at;
    float rotation;
};
const Placed kScrews[] = {{{-210, 111}, 50}, {{-175, 111}, 0},  {{-18, 111}, 190},
                          {{19, 111}, 90},   {{177, 111}, 300}, {{210, 111}, 60}};
const Vec2 kJunk[] = {{-270, 130}, {-180, 88}, {0, 88},     {100, 130},  {220, 172}, {240, 150},
                      {260, 78},   {302, 153}, {-305, -95}, {90, -150}, {270, -150}};

std::shared_ptr<Sprite> addSprite(Node* parent, const std::string& frame, const Vec2& at = {}, int z = 0) {
    auto sprite = GNUtils::createSpriteOrBlank(frame);
    sprite->setPosition(at);
    parent->addChild(sprite.get(), z);
    return sprite;
}

void play(const char* file) {
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile(file, SlotMachinePopup::kSoundVolume);
}

// The product of the scales from `node` up to (not including) `root`.
float scaleWithin(const Node* node, const Node* root) {
    float scale = 1;
    for (; node && node != root; node = node->parent()) scale *= node->scaleX();
    return scale;
}

} // namespace

// The loop is played by the shared sound player, not by a node of the popup, so it has to be
// stopped here when the popup goes away in mid-spin.
SlotMachinePopup::~SlotMachinePopup() {
    stopRollLoopSound();
    for (const auto& roll : _rolls)
        if (roll) roll->stopAnimations();
}

bool SlotMachinePopup::_initPopup() {
    _popupType = kPopupType;
    _size = Size(880, 636);
    _verticalOffset = -20;
    _popupScale = HardwareDetection::realWinSize().height / 768;
    if (HardwareDetection::platformType() == HardwareDetection::kPhone) {
        _verticalOffset = -26;
        _popupScale = 0.9f * HardwareDetection::PopUpScale();
    }
    _title.clear();
    if (!PopupController::init()) return false;
    _signLights.clear();
    _flightDuration = kFlightSeconds;
    return true;
}

void SlotMachinePopup::_buildMachine(const Look& look) {
    _machineNode = gn_vantic_allocator<Node>::wrap(Node::create());
    _contentRoot->addChild(_machineNode.get());
    _machineNode->setPosition(0, -60);
    Node* machine = _machineNode.get();

    auto window = addSprite(machine, "slot_bg_white.png");
    window->setScale(60, 25);
    window->setColour(Color3B(0, 0, 0));
    addSprite(machine, "slot_roll_bg_edge.png", {-255, 0});
    addSprite(machine, "slot_roll_bg_edge.png", {255, 0})->setScaleX(-1);
    addSprite(machine, "slot_roll_bg.png")->setScaleX(85);
    _reelWindow = addMaskedContainerWithMaskedRect(Rect(-290, -120, 580, 240));
    if (_reelWindow) {
        machine->addChild(_reelWindow.get());
        _reelWindow->setPosition(0, -20);
    }
    // The lights are made before the reels because each reel is handed its own lock light. z 1
    // keeps them above the body, which is added later at z 0.
    for (int i = 0; i < 3; ++i) {
        _lockLights[i] = _createLight(false);
        if (!_lockLights[i]) continue;
        machine->addChild(_lockLights[i].get(), 1);
        _lockLights[i]->setPosition(kReelX[i], kLockLightY);
    }

    _buildControls();
    // The outcome is fixed here, before the lever can be pulled; the pull only starts the reels.
    // With fewer than three prizes the remaining reels stay empty, which is why later loops test
    // each one.
    const std::vector<std::shared_ptr<SlotPrizeInfo>> prizes = _drawPrizes();
    for (int i = 0; i < 3 && i < int(prizes.size()); ++i) {
        _rolls[i] = _createRoll(prizes[i], _lockLights[i]);
        if (!_rolls[i] || !_reelWindow) continue;
        _reelWindow->addChild(_rolls[i].get());
        _rolls[i]->setPosition(kReelX[i], 0);
    }

    _leverBase = addSprite(machine, "slot_lever_base.png", {354, 0});
    auto frame = addSprite(machine, look.body);
    // One half picture is used twice: anchored at its right edge it reaches left from the centre,
    // and the copy mirrored by scaleX -1 reaches right.
    frame->setAnchorPoint(Vec2(1, 0.5f));
    frame = addSprite(machine, look.body);
    frame->setAnchorPoint(Vec2(1, 0.5f));
    frame->setScaleX(-1);
    for (const Placed& screw : kScrews) addSprite(machine, "slot_screw.png", screw.at)->setRotation(screw.rotation);
    for (int i = 0; i < int(std::size(kJunk)); ++i)
        addSprite(machine, GNUtils::sprintf("slot_junk_%d.png", i + 1), kJunk[i]);
    _lever = addSprite(machine, "slot_lever.png", {362, 40});
    _lever->setAnchorPoint(Vec2(0.5f, 0.13f));
    _lever->setRotation(18);
    // updateHandle works from this rest pose, so it is saved before the first call below, which
    // also moves the handle from the origin to the lever's tip.
    _leverRestPosition = _lever->position();
    _leverRestRotation = _lever->rotation();
    _leverHandle = addSprite(machine, "slot_lever_handle.png");

    _signNode = gn_vantic_allocator<Node>::wrap(Node::create());
    _contentRoot->addChild(_signNode.get());
    _signNode->setPosition(0, 200);
    _signBackgroundLeft = addSprite(_signNode.get(), look.signBackground);
    _signBackgroundRight = addSprite(_signNode.get(), look.signBackground);
    for (const auto& half : {_signBackgroundLeft, _signBackgroundRight}) {
        half->setAnchorPoint(Vec2(1, 0.5f));
        half->setColour(_signBackgroundDim);
    }
    _signBackgroundRight->setScaleX(-1);
    _signText = addSprite(_signNode.get(), look.signText);
    _signText->setColour(_signTextDim);
    for (const Vec2& at : kSignLightPositions) createSignLightAtPosition(at);
    updateHandle();
    after("turn_sign_on", 1.0f, [this](float) { turnSignOn(); });
}

void SlotMachinePopup::createSignLightAtPosition(const Vec2& position) {
    auto light = _createLight(true);
    if (!light || !_signNode) return;
    _signNode->addChild(light.get());
    light->setPosition(position);
    _signLights.push_back(light);
}

// --- sign and lights ------------------------------------------------------------------------------------------

void SlotMachinePopup::turnSignOn() {
    play("_slotmachine_power_on.aifc");
    for (const auto& sprite : {_signBackgroundLeft, _signBackgroundRight, _signText})
        sprite->run(act::tintTo(0.1f, Color3B::WHITE));
    for (const auto& light : _signLights) light->turnOnLight();
    after("start_sign_idle", 0.5f, [this](float) { startSignIdleAnimation(); });
}

void SlotMachinePopup::turnSignOff() {
    _signBackgroundLeft->run(act::tintTo(0.1f, _signBackgroundDim));
    _signBackgroundRight->run(act::tintTo(0.1f, _signBackgroundDim));
    _signText->run(act::tintTo(0.1f, _signTextDim));
    for (const auto& light : _signLights) light->turnOffLight();
}

void SlotMachinePopup::startSignIdleAnimation() {
    _idleBlinking = true;
    _chase = false;
    _frameCounter = 0;
    // Reached first when the sign has lit up, about 1.5 seconds after the build, and again when
    // the prizes wait. By then _pulled is set, so the second time doesn't allow another pull.
    if (!_pulled) _pullAllowed = true;
    play("_slotmachine_start_melody.aifc");
}

void SlotMachinePopup::update(float dt) {
    PopupController::update(dt);
    if (_chase) {
        if (++_frameCounter % kChaseStepFrames == 0) _patternPhase = (_patternPhase + 1) % 4;
        _applySignLightPattern();
    } else if (_idleBlinking) {
        // The chase can leave the phase at 2 or 3. Any phase but 0 goes back to 0 here, so idle
        // blinking settles into its two phases by itself.
        if (++_frameCounter % kIdleStepFrames == 0) _patternPhase = _patternPhase == 0 ? 1 : 0;
        _applySignLightPattern();
    }
    updateHandle();
}

// The chase lights every fourth light in turn; idle blinking alternates odd and even lights.
void SlotMachinePopup::_applySignLightPattern() {
    for (int i = 0; i < int(_signLights.size()); ++i) {
        // In the chase, phase 2 lights the indices 2, 6, 10 and so on. When idle, phase 0 lights
        // the even indices and any other phase the odd ones.
        const bool on = _chase ? i % 4 == _patternPhase : (i % 2 == 1) != (_patternPhase == 0);
        if (on)
            _signLights[i]->turnOnLight();
        else
            _signLights[i]->turnOffLight();
    }
}

// --- the spin -------------------------------------------------------------------------------------------------

void SlotMachinePopup::pullHandle() {
    play("_slotmachine_lever_pull.aifc");
    _pulled = true;
    _pullAllowed = false;
    _idleBlinking = false;
    _chase = true;
    _frameCounter = 0;
    _signText->run(act::forever(act::sequence({act::sineInOut(act::tintTo(0.15f, Color3B::WHITE)),
                                               act::sineInOut(act::tintTo(0.3f, Color3B(220, 220, 220)))})));
    handlePullAnimation();
    float added[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i)
        if (_rolls[i]) {
            _rolls[i]->startRolling();
            added[i] = _rolls[i]->addedSpinTime();
        }
    // A reel's extra spin time pushes back everything after it. With 0, 1.5 and 0 the reels are
    // told to stop at 2, 4 and 7.5 seconds and the prizes can be claimed at 8.5. The third reel's
    // extra time delays only the claim.
    const float t1 = added[0], t2 = added[1], t3 = added[2];
    stopRollLoopSound();
    _rollLoopSound =
        SoundPlayer::sharedPlayer()->playLoopingGlobalSoundWithFile("_slotmachine_3_slots_rolling.aifc", kReelLoopVolume);
    auto stopRoll = [this](int i) {
        return [this, i](float) {
            if (_rolls[i]) _rolls[i]->stopRolling();
        };
    };
    after("play_middle_melody", 0.4f, [this](float) { playMiddleMelody(); });
    after("stop_rolling_1", 2.0f, stopRoll(0));
    after("change_loop_sound_1", 2.7f, [this](float) { changeRollLoopSound1(); });
    after("stop_rolling_2", t1 + 4.0f, stopRoll(1));
    after("change_loop_sound_2", t1 + 4.7f, [this](float) { changeRollLoopSound2(); });
    after("stop_rolling_3", t1 + t2 + 6.0f, stopRoll(2));
    after("stop_loop_sound", t1 + t2 + 6.7f, [this](float) { stopRollLoopSound(); });
    after("delayed_prizes_can_be_claimed", t1 + t2 + t3 + 7.0f, [this](float) { prizesCanBeClaimed(); });
}

void SlotMachinePopup::handlePullAnimation() {
    stopActionsWithTag(kLeverActionTag);
    // Starts from the current phase, so a lever still moving doesn't jump. The tween reports its
    // value to updateTweenAction, and updateHandle turns the stored phase into a pose. Down, hold
    // and return take 0.9375 seconds together.
    Action* pull = act::sequence({act::sineInOut(act::tween(0.3125f, kLeverPhaseKey, _leverPhase, 1)),
                                  act::delay(0.125f), act::sineInOut(act::tween(0.5f, kLeverPhaseKey, 1, 0))});
    pull->setTag(kLeverActionTag);
    run(pull);
}

void SlotMachinePopup::updateTweenAction(float value, const std::string& key) {
    if (key == kLeverPhaseKey) _leverPhase = value;
}

void SlotMachinePopup::updateHandle() {
    if (!_lever || !_leverHandle || !_leverBase) return;
    const float p = _leverPhase;
    // b is 1 at both ends of the stroke and 0 halfway, where the lever is shortest. Phase 0 gives
    // rotation 18 and vertical scale 1, phase 0.5 gives 90 and 0.6, phase 1 gives 162 and 1.
    const float c = std::cos(std::fabs((p - 0.5f) * -2) * kPi / 2), b = 1 - c;
    const Vec2 at(_leverRestPosition.x - 4 * b, _leverRestPosition.y - 90 * p);
    const float rotation = _leverRestRotation + p * (180 - 2 * _leverRestRotation);
    const float scaleY = 0.6f + 0.4f * b;
    _lever->setPosition(at);
    _lever->setRotation(rotation);
    _lever->setScaleY(scaleY);
    _leverBase->setScale(1 - 0.01f * p, 1 + 0.02f * p);
    // The rotation counts clockwise from upright in degrees; a is the same direction as a
    // counterclockwise angle from the x axis in radians. At rest the length is 162 and the angle
    // 72 degrees, which puts the handle near (408, 194).
    const float length = scaleY * 154 + 8, a = -(rotation - 90) * kPi / 180;
    _leverHandle->setPosition(at.x + length * std::cos(a), at.y + length * std::sin(a));
}

void SlotMachinePopup::changeRollLoopSound1() {
    stopRollLoopSound();
    _rollLoopSound =
        SoundPlayer::sharedPlayer()->playLoopingGlobalSoundWithFile("_slotmachine_2_slots_rolling.aifc", kReelLoopVolume);
}

void SlotMachinePopup::changeRollLoopSound2() {
    stopRollLoopSound();
    _rollLoopSound =
        SoundPlayer::sharedPlayer()->playLoopingGlobalSoundWithFile("_slotmachine_1_slots_rolling.aifc", kReelLoopVolume);
}

// May be called with no loop playing. Each change of loop calls it first: overwriting the handle
// of a playing loop would leave nothing to stop it with.
void SlotMachinePopup::stopRollLoopSound() {
    if (_rollLoopSound) _rollLoopSound->stop();
    _rollLoopSound.reset();
}

void SlotMachinePopup::playMiddleMelody() {
    play("_slotmachine_middle_melody.aifc");
}

// --- the claim ------------------------------------------------------------------------------------------------

void SlotMachinePopup::prizesCanBeClaimed() {
    play("_slotmachine_end_melody.aifc");
    if (_signPulseStopsWhenPrizesWait()) _signText->stopAllActions();
    startSignIdleAnimation();
    _claimable = true;
    for (const auto& roll : _rolls)
        if (roll) roll->highlightPrize();
}

void SlotMachinePopup::claimPrizes() {
    _claimable = false;
    for (int i = 0; i < 3; ++i) {
        std::shared_ptr<SlotItem> item = _rolls[i] ? _rolls[i]->getAndPreparePrizeItemForTween() : nullptr;
        if (!item) continue;
        // Position and scale are measured while the symbol still hangs in its reel, since they
        // depend on its parents. The popup then takes it over at the same place and size, outside
        // the reel window's mask, and the shared pointer keeps it alive in between.
        const Vec2 start = toLocal(item->toWorld(Vec2()));
        const float scale = scaleWithin(item.get(), this);
        item->removeFromParent(false);
        addChild(item);
        item->setPosition(start);
        item->setScale(scale);
        const Vec2 end = endPositionForSlotItem(item);
        SlotItem* flying = item.get();
        item->run(act::sequence({act::delay(0.4f * float(i)), moveSequenceForSlotItemWithStartPosition(start, end),
                                 act::call([this, flying] { slotItemTweenCompleted(flying); })}));
    }
    // The third symbol starts 0.8 seconds after the first, so it lands last; the popup begins to
    // close 0.2 seconds after that.
    after("animate_out_slot_machine", _flightDuration + 0.8f + 0.2f, [this](float) { animateOut(); });
}

ActionInterval* SlotMachinePopup::moveSequenceForSlotItemWithStartPosition(const Vec2& start, const Vec2& end) const {
    // Both control points lie halfway across at the starting height, so the symbol sets off
    // sideways and then bends towards its target: from (0, 0) to (100, -200) the control is (50,
    // 0).
    const Vec2 control(start.x + (end.x - start.x) / 2, start.y);
    return act::sineIn(act::bezierTo(_flightDuration, control, control, end));
}

Vec2 SlotMachinePopup::endPositionForSlotItem(const std::shared_ptr<SlotItem>& item) const {
    const SlotPrizeInfo& prize = *item->prizeInfo();
    switch (prize.type) {
    case SlotPrizeTypeZombies: return toLocal(Vec2(HardwareDetection::realWinSize().width / 2, -200));
    case SlotPrizeTypeCash: return toLocal(cashPosition());
    case SlotPrizeTypePlutonium: return toLocal(plutoniumPosition());
    case SlotPrizeTypeMachinePart:
        return toLocal(prize.partId == 1   ? machinePart1Position()
                       : prize.partId == 2 ? machinePart2Position()
                                           : machinePart3Position());
    default: return Vec2();
    }
}

void SlotMachinePopup::slotItemTweenCompleted(SlotItem* item) {
    play("_squeezer_part_tween_complete.aifc");
    // The prize goes first: removing the item may destroy it, together with the prize pointer that
    // is passed here by reference.
    _giveBackPrize(item->prizeInfo());
    item->removeFromParent();
}

void SlotMachinePopup::_giveBackPrize(const std::shared_ptr<SlotPrizeInfo>& prize) {
    // The search compares pointers, not contents, so two equal cash prizes stay apart. Each is
    // given back once: a second call, or one for a zombie prize, finds nothing and returns.
    const auto hidden = std::find(_hiddenPrizes.begin(), _hiddenPrizes.end(), prize);
    if (hidden == _hiddenPrizes.end()) return;
    _hiddenPrizes.erase(hidden);
    switch (prize->type) {
    case SlotPrizeTypeCash: applyDelayedCash(prize->amount); break;
    case SlotPrizeTypePlutonium: applyDelayedPlutonium(prize->amount); break;
    case SlotPrizeTypeMachinePart: applyDelayedMachinePart(prize->amount, MachinePartIds(prize->partId)); break;
    default: break;
    }
}

// Closed during the spin, the flights or before the pull: the symbols that never landed give their prizes back now,
// while the counters are still linked. Left hidden, they would show less than the player owns until the host's
// scene is built again.
void SlotMachinePopup::animateOutComplete() {
    while (!_hiddenPrizes.empty()) {
        // This has to be a copy. _giveBackPrize takes a reference and erases the element before it
        // reads the prize, so a reference to the front would be left dangling. Each round removes
        // one prize, which ends the loop.
        const std::shared_ptr<SlotPrizeInfo> prize = _hiddenPrizes.front();
        _giveBackPrize(prize);
    }
    PopupController::animateOutComplete();
}

// --- the grant ------------------------------------------------------------------------------------------------

void SlotMachinePopup::addDelayedPrize(const std::shared_ptr<SlotPrizeInfo>& prize) {
    if (!prize) return;
    auto data = GameData::sharedData();
    switch (prize->type) {
    case SlotPrizeTypeZombies:
        if (auto zombie = ZombieInfoForProducts::infoWithZombieId(ZombieIds(prize->zombieId)))
            data->addZombieToStorageWithZombieInfo(ZombieInfoForGameplay::createWithZombieTemplate(zombie->actorTemplate),
                                                   prize->amount);
        break;
    case SlotPrizeTypeCash:
        data->addCashWithAmount(prize->amount, false);
        addDelayedCash(prize->amount);
        _hiddenPrizes.push_back(prize);
        break;
    case SlotPrizeTypePlutonium:
        data->addPremiumCurrencyWithAmount(prize->amount);
        addDelayedPlutonium(prize->amount);
        _hiddenPrizes.push_back(prize);
        break;
    case SlotPrizeTypeMachinePart:
        data->addMachinePartWithId(MachinePartIds(prize->partId), prize->amount);
        addDelayedMachinePart(prize->amount, MachinePartIds(prize->partId));
        _hiddenPrizes.push_back(prize);
        break;
    default: break;
    }
}

void SlotMachinePopup::_grantPrizes() {
    if (_prizesGranted) return;
    _prizesGranted = true;
    int plutonium = 0;
    for (const auto& roll : _rolls) {
        if (!roll) continue;
        const std::shared_ptr<SlotPrizeInfo> prize = roll->getPrizeInfo();
        addDelayedPrize(prize);
        // Summed over the reels so that a spin is reported once: 5 and 10 give one call with 15,
        // and no plutonium gives no call.
        if (prize && prize->type == SlotPrizeTypePlutonium) plutonium += prize->amount;
    }
    if (plutonium > 0) AnalyticsHelper::trackEarnedPlutoniumFromSlotMachine(plutonium);
}

void SlotMachinePopup::_showFirstConversation(const char* tutorialId, int conversationId) {
    auto data = GameData::sharedData();
    // Without a tutorial layer nothing is marked as completed, so the conversation can still be
    // shown another time.
    if (!_tutorialLayer || data->isTutorialCompleted(tutorialId)) return;
    data->updateTutorialAsCompleted(tutorialId);
    _tutorialLayer->showConversationWithId(conversationId);
}
