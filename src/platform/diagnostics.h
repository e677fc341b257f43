// The lines that the programs write for whoever started them: what went wrong, and what was done about it.
#pragma once

#include <string_view>

namespace zelkor {

// Writes the line and a line break to standard error. What can't be written at once, to a full disk, a pipe that is
// closed or full, or no standard error at all, is dropped, and costs nothing else, once the streams are prepared.
void printDiagnostic(std::string_view line) noexcept;

// For the start of a program, before anything else is opened. A write to a closed pipe fails from then on, rather than
// ending the process. Standard input, output and error are opened on /dev/null where they were closed: a file of the
// game's own that took a closed stream's place would receive what is written there. A standard error on a pipe or a
// terminal that can be opened again makes nobody wait from then on, a library's own line included; on a socket, or on
// a pipe or a terminal that can't, as another user's or a terminal's master side, only the lines printed here.
void prepareStandardStreams() noexcept;

}  // namespace zelkor
