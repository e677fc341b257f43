#include "platform/storage/folderLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

namespace zelkor {

FolderLock::FolderLock(const std::string& folder) {
    if (folder.empty()) throw Error("no data folder was named");
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // The folder itself is locked, as it may be read-only. Whatever the game starts must not inherit the lock.
    descriptor_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0 || ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
    const bool isTaken = errno == EWOULDBLOCK;
    ::close(std::exchange(descriptor_, -1));
    if (isTaken) throw Error(fmt::format("{} is in use by another game; close that one first", folder));
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace zelkor
