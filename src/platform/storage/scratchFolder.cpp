/*
 * Makes a uniquely named folder where the system keeps temporary files.
 */
#include "platform/storage/scratchFolder.h"

#include <cstdlib>
#include <filesystem>

#include "platform/error.h"

namespace zelkor {

ScratchFolder::ScratchFolder() : path_(std::filesystem::temp_directory_path() / "zelkor-XXXXXX") {
    // `mkdtemp` writes the final name into `path_` itself.
    if (!mkdtemp(path_.data())) throw Error("can't make the folder " + path_);
}

ScratchFolder::~ScratchFolder() {
    // An exception leaving a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace zelkor
