#include "platform/storage/disk.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>

namespace zelkor {
namespace {

// Closes on the way out.
class FileHandle {
public:
    explicit FileHandle(int descriptor) : descriptor_(descriptor) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() { close(); }

    int get() const { return descriptor_; }
    bool isOpen() const { return descriptor_ >= 0; }
    bool close() { return descriptor_ < 0 || ::close(std::exchange(descriptor_, -1)) == 0; }

private:
    int descriptor_;
};

bool writeAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

bool Disk::makeFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return !error;
}

bool Disk::write(const std::string& path, std::string_view content) {
    // Whatever stands there goes first, so that a link there is never written through.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return false;
    FileHandle file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    return file.isOpen() && writeAll(file.get(), content) && file.close();
}

bool Disk::sync(const std::string& path) {
    const FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    return file.isOpen() && ::fsync(file.get()) == 0;
}

bool Disk::rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool standsAt(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::symlink_status(path, ignored).type() != std::filesystem::file_type::not_found;
}

bool isFolder(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_directory(std::filesystem::symlink_status(path, ignored));
}

bool isPlainFile(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ignored));
}

std::optional<std::string> setAside(const std::string& path, Disk& disk) {
    for (int number = 1;; ++number) {
        std::string aside = fmt::format("{}.unreadable-{}", path, number);
        if (standsAt(aside)) continue;
        if (!disk.rename(path, aside)) return std::nullopt;
        return aside;
    }
}

std::optional<std::string> replaceFile(const std::string& path, std::string_view content, Disk& disk) {
    const std::string draft = path + ".tmp";
    for (const std::string& blocked : {draft, path}) {
        if (!isFolder(blocked)) continue;
        const std::optional<std::string> aside = setAside(blocked, disk);
        if (!aside) return blocked;
        fmt::print(stderr, "zelkor: a folder stood at {}, and is kept as {}\n", blocked, *aside);
    }
    if (!disk.write(draft, content) || !disk.sync(draft)) return draft;
    if (!disk.rename(draft, path)) return path;
    return std::nullopt;
}

bool appendFile(const std::string& path, std::string_view content, Disk& disk) {
    if (standsAt(path) && !isPlainFile(path) && !setAside(path, disk)) return false;
    // Not blocking, so that a pipe put there meanwhile can't hold the game up.
    FileHandle file(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
    struct stat about {};
    return file.isOpen() && ::fstat(file.get(), &about) == 0 && S_ISREG(about.st_mode) &&
           writeAll(file.get(), content) && file.close();
}

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string content(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(content.data(), std::ssize(content))) return std::nullopt;
    return content;
}

std::optional<std::string> readPlainFile(const std::string& path, std::uintmax_t limit) {
    // Not blocking, so that a pipe planted there can't hold the game up.
    const FileHandle file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat about {};
    if (!file.isOpen() || ::fstat(file.get(), &about) != 0 || !S_ISREG(about.st_mode)) return std::nullopt;
    if (static_cast<std::uintmax_t>(about.st_size) > limit) return std::nullopt;

    std::string content;
    std::array<char, 64 * 1024> chunk{};
    for (;;) {
        const ssize_t count = ::read(file.get(), chunk.data(), chunk.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return std::nullopt;
        if (count == 0) return content;
        // The file may have grown since it was measured.
        if (content.size() + static_cast<std::size_t>(count) > limit) return std::nullopt;
        content.append(chunk.data(), static_cast<std::size_t>(count));
    }
}

}  // namespace zelkor
