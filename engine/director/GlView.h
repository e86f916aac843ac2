#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

#include <string>

namespace engine {

enum class ResolutionPolicy { FixedHeight, ShowAll, ExactFit };

// The GL view stand-in: a frame size in pixels and a design resolution. Under fixed height the design height is
// kept and the width follows the frame's aspect.
class GlView : public Ref {
public:
    static GlView* create(const std::string& name, const Size& frameSize);
    const std::string& name() const { return _name; }
    const Size& frameSize() const { return _frameSize; }
    void setFrameSize(const Size& size);
    void setDesignResolution(float width, float height, ResolutionPolicy policy);
    const Size& designSize() const { return _designSize; }
    ResolutionPolicy policy() const { return _policy; }
    // Frame pixels per design point.
    float scaleX() const;
    float scaleY() const;
    // Lower-left corner of the design area in frame pixels (non-zero only when ShowAll letterboxes).
    Vec2 viewportOrigin() const;
    void setClearColour(const Color4F& colour) { _clearColour = colour; }
    const Color4F& clearColour() const { return _clearColour; }

private:
    std::string _name;
    Size _frameSize;
    Size _designSize;
    Size _requestedDesign;
    ResolutionPolicy _policy = ResolutionPolicy::FixedHeight;
    Color4F _clearColour = Color4F::BLACK;

    GlView() = default;
};

} // namespace engine
