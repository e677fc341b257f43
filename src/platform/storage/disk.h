// The file operations that the game's files are made of, each inside a folder that is held open, and set apart so that
// a test can make any one of them fail.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace zelkor {

// What can be wrong with a file that the system found nothing wrong with.
// A read that gave fewer bytes than the file measured was cut short by the system, and says nothing of the file.
enum class FileError { NOT_A_PLAIN_FILE = 1, TOO_LARGE, UNDECODABLE, TOO_MANY_SET_ASIDE, CUT_SHORT, NO_NUMBER_LEFT };

const std::error_category& fileCategory();
std::error_code make_error_code(FileError error);

// A failure of the system that may well pass, as against a refusal, or a name that can't be, which are the file's own
// state.
bool isMomentary(std::error_code error);

class Disk;

// Closes on the way out.
class FileHandle {
public:
    explicit FileHandle(int descriptor = -1) : descriptor_(descriptor) {}
    FileHandle(FileHandle&& other) noexcept;
    FileHandle& operator=(FileHandle&& other) noexcept;
    ~FileHandle() { close(); }

    int get() const { return descriptor_; }
    bool isOpen() const { return descriptor_ >= 0; }
    // Hands the descriptor over, to be closed by its new owner.
    int release();
    bool close();

private:
    int descriptor_;
};

// A folder held open by its descriptor. What is done in it stays in it: a moved folder goes on receiving it, and one
// that was deleted fails it, rather than its old path being made anew.
class Folder {
public:
    // Makes the folder, with those above it, if there is none. One that can't be made, opened, read or searched, even
    // when tried again as `Disk::mayTryAgain` allows, is an `Error`: "can't use PATH: REASON".
    Folder(std::string path, Disk& disk);
    Folder(FileHandle handle, std::string path) : handle_(std::move(handle)), path_(std::move(path)) {}

    int descriptor() const { return handle_.get(); }
    const std::string& path() const { return path_; }
    // For the lines that report on a file.
    std::string pathOf(std::string_view name) const;

    // The highest number that anything at the name was set aside under by this open of the folder, so that no number
    // is taken twice, even once what had it is gone.
    int lastSetAside(const std::string& name) const;
    void noteSetAside(const std::string& name, int number) const;

private:
    FileHandle handle_;
    std::string path_;
    mutable std::map<std::string, int, std::less<>> asideNumbers_;
};

// A check or an operation that failed: where, and why.
struct Failure {
    std::string path;
    std::error_code error;

    // "PATH: REASON"
    std::string describe() const;
};

// Each answers what went wrong, or nothing once it is done. None writes through a link that it finds at its name.
// One launch goes through one disk, which also keeps how much longer the launch may wait for the system.
class Disk {
public:
    // A call that failed for a moment is made this many times more at most, the first again at once, the others after
    // a pause; and the pauses of one launch all together take no longer than its patience.
    static constexpr int RETRIES = 5;
    static constexpr std::chrono::milliseconds RETRY_PAUSE{100};
    static constexpr std::chrono::milliseconds PATIENCE{500};

    virtual ~Disk() = default;

    // Whether a call that has failed with the error `tries` times is to be made again, having paused where it is due.
    bool mayTryAgain(std::error_code error, int tries);

    // The folder at a path, made with those above it if there is none, and opened for reading and searching.
    virtual std::error_code openFolder(const std::string& path, FileHandle& folder);
    virtual std::error_code makeFolder(const Folder& folder, const std::string& name);
    // The whole of a plain file of at most `limit` bytes, not reached through a link. Never blocks on a pipe, and never
    // takes more memory than the limit, however large the file is or becomes while it is read. Fewer bytes than the
    // file measured is `FileError::CUT_SHORT`.
    std::error_code read(const Folder& folder, const std::string& name, std::uintmax_t limit, std::string& content);
    // Makes the file anew in place of any file, link or other non-folder there, which is never opened.
    virtual std::error_code write(const Folder& folder, const std::string& name, std::string_view content);
    // Waits until the file would survive a power cut; "." is the folder itself.
    virtual std::error_code sync(const Folder& folder, const std::string& name);
    // Replaces whatever non-folder stands at `to`, a link itself rather than what it points at.
    virtual std::error_code rename(const Folder& folder, const std::string& from, const std::string& to);
    // Removes whatever non-folder stands at the name.
    virtual std::error_code remove(const Folder& folder, const std::string& name);

    // The system's calls that a read is made of, each on its own so that a test can make it fail.
    // What stands at the name, a link itself; ENOENT when nothing does.
    virtual std::error_code look(const Folder& folder, const std::string& name, struct stat& about);
    // For reading, without following a link at the name, and without waiting for a writer.
    virtual std::error_code open(const Folder& folder, const std::string& name, FileHandle& file);
    virtual std::error_code measure(const FileHandle& file, struct stat& about);
    // At most the span, and fewer only at the end of the file.
    virtual std::error_code readSome(const FileHandle& file, std::span<char> into, std::size_t& count);

protected:
    virtual void pause(std::chrono::milliseconds length);

private:
    std::chrono::milliseconds patience_ = PATIENCE;
};

enum class FileKind { NOTHING, PLAIN_FILE, FOLDER, OTHER };

// What stands at the name, a link itself rather than what it leads to. A check that fails is an error, never a kind.
FileKind kindAt(const Folder& folder, const std::string& name, Disk& disk, std::error_code& error);

// The size of the plain file at the name, or 0 if there is none.
std::uintmax_t fileSize(const Folder& folder, const std::string& name, std::error_code& error);

// More things set aside at one name than this is no accident, and trying on would only fill the folder.
inline constexpr int MAX_SET_ASIDE = 1000;
// Numbers above this are not ones that were given, and are left out of the count.
inline constexpr int MAX_ASIDE_NUMBER = 999'999;

// The name that what stands at the name would be set aside under now: `<name>.unreadable-N`, one past the highest N in
// the folder, or taken by this open of it, so that the highest is the newest. With `MAX_SET_ASIDE` of them there, or
// none higher left, there is none, and the error is `FileError::TOO_MANY_SET_ASIDE` or `FileError::NO_NUMBER_LEFT`.
std::optional<std::string> asideName(const Folder& folder, const std::string& name, std::error_code& error);
// Moves what stands at the name to `asideName`, and answers that.
std::optional<std::string> setAside(const Folder& folder, const std::string& name, Disk& disk, std::error_code& error);

// Writes a whole file in place of what stands at the name, which is replaced at once or not at all; a folder there, or
// where its draft goes, is set aside first. A draft that could not be put in place is removed.
std::optional<Failure> replaceFile(const Folder& folder, const std::string& name, std::string_view content, Disk& disk);
// The same at a path of the developer's choosing.
std::optional<Failure> replaceFile(const std::string& path, std::string_view content);

// Sets aside whatever stands at the name but nothing or the kind wanted, and answers what stands there now.
FileKind makeWayFor(FileKind wanted, const Folder& folder, const std::string& name, Disk& disk, std::error_code& error);

// Adds to the end of a plain file, made if there is none; anything else there is set aside, never written through.
std::optional<Failure> appendFile(const Folder& folder, const std::string& name, std::string_view content, Disk& disk);

// The folder inside, made if there is none; anything else there is set aside first, and a link is never followed.
std::optional<Folder> openFolderIn(const Folder& folder, const std::string& name, Disk& disk, std::error_code& error);

// The content of a plain file at a path, through any links on the way, as `Disk::read` reads it.
std::optional<std::string> readPlainFile(const std::string& path, std::uintmax_t limit, std::error_code& error);
// A plain file of at most `limit` bytes at a path, opened for reading; links are followed.
FileHandle openPlainFile(const std::string& path, std::uintmax_t limit, std::error_code& error);

}  // namespace zelkor

template <>
struct std::is_error_code_enum<zelkor::FileError> : std::true_type {};
