#include "platform/resources.h"

#include <fmt/core.h>

#include <filesystem>

#include "platform/error.h"
#include "platform/storage/disk.h"

namespace zelkor {
namespace {

namespace fs = std::filesystem;

// Far above the largest that the game ships, 9 KiB.
constexpr std::uintmax_t MAX_RESOURCE_BYTES = 1024 * 1024;

// An installed game has its assets below its own prefix; one run from its build folder uses the source tree's.
fs::path findAssets() {
    std::error_code ignored;
    const fs::path program = fs::read_symlink("/proc/self/exe", ignored);
    const fs::path installed = program.parent_path() / ZELKOR_INSTALLED_ASSETS;
    return fs::is_directory(installed, ignored) ? installed.lexically_normal() : fs::path(ZELKOR_SOURCE_ASSETS);
}

}  // namespace

std::string resourcePath(std::string_view resource) {
    static const fs::path ASSETS = findAssets();
    return ASSETS / resource;
}

std::string readResource(std::string_view resource) {
    const std::string path = resourcePath(resource);
    std::error_code error;
    std::optional<std::string> content = readPlainFile(path, MAX_RESOURCE_BYTES, error);
    if (!content) throw Error(fmt::format("can't read {}: {}", path, error.message()));
    return std::move(*content);
}

}  // namespace zelkor
