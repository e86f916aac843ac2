/*
 * Ties a node to the image it shows: a frame from the frame cache, or a texture with a rectangle.
 * The create functions run an init method through make and hand back an autoreleased sprite or
 * null. Frame, texture and shader state are retained while held and released in the destructor,
 * and draw queues one quad that refers to this sprite.
 */
#include "engine/nodes/Sprite.h"

#include "engine/base/Log.h"
#include "engine/nodes/Frame.h"
#include "engine/nodes/FrameCache.h"
#include "engine/nodes/ShaderState.h"
#include "engine/nodes/Texture.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Runs the given init on a bare sprite. On failure the sprite is deleted directly, since it has
// not been autoreleased yet, and its destructor gives back whatever init had already retained.
template <typename Init> Sprite* make(Init init) {
    auto* sprite = new Sprite();
    if (!init(sprite)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

} // namespace

Sprite* Sprite::create() {
    return make([](Sprite* s) { return s->init(); });
}
Sprite* Sprite::createWithFrameName(const std::string& name) {
    return make([&](Sprite* s) { return s->initWithFrameName(name); });
}
Sprite* Sprite::createWithFrame(Frame* frame) {
    return make([&](Sprite* s) { return s->initWithFrame(frame); });
}
Sprite* Sprite::createWithFile(const std::string& file) {
    return make([&](Sprite* s) { return s->initWithFile(file); });
}
Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    return make([&](Sprite* s) { return s->initWithTexture(texture, rect); });
}

Sprite::~Sprite() {
    if (_frame) _frame->release();
    if (_texture) _texture->release();
    if (_shaderState) _shaderState->release();
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Sprite::initWithFrameName(const std::string& name) {
    Frame* frame = FrameCache::shared().frame(name);
    if (!frame) return false;
    return initWithFrame(frame);
}

bool Sprite::initWithFrame(Frame* frame) {
    if (!frame || !init()) return false;
    setFrame(frame);
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    if (!init()) return false;
    Texture* texture = TextureCache::shared().load(file);
    if (!texture) {
        // The same rule as frames: a stand-in in lenient mode, a failure in strict mode.
        Frame* placeholder = FrameCache::shared().frame(file);
        if (!placeholder) return false;
        setFrame(placeholder);
        // Has to follow setFrame, which clears the source. While the placeholder frame is held,
        // frameName still answers with the frame's own name.
        _source = file;
        return true;
    }
    // Set before initWithTexture, which takes the texture's name only when the source is empty.
    _source = file;
    Size size = texture->pixelSize();
    return initWithTexture(texture, Rect(0, 0, size.width, size.height));
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect) {
    if (!texture || !init()) return false;
    holdTexture(texture);
    if (_source.empty()) _source = texture->name();
    setTextureRect(rect);
    return true;
}

// Swaps the held reference. The new texture is retained before the old one is released, and null
// just lets go of the current one.
void Sprite::holdTexture(Texture* texture) {
    if (texture == _texture) return;
    if (texture) texture->retain();
    if (_texture) _texture->release();
    _texture = texture;
}

// The rectangle is taken as unrotated and also sets the node's size: a 32 by 16 rectangle gives a
// content size of 32 by 16.
void Sprite::setTextureRect(const Rect& rect) {
    _textureRect = rect;
    _rotated = false;
    setContentSize(rect.size);
}

void Sprite::setFrame(Frame* frame) {
    if (!frame) return;
    // Retaining before releasing keeps the frame alive when it is the one already shown and this
    // sprite holds the last reference.
    frame->retain();
    if (_frame) _frame->release();
    _frame = frame;
    holdTexture(frame->texture());
    _textureRect = frame->rect();
    _rotated = frame->rotated();
    _source.clear();
    setContentSize(frame->originalSize());
}

bool Sprite::setFrame(const std::string& name) {
    Frame* frame = FrameCache::shared().frame(name);
    if (!frame) return false;
    setFrame(frame);
    return true;
}

std::string Sprite::frameName() const {
    if (_frame) return _frame->name();
    return _source;
}

bool Sprite::isPlaceholder() const {
    return _frame && _frame->isPlaceholder();
}

void Sprite::setShaderState(ShaderState* state) {
    if (state == _shaderState) return;
    if (state) state->retain();
    if (_shaderState) _shaderState->release();
    _shaderState = state;
}

void Sprite::draw(Renderer& renderer, const Mat4& transform, uint32_t) {
    // An empty sprite draws nothing.
    if (!_frame && !_texture) return;
    renderer.addQuad(this, RenderCommand::Look::Sprite, transform, _blend);
}

} // namespace engine
