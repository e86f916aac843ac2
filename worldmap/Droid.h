#pragma once

#include "app/GNBase.h"
#include "engine/base/Types.h"
#include "engine/nodes/Sprite.h"

#include <memory>
#include <string>

class DroidProgressBar;
class DroidStatusText;
class GameDataForDroids;

// One owned search droid on the map. It flies between free spots of its world (asking the map for each through
// "DROID_REQUEST_NEW_EMPTY_SPACE"), unfolds its radar at every stop, and lands and bounces once its record is
// marked found. It never measures time: every fifth frame it shows what its world's search clock says.
class Droid : public GNBase<engine::Sprite>, public std::enable_shared_from_this<Droid> {
public:
    static constexpr int kFlightTag = 101;
    static constexpr int kBounceTag = 102;

    // Empty when the node cannot be made.
    static std::shared_ptr<Droid> createWithState(const std::shared_ptr<GameDataForDroids>& record,
                                                  const engine::Rect& moveArea, const engine::Rect& bossArea,
                                                  const engine::Vec2& position,
                                                  const std::shared_ptr<DroidProgressBar>& progressBar,
                                                  const std::shared_ptr<DroidStatusText>& statusText);
    ~Droid() override;

    void update(float dt) override;

    const std::shared_ptr<GameDataForDroids>& getDroidData() const { return _record; }
    int droidId() const { return _droidId; }
    void updateEmptySpace(const engine::Vec2& spot) { _targetSpot = spot; }
    const engine::Vec2& targetSpot() const { return _targetSpot; }
    bool canBeClicked() const;
    void movedToOtherTheme();
    void radarUpgraded();
    void findZombiesInstantly();
    void playerWentToGameWithZombieId(int zombieId);
    void playerAutoCaughtZombies();

    // The point as a ratio of the move area, each coordinate kept to 0..1.
    engine::Vec2 positionRatioInMoveArea(const engine::Vec2& point) const;
    // Shows the world's search: the bar, the time left, landing once found. The ratio shown.
    float updateScanProgressBar();

    bool isFlying() const { return _flying; }
    bool isLanded() const { return _landed; }
    bool isShowingFound() const { return _showingFound; }
    bool isChangingWorld() const { return _changingWorld; }
    bool isFacingRight() const { return _facingRight; }
    const engine::Rect& moveArea() const { return _moveArea; }
    engine::Node* bodyHolder() const { return _bodyHolder.get(); }
    engine::Node* foundLabel() const { return _foundLabel.get(); }
    engine::Node* glowHolder() const { return _glowHolder.get(); }
    const std::shared_ptr<DroidProgressBar>& progressBar() const { return _progressBar; }
    const std::shared_ptr<DroidStatusText>& statusText() const { return _statusText; }
    std::string typeName() const override { return "Droid"; }

protected:
    Droid() = default;

private:
    bool initWithState(const std::shared_ptr<GameDataForDroids>& record, const engine::Rect& moveArea,
                       const engine::Rect& bossArea, const engine::Vec2& position,
                       const std::shared_ptr<DroidProgressBar>& progressBar,
                       const std::shared_ptr<DroidStatusText>& statusText);
    void placeFoundDroid();
    void buildParts();
    void moveProbeDroid();
    void updateDirection();
    void radarAnimation();
    void radarExtensionAnimation();
    void radarWaveAnimation();
    void radarResetAnimation(bool quick);
    void radarHideAnimation();
    void landProbeIfNotLanded();
    void landProbe();
    void probeLanded();
    void raiseProbe();
    void probeRaised();
    void startBounceAnimation();
    void startFloatingAnimation();
    void showFlameAnimation();
    void emitSmoke();
    void playRadarSound();
    void playRadarNoZombiesFoundSound();

    std::shared_ptr<GameDataForDroids> _record;
    int _droidId = 0;
    engine::Rect _moveArea;
    engine::Rect _bossArea;
    engine::Vec2 _targetSpot;
    std::shared_ptr<DroidProgressBar> _progressBar;
    std::shared_ptr<DroidStatusText> _statusText;

    std::shared_ptr<engine::Sprite> _glowHolder, _glow, _shadow, _bodyHolder, _motor, _landedBase, _base, _flame,
        _poleHole, _firstPole, _secondPole, _radarDish;
    std::shared_ptr<engine::Node> _foundLabel;

    float _bodyY = 30, _landedY = 8, _hoverY = 30, _hoverAmplitude = 10, _glowScaleY = 0.7f;
    bool _flying = false;
    bool _landed = false;
    bool _showingFound = false;
    bool _changingWorld = false;
    bool _facingRight = true;
    bool _turning = false;
    float _turnProgress = 0;
    engine::Vec2 _previousPosition;
    float _smokeCountdown = 0;
    // Counts landings, so that the delayed steps of a raise started before one do nothing.
    unsigned _landings = 0;
};
