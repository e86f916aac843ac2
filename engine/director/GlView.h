#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

#include <string>

namespace engine {

enum class ResolutionPolicy { FixedHeight, ShowAll, ExactFit };

// GL context request: bits per channel, depth, stencil, multisampling samples.
struct ContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 0, stencil = 0, multisampling = 0;
};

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

    // The context the application asked for before its view was made; none until it was asked.
    static void setContextAttributes(const ContextAttributes& attributes);
    static bool hasContextAttributes();
    static const ContextAttributes& contextAttributes();
    static void clearContextAttributes();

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
