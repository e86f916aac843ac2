/*
 * Builds the list of sound file names for a scene. Fixed groups for menu, kiosk and map are
 * constants, while the hunt's list is put together on each call from written-out names and
 * numbered series. soundPreloadList picks the groups by scene and appends them in a fixed order,
 * which becomes the order of the result. Nothing is loaded or checked here, and names occurring
 * twice would stay twice.
 */
#include "app/SoundPreloadLists.h"

#include "app/GNUtils.h"
#include "app/SceneIds.h"
#include "levels/WorldThemes.h"

namespace {

using Names = std::vector<std::string>;

// Copies the group to the end, so earlier entries keep their order. The group must not be the list
// itself, because a vector's insert may not take a range from the vector it grows. The const
// reference also lets callers pass a braced list directly.
void append(Names& list, const Names& group) {
    list.insert(list.end(), group.begin(), group.end());
}

// "prefix01.aifc" to "prefixNN.aifc".
void appendNumbered(Names& list, const char* prefix, int last) {
    // Numbers start at 1 and are padded to two digits, so "mud_gulb_" with 10 gives
    // mud_gulb_01.aifc to mud_gulb_10.aifc; a last below 1 adds nothing. Names with another ending
    // or padding, such as wpn_tesla_shock_1.ogg or env_snow_owl_001.aifc, do not fit this pattern
    // and have to be written out.
    for (int i = 1; i <= last; ++i)
        list.push_back(GNUtils::sprintf("%s%02d.aifc", prefix, i));
}

// Like the two groups below, this is built during the program's static initialisation, so
// soundPreloadList must not be called from a static initialiser in another source file, where the
// groups may still be empty.
const Names kMenuSounds = {
    "menu_popup_open-1.aifc",  "menu_popup_close-1.aifc", "menu_select.aifc",
    "menu_upgrade-1.aifc",     "menu_purchase.aifc",      "menu_purchase_nocredit.aifc",
    "menu_upgrade-turbo.aifc", "plutonium_purchase.aifc", "tutorial_bubble_show_02.aifc",
};

// Follows the menu group in the kiosk's list, which makes 9 + 29 = 38 names.
const Names kKioskSounds = {
    "cashreg_counter_roll.aifc",
    "cashreg_counter_roll_end.aifc",
    "item_arrive_01.aifc",
    "kiosk_customer_move_01.aifc",
    "kiosk_customer_leave_01.aifc",
    "vehicle_honk_01.aifc",
    "vehicle_honk_02.aifc",
    "vehicle_honk_03.aifc",
    "cashreg_counter_lever.aifc",
    "cashreg_counter_bell.aifc",
    "item_ready_01.aifc",
    "item_ready_02.aifc",
    "item_ready_03.aifc",
    "juice_squeezer_build.aifc",
    "juice_squeeze_01-1.aifc",
    "juice_squeeze_01-2.aifc",
    "juice_squeeze_02-1.aifc",
    "juice_squeeze_02-2.aifc",
    "juice_squeeze_03-1.aifc",
    "juice_squeeze_03-2.aifc",
    "juice_squeeze_04-1.aifc",
    "juice_squeeze_04-2.aifc",
    "level_up_main.aifc",
    "level_up_items.aifc",
    "results_zombie_counter_01.aifc",
    "no_zombies_for_machine_02.aifc",
    "results_zombie_counter_02.aifc",
    "results_zombie_counter_03.aifc",
    "amb_juice_lab.ogg",
};

// The world map's list is the 9 menu names followed by these 6.
const Names kMapSounds = {
    "zombies_found_01.aifc", "droid_scanner_01.aifc", "droid_chatter_01.aifc",
    "droid_chatter_02.aifc", "droid_chatter_03.aifc", "droid_chatter_04.aifc",
};

// Returns a new list on each call, the same each time, since nothing here depends on the world;
// what differs between worlds belongs in worldExtras.
Names huntSounds() {
    Names list;
    // The second argument is the highest number, not a count of extra files: 7 gives 01 to 07.
    // Raising it adds a name to the list, so a file with that number has to exist.
    appendNumbered(list, "vo_zombie_idle_", 7);
    list.push_back("vo_zombie_snore_01.aifc");
    appendNumbered(list, "vo_zombie_scared_", 4);
    appendNumbered(list, "vo_zombie_eat_", 6);
    append(list, {"vo_zombie_eat_burb.aifc", "vo_zombie_laugh_yellow_01.aifc", "vo_zombie_laugh_blue_01.aifc",
                  "vo_zombie_laugh_green_01.aifc", "vo_zombie_laugh_pink_01.aifc", "vo_zombie_laugh_white_01.aifc"});
    // These names carry gaps, suffixes or single numbers, so they are listed one by one instead of
    // through appendNumbered.
    append(list, {"zombie_peek_01.aifc", "zombie_rising_from_mud_01.aifc", "zombie_rising_from_mud_02.aifc",
                  "tutorial_task_complete.aifc", "knockout.aifc", "brain_bounce_01.aifc", "brain_bounce_02.aifc",
                  "brain_bounce_03.aifc", "brain_decay_01.aifc", "brain_throw.aifc", "environment_twig.aifc",
                  "jingle-1.aifc", "coin_pickup-1.aifc"});
    appendNumbered(list, "mud_gulb_", 10);
    list.push_back("zombie_catch-1.aifc");
    append(list, {"item_jetpack_start.aifc",
                  "item_jetpack_stop.aifc",
                  "item_jetpack_loop.aifc",
                  "item_jetpack_mk2-1_stop.aifc",
                  "item_jetpack_mk2-2_loop.aifc",
                  "wpn_change_02.aifc",
                  "wpn_pickup_weapon.aifc",
                  "wpn_pickup_ammo.aifc",
                  "wpn_harpoon_shot-1_01.aifc",
                  "wpn_harpoon_shot-1_02.aifc",
                  "wpn_harpoon_shot-2_01.aifc",
                  "wpn_harpoon_shot-2_02.aifc",
                  "wpn_harpoon_shot-3_01.aifc",
                  "wpn_harpoon_shot-3_02.aifc",
                  "wpn_harpoon_shot-4_01.aifc",
                  "wpn_harpoon_shot-4_02.aifc",
                  "wpn_grenade_explosion.aifc",
                  "wpn_harpoon_hit_zombie_02.aifc",
                  "wpn_harpoon_hit_zombie_01.aifc",
                  "wpn_harpoon_hit_tree_01.aifc",
                  "wpn_harpoon_hit_swamp_01.aifc",
                  "wpn_harpoon_hit_rock_01.aifc",
                  "wpn_harpoon_hit_metal_01.aifc",
                  "wpn_harpoon_hit_ground_01.aifc",
                  "wpn_harpoon_hit_armor_wood.aifc",
                  "wpn_harpoon_hit_armor_metal.aifc",
                  "wpn_net_shot.aifc",
                  "wpn_net_hit_zombies.aifc",
                  "wpn_dartgun_shot_01.aifc",
                  "wpn_dartgun_generic_impact.aifc",
                  "wpn_tesla_hit_zombie.aifc",
                  "wpn_tesla_shot-1.aifc",
                  "wpn_tesla_shot-2.aifc",
                  "wpn_tesla_shock_1.ogg",
                  "wpn_tesla_shock_2.ogg",
                  "wpn_tesla_transfer_1.aifc",
                  "wpn_tesla_reload_1.aifc",
                  "freezer_gun_hit.aifc",
                  "freezer_gun_miss.aifc",
                  "freezer_gun_shot.aifc",
                  "trap_set.aifc",
                  "trap_throw.aifc",
                  "trap_setoff.aifc"});
    append(list, {"winch_down-1.aifc", "winch_up-1.aifc", "vehicle_move_in.aifc", "vehicle_move_out.aifc",
                  "ship_enter_level.aifc", "catch_zombies_start.aifc", "catch_zombies_end.aifc"});
    // Footstep names are the product of material, foot and number: 8 * 2 * 4 = 64 names, from
    // move_grass_left_01.aifc to move_ceramic_right_04.aifc. A new material therefore needs eight
    // files, four for each foot.
    static const char* const kMaterials[] = {"grass", "mud", "gravel", "metal", "rock", "snow", "wood", "ceramic"};
    static const char* const kFeet[] = {"left", "right"};
    // The number changes fastest and the material slowest, so the eight steps of one material
    // stand together in the list.
    for (const char* material : kMaterials)
        for (const char* foot : kFeet)
            for (int i = 1; i <= 4; ++i)
                list.push_back(GNUtils::sprintf("move_%s_%s_%02d.aifc", material, foot, i));
    return list;
}

// Gives the names that only one world's hunt adds to the common hunt list. Each case returns a
// complete list of its own, so no world inherits the names of another.
Names worldExtras(int theme) {
    switch (theme) {
    case WorldThemeBeach:
        return {"amb_beach_wave_01.aifc", "amb_beach_wave_02.aifc",    "amb_beach_wave_03.aifc",
                "env_fauna_crow_01.aifc", "amb_beach_seagull_01.aifc", "amb_beach_seagull_02.aifc"};
    case WorldThemeSnow:
        return {"env_snow_wolf_howl_1.ogg", "env_snow_owl_001.aifc", "env_snow_owl_002.aifc",
                "wolf_growl_001.aifc",      "wolf_growl_002.aifc",   "wolf_hurt_002.aifc",
                "env_snow_wind_1.aifc",     "env_snow_wind_2.aifc",  "env_snow_wind_3.ogg"};
    case WorldThemeCity:
        return {
            "neon_rattle_1.aifc",      "neon_rattle_2.aifc",   "zombie_jetpack_start.ogg", "zombie_jetpack_loop.ogg",
            "zombie_jetpack_stop.ogg", "propel_hat_01.aifc",   "wing_flap_03.aifc",        "wing_flap_04.aifc",
            "umbrella_open_01.aifc",   "balloon_pop.aifc",     "tesla_mine_bleep_01.aifc", "tesla_mine_bleep_03.aifc",
            "amb_cooking.ogg",         "amb_houseparty-1.ogg", "amb_houseparty-2.ogg",     "amb_tv_western.ogg",
            "amb_dog_bark_02.aifc",    "amb_dog_bark_03.aifc", "police_siren_1.ogg",       "police_siren_2.ogg",
            "amb_car_alarm.ogg",       "amb_crash_meow.ogg"};
    // The braces give the local list its own scope; without them the jump to default would cross
    // its initialisation, which C++ does not allow.
    case WorldThemeLagoon: {
        Names list = {
            "amb_lagoon_surface.aifc", "amb_lagoon_underwater.aifc", "big_bubble_appear_1.aifc", "big_bubble_pop.aifc",
            "jelly_fish_throw.aifc",   "monster_attack.aifc",        "monster_burp.aifc",        "shark_bite.aifc",
            "shark_frenzy.aifc"};
        // The series add 6 and 4 names between the fixed ones, so this world has 9 + 6 + 4 + 2 =
        // 21 extras.
        appendNumbered(list, "water_bubbleburst_", 6);
        appendNumbered(list, "water_splash_", 4);
        append(list, {"zombie_torpedo_loop.aifc", "zombie_torpedo_stop.aifc"});
        return list;
    }
    // A theme without a case lands here rather than getting an empty list, so a newly added theme
    // uses these sounds until it has its own case.
    default:
        return {"env_fauna_birdie-1_01.aifc", "env_fauna_frog_01.aifc", "env_fauna_frog_02.aifc"};
    }
}

} // namespace

std::vector<std::string> soundPreloadList(int sceneId, int worldTheme) {
    Names list;
    // Stands before the switch so that the menu names come first in both scenes that use them.
    if (sceneId == SceneIdKiosk || sceneId == SceneIdWorldMap) append(list, kMenuSounds);
    switch (sceneId) {
    case SceneIdKiosk:
        append(list, kKioskSounds);
        break;
    case SceneIdWorldMap:
        append(list, kMapSounds);
        break;
    case SceneIdGame:
        append(list, huntSounds());
        // The only place where worldTheme is read; for the other scenes its value makes no
        // difference.
        append(list, worldExtras(worldTheme));
        break;
    // A scene without a case leaves the list empty, which is a valid result.
    default:
        break;
    }
    return list;
}
