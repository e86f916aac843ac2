/*
 * Celebrates the level after the player's current one and pays out its premium currency. `init`
 * builds the header, collects one card per unlocked item plus one for the currency, and lays them
 * out by their number. Each card then runs its own timed sequence: a burst of stars, growth to
 * full size, and only then registration as a button. A press is mapped from its button id back to
 * the card, whose description appears in a hint bubble.
 */
#include "kiosk/PopupLevelup.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/HardwareDetection.h"
#include "app/SoundPlayer.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "content/LevelProgressionData.h"
#include "kiosk/LevelupItem.h"
#include "kiosk/detail/KioskObjectNodes.h"
#include "state/GameData.h"
#include "ui/ButtonGraphics.h"
#include "ui/GNButtonData.h"

#include <algorithm>
#include <cmath>

namespace {

namespace act = engine::act;
using kiosk_detail::uniformDraw;

// Card i starts at 1 + 0.4 * i seconds, so the third card (i = 2) starts at 1.8 s.
constexpr float kFirstCardSeconds = 1, kCardGapSeconds = 0.4f;
constexpr int kStarsPerBurst = 12;
constexpr float kCardTouchSize = 150;
constexpr float kHintHeight = 96;

// Halves away from zero.
float nearest(float x) {
    return std::round(x);
}

struct Layout {
    float spacing, baseY, scale;
};

// More cards mean a smaller scale; the spacing is the distance between neighbours in a row.
Layout layoutFor(std::size_t n) {
    if (n <= 3) return {230, -40, 1};
    if (n == 4) return {160, -40, 0.8f};
    return {180, -65, 0.7f};
}

// Where card i of n stands: one row up to four cards, else three over the rest.
engine::Vec2 cardPosition(std::size_t i, std::size_t n) {
    // Rows are centred on x = 0. Three cards stand at -230, 0 and 230, four at -240, -80, 80 and
    // 240. Five make an upper row at -180, 0 and 180 (y = 15) and a lower pair at -90 and 90 (y =
    // -145); a sixth turns the lower row into -180, 0 and 180.
    const Layout l = layoutFor(n);
    const float s = l.spacing, fi = float(i);
    if (n <= 4) return {nearest(s * fi - s * float(n - 1) / 2), l.baseY};
    if (i < 3) return {nearest(s * fi - s), l.baseY + 80};
    if (n == 6) return {nearest(s * (fi - 3) - s), l.baseY - 80};
    return {i == 3 ? -s / 2 : s / 2, l.baseY - 80};
}

} // namespace

std::shared_ptr<PopupLevelup> PopupLevelup::create() {
    auto popup = gn_vantic_allocator<PopupLevelup>::alloc();
    if (!popup->init()) return {};
    return popup;
}

bool PopupLevelup::init() {
    _popupType = kPopupType;
    _size = engine::Size(720, 510);
    _verticalOffset = -40;
    _title.clear();
    // Nothing has been paid out up to here, so a failed frame costs the player nothing.
    if (!PopupController::init()) return false;

    auto data = GameData::sharedData();
    const int newLevel = data->playerLevel() + 1;
    _buildHeader(newLevel);

    _items.clear();
    auto record = LevelProgressionData::levelProgressionDataForLevel(newLevel);
    if (record) {
        for (const auto& code : record->_itemIds)
            if (code)
                if (auto item = LevelupItem::createWithItemId(LevelupItemIds(code->integer))) _items.push_back(item);
        const int reward = record->_premiumCurrencyReward;
        if (reward > 0) {
            if (auto item = LevelupItem::createWithPremiumCurrency(reward)) _items.push_back(item);
            // The payment does not depend on the card: it is made even if the card could not be
            // created. It is also made on each run of `init`, so build one popup per level gained.
            data->addPremiumCurrencyWithAmount(reward);
            data->addEarnedPremiumCurrencyFromLevelups(reward);
        }
    }
    // Has to wait until all cards are collected, because their number decides spacing, scale and
    // rows.
    _layOutItems();
    return true;
}

void PopupLevelup::_buildHeader(int newLevel) {
    const bool phone = HardwareDetection::platformType() == HardwareDetection::kPhone;
    // Starts at scale 0 and carries the title, glow, badge and number as children, so one action
    // pops in the whole header. It is done after 0.25 + 0.5 = 0.75 s, before the first card
    // starts.
    _levelHeader = GNUtils::createSprite("empty_popup.png", {0, phone ? 225.0f : 245.0f}, 0, {0, 0});
    if (!_levelHeader) return;
    _contentRoot->addChild(_levelHeader.get());
    _levelHeader->run(act::sequence({act::delay(0.25f), act::backOut(act::scaleTo(0.5f, phone ? 0.8f : 1.0f))}));

    auto add = [this](const std::shared_ptr<engine::Node>& node) {
        if (node) _levelHeader->addChild(node.get());
    };
    add(GNUtils::createSprite("levelup_title_bg.png"));
    auto texts = TextManager::sharedManager();
    // English has its title drawn as a sprite; other languages get the localized text instead.
    if (texts->isEnglish()) {
        add(GNUtils::createSprite("levelup_title.png"));
    } else if (auto title = TextContainer::create(texts->localizedStringForKey("TEXT_LEVEL_UP_TITLE"), TextStyleTitle,
                                                  1.2f, true, 370, engine::TextHAlign::Center,
                                                  engine::TextVAlign::Center)) {
        title->setPosition(0, 14);
        add(title);
    }
    const engine::Vec2 badge(0, -80);
    if (auto glow = GNUtils::createSprite("big_icon_glow.png", badge, 0.8f)) {
        glow->setOpacity(178);
        glow->run(act::forever(act::rotateBy(3, 360)));
        add(glow);
    }
    add(GNUtils::createSprite("levelup_number_bg.png", badge, 0.9f));
    _levelLabel = gn_vantic_allocator<engine::Label>::wrap(
        engine::Label::createWithBMFont("double_font.fnt", GNUtils::sprintf("%d", newLevel), engine::TextHAlign::Left));
    if (_levelLabel) {
        _levelLabel->setAnchorPoint(engine::Vec2(0.5f, 0.38f));
        _levelLabel->setPosition(badge);
        _levelLabel->setScale(0.7f);
        add(_levelLabel);
    }
}

void PopupLevelup::_layOutItems() {
    const std::size_t n = _items.size();
    const float scale = layoutFor(n).scale;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& item = _items[i];
        const engine::Vec2 at = cardPosition(i, n);
        item->setPosition(at);
        item->setScale(0);
        // Index and position are captured by value, since the callbacks run long after this loop
        // has ended.
        const int index = int(i);
        // The button comes last, so a card cannot be pressed while it is still growing: the third
        // card bursts at 1.8 s and becomes a button at 2.2 s.
        item->run(act::sequence({act::delay(kFirstCardSeconds + kCardGapSeconds * float(i)),
                                 act::call([this, at] { addParticleExplosionAtPosition(at); }),
                                 act::backOut(act::scaleTo(0.4f, scale)),
                                 act::call([this, index] { registerItemButton(index); })}));
        _contentRoot->addChild(item.get());
    }
}

void PopupLevelup::registerItemButton(int index) {
    if (index < 0 || std::size_t(index) >= _items.size()) return;
    const auto& item = _items[std::size_t(index)];
    auto graphics = ButtonGraphics::create(ButtonGraphicTypes(1), "");
    auto button = GNButtonData::create();
    if (!graphics || !button) return;
    // A blank face over the card takes the touches; the card itself is what the press scales.
    graphics->setPosition(item->position());
    _contentRoot->addChild(graphics.get());
    // The touch area is a 150-point square centred on the card and does not shrink with the card's
    // scale. The id is the first id plus the index, so with 6000 the third card gets 6002;
    // `buttonClicked` relies on this.
    button->updateButtonWithSize(engine::Rect(-kCardTouchSize / 2, -kCardTouchSize / 2, kCardTouchSize, kCardTouchSize),
                                 graphics, item, _firstItemButtonId + index);
    routeClicksOf(button);
    addButtonData(button);
}

void PopupLevelup::buttonClicked(int buttonId, const std::shared_ptr<TouchPointInfo>& touch,
                                 const std::shared_ptr<GNButtonData>&) {
    // Undoes the id sum from `registerItemButton`; ids of other buttons fall outside the range and
    // are ignored.
    const int k = buttonId - _firstItemButtonId;
    if (k < 0 || std::size_t(k) >= _items.size()) return;
    // A touch that closed an open bubble is used up by that and opens no new one.
    if (touchClosedHintBubbles(touch)) return;
    const auto& item = _items[std::size_t(k)];
    addLevelUpItemHintWithText(item->descriptionText(), item->toWorld(engine::Vec2(0, kHintHeight)));
}

void PopupLevelup::addParticleExplosionAtPosition(const engine::Vec2& p) {
    // Played ahead of the window check, so the sound is heard even when no stars can be shown.
    SoundPlayer::sharedPlayer()->playGlobalSoundWithFile("level_up_items.aifc", 1);
    if (!_window) return;
    for (int i = 0; i < kStarsPerBurst; ++i) {
        auto star = GNUtils::createSprite("levelup_star_particle.png");
        if (!star) return;
        _window->addChild(star.get());
        // One draw per statement: the order of the draws is part of what a seed reproduces.
        const float dx = (2 * uniformDraw() - 1) * 6;
        const float dy = (2 * uniformDraw() - 1) * 6;
        star->setPosition(p.x + dx, p.y + dy);
        star->setRotation((2 * uniformDraw() - 1) * 20);
        star->setScale(0);
        const float T = 0.8f + 0.3f * uniformDraw();
        const float D = 100 + 100 * uniformDraw();
        const float a = 2 * 3.14159265f * uniformDraw();
        const engine::Vec2 target = p + engine::Vec2(std::cos(a), std::sin(a)) * D;
        // Negative draws are clamped to 0, so about half the stars start at once and the rest
        // within 0.1 s.
        const float start = std::max((2 * uniformDraw() - 1) * 0.1f, 0.0f);
        const float grown = 0.5f + 0.5f * uniformDraw();
        // Growth, flight and fade run side by side. With T = 1 the fade starts at 0.8 s and the
        // star removes itself at 0.9 s, shortly before its flight would end.
        star->run(act::sequence(
            {act::delay(start),
             act::together({act::sineInOut(act::scaleTo(0.1f, grown)), act::easeOut(act::moveTo(T, target), 3),
                            act::sequence({act::delay(T - 0.2f), act::fadeTo(0.1f, 0), act::removeSelf()})})}));
    }
}
