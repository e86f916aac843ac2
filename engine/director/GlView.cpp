/*
 * Maps a frame measured in pixels onto a design area measured in points, and keeps one
 * process-wide record of the requested context attributes. The requested resolution and policy are
 * stored apart from the effective design size, so a later frame resize can derive that size again.
 * The scales and the viewport origin are computed on demand from the two sizes and the policy.
 */
#include "engine/director/GlView.h"

#include <algorithm>

namespace engine {
namespace {
bool g_hasContextAttributes = false;
ContextAttributes g_contextAttributes;
} // namespace

void GlView::setContextAttributes(const ContextAttributes& attributes) {
    g_contextAttributes = attributes;
    g_hasContextAttributes = true;
}

bool GlView::hasContextAttributes() {
    return g_hasContextAttributes;
}

const ContextAttributes& GlView::contextAttributes() {
    return g_contextAttributes;
}

void GlView::clearContextAttributes() {
    g_contextAttributes = ContextAttributes();
    g_hasContextAttributes = false;
}

GlView* GlView::create(const std::string& name, const Size& frameSize) {
    auto* view = new GlView();
    view->_name = name;
    view->setFrameSize(frameSize);
    view->autorelease();
    return view;
}

void GlView::setFrameSize(const Size& size) {
    _frameSize = size;
    // With no request stored yet, the design size simply follows the frame, one point per pixel.
    if (_requestedDesign.width > 0 && _requestedDesign.height > 0) {
        setDesignResolution(_requestedDesign.width, _requestedDesign.height, _policy);
    } else {
        _designSize = size;
    }
}

void GlView::setDesignResolution(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0) return;
    _requestedDesign = Size(width, height);
    _policy = policy;
    if (policy == ResolutionPolicy::FixedHeight && _frameSize.height > 0) {
        // A 1920x1080 frame with a requested height of 720 gives 1920 * 720 / 1080 = 1280 points
        // of width; the requested width plays no part.
        _designSize = Size(_frameSize.width * height / _frameSize.height, height);
    } else {
        _designSize = Size(width, height);
    }
}

float GlView::scaleX() const {
    if (_designSize.width <= 0 || _designSize.height <= 0) return 1;
    float sx = _frameSize.width / _designSize.width, sy = _frameSize.height / _designSize.height;
    return _policy == ResolutionPolicy::ShowAll ? std::min(sx, sy)
                                                : (_policy == ResolutionPolicy::FixedHeight ? sy : sx);
}

float GlView::scaleY() const {
    if (_designSize.width <= 0 || _designSize.height <= 0) return 1;
    float sx = _frameSize.width / _designSize.width, sy = _frameSize.height / _designSize.height;
    return _policy == ResolutionPolicy::ShowAll ? std::min(sx, sy) : sy;
}

Vec2 GlView::viewportOrigin() const {
    // Half of what the scaled design leaves over: a 1000x600 frame showing 400x300 under ShowAll
    // scales by 2, so the origin is (100, 0).
    return {(_frameSize.width - _designSize.width * scaleX()) / 2,
            (_frameSize.height - _designSize.height * scaleY()) / 2};
}

} // namespace engine
