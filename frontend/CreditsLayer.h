#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Sprite.h"

#include <memory>

// The credits roll of the title screen: a full-screen backdrop and a column of logo, headings and names that rises
// one point a frame and starts over once it has passed the top. The title scene places it at the window's centre.
class CreditsLayer : public GNBase<engine::Sprite> {
public:
    // Empty when the sprite cannot be made from its frame.
    static std::shared_ptr<CreditsLayer> create();
    bool init() override;
    // One point a frame, not scaled by the frame time: 60 points a second at the normal rate.
    void update(float dt) override;
    // The roll back at its start (the logo's top at the screen's centre), and shown.
    void showAndStartOver();
    // Hidden; the roll keeps its place and keeps moving.
    void hide();

    engine::Sprite* content() const { return _content.get(); }
    // How far the content rises past its start before the roll starts over (points).
    float endDistance() const { return _end; }
    std::string typeName() const override { return "CreditsLayer"; }

protected:
    CreditsLayer() = default;

private:
    void addLines();

    std::shared_ptr<engine::Sprite> _content, _backdrop, _logo;
    engine::Size _size;
    float _end = 0;
    bool _initialisingFrame = false;
};
