#include "platform/storage/folderLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include <cerrno>

#include "platform/error.h"

namespace zelkor {

FolderLock::FolderLock(const Folder& folder) {
    // An open of its own, as a lock goes with the open and not with the folder. The folder itself is locked, as it may
    // be read-only, and whatever the game starts must not inherit the lock.
    FileHandle handle(::openat(folder.descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!handle.isOpen()) return;
    if (::flock(handle.get(), LOCK_EX | LOCK_NB) == 0) {
        handle_ = std::move(handle);
        return;
    }
    if (errno == EWOULDBLOCK)
        throw Error(fmt::format("{} is in use by another game; close that one first", folder.path()));
}

}  // namespace zelkor
