/*
 * Collects finished pictures and texts by path, compares them with a folder and writes just those
 * that differ. Gallery::write relies on staleFiles for the list, and staleFiles on the two `holds`
 * functions, which count a missing or unreadable file as different. Files that are up to date are
 * therefore left untouched, and a failed write ends in an exception.
 */
#include "paint/gallery.h"

#include <png.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace forge {
namespace {

// Compares pixels rather than bytes, which depend on the compressor's version.
bool holds(const std::filesystem::path& file, const Canvas& picture) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) return false;
    image.format = PNG_FORMAT_RGBA;
    // Widened before multiplying, so that the product isn't computed in 32 bits.
    std::vector<Rgba> pixels(std::size_t{image.width} * image.height);
    // Equal pixel counts don't prove equal shapes, as 2 by 8 and 4 by 4 show, so the width is
    // compared too.
    return png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0 &&
           static_cast<int>(image.width) == picture.width() && pixels == picture.pixels();
}

bool holds(const std::filesystem::path& file, const std::string& text) {
    std::ifstream in(file);
    // Without the test of the stream, a missing file would pass for an empty text.
    return in && std::string(std::istreambuf_iterator<char>(in), {}) == text;
}

void writeText(const std::string& text, const std::filesystem::path& file) {
    // The flush brings out errors that the destructor would swallow, such as a full disk.
    if (!(std::ofstream(file) << text).flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

void writePng(const Canvas& picture, const std::filesystem::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(picture.width()),
                    .height = static_cast<png_uint_32>(picture.height()),
                    .format = PNG_FORMAT_RGBA};
    if (png_image_write_to_file(&image, file.c_str(), 0, picture.pixels().data(), 0, nullptr) == 0) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void Gallery::add(const std::string& path, Canvas picture) {
    // emplace keeps the picture that is already there, and the failed insertion is what reveals a
    // path used twice. addText replaces instead.
    if (!pictures_.emplace(path, std::move(picture)).second) throw std::runtime_error(path + " is painted twice");
}

void Gallery::addText(const std::string& path, std::string text) {
    texts_[path] = std::move(text);
}

std::vector<std::string> Gallery::staleFiles(const std::filesystem::path& folder) const {
    std::vector<std::string> stale;
    for (const auto& [path, picture] : pictures_) {
        if (!holds(folder / path, picture)) stale.push_back(path);
    }
    for (const auto& [path, text] : texts_) {
        if (!holds(folder / path, text)) stale.push_back(path);
    }
    return stale;
}

std::size_t Gallery::write(const std::filesystem::path& folder) const {
    const std::vector<std::string> stale = staleFiles(folder);
    for (const std::string& path : stale) {
        const std::filesystem::path file = folder / path;
        std::filesystem::create_directories(file.parent_path());
        // Texts are looked up first, so a path should belong to one of the two maps only.
        if (texts_.contains(path)) {
            writeText(texts_.at(path), file);
        } else {
            writePng(pictures_.at(path), file);
        }
    }
    return stale.size();
}

}  // namespace forge
