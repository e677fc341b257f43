// The lines that the programs write for whoever started them: what went wrong, and what was done about it.
#pragma once

#include <string_view>

namespace zelkor {

// Writes the line and a line break to standard error. What can't be written at once, to a full disk, a pipe that is
// closed or full, or no standard error at all, is dropped, and costs nothing else, once the streams are prepared. A
// pipe takes a line only where it has room for all of it.
void printDiagnostic(std::string_view line) noexcept;

// For the start of a program, before anything else is opened. A write to a closed pipe fails from then on, rather than
// ending the process. Standard input, output and error are opened on /dev/null where they were closed: a file of the
// game's own that took a closed stream's place would receive what is written there. From then on no write to standard
// error waits, a library's own line included. A pipe or a terminal that can be opened again without blocking is; any
// other that blocks, as another user's, one without /proc, a terminal's master side, or a socket, is given a pipe of
// the game's own in its place, which drops what it has no room for, and a thread that does nothing but pass that pipe
// on. An ending program gives it a moment to pass on the last lines, and no more. Only where that thread can't be
// started do the game's own lines go to a pipe that has room for them, to a socket that takes them at once, and to a
// terminal not at all. A terminal that stops the programs in its background as they write there does not stop these.
void prepareStandardStreams() noexcept;

// For a child about to run another program: standard error as the program was given it, in place of the pipe of the
// game's own, which would refuse the other program what it can't take at once. The child may wait there as it likes.
// Safe after a fork.
void restoreGivenStandardError() noexcept;

}  // namespace zelkor
