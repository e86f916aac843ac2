#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Sprite.h"
#include "levels/GroundSpawnTypes.h"

#include <cstdint>
#include <memory>

namespace engine {
class Action;
}

class ZombieHead;
class ZombieInfoForGameplay;

// A hole in the ground from which zombies come out. The zombie's head peeks out, looks around and sinks again;
// pictures around the hole (a ring, a pulsing area, a rocking zombie icon, a bait indicator and a notice mark) tell
// the player about it. The catching level gives it zombies, refreshes its sensing members every frame and releases
// a zombie once the head is fully up. Counts of frames are floats counted down by the frame-time ratio.
class SpawnPoint : public GNBase<engine::Sprite> {
public:
    // Empty when the hole's pictures cannot be made.
    static std::shared_ptr<SpawnPoint> createWithPosition(const engine::Vec2& position, GroundSpawnTypes type,
                                                          bool underwater);
    // Without position or type, and without the per-frame update.
    static std::shared_ptr<SpawnPoint> create();
    bool initWithPosition(const engine::Vec2& position, GroundSpawnTypes type, bool underwater);
    // Builds the pictures and the empty first zombie record; false when a picture is missing.
    bool init() override;
    ~SpawnPoint() override;

    void enableSpawnPoint();
    void disableSpawnPoint();
    // The zombie this point releases next; the hole gets its head.
    void updateZombieInfoWithObject(const std::shared_ptr<ZombieInfoForGameplay>& info);
    // The head leaves the hole upwards; nothing while a release runs or without a head.
    void startSpawningZombie();
    void zombieSpawned();
    // Where the rising zombie's body starts, relative to the hole (pixels).
    engine::Vec2 spawnOffset() const;
    // Seconds: zombies up to id 110 climb out more slowly.
    float spawnDelayWithCurrentZombie() const;
    float spawnSpeedWithCurrentZombie() const;
    float spawnAnimationDelay() const;
    void showBaitIcon();
    void hideBaitIcon();
    void showBaitCheckMarkIcon();
    void gamePaused() { pause(); }
    void gameResumed() { resume(); }

    // Per frame: peeking, looking around, sinking, the notice mark, the bait indicator and the bubbles.
    void update(float dt) override;
    void peak();
    void goBelowSurface();
    void wentBelowSurface();
    void changePeakingDirection(bool right);
    void resetPeakVariables();

    // The two tags of the pictures' actions: fades and scales; the bait pictures and the area's pulse.
    static constexpr int kFadeTag = 10;
    static constexpr int kBaitTag = 11;
    // Opacity of the tinted area under an enabled hole whose head is down.
    static constexpr uint8_t kAreaIndicatorOpacity = 158;

    float _peekDelay = 0;   // frames before the head may peek
    float _bubbleTimer = 0; // frames to the next bubble or mud sound
    float _stayTimer = 0;   // frames a peeking head still stays up
    float _riseRatio = 0;   // 0 head down, 1 head up
    bool _isUnderwater = false;
    bool _isTurning = false;
    bool _isBaitIconShown = false;
    bool _isPeeking = false;
    bool _isSinking = false;
    bool _isSpawning = false;
    float _turnProgress = 0; // 0..1
    float _lookTimer = 0;    // frames until the peeking head turns
    std::shared_ptr<engine::Sprite> _zombieIcon;
    std::shared_ptr<engine::Sprite> _baitCheckMark;
    std::shared_ptr<engine::Sprite> _baitIndicator;
    std::shared_ptr<engine::Sprite> _baitHolder;
    std::shared_ptr<engine::Sprite> _noticeMark;
    std::shared_ptr<engine::Sprite> _noticeHolder;
    std::shared_ptr<engine::Sprite> _border;
    std::shared_ptr<engine::Sprite> _indicatorHolder;
    std::shared_ptr<engine::Sprite> _areaIndicator;
    // The notice-mark frame shown, 1 to 19; -1 before the first.
    int32_t _awareFrame = -1;
    std::shared_ptr<ZombieHead> _head;
    bool _isNoticeShown = false;
    // Where the head goes (a masked actor container of the level).
    std::shared_ptr<engine::Node> _headLayer;
    std::shared_ptr<ZombieInfoForGameplay> _zombieInfo;
    // The catching level's own: a bait is in view of the hole.
    bool _canSeeBait = false;
    // The head is fully up: the catching level may release the zombie.
    bool _isReadyToSpawn = false;
    bool _isFacingRight = false;
    bool _isEnabled = false;
    // A zombie rises out of or sinks into the hole, or has chosen it as a hiding place.
    bool _isOccupied = false;
    // Sensing members the catching level refreshes each frame (level pixels).
    bool _isBaitNearby = false;
    engine::Vec2 _baitPosition;
    bool _isPlayerVisible = false;
    engine::Vec2 _playerPosition;
    engine::Vec2 _position;
    GroundSpawnTypes _groundSpawnType = GroundSpawnHole;
    // Zombies hop out of and into the hole high; false keeps the hop low.
    bool _canJump = false;
    // Sensed like an enabled point although it is not.
    bool _isActive = false;
    // Two flags the catching level clears every 20th and every 5th frame; a closed hole is no hiding place (a hole a
    // zombie hides in is marked occupied).
    bool _isTaken = false;
    bool _isClosed = false;
    // Zombies rise from and sink into this hole 50 px deep instead of 10.
    bool _isDeepHole = false;

    std::string typeName() const override { return "SpawnPoint"; }

private:
    // Uniform in [0, 1): one draw of the C generator.
    static float _random();
    // Stops the running action of the tag on the node, then runs the new one under it.
    static void _runTagged(engine::Node* node, engine::Action* action, int tag);
    bool _buildPictures();
    void _noticeMarkFrame(float distance);
    void _baitIndicatorStep(bool baitKnown);
    void _noticeHolderStep();
    void _headDecision(bool baitKnown, bool baitToTheRight, bool alarmed);
    void _riseAndSink(bool alarmed);
    void _placeHead();
    void _bubbles();
    void _turnHead();
};
