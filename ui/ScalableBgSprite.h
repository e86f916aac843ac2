#pragma once

#include "app/GNBase.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"

#include <array>
#include <memory>
#include <string>

// The stretchable nine-piece background of the interface: nine atlas frames "<prefix>_1.png" to "<prefix>_9.png",
// row by row from the top-left corner, laid around the node's origin, which is the background's centre. It draws
// nothing itself (no frame, anchor (0, 0), size zero). Built with a fill frame it is a horizontal fill bar instead:
// only the top row and the fill sprite exist. Sizes are in points and kept even, so that halves stay whole.
class ScalableBgSprite : public GNBase<engine::Sprite>, public engine::TweenDelegate {
public:
    static constexpr int kPieceCount = 9;
    static constexpr int kOpacityTweenTag = 884;

    // emptyFrameName names the atlas's blank frame; it plays no part in the build. Empty when the sprite's own
    // second phase fails.
    static std::shared_ptr<ScalableBgSprite>
    createWithEmptySpriteName(const std::string& emptyFrameName, const std::string& framePrefix, float width,
                              float height, float cornerSize, const std::string& fillFrameName, float fillInsetX);
    static std::shared_ptr<ScalableBgSprite> createWithEmptySpriteName(const std::string& emptyFrameName,
                                                                       const std::string& framePrefix, float width,
                                                                       float height, float cornerSize,
                                                                       float fillInsetX);

    // Nearest whole number (halves away from zero), plus one when that is odd and positive.
    static float evenSize(float value);
    // An opacity ratio (0 to 1) as the engine's 0-255, the fraction dropped.
    static uint8_t opacityFromRatio(float ratio);

    void updateDimensionsWithWidth(float width, float height);
    // A left-to-right fill of ratio (0 to 1) of the creation width.
    void updateWidthAsProgressBarWithRatio(float ratio);
    void updateOpacity(float ratio);
    // Fades to the ratio after `delay` seconds over `duration` seconds.
    void updateOpacity(float targetRatio, float duration, float delay);
    void opacityTweenEnded();
    void tintToColor(const engine::Color3B& colour);

    // Piece access by zero-based index 0-8 (index 0 is piece 1); the caller keeps to that bound.
    void setPositionFor(int index, float x, float y);
    void setScaleXFor(int index, float scale);
    void setScaleYFor(int index, float scale);
    void setAnchorPointFor(int index, float x, float y);
    engine::Vec2 getPositionFrom(int index) const;
    engine::Vec2 getAnchorFrom(int index) const;

    void updateTweenAction(float value, const std::string& key) override;
    void update(float dt) override;
    std::string typeName() const override { return "ScalableBgSprite"; }

    // Read by owners: the piece (empty when its frame is missing), the fill sprite, where the fill ends.
    const std::shared_ptr<engine::Sprite>& piece(int index) const { return _pieces[static_cast<std::size_t>(index)]; }
    const std::shared_ptr<engine::Sprite>& fillSprite() const { return _fillSprite; }
    float fillEndX() const { return _fillEndX; }
    float creationWidth() const { return _width; }
    float creationHeight() const { return _height; }
    bool isTweeningOpacity() const { return _isTweeningOpacity; }

protected:
    ScalableBgSprite() = default;
    bool _init(const std::string& framePrefix, float width, float height, float cornerSize,
               const std::string& fillFrameName, float fillInsetX);

private:
    template <typename Fn> void forEachSprite(Fn fn) const;

    std::array<std::shared_ptr<engine::Sprite>, kPieceCount> _pieces;
    std::array<engine::Vec2, kPieceCount> _piecePositions{};
    std::shared_ptr<engine::Node> _fillEndMarker;
    std::shared_ptr<engine::Sprite> _fillSprite;
    engine::Vec2 _fillSpritePosition;
    float _cornerSize = 0;
    float _fillInsetX = 0;
    bool _hasFillSprite = false;
    float _fillSpriteWidth = 1;
    float _fillSpriteHeight = 0;
    float _opacityTweenValue = 1;
    float _width = 0, _height = 0;
    bool _isTweeningOpacity = false;
    float _fillEndX = 0;
};
