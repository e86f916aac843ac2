#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace engine {

class Action;
class EventDispatcher;
class Renderer;
class Scene;

constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max();

// The scene-graph node. Two-phase: construct, then init() (false = failed). Children are retained by their
// parent. Rotation is in degrees, clockwise positive. Position is where the anchor point sits in the parent.
class Node : public Ref {
public:
    // The engine's own two-phase creation: new, init, autorelease; null (and freed) when init fails.
    static Node* create();

    Node();
    ~Node() override;
    virtual bool init();

    // --- tree ---------------------------------------------------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int z);
    virtual void addChild(Node* child, int z, int tag);
    // With cleanup the node's actions and timers stop; without, they pause while off the tree and resume when
    // it is added again.
    void removeFromParent(bool cleanup = true);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);

    Node* parent() const { return _parent; }
    // In order of addition; copy before iterating when the loop may change the tree.
    const std::vector<Node*>& children() const { return _children; }
    std::size_t childCount() const { return _children.size(); }
    Node* childByTag(int tag) const;
    Node* childByName(const std::string& name) const;

    // Local z: drawing order among siblings, ties in order of arrival; children below 0 draw before the parent.
    void setZ(int z);
    int z() const { return _z; }
    void setChildZ(Node* child, int z);
    // Breaks ties of equal z among siblings (renewed by setChildZ); for whatever walks the tree in visit order.
    uint64_t arrivalOrder() const { return _arrival; }
    void setTag(int tag) { _tag = tag; }
    int tag() const { return _tag; }
    void setName(const std::string& name) { _name = name; }
    const std::string& name() const { return _name; }
    void setUserPointer(void* pointer) { _userPointer = pointer; }
    void* userPointer() const { return _userPointer; }

    // Between onEnter and onExit.
    bool isRunning() const { return _running; }
    // Part of the director's running scene.
    bool inRunningScene() const;
    // The scene this node hangs under, or null.
    Scene* scene() const;

    // --- lifecycle (overrides call the base) ---------------------------------------------------------------------
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and timers of this node and its subtree.
    virtual void cleanup();

    // --- geometry -------------------------------------------------------------------------------------------------
    void setPosition(const Vec2& position) {
        if (position == _position) return;
        _position = position;
        transformChanged();
    }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& position() const { return _position; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    void setAnchorPoint(const Vec2& anchor);
    const Vec2& anchorPoint() const { return _anchorPoint; }
    virtual void setContentSize(const Size& size);
    const Size& contentSize() const { return _contentSize; }
    // Scenes and colour layers ignore the anchor: placed by their lower-left corner.
    void setIgnoreAnchor(bool ignore);
    bool ignoresAnchor() const { return _ignoreAnchor; }
    void setRotation(float degrees) {
        if (sameBits(degrees, _rotation)) return;
        _rotation = degrees;
        transformChanged();
    }
    float rotation() const { return _rotation; }
    void setScale(float scale);
    void setScale(float sx, float sy);
    void setScaleX(float sx);
    void setScaleY(float sy);
    // scaleX when both agree; the game reads it for uniform scales.
    float scale() const { return _scaleX; }
    float scaleX() const { return _scaleX; }
    float scaleY() const { return _scaleY; }
    void setSkewX(float degrees);
    void setSkewY(float degrees);
    float skewX() const { return _skewX; }
    float skewY() const { return _skewY; }

    // Parent space from local space: T(position) R(-rotation) K(skew) S(scale) T(-anchor * size). Cached until the
    // geometry changes. A visit (or anything walking the tree the same way) composes a child's world transform as
    // multiplyAffine(parent's world transform, child->localToParent()).
    const Mat4& localToParent() const {
        if (_transformDirty) computeLocalToParent();
        return _localToParent;
    }
    Mat4 localToWorld() const;
    Mat4 worldToLocal() const;
    Vec2 toWorld(const Vec2& local) const;
    Vec2 toLocal(const Vec2& world) const;
    // The content rectangle in parent space (axis-aligned bounds of the transformed rectangle).
    Rect boundsInParent() const;

    // --- look -----------------------------------------------------------------------------------------------------
    // Invisible nodes and their subtrees are not drawn and get no touches; their updates and actions run on.
    virtual void setVisible(bool visible);
    bool isVisible() const { return _visible; }
    // Opacity 0-255 and colour; displayed = own x parent's displayed / 255 when the parent cascades.
    virtual void setOpacity(uint8_t opacity);
    uint8_t opacity() const { return _opacity; }
    uint8_t displayedOpacity() const { return _displayedOpacity; }
    virtual void setColour(const Color3B& colour);
    const Color3B& colour() const { return _colour; }
    const Color3B& displayedColour() const { return _displayedColour; }
    void setOpacityCascades(bool cascades);
    bool opacityCascades() const { return _opacityCascades; }
    void setColourCascades(bool cascades);
    bool colourCascades() const { return _colourCascades; }

    // --- drawing --------------------------------------------------------------------------------------------------
    // Sorts children, visits negative-z children, draws itself, then the rest. Skipped when invisible.
    virtual void visit(Renderer& renderer, const Mat4& parentTransform, uint32_t flags);
    virtual void draw(Renderer& renderer, const Mat4& transform, uint32_t flags);
    // Where this node's custom commands stand in the frame's queue (0 unless set; see Renderer::addCustomCommand).
    void setGlobalZ(float globalZ) { _globalZ = globalZ; }
    float globalZ() const { return _globalZ; }
    // Class name as dumps and logs show it.
    virtual std::string typeName() const { return "Node"; }

    // --- per-frame update and timers ------------------------------------------------------------------------------
    // Called every frame once scheduled, with the frame's delta in seconds (usually 1/60).
    virtual void update(float dt);
    // Lower priorities run first; ties in order of registration. Paused while the node is not running.
    void scheduleFrameUpdate(int priority = 0);
    void stopFrameUpdate();
    bool hasFrameUpdate() const;
    // Keyed timers: fn(dt) every `interval` seconds (0 = every frame), `repeat` extra times after the first
    // (kRepeatForever = until cancelled), starting after `delay`. A key already pending keeps its timer and takes
    // the new interval.
    void every(const std::string& key, float interval, std::function<void(float)> fn, unsigned repeat = kRepeatForever,
               float delay = 0);
    // One shot after `delay` seconds.
    void after(const std::string& key, float delay, std::function<void(float)> fn);
    void cancelTimer(const std::string& key);
    void cancelAllTimers();
    bool hasTimer(const std::string& key) const;

    // --- actions --------------------------------------------------------------------------------------------------
    // Starts an action on this node (retained while it runs); returns it.
    Action* run(Action* action);
    void stopAction(Action* action);
    // Every running action of this node with that tag.
    void stopActionsWithTag(int tag);
    void stopAllActions();
    Action* actionByTag(int tag) const;
    std::size_t runningActionCount() const;

    // Pauses or resumes this node's updates, timers, actions and node-bound listeners (not its children's).
    void pause();
    void resume();

protected:
    // Marks the cached local transform stale; world transforms are composed on demand.
    void transformChanged() { _transformDirty = true; }
    // Setting a value a node already has keeps its cached transform: the same inputs give the same matrix. Bits,
    // not ==, so that 0 and -0 stay apart as before.
    static bool sameBits(float a, float b) {
        uint32_t x, y;
        std::memcpy(&x, &a, sizeof x);
        std::memcpy(&y, &b, sizeof y);
        return x == y;
    }
    void updateDisplayedOpacity(uint8_t parentOpacity);
    void updateDisplayedColour(const Color3B& parentColour);
    // Children in visit order (z ascending, then arrival); sorts only after the children or their z changed.
    void sortChildren() {
        if (_childrenDirty) sortChildrenNow();
    }
    // Children in visit order, sorted by sortChildren.
    const std::vector<Node*>& visitOrder() const { return _visitOrder; }

private:
    // Counts the touch and key listeners registered for this node, so that a node without any costs it nothing.
    friend class EventDispatcher;

    void computeLocalToParent() const;
    void sortChildrenNow();
    // Paused while off the tree or paused by the game; applies the state to schedules, actions and listeners.
    bool isEffectivelyPaused() const { return !_running || _pausedByUser; }
    void applyPauseState();
    bool isAncestorOf(const Node* node) const;

protected:
    // What a visit reads first, together: the cached transform, the sorted children and the flags; then the
    // geometry, which the frame's actions change and the visit reads back when the transform is stale.
    mutable Mat4 _localToParent;
    std::vector<Node*> _visitOrder; // _children sorted by (z, arrival) when not dirty
    int _z = 0;
    float _globalZ = 0;
    bool _visible = true;
    mutable bool _transformDirty = true;
    bool _childrenDirty = false;
    bool _ignoreAnchor = false;
    float _rotation = 0;
    // The cosine and sine of the rotation they were computed for: a moving node that keeps its turn needs no new ones.
    mutable float _trigRotation = 0, _cos = 1, _sin = 0;
    float _scaleX = 1, _scaleY = 1;
    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    float _skewX = 0, _skewY = 0;

    Node* _parent = nullptr;
    std::vector<Node*> _children;
    uint64_t _arrival = 0;
    int _tag = -1;
    std::string _name;
    void* _userPointer = nullptr;
    bool _running = false;
    bool _pausedByUser = false;
    bool _transitionFinished = false;
    uint16_t _nodeListeners = 0; // kept by the event dispatcher

    uint8_t _opacity = 255, _displayedOpacity = 255;
    Color3B _colour = Color3B::WHITE, _displayedColour = Color3B::WHITE;
    bool _opacityCascades = false, _colourCascades = false;
};

// Bounds of a node together with its visible subtree, in the node's parent space.
Rect boundingBoxWithChildren(const Node* node);

} // namespace engine
