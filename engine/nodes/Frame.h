#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

#include <string>

namespace engine {

class Texture;

// A sprite frame: a rectangle of a texture. The original size is the content size a sprite of this frame gets;
// the offset is where the trimmed rectangle's centre sits from the original's centre. Points.
class Frame : public Ref {
public:
    // New and autoreleased; the texture may be null (synthetic frames, placeholders).
    static Frame* create(const std::string& name, Texture* texture, const Rect& rect, bool rotated = false,
                         const Vec2& offset = {}, const Size& originalSize = {});
    ~Frame() override;

    const std::string& name() const { return _name; }
    Texture* texture() const { return _texture; }
    const Rect& rect() const { return _rect; }
    bool rotated() const { return _rotated; }
    const Vec2& offset() const { return _offset; }
    const Size& originalSize() const { return _originalSize; }
    // The atlas file it came from; empty for frames added by code.
    const std::string& atlas() const { return _atlas; }
    // Stands in for a frame that no atlas has (lenient lookups).
    bool isPlaceholder() const { return _placeholder; }

private:
    friend class FrameCache;
    Frame() = default;

    std::string _name;
    Texture* _texture = nullptr;
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    Size _originalSize;
    std::string _atlas;
    bool _placeholder = false;
};

} // namespace engine
