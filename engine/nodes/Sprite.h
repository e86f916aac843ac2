#pragma once

#include "engine/nodes/Node.h"

#include <string>

namespace engine {

class Frame;
class ShaderState;
class Texture;

// A node showing a frame (or a texture rectangle). The content size is the frame's original size. Missing frames
// and images: in lenient mode a placeholder of FrameCache::kPlaceholderSize; in strict mode the second phase fails.
class Sprite : public Node {
public:
    // An empty sprite: no texture, size 0.
    static Sprite* create();
    static Sprite* createWithFrameName(const std::string& name);
    static Sprite* createWithFrame(Frame* frame);
    // An image file found through the search paths.
    static Sprite* createWithFile(const std::string& file);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    ~Sprite() override;

    bool init() override;
    virtual bool initWithFrameName(const std::string& name);
    virtual bool initWithFrame(Frame* frame);
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithTexture(Texture* texture, const Rect& rect);

    // Shows the frame and takes its original size. A null frame leaves the sprite as it is.
    virtual void setFrame(Frame* frame);
    // Through the frame cache; false (sprite unchanged) when the lookup gives nothing.
    bool setFrame(const std::string& name);
    Frame* frame() const { return _frame; }
    // The frame's name, or the file or texture the sprite was made from; empty for an empty sprite.
    std::string frameName() const;
    Texture* texture() const { return _texture; }
    const Rect& textureRect() const { return _textureRect; }
    void setTextureRect(const Rect& rect);
    bool isTextureRotated() const { return _rotated; }
    // The shown frame stands in for a missing one.
    bool isPlaceholder() const;

    // Mirrors the drawing; the content size and the anchor stay.
    void setFlippedX(bool flipped) { _flippedX = flipped; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

    void setBlend(const BlendFunc& blend) { _blend = blend; }
    const BlendFunc& blend() const { return _blend; }
    // Retained; null goes back to the default program.
    void setShaderState(ShaderState* state);
    ShaderState* shaderState() const { return _shaderState; }

    void draw(Renderer& renderer, const Mat4& transform, uint32_t flags) override;
    std::string typeName() const override { return "Sprite"; }

private:
    void holdTexture(Texture* texture);

    Frame* _frame = nullptr;
    Texture* _texture = nullptr;
    std::string _source; // file name when made from a file
    Rect _textureRect;
    bool _rotated = false;
    bool _flippedX = false, _flippedY = false;
    BlendFunc _blend; // premultiplied alpha
    ShaderState* _shaderState = nullptr;
};

} // namespace engine
