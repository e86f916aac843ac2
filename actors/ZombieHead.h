#pragma once

#include "actors/ActorTemplates.h"
#include "actors/FaceTypes.h"
#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <string>
#include <vector>

class ZombieInfoForGameplay;
struct HeadTemplateRow;

// The head of a zombie, also shown alone peeking out of a spawn hole. The node itself shows nothing; its children
// are fifteen face sprites, the hair, the helmet or hat, the Halloween masks and extras, built once from the row of
// the zombie's template (ZombieHeadTemplates.h). An expression is played by switching which face sprite is visible,
// on two timers run as actions of the head: kFaceEndTag ends the expression, kFaceStepTag shows its next frame.
class ZombieHead : public GNBase<engine::Sprite> {
public:
    static constexpr int kFaceEndTag = 20001;
    static constexpr int kFaceStepTag = 20002;

    // Empty without a zombie record or when the node cannot be made. `peeking`: the head a spawn point shows alone.
    static std::shared_ptr<ZombieHead> createWithZombieInfo(const std::shared_ptr<ZombieInfoForGameplay>& info,
                                                            bool peeking);
    // Assembles the head from the row of the record's template, armour type and mask flag; always true.
    bool initWithZombieInfo(const std::shared_ptr<ZombieInfoForGameplay>& info, bool peeking);

    // Position or rotation (degrees) of a sprite, when there is one.
    void setSpritePosition(const std::shared_ptr<engine::Sprite>& sprite, const engine::Vec2& position);
    void setSpriteRotation(const std::shared_ptr<engine::Sprite>& sprite, float degrees);
    std::shared_ptr<engine::Sprite> normalFace() const { return _normalFace; }

    // The face shown between expressions (0, 5, 6, 8, 9, 12 or 13; other values keep the current one). During an
    // expression only the choice changes; its end shows the face.
    void changeDefaultFace(FaceTypes face);
    // Plays an expression (2, 3, 5, 8, 12, 13, 14, 15 or 16; any other shows no face for a second). The same type
    // as the one playing does nothing.
    void makeFace(FaceTypes face);
    // One frame step: hides the first sprite, shows the next and arms the next step after _faceFrameDelay.
    void makeFaceAnimation(std::vector<std::shared_ptr<engine::Sprite>> frames);
    void finishedMakingFace(const std::shared_ptr<engine::Sprite>& closingFace);

    // The hat of template 36 flaps and pulses while its zombie flies or swims; nothing on other heads.
    void startHatAnimation();
    void stopHatAnimation();
    // The first damage after assembly shows the helmet's damaged drawing, when it has one.
    void armorGotDamaged();
    // The hair under a broken helmet pops back.
    void armorBroken();
    // Hands the mask (or nothing) to the caller, who takes it off the head; the head forgets it.
    std::shared_ptr<engine::Sprite> giveHalloweenMask1();
    std::shared_ptr<engine::Sprite> giveHalloweenMask2();

    std::string typeName() const override { return "ZombieHead"; }

    std::shared_ptr<engine::Sprite> _hairSprite;
    std::shared_ptr<engine::Sprite> _normalFace;
    std::shared_ptr<engine::Sprite> _panicFace;
    std::shared_ptr<engine::Sprite> _caughtFace;
    std::shared_ptr<engine::Sprite> _closedEyesFace;
    std::shared_ptr<engine::Sprite> _laughFace1; // both laugh faces may stay empty
    std::shared_ptr<engine::Sprite> _laughFace2;
    std::shared_ptr<engine::Sprite> _trappedFace1;
    std::shared_ptr<engine::Sprite> _trappedFace2;
    std::shared_ptr<engine::Sprite> _growlFace1;
    std::shared_ptr<engine::Sprite> _growlFace2;
    std::shared_ptr<engine::Sprite> _growlFace3;
    std::shared_ptr<engine::Sprite> _harpoonFace;
    std::shared_ptr<engine::Sprite> _blinkFace1;
    std::shared_ptr<engine::Sprite> _blinkFace2;
    std::shared_ptr<engine::Sprite> _blinkFace3;
    float _faceFrameDelay = 0; // seconds between two frames of an expression
    bool _hairHiddenByHelmet = false;
    // Frame the next helmet damage puts on the helmet; empty: none.
    std::string _damagedHelmetFrame;
    ActorTemplates _headTemplate = ActorTemplateNone;
    FaceTypes _defaultFaceType = static_cast<FaceTypes>(-1);
    // 0 after an expression has finished.
    FaceTypes _currentFaceType = static_cast<FaceTypes>(-1);
    std::shared_ptr<engine::Sprite> _defaultFace; // always one of the face members, or empty
    std::shared_ptr<engine::Sprite> _helmetSprite; // helmet of the armour type, or the template's hat
    std::shared_ptr<engine::Sprite> _halloweenMask1;
    std::shared_ptr<engine::Sprite> _halloweenMask2; // the witch mask's nose
    // Vertical offset of a head peeking from a spawn point (pixels).
    float _peekOffsetY = 0;
    // Scale of the normal face, and so of every face.
    float _faceScale = 0;
    // Pixels a Halloween mask adds to the zombie's body; the zombie truncates it to an integer.
    float _bodyHeightBonus = 0;
    bool _isMakingFace = false;
    // Where the zombie body places the head node (pixels).
    engine::Vec2 _headOffset;
    // Where a peeking head ends when its zombie comes out, relative to the spawn point (pixels).
    engine::Vec2 _spawnPeekOffset;

private:
    void _makeFaces(const HeadTemplateRow& row);
    void _wearMask(const HeadTemplateRow& row);
    void _finishAssembly(const HeadTemplateRow& row, bool peeking);
};
