// Keeps a data folder to one game at a time, so that two can never overwrite each other's saves.
#pragma once

#include <string>

#include "platform/error.h"

namespace zelkor {

// Held until destruction, or until the process ends in any way, a crash included.
class FolderLock {
public:
    // Makes the folder if there is none. A folder in use by another process is an `Error`, and nothing in it is
    // touched. A folder that can't be made or opened is left unlocked: nothing can be saved there anyway.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    bool isHeld() const { return descriptor_ >= 0; }

private:
    int descriptor_ = -1;
};

}  // namespace zelkor
