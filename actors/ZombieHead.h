#pragma once

#include "actors/ActorTemplates.h"
#include "actors/FaceTypes.h"
#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Sprite.h"

#include <memory>

class ZombieInfoForGameplay;

// The head of a zombie, also shown alone peeking out of a spawn hole (least form: its placement values and the
// face it was last asked for; no face sprites yet).
class ZombieHead : public GNBase<engine::Sprite> {
public:
    // Empty without a zombie record or when the sprite cannot be made.
    static std::shared_ptr<ZombieHead> createWithZombieInfo(const std::shared_ptr<ZombieInfoForGameplay>& info,
                                                            bool peeking);

    void changeDefaultFace(FaceTypes face);
    void makeFace(FaceTypes face);

    ActorTemplates _headTemplate = ActorTemplateNone;
    FaceTypes _defaultFaceType = static_cast<FaceTypes>(-1);
    FaceTypes _currentFaceType = static_cast<FaceTypes>(-1);
    // Vertical offset of a head peeking from a spawn point (pixels).
    float _peekOffsetY = 0;
    // Where the zombie body places the head node (pixels).
    engine::Vec2 _headOffset;
    // Where a peeking head ends when its zombie comes out, relative to the spawn point (pixels).
    engine::Vec2 _spawnPeekOffset;

    std::string typeName() const override { return "ZombieHead"; }
};
