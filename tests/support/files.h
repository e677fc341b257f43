// Files that a test plants, and what it looks for afterwards, by path.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace zelkor {

// Follows links, and reads a file of any size.
inline std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string content(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(content.data(), std::ssize(content))) return std::nullopt;
    return content;
}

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
