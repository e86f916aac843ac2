/*
 * Assembles a resizable background from nine sprites, or a fill bar from the top three and a
 * stretched fill sprite, centred on the node's origin. _init loads the pieces and calls
 * updateDimensionsWithWidth, which sets the full-size layout and records it in _piecePositions.
 * updateWidthAsProgressBarWithRatio works from that record and the size given at creation to show
 * part of the width, and moves a hidden marker to the end of the fill. Fades store their value in
 * _opacityTweenValue, which update applies each frame until opacityTweenEnded.
 */
#include "ui/ScalableBgSprite.h"

#include "app/Allocators.h"
#include "app/GNUtils.h"
#include "engine/nodes/FrameCache.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const kOpacityTweenKey = "_opacityTweenValue";

// Each corner's anchor is the corner of the piece that touches the centre.
const engine::Vec2 kPieceAnchors[ScalableBgSprite::kPieceCount] = {
    {1, 0}, {0.5f, 0}, {0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {1, 1}, {0.5f, 1}, {0, 1},
};

// Pieces by their number in the frame names, 1 to 9.
enum Piece { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

float nearest(float value) {
    return std::round(value);
}

// A point of the piece's own space (points, before its scale) in the space of the piece's parent.
engine::Vec2 inParentOf(const engine::Node& piece, const engine::Node& parent, const engine::Vec2& local) {
    // Going through world space takes in the piece's current scale and position, so both must be
    // set before this is called.
    return parent.toLocal(piece.toWorld(local));
}

} // namespace

std::shared_ptr<ScalableBgSprite>
ScalableBgSprite::createWithEmptySpriteName(const std::string&, const std::string& framePrefix, float width,
                                            float height, float cornerSize, const std::string& fillFrameName,
                                            float fillInsetX) {
    std::shared_ptr<ScalableBgSprite> background = gn_vantic_allocator<ScalableBgSprite>::alloc();
    if (!background->init()) return {};
    if (!background->_init(framePrefix, width, height, cornerSize, fillFrameName, fillInsetX)) return {};
    return background;
}

std::shared_ptr<ScalableBgSprite> ScalableBgSprite::createWithEmptySpriteName(const std::string& emptyFrameName,
                                                                              const std::string& framePrefix,
                                                                              float width, float height,
                                                                              float cornerSize, float fillInsetX) {
    return createWithEmptySpriteName(emptyFrameName, framePrefix, width, height, cornerSize, std::string(), fillInsetX);
}

// Half of an even size is whole, which helps keep centred edges on whole points: 100.4 gives 100,
// while 100.6 rounds to 101 and becomes 102. Zero and negative values are only rounded.
float ScalableBgSprite::evenSize(float value) {
    float whole = nearest(value);
    if (whole > 0 && std::fmod(whole, 2.0f) != 0) whole += 1;
    return whole;
}

uint8_t ScalableBgSprite::opacityFromRatio(float ratio) {
    // The clamp comes first because a value outside 0..255 would not fit the byte. The fraction is
    // cut off: 0.5 gives 127.
    return static_cast<uint8_t>(std::clamp(ratio, 0.0f, 1.0f) * 255);
}

bool ScalableBgSprite::_init(const std::string& framePrefix, float width, float height, float cornerSize,
                             const std::string& fillFrameName, float fillInsetX) {
    setAnchorPoint(engine::Vec2(0, 0));
    scheduleFrameUpdate();
    _cornerSize = cornerSize;
    _fillInsetX = fillInsetX;
    _hasFillSprite = !fillFrameName.empty();
    _fillSpriteWidth = 1;
    _width = width;
    _height = height;

    // A fill bar is only the top row and the fill sprite.
    const int pieceCount = _hasFillSprite ? 3 : kPieceCount;
    engine::FrameCache& frames = engine::FrameCache::shared();
    for (int n = 0; n < pieceCount; ++n) {
        const std::string name = framePrefix + "_" + std::to_string(n + 1) + ".png";
        // A frame that is not loaded leaves its slot empty instead of failing, so each use of
        // _pieces has to check for null. Names count from 1 and slots from 0.
        if (!frames.has(name)) continue;
        std::shared_ptr<engine::Sprite> piece = GNUtils::createSprite(name);
        if (!piece) continue;
        piece->setAnchorPoint(kPieceAnchors[n]);
        _pieces[static_cast<std::size_t>(n)] = piece;
        addChild(piece);
    }

    if (_hasFillSprite && frames.has(fillFrameName)) {
        _fillSprite = GNUtils::createSprite(fillFrameName);
        if (_fillSprite) {
            addChild(_fillSprite);
            // Anchored at its top left, so scaling stretches it rightwards and downwards from a
            // fixed corner.
            _fillSprite->setAnchorPoint(engine::Vec2(0, 1));
            _fillSpriteWidth = _fillSprite->contentSize().width;
            _fillSpriteHeight = _fillSprite->contentSize().height;
        }
    }

    _fillEndMarker = gn_vantic_allocator<engine::Node>::wrap(engine::Node::create());
    if (_fillEndMarker) {
        addChild(_fillEndMarker);
        _fillEndMarker->setVisible(false);
    }

    updateDimensionsWithWidth(width, height);
    return true;
}

template <typename Fn> void ScalableBgSprite::forEachSprite(Fn fn) const {
    for (const auto& piece : _pieces)
        if (piece) fn(*piece);
    if (_fillSprite) fn(*_fillSprite);
}

void ScalableBgSprite::updateDimensionsWithWidth(float width, float height) {
    const float w = evenSize(width);
    const float h = evenSize(height);
    const float c = _cornerSize;
    // Pieces are taken to be as large as the corner size. A 200 by 100 box with corners of 20 has
    // 160 and 60 left between them, so the scales are 8 and 3, and the corner anchors sit at x -80
    // and 80, y 30 and -30. A corner size of 0 gives no stretch.
    const float stretchX = c != 0 ? (w - 2 * c) / c : 0;
    const float stretchY = c != 0 ? (h - 2 * c) / c : 0;
    const float leftX = nearest(c - w / 2), rightX = nearest(w / 2 - c);
    const float topY = nearest(h / 2 - c), bottomY = nearest(c - h / 2);

    const engine::Vec2 positions[kPieceCount] = {
        {leftX, topY}, {0, topY},        {rightX, topY}, {leftX, 0},        {0, 0},
        {rightX, 0},   {leftX, bottomY}, {0, bottomY},   {rightX, bottomY},
    };

    if (_fillSprite) {
        // The fill lies between the corner rows: in a 200 by 100 box with corners of 20 and an
        // inset of 5 it starts at (-95, 30) and is 190 wide and 60 high.
        _fillSpritePosition = engine::Vec2(_fillInsetX - w / 2, h / 2 - c);
        _fillSprite->setPosition(_fillSpritePosition);
        _fillSprite->setScaleX((w - 2 * _fillInsetX) / _fillSpriteWidth);
        if (_fillSpriteHeight > 0) _fillSprite->setScaleY((h - 2 * c) / _fillSpriteHeight);
    }

    for (int n = 0; n < kPieceCount; ++n) {
        const auto& piece = _pieces[static_cast<std::size_t>(n)];
        if (!piece) continue;
        piece->setPosition(positions[n]);
        switch (n) {
        case Top:
        case Bottom:
            piece->setScaleX(stretchX);
            break;
        case Left:
        case Right:
            piece->setScaleY(stretchY);
            break;
        case Centre:
            piece->setScale(stretchX, stretchY);
            break;
        default:
            break;
        }
        _piecePositions[static_cast<std::size_t>(n)] = positions[n];
    }
}

void ScalableBgSprite::updateWidthAsProgressBarWithRatio(float ratio) {
    const float w = _width, c = _cornerSize, inset = _fillInsetX;
    // Rounding to even can pass the full width: 101 at ratio 1 gives 102, held to 101. The max
    // with 0 keeps the upper bound from falling below the lower one, which std::clamp does not
    // allow.
    const float filled = std::clamp(evenSize(w * ratio), 0.0f, std::max(w, 0.0f));
    const float fill = std::clamp(evenSize((w - 2 * inset) * ratio), 0.0f, std::max(w - 2 * inset, 0.0f));

    // For a width of 200 and corners of 20, half full means 100, so the middle is (100 - 20) / 20
    // = 4 and the right cap 0. At 0.95, 190 are filled: the middle stays at its full 8 and the
    // right cap is 1 - 10 / 20 = 0.5.
    float middle = 0;
    if (filled >= c) middle = filled >= w - c ? (w - 2 * c) / c : (filled - c) / c;
    const float right = filled >= w - c ? 1 - (w - filled) / c : 0;
    // A short fill shows as a small, lower cap.
    float leftX = 1, leftY = 1;
    if (filled == 0) {
        leftX = 0;
        leftY = 0.7f;
    } else if (filled <= c) {
        // The cap reaches full size at filled == c without a jump: 10 of 20 gives 0.5 by 0.85, and
        // 20 gives 1 by 1.
        leftX = filled / c;
        leftY = 0.7f + 0.3f * filled / c;
    }

    auto at = [this](Piece p) { return _pieces[static_cast<std::size_t>(p)].get(); };
    for (Piece p : {TopLeft, BottomLeft})
        if (at(p)) at(p)->setScale(leftX, leftY);
    if (at(Left)) at(Left)->setScaleX(leftX);
    for (Piece p : {Top, Centre, Bottom})
        if (at(p)) at(p)->setScaleX(middle);
    for (Piece p : {TopRight, Right, BottomRight})
        if (at(p)) at(p)->setScaleX(right);

    if (at(TopLeft)) {
        // The cap is anchored at its inner edge, so squeezing alone would pull its outer edge
        // inwards. Moving it left limits that to the inset: with a width of 200, corners of 20 and
        // an inset of 5 it goes from -80 to -87.5 at half scale and to -95 when empty.
        const float x = _piecePositions[TopLeft].x - (1 - leftX) * (c - inset);
        at(TopLeft)->setPosition(x, at(Top) ? at(Top)->position().y : 0);
        for (Piece p : {Left, BottomLeft})
            if (at(p)) at(p)->setPositionX(x);
    }
    // Anchored at the left from here on, so that they grow rightwards from the left cap and not
    // from their middle.
    for (Piece p : {Top, Centre, Bottom})
        if (at(p)) at(p)->setAnchorPoint(engine::Vec2(0, at(p)->anchorPoint().y));
    if (at(Top)) {
        at(Top)->setPositionX(c - w / 2);
        for (Piece p : {Centre, Bottom})
            if (at(p)) at(p)->setPositionX(at(Top)->position().x);
    }

    if (_fillSprite) {
        _fillSprite->setPositionX(inset - w / 2);
        _fillSprite->setAnchorPoint(engine::Vec2(0, _fillSprite->anchorPoint().y));
        _fillSprite->setScaleX(filled == 0 ? 0 : fill / _fillSpriteWidth);
    }

    // The marker needs the whole top row, which every fill bar has.
    engine::Node* topLeft = at(TopLeft);
    engine::Node* top = at(Top);
    engine::Node* topRight = at(TopRight);
    if (!_fillEndMarker || !topLeft || !top || !topRight) return;
    engine::Vec2 end;
    // While the left cap is squeezed the marker sits at its inner edge, then at the end of the
    // stretched top piece, and once the right cap shows, c - inset along it. A width of 200,
    // corners of 20 and an inset of 5 give x = -87.5 at ratio 0.05, 0 at 0.5 and 87.5 at 0.95.
    if (topLeft->scaleX() < 1) {
        const engine::Vec2 anchor = topLeft->anchorPoint();
        const engine::Size size = topLeft->contentSize();
        end = inParentOf(*topLeft, *this, engine::Vec2(anchor.x * size.width, anchor.y * size.height));
    } else if (topRight->scaleX() > 0) {
        end = inParentOf(*topRight, *this, engine::Vec2(c - inset, 0));
    } else {
        end = inParentOf(*top, *this, engine::Vec2(c, 0));
    }
    _fillEndMarker->setPosition(end);
    _fillEndX = end.x;
}

void ScalableBgSprite::updateOpacity(float ratio) {
    const uint8_t opacity = opacityFromRatio(ratio);
    forEachSprite([opacity](engine::Sprite& sprite) { sprite.setOpacity(opacity); });
}

void ScalableBgSprite::updateOpacity(float targetRatio, float duration, float delay) {
    _isTweeningOpacity = true;
    const auto& first = _pieces[TopLeft];
    // The fade starts from the opacity on show, read from the top left piece. It is stored before
    // the tween runs because update already applies it during the delay.
    _opacityTweenValue = first ? first->opacity() / 255.0f : _opacityTweenValue;
    stopActionsWithTag(kOpacityTweenTag);
    engine::Action* fade = engine::act::sequence({
        engine::act::delay(delay),
        engine::act::tween(duration, kOpacityTweenKey, _opacityTweenValue, targetRatio),
        engine::act::call([this] { opacityTweenEnded(); }),
    });
    fade->setTag(kOpacityTweenTag);
    run(fade);
}

void ScalableBgSprite::opacityTweenEnded() {
    // Applies the last tween value before the flag drops, since update stops drawing after that.
    updateOpacity(_opacityTweenValue);
    _isTweeningOpacity = false;
}

void ScalableBgSprite::tintToColor(const engine::Color3B& colour) {
    forEachSprite([&colour](engine::Sprite& sprite) { sprite.setColour(colour); });
}

void ScalableBgSprite::setPositionFor(int index, float x, float y) {
    // The this-> is needed: the new local has the method's name and would otherwise hide it. A
    // missing piece is passed over.
    if (const auto& piece = this->piece(index)) piece->setPosition(x, y);
}

void ScalableBgSprite::setScaleXFor(int index, float scale) {
    if (const auto& piece = this->piece(index)) piece->setScaleX(scale);
}

void ScalableBgSprite::setScaleYFor(int index, float scale) {
    if (const auto& piece = this->piece(index)) piece->setScaleY(scale);
}

void ScalableBgSprite::setAnchorPointFor(int index, float x, float y) {
    if (const auto& piece = this->piece(index)) piece->setAnchorPoint(engine::Vec2(x, y));
}

engine::Vec2 ScalableBgSprite::getPositionFrom(int index) const {
    const auto& piece = this->piece(index);
    // A missing piece gives a default vector, so the result alone does not tell whether the piece
    // exists.
    return piece ? piece->position() : engine::Vec2();
}

engine::Vec2 ScalableBgSprite::getAnchorFrom(int index) const {
    const auto& piece = this->piece(index);
    return piece ? piece->anchorPoint() : engine::Vec2();
}

void ScalableBgSprite::updateTweenAction(float value, const std::string& key) {
    if (key == kOpacityTweenKey) _opacityTweenValue = value;
}

void ScalableBgSprite::update(float dt) {
    GNBase<engine::Sprite>::update(dt);
    if (_isTweeningOpacity) updateOpacity(_opacityTweenValue);
}
