/*
 * Implements the scene tree: ownership of children, enter and exit callbacks, transforms,
 * inherited look, drawing order, and the link to timers, actions and event listeners. A parent
 * holds one reference to each child, while the child's _parent is a plain pointer. _children keeps
 * the order of adding; _visitOrder is a copy sorted for drawing, rebuilt after _childrenDirty is
 * set. Displayed opacity and colour are pushed down the tree on change, whereas transforms are
 * combined while visiting. Lifecycle walks run over a copy of the child list, since callbacks may
 * edit it.
 */
#include "engine/nodes/Node.h"

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/scheduler/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Arrival order of children across the whole tree, so ties keep the order in which nodes were placed.
uint64_t g_arrival = 0;

constexpr float kRadiansPerDegree = 3.14159265358979323846f / 180.0f;

void eraseFrom(std::vector<Node*>& nodes, const Node* node) {
    auto it = std::find(nodes.begin(), nodes.end(), node);
    // Finding nothing is normal: a child added since the last sort is not in _visitOrder yet.
    if (it != nodes.end()) nodes.erase(it);
}

uint8_t scaled(uint8_t own, uint8_t parent) {
    // The product is computed as int, so it cannot overflow, and the division rounds down: 128
    // under 128 gives 16384 / 255 = 64, and 255 under 255 stays 255.
    return static_cast<uint8_t>(own * parent / 255);
}

} // namespace

Node* Node::create() {
    auto* node = new Node();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

Node::Node() = default;

Node::~Node() {
    for (Node* child : _children) {
        // The back pointer goes first, because the child may outlive this node through someone
        // else's reference.
        child->_parent = nullptr;
        // Only a node owned elsewhere dies while running; children someone else keeps must not run on off the tree.
        if (child->_running) child->onExit();
        child->release();
    }
    _children.clear();
    _visitOrder.clear();
    // A node owned elsewhere can die while still hanging in a tree: unlink it without a release.
    if (_parent) {
        // Both lists hold raw pointers, so an entry left in either would dangle.
        eraseFrom(_parent->_children, this);
        eraseFrom(_parent->_visitOrder, this);
        _parent = nullptr;
    }
    Director& director = Director::shared();
    // These services know the node by its address, and the scheduled callbacks capture it, so its
    // entries must go before the memory does.
    director.scheduler().unscheduleAll(this);
    director.actionManager().removeAllActionsFromTarget(this);
    director.eventDispatcher().removeListenersForNode(this);
}

bool Node::init() {
    return true;
}

// --- tree ------------------------------------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    if (!child) {
        log("Node: addChild of a null child ignored");
        return;
    }
    addChild(child, child->_z, child->_tag);
}

void Node::addChild(Node* child, int z) {
    if (!child) {
        log("Node: addChild of a null child ignored");
        return;
    }
    addChild(child, z, child->_tag);
}

void Node::addChild(Node* child, int z, int tag) {
    if (!child) {
        log("Node: addChild of a null child ignored");
        return;
    }
    // A cycle would make every walk up to the root endless. The test climbs from this node, so it
    // costs the depth of the tree and not the size of the child's subtree.
    if (child == this || child->isAncestorOf(this)) {
        log("Node: addChild would make a cycle (%s under its own subtree); ignored", child->typeName().c_str());
        return;
    }
    if (child->_parent) {
        log(child->_parent == this ? "Node: %s is already a child of this node; ignored"
                                   : "Node: %s already has a parent; ignored",
            child->typeName().c_str());
        return;
    }
    // The parent's reference, given back by removeChild or the destructor.
    child->retain();
    _children.push_back(child);
    child->_parent = this;
    child->_z = z;
    child->_tag = tag;
    child->_arrival = ++g_arrival;
    // The sorted list is left stale here; several additions then cost a single sort.
    _childrenDirty = true;
    // 255 and white are the neutral factors, used when this node does not pass its look on.
    child->updateDisplayedOpacity(_opacityCascades ? _displayedOpacity : 255);
    child->updateDisplayedColour(_colourCascades ? _displayedColour : Color3B::WHITE);
    if (_running) {
        child->onEnter();
        // onEnter may have taken the child out again, hence the parent test. While a transition is
        // still going on, the call comes later, from this node's own onEnterTransitionDidFinish.
        if (_transitionFinished && child->_parent == this) child->onEnterTransitionDidFinish();
    }
}

void Node::removeFromParent(bool cleanup) {
    if (_parent) _parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) {
        log("Node: removeChild of a null child ignored");
        return;
    }
    if (child->_parent != this) {
        log("Node: removeChild of a node that is not a child (%s); ignored", child->typeName().c_str());
        return;
    }
    // The exit callbacks may change the tree; the child stays alive through them.
    RefGuard keep(child);
    // The exit callbacks run while the child is still attached, so they can still reach the parent
    // and the scene.
    if (child->_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the child's actions and timers stay registered, for a node that is to be
    // added again.
    if (cleanup) child->cleanup();
    // A callback may already have detached the child, and with it the parent's reference; going on
    // would release it twice.
    if (child->_parent != this) return;
    eraseFrom(_children, child);
    eraseFrom(_visitOrder, child);
    child->_parent = nullptr;
    // Off the tree the node shows its own opacity and colour alone.
    child->updateDisplayedOpacity(255);
    child->updateDisplayedColour(Color3B::WHITE);
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    Node* child = childByTag(tag);
    if (!child) {
        log("Node: removeChildByTag(%d): no such child; ignored", tag);
        return;
    }
    removeChild(child, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // removeChild edits _children, so the loop needs its own list.
    std::vector<Node*> children = _children;
    for (Node* child : children) {
        if (child->_parent == this) removeChild(child, cleanup);
    }
}

Node* Node::childByTag(int tag) const {
    // Looks at direct children only, in order of adding; the first match wins when tags repeat.
    for (Node* child : _children) {
        if (child->_tag == tag) return child;
    }
    return nullptr;
}

Node* Node::childByName(const std::string& name) const {
    for (Node* child : _children) {
        if (child->_name == name) return child;
    }
    return nullptr;
}

bool Node::isAncestorOf(const Node* node) const {
    // Starts at the parent, so a node is not its own ancestor; null gives false.
    for (const Node* p = node ? node->_parent : nullptr; p; p = p->_parent) {
        if (p == this) return true;
    }
    return false;
}

void Node::setZ(int z) {
    if (z == _z) return;
    if (_parent) {
        // The parent makes the change because its drawing order must be rebuilt as well.
        _parent->setChildZ(this, z);
    } else {
        _z = z;
    }
}

void Node::setChildZ(Node* child, int z) {
    if (!child || child->_parent != this) {
        log("Node: setChildZ of a node that is not a child; ignored");
        return;
    }
    child->_z = z;
    // A fresh arrival number puts the child behind its equals in the order, hence on top of them.
    // With A, B and C all at z 0, setChildZ(A, 0) draws B, C, A, while A->setZ(0) returns early
    // and changes nothing.
    child->_arrival = ++g_arrival;
    _childrenDirty = true;
}

void Node::sortChildrenNow() {
    _visitOrder = _children;
    // Arrival numbers are unique, so no two children compare equal and the unstable std::sort
    // still gives a fixed order.
    std::sort(_visitOrder.begin(), _visitOrder.end(),
              [](const Node* a, const Node* b) { return a->_z != b->_z ? a->_z < b->_z : a->_arrival < b->_arrival; });
    _childrenDirty = false;
}

bool Node::inRunningScene() const {
    return _running && scene() != nullptr;
}

Scene* Node::scene() const {
    const Node* root = this;
    // Climbs to the topmost node; the result is null when that is not a Scene, and a scene yields
    // itself.
    while (root->_parent)
        root = root->_parent;
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

// --- lifecycle
// ---------------------------------------------------------------------------------------------------------

void Node::onEnter() {
    _transitionFinished = false;
    // Set before the children are entered, so a child added from one of their callbacks is entered
    // by addChild at once; the _running test below then keeps it from entering twice.
    _running = true;
    std::vector<Node*> children = _children;
    for (Node* child : children) {
        if (child->_parent == this && !child->_running) child->onEnter();
    }
    // Comes after the children have entered, so this node's own timers and actions resume last.
    applyPauseState();
}

void Node::onEnterTransitionDidFinish() {
    // Set before the walk, so addChild notifies a child that arrives during it.
    _transitionFinished = true;
    std::vector<Node*> children = _children;
    for (Node* child : children) {
        if (child->_parent == this) child->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart() {
    std::vector<Node*> children = _children;
    for (Node* child : children) {
        if (child->_parent == this) child->onExitTransitionDidStart();
    }
}

void Node::onExit() {
    // The flag changes before applyPauseState, which works from the new state; this node is
    // therefore dealt with before its children exit.
    _running = false;
    _transitionFinished = false;
    applyPauseState();
    std::vector<Node*> children = _children;
    for (Node* child : children) {
        if (child->_parent == this && child->_running) child->onExit();
    }
}

void Node::cleanup() {
    // Clears actions, timers and the frame update for the whole subtree. Event listeners are not
    // touched here; the destructor removes them.
    stopAllActions();
    cancelAllTimers();
    stopFrameUpdate();
    std::vector<Node*> children = _children;
    for (Node* child : children) {
        if (child->_parent == this) child->cleanup();
    }
}

void Node::applyPauseState() {
    Director& director = Director::shared();
    // Timers, actions and listeners are switched together, and for this node alone: pausing a
    // parent does not pause its children.
    if (isEffectivelyPaused()) {
        director.scheduler().pauseTarget(this);
        director.actionManager().pauseTarget(this);
        director.eventDispatcher().pauseNodeListeners(this);
    } else {
        director.scheduler().resumeTarget(this);
        director.actionManager().resumeTarget(this);
        director.eventDispatcher().resumeNodeListeners(this);
    }
}

void Node::pause() {
    _pausedByUser = true;
    applyPauseState();
}

void Node::resume() {
    // Clears only the user's own request; whether the node really resumes is for
    // isEffectivelyPaused to say.
    _pausedByUser = false;
    applyPauseState();
}

// --- geometry
// ----------------------------------------------------------------------------------------------------------

void Node::setAnchorPoint(const Vec2& anchor) {
    if (anchor == _anchorPoint) return;
    _anchorPoint = anchor;
    transformChanged();
}

void Node::setContentSize(const Size& size) {
    if (size == _contentSize) return;
    _contentSize = size;
    transformChanged();
}

void Node::setIgnoreAnchor(bool ignore) {
    if (ignore == _ignoreAnchor) return;
    _ignoreAnchor = ignore;
    transformChanged();
}

void Node::setScale(float scale) {
    setScale(scale, scale);
}

void Node::setScale(float sx, float sy) {
    // Unchanged values return before transformChanged, so setting the same scale every frame costs
    // nothing more.
    if (sameBits(sx, _scaleX) && sameBits(sy, _scaleY)) return;
    _scaleX = sx;
    _scaleY = sy;
    transformChanged();
}

void Node::setScaleX(float sx) {
    setScale(sx, _scaleY);
}
void Node::setScaleY(float sy) {
    setScale(_scaleX, sy);
}

void Node::setSkewX(float degrees) {
    if (sameBits(degrees, _skewX)) return;
    _skewX = degrees;
    transformChanged();
}

void Node::setSkewY(float degrees) {
    if (sameBits(degrees, _skewY)) return;
    _skewY = degrees;
    transformChanged();
}

void Node::computeLocalToParent() const {
    // Clockwise degrees are a negative mathematical angle; most nodes neither turn nor skew.
    float c = 1, s = 0;
    if (_rotation != 0) {
        // Sine and cosine are kept for the last angle, so moving or scaling a turned node does not
        // compute them again.
        if (!sameBits(_rotation, _trigRotation)) {
            // A rotation of 90 gives cosine 0 and sine -1, so the local x axis ends up pointing at
            // (0, -1): a clockwise turn with y upwards.
            const float angle = -_rotation * kRadiansPerDegree;
            _cos = std::cos(angle);
            _sin = std::sin(angle);
            _trigRotation = _rotation;
        }
        c = _cos;
        s = _sin;
    }
    float a, b, cc, d;
    if (_skewX == 0 && _skewY == 0) {
        // a and b are where the local x axis lands, cc and d where the y axis lands.
        a = c * _scaleX;
        b = s * _scaleX;
        cc = -s * _scaleY;
        d = c * _scaleY;
    } else {
        // The tangent is the sideways shift for each unit of height: a skewX of 45 alone sends (0,
        // 1) to (1, 1).
        const float kx = std::tan(_skewX * kRadiansPerDegree), ky = std::tan(_skewY * kRadiansPerDegree);
        // R * K * S with K = [1 kx; ky 1].
        a = (c - s * ky) * _scaleX;
        b = (s + c * ky) * _scaleX;
        cc = (c * kx - s) * _scaleY;
        d = (s * kx + c) * _scaleY;
    }
    const Vec2 anchor(_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height);
    // For a 100 by 50 node at (200, 100) with a centred anchor, unscaled, the lower left corner
    // lands on (150, 75). With the anchor ignored, origin becomes (250, 125) and the corner lands
    // on (200, 100), yet scaling still spreads from the centre.
    const Vec2 origin = _ignoreAnchor ? _position + anchor : _position;
    const float tx = origin.x - (a * anchor.x + cc * anchor.y);
    const float ty = origin.y - (b * anchor.x + d * anchor.y);
    _localToParent = Mat4::affine(a, b, cc, d, tx, ty);
    _transformDirty = false;
}

Mat4 Node::localToWorld() const {
    Mat4 result = localToParent();
    for (const Node* p = _parent; p; p = p->_parent)
        result = multiplyAffine(p->localToParent(), result);
    return result;
}

Mat4 Node::worldToLocal() const {
    return localToWorld().inverseAffine();
}

Vec2 Node::toWorld(const Vec2& local) const {
    return localToWorld().transformPoint(local);
}

Vec2 Node::toLocal(const Vec2& world) const {
    return worldToLocal().transformPoint(world);
}

namespace {

Rect boundsOf(const Mat4& m, const Size& size) {
    // All four corners are needed, since rotation or a negative scale can make any of them the
    // extreme one. A 100 by 50 node turned by 90 degrees gives bounds of 50 by 100.
    const Vec2 corners[4] = {m.transformPoint({0, 0}), m.transformPoint({size.width, 0}),
                             m.transformPoint({0, size.height}), m.transformPoint({size.width, size.height})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void uniteSubtree(const Node* node, const Mat4& toSpace, Rect& bounds) {
    // toSpace leads from this node's own space to that of the result. A hidden child is left out
    // together with everything below it.
    bounds = bounds.unite(boundsOf(toSpace, node->contentSize()));
    for (const Node* child : node->children()) {
        if (child->isVisible()) uniteSubtree(child, multiplyAffine(toSpace, child->localToParent()), bounds);
    }
}

} // namespace

Rect Node::boundsInParent() const {
    return boundsOf(localToParent(), _contentSize);
}

Rect boundingBoxWithChildren(const Node* node) {
    if (!node) return {};
    // The result is in the space of the node's parent. Only descendants are tested for visibility;
    // the node itself counts even when hidden.
    Rect bounds = node->boundsInParent();
    Mat4 toParent = node->localToParent();
    for (const Node* child : node->children()) {
        if (child->isVisible()) uniteSubtree(child, multiplyAffine(toParent, child->localToParent()), bounds);
    }
    return bounds;
}

// --- look
// --------------------------------------------------------------------------------------------------------------

void Node::setVisible(bool visible) {
    _visible = visible;
}

void Node::setOpacity(uint8_t opacity) {
    _opacity = opacity;
    // Starts from the parent's displayed value, not its own one, so the factors of all cascading
    // ancestors are included.
    updateDisplayedOpacity(_parent && _parent->_opacityCascades ? _parent->_displayedOpacity : 255);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // With a parent value of 128, an own opacity of 128 shows as 64, and a fully opaque child
    // below it gets 64 too. Where a node does not cascade, the push ends, as its children do not
    // depend on it.
    _displayedOpacity = scaled(_opacity, parentOpacity);
    if (_opacityCascades) {
        for (Node* child : _children)
            child->updateDisplayedOpacity(_displayedOpacity);
    }
}

void Node::setColour(const Color3B& colour) {
    _colour = colour;
    updateDisplayedColour(_parent && _parent->_colourCascades ? _parent->_displayedColour : Color3B::WHITE);
}

void Node::updateDisplayedColour(const Color3B& parentColour) {
    // Each channel is scaled by itself, so a red parent leaves only the red part of a white child.
    _displayedColour = Color3B(scaled(_colour.r, parentColour.r), scaled(_colour.g, parentColour.g),
                               scaled(_colour.b, parentColour.b));
    if (_colourCascades) {
        for (Node* child : _children)
            child->updateDisplayedColour(_displayedColour);
    }
}

void Node::setOpacityCascades(bool cascades) {
    if (cascades == _opacityCascades) return;
    _opacityCascades = cascades;
    // The children still show values from the old setting and must be worked out again, with 255
    // as the factor once cascading is off.
    for (Node* child : _children)
        child->updateDisplayedOpacity(cascades ? _displayedOpacity : 255);
}

void Node::setColourCascades(bool cascades) {
    if (cascades == _colourCascades) return;
    _colourCascades = cascades;
    for (Node* child : _children)
        child->updateDisplayedColour(cascades ? _displayedColour : Color3B::WHITE);
}

// --- drawing
// -----------------------------------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const Mat4& parentTransform, uint32_t flags) {
    // Hides the whole subtree, since the children are reached only from here.
    if (!_visible) return;
    const Mat4 transform = multiplyAffine(parentTransform, localToParent());
    // Most nodes are leaves.
    if (_visitOrder.empty() && !_childrenDirty) {
        draw(renderer, transform, flags);
        return;
    }
    sortChildren();
    std::size_t i = 0;
    // Children with a negative z are drawn before the node and so lie beneath it; those from 0 up
    // follow. With z values of -1, 0 and 2 the order is -1, the node, 0, 2.
    for (; i < _visitOrder.size() && _visitOrder[i]->_z < 0; ++i)
        _visitOrder[i]->visit(renderer, transform, flags);
    draw(renderer, transform, flags);
    for (; i < _visitOrder.size(); ++i)
        _visitOrder[i]->visit(renderer, transform, flags);
}

void Node::draw(Renderer&, const Mat4&, uint32_t) {}

// --- updates and timers
// ------------------------------------------------------------------------------------------------

void Node::update(float) {}

void Node::scheduleFrameUpdate(int priority) {
    Director::shared().scheduler().addFrameUpdate(
        this, priority,
        [this](float dt) {
            // The update may drop the last outside reference; the guard keeps the node alive until
            // it returns.
            RefGuard keep(this);
            update(dt);
        },
        isEffectivelyPaused());
}

void Node::stopFrameUpdate() {
    Director::shared().scheduler().removeFrameUpdate(this);
}

bool Node::hasFrameUpdate() const {
    return Director::shared().scheduler().hasFrameUpdate(this);
}

void Node::every(const std::string& key, float interval, std::function<void(float)> fn, unsigned repeat, float delay) {
    // An empty std::function would throw when called, so it is refused before anything is
    // scheduled.
    if (!fn) {
        log("Node: timer \"%s\" without a callback ignored", key.c_str());
        return;
    }
    Director::shared().scheduler().schedule(
        this, key, interval, repeat, delay,
        [this, fn = std::move(fn)](float dt) {
            // The callback may remove the node from the tree, so the node is held while it runs.
            RefGuard keep(this);
            fn(dt);
        },
        isEffectivelyPaused());
}

void Node::after(const std::string& key, float delay, std::function<void(float)> fn) {
    if (!fn) {
        log("Node: timer \"%s\" without a callback ignored", key.c_str());
        return;
    }
    Director::shared().scheduler().scheduleOnce(
        this, key, delay,
        [this, fn = std::move(fn)](float dt) {
            RefGuard keep(this);
            fn(dt);
        },
        isEffectivelyPaused());
}

void Node::cancelTimer(const std::string& key) {
    Director::shared().scheduler().unschedule(this, key);
}

void Node::cancelAllTimers() {
    Scheduler& scheduler = Director::shared().scheduler();
    // Works through the keyed timers only; the frame update has its own stop call, and cleanup
    // makes both.
    for (const std::string& key : scheduler.keys(this))
        scheduler.unschedule(this, key);
}

bool Node::hasTimer(const std::string& key) const {
    return Director::shared().scheduler().isScheduled(this, key);
}

// --- actions
// -----------------------------------------------------------------------------------------------------------

Action* Node::run(Action* action) {
    if (!action) {
        log("Node: run of a null action ignored");
        return nullptr;
    }
    // An action run on a node that is paused is added in the paused state, so it can be set up
    // before the node enters the tree.
    Director::shared().actionManager().addAction(action, this, isEffectivelyPaused());
    return action;
}

void Node::stopAction(Action* action) {
    Director::shared().actionManager().removeAction(action);
}

void Node::stopActionsWithTag(int tag) {
    Director::shared().actionManager().removeActionsByTag(tag, this);
}

void Node::stopAllActions() {
    // Covers this node only; cleanup reaches the actions of the subtree.
    Director::shared().actionManager().removeAllActionsFromTarget(this);
}

Action* Node::actionByTag(int tag) const {
    return Director::shared().actionManager().actionByTag(tag, this);
}

std::size_t Node::runningActionCount() const {
    return Director::shared().actionManager().runningActionCount(this);
}

} // namespace engine
