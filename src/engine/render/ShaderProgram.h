#pragma once

#include <cstdint>
#include <string>

namespace engine {

// A linked GLSL ES 3.00 program. Attribute locations are fixed in the sources with layout qualifiers.
class ShaderProgram {
public:
    // Throws std::runtime_error with the compiler's log: our own shaders failing is a programming error.
    ShaderProgram(const std::string& vertexSource, const std::string& fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const;
    // -1 when the uniform is absent or optimised away (GL ignores writes to -1).
    int Uniform(const char* name) const;
    unsigned int Handle() const { return _program; }

private:
    unsigned int _program = 0;
    std::uint64_t _contextGeneration = 0;
};

} // namespace engine
