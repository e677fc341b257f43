// The lines that the programs write for whoever started them: what went wrong, and what was done about it.
#pragma once

#include <string_view>

namespace zelkor {

// Writes the line and a line break to standard error. What can't be written, to a full disk, a closed pipe or no
// standard error at all, is dropped, and costs nothing else.
void printDiagnostic(std::string_view line) noexcept;

// Opens standard input, output and error on /dev/null where they were closed, before anything else is opened: a file
// of the game's own that took a closed stream's place would receive what is written there.
void openClosedStandardStreams() noexcept;

}  // namespace zelkor
