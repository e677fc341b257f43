// The lines that the programs write for whoever started them: what went wrong, and what was done about it.
#pragma once

#include <string_view>

namespace zelkor {

// Writes the line and a line break to standard error. What can't be written, to a full disk, a closed pipe or no
// standard error at all, is dropped, and costs nothing else.
void printDiagnostic(std::string_view line) noexcept;

}  // namespace zelkor
