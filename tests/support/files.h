// Files that a test plants, and what it looks for afterwards, by path.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace zelkor {

inline void writeFile(const std::string& path, std::string_view content) {
    std::filesystem::remove(path);
    std::ofstream(path, std::ios::binary) << content;
}

// Anything at all at the path, a link that leads nowhere included.
inline bool standsAt(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::symlink_status(path, ignored).type() != std::filesystem::file_type::not_found;
}

// A plain file itself, not a link to one.
inline bool isPlainFile(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ignored));
}

}  // namespace zelkor
