/*
 * Runs an outside program to its end and makes temporary files, reporting failures as exceptions.
 */
#include "audio/output/programs.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace forge {

void runProgram(std::vector<std::string> arguments) {
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    // Spawning needs writable char pointers, which is why arguments is a copy; it must not change
    // while they are in use.
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    const std::string& name = arguments.front();
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, name.c_str(), nullptr, nullptr, pointers.data(), environ)) {
        throw std::system_error(error, std::generic_category(), "cannot run " + name);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(name + " failed");
    }
}

ScratchFile::ScratchFile() : path_(std::filesystem::temp_directory_path() / "zelkor-forge-XXXXXX") {
    // Overwrites the six X's in place with a unique ending and creates the file; only the name is
    // kept.
    const int descriptor = mkstemp(path_.data());
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "cannot create " + path_);
    close(descriptor);
}

ScratchFile::~ScratchFile() {
    // Keeps remove from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
}

}  // namespace forge
