/*
 * Holds the fixed looks of the buttons in one constexpr table and answers three questions for code
 * that builds them: which look a type has, which icon frame it uses, and whether a text is a
 * translation key. A row's position is its type's value; the numbers written before the rows are
 * comments and select nothing. A new type therefore needs its row at the matching place. The
 * static_assert checks the number of rows, so their order has to be kept by hand. Choices that
 * depend on language or player cannot be constants and are made in buttonIconFrameForType().
 */
#include "ui/ButtonGraphicTypes.h"

#include "app/TextManager.h"
#include "services/GameCenterHelper.h"

#include <cstring>

namespace {

using L = ButtonLook;
// Used by row 41 alone, for its second text. That text is placed at 2, -45, just left of the
// premium icon at 27, -50, so aligning it right keeps its end next to the icon whatever its
// length.
constexpr engine::TextHAlign kRight = engine::TextHAlign::Right;

// The cash icon of rows 48, 49 and 52. These rows give the enabled and the disabled picture the
// same offset, for example 74, -2 twice in row 48; changing one offset without the other would
// make the icon jump when the pictures are exchanged.
constexpr const char* kCash = "cash_amount_icon_currency.png";
// Goes into the second icon slot of the cash rows, paired with the picture above.
constexpr const char* kCashOff = "cash_amount_icon_currency_disabled.png";
// Most rows with this icon pair it with the disabled picture. Rows 41 and 42 do not: row 41 has no
// second icon, and row 42 uses that slot for the video icon, so neither has a separate picture for
// a disabled state.
constexpr const char* kPremium = "premium_amount_icon_currency.png";
// As with cash, the rows that use it repeat the offset of the enabled icon: 45, -2 twice in row
// 50, 25, -2 twice in row 141. Row 62 also fades this second picture to 0.75.
constexpr const char* kPremiumOff = "premium_amount_icon_currency_disabled.png";
// There is no disabled twin of this picture. Rows 61, 63, 121 and 143 put the same frame in both
// slots, and three of them fade the second one: row 61 to 0.75, rows 121 and 143 to 0.6. In rows
// 42 and 140 it is an extra icon beside a different first one, and those two rows call shown() for
// it.
constexpr const char* kVideo = "video_ad_icon.png";
// First of a two-part picture, used in rows 0, 39 and 40 together with the next frame. The parts
// have their own heights, 30 and 14 in row 0 but 20 and 14 in rows 39 and 40, so moving the
// picture means changing both offsets by the same amount.
constexpr const char* kCatch1 = "catch_zombies_button_icon_1.png";
// Second part of that picture. Row 43 uses it by itself as the first icon, at 0, 17, so a change
// of this frame also reaches a button that does not show the first part.
constexpr const char* kCatch2 = "catch_zombies_button_icon_2.png";
// Shared by rows 2, 37 and 38, which show it above the same label. The larger buttons lift it from
// 14 to 20 and place the label at -38 where the small one has -44.
constexpr const char* kKiosk = "to_kiosk_button_icon.png";
// The empty box of the check rows 68 to 72. Their left-aligned labels start 40 right of the box in
// row 68 (-200 to -160) and 36 right of it in the others (-106 to -70, -56 to -20). The label
// widths leave 12 to the edge: -160 + 398 = 238 against half of 500, -70 + 208 = 138 against half
// of 300, -20 + 108 = 88 against half of 200. Moving the box or resizing the button means working
// these numbers out again.
constexpr const char* kCheckBg = "check_mark_bg.png";
// Takes the same offset as its box in the five check rows, so that the tick lands inside it.
constexpr const char* kCheck = "check_mark.png";
// Used by rows 103, 105, 124, 125, 127 and 128. Rows 31 and 107 name other Facebook pictures of
// their own, so replacing this one leaves them unchanged.
constexpr const char* kFacebook = "button_facebook_icon_2.png";
// For rows 5, 25 and 98, which need an icon node but have no picture of their own. Because the
// name is not empty, buttonIconFrameForType() returns it and ignores the caller's frame for these
// types; a picture for them has to be set after the button is built.
constexpr const char* kBlankFrame = "empty_general_hud.png";
// A translation key, not the text shown. Rows 22, 41 and 42 use it, and row 41 uses it twice, for
// the label and for the smaller text beside the icon, so both start with the same words.
constexpr const char* kClaim = "TEXT_CHALLENGE_BUTTON_CLAIM_REWARD";

// Rows 75 and 104 name no frame: their trophy icon is looked up when a button is built.
// clang-format off
constexpr ButtonLook kLooks[] = {
    /*   0 */ L(160, 148).generic(0.4f).overShine().icon(kCatch1, 0, 30).second(kCatch2, 0, 14)
                  .label("TEXT_UI_BUTTON_ZOMBIES_NOT_FOUND", 0, -44).size(0.35f).always(),
    /*   1 */ L(100, 100).blank(),
    /*   2 */ L(148, 148).generic(0.2f).icon(kKiosk, 0, 14).label("TEXT_UI_BUTTON_GO_TO_DRIVE_THRU", 0, -44).size(0.35f)
                  .always(),
    /*   3 */ L(88, 88).generic(0.2f).icon("main_menu_icon.png"),
    /*   4 */ L(88, 88).generic(0.2f).icon("add_currency_icon.png").second("halloween_bundle_icon.png"),
    /*   5 */ L(148, 148).generic(0.2f).icon(kBlankFrame, 0, 10).anchoredAt(0, 0).second("zombie_list_close_button.png")
                  .label("", 0, -44).size(0.35f).always(),
    /*   6 */ L(172, 86).generic(0.4f).tint(88, 70, 13).icon("collect_button_icon_and_text.png"),
    /*   7 */ L(172, 116).generic(0.4f).tint(88, 70, 13).icon("collect_button_icon_and_text.png", 0, 12),
    /*   8 */ L(148, 148).generic(0.2f).icon("office_button_icon.png", 0, 20).label("", 0, -44).always(),
    /*   9 */ L(160, 80).plate().noShine().callerIcon(0, -8).label("", 0, 14).size(0.3f).always(),
    /*  10 */ L(190, 80).generic(0.2f).shineAt(0.2f).callerIcon(0, -8).label("", 0, 14).size(0.3f).always(),
    /*  11 */ L(190, 80).generic(0.2f).shineAt(0.2f).label("").size(0.3f).always(),
    /*  12 */ L(244, 140).generic(1).tint(0, 150, 0).label("").size(0.6f).always(),
    /*  13 */ L(88, 88).generic(0.2f).label("Competition").size(0.35f),
    /*  14 */ L(88, 88).generic(0.2f).label("Challenge").size(0.35f),
    /*  15 */ L(88, 88).generic(0.2f).label("+1").size(0.35f),
    /*  16 */ L(114, 74).slim(0.2f).label("Leagues"),
    /*  17 */ L(114, 74).slim(0.2f).label("Leaderboard"),
    /*  18 */ L(114, 74).slim(0.2f).label("Challenges"),
    /*  19 */ L(140, 90).slim(0.2f).label("Skip day"),
    /*  20 */ L(200, 120).generic(1).tint(0, 150, 0).label("TEXT_CHALLENGE_BUTTON_ACCEPT_CHALLENGE").size(0.45f),
    /*  21 */ L(110, 90).generic(0.2f).label("Cancel"),
    /*  22 */ L(200, 120).generic(1).tint(180, 140, 30).label(kClaim).size(0.45f),
    /*  23 */ L(70, 70).circular().icon("change_challenge_icon.png", 0, -3),
    /*  24 */ L(110, 90).generic(0.2f).label("Buy\nor wait"),
    /*  25 */ L(140, 140).generic(0.2f).icon(kBlankFrame, 0, 14).label("TEXT_EQUIPMENT_NORMAL_NAME_JETPACK", 0, -46)
                  .size(0.4f).always(),
    /*  26 */ L(76, 76).generic(0.2f).icon("add_currency_icon.png"),
    /*  27 */ L(148, 148).generic(0.2f).icon("shop_button_icon.png", 0, 16).label("TEXT_UI_BUTTON_OPEN_SHOP", 0, -44)
                  .size(0.35f).always(),
    /*  28 */ L(234, 142).generic(1).tint(0, 150, 0).label("TEXT_UI_BUTTON_GET_MORE_CURRENCY").always(),
    /*  29 */ L(234, 142).generic(1).tint(0, 150, 0).label("TEXT_UI_BUTTON_GET_MORE_CURRENCY").always(),
    /*  30 */ L(220, 92).slim(1).tint(0, 150, 0).label("TEXT_HALLOWEEN_SALE_BUTTON").always(),
    /*  31 */ L(200, 92).slim(0.6f).icon("button_facebook_icon.png", 58, 0).iconsScaled(0.75f)
                  .label("TEXT_UI_LIKE_US_ON_FACEBOOK", -26, 0).wide(146).always(),
    /*  32 */ L(66, 66).circular().roundScale(0.75f).icon("button_icon_info.png", 0, -3),
    /*  33 */ L(224, 152).generic(0.2f).label("TEXT_UI_BUTTON_EXIT_LEVEL").always(),
    /*  34 */ L(224, 152).generic(1).tint(73, 94, 138).label("TEXT_UI_BUTTON_EXIT_LEVEL").always(),
    /*  35 */ L(224, 152).generic(0.8f).tint(0, 150, 0).label("TEXT_UI_BUTTON_CONTINUE_LEVEL").always(),
    /*  36 */ L(224, 152).generic(0.2f).label("TEXT_GAMEPLAY_BOSS_END_BUTTON_GIVE_UP").always(),
    /*  37 */ L(224, 152).generic(0.2f).icon(kKiosk, 0, 20).label("TEXT_UI_BUTTON_GO_TO_DRIVE_THRU", 0, -38).size(0.45f)
                  .always(),
    /*  38 */ L(224, 152).generic(1).tint(0, 150, 0).icon(kKiosk, 0, 20)
                  .label("TEXT_UI_BUTTON_GO_TO_DRIVE_THRU", 0, -38).size(0.45f).always(),
    /*  39 */ L(224, 152).generic(0.2f).icon(kCatch1, 0, 20).second(kCatch2, 0, 14)
                  .label("TEXT_UI_BUTTON_END_CATCH_MORE_ZOMBIES", 0, -38).size(0.45f).always(),
    /*  40 */ L(224, 152).generic(1).tint(0, 150, 0).icon(kCatch1, 0, 20).second(kCatch2, 0, 14)
                  .label("TEXT_UI_BUTTON_END_CATCH_MORE_ZOMBIES", 0, -38).size(0.45f).always(),
    /*  41 */ L(224, 152).generic(0.8f).tint(0, 150, 0).icon(kPremium, 27, -50).iconsScaled(0.5f).label(kClaim, 0, 10)
                  .size(0.7f).sub(kClaim, 2, -45, kRight),
    /*  42 */ L(224, 152).generic(0.8f).tint(0, 150, 0).icon(kPremium, 77, 15).second(kVideo, 0, -40).shown()
                  .label(kClaim, -20, 15),
    /*  43 */ L(244, 140).generic(1).tint(0, 150, 0).icon(kCatch2, 0, 17)
                  .label("TEXT_UI_BUTTON_GO_CATCH_ZOMBIES", 0, -34).size(0.45f).always(),
    /*  44 */ L(244, 140).generic(1).tint(0, 150, 0).label("").always(),
    /*  45 */ L(180, 112).generic(1).tint(100, 120, 255).label("").size(0.6f).always(),
    /*  46 */ L(280, 500).blank(),
    /*  47 */ L(114, 74).slim(0.2f).icon("shop_menu_icon.png", 0, -2),
    /*  48 */ L(216, 124).slim(1).tint(55, 170, 55).icon(kCash, 74, -2).second(kCashOff, 74, -2).iconsScaled(0.6f),
    /*  49 */ L(150, 72).slim(1).tint(55, 170, 55).icon(kCash, 45, -2).second(kCashOff, 45, -2).iconsScaled(0.5f),
    /*  50 */ L(150, 72).slim(1).tint(0, 150, 200).icon(kPremium, 45, -2).second(kPremiumOff, 45, -2).iconsScaled(0.5f),
    /*  51 */ L(126, 76).slim(1).tint(0, 150, 200).icon(kPremium, 33, -2).second(kPremiumOff, 33, -2).iconsScaled(0.5f),
    /*  52 */ L(186, 92).slim(1).tint(55, 170, 55).icon(kCash, 59, -2).second(kCashOff, 59, -2).iconsScaled(0.6f),
    /*  53 */ L(186, 105).slim(1).tint(0, 150, 200).icon(kPremium, 63, -2).second(kPremiumOff, 63, -2)
                  .iconsScaled(0.6f),
    /*  54 */ L(160, 92).slim(1).tint(0, 150, 200).icon(kPremium, 50, -2).second(kPremiumOff, 50, -2).iconsScaled(0.6f),
    /*  55 */ L(124, 74).slim(1).tint(0, 150, 200).icon(kPremium, 32, -2).second(kPremiumOff, 32, -2)
                  .iconsScaled(0.65f),
    /*  56 */ L(126, 56).slim(1).tint(0, 150, 200).icon(kPremium, 33, -2).second(kPremiumOff, 33, -2).iconsScaled(0.5f),
    /*  57 */ L(90, 56).slim(1).tint(0, 150, 200).icon(kPremium, 15, -2).second(kPremiumOff, 15, -2).iconsScaled(0.5f),
    /*  58 */ L(100, 48).slim(1).tint(0, 150, 200).icon(kPremium, 24, -2).second(kPremiumOff, 24, -2).iconsScaled(0.5f),
    /*  59 */ L(162, 110).slim(1).tint(0, 150, 200).icon(kPremium, 39, -2).second(kPremiumOff, 39, -2)
                  .iconsScaled(0.65f),
    /*  60 */ L(170, 80).slim(1).tint(55, 170, 55),
    /*  61 */ L(162, 110).slim(1).tint(0, 150, 200).icon(kVideo, 0, -2).second(kVideo).secondFaded(0.75f),
    /*  62 */ L(162, 110).slim(1).tint(0, 150, 200).icon(kPremium, 46, -2).second(kPremiumOff, 46, -2)
                  .secondFaded(0.75f).iconsScaled(0.65f).label("TEXT_TAPJOY_EARN", -10, 0),
    /*  63 */ L(126, 76).slim(1).tint(0, 150, 200).icon(kVideo, 0, -2).second(kVideo),
    /*  64 */ L(114, 74).generic(1).tint(30, 30, 30).icon("button_icon_back.png", 0, -2),
    /*  65 */ L(260, 120).generic(1).tint(73, 94, 138).label("TEXT_UI_BUTTON_RESET_PROGRESS").styled(12).size(0.413793f)
                  .always(),
    /*  66 */ L(260, 120).generic(1).tint(0, 150, 0).label("TEXT_SAVE_TO_GOOGLE_PLAY_TITLE").styled(12).size(0.413793f)
                  .always(),
    /*  67 */ L(260, 120).generic(1).tint(0, 150, 0).label("TEXT_LOAD_FROM_GOOGLE_PLAY_TITLE").styled(12)
                  .size(0.413793f).always(),
    /*  68 */ L(500, 100).generic(1).icon(kCheckBg, -200, -2).second(kCheck, -200, -2).label("", -160, 0).styled(12)
                  .size(0.551724f).left().wide(398).always(),
    /*  69 */ L(300, 68).generic(1).icon(kCheckBg, -106, -2).second(kCheck, -106, -2).label("", -70, 0).size(0.4f)
                  .left().wide(208).always(),
    /*  70 */ L(300, 68).generic(1).icon(kCheckBg, -106, -2).second(kCheck, -106, -2).label("", -70, 0).size(0.4f)
                  .left().wide(208).always(),
    /*  71 */ L(300, 68).generic(1).icon(kCheckBg, -106, -2).second(kCheck, -106, -2).label("", -70, 0).size(0.4f)
                  .left().wide(208).always(),
    /*  72 */ L(200, 68).generic(0.5f).icon(kCheckBg, -56, -2).second(kCheck, -56, -2).label(" ", -20, 0).size(0.4f)
                  .left().wide(108),
    /*  73 */ L(232, 70).generic(1).tint(73, 94, 138).label("").styled(11).size(0.413793f).always(),
    /*  74 */ L(260, 60).generic(1).callerIcon(-80, -2).label("TEXT_UI_BUTTON_CHANGE_LANGUAGE").size(0.4f).always(),
    /*  75 */ L(66, 66).circular(0.85f).callerIcon(0, -3),
    /*  76 */ L(66, 66).circular().icon("button_icon_game_center.png", 0, -3),
    /*  77 */ L(260, 60).generic(1).callerIcon(-80, -2).label("TEXT_UI_BUTTON_RESET_PROGRESS").size(0.4f).always(),
    /*  78 */ L(260, 60).generic(1).label("TEXT_TERMS_PRIVACY_BUTTON").size(0.4f).always(),
    /*  79 */ L(260, 60).generic(1).callerIcon(-80, -2).label("TEXT_UI_BUTTON_GOOGLE_PLAY_SETTINGS").size(0.4f)
                  .always(),
    /*  80 */ L(260, 60).generic(1).callerIcon(-80, -2).label("TEXT_UI_REDEEM_CODE_TITLE").size(0.4f).always(),
    /*  81 */ L(260, 80).generic(1).tint(73, 94, 138).callerIcon(-80, -2).label("TEXT_UI_REDEEM_CODE_TITLE").size(0.4f)
                  .always(),
    /*  82 */ L(66, 66).circular().icon("button_icon_gp_achievements.png"),
    /*  83 */ L(66, 66).circular().icon("button_icon_gp_leaderboards.png"),
    /*  84 */ L(200, 66).slim(0.6f).icon("button_icon_gp.png", -66, -2).label("TEXT_GOOGLE_PLAY_SIGN_IN", 20, 0)
                  .size(0.35f).wide(134),
    /*  85 */ L(200, 66).slim(0.6f).icon("button_icon_gp.png", -66, -2).label("TEXT_GOOGLE_PLAY_SIGN_OUT", 20, 0)
                  .size(0.35f).wide(134),
    /*  86 */ L(66, 66).circular(0.8f),
    /*  87 */ L(66, 66).circularBig(0.8f),
    /*  88 */ L(66, 66).circular(0.85f).icon("button_icon_zombie_cards.png"),
    /*  89 */ L(66, 66).circular().icon("toggle_notifications_icon.png"),
    /*  90 */ L(66, 66).circular().icon("toggle_sounds_icon.png"),
    /*  91 */ L(66, 66).circular().icon("toggle_music_icon.png"),
    /*  92 */ L(66, 66).circular().icon("button_icon_settings.png", 0, -3),
    /*  93 */ L(240, 150).slim(1).tint(73, 94, 138).label("TEXT_UI_BUTTON_MAIN_MENU_PLAY").size(0.75f).always(),
    /*  94 */ L(140, 100).slim(1).tint(0, 150, 0).label("END").always(),
    /*  95 */ L(140, 100).slim(1).tint(0, 150, 0).label("MIDDLE"),
    /*  96 */ L(140, 100).slim(1).tint(0, 150, 0).label("INTRO").always(),
    /*  97 */ L(160, 100).slim(1).tint(73, 94, 138).label("CONTINUE\nGAME").size(0.4f).always(),
    /*  98 */ L(46, 46).generic(0.5f).tint(255, 255, 255).icon(kBlankFrame),
    /*  99 */ L(234, 142).generic(1).tint(180, 140, 30).label("Claim zombies").always(),
    /* 100 */ L(234, 142).generic(1).tint(0, 150, 0).label("TEXT_UI_BUTTON_WATCH_VIDEO").always(),
    /* 101 */ L(234, 142).generic(1).tint(73, 94, 138).label("TEXT_CHALLENGE_CHANGE_CHALLENGE_BUTTON"),
    /* 102 */ L(234, 142).generic(1).tint(0, 150, 0).label("TEXT_HALLOWEEN_SALE_BUTTON").always(),
    /* 103 */ L(66, 66).circular(0.85f).tint(50, 50, 50).icon(kFacebook, 0, -3),
    /* 104 */ L(66, 66).circular(0.85f).tint(50, 50, 50).callerIcon(0, -3),
    /* 105 */ L(66, 66).circular(0.85f).tint(50, 50, 50).icon(kFacebook, 0, -2),
    /* 106 */ L(66, 66).circular(0.85f).tint(50, 50, 50).icon("button_twitter_icon.png", 0, -2),
    /* 107 */ L(66, 66).blank().tint(50, 50, 50).icon("button_facebook_icon_slimy.png", 0, -2),
    /* 108 */ L(66, 66).blank().tint(50, 50, 50).icon("button_twitter_icon_slimy.png", 0, -2),
    /* 109 */ L(240, 100).slim(0.9f).tint(255, 200, 0).label("MORE GAMES").inColour(0, 0, 0).always(),
    /* 110 */ L(360, 400).blank(),
    /* 111 */ L(200, 120).slim(1).tint(0, 150, 0).label("TEXT_WORLD_MAP_LEVEL_THEME_SWAMP").size(0.4f).always(),
    /* 112 */ L(200, 120).slim(1).tint(0, 150, 0).label("TEXT_WORLD_MAP_LEVEL_THEME_BEACH").size(0.4f).always(),
    /* 113 */ L(200, 120).slim(1).tint(0, 150, 0).label("TEXT_WORLD_MAP_LEVEL_THEME_SNOW").size(0.4f).always(),
    /* 114 */ L(200, 120).slim(1).tint(0, 150, 0).label("TEXT_WORLD_MAP_LEVEL_THEME_CITY").size(0.4f).always(),
    /* 115 */ L(200, 120).slim(1).tint(0, 150, 0).label("TEXT_WORLD_MAP_LEVEL_THEME_LAGOON").size(0.4f).always(),
    /* 116 */ L(200, 120).generic(1).tint(44, 106, 44).noShine().label("TEXT_WORLD_MAP_LEVEL_THEME_SWAMP").size(0.4f)
                  .always(),
    /* 117 */ L(200, 120).generic(1).tint(44, 106, 44).noShine().label("TEXT_WORLD_MAP_LEVEL_THEME_BEACH").size(0.4f)
                  .always(),
    /* 118 */ L(200, 120).generic(1).tint(44, 106, 44).noShine().label("TEXT_WORLD_MAP_LEVEL_THEME_SNOW").size(0.4f)
                  .always(),
    /* 119 */ L(200, 120).generic(1).tint(44, 106, 44).noShine().label("TEXT_WORLD_MAP_LEVEL_THEME_CITY").size(0.4f)
                  .always(),
    /* 120 */ L(200, 120).generic(1).tint(44, 106, 44).noShine().label("TEXT_WORLD_MAP_LEVEL_THEME_LAGOON").size(0.4f)
                  .always(),
    /* 121 */ L(124, 74).slim(1).tint(0, 150, 200).icon(kVideo, 0, -2).second(kVideo).secondFaded(0.6f)
                  .iconsScaled(0.75f),
    /* 122 */ L(240, 112).slim(1).tint(0, 150, 0).icon("more_drones_icon.png", -78, 0)
                  .label("TEXT_UI_BUTTON_GET_MORE_DRONES", 36, 0).size(0.35f).wide(148).always(),
    /* 123 */ L(180, 72).slim(0.6f).icon("button_gamecenter_icon.png", -56, -2)
                  .label("TEXT_UI_BUTTON_LEADERBOARD", 20, 0).size(0.25f).always(),
    /* 124 */ L(180, 72).slim(0.6f).icon(kFacebook, -56, -2).label("TEXT_UI_BUTTON_SHARE_ON_FACEBOOK", 20, 0)
                  .size(0.25f).wide(148).always(),
    /* 125 */ L(166, 66).slim(0.6f).icon(kFacebook, -49, -2).label("TEXT_UI_BUTTON_SHARE_ON_FACEBOOK", 22, 0)
                  .size(0.25f).wide(98).always(),
    /* 126 */ L(88, 88).generic(0.2f),
    /* 127 */ L(200, 66).slim(0.6f).icon(kFacebook, -66, -2).label("TEXT_FACEBOOK_CONNECT_BUTTON", 22, 0).size(0.35f)
                  .wide(132),
    /* 128 */ L(200, 66).slim(0.6f).icon(kFacebook, -66, -2).label("TEXT_FACEBOOK_LOG_OUT_BUTTON", 22, 0).size(0.35f)
                  .wide(132),
    /* 129 */ L(440, 350).generic(0.4f).shineAt(0.1f),
    /* 130 */ L(440, 350).generic(0.4f).shineAt(0.1f),
    /* 131 */ L(224, 152).generic(0.8f).tint(0, 150, 0).label("Cheat victory").always(),
    /* 132 */ L(100, 66).generic(0.6f).label("Skip"),
    /* 133 */ L(260, 60).generic(1).label("TEXT_EXIT_GAME").size(0.4f).always(),
    /* 134 */ L(240, 142).generic(0.8f).tint(0, 150, 0).label("FILL SQUEEZER NOW").wrap().always(),
    /* 135 */ L(240, 150).slim(1).tint(201, 153, 50).label("TEXT_UI_USE_ZOMBIE_BUTTON").wrap().size(0.6f).always(),
    /* 136 */ L(240, 150).slim(1).tint(64, 145, 63).label("TEXT_UI_ENTER_BOSS_LEVEL_BUTTON").wrap().size(0.6f).always(),
    /* 137 */ L(160, 80).plate().noShine().callerIcon(0, -8).label("", 0, 14).size(0.3f).always(),
    /* 138 */ L(100, 66).generic(0.6f).label("GDPR"),
    /* 139 */ L(88, 88).generic(0.2f).icon("oferwall_icon_plutonium.png", 10, 0).iconsScaled(0.7f),
    /* 140 */ L(88, 88).generic(0.2f).icon("big_coin_icon.png", -10, 10).second(kVideo, 20, -20).shown()
                  .iconsScaled(0.5f),
    /* 141 */ L(90, 56).slim(1).tint(0, 150, 200).icon(kPremium, 25, -2).second(kPremiumOff, 25, -2).iconsScaled(0.5f)
                  .label("TEXT_TAPJOY_EARN", -10, 0).size(0.3f),
    /* 142 */ L(170, 80).slim(1).tint(55, 170, 55).label("TEXT_TAPJOY_EARN"),
    /* 143 */ L(170, 80).slim(1).tint(55, 170, 55).icon(kVideo, 0, -2).second(kVideo).secondFaded(0.6f)
                  .iconsScaled(0.75f),
    /* 144 */ L(234, 142).generic(1).tint(0, 150, 0).label("TEXT_UI_BUTTON_OK_ALERT").always(),
    /* 145 */ L(88, 88).blank().icon("gift_icon.png").second("gift_glow.png").iconsScaled(0.7f),
    /* 146 */ L(88, 88).blank().icon("sale_accessory.png").second("gift_glow.png"),
    /* 147 */ L(66, 66).circular(0.8f).tint(127, 69, 76).icon("miniGameIcon.png", 2, -2),
    /* 148 */ L(244, 119).blank().iconsScaled(2),
    /* 149 */ L(212, 212).blank().icon("moreGameEntryPoint.png").iconsScaled(0.8f),
};
// clang-format on

static_assert(sizeof(kLooks) / sizeof(kLooks[0]) == ButtonGraphicTypeLast + 1, "one row per button type");

} // namespace

// The reference points into the static table, so it stays valid for the whole run and nobody has
// to free it. Types outside the known range get the fallback row, which means a caller receives a
// usable look whatever number it passes and cannot tell from the result that the type was unknown.
const ButtonLook& buttonLookForType(ButtonGraphicTypes type) {
    // An enum variable can hold a number that no enumerator has, for example one cast from stored
    // or computed data. The table has 150 rows, so the last known type is 149, and 150 already
    // counts as unknown.
    const bool known = type >= ButtonGraphicTypeFirst && type <= ButtonGraphicTypeLast;
    // Indexing with an unchecked type would read past the table. The fallback constant is used
    // without a check, so it must itself be the position of an existing row.
    return kLooks[known ? type : ButtonGraphicTypeFallback];
}

// Picks the icon frame in a fixed order: the two cases decided at run time, then the frame named
// in the row, then the one the caller passed. A caller's frame is thus a default and not an
// override: type 2 shows the kiosk icon whatever is passed in.
std::string buttonIconFrameForType(ButtonGraphicTypes type, const std::string& callerFrame) {
    // Row 3 has no label, so the picture is the one part of this button that can change with the
    // language. The test has to come before the table lookup, which would return the row's
    // main_menu_icon.png for any language.
    if (type == 3 && !TextManager::sharedManager()->isEnglish()) return "main_menu_icon_2.png";
    // Asked again on each call, so a button built after the trophy changed gets the new icon,
    // while one built earlier keeps the frame it was given. The caller's frame is not used for
    // these two types.
    if (type == 75 || type == 104) return GameCenterHelper::sharedHelper()->currentTrophyIconFrame();
    // Goes through the range check above, so an unknown type gets the fallback row's frame. The
    // pointer is dereferenced on the next line: a row without an icon must hold an empty string
    // here, not null.
    const char* frame = buttonLookForType(type).iconFrame;
    // An empty name means the row leaves the choice to the caller. If the caller passed an empty
    // string too, the result is empty, and the code building the button has to cope with having no
    // frame.
    return *frame ? std::string(frame) : callerFrame;
}

// Tells keys that need translating from texts that are shown as written. The table mixes both:
// "TEXT_EXIT_GAME" in row 133 is a key, while "Skip day" in row 19 is not. A literal label must
// therefore not begin with this prefix, or it would be taken for a key.
bool isButtonTextKey(const std::string& text) {
    // Compares at most the first five characters, with case. A shorter text, including the empty
    // labels in the table, compares as different and gives false, and starting at position 0
    // cannot throw even for an empty string. The bare prefix with nothing behind it counts as a
    // key.
    return text.compare(0, 5, "TEXT_") == 0;
}
