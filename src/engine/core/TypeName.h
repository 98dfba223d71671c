#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// Readable (demangled) type name for log lines.
std::string TypeName(const std::type_info& type);

} // namespace engine
