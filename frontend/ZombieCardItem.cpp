/*
 * Builds one zombie card from the content tables and later gives it its shared look. The factory
 * stores the zombie id and the two share objects, then init looks up the card's data and places
 * pictures and texts at fixed offsets. The language decides much of the layout: English gets a
 * bubble, a quote and, except for bosses, a drawn title, while other languages get the name as
 * text. The share objects are kept but not added as children here. updateShareState reads the
 * shared flag from the game data at each call and changes only those two objects.
 */
#include "frontend/ZombieCardItem.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "content/ZombieInfoForCards.h"
#include "content/ZombieInfoForProducts.h"
#include "engine/labels/Label.h"
#include "engine/nodes/FrameCache.h"
#include "state/GameData.h"
#include "ui/ButtonGraphics.h"
#include "ui/GNButtonData.h"

namespace {

constexpr const char* kEmptyFrame = "empty_popup.png";
const engine::Color3B kCaptionColour(255, 238, 126);
const engine::Color3B kQuoteColour(60, 60, 60);
// Common left edge of the captions and the taste text.
constexpr float kCaptionX = -112;
// Taste texts taller than this are drawn smaller.
constexpr float kTasteMaxHeight = 36;

// Makes a localized caption in the caption colour, or returns empty when the text cannot be made.
// Callers hand the result to add, which skips an empty one.
std::shared_ptr<TextContainer> caption(const char* key, float size, float width, const engine::Vec2& at) {
    auto text = TextContainer::create(TextManager::sharedManager()->localizedStringForKey(key), TextStyleDefault, size,
                                      true, width, engine::TextHAlign::Left, engine::TextVAlign::Center);
    if (!text) return {};
    text->setPosition(at);
    text->updateColor(kCaptionColour);
    return text;
}

} // namespace

std::shared_ptr<ZombieCardItem> ZombieCardItem::createWithZombieIdId(ZombieIds zombie,
                                                                     const std::shared_ptr<ButtonGraphics>& shareGraphic,
                                                                     const std::shared_ptr<GNButtonData>& shareButton) {
    auto card = gn_vantic_allocator<ZombieCardItem>::alloc();
    if (!card->initWithZombieIdId(zombie, shareGraphic, shareButton)) return {};
    return card;
}

bool ZombieCardItem::initWithZombieIdId(ZombieIds zombie, const std::shared_ptr<ButtonGraphics>& shareGraphic,
                                        const std::shared_ptr<GNButtonData>& shareButton) {
    // The fields must be set before init runs, since it reads the zombie id for its lookups and
    // hides the share graphic.
    _zombie = zombie;
    _shareGraphic = shareGraphic;
    _shareButton = shareButton;
    return init();
}

bool ZombieCardItem::init() {
    // The engine's frame init calls init again: take the frame by hand.
    engine::Frame* frame = engine::FrameCache::shared().frame(kEmptyFrame);
    if (!frame || !engine::Sprite::init()) return false;
    setFrame(frame);
    setAnchorPoint(engine::Vec2(0, 0));

    const auto card = ZombieInfoForCards::infoWithZombieId(_zombie);
    // A zombie without card data also makes the factory return empty, just as a missing frame
    // does.
    if (!card) return false;
    const bool english = TextManager::sharedManager()->isEnglish();
    // A missing picture or text is skipped, so it leaves a gap in the card instead of making init
    // fail. The position given here replaces any the node already had.
    auto add = [this](const std::shared_ptr<engine::Node>& node, const engine::Vec2& at) {
        if (!node) return;
        node->setPosition(at);
        addChild(node.get());
    };
    // The variant with a blank fallback is used because the next line sets the colour without a
    // null check.
    _cardBackground = GNUtils::createSpriteOrBlank("zombie_card_bg.png");
    _cardBackground->setColour(card->worldColor);
    add(_cardBackground, engine::Vec2(0, 0));
    // The bubble and the quote carry English words.
    if (english) add(GNUtils::createSprite("zombie_card_bubble.png"), engine::Vec2(0, -7));
    _picture = GNUtils::createSprite(card->cardSpriteName);
    // Without the bubble and quote the picture sits 20 points lower.
    add(_picture, engine::Vec2(0, english ? 79 : 59));
    const auto products = ZombieInfoForProducts::infoWithZombieId(_zombie);
    // A zombie with no product entry counts as an ordinary one, not a boss.
    const bool boss = products && products->boss;
    if (!boss && english) {
        _titlePicture = GNUtils::createSprite(card->titleSpriteName);
        add(_titlePicture, engine::Vec2(0, 179));
    } else {
        // On this path _titlePicture stays null, so titlePicture() can be empty on a valid card.
        add(TextContainer::create(card->zombieName, TextStyleTitle, 0.4f, true, 220, engine::TextHAlign::Center,
                                  engine::TextVAlign::Center),
            engine::Vec2(0, 179));
    }
    // The graphic starts hidden, and updateShareState moves it without showing it, so making it
    // visible is left to the holder of the graphic.
    if (_shareGraphic) _shareGraphic->setVisible(false);

    if (english) {
        if (auto quote = gn_vantic_allocator<engine::Label>::wrap(engine::Label::createWithBMFont("double_font.fnt", ""))) {
            // The width is in unscaled units: 1100 at scale 0.2 covers 220 points, the same width
            // the name and taste texts are given.
            quote->setDimensions(1100, quote->contentSize().height);
            quote->setAlignment(engine::TextHAlign::Center, engine::TextVAlign::Top);
            quote->setAnchorPoint(engine::Vec2(0.5f, 0.4f));
            quote->setScale(0.2f);
            quote->setColour(kQuoteColour);
            quote->setString(card->quote);
            add(quote, engine::Vec2(0, -13));
        }
    }

    auto environment = caption("TEXT_ZOMBIE_CARD_ENVIRONMENT_TITLE", 0.25f, 118, engine::Vec2(kCaptionX, -51));
    // The caption already has its place, so its own position is handed back to add. The empty
    // vector only avoids reading through a null caption.
    add(environment, environment ? environment->position() : engine::Vec2());
    if (environment) {
        // The world name needs the caption's width to find its start, so without the caption it is
        // left out too.
        auto value = TextContainer::create(card->worldName, TextStyleDefault, 0.25f, true, 118, engine::TextHAlign::Left,
                                           engine::TextVAlign::Center);
        // Starts 6 points after the scaled caption: a content width of 200 at scale 0.25 gives
        // -112 + 50 + 6 = -56.
        add(value, engine::Vec2(kCaptionX + environment->contentWidth() * environment->scaleX() + 6, -51));
    }
    add(caption("TEXT_ZOMBIE_CARD_TASTE_TITLE", 0.22f, 0, engine::Vec2(kCaptionX, -90)), engine::Vec2(kCaptionX, -90));
    auto taste = TextContainer::create(card->tasteText, TextStyleDefault, 0.25f, true, 220, 0, engine::TextHAlign::Left,
                                       engine::TextVAlign::Top);
    if (taste) {
        // The height is measured once, at size 0.25. A text of exactly 36 keeps that size, a
        // taller one drops to 0.2 and is not measured again.
        if (taste->contentHeight() > kTasteMaxHeight) taste->updateSizeScale(0.2f);
        add(taste, engine::Vec2(kCaptionX, -100));
    }
    add(caption("TEXT_ZOMBIE_CARD_JUICINESS_TITLE", 0.22f, 0, engine::Vec2(kCaptionX, -146)),
        engine::Vec2(kCaptionX, -146));
    // One star per point of juiciness, 28 apart: a value of 3 puts them at x -99, -71 and -43.
    // Zero adds none.
    for (int i = 0; i < card->juiciness; ++i)
        add(GNUtils::createSprite("zombie_card_star.png"), engine::Vec2(-99 + 28.0f * float(i), -170));
    return true;
}

void ZombieCardItem::updateShareState() {
    // A card not yet shared is left as it is; nothing here takes the shared look back. Calling
    // again after sharing sets the same values.
    if (!GameData::sharedData()->isZombieCardSharedWithZombieId(_zombie)) return;
    if (_shareGraphic) _shareGraphic->setPositionX(0);
    if (_shareButton) {
        _shareButton->stopHighlightingButton();
        // The button's container may be another kind of node, in which case the background colour
        // is left alone.
        if (auto graphic = std::dynamic_pointer_cast<ButtonGraphics>(_shareButton->getContainerNode()))
            graphic->updateBgColor(engine::Color3B(0, 0, 0));
    }
}
