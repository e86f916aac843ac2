/*
 * Draws the overlay's pointing hints, dim and letterbox bars, and takes its touches and keys. The
 * bars and the dim are built once in init and reused, while the arrow and the fingers are built
 * when first shown and released when hidden. Hiding an element clears its shown flag and, at once
 * or after an animation, reaches a matching "hidden" method, which records that it is gone and
 * calls checkIfEverythingIsHidden. That check makes the layer invisible once no element is left,
 * so a new element needs both a term in it and a call to it.
 */
#include "frontend/TutorialLayer.h"

#include "app/Allocators.h"
#include "app/DebugVariables.h"
#include "app/GNUtils.h"
#include "app/HardwareDetection.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ShapeNode.h"
#include "frontend/TutorialBubble.h"
#include "ui/TouchPointInfo.h"
#include "ui/detail/BlankSprite.h"

#include <algorithm>

namespace {

const char* const kBlankFrame = "empty_general_hud.png";
// Bars and dim stretch one frame that counts as 5 x 5 units.
const char* const kBarFrame = "tutorial_black_bars.png";
constexpr float kBarFrameUnits = 5;
constexpr float kBarHeight = 100;
constexpr float kPhoneBarHeight = 60;
constexpr float kBarsInSeconds = 1.2f;
constexpr float kBarsOutSeconds = 0.3f;
constexpr float kDimFadeSeconds = 0.2f;

constexpr float kArrowGrowSeconds = 0.25f;
constexpr float kArrowBounce = 50;         // points further out at the far end of a bounce
constexpr float kArrowBounceSeconds = 0.5f; // each way

constexpr float kPulseSeconds = 0.3f;
constexpr float kFingerFadeInSeconds = 0.25f;
constexpr float kFingerFadeOutSeconds = 0.15f;
// The pause, drag and rest add up to 0.3 + 0.5 + 0.5 = 1.3 s, and the press loops to 0.3 + 1.0 =
// 1.3 s. Change one and the others must follow, or the press drifts away from the movement with
// each round.
constexpr float kDragPauseSeconds = 0.3f;
constexpr float kDragSeconds = 0.5f;
constexpr float kDragRestSeconds = 0.5f;
constexpr float kDragPressRestSeconds = 1.0f;

constexpr int kPhone = 2;

} // namespace

// init needs the layer to be owned by a shared pointer already, because it locks weak_from_this
// for the listeners. That is why the pointer is made first and init is called on it.
std::shared_ptr<TutorialLayer> TutorialLayer::create() {
    std::shared_ptr<TutorialLayer> layer = gn_vantic_allocator<TutorialLayer>::alloc();
    if (!layer->init()) return {};
    return layer;
}

TutorialLayer::TutorialLayer() = default;

TutorialLayer::~TutorialLayer() = default;

bool TutorialLayer::init() {
    if (!engine::Node::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    _listenersResumed = false;
    setContentSize(HardwareDetection::scaledWinSize());

    // These flags mean "completely gone", and they start true because checkIfEverythingIsHidden
    // requires both before it hides the layer.
    _blackBarsHidden = true;
    _dimHidden = true;
    // touchBegan and onKeyReleased let input through until enableButtons is called.
    _inputDisabled = true;
    _touchPoints.clear();
    _touchPoints.reserve(10);
    _completedTasks.clear();
    _completedTasks.reserve(10);

    _container = gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
    if (!_container) return false;
    _container->setAnchorPoint(engine::Vec2(0, 0));
    addChild(_container);

    _winSize = HardwareDetection::realWinSize();
    // The margins are distances from the screen's edges, and the members are coordinates. With a
    // width of 1000 and a right margin of 40, _safeRight becomes 960, while the left and bottom
    // margins already are coordinates.
    const auto [left, right, top, bottom] = HardwareDetection::UIMargins();
    _safeLeft = left;
    _safeRight = _winSize.width - right;
    _safeTop = _winSize.height - top;
    _safeBottom = bottom;
    _uiScale = 1.0f;
    _blackBarHeight = HardwareDetection::platformType() == kPhone ? kPhoneBarHeight * _uiScale : kBarHeight;

    // Scales are target size over frame units: a window 1000 wide needs 1000 / 5 = 200.
    const float barScaleX = _winSize.width / kBarFrameUnits;
    _topBlackBar = ui_detail::framedSprite(kBarFrame);
    // Anchored at its top-left corner, the bar lies flush with the screen's top at y = height and
    // is just out of sight at height + bar height. The bottom bar mirrors this with a bottom-left
    // anchor.
    _topBlackBar->setAnchorPoint(engine::Vec2(0, 1));
    _topBlackBar->setScale(barScaleX, _blackBarHeight / kBarFrameUnits);
    _topBlackBar->setPosition(engine::Vec2(0, _winSize.height));
    _topBlackBar->setVisible(false);

    _bottomBlackBar = ui_detail::framedSprite(kBarFrame);
    _bottomBlackBar->setAnchorPoint(engine::Vec2(0, 0));
    _bottomBlackBar->setScale(barScaleX, _blackBarHeight / kBarFrameUnits);
    _bottomBlackBar->setPosition(engine::Vec2(0, 0));
    _bottomBlackBar->setVisible(false);

    _dim = ui_detail::framedSprite(kBarFrame);
    _dim->setAnchorPoint(engine::Vec2(0, 0));
    _dim->setScale(barScaleX, _winSize.height / kBarFrameUnits);
    _dim->setPosition(engine::Vec2(0, 0));
    _dim->setVisible(false);
    _dim->setOpacity(0);

    for (const auto& piece : {_topBlackBar, _bottomBlackBar, _dim})
        _container->addChild(piece.get(), 0);

    // The lock fails when no shared pointer owns the layer, and init then reports failure instead
    // of registering listeners.
    std::shared_ptr<TutorialLayer> self = weak_from_this().lock();
    if (!self) return false;
    engine::TouchListener* touches = engine::TouchListener::create();
    touches->setSwallow(true);
    // The callbacks capture a bare this, so the listeners must not outlive the layer.
    touches->began = [this](engine::Touch* touch, engine::Event* event) { return touchBegan(touch, event); };
    touches->moved = [this](engine::Touch* touch, engine::Event* event) { touchMoved(touch, event); };
    touches->ended = [this](engine::Touch* touch, engine::Event* event) { touchEnded(touch, event); };
    touches->cancelled = [this](engine::Touch* touch, engine::Event* event) { touchCancelled(touch, event); };
    _eventListeners.push_back(GNUtils::addEventListenerWithSceneGraphPriority(touches, self));

    engine::KeyListener* keys = engine::KeyListener::create();
    keys->released = [this](engine::KeyCode code, engine::Event* event) { onKeyReleased(code, event); };
    _eventListeners.push_back(GNUtils::addEventListenerWithSceneGraphPriority(keys, self));
    return true;
}

void TutorialLayer::update(float) {}

// Hints are split in two: the holder carries position and rotation, and the sprite inside carries
// the looping animation. A hint can thus be moved or turned without disturbing its loop.
std::shared_ptr<engine::Sprite> TutorialLayer::_createHolder(engine::Node* parent) const {
    auto holder = ui_detail::blankSprite(kBlankFrame);
    parent->addChild(holder.get());
    return holder;
}

// --- input ---------------------------------------------------------------------------------------------------------

bool TutorialLayer::touchBegan(engine::Touch* touch, engine::Event*) {
    // Returning false declines the touch, which leaves it to whatever lies below the layer.
    if (_inputDisabled) return false;
    // The step advances on the press, not on the release.
    skipToNextStep();
    auto point = TouchPointInfo::create(touch->point());
    if (point) {
        point->engineTouch = touch;
        _touchPoints.push_back(point);
    }
    return true;
}

// Touches are matched by the engine's touch pointer, and one that was not recorded in touchBegan
// is ignored. The input switch is not consulted, so a recorded touch keeps its position current
// even while input is disabled.
void TutorialLayer::touchMoved(engine::Touch* touch, engine::Event*) {
    for (const auto& point : _touchPoints) {
        if (point->engineTouch != touch) continue;
        point->currentPoint = touch->point();
        return;
    }
}

void TutorialLayer::touchEnded(engine::Touch* touch, engine::Event*) {
    if (!_inputDisabled) removeTouchPoint(touch);
}

void TutorialLayer::touchCancelled(engine::Touch* touch, engine::Event*) {
    removeTouchPoint(touch);
}

void TutorialLayer::removeTouchPoint(engine::Touch* touch) {
    auto found = std::find_if(_touchPoints.begin(), _touchPoints.end(),
                              [touch](const std::shared_ptr<TouchPointInfo>& point) { return point->engineTouch == touch; });
    if (found != _touchPoints.end()) _touchPoints.erase(found);
}

void TutorialLayer::onKeyReleased(engine::KeyCode code, engine::Event* event) {
    if (_inputDisabled) return;
    // While input is enabled every released key is stopped here, though only the back key advances
    // the step. The return above comes before the stop, so a disabled layer leaves the event
    // untouched.
    event->stop();
    if (code == engine::KeyCode::Back) skipToNextStep();
}

void TutorialLayer::disableButtons() {
    _inputDisabled = true;
}

void TutorialLayer::enableButtons() {
    _inputDisabled = false;
}

// --- arrow ---------------------------------------------------------------------------------------------------------

float TutorialLayer::arrowRotationForType(UIArrowRotationType type) {
    switch (type) {
    case 1: return 180;
    case 2: return 225;
    case 3: return -90;
    case 4: return -45;
    case 5: return 0;
    case 6: return 45;
    case 7: return 90;
    case 8: return 220;
    default: return 135;
    }
}

void TutorialLayer::showUiArrowAtPosition(const engine::Vec2& position, UIArrowRotationType type, float distance) {
    setVisible(true);
    bool bounce = true;
    if (_arrowHolder) {
        // This stops actions on the holder only; the bounce runs on the sprite and survives it.
        _arrowHolder->stopAllActions();
        // An exact comparison is enough, as it only has to recognise a caller passing the same
        // value again. A repeat with 20 after 20 keeps the bounce, and 30 after 20 restarts it.
        bounce = distance != _arrowDistance;
    } else {
        _arrowHolder = _createHolder(_container.get());
        _arrowSprite = ui_detail::framedSprite("tutorial_ui_arrow.png");
        _arrowSprite->setAnchorPoint(engine::Vec2(1, 0.5f)); // the tip is the right-middle point
        _arrowHolder->addChild(_arrowSprite.get());
        _arrowSprite->run(engine::act::sineOut(engine::act::scaleTo(kArrowGrowSeconds, 1.0f)));
    }
    if (bounce && _arrowSprite) {
        using namespace engine::act;
        // Stopping by tag spares the scale action started on a new arrow.
        _arrowSprite->stopActionsWithTag(kArrowBounceTag);
        // The bounce uses relative moves, so it must start from the rest position; restarted
        // halfway, it would stay shifted. With distance 20 the tip runs from x = -20 to -70 and
        // back, along the holder's own x axis, so the rotation turns the bounce as well.
        _arrowSprite->setPosition(engine::Vec2(-distance, 0));
        engine::Action* loop = forever(sequence({sineOut(moveBy(kArrowBounceSeconds, engine::Vec2(-kArrowBounce, 0))),
                                                 sineIn(moveBy(kArrowBounceSeconds, engine::Vec2(kArrowBounce, 0)))}));
        loop->setTag(kArrowBounceTag);
        _arrowSprite->run(loop);
        _arrowDistance = distance;
    }
    _arrowHolder->setPosition(position);
    updateArrowRotation(type);
    _arrowShown = true;
}

void TutorialLayer::moveUiArrowToPosition(const engine::Vec2& position) {
    if (_arrowHolder) _arrowHolder->setPosition(position);
}

void TutorialLayer::updateArrowRotation(UIArrowRotationType type) {
    if (_arrowHolder) _arrowHolder->setRotation(arrowRotationForType(type));
}

void TutorialLayer::hideUiArrow() {
    if (!_arrowShown) return;
    _arrowShown = false;
    if (_arrowHolder) _arrowHolder->stopAllActions();
    uiArrowHidden();
}

void TutorialLayer::uiArrowHidden() {
    if (_arrowHolder) _arrowHolder->removeFromParent();
    // The check below reads the holder pointer, not _arrowShown, so the holder has to be released
    // first.
    _arrowHolder.reset();
    _arrowSprite.reset();
    checkIfEverythingIsHidden();
}

engine::Vec2 TutorialLayer::arrowPosition() const {
    return _arrowHolder ? _arrowHolder->position() : engine::Vec2();
}

// --- tap finger ----------------------------------------------------------------------------------------------------

void TutorialLayer::showUiFingerAtPosition(const engine::Vec2& position) {
    using namespace engine::act;
    setVisible(true);
    if (_fingerHolder) {
        _fingerHolder->stopAllActions();
        _fingerShown = true;
        return;
    }
    _fingerHolder = _createHolder(_container.get());
    auto ring = ui_detail::framedSprite("tutorial_ui_finger_ring.png");
    _fingerHolder->addChild(ring.get());
    // Ring and finger both take 0.3 s each way, which keeps their pulses in step although they run
    // as separate loops.
    ring->run(forever(sequence({sineOut(scaleTo(kPulseSeconds, 1.0f)), sineIn(scaleTo(kPulseSeconds, 0.6f))})));

    _fingerSprite = ui_detail::framedSprite("tutorial_ui_finger.png");
    _fingerHolder->addChild(_fingerSprite.get());
    _fingerHolder->setPosition(position);
    _fingerSprite->setOpacity(0);
    // The fade and the pulse are separate actions because the fade runs once and the pulse
    // forever.
    _fingerSprite->run(sineOut(fadeTo(kFingerFadeInSeconds, 255)));
    _fingerSprite->run(forever(sequence({easeOut(scaleTo(kPulseSeconds, 1.0f), 2), easeIn(scaleTo(kPulseSeconds, 0.9f), 2)})));
    _fingerShown = true;
}

void TutorialLayer::moveUiFingerToPosition(const engine::Vec2& position) {
    if (_fingerHolder) _fingerHolder->setPosition(position);
}

void TutorialLayer::hideUiFinger() {
    using namespace engine::act;
    if (!_fingerShown) return;
    // The flag drops at once, but the holder stays until the fade ends, so
    // checkIfEverythingIsHidden still counts the finger and the layer does not vanish in mid-fade.
    _fingerShown = false;
    if (!_fingerSprite) {
        uiFingerHidden();
        return;
    }
    // Ends the pulse and a fade-in still under way, which would otherwise compete with the
    // fade-out for the opacity.
    _fingerSprite->stopAllActions();
    // The layer owns the sprite that runs the action, so a strong pointer in the callback would
    // let the layer keep itself alive. With the weak one the callback does nothing once the layer
    // is gone.
    std::weak_ptr<TutorialLayer> weak = weak_from_this();
    _fingerSprite->run(sequence({sineOut(fadeTo(kFingerFadeOutSeconds, 0)), call([weak] {
                                     if (auto layer = weak.lock()) layer->uiFingerHidden();
                                 })}));
}

void TutorialLayer::uiFingerHidden() {
    if (_fingerHolder) _fingerHolder->removeFromParent();
    _fingerHolder.reset();
    _fingerSprite.reset();
    checkIfEverythingIsHidden();
}

// --- drag finger ---------------------------------------------------------------------------------------------------

void TutorialLayer::showDragTutorialFromPosition(const engine::Vec2& from, const engine::Vec2& to) {
    using namespace engine::act;
    setVisible(true);
    if (_dragFingerHolder) {
        _dragFingerHolder->stopAllActions();
        _dragFingerShown = true;
        return;
    }
    // All three loops last 1.3 s: press at `from`, drag to `to`, rest, jump back.
    _dragFingerHolder = _createHolder(_container.get());
    auto ring = ui_detail::framedSprite("tutorial_ui_finger_ring.png");
    _dragFingerHolder->addChild(ring.get());
    // The zero-length scale releases the press at the start of each round. The ring then shrinks
    // during the 0.3 s pause before the drag and stays pressed for the remaining second.
    ring->run(forever(sequence({scaleTo(0, 1.0f), sineInOut(scaleTo(kPulseSeconds, 0.6f)), delay(kDragPressRestSeconds)})));

    _dragFingerSprite = ui_detail::framedSprite("tutorial_ui_finger.png");
    _dragFingerHolder->addChild(_dragFingerSprite.get());
    _dragFingerHolder->setPosition(from);
    // The place step starts each round at `from`; without it the second round would begin at `to`
    // and not move. One round holds until 0.3 s, drags until 0.8 s and rests until 1.3 s.
    _dragFingerHolder->run(forever(sequence({place(from), delay(kDragPauseSeconds), sineInOut(moveTo(kDragSeconds, to)),
                                             delay(kDragRestSeconds)})));
    _dragFingerSprite->run(
        forever(sequence({scaleTo(0, 1.0f), sineInOut(scaleTo(kPulseSeconds, 0.9f)), delay(kDragPressRestSeconds)})));
    _dragFingerShown = true;
}

void TutorialLayer::hideUiDragFinger() {
    if (!_dragFingerShown) return;
    uiDragFingerHidden();
}

void TutorialLayer::uiDragFingerHidden() {
    // Cleared here and not in hideUiDragFinger, so that a direct call works too: the check below
    // reads this flag for the drag finger, not its holder.
    _dragFingerShown = false;
    if (_dragFingerHolder) _dragFingerHolder->removeFromParent();
    _dragFingerHolder.reset();
    _dragFingerSprite.reset();
    checkIfEverythingIsHidden();
}

// --- dim -----------------------------------------------------------------------------------------------------------

void TutorialLayer::showDim() {
    if (_dimShown) return;
    _dimShown = true;
    _dim->setVisible(true);
    // Also cancels a fade-out still running, whose last step would call dimHidden and make the dim
    // invisible again.
    _dim->stopAllActions();
    // The cast drops the fraction: 0.3 gives 76.5 and so 76. _dimOpacity has to stay within 0..1,
    // because a product outside the byte's range has no defined conversion.
    _dim->run(engine::act::fadeTo(kDimFadeSeconds, uint8_t(_dimOpacity * 255)));
    _dimHidden = false;
}

void TutorialLayer::hideDim() {
    using namespace engine::act;
    if (!_dimShown) return;
    // _dimHidden stays false until the fade has finished, so both flags are false during the fade
    // and the layer remains visible for it.
    _dimShown = false;
    _dim->stopAllActions();
    std::weak_ptr<TutorialLayer> weak = weak_from_this();
    _dim->run(sequence({fadeTo(kDimFadeSeconds, 0), call([weak] {
                            if (auto layer = weak.lock()) layer->dimHidden();
                        })}));
}

void TutorialLayer::dimHidden() {
    _dim->setVisible(false);
    _dimHidden = true;
    checkIfEverythingIsHidden();
}

// --- letterbox bars ------------------------------------------------------------------------------------------------

void TutorialLayer::showBlackBars(bool instant) {
    using namespace engine::act;
    // Calling this while the bars slide in or stand does not restart the slide. During a slide-out
    // _blackBarsShown is already false, so the bars can be called back.
    if (_blackBarsShown) return;
    _blackBarsHidden = false;
    setVisible(true);
    _blackBarsShown = true;
    const float seconds = instant ? 0 : kBarsInSeconds;

    // Either bar may still be sliding out. Stopping the bottom one further down also drops its
    // pending blackBarsHidden call, which would mark the returning bars as gone.
    _topBlackBar->stopAllActions();
    // The slide always starts fully off screen: with a window 700 high and bars of 60, the top bar
    // moves from 760 to 700 and the bottom one from -60 to 0.
    _topBlackBar->setPosition(engine::Vec2(0, _winSize.height + _blackBarHeight));
    _topBlackBar->setVisible(true);
    _topBlackBar->run(sineOut(moveTo(seconds, engine::Vec2(_topBlackBar->position().x, _winSize.height))));

    _bottomBlackBar->stopAllActions();
    _bottomBlackBar->setPosition(engine::Vec2(0, -_blackBarHeight));
    _bottomBlackBar->setVisible(true);
    _bottomBlackBar->run(sineOut(moveTo(seconds, engine::Vec2(_bottomBlackBar->position().x, 0))));
}

void TutorialLayer::hideBlackBars() {
    using namespace engine::act;
    if (!_blackBarsShown) return;
    _blackBarsShown = false;
    _topBlackBar->stopAllActions();
    _bottomBlackBar->stopAllActions();
    _topBlackBar->run(
        sineIn(moveTo(kBarsOutSeconds, engine::Vec2(_topBlackBar->position().x, _winSize.height + _blackBarHeight))));
    std::weak_ptr<TutorialLayer> weak = weak_from_this();
    // Only the bottom bar carries the callback. Both slides take kBarsOutSeconds, so its end
    // stands for both; give them different times and the callback belongs on the longer one.
    _bottomBlackBar->run(
        sequence({sineIn(moveTo(kBarsOutSeconds, engine::Vec2(_bottomBlackBar->position().x, -_blackBarHeight))),
                  call([weak] {
                      if (auto layer = weak.lock()) layer->blackBarsHidden();
                  })}));
}

void TutorialLayer::blackBarsHidden() {
    // The bars keep their visible flag and simply rest beyond the screen's edges. showBlackBars
    // resets their positions before the next slide.
    _blackBarsHidden = true;
    checkIfEverythingIsHidden();
}

// --- the layer itself ----------------------------------------------------------------------------------------------

void TutorialLayer::showSafeUIArea() {
    if (!DebugVariables::sharedVariables()->safeUIAreaShown) return;
    drawUISafeArea();
    setVisible(true);
}

void TutorialLayer::drawUISafeArea() {
    engine::ShapeNode* outline = engine::ShapeNode::create();
    if (!outline) return;
    outline->setLineWidth(2);
    const engine::Rect safe = HardwareDetection::realWinSizeSafe();
    const engine::Vec2 corners[] = {{safe.origin.x, safe.origin.y},
                                    {safe.origin.x + safe.size.width, safe.origin.y},
                                    {safe.origin.x + safe.size.width, safe.origin.y + safe.size.height},
                                    {safe.origin.x, safe.origin.y + safe.size.height}};
    // The modulo joins the last corner back to the first: i = 3 draws from corner 3 to corner 0.
    for (int i = 0; i < 4; ++i)
        outline->drawLine(corners[i], corners[(i + 1) % 4], engine::Color4F(1, 0, 0, 1));
    addChild(outline);
}

void TutorialLayer::showSelf() {
    setVisible(true);
}

void TutorialLayer::checkIfEverythingIsHidden() {
    // The arrow and the tap finger are judged by their holders, which outlast the shown flags, and
    // the dim and bars by flags set when their animations end. The safe-area switch alone keeps
    // the layer visible, since the outline is a child of it.
    const bool everythingHidden = !DebugVariables::sharedVariables()->safeUIAreaShown && _dimHidden &&
                                  !_conversationActive && !_taskListShown && _blackBarsHidden && !_arrowHolder &&
                                  !_fingerHolder && !_dragFingerShown;
    if (everythingHidden) setVisible(false);
}
