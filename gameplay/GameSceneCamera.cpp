#include "gameplay/GameScene.h"

#include "actors/Bait.h"
#include "actors/Player.h"
#include "actors/Zombie.h"
#include "app/FPSManager.h"
#include "app/GameState.h"
#include "app/HardwareDetection.h"
#include "gameplay/CameraHelper.h"
#include "hud/Controls.h"
#include "hud/GameLayer.h"
#include "levels/CatchLevel.h"
#include "levels/Catch_swamp.h"
#include "levels/LevelInfo.h"

#include <algorithm>
#include <cmath>

namespace {

// Boss levels zoom out to this share of the normal zoom and never show the first stretch of the level (px).
constexpr float kBossZoom = 0.8f;
constexpr float kBossHiddenStartPx = 1500;
// Look-ahead in the facing direction (px).
constexpr float kLookAheadPx = 180;
// The view sits this far above a bait or, on a boss level with water, below the water line (px).
constexpr float kTargetRaisePx = 100;
// Frames with the bait gun ready before the view turns to a lying bait.
constexpr int kBaitWaitFrames = 300;
// Zombies held longer than this are not watched (frames); a held best gives way to a fresh one.
constexpr float kHeldTooLongFrames = 120;
constexpr float kHeldBestFrames = 20;
constexpr float kFreshFrames = 1;
// How far a zombie may be to be watched (px).
constexpr float kWatchDistancePx = 1000, kBossWatchDistancePx = 2000;
// Per-frame share of the way to the secondary target; blend rise and fall per frame.
constexpr float kTargetFollow = 0.1f;
constexpr float kBlendRise = 0.012f, kBlendFall = 0.02f;
// Share of the target's offset the view takes, and its limit as a share of the visible width.
constexpr float kTargetShare = 0.7f;
constexpr float kTargetLimit = 0.35f;

} // namespace

std::shared_ptr<CameraHelper> GameScene::createCamera(bool bossLevel) {
    auto camera = CameraHelper::create();
    addChild(camera.get());
    camera->setVisible(false);
    const float zoom = HardwareDetection::contentScale() * (bossLevel ? kBossZoom : 1.0f);
    _gameLayer->setScale(zoom);
    camera->setScale(zoom);
    camera->_targetScale = zoom;
    camera->setBorders(_level->leftBottomBorder(), _level->rightTopBorder());
    if (bossLevel) camera->_leftBorder = -kBossHiddenStartPx - _level->leftBottomBorder().x;
    return camera;
}

engine::Vec2 GameScene::calculateCameraPosition(bool mainPlayer, bool swapLook) {
    const std::shared_ptr<Player>& player = mainPlayer ? _player : _secondPlayer;
    const engine::Size window = HardwareDetection::realWinSize();
    const float W = window.width, H = window.height;
    const float s = _cameraHelper->scale();
    if (!_level->_cameraFollowsMainCharacter || !player) {
        const engine::Vec2 c = _level->cameraPoint();
        return engine::Vec2((c.x - 0.5f * W) * s, (c.y - 0.4f * H * s) * s);
    }

    const auto info = levelInfo();
    const bool boss = isBossLevel();
    const bool bossWater = boss && info->hasWater;
    const float r = FPSManager::sharedManager()->FPSRatio();
    const engine::Vec2 p = player->position();
    const float d = bossWater ? info->waterLevel - kTargetRaisePx : p.y - player->spriteOffsetY();
    const bool facingRight = player->_facingRight;
    _cameraHelper->_lookOffsetTarget = engine::Vec2((facingRight != swapLook) ? -kLookAheadPx : kLookAheadPx, 0);

    bool hasTarget = false;
    engine::Vec2& t = _secondaryCameraTarget;
    auto controls = player->getControls();
    if (GameState::sharedState()->baitFocus) {
        const auto* swamp = dynamic_cast<const Catch_swamp*>(_level.get());
        if (swamp && swamp->_baitFocus && !_level->_baits.empty()) {
            const engine::Vec2 f = _level->_baits.front()->position();
            t = engine::Vec2(f.x, f.y - kTargetRaisePx);
            hasTarget = true;
        } else if (!_level->_baits.empty() && controls && controls->hasWeaponWithWeaponId(EquipmentIdHarpoon1)) {
            if (_baitWaitFrames >= kBaitWaitFrames) {
                const engine::Vec2 f = _level->_baits.front()->position();
                t = engine::Vec2(f.x, f.y - kTargetRaisePx);
                hasTarget = true;
            }
            ++_baitWaitFrames;
        } else {
            _baitWaitFrames = 0;
        }
    } else {
        const float limit = boss ? kBossWatchDistancePx : kWatchDistancePx;
        const Zombie* best = nullptr;
        float bestDistance = limit;
        bool aheadSeen = false;
        for (const auto& zombie : _level->_zombies) {
            if (zombie->_caughtFrames >= kHeldTooLongFrames) continue;
            const engine::Vec2 z = zombie->position();
            const bool ahead = facingRight ? z.x > p.x : z.x < p.x;
            if (!ahead && aheadSeen) continue;
            const float distance = z.distance(p);
            if (distance < bestDistance || (best && best->_caughtFrames > kHeldBestFrames && distance < limit &&
                                            zombie->_caughtFrames < kFreshFrames)) {
                best = zombie.get();
                bestDistance = distance;
            }
            if (ahead) aheadSeen = true;
        }
        if (best) {
            const engine::Vec2 b = best->position();
            const float y = bossWater ? info->waterLevel - kTargetRaisePx : b.y;
            t += (engine::Vec2(b.x, y) - t) * (kTargetFollow * r);
            hasTarget = true;
        } else if (_level->_closestTarget) {
            t += (_level->_closestTarget->position() - t) * (kTargetFollow * r);
            hasTarget = true;
        }
    }

    float& v = _cameraBlendRatio;
    if (hasTarget && !info->tutorialCamera) {
        v = std::min(1.0f, v + kBlendRise * r);
    } else {
        v = std::max(0.0f, v - kBlendFall * r);
    }
    _cameraHelper->_lookOffsetTarget *= 1 - v;

    // The controls' look point is the zero vector, so the look distance adds nothing.
    const float maxDx = kTargetLimit * W / s;
    const float dx = std::max(-maxDx, std::min(maxDx, kTargetShare * (t.x - p.x)));
    const engine::Vec2 a = _cameraAnchor;
    const float x = v * (p.x + dx - W / s * a.x) + (1 - v) * (p.x - W / s * a.x);
    const float y = v * (p.y + kTargetShare * (t.y - p.y) - H / s * a.y) + (1 - v) * (d - H / s * a.y);
    return engine::Vec2(s * x, s * y);
}
