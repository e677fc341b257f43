// The file operations that a save is made of, set apart so that a test can make any one of them fail.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelkor {

// Each operation answers whether it worked.
class Disk {
public:
    virtual ~Disk() = default;

    virtual bool makeFolder(const std::string& path);
    virtual bool write(const std::string& path, std::string_view content);
    // Waits until the file or folder would survive a power cut.
    virtual bool sync(const std::string& path);
    virtual bool rename(const std::string& from, const std::string& to);
};

std::optional<std::string> readFile(const std::string& path);

}  // namespace zelkor
