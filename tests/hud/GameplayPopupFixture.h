/*
 * Prepares the shared game state, builds gameplay popups from it and records what they announce.
 * The static helpers write to the GameState and GameData singletons, and pause() and end() then
 * create a popup that reads them, so the state must be set before the popup is made. Events come
 * back through listeners into one list, which take() empties and count() only searches. A
 * plutonium event is also credited to the player, so the balance moves as a popup plays out.
 * Because hunt() adds to the lists, a test that builds several popups clears them in between.
 */
#pragma once

// A gameplay popup over a running scene, with the player's progress and the hunt's caught list as a test sets
// them, the popup's events recorded in order, and the pictures of its screens registered at their art's sizes.

#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/HardwareDetection.h"
#include "content/ZombieInfoForGameplay.h"
#include "engine/director/Director.h"
#include "engine/nodes/FrameCache.h"
#include "engine/nodes/Scene.h"
#include "engine/testkit/Harness.h"
#include "hud/GameplayPopup.h"
#include "hud/PlutoniumProgressBar.h"
#include "hud/ZombieSprite.h"
#include "levels/LevelInfo.h"
#include "state/GameData.h"
#include "state/GameDataForDroids.h"
#include "state/GameDataForGeneralInfo.h"
#include "state/GameDataForKiosk.h"
#include "state/StoredZombiesDataObject.h"
#include "ui/ButtonGraphics.h"
#include "ui/TouchPointInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace popup_test {

constexpr int kSwampLevel = 2;
constexpr int kSwampBossLevel = 209;
constexpr int kTutorialEndLevel = 187;
// Zombie ids and the player level at which the kiosk takes them.
constexpr int kYellowZombie = 101; // from the start
// Above the level 10 that PopupWorld gives the player, so the kiosk does not take it and it stays
// locked.
constexpr int kLateZombie = 125;   // level 81

// The popup's world: register after the harness exists.
class PopupWorld {
public:
    // Pictures are registered first, then the scene starts, then the listeners and the player's
    // progress are set; a popup can be built as soon as this returns.
    PopupWorld() {
        struct Picture {
            const char* name;
            float w, h;
        };
        // Only names and sizes are given, no image files. The sizes matter: tests derive scales
        // from them, such as the band's and the bar slice's width of 10, so changing one changes
        // expected numbers.
        static const Picture kPictures[] = {
            {"gameplay_popup_bg.png", 10, 10},
            {"empty_general_hud.png", 2, 2},
            {"gameplay_end_zombie_shadow.png", 64, 18},
            {"zombie_end_screen_1_1.png", 56, 96},
            {"zombie_end_screen_1_1_white.png", 56, 96},
            {"zombie_end_screen_25.png", 70, 110},
            {"zombie_end_screen_25_white.png", 70, 110},
            {"gameplay_end_zombie_bg_border.png", 24, 52},
            {"gameplay_end_zombie_bg_slice.png", 10, 52},
            {"gameplay_end_plutonium.png", 44, 44},
            {"gameplay_end_zombie_icon_empty.png", 30, 30},
            {"gameplay_end_zombie_icon.png", 30, 30},
            {"gameplay_end_plutonium_shine.png", 90, 90},
            {"zombie_list_zombie_count_bg.png", 40, 40},
            {"gameplay_ending_title_1.png", 330, 80},
            {"gameplay_ending_title_2.png", 280, 80},
            {"gameplay_end_boss_text_1.png", 220, 80},
            {"gameplay_end_boss_text_2.png", 180, 80},
            {"gameplay_big_icon_glow.png", 260, 260},
            {"gameplay_end_no_boss_icon.png", 130, 130},
            {"gameplay_end_no_boss_text_1.png", 200, 70},
            {"gameplay_end_no_boss_text_2.png", 200, 70},
            {"gameplay_end_no_boss_text_3.png", 300, 60},
            {"gameplay_end_no_zombies_icon.png", 130, 130},
            {"gameplay_end_no_zombies_text_1.png", 220, 70},
            {"gameplay_end_no_zombies_text_2.png", 240, 70},
            {"gameplay_end_no_zombies_text_3.png", 300, 60},
            {"gameplay_end_rank_up_text.png", 360, 90},
            {"rank_badge_wood.png", 70, 70},
            {"rank_badge_metal.png", 70, 70},
            {"rank_badge_gold.png", 70, 70},
            {"rank_badge_black.png", 70, 70},
            {"rank_reward_icon_stalker.png", 64, 64},
            {"premium_amount_icon_currency.png", 36, 36},
            {"reward_star_particle.png", 16, 16},
            {"video_ad_icon.png", 80, 80},
            {"big_icon_glow.png", 160, 160},
        };
        for (const auto& picture : kPictures)
            engine::FrameCache::shared().registerFrame(picture.name, engine::Size(picture.w, picture.h));
        for (int rank = 1; rank <= 19; ++rank)
            engine::FrameCache::shared().registerFrame("rank_badge_" + std::to_string(rank) + ".png", engine::Size(50, 50));
        scene = engine::Scene::create();
        engine::Director::shared().start(scene);
        for (const char* name : {"GAMEPLAY_POPUP_LEAVE_TO_MAP", "GAMEPLAY_POPUP_LEAVE_TO_MENU",
                                 "GAMEPLAY_POPUP_LEAVE_TO_KIOSK", "GAMEPLAY_POPUP_RETRY_LEVEL", "UNPAUSE_BUTTON_PRESSED",
                                 "GAMEPLAY_POPUP_ANIMATED_OUT", "START_PLUTONIUM_TWEEN", "PLUTONIUM_EARNED",
                                 "DOUBLE_ZOMBIE_VIDEO_WATCHED"}) {
            // Each listener captures its own copy of this string, since it is called long after
            // the loop has ended.
            const std::string event = name;
            // The handles are kept in a member next to the list they fill. The callbacks hold this
            // object's address, so a PopupWorld must not be copied or moved once built.
            listeners.push_back(
                GNUtils::addCustomEventListenerCallWithVoid(event, [this, event] { heard.push_back(event); }));
        }
        // Credited as the hunt scene credits it.
        listeners.push_back(GNUtils::addCustomEventListenerCallWithEventCustom(
            "ADD_ONE_PLUTONIUM_TO_PLAYER", [this](engine::CustomEvent* event) {
                // The event carries a pointer to an int, read here while the event is being
                // handled and not kept.
                const int amount = *static_cast<const int*>(event->userData());
                // Recorded with its amount, so one plutonium becomes "plutonium 1", the exact text
                // a test has to count.
                heard.push_back("plutonium " + std::to_string(amount));
                GameData::sharedData()->addPremiumCurrencyWithAmount(amount);
            }));

        auto data = GameData::sharedData();
        // Lies between the two test zombies: the yellow one is taken from the start, the late one
        // only at level 81.
        data->setPlayerLevel(10);
        data->updateTutorialAsCompleted("jjdibdsf7");
        // No droid has found zombies yet.
        data->getDroidData()[0]->hasFoundZombies = false;
        GameState::sharedState()->caughtZombies.clear();
        GameState::sharedState()->spawnedZombies.clear();
    }

    // All zombies come from the same template. Only kLateZombie gets pictures of its own, so other
    // ids, such as 132, differ in nothing but the id.
    static std::shared_ptr<ZombieInfoForGameplay> zombie(int id) {
        auto info = ZombieInfoForGameplay::createWithZombieTemplate(ActorTemplates(2));
        if (id == kLateZombie) {
            info->endScreenSpriteName = "zombie_end_screen_25.png";
            info->endScreenWhiteSpriteName = "zombie_end_screen_25_white.png";
        }
        info->setZombieId(ZombieIds(id));
        return info;
    }
    // The hunt's zombies: the caught ones, then those that got away.
    static void hunt(const std::vector<int>& caught, int escaped = 0) {
        auto state = GameState::sharedState();
        for (const int id : caught) {
            auto info = zombie(id);
            state->spawnedZombies.push_back(info);
            // The same object goes into both lists, so a caught zombie is also a spawned one and
            // the two lists differ only by those that escaped.
            state->caughtZombies.push_back(info);
        }
        // Those that escape are always yellow; a test that needs another id pushes it onto
        // spawnedZombies itself.
        for (int i = 0; i < escaped; ++i) state->spawnedZombies.push_back(zombie(kYellowZombie));
    }
    // Replaces the kiosk's contents with a single entry of yellow zombies.
    static void stored(int count) {
        auto kiosk = GameData::sharedData()->getKioskInfo();
        kiosk->storedZombies.clear();
        // For zero or less the kiosk stays empty, with no entry of count 0 in it.
        if (count < 1) return;
        auto entry = std::make_shared<StoredZombiesDataObject>();
        entry->zombieId = kYellowZombie;
        entry->zombieCount = count;
        kiosk->storedZombies.push_back(entry);
    }
    // Sets the balance to exactly this amount by removing all there is and adding anew: with 20
    // held, an amount of 3 removes 20 and then adds 3.
    static void plutonium(int amount) {
        auto data = GameData::sharedData();
        data->removePremiumCurrencyWithAmount(data->currentPremiumCurrencyAmount(), false);
        data->addPremiumCurrencyWithAmount(amount);
    }

    std::shared_ptr<GameplayPopup> pause(int level = kSwampLevel) {
        GameState::sharedState()->currentLevelNumber = level;
        return added(GameplayPopup::createWithGameplayPopupType(GameplayPopupTypePause, nullptr));
    }
    std::shared_ptr<GameplayPopup> end(int level, GameplayPopupTypes type = GameplayPopupTypeLevelEnd) {
        // Written before the popup is built and with the number its LevelInfo is looked up by, so
        // the two agree on the level.
        GameState::sharedState()->currentLevelNumber = level;
        auto popup = GameplayPopup::createWithGameplayPopupType(type, LevelInfo::levelInfoForLevelNumber(LevelNumbers(level)),
                                                                nullptr, nullptr);
        return added(popup);
    }
    // A popup that could not be created is reported as a failure but still returned as null, so a
    // caller that goes on to use it should assert first. The order of 1 puts it above children
    // added at 0 or below, such as a dimming layer.
    std::shared_ptr<GameplayPopup> added(const std::shared_ptr<GameplayPopup>& popup) {
        EXPECT_TRUE(popup);
        if (popup) scene->addChild(popup.get(), 1);
        return popup;
    }

    // The events heard since the last look.
    std::vector<std::string> take() {
        std::vector<std::string> events;
        // Swapping hands over the events in the order heard and leaves the list empty for the next
        // look.
        events.swap(heard);
        return events;
    }
    // Counts exact matches since the last take() and leaves the list as it is, so several counts
    // can follow one another.
    int count(const std::string& event) const {
        int found = 0;
        for (const auto& name : heard) found += name == event;
        return found;
    }

    engine::Scene* scene = nullptr;
    std::vector<EventListenerHandle> listeners;
    std::vector<std::string> heard;
};

// The point of a node's origin on the window.
inline engine::Vec2 onWindow(const engine::Node* node) { return node->toWorld(engine::Vec2(0, 0)); }

} // namespace popup_test
