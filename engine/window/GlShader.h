#pragma once

#include <string>

namespace engine
{

/// Compiles and links a vertex and a fragment shader into a program; 0 with the compiler's message when
/// either does not build. The caller deletes the program.
unsigned CompileGlProgram(const char* vertexSource, const char* fragmentSource, std::string& error);

} // namespace engine
