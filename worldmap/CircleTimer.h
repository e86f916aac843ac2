#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <memory>

class NumberBackground;
class TextContainer;
namespace engine {
class Label;
class ProgressFill;
} // namespace engine

// The round gauge in the corner of an equipment roll: a ring that fills while the next unit of ammunition is being
// restocked, the ammunition count in its middle (or an infinity sign), and a plate underneath with the time left.
// It reads no game state: the roll tells it what to show, and scales it by how still the roll is.
class CircleTimer : public GNBase<engine::Sprite> {
public:
    static constexpr float kPlateWidth = 56; // points

    // Empty when the node cannot be made.
    static std::shared_ptr<CircleTimer> create();
    bool init() override;

    void updateAsInfinite();
    // The ring full; with the stepwise restock an English "Full" on the plate, else no plate.
    void updateAsFull();
    void updateNumber(int count);
    void updateTimeLeft(int seconds);
    // r of 1 is a full ring; whole percents.
    void updateProgressBarWithRatio(float ratio);

    engine::ProgressFill* progressRing() const { return _ring.get(); }
    engine::Label* numberLabel() const { return _numberLabel.get(); }
    engine::Sprite* infinitySign() const { return _infinity.get(); }
    NumberBackground* plate() const { return _plate.get(); }
    TextContainer* timeText() const { return _timeText.get(); }
    std::string typeName() const override { return "CircleTimer"; }

protected:
    CircleTimer() = default;

private:
    void _showPlate(bool shown);

    std::shared_ptr<engine::Sprite> _backgroundColour, _background, _infinity, _shine;
    std::shared_ptr<engine::ProgressFill> _ring;
    std::shared_ptr<engine::Label> _numberLabel;
    std::shared_ptr<NumberBackground> _plate;
    std::shared_ptr<TextContainer> _timeText;
    float _plateWidth = kPlateWidth;
};
