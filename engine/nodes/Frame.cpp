/*
 * Builds autoreleased frames that hold a reference to their texture, if they have one, until they
 * are destroyed.
 */
#include "engine/nodes/Frame.h"

#include "engine/nodes/Texture.h"

namespace engine {

Frame* Frame::create(const std::string& name, Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                     const Size& originalSize) {
    auto* frame = new Frame();
    frame->_name = name;
    frame->_texture = texture;
    if (texture) texture->retain();
    frame->_rect = rect;
    frame->_rotated = rotated;
    frame->_offset = offset;
    // One positive side is enough to keep the given size; otherwise the rectangle's size serves.
    frame->_originalSize = originalSize.width > 0 || originalSize.height > 0 ? originalSize : rect.size;
    frame->autorelease();
    return frame;
}

Frame::~Frame() {
    if (_texture) _texture->release();
}

} // namespace engine
