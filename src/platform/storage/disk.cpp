/*
 * Reads, writes and replaces files by name inside a folder that is held open, so that the folder's
 * path is not looked up again for each step. The `Disk` methods each do one small job and answer
 * with an error code; the free functions after them join these into whole operations. A
 * replacement goes through a draft that is written, synced and then renamed, so the old content
 * stands until the new is complete. Something of the wrong kind at a name is renamed out of the
 * way under a number, and the folder remembers the highest number it gave.
 */
#include "platform/storage/disk.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <memory>
#include <thread>
#include <utility>

#include "platform/diagnostics.h"
#include "platform/error.h"

namespace zelkor {
namespace {

constexpr std::size_t CHUNK_BYTES = 64 * 1024;
// A call cut short by a signal is made again, but not for ever.
constexpr int INTERRUPTED_ATTEMPTS = 8;

// Lets the `FileError` codes travel as `std::error_code` beside those of the system, so that a
// caller handles and prints both alike.
class FileCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "file"; }
    std::string message(int code) const override {
        switch (static_cast<FileError>(code)) {
            case FileError::NOT_A_PLAIN_FILE: return "not a plain file";
            case FileError::TOO_LARGE: return "too large";
            case FileError::UNDECODABLE: return "can't be decoded";
            case FileError::TOO_MANY_SET_ASIDE: return "too many files are set aside already";
            case FileError::CUT_SHORT: return "the system gave less of it than it measured";
            case FileError::NO_NUMBER_LEFT: return "no higher number is left to set it aside under";
        }
        return "unknown";
    }
};

// Must come straight after the call that failed, since a later call, even a close, may overwrite
// `errno`.
std::error_code lastError() {
    return {errno, std::system_category()};
}

// The system may take less than it is offered, so the loop drops what was taken and offers the
// rest: of 10 bytes with 4 taken, 6 remain. A write of nothing is reported as a full disk, since
// it would otherwise repeat without progress.
std::error_code writeAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return lastError();
        if (written == 0) return std::make_error_code(std::errc::no_space_on_device);
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

// An error in writing may first show when the file is closed, so a write counts as done only once
// this succeeds.
std::error_code closeFile(FileHandle& file) {
    return file.close() ? std::error_code() : lastError();
}

// What stands at the name, a link itself; nothing when nothing does, or when that can't be told, which is an error.
std::optional<struct stat> lookAt(const Folder& folder, const std::string& name, Disk& disk, std::error_code& error) {
    struct stat about {};
    error = disk.look(folder, name, about);
    if (!error) return about;
    if (error == std::errc::no_such_file_or_directory) error.clear();
    return std::nullopt;
}

// The kind is tested before the size, which says nothing useful for a pipe or a device. The limit
// itself is allowed: with 1024, a file of 1024 bytes passes and one of 1025 is too large.
std::error_code checkPlainFile(const struct stat& about, std::uintmax_t limit) {
    if (!S_ISREG(about.st_mode)) return FileError::NOT_A_PLAIN_FILE;
    if (static_cast<std::uintmax_t>(about.st_size) > limit) return FileError::TOO_LARGE;
    return {};
}

// A plain file of at most the limit at a path, opened, and what it measured then; or nothing and why.
FileHandle openMeasured(const std::string& path, std::uintmax_t limit, struct stat& about, std::error_code& error) {
    // Without O_NONBLOCK, opening a pipe would wait for a writer before its kind could be checked.
    // Links are followed here, unlike in `Disk::open`, and the checks are made on the open
    // descriptor, so they hold for the very file that is read.
    FileHandle file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file.isOpen() || ::fstat(file.get(), &about) != 0) {
        error = lastError();
        return FileHandle();
    }
    error = checkPlainFile(about, limit);
    return error ? FileHandle() : std::move(file);
}

// The whole of an open file that measured `size` bytes, of which the limit is the most that is taken.
std::error_code readAll(Disk& disk, const FileHandle& file, std::uintmax_t size, std::uintmax_t limit,
                        std::string& content) {
    std::string text;
    std::array<char, CHUNK_BYTES> chunk{};
    // Reads until the system gives nothing more, not until the measured size is reached. A file of
    // 150,000 bytes typically comes as 65,536, 65,536 and 18,928 bytes, then 0.
    for (;;) {
        std::size_t count = 0;
        if (const std::error_code error = disk.readSome(file, chunk, count)) return error;
        if (count == 0) break;
        // The file may have grown since it was measured.
        if (text.size() + count > limit) return FileError::TOO_LARGE;
        text.append(chunk.data(), count);
    }
    // Growth up to the limit is accepted, but a shortfall is an error, and one that `isMomentary`
    // holds worth another try. The caller's string is assigned only after this, so a failure
    // leaves it as it was.
    if (text.size() < size) return FileError::CUT_SHORT;
    content = std::move(text);
    return {};
}

// The N of `<stem>N`, for N from 1 to the highest number that is ever given.
std::optional<int> numberAfter(std::string_view stem, std::string_view name) {
    if (!name.starts_with(stem)) return std::nullopt;
    const std::string_view digits = name.substr(stem.size());
    // `from_chars` stops at the first character that is no digit and still succeeds, so "12a"
    // would pass for 12 without this test. With the stem "save.unreadable-", the name
    // "save.unreadable-12" gives 12.
    if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Too many digits for an int make `from_chars` report an error, so such a name is passed over
    // like any other that doesn't fit.
    if (error != std::errc() || number < 1 || number > MAX_ASIDE_NUMBER) return std::nullopt;
    return number;
}

struct ClosesFolderListing {
    void operator()(DIR* listing) const { ::closedir(listing); }
};

// The number that the next thing set aside at the name takes.
std::optional<int> nextAsideNumber(const Folder& folder, const std::string& name, std::error_code& error) {
    // An open of its own, so that the folder's own descriptor is left where it is.
    const int listed = ::openat(folder.descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Once `fdopendir` succeeds, the listing owns the descriptor and `closedir` closes it too.
    // After a failure it is still ours, and is closed below once the error has been saved.
    const std::unique_ptr<DIR, ClosesFolderListing> listing(listed < 0 ? nullptr : ::fdopendir(listed));
    if (!listing) {
        error = lastError();
        if (listed >= 0) ::close(listed);
        return std::nullopt;
    }
    const std::string stem = name + ".unreadable-";
    // Starting from the remembered number keeps one from being given twice by this folder object,
    // even if the file that had it has been deleted since.
    int highest = folder.lastSetAside(name);
    int count = 0;
    // `readdir` returns null both at the end and on failure, and only `errno` tells them apart, so
    // it is cleared before each call.
    for (errno = 0; const dirent* entry = ::readdir(listing.get()); errno = 0) {
        if (const std::optional<int> number = numberAfter(stem, entry->d_name)) {
            highest = std::max(highest, *number);
            ++count;
        }
    }
    if (errno != 0) {
        error = lastError();
        return std::nullopt;
    }
    // How many there are and how high they reach are separate limits, because gaps are not filled:
    // with 2 and 7 present the count is 2, and the next number is 8.
    if (count >= MAX_SET_ASIDE || highest >= MAX_ASIDE_NUMBER) {
        error = count >= MAX_SET_ASIDE ? FileError::TOO_MANY_SET_ASIDE : FileError::NO_NUMBER_LEFT;
        return std::nullopt;
    }
    error.clear();
    return highest + 1;
}

}  // namespace

// Categories are compared by address, so every code has to refer to this one object.
const std::error_category& fileCategory() {
    static const FileCategory CATEGORY;
    return CATEGORY;
}

// The conversion that lets the functions here return a bare `FileError` as an error code finds
// this function by its name.
std::error_code make_error_code(FileError error) {
    return {static_cast<int>(error), fileCategory()};
}

// Tells whether the same call might succeed if it were simply made again. Of our own codes that
// holds for `CUT_SHORT` alone; success gives false. A system error counts as momentary unless it
// is listed below as a lasting state, so a failed read from the device is tried again and a denied
// permission is not.
bool isMomentary(std::error_code error) {
    if (!error || error.category() == fileCategory()) return error == FileError::CUT_SHORT;
    using enum std::errc;
    constexpr std::errc STATES[] = {permission_denied, operation_not_permitted,       read_only_file_system,
                                    filename_too_long, too_many_symbolic_link_levels, not_a_directory};
    return std::ranges::none_of(STATES, [error](std::errc state) { return error == state; });
}

// The other handle is left with -1, so that one descriptor never has two owners that would both
// close it.
FileHandle::FileHandle(FileHandle&& other) noexcept : descriptor_(other.release()) {}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    // Without this test, moving a handle onto itself would close the file that it should keep.
    if (this != &other) {
        close();
        descriptor_ = other.release();
    }
    return *this;
}

int FileHandle::release() {
    return std::exchange(descriptor_, -1);
}

// The descriptor is forgotten before the system closes it, so a failed close is not repeated on a
// number that may by then belong to another file. Closing an empty handle succeeds.
bool FileHandle::close() {
    return descriptor_ < 0 || ::close(release()) == 0;
}

Folder::Folder(std::string path, Disk& disk) : path_(std::move(path)) {
    if (path_.empty()) throw Error("no folder was named");
    std::error_code error = disk.openFolder(path_, handle_);
    // `tries` counts the attempts already made, so it starts at 1 for the call above.
    for (int tries = 1; error && disk.mayTryAgain(error, tries); ++tries) error = disk.openFolder(path_, handle_);
    if (error) throw Error(fmt::format("can't use {}: {}", path_, error.message()));
}

// Adds a slash only where one is needed: "saves" and "a" give "saves/a", while "/" and "a" give
// "/a".
std::string Folder::pathOf(std::string_view name) const {
    return fmt::format("{}{}{}", path_, path_.ends_with('/') ? "" : "/", name);
}

// Zero stands for none, as the numbers given begin at 1.
int Folder::lastSetAside(const std::string& name) const {
    const auto found = asideNumbers_.find(name);
    return found == asideNumbers_.end() ? 0 : found->second;
}

void Folder::noteSetAside(const std::string& name, int number) const {
    // A name not seen before starts at 0 here, and the maximum keeps a lower number from undoing a
    // higher one.
    int& last = asideNumbers_[name];
    last = std::max(last, number);
}

std::string Failure::describe() const {
    return fmt::format("{}: {}", path, error.message());
}

// `tries` is the number of attempts made so far. The first repeat comes at once; each later one
// costs a pause, which is taken from `patience_`. What one operation uses up is therefore gone for
// the next one on the same `Disk`, which bounds the total wait.
bool Disk::mayTryAgain(std::error_code error, int tries) {
    if (!isMomentary(error) || tries > RETRIES) return false;
    // A call cut short, or a descriptor short for an instant, is mended by the next call.
    if (tries == 1) return true;
    if (patience_ < RETRY_PAUSE) return false;
    patience_ -= RETRY_PAUSE;
    pause(RETRY_PAUSE);
    return true;
}

void Disk::pause(std::chrono::milliseconds length) {
    std::this_thread::sleep_for(length);
}

std::error_code Disk::openFolder(const std::string& path, FileHandle& folder) {
    constexpr int FLAGS = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    folder = FileHandle(::open(path.c_str(), FLAGS));
    // Means something only if the open failed, and is not looked at otherwise.
    std::error_code error = lastError();
    if (!folder.isOpen() && error == std::errc::no_such_file_or_directory) {
        std::error_code making;
        std::filesystem::create_directories(path, making);
        folder = FileHandle(::open(path.c_str(), FLAGS));
        // What stands in the way of making it is a link to nowhere, which the first answer describes.
        error = making && making != std::errc::file_exists ? making : lastError();
    }
    if (!folder.isOpen()) return error;
    // Without reading and searching it, not even what was saved there could be had.
    if (::faccessat(folder.get(), ".", R_OK | X_OK, AT_EACCESS) == 0) return {};
    error = lastError();
    folder.close();
    return error;
}

std::error_code Disk::makeFolder(const Folder& folder, const std::string& name) {
    return ::mkdirat(folder.descriptor(), name.c_str(), 0777) == 0 ? std::error_code() : lastError();
}

// Kind and size are taken from the open file, not from its name, so a swap of the name in between
// can't make them describe another file. The measured size is the least that must arrive, and the
// limit the most.
std::error_code Disk::read(const Folder& folder, const std::string& name, std::uintmax_t limit, std::string& content) {
    FileHandle file;
    if (const std::error_code error = open(folder, name, file)) {
        // What O_NOFOLLOW refuses is a link.
        return error == std::errc::too_many_symbolic_link_levels ? FileError::NOT_A_PLAIN_FILE : error;
    }
    struct stat about {};
    std::error_code error = measure(file, about);
    if (!error) error = checkPlainFile(about, limit);
    if (!error) error = readAll(*this, file, static_cast<std::uintmax_t>(about.st_size), limit, content);
    return error;
}

// A folder at the name makes the removal fail, which is why `replaceFile` moves folders away
// first. A failure midway leaves a partial file for the caller to remove, and success does not yet
// mean that the content is on the disk; that takes `sync`.
std::error_code Disk::write(const Folder& folder, const std::string& name, std::string_view content) {
    // Whatever stands there goes first, so that a link there is never written through.
    if (::unlinkat(folder.descriptor(), name.c_str(), 0) != 0 && errno != ENOENT) return lastError();
    FileHandle file(
        ::openat(folder.descriptor(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    // O_EXCL makes the open fail if something has taken the name since it was cleared.
    if (!file.isOpen()) return lastError();
    if (const std::error_code error = writeAll(file.get(), content)) return error;
    return closeFile(file);
}

// `fsync` flushes the file's data whichever descriptor wrote it, so a fresh one opened for reading
// will do.
std::error_code Disk::sync(const Folder& folder, const std::string& name) {
    const FileHandle file(::openat(folder.descriptor(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!file.isOpen() || ::fsync(file.get()) != 0) return lastError();
    return {};
}

// Both names lie in the same folder, and a file already at the new name is replaced in one step,
// so a reader finds either the old or the new one.
std::error_code Disk::rename(const Folder& folder, const std::string& from, const std::string& to) {
    if (::renameat(folder.descriptor(), from.c_str(), folder.descriptor(), to.c_str()) != 0) return lastError();
    return {};
}

// With no flags this removes a file or a link itself, never a folder.
std::error_code Disk::remove(const Folder& folder, const std::string& name) {
    return ::unlinkat(folder.descriptor(), name.c_str(), 0) == 0 ? std::error_code() : lastError();
}

std::error_code Disk::look(const Folder& folder, const std::string& name, struct stat& about) {
    return ::fstatat(folder.descriptor(), name.c_str(), &about, AT_SYMLINK_NOFOLLOW) == 0 ? std::error_code()
                                                                                          : lastError();
}

// O_NOFOLLOW covers a link at the name, and O_NONBLOCK keeps a pipe there from holding up the
// open. On failure `file` is left untouched.
std::error_code Disk::open(const Folder& folder, const std::string& name, FileHandle& file) {
    const int descriptor = ::openat(folder.descriptor(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return lastError();
    file = FileHandle(descriptor);
    return {};
}

std::error_code Disk::measure(const FileHandle& file, struct stat& about) {
    return ::fstat(file.get(), &about) == 0 ? std::error_code() : lastError();
}

// A count of 0 with no error is the end of the file. If all 8 attempts are interrupted, the
// interruption itself is returned, which `isMomentary` holds worth another try.
std::error_code Disk::readSome(const FileHandle& file, std::span<char> into, std::size_t& count) {
    for (int attempt = 0; attempt < INTERRUPTED_ATTEMPTS; ++attempt) {
        const ssize_t got = ::read(file.get(), into.data(), into.size());
        if (got >= 0) {
            count = static_cast<std::size_t>(got);
            return {};
        }
        if (errno != EINTR) break;
    }
    return lastError();
}

FileKind kindAt(const Folder& folder, const std::string& name, Disk& disk, std::error_code& error) {
    const std::optional<struct stat> about = lookAt(folder, name, disk, error);
    // This also covers a look that failed, so a caller has to check `error` before believing that
    // the name is free.
    if (!about) return FileKind::NOTHING;
    if (S_ISREG(about->st_mode)) return FileKind::PLAIN_FILE;
    return S_ISDIR(about->st_mode) ? FileKind::FOLDER : FileKind::OTHER;
}

// Zero may mean an empty file, nothing at the name, a link, a folder or a failure; only the last
// sets `error`.
std::uintmax_t fileSize(const Folder& folder, const std::string& name, std::error_code& error) {
    Disk disk;
    const std::optional<struct stat> about = lookAt(folder, name, disk, error);
    return about && S_ISREG(about->st_mode) ? static_cast<std::uintmax_t>(about->st_size) : 0;
}

// Tells the name that `setAside` would use now, but renames and remembers nothing, so asking twice
// with the folder unchanged gives the same answer.
std::optional<std::string> asideName(const Folder& folder, const std::string& name, std::error_code& error) {
    const std::optional<int> number = nextAsideNumber(folder, name, error);
    if (!number) return std::nullopt;
    return fmt::format("{}.unreadable-{}", name, *number);
}

std::optional<std::string> setAside(const Folder& folder, const std::string& name, Disk& disk, std::error_code& error) {
    const std::optional<int> number = nextAsideNumber(folder, name, error);
    if (!number) return std::nullopt;
    std::string aside = fmt::format("{}.unreadable-{}", name, *number);
    error = disk.rename(folder, name, aside);
    if (error) return std::nullopt;
    // Noted only after the rename has succeeded, so a failed attempt uses up no number.
    folder.noteSetAside(name, *number);
    return aside;
}

std::optional<Failure> replaceFile(const Folder& folder, const std::string& name, std::string_view content,
                                   Disk& disk) {
    const std::string draft = name + ".tmp";
    // A folder at either name would stop the work: the draft could not be cleared, or the rename
    // could not replace it. Other kinds need no care, since `write` removes what is at the draft's
    // name and the rename replaces what is at the final one.
    for (const std::string& blocked : {draft, name}) {
        std::error_code error;
        const FileKind kind = kindAt(folder, blocked, disk, error);
        if (error) return Failure{folder.pathOf(blocked), error};
        if (kind != FileKind::FOLDER) continue;
        const std::optional<std::string> aside = setAside(folder, blocked, disk, error);
        if (!aside) return Failure{folder.pathOf(blocked), error};
        printDiagnostic(fmt::format("zelkor: a folder stood at {}, and is kept as {}", folder.pathOf(blocked),
                                    folder.pathOf(*aside)));
    }
    // The order matters. Were the draft renamed before it was synced, a power cut could leave the
    // final name on a file whose content never reached the disk. Until the rename, the old file is
    // untouched, whichever step fails.
    std::optional<Failure> failure;
    if (std::error_code error = disk.write(folder, draft, content)) {
        failure = Failure{folder.pathOf(draft), error};
    } else if ((error = disk.sync(folder, draft))) {
        failure = Failure{folder.pathOf(draft), error};
    } else if ((error = disk.rename(folder, draft, name))) {
        failure = Failure{folder.pathOf(name), error};
    }
    // Whatever of it was written is of no use, and may be all that is left of the room on the disk.
    if (failure) disk.remove(folder, draft);
    return failure;
}

std::optional<Failure> replaceFile(const std::string& path, std::string_view content) {
    const std::filesystem::path place(path);
    // A bare name such as "notes.txt" has no parent path and belongs to the current folder; "/a/b"
    // gives "/a".
    const std::string above = place.has_parent_path() ? place.parent_path().string() : ".";
    // Unlike a folder of the game's own, one named by the developer is never made.
    FileHandle parent(::open(above.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parent.isOpen()) return Failure{path, lastError()};
    Disk disk;
    return replaceFile(Folder(std::move(parent), above), place.filename(), content, disk);
}

// Afterwards the name holds either what was wanted or nothing, and the result says which, provided
// that `error` is clear. If a file "logs" stands where a folder is wanted, it becomes, say,
// "logs.unreadable-1" and the answer is `NOTHING`.
FileKind makeWayFor(FileKind wanted, const Folder& folder, const std::string& name, Disk& disk,
                    std::error_code& error) {
    const FileKind kind = kindAt(folder, name, disk, error);
    if (error || kind == FileKind::NOTHING || kind == wanted) return kind;
    setAside(folder, name, disk, error);
    return FileKind::NOTHING;
}

std::optional<Failure> appendFile(const Folder& folder, const std::string& name, std::string_view content, Disk& disk) {
    std::error_code error;
    makeWayFor(FileKind::PLAIN_FILE, folder, name, disk, error);
    if (error) return Failure{folder.pathOf(name), error};
    // Not blocking, so that a pipe put there meanwhile can't hold the game up.
    FileHandle file(::openat(folder.descriptor(), name.c_str(),
                             O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
    struct stat about {};
    if (!file.isOpen() || ::fstat(file.get(), &about) != 0) return Failure{folder.pathOf(name), lastError()};
    // Checked again on the open file, because the name may have changed hands since `makeWayFor`
    // looked.
    if (!S_ISREG(about.st_mode)) return Failure{folder.pathOf(name), FileError::NOT_A_PLAIN_FILE};
    // Goes straight into the existing file without a draft, so a failure midway can leave part of
    // the content at its end.
    error = writeAll(file.get(), content);
    if (!error) error = closeFile(file);
    if (error) return Failure{folder.pathOf(name), error};
    return std::nullopt;
}

std::optional<Folder> openFolderIn(const Folder& folder, const std::string& name, Disk& disk, std::error_code& error) {
    // The call must stay to the left of `!error`, since it is what sets `error`. A folder is made
    // only when the way is clear and none is there yet.
    if (makeWayFor(FileKind::FOLDER, folder, name, disk, error) != FileKind::FOLDER && !error)
        error = disk.makeFolder(folder, name);
    if (error) return std::nullopt;
    // Opened relative to the outer folder, and refused if a link has taken the name meanwhile.
    FileHandle inside(::openat(folder.descriptor(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!inside.isOpen()) {
        error = lastError();
        return std::nullopt;
    }
    return Folder(std::move(inside), folder.pathOf(name));
}

std::optional<std::string> readPlainFile(const std::string& path, std::uintmax_t limit, std::error_code& error) {
    struct stat about {};
    const FileHandle file = openMeasured(path, limit, about, error);
    Disk disk;
    std::string content;
    // A single attempt, with no retry. `about` is filled in only when the file was opened and
    // measured, so the size is used only without an error.
    if (!error) error = readAll(disk, file, static_cast<std::uintmax_t>(about.st_size), limit, content);
    if (error) return std::nullopt;
    return content;
}

FileHandle openPlainFile(const std::string& path, std::uintmax_t limit, std::error_code& error) {
    struct stat about {};
    // The limit is checked against the size at opening only; a file that grows later can give its
    // reader more.
    return openMeasured(path, limit, about, error);
}

}  // namespace zelkor
