// The finished pictures and font descriptions, by their paths below the assets folder.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "paint/canvas.h"

namespace forge {

class Gallery {
public:
    void add(const std::string& path, Canvas picture);
    void addText(const std::string& path, std::string text);
    const Canvas& picture(const std::string& path) const { return pictures_.at(path); }

    // The files that `folder` lacks or holds with other content.
    std::vector<std::string> staleFiles(const std::filesystem::path& folder) const;
    // Writes the stale files and answers how many there were.
    std::size_t write(const std::filesystem::path& folder) const;

private:
    std::map<std::string, Canvas> pictures_;
    std::map<std::string, std::string> texts_;
};

void writePng(const Canvas& picture, const std::filesystem::path& file);

}  // namespace forge
