#pragma once

#include "app/GNBase.h"
#include "engine/nodes/Node.h"
#include "engine/render/Renderer.h"

#include <memory>

// A plain node whose children are drawn clipped to a screen-aligned box by the scissor test: the window of every
// scrolled list. The box stays where it was computed; owners call updateScissorRectWithPreviousRect after the
// container or a parent moved. Containers nest: an inner box is cut to the outer one, and the outer box is back
// in force once the inner container has drawn.
class MaskedContainer : public GNBase<engine::Node> {
public:
    static std::shared_ptr<MaskedContainer> create();

    // The clip as a rectangle in the container's own coordinates.
    void updateScissorRectWithRect(const engine::Rect& rect);
    // The last rectangle again, for the container's present place on the screen.
    void updateScissorRectWithPreviousRect();
    // World points of the clip as last computed.
    const engine::Rect& currentMaskRectInPoints() const { return _maskRectInPoints; }
    // Frame pixels, as the scissor test takes them (before any outer clip cuts it).
    const engine::Rect& scissorRect() const { return _scissorRect; }

    void visit(engine::Renderer& renderer, const engine::Mat4& parentTransform, uint32_t flags) override;
    std::string typeName() const override { return "MaskedContainer"; }

protected:
    MaskedContainer() = default;

private:
    void _init();
    void _beginMask();
    void _endMask();

    engine::Rect _scissorRect;
    engine::Rect _maskRectInPoints;
    engine::Rect _maskRect;
    // The scissor state the begin command found, which the end command puts back.
    bool _outerScissorTest = false;
    engine::ScissorBox _outerScissor;
};
