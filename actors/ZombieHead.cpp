/*
 * Builds a zombie's head from a template row and then plays faces, hat motion and armour changes
 * on it. Creation makes the face sprites first, adds headgear and mask, and last fits the faces to
 * the normal one and hides them, so no face shows until changeDefaultFace or makeFace picks one.
 * An expression from makeFace covers the default face for its duration: one tagged action steps
 * through the frames, another ends it and brings the default face back. While it runs,
 * _isMakingFace keeps changeDefaultFace from touching what is on screen.
 */
#include "actors/ZombieHead.h"

#include "actors/ZombieHeadTemplates.h"
#include "app/Allocators.h"
#include "app/DravikMathUtil.h"
#include "app/DravikUtil.h"
#include "app/GNUtils.h"
#include "content/ZombieInfoForGameplay.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Animation.h"

#include <cstdlib>
#include <utility>

using namespace engine::act;
using Face = std::shared_ptr<engine::Sprite>;

namespace {

using FaceMember = Face ZombieHead::*;

// The face members with their drawing in a layout, in the order a head makes them.
struct FaceSlot {
    FaceMember member;
    const char* HeadFaceLayout::*drawing;
};
constexpr FaceSlot kFirstFaces[] = {
    {&ZombieHead::_normalFace, &HeadFaceLayout::normal},
    {&ZombieHead::_closedEyesFace, &HeadFaceLayout::closedEyes},
    {&ZombieHead::_panicFace, &HeadFaceLayout::panic},
    {&ZombieHead::_caughtFace, &HeadFaceLayout::caught},
};
constexpr FaceSlot kOtherFaces[] = {
    {&ZombieHead::_harpoonFace, &HeadFaceLayout::harpoon},   {&ZombieHead::_growlFace1, &HeadFaceLayout::growl1},
    {&ZombieHead::_growlFace2, &HeadFaceLayout::growl2},     {&ZombieHead::_growlFace3, &HeadFaceLayout::growl3},
    {&ZombieHead::_blinkFace1, &HeadFaceLayout::blink1},     {&ZombieHead::_blinkFace2, &HeadFaceLayout::blink2},
    {&ZombieHead::_blinkFace3, &HeadFaceLayout::blink3},     {&ZombieHead::_laughFace1, &HeadFaceLayout::laugh1},
    {&ZombieHead::_laughFace2, &HeadFaceLayout::laugh2},     {&ZombieHead::_trappedFace1, &HeadFaceLayout::trapped1},
    {&ZombieHead::_trappedFace2, &HeadFaceLayout::trapped2},
};

// The faces that take the normal face's anchor and scale and join the head, the laugh pair last.
constexpr FaceMember kJoiningFaces[] = {
    &ZombieHead::_panicFace,    &ZombieHead::_caughtFace, &ZombieHead::_closedEyesFace, &ZombieHead::_harpoonFace,
    &ZombieHead::_growlFace1,   &ZombieHead::_growlFace2, &ZombieHead::_growlFace3,     &ZombieHead::_blinkFace1,
    &ZombieHead::_blinkFace2,   &ZombieHead::_blinkFace3, &ZombieHead::_trappedFace1,   &ZombieHead::_trappedFace2,
};

// The faces an expression hides before it plays (the harpoon face stays as it is).
constexpr FaceMember kHiddenByExpressions[] = {
    &ZombieHead::_caughtFace,   &ZombieHead::_closedEyesFace, &ZombieHead::_normalFace, &ZombieHead::_panicFace,
    &ZombieHead::_growlFace1,   &ZombieHead::_growlFace2,     &ZombieHead::_growlFace3, &ZombieHead::_blinkFace1,
    &ZombieHead::_blinkFace2,   &ZombieHead::_blinkFace3,     &ZombieHead::_laughFace1, &ZombieHead::_laughFace2,
    &ZombieHead::_trappedFace1, &ZombieHead::_trappedFace2,
};

// An expression: its first face, its frames (the last one closes it; a still face closes on the first), the
// seconds between frames and in all.
struct Expression {
    FaceTypes type;
    FaceMember first;
    float frameDelay;
    float duration;
    // Zero marks a still face. Otherwise it has to be at least 2 and at most the size of frames,
    // since makeFace reads that many entries and makeFaceAnimation needs two to show anything.
    int frameCount;
    FaceMember frames[8];
};
// makeFaceAnimation drops the leading entry at once, so the second entry is the first one seen;
// blink and growl list their first face twice and so open on it. Growl shows face 1 at 0 s, face 2
// at 0.15 s and face 3 from 0.3 s until the end at 0.7 s.
constexpr Expression kExpressions[] = {
    {FaceTypeBlink, &ZombieHead::_blinkFace1, 0.1f, 0.7f, 4,
     {&ZombieHead::_blinkFace1, &ZombieHead::_blinkFace1, &ZombieHead::_blinkFace2, &ZombieHead::_blinkFace3}},
    {FaceTypeGrowl, &ZombieHead::_growlFace1, 0.15f, 0.7f, 4,
     {&ZombieHead::_growlFace1, &ZombieHead::_growlFace1, &ZombieHead::_growlFace2, &ZombieHead::_growlFace3}},
    {FaceTypePanic, &ZombieHead::_panicFace, 0, 1.0f, 0, {}},
    {FaceTypeCaught, &ZombieHead::_caughtFace, 0, 0.7f, 0, {}},
    {FaceTypeLaugh, &ZombieHead::_laughFace1, 0.3f, 2.5f, 8,
     {&ZombieHead::_laughFace1, &ZombieHead::_laughFace2, &ZombieHead::_laughFace1, &ZombieHead::_laughFace2,
      &ZombieHead::_laughFace1, &ZombieHead::_laughFace2, &ZombieHead::_laughFace1, &ZombieHead::_laughFace2}},
    {FaceTypeTrapped, &ZombieHead::_trappedFace2, 1.0f, 6.0f, 8,
     {&ZombieHead::_trappedFace1, &ZombieHead::_trappedFace2, &ZombieHead::_trappedFace1, &ZombieHead::_trappedFace2,
      &ZombieHead::_trappedFace1, &ZombieHead::_trappedFace2, &ZombieHead::_trappedFace1,
      &ZombieHead::_trappedFace2}},
    {FaceTypeCaughtLong, &ZombieHead::_caughtFace, 0, 1.2f, 0, {}},
    {FaceTypeCaughtPanic, &ZombieHead::_caughtFace, 0.3f, 1.0f, 4,
     {&ZombieHead::_caughtFace, &ZombieHead::_panicFace, &ZombieHead::_caughtFace, &ZombieHead::_panicFace}},
    {FaceTypeGrowlBlink, &ZombieHead::_growlFace1, 0.3f, 1.0f, 4,
     {&ZombieHead::_growlFace1, &ZombieHead::_normalFace, &ZombieHead::_growlFace2, &ZombieHead::_normalFace}},
};
// Any other type shows no face for a second.
constexpr float kUnknownExpressionSeconds = 1.0f;
constexpr float kFaceFrameSeconds = 0.1f;

// The default faces by type; other types keep the one there is.
FaceMember defaultFaceMember(FaceTypes type) {
    switch (type) {
    case FaceTypeNormal: return &ZombieHead::_normalFace;
    case FaceTypePanic: return &ZombieHead::_panicFace;
    case FaceTypeClosedEyes: return &ZombieHead::_closedEyesFace;
    case FaceTypeCaught: return &ZombieHead::_caughtFace;
    case FaceTypeHarpooned: return &ZombieHead::_harpoonFace;
    case FaceTypeLaugh: return &ZombieHead::_laughFace1;
    case FaceTypeTrapped: return &ZombieHead::_trappedFace1;
    // With no member for the type, changeDefaultFace keeps its sprite but still records the type.
    default: return nullptr;
    }
}

const Expression* expressionOf(FaceTypes type) {
    for (const Expression& e : kExpressions)
        if (e.type == type) return &e;
    return nullptr;
}

// Missing frames (strict assets) leave members empty: every visibility call skips them.
void setShown(const Face& sprite, bool shown) {
    if (sprite) sprite->setVisible(shown);
}

engine::Vec2 vec(HeadPoint p) {
    return engine::Vec2(p.x, p.y);
}

std::string faceFrame(const char* set, const char* drawing) {
    std::string name(set);
    // An empty drawing stands for the plain head picture. A null one must not get here; _makeFaces
    // checks for it.
    if (*drawing == '\0') return name + "_head.png";
    return name + "_head_" + drawing + ".png";
}

std::string helmetFrame(int armorType) {
    return GNUtils::sprintf("zombie_armor_%d_helmet.png", armorType);
}

// One draw in [0, 1), formed in single precision.
float randomFraction() {
    return DravikMathUtil::randomFloatFrom(0, 1);
}

constexpr float kHatPulseScale = 1.1f;
constexpr float kHatStepSeconds = 0.1f;
constexpr float kHairPopStartScaleY = 0.3f;
constexpr float kHairPopSeconds = 0.25f;
constexpr int kAnimatedHatTemplate = 36;

} // namespace

// --- assembly ------------------------------------------------------------------------------------------------------

std::shared_ptr<ZombieHead> ZombieHead::createWithZombieInfo(const std::shared_ptr<ZombieInfoForGameplay>& info,
                                                             bool peeking) {
    if (!info) return {};
    auto head = gn_vantic_allocator<ZombieHead>::alloc();
    if (!head->initWithFrameName("empty.png")) return {};
    head->initWithZombieInfo(info, peeking);
    return head;
}

// Needs a valid info, which createWithZombieInfo checks. The order matters: the faces exist before
// the normal one gets its anchor, the row's face scale is stored before the helmet uses it, and
// _finishAssembly runs last because it copies anchor and scale from the normal face.
bool ZombieHead::initWithZombieInfo(const std::shared_ptr<ZombieInfoForGameplay>& info, bool peeking) {
    const int armorType = info->armorType;
    _headTemplate = info->zombieTemplate;
    setAnchorPoint(engine::Vec2(0, 0));
    // Lets the first changeDefaultFace or makeFace through even for FaceTypeNormal, since both
    // return early when the type is unchanged.
    _defaultFaceType = _currentFaceType = static_cast<FaceTypes>(-1);
    _faceFrameDelay = kFaceFrameSeconds;
    _spawnPeekOffset = engine::Vec2(0, -10);
    _peekOffsetY = -4;
    _faceScale = 1.0f;

    const HeadTemplateRow& row = headTemplateRow(_headTemplate);
    // The small, big and dummy heads have no mask, so the rule holds for every row.
    const bool maskAllowed = armorType == ArmorTypeNone && info->hasHalloweenMask;

    _makeFaces(row);
    if (_normalFace) _normalFace->setAnchorPoint(vec(row.anchor));
    if (row.hair.frame) {
        _hairSprite = GNUtils::createSprite(row.hair.frame);
        setSpritePosition(_hairSprite, vec(row.hair.position));
    }
    const auto addPiece = [this](const HeadPiece& piece) {
        Face sprite = GNUtils::createSprite(piece.frame, vec(piece.position), piece.scale, vec(piece.anchor));
        if (!sprite) return sprite;
        sprite->setRotation(piece.rotation);
        addChild(sprite, piece.z);
        return sprite;
    };
    if (row.extra.piece.frame && row.extra.time == HeadExtraBeforeHelmet) addPiece(row.extra.piece);

    // A helmet of the armour type, or else what the row wears without one.
    const HeadHelmet* helmet = row.helmetFor(armorType);
    Face headgear;
    if (helmet) {
        headgear = GNUtils::createSprite(helmetFrame(armorType));
        if (headgear) addChild(headgear, 1);
    } else if (row.bare.piece.frame && !(row.bare.leftOffUnderMask && maskAllowed)) {
        headgear = addPiece(row.bare.piece);
    }

    _peekOffsetY = row.peekOffsetY;
    _headOffset = vec(row.headOffset);
    _faceScale = row.faceScale;
    _hairHiddenByHelmet = row.hair.hiddenByHelmet;

    if (helmet) {
        setSpritePosition(headgear, vec(helmet->position));
        setSpriteRotation(headgear, helmet->rotation);
        // The helmet grows with the face: a face scale of 1.2 and a helmet scale of 0.5 give 0.6.
        if (headgear) headgear->setScale(_faceScale * helmet->scale);
        _helmetSprite = headgear;
        // With type 0 the name is not set, and armorGotDamaged then has no picture to change to.
        if (helmet->damagedType != 0) _damagedHelmetFrame = helmetFrame(helmet->damagedType);
    } else if (row.bare.keptAsHelmet) {
        // The hat animation and the hair rule then treat the bare piece as a helmet.
        _helmetSprite = headgear;
    }

    if (maskAllowed && row.mask.frame) _wearMask(row);
    if (peeking && row.extra.piece.frame && row.extra.time == HeadExtraWhenPeeking) addPiece(row.extra.piece);
    _finishAssembly(row, peeking);
    return true;
}

void ZombieHead::_makeFaces(const HeadTemplateRow& row) {
    const HeadFaceLayout& layout = *row.faces;
    const auto make = [&](const FaceSlot& slot) {
        const char* drawing = layout.*slot.drawing;
        this->*slot.member = drawing ? GNUtils::createSprite(faceFrame(row.faceSet, drawing)) : Face();
    };
    for (const FaceSlot& slot : kFirstFaces)
        make(slot);
    if (row.swap != HeadFaceSwapNone) {
        // Either swap kind exchanges the two sprites half the time, from opposite halves of the
        // draw: at 0.3 the below-half kind swaps and the other does not. Later uses of the two
        // members, expressions included, follow the exchange.
        const bool below = randomFraction() < 0.5f;
        if (below == (row.swap == HeadFaceSwapBelowHalf)) std::swap(_panicFace, _caughtFace);
    }
    for (const FaceSlot& slot : kOtherFaces)
        make(slot);
}

void ZombieHead::_wearMask(const HeadTemplateRow& row) {
    const HeadMask& mask = row.mask;
    _halloweenMask1 = GNUtils::createSprite(mask.frame, vec(mask.position), mask.scale);
    if (_halloweenMask1) addChild(_halloweenMask1, 1);
    if (mask.secondFrame) {
        _halloweenMask2 = GNUtils::createSprite(mask.secondFrame, vec(mask.secondPosition));
        if (_halloweenMask2) addChild(_halloweenMask2, 1);
    }
    _bodyHeightBonus = mask.bodyHeightBonus;
}

void ZombieHead::_finishAssembly(const HeadTemplateRow& row, bool peeking) {
    if (_normalFace) _normalFace->setScale(_faceScale);
    // The copied values come from the normal face after its scaling. Without that face the anchor
    // falls back to the centre and the scale to the row's.
    const engine::Vec2 anchor = _normalFace ? _normalFace->anchorPoint() : engine::Vec2(0.5f, 0.5f);
    const float scale = _normalFace ? _normalFace->scale() : _faceScale;
    if (row.shinePossible && peeking) {
        Face shine = GNUtils::createSprite("plutonium_zombie_shine.png", engine::Vec2(0, row.shineOffsetY));
        if (shine) {
            shine->setScale(0.7f, 1.0f);
            addChild(shine, 10);
        }
    }
    const auto join = [&](const Face& face) {
        if (!face) return;
        face->setVisible(false);
        face->setAnchorPoint(anchor);
        face->setScale(scale);
        addChild(face);
    };
    for (FaceMember member : kJoiningFaces)
        join(this->*member);
    // The laugh faces count as a pair: without the first, the second is not attached to the head
    // either.
    if (_laughFace1) {
        join(_laughFace1);
        join(_laughFace2);
    }
    if (_normalFace) {
        addChild(_normalFace);
        _normalFace->setVisible(false);
    }
    if (_hairSprite) addChild(_hairSprite);
    // The hair stays attached but unseen until armorBroken shows it.
    if (_helmetSprite && _hairHiddenByHelmet && _hairSprite) _hairSprite->setVisible(false);
}

void ZombieHead::setSpritePosition(const std::shared_ptr<engine::Sprite>& sprite, const engine::Vec2& position) {
    if (sprite) sprite->setPosition(position);
}

void ZombieHead::setSpriteRotation(const std::shared_ptr<engine::Sprite>& sprite, float degrees) {
    if (sprite) sprite->setRotation(degrees);
}

// --- faces ---------------------------------------------------------------------------------------------------------

void ZombieHead::changeDefaultFace(FaceTypes face) {
    if (face == _defaultFaceType) return;
    const Face previous = _defaultFace;
    if (FaceMember member = defaultFaceMember(face)) _defaultFace = this->*member;
    // During an expression just the stored face changes, and finishedMakingFace shows it when the
    // expression ends. Otherwise the old face is hidden before the new one is shown, so for a type
    // without a face of its own, where both are the same sprite, that sprite stays visible.
    if (!_isMakingFace) {
        setShown(previous, false);
        setShown(_defaultFace, true);
    }
    _defaultFaceType = face;
}

void ZombieHead::makeFace(FaceTypes face) {
    // Asking again for the expression that is playing neither restarts nor prolongs it.
    // finishedMakingFace resets the type, so it can play again afterwards.
    if (face == _currentFaceType) return;
    _currentFaceType = face;
    // An earlier expression's pending end would close the new one too soon, and its pending step
    // would show an old frame.
    stopActionsWithTag(kFaceEndTag);
    stopActionsWithTag(kFaceStepTag);
    _faceFrameDelay = kFaceFrameSeconds;
    _isMakingFace = true;
    for (FaceMember member : kHiddenByExpressions)
        setShown(this->*member, false);

    Face closing;
    float duration = kUnknownExpressionSeconds;
    if (const Expression* e = expressionOf(face)) {
        duration = e->duration;
        setShown(this->*e->first, true);
        if (e->frameCount == 0) {
            closing = this->*e->first;
        } else {
            _faceFrameDelay = e->frameDelay;
            std::vector<Face> frames;
            frames.reserve(e->frameCount);
            for (int i = 0; i < e->frameCount; ++i)
                frames.push_back(this->*e->frames[i]);
            closing = frames.back();
            makeFaceAnimation(std::move(frames));
        }
    }
    // The end is timed apart from the steps, so an expression lasts its full duration even when
    // its last frame came much earlier: blink reaches face 3 at 0.2 s and holds it to 0.7 s.
    engine::Action* end = sequence({delay(duration), call([this, closing] { finishedMakingFace(closing); })});
    end->setTag(kFaceEndTag);
    run(end);
}

// Each call shows one frame and schedules the next call with a list one shorter; a single
// remaining frame ends the chain and stays visible until finishedMakingFace. For the laugh, eight
// entries give seven shown frames, the last at 1.8 s of 2.5 s.
void ZombieHead::makeFaceAnimation(std::vector<std::shared_ptr<engine::Sprite>> frames) {
    if (frames.size() < 2) return;
    // Hiding comes before showing, since two neighbouring entries can be the same sprite, as at
    // the start of a blink.
    setShown(frames.front(), false);
    frames.erase(frames.begin());
    setShown(frames.front(), true);
    engine::Action* next =
        sequence({delay(_faceFrameDelay), call([this, rest = std::move(frames)] { makeFaceAnimation(rest); })});
    next->setTag(kFaceStepTag);
    run(next);
}

void ZombieHead::finishedMakingFace(const std::shared_ptr<engine::Sprite>& closingFace) {
    setShown(closingFace, false);
    // The trapped face's last frame step is due in the frame of its end; when the end comes first, the frame
    // before the last is still shown. It goes too: the default face is left alone.
    for (FaceMember member : kHiddenByExpressions)
        setShown(this->*member, false);
    _currentFaceType = FaceTypeNormal;
    _isMakingFace = false;
    // Has to follow the hiding loop, because the default face can be one of the faces just hidden.
    setShown(_defaultFace, true);
    // A step still due at this moment, as can happen at 6 s in the trapped face, would otherwise
    // put an expression frame over the default face.
    stopActionsWithTag(kFaceStepTag);
}

// --- hat, helmet and masks -----------------------------------------------------------------------------------------

void ZombieHead::startHatAnimation() {
    if (_headTemplate != kAnimatedHatTemplate || !_helmetSprite) return;
    // Clears the actions of an earlier start, which would otherwise run alongside the new loops.
    // The picture loop takes 0.3 s and the pulse 0.2 s.
    _helmetSprite->stopAllActions();
    std::vector<std::string> frames;
    for (int i = 1; i <= 3; ++i)
        frames.push_back(GNUtils::sprintf("zombie_20_hat_%d.png", i));
    _helmetSprite->run(forever(animate(engine::Animation::createWithFrameNames(frames, kHatStepSeconds, 1))));
    _helmetSprite->run(
        forever(sequence({scaleTo(kHatStepSeconds, kHatPulseScale), scaleTo(kHatStepSeconds, 1.0f)})));
}

void ZombieHead::stopHatAnimation() {
    if (_headTemplate != kAnimatedHatTemplate || !_helmetSprite) return;
    // The loops have to end first, or they would overwrite the picture and scale set below; the
    // pulse can be cut off at a size between 1 and 1.1.
    _helmetSprite->stopAllActions();
    DravikUtil::changeFrameForSprite(_helmetSprite, "zombie_20_hat_0.png");
    _helmetSprite->setScale(1);
}

void ZombieHead::armorGotDamaged() {
    if (_damagedHelmetFrame.empty() || !_helmetSprite) return;
    DravikUtil::changeFrameForSprite(_helmetSprite, _damagedHelmetFrame);
    // With the name gone, later hits leave the helmet as it is.
    _damagedHelmetFrame.clear();
}

// Shows the hair again: it grows from 0.3 of its height to full in 0.25 s and overshoots slightly
// on the way. The helmet sprite itself is not touched here, and a head without hair needs nothing.
void ZombieHead::armorBroken() {
    if (!_hairSprite) return;
    _hairSprite->setVisible(true);
    _hairSprite->setScaleY(kHairPopStartScaleY);
    _hairSprite->run(backOut(scaleTo(kHairPopSeconds, 1, 1)));
}

// Hands the mask over and empties the member, so a second call returns nothing. The sprite is not
// taken off the head here; that is left to the caller.
std::shared_ptr<engine::Sprite> ZombieHead::giveHalloweenMask1() {
    return std::exchange(_halloweenMask1, nullptr);
}

std::shared_ptr<engine::Sprite> ZombieHead::giveHalloweenMask2() {
    return std::exchange(_halloweenMask2, nullptr);
}
