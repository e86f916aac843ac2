// The harpooned actor's share of its harpoon rope: shortening the active rope joint and dropping pieces while the
// harpoon reels in.

#include "actors/Actor.h"

#include "app/FPSManager.h"
#include "gameplay/BodyTable.h"
#include "weapons/RopeDrawData.h"
#include "gameplay/HarpoonRopeJointData.h"
#include "weapons/Bullet.h"

#include <algorithm>

namespace {
constexpr float kReelStep = 0.05f;        // m a frame
constexpr float kShortestRope = 0.15f;    // m
constexpr float kActivePieceLength = 1.25f; // m
constexpr float kSlackPieceLength = 15.625f; // m

float anchorDistance(const b2Joint* joint) {
    return (joint->GetAnchorA() - joint->GetAnchorB()).Length();
}

void shorten(b2DistanceJoint* joint) {
    if (joint->GetMaxLength() > kShortestRope) joint->SetMaxLength(std::max(joint->GetMaxLength() - kReelStep, 0.0f));
}

void releaseRopeBody(b2Body* body) {
    if (auto* data = BodyTable::findThroughWorld<RopeDrawData>(body)) --data->jointCount;
}
} // namespace

void Actor::destroyRopePiece(std::size_t index) {
    b2DistanceJoint* joint = _ropePieces[index]->joint;
    if (joint) {
        if (joint == _activeRopeJoint) _activeRopeJoint = nullptr;
        releaseRopeBody(joint->GetBodyA());
        releaseRopeBody(joint->GetBodyB());
        if (_world) _world->DestroyJoint(joint);
        _ropePieces[index]->joint = nullptr;
    }
    _ropePieces.erase(_ropePieces.begin() + static_cast<std::ptrdiff_t>(index));
}

// A piece further along that has become shorter than the active one takes over; while reeling in, the pieces
// after the active one go.
void Actor::handOverToShorterPiece(bool reeling) {
    const float d = anchorDistance(_activeRopeJoint);
    bool passedActive = false;
    for (std::size_t i = 0; i < _ropePieces.size(); ++i) {
        b2DistanceJoint* joint = _ropePieces[i]->joint;
        if (!joint) continue;
        if (joint == _activeRopeJoint) {
            passedActive = true;
            continue;
        }
        if ((passedActive || reeling) && anchorDistance(joint) < d) {
            _activeRopeJoint->SetMaxLength(kSlackPieceLength);
            joint->SetMaxLength(kActivePieceLength);
            _activeRopeJoint = joint;
            break;
        }
    }
    if (!reeling) return;
    for (std::size_t i = 0; i < _ropePieces.size(); ++i) {
        if (_ropePieces[i]->joint != _activeRopeJoint) continue;
        while (_ropePieces.size() > i + 1) destroyRopePiece(_ropePieces.size() - 1);
        break;
    }
}

void Actor::updateHarpoonRope() {
    if (!_harpoon) {
        shorten(_activeRopeJoint);
        return;
    }
    const bool reeling = _harpoon->_reelIn;
    if (_ropePieces.size() >= 2) handOverToShorterPiece(reeling);
    if (!reeling) return;

    // The last piece reels in as well; only a piece with another before it can go.
    std::size_t active = _ropePieces.size();
    for (std::size_t i = 0; i < _ropePieces.size(); ++i) {
        if (_ropePieces[i]->joint == _activeRopeJoint) active = i;
    }
    if (_activeRopeJoint->GetMaxLength() > kShortestRope) {
        shorten(_activeRopeJoint);
        return;
    }
    if (active == _ropePieces.size() || _ropePieces.size() < 2) return;
    destroyRopePiece(active);
    if (active == 0) {
        _activeRopeJoint = nullptr;
        return;
    }
    _activeRopeJoint = _ropePieces[active - 1]->joint;
    if (_activeRopeJoint) {
        _activeRopeJoint->SetMaxLength(std::min(anchorDistance(_activeRopeJoint), kActivePieceLength));
    }
}
