/*
 * Assembles a gauge from sprites, a progress ring and two texts, then lets the update methods
 * show, hide or fill single parts. Each method touches only its own parts, so a caller combines
 * them: one for the ring, one for the middle and one for the plate. What one call hides or resizes
 * stays so until another call restores it. Apart from the empty frame, a part that cannot be made
 * is left out and the methods skip it.
 */
#include "worldmap/CircleTimer.h"

#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "app/TimerController.h"
#include "engine/labels/Label.h"
#include "engine/nodes/FrameCache.h"
#include "engine/nodes/ProgressFill.h"
#include "ui/NumberBackground.h"

#include <cmath>

namespace {
constexpr uint8_t kBackgroundColourOpacity = 153;
constexpr float kPlateScaleY = 0.8f;
constexpr float kTimeTextWidth = 64; // points the time text shrinks into
constexpr float kFullTextMargin = 4; // points of plate beyond "Full"
} // namespace

std::shared_ptr<CircleTimer> CircleTimer::create() {
    auto timer = gn_vantic_allocator<CircleTimer>::alloc();
    if (!timer->init()) return {};
    return timer;
}

bool CircleTimer::init() {
    // initWithFrameName would call this override again.
    engine::Frame* frame = engine::FrameCache::shared().frame("empty_popup.png");
    if (!frame || !Sprite::init()) return false;
    setFrame(frame);
    setAnchorPoint(engine::Vec2(0, 0));
    _backgroundColour = GNUtils::createSprite("equipment_timer_bg_color.png");
    if (_backgroundColour) {
        _backgroundColour->setOpacity(kBackgroundColourOpacity);
        addChild(_backgroundColour);
    }
    _background = GNUtils::createSprite("equipment_timer_bg.png");
    if (_background) addChild(_background);
    if (auto ringSprite = GNUtils::createSprite("equipment_timer_progress_bar.png")) {
        _ring = gn_vantic_allocator<engine::ProgressFill>::wrap(engine::ProgressFill::create(ringSprite.get()));
        if (_ring) {
            _ring->setPercentage(0);
            addChild(_ring);
        }
    }
    _numberLabel = gn_vantic_allocator<engine::Label>::wrap(
        engine::Label::createWithBMFont("double_font.fnt", "0", engine::TextHAlign::Left));
    if (_numberLabel) {
        _numberLabel->setScale(0.5f);
        _numberLabel->setAnchorPoint(engine::Vec2(0.5f, 0.4f));
        addChild(_numberLabel);
    }
    // The sign and the number both start visible, so a new timer needs `updateAsInfinite` or
    // `updateNumber` before it shows a sensible middle.
    _infinity = GNUtils::createSprite("equipment_timer_inifnity.png");
    if (_infinity) addChild(_infinity);
    _shine = GNUtils::createSprite("equipment_timer_shine.png");
    if (_shine) addChild(_shine);

    // The plate and its text share this point, which keeps the text centred on the plate in either
    // layout.
    const engine::Vec2 platePoint(0, DebugVariables::sharedVariables()->droidRollLayout ? -38.0f : -30.0f);
    _plate = NumberBackground::createWithType(NumberBackgroundTypes(8), NumberBackground::kAlignCentre, kPlateWidth);
    if (_plate) {
        _plate->setPosition(platePoint);
        // Only the plate is flattened. The text is added beside it, not as its child, so the
        // letters keep their proportions.
        _plate->setScaleY(kPlateScaleY);
        addChild(_plate);
    }
    _timeText = TextContainer::create("", TextStyles(0), 0.25f, false, kTimeTextWidth, engine::TextHAlign::Center,
                                      engine::TextVAlign::Center);
    if (_timeText) {
        _timeText->setPosition(platePoint);
        addChild(_timeText);
    }
    return true;
}

void CircleTimer::_showPlate(bool shown) {
    if (_plate) _plate->setVisible(shown);
    if (_timeText) _timeText->setVisible(shown);
}

// The ring keeps its last percentage. `updateNumber` brings the number back, and `updateTimeLeft`
// the plate.
void CircleTimer::updateAsInfinite() {
    if (_infinity) _infinity->setVisible(true);
    if (_numberLabel) _numberLabel->setVisible(false);
    _showPlate(false);
}

void CircleTimer::updateAsFull() {
    if (_ring) _ring->setPercentage(100);
    const bool fullText = DebugVariables::sharedVariables()->droidRollLayout && TextManager::sharedManager()->isEnglish();
    _showPlate(fullText);
    // The plate has already been hidden when the word is not wanted, so only the ring reports that
    // the gun is full.
    if (!fullText || !_timeText) return;
    _timeText->updateText("Full"); // the same word in every English build, never localised
    // Fits the plate to the word: a text 20 points wide gets a plate of 24.
    if (_plate) _plate->updateWidth(_timeText->contentWidth() + kFullTextMargin);
}

void CircleTimer::updateNumber(int count) {
    // Comes before the label check, so the infinity sign goes away even if there is no number
    // label.
    if (_infinity) _infinity->setVisible(false);
    if (!_numberLabel) return;
    _numberLabel->setVisible(true);
    _numberLabel->setString(GNUtils::sprintf("%d", count));
}

void CircleTimer::updateTimeLeft(int seconds) {
    _showPlate(true);
    if (_timeText) _timeText->updateText(TimerController::formatTime(seconds, TimeFormatSpacedParts));
    // Restores the standard width, because `updateAsFull` may have narrowed the plate to its word.
    if (_plate) _plate->updateWidth(_plateWidth);
}

void CircleTimer::updateProgressBarWithRatio(float ratio) {
    // Rounding down keeps the ring from looking complete too early: 0.999 gives 99, and only a
    // ratio of 1 gives 100. The ratio is not clamped here, so callers should pass 0 to 1.
    if (_ring) _ring->setPercentage(std::floor(ratio * 100));
}
