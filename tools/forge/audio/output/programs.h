// Running the outside programs that rendering needs (lame and espeak-ng), and the files that pass between us.
#pragma once

#include <string>
#include <vector>

namespace forge {

// Runs a program from the PATH, without a shell, and waits for it. Throws unless it succeeds.
void runProgram(std::vector<std::string> arguments);

// A private temporary file that is removed with this object.
class ScratchFile {
public:
    ScratchFile();
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace forge
