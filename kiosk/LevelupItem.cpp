/*
 * Turns an unlock code or a currency amount into a card made of child nodes. For a code, lookOf
 * fills a CardLook with text keys, frame names, offsets and flags, and initWithItemId builds the
 * nodes from it; initWithPremiumCurrency sets its one fixed look directly. Both run init first,
 * since it makes the glow and the caption they then fill. A child sprite that cannot be made is
 * left out and the card is still returned; creation fails only when the base sprite's init does.
 */
#include "kiosk/LevelupItem.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "engine/labels/Label.h"
#include "ui/PopupController.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr const char* kNumberFont = "double_font.fnt";

// What a card shows for one unlock code.
struct CardLook {
    // The keys stay untranslated here; localized looks them up when the card is built.
    const char* descriptionKey = nullptr; // none: an empty caption and description
    const char* titleKey = nullptr;
    std::string mainIcon, secondIcon;
    engine::Vec2 mainAt, secondAt;
    float mainScale = 1;
    // The defaults suit a plain unlock, so the branches of lookOf set just what differs.
    bool shadow = true, newBadge = true, upgrade = false;
    int boss = 0; // 1..5: the boss drawn black with a "?"
};

// Tells whether an upgrade card shows the machine's product 1 alone; for the other machines it
// shows products 2 and 3 side by side.
bool singleProductMachine(int machine) {
    static constexpr int kSingle[] = {4, 6, 11, 13, 18, 20, 25, 27, 29, 30, 31, 35, 37};
    return std::find(std::begin(kSingle), std::end(kSingle), machine) != std::end(kSingle);
}

// Single codes are tested first, then ranges that each end where the next begins, so the branches
// rely on the order of the enum's First values. A code that fits no branch keeps the defaults: no
// texts and no icon, but still the badge for new things.
CardLook lookOf(int code) {
    CardLook look;
    auto kind = [&look](const char* description, const char* title) {
        look.descriptionKey = description;
        look.titleKey = title;
    };
    if (code == LevelupItemFreeCatching || code == LevelupItemLeaderboards) {
        const bool droids = code == LevelupItemFreeCatching;
        kind(droids ? "TEXT_LEVEL_UP_DESCRIPTION_DROID" : "TEXT_LEVEL_UP_DESCRIPTION_LEADERBOARDS",
             droids ? "TEXT_LEVEL_UP_DESCRIPTION_TITLE_DROID" : "TEXT_LEVEL_UP_DESCRIPTION_TITLE_LEADERBOARDS");
        look.mainIcon = droids ? "levelup_icon_free_catching.png" : "levelup_icon_leaderboards.png";
        look.shadow = look.newBadge = false;
    } else if (code == LevelupItemLeagueRank) {
        kind("TEXT_LEVEL_UP_DESCRIPTION_RANK_UNLOCKED", "TEXT_LEVEL_UP_DESCRIPTION_TITLE_RANK_UNLOCKED");
        look.mainIcon = "rank_levelup_icon.png";
    } else if (code == LevelupItemMiniGame) {
        kind("TEXT_LEVEL_UP_DESCRIPTION_CHALLENGES_UNLOCKED", "TEXT_LEVEL_UP_DESCRIPTION_TITLE_CHALLENGES_UNLOCKED");
        look.mainIcon = "slot_first_object.png";
        look.mainScale = 0.9f;
    } else if (code >= LevelupItemFirstEquipment && code < LevelupItemFirstMachine) {
        // Indexed by the distance from LevelupItemFirstEquipment, so the order must follow the
        // enum and the range up to LevelupItemFirstMachine may hold at most these ten entries.
        static const char* const kEquipment[] = {
            "equipment_icon_harpoon2.png",      "equipment_icon_harpoon3.png",    "equipment_icon_trap.png",
            "equipment_icon_trap_flying.png",   "equipment_icon_net_gun.png",     "equipment_icon_tranquilizer.png",
            "equipment_icon_jetpack.png",       "equipment_icon_tesla.png",       "equipment_icon_jetpack_city.png",
            "equipment_icon_freezegun.png"};
        kind("TEXT_LEVEL_UP_DESCRIPTION_EQUIPMENT", "TEXT_LEVEL_UP_DESCRIPTION_TITLE_EQUIPMENT");
        look.mainIcon = kEquipment[code - LevelupItemFirstEquipment];
        look.mainScale = 0.8f;
    } else if (code >= LevelupItemFirstMachine && code < LevelupItemFirstUpgrade) {
        kind("TEXT_LEVEL_UP_DESCRIPTION_PRODUCT", "TEXT_LEVEL_UP_DESCRIPTION_TITLE_PRODUCT");
        // The fixed offset turns a code into a machine number, for example 20 into
        // product_icon_5_1.png. It has to move along with the enum if codes are inserted before
        // the machines.
        look.mainIcon = GNUtils::sprintf("product_icon_%d_1.png", code - 15);
    } else if (code >= LevelupItemFirstUpgrade && code < LevelupItemFirstZombie) {
        // Machine number of the upgrade: code 57 gives 4, which is in kSingle and shows one icon,
        // while code 56 gives 3 and shows two.
        const int m = code - 53;
        kind("TEXT_LEVEL_UP_DESCRIPTION_UPGRADE", "TEXT_LEVEL_UP_DESCRIPTION_TITLE_UPGRADE");
        look.newBadge = false;
        look.upgrade = true;
        if (singleProductMachine(m)) {
            look.mainIcon = GNUtils::sprintf("product_icon_%d_1.png", m);
        } else {
            look.mainIcon = GNUtils::sprintf("product_icon_%d_2.png", m);
            look.secondIcon = GNUtils::sprintf("product_icon_%d_3.png", m);
            // The pair is spread around the centre, with wider or shifted places for the first
            // machines: x is -30 and 20 for machine 1, -30 and 15 for machine 2, and -20 and 20
            // from machine 3 on.
            look.mainAt = {m <= 2 ? -30.0f : -20.0f, 0};
            look.secondAt = {m == 2 ? 15.0f : 20.0f, 0};
        }
    } else if (code >= LevelupItemFirstZombie && code < LevelupItemFirstBoss) {
        const int n = code - 91;
        kind("TEXT_LEVEL_UP_DESCRIPTION_ZOMBIE", "TEXT_LEVEL_UP_DESCRIPTION_TITLE_ZOMBIE");
        // The first three zombies use a frame name with a _2 suffix: n = 3 gives
        // machine_zombie_3_2.png and n = 4 gives machine_zombie_4.png.
        look.mainIcon = n <= 3 ? GNUtils::sprintf("machine_zombie_%d_2.png", n) : GNUtils::sprintf("machine_zombie_%d.png", n);
        look.mainAt = {0, 8};
    } else if (code >= LevelupItemFirstBoss && code <= LevelupItemFirstBoss + 4) {
        // Has to come out as 1 to 5, because initWithItemId uses boss - 1 as an index into five
        // positions and takes 0 to mean no boss. Code 118 gives boss 2.
        look.boss = code - 116;
        kind("TEXT_LEVEL_UP_DESCRIPTION_BOSS_UNLOCKED", "TEXT_LEVEL_UP_DESCRIPTION_TITLE_BOSS_UNLOCKED");
        look.mainIcon = GNUtils::sprintf("machine_zombie_boss_%d.png", look.boss);
        look.mainAt = {0, 8};
    }
    return look;
}

// A null key, as left by an unknown code, becomes an empty string without a lookup.
std::string localized(const char* key) {
    return key ? TextManager::sharedManager()->localizedStringForKey(key) : std::string();
}

std::shared_ptr<engine::Label> numberLabel(const std::string& text, engine::TextHAlign alignment) {
    return gn_vantic_allocator<engine::Label>::wrap(engine::Label::createWithBMFont(kNumberFont, text, alignment));
}

} // namespace

std::shared_ptr<LevelupItem> LevelupItem::createWithItemId(LevelupItemIds id) {
    auto item = gn_vantic_allocator<LevelupItem>::alloc();
    if (!item->initWithItemId(id)) return {};
    return item;
}

std::shared_ptr<LevelupItem> LevelupItem::createWithPremiumCurrency(int amount) {
    auto item = gn_vantic_allocator<LevelupItem>::alloc();
    if (!item->initWithPremiumCurrency(amount)) return {};
    return item;
}

// Shared first step of both initialisers. The caption starts empty because its text is known only
// to the caller, which sets it through _titleText.
bool LevelupItem::init() {
    if (!engine::Sprite::init()) return false;
    if (auto glow = GNUtils::createSprite("big_icon_glow.png")) {
        glow->setOpacity(102);
        addChild(glow.get());
    }
    _titleText = TextContainer::create("", TextStyleDefault, 0.4f, true, 180, engine::TextHAlign::Center,
                                       engine::TextVAlign::Top);
    if (_titleText) {
        _titleText->setPosition(0, -80);
        // Level 1 puts the caption above the icons, which are added later at the default level.
        addChild(_titleText.get(), 1);
    }
    return true;
}

// Adds the icon and, if asked, a black copy behind it, moved by (3, -4): an icon at (0, 8) gets
// its shadow at (3, 4). Only the icon is returned, so a later change of its colour leaves the
// shadow alone. The result is empty when the icon's sprite cannot be made.
std::shared_ptr<engine::Sprite> LevelupItem::_addIcon(const std::string& frame, const engine::Vec2& at, float scale,
                                                      bool shadow) {
    if (shadow)
        if (auto copy = GNUtils::createSprite(frame, at + engine::Vec2(3, -4), scale)) {
            // 51 of 255, a fifth of full opacity.
            copy->setOpacity(51);
            copy->setColour(engine::Color3B(0, 0, 0));
            addChild(copy.get());
        }
    auto icon = GNUtils::createSprite(frame, at, scale);
    if (icon) addChild(icon.get());
    return icon;
}

bool LevelupItem::initWithItemId(LevelupItemIds id) {
    if (!init()) return false;
    const CardLook look = lookOf(int(id));
    _descriptionText = localized(look.descriptionKey);
    if (_titleText) _titleText->updateText(localized(look.titleKey));

    auto texts = TextManager::sharedManager();
    if (look.newBadge) {
        // In English the badge is a picture with its word drawn in; other languages get translated
        // text, tilted to look like a stamp.
        if (texts->isEnglish()) {
            if (auto badge = GNUtils::createSprite("levelup_icon_new.png", {0, 104})) addChild(badge.get());
        } else if (auto badge = TextContainer::create(texts->localizedStringForKey("TEXT_LEVEL_UP_NEW"), TextStyleTitle,
                                                      0.4f, true)) {
            badge->setPosition(0, 90);
            badge->setRotation(-10);
            addChild(badge.get());
        }
    }
    if (!look.mainIcon.empty()) {
        _iconSprite = _addIcon(look.mainIcon, look.mainAt, look.mainScale, look.shadow);
        if (look.boss && _iconSprite) {
            // One place for each boss, to fit the mark to the differing shapes: boss 3 has it at
            // (-4, 10), slightly left of the centre.
            static const engine::Vec2 kQuestionAt[] = {{0, 6}, {0, 10}, {-4, 10}, {0, 11}, {0, 15}};
            // Black hides the picture and leaves the outline, on which the question mark is then
            // laid.
            _iconSprite->setColour(engine::Color3B(0, 0, 0));
            if (auto mark = numberLabel("?", engine::TextHAlign::Center)) {
                mark->setAnchorPoint(engine::Vec2(0.5f, 0.4f));
                mark->setPosition(kQuestionAt[look.boss - 1]);
                mark->setScale(0.8f);
                mark->setColour(PopupController::normalTextColor());
                addChild(mark.get());
            }
        }
    }
    // Added after the main icon and its shadow, so it lies over them where the two overlap. Its
    // sprite is not kept: iconSprite gives the main one.
    if (!look.secondIcon.empty()) _addIcon(look.secondIcon, look.secondAt, 1, look.shadow);
    if (look.upgrade)
        if (auto arrow = GNUtils::createSprite("levelup_icon_product_upgrade.png", {50, 50})) addChild(arrow.get());
    return true;
}

// Uses neither lookOf nor _addIcon, so this card has no shadow and no badge for new things.
bool LevelupItem::initWithPremiumCurrency(int amount) {
    if (!init()) return false;
    if (_titleText) _titleText->updateText(localized("TEXT_LEVEL_UP_DESCRIPTION_TITLE_PLUTONIUM"));
    _descriptionText = localized("TEXT_LEVEL_UP_DESCRIPTION_PLUTONIUM");
    _iconSprite = GNUtils::createSprite("big_premium_icon.png", {-10, 4}, 0.8f);
    if (_iconSprite) {
        // Only the x scale changes sign; its size stays at the 0.8 given above, so the picture is
        // flipped without being stretched.
        _iconSprite->setScaleX(-0.8f); // mirrored
        addChild(_iconSprite.get());
    }
    if (auto label = numberLabel(GNUtils::sprintf("+%d", amount), engine::TextHAlign::Left)) {
        // Anchored at its left edge, so a longer number grows to the right from x = -12 and does
        // not spread back over the icon.
        label->setAnchorPoint(engine::Vec2(0, 0.4f));
        label->setPosition(-12, 0);
        label->setScale(0.7f);
        addChild(label.get(), 1);
    }
    return true;
}
