/*
 * Builds the kiosk out of layered sprites and animates it. The building node carries the pieces,
 * the mascot holder, the register and the counter products, while the glow, the arrow and the
 * stars hang on the kiosk node itself, so the breathing scale leaves them alone. The first build
 * in _init is silent; later updateGraphics calls compare frames and pop in only the pieces that
 * changed. One flag bars a second sale while one plays, another gates the level-up invitation, and
 * the per-frame update throws stars while that invitation is shown.
 */
#include "kiosk/KioskGraphics.h"

#include "app/Allocators.h"
#include "app/DataNode.h"
#include "app/DebugVariables.h"
#include "app/DravikMathUtil.h"
#include "app/FPSManager.h"
#include "app/GNUtils.h"
#include "app/GameSettings.h"
#include "app/HardwareDetection.h"
#include "app/TextContainer.h"
#include "app/TextManager.h"
#include "engine/nodes/Animation.h"
#include "engine/nodes/Frame.h"
#include "engine/nodes/FrameCache.h"
#include "kiosk/detail/KioskObjectNodes.h"
#include "state/GameData.h"

#include <vector>

namespace {

using kiosk_detail::sineInOutScale;
using kiosk_detail::sineOutScale;
using kiosk_detail::uniformDraw;

// The building's pieces in the order they are rebuilt.
enum Piece { Back, Front, TopLeft, TopRight, Sign, MiddleLeft, MiddleRight, kPieceCount };

// How one piece sits in the building node; z and position are relative to that node, not to the
// kiosk.
struct Placement {
    int z;
    engine::Vec2 position;
    // Swapped at once and popped from its natural size, rather than shrunk away and grown from nothing.
    bool replaceInPlace;
    // The piece rests at x scale -1, which lets the right middle piece reuse the picture of the
    // left one.
    bool mirrored;
};

// Frame names by piece; empty: the stage has no such piece. Only the back has no snow variant.
struct StageFrames {
    const char* names[kPieceCount];
};

// Stages 1-3, 4-6, 7-9, 10-13, 14 and up.
const StageFrames kStageFrames[] = {
    {{"kiosk_back.png", "kiosk_front_1.png", "", "", "kiosk_sign_1.png", "", ""}},
    {{"kiosk_back.png", "kiosk_front_2.png", "", "", "kiosk_sign_2.png", "", ""}},
    {{"kiosk_back.png", "kiosk_front_3.png", "", "", "kiosk_sign_2.png", "", ""}},
    {{"kiosk_back.png", "kiosk_front_4.png", "", "", "kiosk_sign_3.png", "kiosk_middle_left_1.png",
      "kiosk_middle_left_1.png"}},
    {{"kiosk_back.png", "kiosk_front_5.png", "kiosk_top_left_1.png", "kiosk_top_right_1.png", "kiosk_sign_4.png",
      "kiosk_middle_left_1.png", "kiosk_middle_left_1.png"}},
};

// The bounds are tested in rising order, so the first match wins: stage 10 fails the first three
// tests and takes entry 3. Zero or a negative stage falls into the first entry and everything
// above 13 into the last, so no stage indexes outside the table.
const StageFrames& framesOfStage(int stage) {
    if (stage <= 3) return kStageFrames[0];
    if (stage <= 6) return kStageFrames[1];
    if (stage <= 9) return kStageFrames[2];
    if (stage <= 13) return kStageFrames[3];
    return kStageFrames[4];
}

// The suffix goes in front of the four-character extension: "kiosk_front_1.png" has 17 characters,
// so "_snow" enters at 13 and gives "kiosk_front_1_snow.png". An empty name must stay empty,
// because its size minus 4 would wrap round to a huge index.
std::string pieceFrameName(int stage, Piece piece, bool winter) {
    std::string name = framesOfStage(stage).names[piece];
    if (winter && piece != Back && !name.empty()) name.insert(name.size() - 4, "_snow");
    return name;
}

const engine::Vec2 kSignAnchor{0.5f, 0.26f};
const engine::Vec2 kBexoPosition{5, 53};
const engine::Vec2 kFaceAnchor{0.5f, 0.35f};
// Counter products land within x -42..42, y 44..46 and leave into the register.
constexpr float kCounterHalfWidth = 42;
constexpr float kCounterY = 44;
const engine::Vec2 kRegisterSlot{30, 40};
constexpr int kCounterZ = 20;
constexpr int kLevelUpZ = -1;
// Frames between two level-up stars.
constexpr int kStarFramesMin = 12, kStarFramesMax = 40;
// Outlasts both parts of the sale: the mascot's stretch takes 0.25 + 0.35 = 0.6 s and the
// register's nine frames 0.45 s.
constexpr float kSaleSeconds = 1.0f;
constexpr float kRegisterFrameSeconds = 0.05f;

// Indexed by Piece, so the rows must keep the order of the enum. No piece uses z 1: the mascot and
// the register take it, between the back at 0 and the front at 2.
const Placement kPlacements[kPieceCount] = {
    {0, {0, 60}, true, false},      // back
    {2, {0, 76}, true, false},      // front
    {3, {-110, 300}, false, false}, // top left
    {4, {45, 320}, false, false},   // top right
    {5, {0, 146}, false, false},    // sign
    {6, {-112, 200}, false, false}, // middle left
    {7, {112, 200}, false, true},   // middle right
};

} // namespace

// _init runs only once the node has its frame; a caller has to test the result, which is empty
// otherwise.
std::shared_ptr<KioskGraphics> KioskGraphics::create() {
    std::shared_ptr<KioskGraphics> kiosk = gn_vantic_allocator<KioskGraphics>::alloc();
    if (!kiosk->initWithFrameName(kiosk_detail::kKioskEmptyFrame)) return {};
    kiosk->_init();
    return kiosk;
}

// Hands out the member itself, so assigning to the result changes the slot. The array is local but
// holds addresses of members, so the reference stays valid after the return. The index is not
// checked and must lie in 0..kPieceCount - 1.
std::shared_ptr<engine::Sprite>& KioskGraphics::_pieceSlot(int piece) {
    std::shared_ptr<engine::Sprite>* const slots[kPieceCount] = {
        &_backSprite, &_frontSprite,      &_topLeftSprite,     &_topRightSprite,
        &_signSprite, &_middleLeftSprite, &_middleRightSprite,
    };
    return *slots[piece];
}

void KioskGraphics::_init() {
    for (int piece = 0; piece < kPieceCount; ++piece)
        _pieceSlot(piece).reset();
    _isCashRegisterAnimating = false;
    _nextTiltNegative = false;
    _levelUpGraphicsHidden = false;
    _particleTimer = 0;
    setAnchorPoint(engine::Vec2(0, 0));
    scheduleFrameUpdate();
    // Makes animateSpriteIn place the pieces at rest, with no pop and no upgrade event;
    // updateGraphics clears it once the first build is done.
    _isFirstBuild = true;

    _levelUpGlow = GNUtils::createSprite("kiosk_level_up_glow.png", engine::Vec2(0, 120), 2);
    if (_levelUpGlow) {
        addChild(_levelUpGlow, kLevelUpZ);
        _levelUpGlow->run(engine::act::forever(engine::act::rotateBy(6, 360)));
    }

    // Has to exist before the mascot, the register and the pieces, which are its children. Without
    // it createSpriteWithFrameName yields no piece at all.
    _buildingNode = kiosk_detail::emptyHolder(kiosk_detail::kKioskEmptyFrame);
    if (_buildingNode) addChild(_buildingNode);

    _bexoHolder = kiosk_detail::emptyHolder(kiosk_detail::kKioskEmptyFrame);
    if (_bexoHolder && _buildingNode) {
        _buildingNode->addChild(_bexoHolder.get(), 1);
        _bexoHolder->setPosition(kBexoPosition);
    }
    if (_bexoHolder) {
        // Both faces share one spot in the holder and only one is visible at a time; a sale swaps
        // them by visibility instead of changing a frame.
        _bexoHappySprite = GNUtils::createSprite("bexo_kiosk_happy.png", engine::Vec2(0, 0), 1, kFaceAnchor);
        if (_bexoHappySprite) {
            _bexoHolder->addChild(_bexoHappySprite.get());
            _bexoHappySprite->setVisible(false);
        }
        _bexoNormalSprite = GNUtils::createSprite("bexo_kiosk_normal.png", engine::Vec2(0, 0), 1, kFaceAnchor);
        if (_bexoNormalSprite) _bexoHolder->addChild(_bexoNormalSprite.get());
    }
    // Has to follow the creation of the holder: with none, the call returns before it queues the
    // next tilt and the rocking never begins.
    rotateBexo();

    // Shares the mascot's position but not its holder, so the register neither tilts nor stretches
    // with the mascot.
    _cashRegisterSprite = GNUtils::createSprite("kiosk_cash_register_animation_1.png", kBexoPosition, 1, kFaceAnchor);
    if (_cashRegisterSprite && _buildingNode) _buildingNode->addChild(_cashRegisterSprite.get(), 1);

    updateGraphics();

    _buildLevelUpArrow();
    if (_levelUpArrow) {
        addChild(_levelUpArrow);
        _levelUpArrow->setPosition(0, HardwareDetection::platformType() == HardwareDetection::kPhone ? 270 : 300);
    }

    // Hidden whatever the state: the building comes to rest.
    _levelUpGraphicsHidden = true;
    if (_levelUpGlow) _levelUpGlow->setVisible(false);
    if (_levelUpArrow) _levelUpArrow->setVisible(false);
    _setBreathing(false);
}

void KioskGraphics::_buildLevelUpArrow() {
    // In English the words are part of the picture.
    if (TextManager::sharedManager()->isEnglish()) {
        _levelUpArrow =
            GNUtils::createSprite("kiosk_tap_to_level_up_arrow.png", engine::Vec2(0, 0), 1, engine::Vec2(0.5f, 0));
        return;
    }
    // In other languages the arrow is an empty holder with a wordless picture and a text on it, so
    // that showing, hiding and placing the holder moves both together. If the picture is missing,
    // the text is still added.
    _levelUpArrow = kiosk_detail::emptyHolder(kiosk_detail::kKioskEmptyFrame);
    if (!_levelUpArrow) return;
    std::shared_ptr<engine::Sprite> arrow =
        GNUtils::createSprite("kiosk_tap_to_level_up_arrow_empty.png", engine::Vec2(0, 0), 1, engine::Vec2(0.5f, 0));
    if (arrow) _levelUpArrow->addChild(arrow.get());
    // Korean gets a slightly smaller text than the other languages.
    const float size = GameSettings::sharedSettings()->savedLanguage() == "ko" ? 0.3f : 0.35f;
    std::shared_ptr<TextContainer> text = TextContainer::create(
        TextManager::sharedManager()->localizedStringForKey("TEXT_KIOSK_TAP_TO_LEVEL_UP"), TextStyleDefault, size, true,
        102, 80, engine::TextHAlign::Center, engine::TextVAlign::Center);
    if (text) {
        text->setPosition(0, 106);
        _levelUpArrow->addChild(text.get());
    }
}

// --- the building -------------------------------------------------------------------------------------------------

void KioskGraphics::updateGraphics() {
    const std::shared_ptr<DebugVariables> switches = DebugVariables::sharedVariables();
    const int stage = switches->kioskDebugOption ? kShowcaseStage : GameData::sharedData()->playerLevel();
    for (int piece = 0; piece < kPieceCount; ++piece) {
        const Placement& place = kPlacements[piece];
        std::shared_ptr<engine::Sprite>& slot = _pieceSlot(piece);
        // The slot goes in as the current sprite and takes back the result, whether kept, new or
        // empty. From level 6 to 7, for example, only the front has a new name, so the back and
        // the sign stay untouched.
        slot = createSpriteWithFrameName(pieceFrameName(stage, Piece(piece), switches->winterEvent), slot, place.z,
                                         place.replaceInPlace, place.mirrored);
        if (!slot) continue;
        // Set for kept pieces too, which changes nothing for them; a new sprite gets its place and
        // anchor only here, after its pop has been queued.
        slot->setPosition(place.position);
        if (piece == Sign) slot->setAnchorPoint(kSignAnchor);
    }
    _isFirstBuild = false;
}

std::shared_ptr<engine::Sprite> KioskGraphics::createSpriteWithFrameName(const std::string& frameName,
                                                                         std::shared_ptr<engine::Sprite> current, int z,
                                                                         bool replaceInPlace, bool mirrored) {
    // The early return spares an unchanged piece the pop and the upgrade event.
    if (current && !frameName.empty() && spriteFrameMatchesFrameName(current, frameName)) return current;
    // The old sprite goes even when the new name is empty; that is how a piece disappears. One
    // that is not replaced in place shrinks for 0.2 s while its successor already grows, so both
    // are in the building for a moment.
    if (current) {
        if (replaceInPlace)
            current->removeFromParent();
        else
            current->run(engine::act::sequence({sineOutScale(0.2f, 0, 0), engine::act::removeSelf()}));
        current.reset();
    }
    if (frameName.empty() || !_buildingNode) return {};
    std::shared_ptr<engine::Sprite> sprite = GNUtils::createSprite(frameName);
    if (!sprite) return {};
    // Attached before it is animated, because the pop reports a world position and that depends on
    // the parents.
    _buildingNode->addChild(sprite.get(), z);
    animateSpriteIn(sprite, replaceInPlace, mirrored);
    return sprite;
}

// Keeps the sign of the x scale through the whole pop: a mirrored piece goes to (-1.1, 1.1) and
// settles at (-1, 1), an ordinary one goes to (1.1, 1.1) and then (1, 1).
void KioskGraphics::animateSpriteIn(const std::shared_ptr<engine::Sprite>& sprite, bool replaceInPlace, bool mirrored) {
    const float facing = mirrored ? -1 : 1;
    if (_isFirstBuild) {
        if (mirrored) sprite->setScaleX(facing);
        return;
    }
    if (!replaceInPlace) sprite->setScale(0);
    engine::Sprite* piece = sprite.get();
    // The event is raised from an action rather than directly, since updateGraphics sets the
    // position and the sign's anchor only after this method returns. The lambda takes a raw
    // pointer: an owning one would let the sprite's own action keep the sprite alive.
    sprite->run(engine::act::sequence({
        engine::act::delay(0),
        engine::act::call([this, piece] { showUpgradeAnimation(gn_vantic_allocator<engine::Sprite>::wrap(piece)); }),
        sineOutScale(0.2f, 1.1f * facing, 1.1f),
        sineInOutScale(0.15f, facing, 1),
    }));
}

// Turns the anchor from a fraction into local points before mapping it to the world: a 200 by 100
// sign with anchor (0.5, 0.26) gives (100, 26). Scaling pivots on the anchor, so the point also
// holds for a piece still at scale 0.
void KioskGraphics::showUpgradeAnimation(const std::shared_ptr<engine::Sprite>& sprite) {
    if (!sprite) return;
    const engine::Vec2& anchor = sprite->anchorPoint();
    const engine::Size& size = sprite->contentSize();
    const engine::Vec2 world = sprite->toWorld(engine::Vec2(anchor.x * size.width, anchor.y * size.height));
    std::shared_ptr<DataNode> point = DataNode::dataWithPoint(world);
    // Listeners read the point during the dispatch.
    GNUtils::dispatchCustomEvent(kUpgradeAnimationEvent, point.get());
}

bool KioskGraphics::spriteFrameMatchesFrameName(const std::shared_ptr<engine::Sprite>& sprite,
                                                const std::string& frameName) {
    // A name the cache has no frame for counts as a mismatch, which makes
    // createSpriteWithFrameName replace the piece.
    if (!sprite || frameName.empty()) return false;
    const engine::Frame* wanted = engine::FrameCache::shared().frame(frameName);
    if (!wanted) return false;
    if (wanted == sprite->frame()) return true;
    // Atlas pages may place different frames at the same rectangle: the texture tells them apart. Frames without
    // a texture (stand-ins for missing art) match only themselves.
    return wanted->texture() && wanted->texture() == sprite->texture() && wanted->rect() == sprite->textureRect();
}

// --- the mascot and the sale ---------------------------------------------------------------------------------------

void KioskGraphics::rotateBexo() {
    // Draws of 0.5 give a tilt of 3 degrees over 4 seconds. The side flips on each call, so the
    // mascot rocks to and fro instead of drifting one way.
    const float r1 = uniformDraw();
    const float r2 = uniformDraw();
    float degrees = 1 + 4 * r1;
    if (_nextTiltNegative) degrees = -degrees;
    const float seconds = 3 + 2 * r2;
    _nextTiltNegative = !_nextTiltNegative;
    if (!_bexoHolder) return;
    // Each tilt ends by starting the next. A further call from outside would add a second chain on
    // the same holder, not restart the first.
    _bexoHolder->run(engine::act::sequence({
        engine::act::sineInOut(engine::act::rotateTo(seconds, degrees)),
        engine::act::call([this] { rotateBexo(); }),
    }));
}

void KioskGraphics::pullCashRegisterHandle() {
    if (_isCashRegisterAnimating) return;
    _isCashRegisterAnimating = true;
    if (_bexoHappySprite) _bexoHappySprite->setVisible(true);
    if (_bexoNormalSprite) _bexoNormalSprite->setVisible(false);
    // The holder's running actions are left alone here: stopping them would also cut the chain of
    // tilts in rotateBexo for good.
    if (_bexoHolder)
        _bexoHolder->run(engine::act::sequence({sineInOutScale(0.25f, 1, 1.15f), sineInOutScale(0.35f, 1, 1)}));
    if (_cashRegisterSprite) {
        _cashRegisterSprite->stopAllActions();
        std::vector<std::string> frames;
        // Repeating frame 3 holds that picture for 5 x 0.05 = 0.25 s before the sequence runs back
        // to frame 1.
        for (int n : {1, 2, 3, 3, 3, 3, 3, 2, 1})
            frames.push_back(GNUtils::sprintf("kiosk_cash_register_animation_%d.png", n));
        _cashRegisterSprite->run(
            engine::act::animate(engine::Animation::createWithFrameNames(frames, kRegisterFrameSeconds)));
    }
    // Runs on the kiosk node, so the sale ends and the flag clears even when the mascot or the
    // register is missing.
    run(engine::act::sequence(
        {engine::act::delay(kSaleSeconds), engine::act::call([this] { cashRegisterAnimationFinished(); })}));
}

void KioskGraphics::cashRegisterAnimationFinished() {
    if (_bexoHappySprite) _bexoHappySprite->setVisible(false);
    if (_bexoNormalSprite) _bexoNormalSprite->setVisible(true);
    _isCashRegisterAnimating = false;
}

// --- the counter ---------------------------------------------------------------------------------------------------

void KioskGraphics::addProductToCounter(const std::shared_ptr<engine::Sprite>& product) {
    if (!product || !_buildingNode) return;
    // Drawn in separate statements because C++ leaves the evaluation order of call arguments open;
    // two draws inside the call could trade places. Draws of 0.5 put the product at (0, 45).
    const float r1 = uniformDraw();
    const float r2 = uniformDraw();
    _buildingNode->addChild(product.get(), kCounterZ);
    product->setPosition((2 * r1 - 1) * kCounterHalfWidth, kCounterY + 2 * r2);
    // Read before the scale is zeroed, so that a product arriving at 0.8 peaks at 0.88 and rests
    // at 0.8 again.
    const float scale = product->scale();
    product->setScale(0);
    product->run(
        engine::act::sequence({sineOutScale(0.2f, 1.1f * scale, 1.1f * scale), sineInOutScale(0.25f, scale, scale)}));
}

void KioskGraphics::removeProductFromCounter(const std::shared_ptr<engine::Sprite>& product) {
    if (!product) return;
    // A product may leave while its arrival pop still runs; the two scalings would otherwise work
    // against each other.
    product->stopAllActions();
    product->run(engine::act::sequence({
        engine::act::together({engine::act::sineIn(engine::act::moveTo(0.2f, kRegisterSlot)),
                               engine::act::sineIn(engine::act::scaleTo(0.2f, 0))}),
        engine::act::removeSelf(),
    }));
}

// --- the level-up invitation
// ------------------------------------------------------------------------------------------

void KioskGraphics::_setBreathing(bool breathing) {
    if (!_buildingNode) return;
    // Loop and return to rest carry the same tag, so whichever runs is stopped before the other
    // begins and loops never pile up. The building's other actions go on.
    _buildingNode->stopActionsWithTag(kBreathingTag);
    engine::Action* action = breathing ? engine::act::forever(engine::act::sequence(
                                             {sineInOutScale(0.3f, 1, 1), sineInOutScale(0.3f, 0.95f, 0.95f)}))
                                       : static_cast<engine::Action*>(sineInOutScale(0.3f, 1, 1));
    action->setTag(kBreathingTag);
    _buildingNode->run(action);
}

void KioskGraphics::showLevelUpGraphics() {
    if (!_levelUpGraphicsHidden) return;
    // The star countdown is not reset here. It starts at 0, so the first star comes with the first
    // update after the first showing.
    _levelUpGraphicsHidden = false;
    if (_levelUpGlow) _levelUpGlow->setVisible(true);
    if (_levelUpArrow) _levelUpArrow->setVisible(true);
    _setBreathing(true);
}

// Stars already in flight are left to finish; each one removes itself.
void KioskGraphics::hideLevelUpGraphics() {
    if (_levelUpGraphicsHidden) return;
    _levelUpGraphicsHidden = true;
    if (_levelUpGlow) _levelUpGlow->setVisible(false);
    if (_levelUpArrow) _levelUpArrow->setVisible(false);
    _setBreathing(false);
}

void KioskGraphics::update(float dt) {
    GNBase<engine::Sprite>::update(dt);
    if (_levelUpGraphicsHidden) return;
    // Counts in frame ratios, not updates: with a ratio of 2, a wait of 12 is over after 6
    // updates. The countdown rests while the invitation is hidden.
    _particleTimer -= FPSManager::sharedManager()->FPSRatio();
    if (_particleTimer > 0) return;
    showLevelupParticle();
    _particleTimer = static_cast<int>(DravikMathUtil::randomNumberFrom(kStarFramesMin, kStarFramesMax));
}

void KioskGraphics::showLevelupParticle() {
    std::shared_ptr<engine::Sprite> star = GNUtils::createSprite("kiosk_level_up_star_particle.png");
    if (!star) return;
    addChild(star, kLevelUpZ);
    // Kept as the building always had it: its own position in the parent, read as a local point.
    star->setPosition(position());
    const float r = uniformDraw();
    star->setRotation((2 * r - 1) * 20);
    star->setScale(0);
    const float peak = 0.5f + 0.5f * uniformDraw();
    // The scaling and the fading run side by side: the star grows for 0.3 s, then shrinks and
    // fades for 0.4 s. Removal closes the second sequence, at 0.7 s, just as the shrinking ends.
    star->run(engine::act::together({
        engine::act::sequence({sineOutScale(0.3f, peak, peak), engine::act::sineIn(engine::act::scaleTo(0.4f, 0))}),
        engine::act::sequence(
            {engine::act::delay(0.3f), engine::act::sineIn(engine::act::fadeTo(0.4f, 0)), engine::act::removeSelf()}),
    }));
}
