/*
 * Builds the node tree of the front layer, takes in sprites and items from callers, and offers two
 * shared makers, for particles and for debris. init registers the layer as the shared one, held by
 * a static strong pointer until gameSceneRemoved drops it or another init replaces it. Items go
 * into the batch node, the level's node, the front UI node or the layer itself, and have to be
 * removed from the same place. init reads the water line, which the makers pass on, so the current
 * level must be set before the layer is made.
 */
#include "hud/FrontGraphicsHolder.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "app/GameState.h"
#include "app/ResetRegistry.h"
#include "engine/director/Director.h"
#include "engine/nodes/ShapeNode.h"
#include "engine/render/Renderer.h"
#include "gameplay/Box2dParticle.h"
#include "hud/ChallengeIndicator.h"
#include "hud/CoinCollectIndicator.h"
#include "hud/Crosshair.h"
#include "hud/HealthBar.h"
#include "hud/HitAnimation.h"
#include "hud/LevelMaterialInfo.h"
#include "levels/LevelInfo.h"
#include "weapons/GraphicItem.h"

// A strong reference: it keeps the layer alive even after its scene has let go of it.
std::shared_ptr<FrontGraphicsHolder> FrontGraphicsHolder::_sharedHolder;

namespace {

std::shared_ptr<engine::Node> plainNode() {
    return gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
}

// Every loose piece of debris: no restitution, a box body on the ground-only filter.
constexpr int kDebrisKind = 1;
constexpr float kDebrisFriction = 0.4f;

} // namespace

// --- construction and lifecycle ------------------------------------------------------------------------------------

std::shared_ptr<FrontGraphicsHolder> FrontGraphicsHolder::createWithWorld(b2World* world) {
    auto holder = gn_vantic_allocator<FrontGraphicsHolder>::alloc();
    if (!holder->initWithWorld(world)) return {};
    return holder;
}

bool FrontGraphicsHolder::initWithWorld(b2World* world) {
    _world = world;
    return init();
}

// _world stays null here, and _particle and _debris pass it on as it is.
std::shared_ptr<FrontGraphicsHolder> FrontGraphicsHolder::create() {
    auto holder = gn_vantic_allocator<FrontGraphicsHolder>::alloc();
    if (!holder->init()) return {};
    return holder;
}

std::shared_ptr<FrontGraphicsHolder> FrontGraphicsHolder::sharedHolder() {
    // init has already registered the new layer by itself. The assignment matters on failure: it
    // puts an empty pointer in place of a layer whose init failed, and the caller gets empty too.
    if (!_sharedHolder) _sharedHolder = create();
    return _sharedHolder;
}

// holder is only compared, never read through. The renderer is cleaned on every call, even when a
// newer layer stays registered.
void FrontGraphicsHolder::gameSceneRemoved(const FrontGraphicsHolder* holder) {
    engine::Director::shared().renderer().clean();
    // A scene going after the next one has registered its own layer leaves that one alone.
    if (!holder || _sharedHolder.get() == holder) _sharedHolder.reset();
}

FrontGraphicsHolder::~FrontGraphicsHolder() {
    _hudChallengeIndicators.clear();
}

bool FrontGraphicsHolder::init() {
    if (!Node::init()) return false;
    // This is empty unless a shared_ptr already owns the object, so a layer has to be allocated
    // through one before init runs.
    _sharedHolder = weak_from_this().lock();
    ResetRegistry::addHolder("FrontGraphicsHolder", _sharedHolder);

    _batchNode = plainNode();
    _frontUINode = plainNode();
    _smellNode = plainNode();
    _smellDrawNode = gn_vantic_allocator<engine::ShapeNode>::wrap(engine::ShapeNode::create());
    // Later methods use the batch and front UI nodes without a test, so init must fail when one is
    // missing.
    if (!_batchNode || !_frontUINode || !_smellNode || !_smellDrawNode) return false;
    addChild(_batchNode);
    addChild(_frontUINode, kFrontUIZ);
    addChild(_smellNode);
    _smellDrawNode->setLineWidth(2);
    addChild(_smellDrawNode);
    _smellDrawNode->clear();
    // Adds light where nothing is drawn yet: the glow shows behind the darkening puffs.
    _smellDrawNode->setBlend(engine::BlendFunc{engine::gl::ONE_MINUS_DST_ALPHA, engine::gl::ONE});

    _hudChallengeIndicators.clear();
    _swampAreas.clear();
    _hitAnimations.clear();

    // Missing art leaves the trajectory preview out; the layer works on without it.
    _throwIndicators.clear();
    _throwIndicatorContainer = GNUtils::createSprite("empty.png", engine::Vec2(0, 0), 1, engine::Vec2(0, 0));
    if (_throwIndicatorContainer) {
        _batchNode->addChild(_throwIndicatorContainer.get(), kThrowIndicatorZ);
        for (int i = 0; i < kThrowIndicatorCount; ++i) {
            auto marker = GNUtils::createSprite("item_throw_indicator.png");
            // A missing image shortens the list, so _throwIndicators may hold fewer than
            // kThrowIndicatorCount markers; a loop over it must go by its size.
            if (!marker) continue;
            _throwIndicatorContainer->addChild(marker.get());
            _throwIndicators.push_back(marker);
        }
        // Hiding the container hides all the markers at once, so the preview needs only one
        // switch.
        _throwIndicatorContainer->setVisible(false);
    }

    // Without a level or without water, _hasWaterLevel stays false, and the 0 in _waterLevel is
    // then no real height.
    if (auto level =
            LevelInfo::levelInfoForLevelNumber(LevelNumbers(GameState::sharedState()->currentLevelNumber))) {
        if (level->hasWater) {
            _hasWaterLevel = true;
            _waterLevel = level->waterLevel;
        }
    }
    scheduleFrameUpdate();
    return true;
}

// --- items and level set-up ----------------------------------------------------------------------------------------

void FrontGraphicsHolder::addBatchNodeItem(const std::shared_ptr<engine::Node>& node) {
    if (node) _batchNode->addChild(node.get(), node->z());
}

void FrontGraphicsHolder::addBatchNodeItem(const std::shared_ptr<engine::Node>& node, int z) {
    if (node) _batchNode->addChild(node.get(), z);
}

void FrontGraphicsHolder::removeBatchItem(const std::shared_ptr<engine::Node>& node) {
    if (node) _batchNode->removeChild(node.get(), true);
}

void FrontGraphicsHolder::addGraphicItem(const std::shared_ptr<GraphicItem>& item) {
    if (item) _batchNode->addChild(item.get(), item->z());
}

void FrontGraphicsHolder::addLevelBatchNodeItem(const std::shared_ptr<engine::Node>& node) {
    // Until the level node is configured, an item is dropped silently, and the caller has no
    // result to test.
    if (node && _levelFrontGraphicsBatchNode) _levelFrontGraphicsBatchNode->addChild(node.get(), node->z());
}

void FrontGraphicsHolder::addLevelBatchNodeItem(const std::shared_ptr<engine::Node>& node, int z) {
    if (node && _levelFrontGraphicsBatchNode) _levelFrontGraphicsBatchNode->addChild(node.get(), z);
}

void FrontGraphicsHolder::removeLevelBatchItem(const std::shared_ptr<engine::Node>& node) {
    if (node && _levelFrontGraphicsBatchNode) _levelFrontGraphicsBatchNode->removeChild(node.get(), true);
}

void FrontGraphicsHolder::addFrontUIItem(const std::shared_ptr<engine::Node>& node) {
    if (node) _frontUINode->addChild(node.get(), node->z());
}

std::shared_ptr<Crosshair> FrontGraphicsHolder::createCrosshair(bool) {
    // The crosshair reads the controls' switch itself when it picks its images.
    auto crosshair = Crosshair::create();
    if (!crosshair) return {};
    addChild(crosshair, kCrosshairZ);
    // The instant form sets the visibility to its hidden value at once instead of fading down to
    // it.
    crosshair->hideCrosshair(true);
    return crosshair;
}

std::shared_ptr<HealthBar> FrontGraphicsHolder::addHealthBar() {
    auto bar = HealthBar::create();
    if (bar) addChild(bar, kHealthBarZ);
    return bar;
}

void FrontGraphicsHolder::addFrontSprite(const std::shared_ptr<engine::Node>& sprite) {
    if (sprite) addChild(sprite, kFrontSpriteZ);
}

std::shared_ptr<engine::Sprite> FrontGraphicsHolder::addFrontSpriteWithSpriteName(const std::string& name,
                                                                                  const engine::Vec2& point) {
    auto sprite = GNUtils::createSprite(name);
    if (!sprite) return {};
    addChild(sprite, sprite->z());
    sprite->setPosition(point);
    return sprite;
}

void FrontGraphicsHolder::removeItem(const std::shared_ptr<engine::Node>& node) {
    // A node inside the batch or level node has another parent and is left alone; removeBatchItem
    // and removeLevelBatchItem are for those.
    if (node && node->parent() == this) removeChild(node.get(), true);
}

void FrontGraphicsHolder::configureLevelFrontGraphicsBatchNodeWithFileName(const std::string&) {
    // A second call removes the old node together with its children, so level items have to be
    // added again afterwards.
    if (_levelFrontGraphicsBatchNode) removeChild(_levelFrontGraphicsBatchNode.get(), true);
    _levelFrontGraphicsBatchNode = plainNode();
    if (_levelFrontGraphicsBatchNode) addChild(_levelFrontGraphicsBatchNode);
}

void FrontGraphicsHolder::addSwampAreaWithRect(const engine::Rect& rect) {
    if (auto area = LevelMaterialInfo::createWithRect(rect)) _swampAreas.push_back(area);
}

// --- coins and challenge pointers ----------------------------------------------------------------------------------

std::shared_ptr<CoinCollectIndicator> FrontGraphicsHolder::coinCollectedWithValue(int value) {
    if (_coinCollectIndicator) {
        // With nothing collecting, a coin of 5 makes an indicator and returns it; a 3 that follows
        // is added to the same one and returns empty. After coinCollecDelayFinished the next coin
        // makes a new one.
        _coinCollectIndicator->addCoinWithNumber(value);
        return {};
    }
    auto indicator = CoinCollectIndicator::create();
    // Here empty means that the value was not counted, unlike the empty result above.
    if (!indicator) return {};
    _coinCollectIndicator = indicator;
    addChild(indicator, kCoinIndicatorZ);
    indicator->addCoinWithNumber(value);
    return indicator;
}

void FrontGraphicsHolder::addChallengeIndicatorForHud(const std::shared_ptr<ChallengeIndicator>& icon) {
    if (icon) _hudChallengeIndicators.push_back(icon);
}

// --- shared makers -------------------------------------------------------------------------------------------------

std::shared_ptr<Box2dParticle> FrontGraphicsHolder::_particle(int kind, const engine::Vec2& point,
                                                              const engine::Vec2& velocity,
                                                              const engine::Vec2& acceleration, float life, float drag,
                                                              float bounce) {
    auto particle = Box2dParticle::createWithWorld(_world, ParticleTypes(kind), point, velocity, acceleration, life,
                                                   drag, bounce, _hasWaterLevel, _waterLevel);
    if (particle) _batchNode->addChild(particle.get());
    return particle;
}

std::shared_ptr<GraphicItem> FrontGraphicsHolder::_debris(const std::shared_ptr<engine::Sprite>& sprite,
                                                          const engine::Vec2& bodyScale, const engine::Vec2& point,
                                                          float angle, const b2Vec2& velocity, float spin) {
    // The overload by frame name relies on this: missing art gives no piece of debris instead of a
    // call with an empty sprite.
    if (!sprite) return {};
    auto item = GraphicItem::createWithWorld(_world, sprite, bodyScale, point, angle, velocity, spin, kDebrisFriction,
                                             kDebrisKind, false, false, _hasWaterLevel, _waterLevel);
    if (item) _batchNode->addChild(item.get());
    return item;
}

void FrontGraphicsHolder::_debris(const std::string& frame, const engine::Vec2& point, float angle,
                                  const b2Vec2& velocity, float spin) {
    // The body scale is 1 by 1 and the item is not returned; a caller that needs either makes the
    // sprite itself and uses the other overload.
    _debris(GNUtils::createSprite(frame), engine::Vec2(1, 1), point, angle, velocity, spin);
}
