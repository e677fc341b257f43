// The file operations that a save is made of, set apart so that a test can make any one of them fail.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelkor {

// Each operation answers whether it worked. None writes through a link that it finds at its path.
class Disk {
public:
    virtual ~Disk() = default;

    virtual bool makeFolder(const std::string& path);
    // Makes the file anew in place of any file, link or other non-folder there, which is never opened.
    virtual bool write(const std::string& path, std::string_view content);
    // Waits until the file or folder would survive a power cut.
    virtual bool sync(const std::string& path);
    // Replaces whatever non-folder stands at `to`, a link itself rather than what it points at.
    virtual bool rename(const std::string& from, const std::string& to);
};

// Anything at all at the path, a link that leads nowhere included.
bool standsAt(const std::string& path);
// A folder itself, not a link to one.
bool isFolder(const std::string& path);
// A plain file itself, not a link to one.
bool isPlainFile(const std::string& path);

// Moves what stands at the path, whatever it is, to the first free `<path>.unreadable-N`, and answers where.
std::optional<std::string> setAside(const std::string& path, Disk& disk);

// Writes a whole file in place of what stands at the path, which is replaced at once or not at all; a folder there,
// or where its draft goes, is set aside first. Answers the path that could not be written, or nothing once the file
// is in place.
std::optional<std::string> replaceFile(const std::string& path, std::string_view content, Disk& disk);

// Adds to the end of a plain file, made if there is none; anything else there is set aside, never written through.
bool appendFile(const std::string& path, std::string_view content, Disk& disk);

// Follows links, and reads a file of any size.
std::optional<std::string> readFile(const std::string& path);
// Nothing unless it is a plain file, not reached through a link, of at most `limit` bytes. Never takes more memory
// than that, however large the file is, or becomes while it is read.
std::optional<std::string> readPlainFile(const std::string& path, std::uintmax_t limit);

}  // namespace zelkor
