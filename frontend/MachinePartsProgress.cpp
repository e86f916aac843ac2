/*
 * Assembles the counter from sprites and switches it between two looks. From back to front, init
 * adds a background, a complete group, a ghost group that holds the bar's pieces, the bar's
 * controller, an icon, a label and a check mark; parts that could not be made are skipped. Later
 * updateCurrentAmount writes the label and shows either the ghost group with its bar or the
 * complete group with the check mark.
 */
#include "frontend/MachinePartsProgress.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "engine/labels/Label.h"
#include "engine/nodes/FrameCache.h"
#include "ui/ProgressBarController.h"
#include "ui/ProgressBarInfo.h"

namespace {

constexpr const char* kEmptyFrame = "empty_general_hud.png";
// The bar's end caps stand this far either side of the centre; points.
constexpr float kCapX = 40;
const engine::Vec2 kCapAnchor(2.0f / 13, 0.5f);
constexpr float kMiddleScaleX = 5.8f;
const engine::Vec2 kIconPosition(-60, 0);

std::shared_ptr<engine::Sprite> group() {
    return GNUtils::createSprite(kEmptyFrame, engine::Vec2(0, 0), 1, engine::Vec2(0, 0));
}

// Either side may be empty when a sprite could not be made; the piece is then left out and the
// rest still shows.
void addTo(const std::shared_ptr<engine::Sprite>& parent, const std::shared_ptr<engine::Sprite>& child) {
    if (parent && child) parent->addChild(child.get());
}

// Two mirrored end caps around a stretched middle piece.
std::shared_ptr<engine::Sprite> cappedGroup(const char* border, const char* slice) {
    auto holder = group();
    addTo(holder, GNUtils::createSprite(border, engine::Vec2(-kCapX, 0), 1, kCapAnchor));
    auto right = GNUtils::createSprite(border, engine::Vec2(kCapX, 0), 1, kCapAnchor);
    // Mirrors the cap about its anchor, so one picture serves both ends.
    if (right) right->setScaleX(-1);
    addTo(holder, right);
    auto middle = GNUtils::createSprite(slice, engine::Vec2(0, 0), 1);
    if (middle) middle->setScaleX(kMiddleScaleX);
    addTo(holder, middle);
    return holder;
}

const char* iconFrame(MachinePartIds kind) {
    switch (kind) {
    case MachinePart1: return "machine_part_1_amount_icon.png";
    case MachinePart2: return "machine_part_2_amount_icon.png";
    default: return "machine_part_3_amount_icon.png";
    }
}

} // namespace

std::shared_ptr<MachinePartsProgress> MachinePartsProgress::createWithMachinePartId(MachinePartIds kind) {
    auto counter = gn_vantic_allocator<MachinePartsProgress>::alloc();
    if (!counter->initWithMachinePartId(kind)) return {};
    return counter;
}

bool MachinePartsProgress::initWithMachinePartId(MachinePartIds kind) {
    // Must be stored before init, which picks the icon by it.
    _partKind = kind;
    return init();
}

bool MachinePartsProgress::init() {
    // The engine's frame init calls init again: take the frame by hand.
    engine::Frame* frame = engine::FrameCache::shared().frame(kEmptyFrame);
    if (!frame || !engine::Sprite::init()) return false;
    setFrame(frame);
    setAnchorPoint(engine::Vec2(0, 0));

    if (auto background = cappedGroup("mission_progress_bg_border.png", "mission_progress_bg_slice.png"))
        addChild(background.get());
    _completeGroup =
        cappedGroup("machine_parts_progress_complete_border.png", "machine_parts_progress_complete_slice.png");
    if (_completeGroup) addChild(_completeGroup.get());

    _ghostGroup = group();
    auto info = std::make_shared<ProgressBarInfo>();
    info->borderWidth = 11;
    info->sliceWidth = 10;
    // The same 80 points as the distance between the caps at -40 and 40.
    info->maxWidth = 80;
    info->sliceSprite = GNUtils::createSprite("machine_parts_progress_ghost_slice.png", engine::Vec2(0, 0), 1,
                                              engine::Vec2(0, 0.5f));
    info->leftBorderSprite =
        GNUtils::createSprite("machine_parts_progress_ghost_border.png", engine::Vec2(0, 0), 1, kCapAnchor);
    info->rightBorderSprite =
        GNUtils::createSprite("machine_parts_progress_ghost_border.png", engine::Vec2(0, 0), 1, kCapAnchor);
    // Hung under the ghost group so that hiding the group hides the bar's pieces too; the
    // controller gets the same sprites through info.
    for (const auto& piece : {info->leftBorderSprite, info->rightBorderSprite, info->sliceSprite})
        addTo(_ghostGroup, piece);
    if (_ghostGroup) addChild(_ghostGroup.get());

    _bar = ProgressBarController::createWithProgressBarInfo(info);
    if (_bar) {
        addChild(_bar.get());
        _bar->updateBarWidthInstantlyWithRatio(0);
    }

    _iconPosition = kIconPosition;
    _icon = GNUtils::createSprite(iconFrame(_partKind), kIconPosition);
    if (_icon) addChild(_icon.get());

    _amountLabel = gn_vantic_allocator<engine::Label>::wrap(engine::Label::createWithBMFont("double_font.fnt", ""));
    if (_amountLabel) {
        _amountLabel->setAnchorPoint(engine::Vec2(0.5f, 0.4f));
        _amountLabel->setScale(0.4f);
        addChild(_amountLabel.get());
    }
    _checkMark = GNUtils::createSprite("check_mark.png", engine::Vec2(47, 0), 0.7f);
    if (_checkMark) addChild(_checkMark.get());
    return true;
}

// With 3 of 5 the bar shows at 0.6; 5 of 5 switches to the complete look, and so does 0 of 0,
// since owned >= needed holds. The amounts -1 of 0 change the label and nothing else.
void MachinePartsProgress::updateCurrentAmount(int owned, int needed) {
    if (_amountLabel) _amountLabel->setString(GNUtils::sprintf("%d/%d", owned, needed));
    const bool met = owned >= needed;
    // Below the need with nothing needed cannot be drawn as a ratio: the look stays.
    if (!met && needed < 1) return;
    if (_ghostGroup) _ghostGroup->setVisible(!met);
    if (_completeGroup) _completeGroup->setVisible(met);
    if (_checkMark) _checkMark->setVisible(met);
    // Here needed is at least 1 and owned is below it, so the ratio stays under 1 and there is no
    // division by zero. Once the need is met, the bar keeps its old width, hidden with its group.
    if (!met && _bar) _bar->updateBarWidthInstantlyWithRatio(float(owned) / float(needed));
}
