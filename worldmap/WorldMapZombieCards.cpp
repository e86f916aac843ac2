// The panel of each world's zombies (heads met, grey heads to come) with its zombie-card button, the count of
// cards not yet opened, and the kiosk button's badge of stored zombies.
#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/HardwareDetection.h"
#include "app/TextManager.h"
#include "content/ZombieInfoForProducts.h"
#include "engine/actions/Actions.h"
#include "engine/labels/Label.h"
#include "frontend/ShopScreen.h"
#include "state/GameData.h"
#include "state/GameDataForGeneralInfo.h"
#include "state/GameDataForKiosk.h"
#include "ui/ButtonGraphics.h"
#include "ui/GNButtonData.h"
#include "ui/ScalableBgSprite.h"
#include "worldmap/WorldMap.h"

#include <algorithm>
#include <cmath>

namespace {

namespace act = engine::act;
using engine::Vec2;

constexpr int kFirstCardButtonId = 16;
constexpr int kHeadsPerRow = 4;
constexpr float kHeadSpacing = 64;
const engine::Color3B kUnopenedTint(206, 206, 74);

std::shared_ptr<engine::Label> fontLabel(const std::string& text) {
    return gn_vantic_allocator<engine::Label>::wrap(
        engine::Label::createWithBMFont("double_font.fnt", text, engine::TextHAlign::Left));
}

// A blank parent anchored at its origin, used to group parts so that they can be placed, scaled or
// hidden together.
std::shared_ptr<engine::Sprite> holder() {
    auto sprite = GNUtils::createSpriteOrBlank("world_map_empty.png");
    sprite->setAnchorPoint(Vec2(0, 0));
    return sprite;
}

// Sums over all worlds, and the same total is what openZombieCards records as opened, so the two
// figures in numberOfUnopenedCards stay comparable.
int unlockedZombieCount() {
    auto game = GameData::sharedData();
    int count = 0;
    for (int world = 0; world < WorldMap::kWorlds; ++world)
        count += int(game->arrayWithCurrentlyUnlockedZombiesWithTheme(world).size());
    return count;
}

} // namespace

void WorldMap::createAvailableZombieIcons() {
    if (DebugVariables::sharedVariables()->interfaceHidden) return;
    const float u = HardwareDetection::UIScale();
    ButtonGraphics* shop = cornerButton(3);
    const float shopWidth = shop ? shop->buttonRect.size.width : 0;
    // Kept as the resting place of the panels, because placeAvailableZombieIcons measures every
    // shift from it. A missing corner button counts as zero width.
    _iconBase = Vec2(_uiLeftX + 60 * _uiSpacing + u * shopWidth, 45 * _uiSpacing + _uiBottomY);
    for (int theme = 0; theme < kWorlds; ++theme) {
        auto panel = availableZombieIconElementForTheme(theme, theme);
        _uiLayer->addChild(panel.get());
        // Pushed in theme order, which lets placeAvailableZombieIcons treat the index as the world
        // number. Worlds with nothing unlocked still add an empty panel, so no index is skipped.
        _availableZombieIcons.push_back(panel);
        panel->setPosition(_iconBase);
        panel->setScale(0.8f * u);
    }
}

// Builds one world's panel and, as a side effect, registers its button, glow and badge in the
// map's members. With no unlocked zombies it returns a bare holder and registers nothing, so those
// entries can be missing for a world. The second argument is ignored.
std::shared_ptr<engine::Sprite> WorldMap::availableZombieIconElementForTheme(int theme, int) {
    auto game = GameData::sharedData();
    const auto unlocked = game->arrayWithCurrentlyUnlockedZombiesWithTheme(theme);
    const auto locked = game->arrayWithCurrentlyLockedZombies(theme);
    std::shared_ptr<engine::Sprite> panel = holder();
    if (unlocked.empty()) return panel;

    if (auto background = ScalableBgSprite::createWithEmptySpriteName("empty_general_hud.png", "generic_button_bg", 280,
                                                                      140.8f, 24, 0)) {
        background->tintToColor(engine::Color3B(0, 0, 0));
        background->updateOpacity(0.3f);
        background->setPosition(-128, -140);
        panel->addChild(background.get());
    }
    // Four heads a row, unlocked first; the x offset counts every head, not the row's.
    const int heads = int(unlocked.size() + locked.size());
    int column = 0;
    float y = -102;
    auto addHead = [&](const std::string& frame, const std::shared_ptr<engine::Sprite>& slot) {
        // With 4 heads the first sits at 0 - 96 + 2.5 - 64 = -157.5 and the fourth at 34.5.
        const Vec2 at(kHeadSpacing * column - 32.0f * (heads - 1) + 2.5f - 64, y);
        if (auto head = GNUtils::createSprite(frame, Vec2(0, 0), 0.8f)) {
            head->setPosition(at);
            panel->addChild(head.get());
        }
        // The slot goes in after the head and at the same point, so its question mark and level
        // text draw over the picture. It is added even when the head's sprite can't be made.
        slot->setPosition(at);
        panel->addChild(slot.get());
        if (column == kHeadsPerRow - 1) {
            column = 0;
            y -= kHeadSpacing;
        } else {
            ++column;
        }
    };
    for (const auto& zombie : unlocked) addHead(zombie->headFrame, holder());
    const bool english = TextManager::sharedManager()->isEnglish();
    for (const auto& zombie : locked) {
        auto slot = holder();
        if (auto mark = fontLabel("?")) {
            mark->setAnchorPoint(Vec2(0.5f, 0.4f));
            mark->setScale(0.5f);
            mark->setOpacity(76);
            slot->addChild(mark.get());
        }
        const int level = ZombieInfoForProducts::levelWhenZombieUnlocksWithZombieId(zombie->zombieId);
        // The unlock level is written out only for English.
        if (auto text = fontLabel(english ? GNUtils::sprintf("lvl %d", level) : std::string())) {
            text->setPosition(0, -23);
            text->setScale(0.2f);
            text->setOpacity(204);
            slot->addChild(text.get());
        }
        addHead(zombie->greyHeadFrame, slot);
    }

    auto button = ButtonGraphics::create(ButtonGraphicTypes(88), "");
    if (!button) return panel;
    // Uses the y the last head left behind, so the button shares the final row. With 6 heads, y
    // has dropped once to -166 and x is 108 - 192 = -84, just right of the sixth head at -157.5.
    const Vec2 buttonAt(108 - 32.0f * heads, y);
    button->setPosition(buttonAt);
    panel->addChild(button.get());
    auto glow = GNUtils::createSpriteOrBlank("big_icon_glow.png");
    glow->setPosition(buttonAt);
    glow->setVisible(false);
    glow->setColour(engine::Color3B(240, 240, 80));
    glow->setOpacity(178);
    glow->setScale(0.7f);
    glow->run(act::forever(act::rotateBy(3.0f, 360)));
    // The negative order puts the glow behind the button, while the badge's order of 1 keeps it in
    // front.
    panel->addChild(glow.get(), -1);
    auto badge = holder();
    badge->setPosition(buttonAt.x - 26, buttonAt.y + 26);
    badge->setScale(0.8f);
    badge->setVisible(false);
    panel->addChild(badge.get(), 1);
    if (auto plate = GNUtils::createSprite("zombie_list_zombie_count_bg.png")) badge->addChild(plate.get());
    // The number covers all worlds, not just this panel's, and is fixed when the panel is built;
    // openZombieCards hides the badge instead of rewriting it.
    if (auto count = fontLabel(std::to_string(numberOfUnopenedCards()))) {
        count->setScale(0.5f);
        count->setAnchorPoint(Vec2(0.5f, 0.4f));
        count->setPosition(0, 1);
        badge->addChild(count.get());
    }
    // The clamp keeps the index inside the per-world arrays; themes from 0 to kWorlds - 1 pass
    // unchanged.
    const std::size_t world = std::size_t(std::clamp(theme, 0, kWorlds - 1));
    _cardGlows[world] = glow;
    _cardBadges[world] = badge;

    auto data = GNButtonData::create();
    // The id is 16 plus the theme, so theme 2 gets 18. openZombieCards finds the button again by
    // the same sum, and the two must change together.
    data->updateButtonWithSize(button->buttonRect, button, button->buttonNode, kFirstCardButtonId + theme, 0);
    _cardButtons.push_back(data);
    if (numberOfUnopenedCards() >= 1) {
        data->highlightButton();
        glow->setVisible(true);
        badge->setVisible(true);
        button->updateBgColor(kUnopenedTint);
    }
    // Every world's button opens the same card view. The listener holds a bare this, so it must
    // not fire once the map is gone.
    data->addOnButtonActionListener([this](engine::Ref*) { openZombieCards(); }, false);
    return panel;
}

// With 9 zombies unlocked and 7 cards opened this gives 2. The floor of 0 covers a recorded amount
// larger than the present total.
int WorldMap::numberOfUnopenedCards() const {
    return std::max(0, unlockedZombieCount() - GameData::sharedData()->getGeneralInfo()->openedZombieCardAmount);
}

void WorldMap::openZombieCards() {
    // Read before the opened amount is updated below, since after that update the difference is
    // zero and the shop would not scroll to the newest card.
    const int unopened = numberOfUnopenedCards();
    for (int world = 0; world < kWorlds; ++world) {
        // Clears the highlight, tint, glow and badge in every world, because one visit counts all
        // cards as opened. Worlds whose panel was built empty have no button data, glow or badge,
        // hence the checks.
        if (auto data = findCardButtonsDataWithId(kFirstCardButtonId + world)) {
            data->stopHighlightingButton();
            if (auto button = std::dynamic_pointer_cast<ButtonGraphics>(data->getContainerNode()))
                button->updateBgColor(engine::Color3B(0, 0, 0));
        }
        if (_cardGlows[std::size_t(world)]) _cardGlows[std::size_t(world)]->setVisible(false);
        if (_cardBadges[std::size_t(world)]) _cardBadges[std::size_t(world)]->setVisible(false);
    }
    GameData::sharedData()->updateOpenedZombieCardAmount(unlockedZombieCount());
    auto shop = ShopScreen::createWithShopViewId(ShopViewZombieCards, _tutorialLayer);
    if (!shop) return;
    holdPopup(HeldPopup::Shop, shop);
    if (unopened >= 1) shop->scrollToLastZombieCard();
    const engine::Size window = HardwareDetection::realWinSize();
    openPopupWithPopupController(shop, Vec2(window.width / 2, window.height));
}

// Returns null when no button carries the id, as happens for a world that had no unlocked zombies
// when its panel was built.
std::shared_ptr<GNButtonData> WorldMap::findCardButtonsDataWithId(int buttonId) const {
    for (const auto& data : _cardButtons)
        if (data->buttonId == buttonId) return data;
    return nullptr;
}

void WorldMap::updateTotalZombiesCount() {
    int total = 0;
    for (const auto& entry : GameData::sharedData()->getKioskInfo()->storedZombies) total += entry->zombieCount;
    const std::string text = GNUtils::sprintf("%d", total);
    if (_totalZombiesLabel) {
        // The text shrinks as digits are added so that it keeps to the badge: 7 is drawn at 0.5,
        // 42 at 0.4 and 137 at 0.3.
        _totalZombiesLabel->setScale(text.size() == 1 ? 0.5f : text.size() == 2 ? 0.4f : 0.3f);
        _totalZombiesLabel->setString(text);
    }
    // Only an empty store changes the background here; a total above zero leaves its visibility as
    // it was.
    if (total == 0 && _totalZombiesBackground) _totalZombiesBackground->setVisible(false);
}

void WorldMap::setAvailableZombieIconsVisible(bool visible) {
    for (const auto& panel : _availableZombieIcons) panel->setVisible(visible);
}

// Each panel sinks 400 units for every world of distance between p and its index. At p = 1 panel 1
// rests at the base and panel 0 is 400 lower; at p = 1.5 panels 1 and 2 are both 200 down. A hide
// ratio of 1 lowers them all by a further 200.
void WorldMap::placeAvailableZombieIcons(float p) {
    for (std::size_t i = 0; i < _availableZombieIcons.size(); ++i)
        _availableZombieIcons[i]->setPosition(
            Vec2(_iconBase.x, _iconBase.y - 400 * std::fabs(p - float(i)) - 200 * _uiHideRatio));
}
