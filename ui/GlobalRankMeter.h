#pragma once

#include "app/GNBase.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

#include <array>
#include <memory>
#include <string>

namespace gn {
class SoundSource;
}
class TextContainer;

// The globe-shaped meter of the player's place in the global ranking: a needle over a dial of five areas, the
// rank as a number and as a per-cent position. When the rank changed since it was last shown, it rolls the numbers
// to the new values with a rolling sound while the needle swings there with a damped overshoot. Dormant here:
// showGlobalRank answers false and the globalRankMeterStatic switch keeps it from loading and animating.
class GlobalRankMeter : public GNBase<engine::Node>, public engine::TweenDelegate {
public:
    static constexpr float kMeterHalfAngle = 56; // degrees either side of the top
    static constexpr float kMaxNeedleAngle = 62; // the overshoot is cut here
    static constexpr int kAreaCount = 5;

    // keepsLastShownRank: start from the rank last shown (level end), else empty, filling on every opening.
    static std::shared_ptr<GlobalRankMeter> createWithType(bool keepsLastShownRank);
    static std::shared_ptr<GlobalRankMeter> create();
    ~GlobalRankMeter() override;
    bool initWithType(bool keepsLastShownRank);
    bool init() override;

    static bool showGlobalRank() { return false; }
    // rank / count x 100; 100 when either is 0.
    static float calculatePercentage(int rank, int count);

    void loadOldRankInformation();
    void updateAppearance();
    void animateToCurrentStatus();
    void stopRollingSound();
    void tweenComplete();

    void updateTweenAction(float value, const std::string& key) override;
    void update(float dt) override;
    std::string typeName() const override { return "GlobalRankMeter"; }

    int currentRank() const { return _currentRank; }
    float percentage() const { return _percentage; }
    float meterRotationRatio() const { return _meterRotationRatio; }
    bool isAnimating() const { return _isAnimating; }
    const std::shared_ptr<engine::Sprite>& meterLine() const { return _meterLine; }
    const std::shared_ptr<engine::Sprite>& meterArea(int index) const {
        return _meterAreas[static_cast<std::size_t>(index)];
    }
    const std::shared_ptr<TextContainer>& rankLabel() const { return _rankLabel; }
    const std::shared_ptr<TextContainer>& percentLabel() const { return _percentLabel; }
    const std::shared_ptr<TextContainer>& positionLabel() const { return _positionLabel; }
    const std::shared_ptr<gn::SoundSource>& rollingSound() const { return _rollingSound; }

protected:
    GlobalRankMeter() = default;

private:
    void _swingNeedle(float seconds);

    std::shared_ptr<TextContainer> _rankLabel;
    std::shared_ptr<TextContainer> _titleLabel;
    std::shared_ptr<TextContainer> _percentLabel;
    std::shared_ptr<TextContainer> _positionLabel;
    int _currentRank = 0;
    int _playerCount = 0;
    float _percentage = 0;
    bool _isAnimating = false;
    std::array<std::shared_ptr<engine::Sprite>, kAreaCount> _meterAreas;
    std::shared_ptr<engine::Sprite> _meterLine;
    bool _keepsLastShownRank = false;
    float _meterHalfAngle = kMeterHalfAngle;
    float _targetPercentage = 0;
    float _meterRotationRatio = 0;
    std::shared_ptr<gn::SoundSource> _rollingSound;
};
