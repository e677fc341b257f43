// Runs playtest scripts: one command a line, with blank lines and lines that start with "#" left out.
#pragma once

#include <iosfwd>
#include <string>

namespace zelkor {

class Playtest;

// Answers are flushed one by one. The first bad or failed command is an `Error` that gives its line number.
void runScript(Playtest& game, std::istream& script, std::ostream& answers);

// Every command with its arguments, one a line.
std::string commandHelp();

}  // namespace zelkor
