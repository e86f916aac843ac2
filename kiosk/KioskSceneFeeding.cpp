// Taps on machines: the boost and use-boss offers, feeding one stored zombie a tap, bosses and their bubbles.
#include "kiosk/KioskScene.h"

#include "app/GameSettings.h"
#include "app/GNUtils.h"
#include "app/SceneChanger.h"
#include "app/SceneIds.h"
#include "app/SoundPlayer.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "app/TimerController.h"
#include "content/MachineInfo.h"
#include "content/ZombieInfoForProducts.h"
#include "engine/actions/Actions.h"
#include "engine/io/KeyValueStore.h"
#include "engine/nodes/Sprite.h"
#include "frontend/TutorialLayer.h"
#include "kiosk/ZombieMachine.h"
#include "kiosk/detail/KioskObjectNodes.h"
#include "kiosk/detail/KioskSwitches.h"
#include "services/AdjustHelper.h"
#include "services/AnalyticsHelper.h"
#include "state/GameData.h"
#include "state/GameDataForKiosk.h"
#include "state/GameDataForMachine.h"
#include "state/StoredZombiesDataObject.h"
#include "worldmap/WorldMap.h"

using kiosk_detail::uniformDraw;

namespace {

namespace act = engine::act;

// A batch closer to its end than this is not worth a boost.
int boostThresholdSeconds(const MachineInfo& info) {
    // Callers compare strictly, so a batch with exactly this many seconds left gets no offer.
    return info.turboThreshold;
}

// One draw picks among three clips by thirds: 0.2 plays the first, 0.5 the second and 0.8 the
// third.
void playCounterSound() {
    const float r = uniformDraw();
    const char* sound = r < 0.33f   ? "results_zombie_counter_01.aifc"
                        : r < 0.66f ? "results_zombie_counter_02.aifc"
                                    : "results_zombie_counter_03.aifc";
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile(sound, 1);
}

// Shared by the two bubbles that have no English picture to show. Callers test the result for null
// before using it.
std::shared_ptr<TextContainer> bubbleText(const char* key) {
    const bool japanese = GameSettings::sharedSettings()->savedLanguage() == "ja";
    return TextContainer::create(TextManager::sharedManager()->localizedStringForKey(key), TextStyles(8),
                                 japanese ? 0.35f : 0.38f, true, japanese ? 220.0f : 180.0f, 0,
                                 engine::TextHAlign::Center, engine::TextVAlign::Center);
}

} // namespace

// A tap ends in at most one outcome, tried in order: a boost offer for a running batch, the boss
// offer, one zombie fed, a forced start of a full machine, or the "no zombies" bubble. Each branch
// that acts returns, so no second zombie goes in on the same tap.
void KioskScene::machineClicked(const std::shared_ptr<ZombieMachine>& machine) {
    if (!machine || _machineUpgradeIntroMode) return;
    const MachineIds id = machine->machineId();
    const engine::Vec2 popupPoint = machine->toWorld(engine::Vec2(0, 100));
    // A running machine never takes zombies from a tap: every path in this block returns, whether
    // or not the boost popup opens.
    if (machine->isMachineRunning()) {
        if (machine->startCooldown() > 0) return;
        const auto& record = machine->machineData();
        if (!record || record->isBoosted) return;
        auto info = MachineInfo::infoWithMachineId(id, record->productLevel, record->speedLevel);
        // Time left is the batch length minus the time since its start. With a 600 second batch
        // begun 540 seconds ago, 60 are left; a threshold of 60 gives no popup, one of 59 does.
        const double left = info->productionSeconds - (TimerController::currentTimeStamp() - record->productionStartTime);
        if (left > boostThresholdSeconds(*info)) {
            openTurboPopupForMachine(id, popupPoint);
            _boostHintEnabled = false;
        }
        return;
    }

    auto data = GameData::sharedData();
    // Only the list is copied. The entries are shared pointers, so their counts still change with
    // the storage.
    const auto stored = data->getKioskInfo()->storedZombies; // a copy: feeding changes the storage
    if (!machine->hasAllNeededZombies(stored)) {
        bool hasBoss = false;
        // An entry with a count of 0 is passed over, so hasBoss needs at least one allowed special
        // zombie really in store.
        for (const auto& entry : stored)
            if (entry->zombieCount >= 1 && machine->isAllowedSpecialZombie(ZombieIds(entry->zombieId))) {
                hasBoss = true;
                break;
            }
        // Once the boss is unlocked the popup opens even when none is stored; hasBoss only tells
        // it which case this is. Returning here means that no ordinary zombie is fed by this tap.
        if (machine->isBossZombieUnlocked()) {
            openUseBossPopupForMachine(id, popupPoint, hasBoss);
            return;
        }
    }
    // Feeds the first entry, in storage order, that the machine accepts. The answer of
    // addZombieWithId alone decides, and a refusal just moves on to the next entry.
    for (const auto& entry : stored) {
        const ZombieIds zombie = ZombieIds(entry->zombieId);
        if (!machine->addZombieWithId(zombie)) continue;
        zombieWentIntoMachine(machine, zombie, false);
        return;
    }
    // Reached only when no stored zombie was accepted. The message does not look at whether the
    // machine runs, so it can be shown before the start is forced. This path skips
    // zombieWentIntoMachine, so it sends none of its tracking events.
    if (machine->isMachineFull()) {
        showProductionStartedMessageWithMachine(machine);
        machine->forceStartMachineProduction();
    } else {
        showNoZombiesMessageWithMachine(machine);
    }
}

// What follows a stored zombie that a machine took: the list, the ghosts, a sound, the other machines' bars and
// the bubble of a machine that now runs or only filled a slot. Only a tap's start counts for attribution; a boss
// also refreshes the other machines' looks.
void KioskScene::zombieWentIntoMachine(const std::shared_ptr<ZombieMachine>& machine, ZombieIds zombie, bool boss) {
    removeZombieFromListWithId(zombie);
    updateMissionGhostValues();
    playCounterSound();
    // The list just lost a zombie the other machines may have counted on, so their labels are
    // refreshed. The fed machine is left out.
    for (const auto& other : _machines) {
        if (other == machine) continue;
        other->updateCapacityLabel(ZombieIdNone);
        if (boss) other->updateAppearance();
    }
    // A tap gets here only with a machine that was idle before, so if it runs now, this zombie
    // started the batch. If it is still idle, a slot was filled and the "+1" bubble is enough.
    if (!machine->isMachineRunning()) {
        showZombieAddedMessageWithMachine(machine, zombie);
        return;
    }
    if (boss) {
        showProductionStartedMessageWithMachine(machine);
        return;
    }
    auto& store = engine::KeyValueStore::shared();
    // The stored flag limits the first event to one sending for as long as the store keeps it. The
    // first start sends both events, each later one only the second.
    if (!store.getBool("w3ge8t")) {
        store.setBool("w3ge8t", true);
        AdjustHelper::sharedHelper()->trackEvent("w3ge8t");
    }
    AdjustHelper::sharedHelper()->trackEvent("a8vs5q");
    showProductionStartedMessageWithMachine(machine);
}

// Puts a stored boss into the machine or, when there is none, leaves for the world map at the
// theme where that boss belongs. An unknown machine id does nothing.
void KioskScene::addBossZombieToMachine(MachineIds id) {
    auto machine = machineWithId(id);
    if (!machine) return;
    std::shared_ptr<StoredZombiesDataObject> boss;
    // There is no break, so with several matching entries the last one is used.
    for (const auto& entry : GameData::sharedData()->getKioskInfo()->storedZombies)
        if (entry->zombieCount > 0 && machine->isAllowedSpecialZombie(ZombieIds(entry->zombieId))) boss = entry;
    if (!boss) {
        leftScene();
        WorldMap::setLastWorldTheme(int(machine->getBossZombieTheme()), true);
        SceneChanger::sharedChanger()->changeScene(SceneIdWorldMap);
    } else {
        const ZombieIds zombie = ZombieIds(boss->zombieId);
        // If the machine refuses the boss, nothing is taken off the list and no bubble appears.
        if (machine->addZombieWithId(zombie)) zombieWentIntoMachine(machine, zombie, true);
    }
    // Also covers the machine that was fed, which zombieWentIntoMachine leaves out of its own
    // refresh.
    for (const auto& each : _machines) each->updateAppearance();
}

// Scrolls to the first bought machine that uses the boss in bossZombieToShow and still lacks
// zombies, and makes it the finger's target.
void KioskScene::scrollToBossZombieMachine() {
    auto data = GameData::sharedData();
    // While the lesson is unfinished or boss usage mode is on, the call puts itself off by half a
    // second and tries again, leaving bossZombieToShow untouched for the later attempt.
    if (!data->isTutorialCompleted("jjdibdsf42") || _bossUsageMode) {
        run(act::sequence({act::delay(0.5f), act::call([this] { scrollToBossZombieMachine(); })}));
        return;
    }
    auto kiosk = data->getKioskInfo();
    int stop = -1;
    for (const auto& record : data->machineDataArray()) {
        if (!record || record->specialZombieId != kiosk->bossZombieToShow) continue;
        auto machine = machineWithId(MachineIds(record->machineId));
        if (!machine || !record->isBought || machine->hasAllNeededZombies(kiosk->storedZombies)) continue;
        _fingerTarget = machine;
        stop = rowNumberWithMachineId(MachineIds(record->machineId)); // 16 and 17 trade places, 40 is in row 13
        break;
    }
    // A stop of -1 means no machine qualified, so the view stays put. The request is cleared below
    // in either case, so it is served at most once.
    if (stop >= 0) tweenBgToOffset(stop, false);
    kiosk->bossZombieToShow = 0;
}

void KioskScene::showNoZombiesMessageWithMachine(const std::shared_ptr<ZombieMachine>& machine) {
    // One such bubble at a time: the flag goes up here and comes down in removeNoMoreZombiesText,
    // so quick taps on empty machines do not pile up sounds and bubbles.
    if (_noZombiesBubbleShown || !_messageLayer) return;
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("no_zombies_for_machine_02.aifc", 0.3f);
    _noZombiesBubbleShown = true;
    std::shared_ptr<engine::Node> bubble;
    if (TextManager::sharedManager()->isEnglish()) {
        bubble = GNUtils::createSprite("no_zombies_text.png");
    } else if (auto text = bubbleText("TEXT_KIOSK_OUT_OF_ZOMBIES")) {
        GNUtils::setCascadeOpacityEnabledForAllChildren(text, true);
        bubble = text;
    }
    if (!bubble) {
        // No bubble means no closing callback, so the flag must be lowered here or the message
        // would stay blocked.
        _noZombiesBubbleShown = false;
        return;
    }
    _messageLayer->addChild(bubble.get());
    // The point is converted from the machine's space to the world and then to the message layer,
    // because the bubble is a child of that layer and not of the machine.
    bubble->setPosition(_messageLayer->toLocal(machine->toWorld(engine::Vec2(0, 60))));
    bubble->setScale(0.5f);
    bubble->setOpacity(0);
    // The callback holds a plain pointer: a shared one captured by an action running on the bubble
    // would keep the bubble alive as long as that action exists.
    engine::Node* raw = bubble.get();
    // The pop-in lasts 0.3 seconds, set by its longest part (0.1 + 0.2 of scaling). With the 0.4
    // wait and 0.2 fade the flag is down again after about 0.9 seconds.
    bubble->run(act::sequence(
        {act::together({act::sequence({act::sineOut(act::scaleTo(0.1f, 1.1f)), act::sineIn(act::scaleTo(0.2f, 1.0f))}),
                        act::fadeTo(0.1f, 255), act::sineOut(act::moveBy(0.2f, {0, 60}))}),
         act::delay(0.4f), act::sineIn(act::fadeTo(0.2f, 0)), act::call([this, raw] { removeNoMoreZombiesText(raw); })}));
}

void KioskScene::removeNoMoreZombiesText(engine::Node* bubble) {
    if (bubble) bubble->removeFromParent();
    _noZombiesBubbleShown = false;
}

void KioskScene::showProductionStartedMessageWithMachine(const std::shared_ptr<ZombieMachine>& machine) {
    // The second half of the zombie-usage lesson lasts until its first product: the batch it asked for starts here.
    if (_zombieUsagePart2) {
        _zombieUsageProductionStarted = true;
        if (_tutorialLayer) {
            _tutorialLayer->showBlackBars(false);
            _tutorialLayer->taskCompleted(TaskId(12));
        }
        disableUITouching();
        AnalyticsHelper::trackTutorialTaskEventWithTutorialId(TutorialIds(3), 1);
    }
    // This check must stay below the lesson steps: without a message layer or in the clean view
    // the bubble is dropped, yet the lesson still has to move on.
    if (!_messageLayer || kiosk_detail::cleanView()) return;
    const bool english = TextManager::sharedManager()->isEnglish();
    std::shared_ptr<engine::Node> bubble;
    if (english) {
        bubble = GNUtils::createSprite("production_started_2.png");
    } else if (auto text = bubbleText("TEXT_KIOSK_PRODUCTION_STARTED")) {
        // The icon is attached before the opacity cascade is switched on, so that it fades
        // together with the text. Its order of -1 puts it behind the text.
        if (auto icon = GNUtils::createSprite("production_started_icon.png", {0, -32})) text->addChild(icon.get(), -1);
        GNUtils::setCascadeOpacityEnabledForAllChildren(text, true);
        bubble = text;
    }
    if (!bubble) return;
    _messageLayer->addChild(bubble.get());
    bubble->setPosition(_messageLayer->toLocal(machine->toWorld(engine::Vec2(0, 50))));
    bubble->setScale(0.5f);
    bubble->setOpacity(0);
    // The bubble lives about 2.6 seconds (0.4 in, 2 waiting, 0.2 out) and removes itself. No flag
    // guards it, so bubbles of several machines can be up together.
    bubble->run(act::sequence(
        {act::together({act::sequence({act::sineOut(act::scaleTo(0.2f, 1.0f)), act::sineIn(act::scaleTo(0.2f, 1.0f))}),
                        act::fadeTo(0.1f, 255), act::sineOut(act::moveBy(0.4f, {0, english ? 70.0f : 78.0f}))}),
         act::delay(2), act::sineIn(act::fadeTo(0.2f, 0)), act::removeSelf()}));
}

void KioskScene::showZombieAddedMessageWithMachine(const std::shared_ptr<ZombieMachine>& machine, ZombieIds zombie) {
    // Done ahead of the early return, so the lesson's finger goes away even when no bubble is
    // drawn.
    if (_zombieUsagePart2 && _tutorialLayer) _tutorialLayer->hideUiFinger();
    if (!_messageLayer || kiosk_detail::cleanView()) return;
    auto holder = GNUtils::createSprite("empty_general_hud.png", {0, 0}, 1, {0, 0});
    if (!holder) return;
    _messageLayer->addChild(holder.get());
    holder->setPosition(_messageLayer->toLocal(machine->toWorld(engine::Vec2(0, 80))));
    holder->setScale(0.5f);
    // The holder stays at opacity 0 throughout; it only carries the scaling and the rise. That is
    // why the head and the "+1" fade by their own actions.
    holder->setOpacity(0);
    std::shared_ptr<engine::Sprite> head;
    if (auto info = ZombieInfoForProducts::infoWithZombieId(zombie)) head = GNUtils::createSprite(info->headFrame, {-24, 0});
    // The head is null when the zombie has no product info; the loop skips it and the "+1" still
    // shows.
    for (const auto& child : {head, GNUtils::createSprite("plus_one_text.png", {24, 0})}) {
        if (!child) continue;
        holder->addChild(child.get());
        child->run(act::sequence({act::delay(0.3f), act::sineIn(act::fadeTo(0.1f, 0))}));
    }
    // The rise takes 0.4 seconds, the same as the children's 0.3 wait plus 0.1 fade, so they have
    // vanished just as the holder removes itself.
    holder->run(act::sequence({act::together({act::sineOut(act::scaleTo(0.1f, 1.0f)), act::sineIn(act::moveBy(0.4f, {0, 100}))}),
                               act::removeSelf()}));
}
