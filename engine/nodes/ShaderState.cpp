/*
 * Builds reference-counted shader programs and the named uniform values used with them. A state
 * retains its program from create until its destructor, and the setters widen what they are given
 * to four floats in one map.
 */
#include "engine/nodes/ShaderState.h"

namespace engine {

const char* const ShaderProgram::kPositionTextureColourNoMvp = "position_texture_colour_no_mvp.vert";

ShaderProgram* ShaderProgram::create(const std::string& vertexSource, const std::string& fragmentSource) {
    if (fragmentSource.empty()) return nullptr;
    auto* program = new ShaderProgram();
    program->_vertex = vertexSource;
    program->_fragment = fragmentSource;
    program->autorelease();
    return program;
}

ShaderState* ShaderState::create(ShaderProgram* program) {
    if (!program) return nullptr;
    auto* state = new ShaderState();
    state->_program = program;
    program->retain();
    state->autorelease();
    return state;
}

ShaderState::~ShaderState() {
    if (_program) _program->release();
}

// Value and count are replaced together, so the last setter called for a name decides both: 0.5 is
// stored as (0.5, 0, 0, 0) with count 1.
void ShaderState::setUniform(const std::string& name, float value) {
    _uniforms[name] = {Vec4(value, 0, 0, 0), 1};
}

void ShaderState::setUniform(const std::string& name, const Vec2& value) {
    _uniforms[name] = {Vec4(value.x, value.y, 0, 0), 2};
}

void ShaderState::setUniform(const std::string& name, const Vec4& value) {
    _uniforms[name] = {value, 4};
}

Vec4 ShaderState::uniform(const std::string& name) const {
    auto it = _uniforms.find(name);
    return it == _uniforms.end() ? Vec4() : it->second.value;
}

} // namespace engine
