/*
 * Builds a slot bar from a fixed pool of pictures and fills it one zombie at a time.
 * initWithCurrentAmount makes the pictures once, and resetAppearance places and shows as many as
 * the current target needs. addOneZombie advances the count; on a full bar it switches to the next
 * target at once but leaves the old layout on screen until a delayed reset or the next zombie. The
 * dirty flag ties these together: a zombie sets it, a layout clears it, and a reset without it
 * changes no picture.
 */
#include "hud/PlutoniumProgressBar.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kSliceWidth = 10; // points of the slice picture
constexpr float kEndRoom = 50;    // the borders and the plutonium beside the slots
constexpr float kIconInset = 19;
constexpr float kFirstSlotX = 12;
constexpr float kSlotY = 2;
constexpr float kResetDelay = 1.0f;

// Slot spacing and scale by the number of slots.
struct SlotLayout {
    float spacing, scale;
};
// More slots are set closer and drawn smaller to hold the width down: 6 slots take 6 * 52 = 312
// points, 12 take 12 * 34.4 = 412.8.
SlotLayout slotLayout(int slots) {
    if (slots <= 6) return {52, 1.0f};
    if (slots <= 9) return {41.6f, 0.8f};
    return {34.4f, 0.7f};
}

// The bar's width: whole and even, so that both halves stay on whole points.
float evenWidth(float width) {
    const float whole = std::round(width);
    return std::fmod(whole, 2.0f) != 0 ? whole + 1 : whole;
}

std::shared_ptr<engine::Sprite> child(engine::Node* parent, const char* frame, const engine::Vec2& anchor) {
    auto sprite = GNUtils::createSpriteOrBlank(frame);
    sprite->setAnchorPoint(anchor);
    parent->addChild(sprite.get());
    return sprite;
}

} // namespace

std::shared_ptr<PlutoniumProgressBar> PlutoniumProgressBar::createWithCurrentAmount(int currentAmount, int maxAmount,
                                                                                     int nextMaxAmount) {
    auto bar = gn_vantic_allocator<PlutoniumProgressBar>::alloc();
    if (!bar->initWithCurrentAmount(currentAmount, maxAmount, nextMaxAmount)) return {};
    return bar;
}

std::shared_ptr<PlutoniumProgressBar> PlutoniumProgressBar::create() {
    auto bar = gn_vantic_allocator<PlutoniumProgressBar>::alloc();
    if (!bar->init()) return {};
    return bar;
}

PlutoniumProgressBar::~PlutoniumProgressBar() = default;

bool PlutoniumProgressBar::init() {
    if (!engine::Sprite::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    return true;
}

bool PlutoniumProgressBar::initWithCurrentAmount(int currentAmount, int maxAmount, int nextMaxAmount) {
    if (!init()) return false;
    _maxAmount = std::min(maxAmount, kMaxSlots);
    _nextMaxAmount = std::min(nextMaxAmount, kMaxSlots);
    // Leaves at least one slot to fill: 7 of 5 becomes 4 of 5. A maximum of 0 turns a current
    // amount of 0 into -1, which addOneZombie allows for when it picks a slot.
    _currentAmount = currentAmount >= _maxAmount ? _maxAmount - 1 : currentAmount;

    _leftBorder = child(this, "gameplay_end_zombie_bg_border.png", engine::Vec2(1, 0.5f));
    _rightBorder = child(this, "gameplay_end_zombie_bg_border.png", engine::Vec2(1, 0.5f));
    // Mirrored about its right-edge anchor, the same picture extends outward from the bar's right
    // end.
    _rightBorder->setScaleX(-1);
    _slice = child(this, "gameplay_end_zombie_bg_slice.png", engine::Vec2(0.5f, 0.5f));
    _plutoniumIcon = child(this, "gameplay_end_plutonium.png", engine::Vec2(0.5f, 0.5f));
    _emptySlots.reserve(kSlotPictures);
    _filledSlots.reserve(kSlotPictures);
    for (int i = 0; i < kSlotPictures; ++i)
        _emptySlots.push_back(child(this, "gameplay_end_zombie_icon_empty.png", engine::Vec2(0.5f, 0.5f)));
    for (int i = 0; i < kSlotPictures; ++i)
        _filledSlots.push_back(child(this, "gameplay_end_zombie_icon.png", engine::Vec2(0.5f, 0.5f)));
    // Without the flag the first resetAppearance would return before laying anything out.
    _appearanceDirty = true;
    resetAppearance();
    return true;
}

void PlutoniumProgressBar::resetAppearance() {
    // Comes before the dirty check so that a waiting reset is dropped in every case. After an
    // early reset by a new zombie, the old timer would otherwise lay the bar out a second time.
    stopActionsWithTag(kResetTag);
    if (!_appearanceDirty) return;
    _appearanceDirty = false;
    for (const auto& slot : _emptySlots) {
        // A fade still running from the last zombie would go on changing the opacity set here.
        slot->stopAllActions();
        slot->setVisible(false);
    }
    for (const auto& slot : _filledSlots) {
        slot->stopAllActions();
        slot->setVisible(false);
        slot->setScale(1);
        slot->setOpacity(255);
    }

    const SlotLayout layout = slotLayout(_maxAmount);
    const float width = evenWidth(layout.spacing * static_cast<float>(_maxAmount) + kEndRoom);
    _slice->setScaleX(width / kSliceWidth);
    _slice->setPosition(0, 0);
    _leftBorder->setPosition(-width / 2, 0);
    _rightBorder->setPosition(width / 2, 0);
    _plutoniumIcon->setPosition(width / 2 - kIconInset, 0);
    _plutoniumIcon->setVisible(true);
    _plutoniumIcon->setScale(0);
    _plutoniumIcon->run(engine::act::backOut(engine::act::scaleTo(0.15f, 1.0f)));

    const int slots = std::min(_maxAmount, kSlotPictures);
    for (int i = 0; i < slots; ++i) {
        // For 6 slots the width is 362, so the first slot is at -181 + 12 = -169, the next at -117
        // and the last at 91, with the plutonium at 181 - 19 = 162.
        const engine::Vec2 at(std::round(-width / 2 + layout.spacing * static_cast<float>(i) + kFirstSlotX), kSlotY);
        const auto& empty = _emptySlots[static_cast<size_t>(i)];
        empty->setPosition(at);
        empty->setVisible(true);
        empty->setScale(layout.scale);
        const auto& filled = _filledSlots[static_cast<size_t>(i)];
        filled->setPosition(at);
        filled->setScale(layout.scale);
        filled->setVisible(i < _currentAmount);
    }
}

bool PlutoniumProgressBar::addOneZombie() {
    int filled = _currentAmount;
    // The first zombie after a full bar may come before the timer, so the new layout is made now.
    // _needsReset stays set from the first full bar on; if the timer has already run, the clear
    // dirty flag makes this call do nothing.
    if (filled == 0 && _needsReset) {
        resetAppearance();
        filled = _currentAmount;
    }
    _appearanceDirty = true;
    _currentAmount = filled + 1;
    // The old count is the index of the slot to fill, kept inside the picture pool.
    const int index = std::min(std::max(filled, 0), kSlotPictures - 1);
    const auto& slot = _filledSlots[static_cast<size_t>(index)];
    slot->setVisible(true);
    slot->setOpacity(0);
    slot->run(engine::act::sineOut(engine::act::fadeTo(0.1f, 255)));

    // With 2 of 3 filled and a next target of 5, this zombie fills slot index 2, the count goes
    // back to 0 and the target becomes 5. _nextMaxAmount is not changed, so later bars keep that
    // target too.
    if (_currentAmount < _maxAmount) return false;
    _currentAmount = 0;
    _needsReset = true;
    _maxAmount = _nextMaxAmount;
    tweenOnePlutoniumToPlayer();
    _plutoniumIcon->setVisible(false);
    engine::Action* reset = engine::act::sequence({engine::act::delay(kResetDelay),
                                                   engine::act::call([this] { resetAppearance(); })});
    // The tag lets resetAppearance find and stop this timer.
    reset->setTag(kResetTag);
    run(reset);
    return true;
}

engine::Vec2 PlutoniumProgressBar::plutoniumPosition() const { return _plutoniumIcon->position(); }

void PlutoniumProgressBar::tweenOnePlutoniumToPlayer() { GNUtils::dispatchCustomEvent("START_PLUTONIUM_TWEEN", this); }
