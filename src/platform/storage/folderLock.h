// Keeps a data folder to one game at a time, so that two can never overwrite each other's saves.
#pragma once

#include "platform/storage/disk.h"

namespace zelkor {

// Held until destruction, or until the process ends in any way, a crash included. It holds the folder itself, wherever
// that is moved meanwhile.
class FolderLock {
public:
    // A folder in use by another process is an `Error`, and nothing in it is touched. A file system that has no locks
    // leaves the folder unlocked.
    explicit FolderLock(const Folder& folder);

    bool isHeld() const { return handle_.isOpen(); }

private:
    FileHandle handle_;
};

}  // namespace zelkor
