#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

#include <map>
#include <string>

namespace engine {

// A shader program: nothing is compiled here; the sources are kept for inspection.
class ShaderProgram : public Ref {
public:
    // The engine's standard vertex stage: position, texture coordinate and colour, no model-view matrix.
    static const char* const kPositionTextureColourNoMvp;

    // New and autoreleased; null when the fragment source is empty.
    static ShaderProgram* create(const std::string& vertexSource, const std::string& fragmentSource);
    static ShaderProgram* createWithFragment(const std::string& fragmentSource) {
        return create(kPositionTextureColourNoMvp, fragmentSource);
    }
    const std::string& vertexSource() const { return _vertex; }
    const std::string& fragmentSource() const { return _fragment; }

private:
    ShaderProgram() = default;
    std::string _vertex, _fragment;
};

// The uniforms a program runs with; one state may be shared by many sprites. Values are recorded as four floats
// (unused components 0) with the count the setter gave.
class ShaderState : public Ref {
public:
    struct Uniform {
        Vec4 value;
        int components = 0;
    };

    // New and autoreleased; the program is retained. Null without a program.
    static ShaderState* create(ShaderProgram* program);
    ~ShaderState() override;

    ShaderProgram* program() const { return _program; }
    void setUniform(const std::string& name, float value);
    void setUniform(const std::string& name, const Vec2& value);
    void setUniform(const std::string& name, const Vec4& value);
    bool hasUniform(const std::string& name) const { return _uniforms.count(name) > 0; }
    // The recorded value, zeros when never set.
    Vec4 uniform(const std::string& name) const;
    const std::map<std::string, Uniform>& uniforms() const { return _uniforms; }

private:
    ShaderState() = default;
    ShaderProgram* _program = nullptr;
    std::map<std::string, Uniform> _uniforms;
};

} // namespace engine
