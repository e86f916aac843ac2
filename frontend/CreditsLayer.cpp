/*
 * Builds the scrolling credits from a fixed table of lines and moves them. init sets up a still
 * backdrop and a content node, then addLines hangs one label per table entry below the previous
 * one and records in _end how far the column must rise. After that, update pushes the content node
 * up a step per call and wraps it round, using _end and the window size stored by init.
 */
#include "frontend/CreditsLayer.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/HardwareDetection.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "engine/labels/Label.h"

namespace {

constexpr const char* kBlankFrame = "empty_general_hud.png";
constexpr const char* kFont = "fonts/Roboto-Bold.ttf";
const engine::Color3B kFirstHeadingColour(133, 247, 83);

// Selects font, size and alignment in makeLine. A new kind needs its own case there, or its lines
// come back empty and are left out.
enum class Kind { Heading, Studio, CentredNames, Names, Rights };

// One line of the roll: what it is, its text (a text key for headings and localized lines), and how far below the
// previous line it sits (points).
struct Line {
    Kind kind;
    const char* text;
    bool localized;
    float below;
};

// The studio's and the makers' lines are the build's own; headings and the footer come from the text tables.
const Line kLines[] = {
    {Kind::Heading, "TEXT_CREDITS_TITLE_1", true, 0},
    {Kind::Studio, "Grimnet Studio", false, 40},
    {Kind::CentredNames, "Game design\nProgramming\nArt and animation", false, 80 + 20},
    {Kind::Heading, "TEXT_CREDIT_ENTRY_1_TITLE", true, 100},
    {Kind::CentredNames, "The level team\nThe zombie team\nThe kiosk team", false, 40 + 20},
    {Kind::Heading, "TEXT_CREDIT_ENTRY_2_TITLE", true, 100},
    {Kind::CentredNames, "The sound team\nThe music team", false, 40 + 10},
    {Kind::Heading, "TEXT_CREDIT_ENTRY_3_TITLE", true, 100},
    {Kind::Names, "The test team", false, 40},
    {Kind::Heading, "TEXT_CREDIT_ENTRY_4_TITLE", true, 100},
    {Kind::Names, "TEXT_CREDIT_ENTRY_4_NAME", true, 40},
    {Kind::Rights, "ALL RIGHTS RESERVED BY GRIMNET STUDIO", false, 100 + 200},
    {Kind::Names, "TEXT_CREDIT_FOOTER_TEXT", true, 40},
};
constexpr float kFirstLineY = -280;
constexpr float kRoomAboveTop = 50; // the last line rises this far past the top before the roll starts over

std::shared_ptr<engine::Node> makeLine(const Line& line) {
    const std::string text =
        line.localized ? TextManager::sharedManager()->localizedStringForKey(line.text) : std::string(line.text);
    switch (line.kind) {
    case Kind::Heading:
        return TextContainer::create(text, TextStyles(0), 0.5f, true);
    case Kind::Studio:
        return gn_vantic_allocator<engine::Node>::wrap(engine::Label::createWithSystemFont(text, kFont, 26));
    case Kind::CentredNames:
        return gn_vantic_allocator<engine::Node>::wrap(
            engine::Label::createWithSystemFont(text, kFont, 20, engine::Size(), engine::TextHAlign::Center));
    case Kind::Names:
        return gn_vantic_allocator<engine::Node>::wrap(engine::Label::createWithSystemFont(text, kFont, 20));
    case Kind::Rights: {
        engine::Label* label = engine::Label::createWithBMFont("double_font.fnt", text);
        label->setScale(0.5f);
        label->setAnchorPoint(engine::Vec2(0.5f, 0.4f));
        return gn_vantic_allocator<engine::Node>::wrap(label);
    }
    }
    return {};
}

} // namespace

std::shared_ptr<CreditsLayer> CreditsLayer::create() {
    std::shared_ptr<CreditsLayer> layer = gn_vantic_allocator<CreditsLayer>::alloc();
    if (!layer->init()) return {};
    return layer;
}

bool CreditsLayer::init() {
    // The frame's second phase calls init again for the sprite's own set-up.
    if (_initialisingFrame) return Sprite::init();
    // Raised for this call only: without it the nested init would enter initWithFrameName again
    // and never end.
    _initialisingFrame = true;
    const bool framed = Sprite::initWithFrameName(kBlankFrame);
    _initialisingFrame = false;
    if (!framed) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    _backdrop = GNUtils::createSprite("credits_bg.png");
    // A child of the layer, not of the content, so it stays put while the roll moves. It is
    // optional, whereas a missing content sprite makes init fail.
    if (_backdrop) {
        _backdrop->setScale(200);
        addChild(_backdrop.get());
    }
    _content = GNUtils::createSprite(kBlankFrame);
    if (!_content) return false;
    addChild(_content.get());
    _content->setAnchorPoint(engine::Vec2(0, 0));
    _size = HardwareDetection::realWinSize();
    if ((_logo = GNUtils::createSprite("game_logo.png", engine::Vec2(0, 0), 0.7f, engine::Vec2(0.5f, 1))))
        _content->addChild(_logo.get());
    addLines();
    scheduleFrameUpdate();
    setVisible(false);
    return true;
}

void CreditsLayer::addLines() {
    float y = kFirstLineY;
    bool first = true;
    for (const Line& line : kLines) {
        // The offsets add up: -280 for the first heading, -320 for the studio, -420 for the names
        // after it, down to -1350 for the last line, which makes _end 1400. A line whose node
        // could not be made still takes its space.
        y -= first ? 0 : line.below;
        std::shared_ptr<engine::Node> node = makeLine(line);
        if (node) {
            if (first)
                if (auto* heading = dynamic_cast<TextContainer*>(node.get())) heading->updateColor(kFirstHeadingColour);
            node->setPosition(0, y);
            _content->addChild(node.get());
        }
        first = false;
    }
    _end = kRoomAboveTop - y;
}

void CreditsLayer::update(float) {
    float y = _content->position().y + 1;
    const float start = -_size.height / 2;
    // With a window height of 640, y runs from -320, where the logo's top touches the bottom edge,
    // to 1720. There the last line is at 1720 - 1350 = 370, 50 points over the top edge at 320.
    if (y < start || y > _end + _size.height / 2) y = start;
    _content->setPositionY(y);
}

void CreditsLayer::showAndStartOver() {
    // Zero lies later in the cycle than the point update wraps to: the first pass begins with the
    // logo at mid-screen, later ones with it coming in from the bottom.
    _content->setPosition(0, 0);
    setVisible(true);
}

void CreditsLayer::hide() {
    setVisible(false);
}
