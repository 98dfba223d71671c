/*
 * Compiles a vertex and a fragment shader, links them into a program and owns the result.
 * Construction either yields a linked program or throws with the GL log, releasing the GL objects
 * made so far. The context generation is stored with the program so that the destructor can tell
 * whether its name is still valid. A GL context must be current during construction and use.
 */
#include "engine/render/ShaderProgram.h"

#include "engine/render/GlContext.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <vector>

namespace engine {

namespace {

using GetParameter = void (*)(GLuint, GLenum, GLint*);
using GetInfoLog = void (*)(GLuint, GLsizei, GLsizei*, GLchar*);

// Shaders and programs keep their logs behind the same pair of calls.
std::string InfoLog(GLuint object, GetParameter getParameter, GetInfoLog getInfoLog) {
    // The reported length includes the terminating zero and is 0 when there is no log; the
    // one-byte minimum then gives an empty string.
    GLint length = 0;
    getParameter(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    getInfoLog(object, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return log.data();
}

GLuint Compile(GLenum type, const std::string& source) {
    GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log belongs to the shader object, so it is copied out before the delete.
        const std::string log = InfoLog(shader, glGetShaderiv, glGetShaderInfoLog);
        glDeleteShader(shader);
        throw std::runtime_error(std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 " shader does not compile: " + log);
    }
    return shader;
}

} // namespace

ShaderProgram::ShaderProgram(const std::string& vertexSource, const std::string& fragmentSource) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    // The vertex shader is a bare GL name with no owner, so a failing fragment shader must release
    // it here.
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    _program = glCreateProgram();
    _contextGeneration = GlContext::CurrentGeneration();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    glLinkProgram(_program);
    // GL only marks attached shaders for deletion; they go away together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        const std::string log = InfoLog(_program, glGetProgramiv, glGetProgramInfoLog);
        // A constructor that throws never runs the destructor, so the program is deleted by hand.
        glDeleteProgram(_program);
        throw std::runtime_error("shader program does not link: " + log);
    }
}

ShaderProgram::~ShaderProgram() {
    if (_program && _contextGeneration == GlContext::CurrentGeneration()) {
        glDeleteProgram(_program);
    }
}

// glUniform calls write to the program in use, so call this before setting values.
void ShaderProgram::Use() const {
    glUseProgram(_program);
}

int ShaderProgram::Uniform(const char* name) const {
    return glGetUniformLocation(_program, name);
}

} // namespace engine
