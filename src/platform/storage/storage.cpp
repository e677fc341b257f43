#include "platform/storage/storage.h"

#include <fmt/core.h>

#include <filesystem>
#include <nlohmann/json.hpp>

namespace zelkor {

Storage* g_storage = nullptr;

namespace {

using Json = nlohmann::json;

bool exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

std::string backupOf(const std::string& path) {
    return path + ".bak";
}

std::string freeNameBeside(const std::string& path) {
    for (int number = 1;; ++number) {
        std::string name = fmt::format("{}.unreadable-{}", path, number);
        if (!exists(name)) return name;
    }
}

std::string encode(const Record& record) {
    Json object = Json::object();
    for (const auto& entry : record) std::visit([&](const auto& value) { object[entry.first] = value; }, entry.second);
    return object.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

std::optional<Record> decode(const std::string& text) {
    const Json object = Json::parse(text, nullptr, false);
    if (!object.is_object()) return std::nullopt;
    Record record;
    for (const auto& [key, value] : object.items()) {
        if (value.is_structured()) return std::nullopt;
        // A number that is not finite was written as null, and reads as never saved.
        if (value.is_boolean()) record[key] = value.get<bool>();
        if (value.is_number()) record[key] = value.get<double>();
        if (value.is_string()) record[key] = value.get<std::string>();
    }
    return record;
}

}  // namespace

Storage::Storage(std::string folder, std::unique_ptr<Disk> disk) : folder_(std::move(folder)), disk_(std::move(disk)) {}

Record Storage::load(const std::string& name) {
    const std::string path = pathOf(name);
    if (std::optional<Record> record = readOrSetAside(path)) return std::move(*record);
    std::optional<Record> backup = readOrSetAside(backupOf(path));
    if (backup) fmt::print(stderr, "zelkor: using the backup {}\n", backupOf(path));
    return std::move(backup).value_or(Record{});
}

bool Storage::save(const std::string& name, const Record& record) {
    const std::string path = pathOf(name);
    const bool isSaved = disk_->makeFolder(folder_) && write(path, record);
    if (!isSaved) fmt::print(stderr, "zelkor: can't write {}\n", path);
    return isSaved;
}

std::string Storage::pathOf(const std::string& name) const {
    return fmt::format("{}/{}.json", folder_, name);
}

std::optional<Record> Storage::readOrSetAside(const std::string& path) {
    if (!exists(path)) return std::nullopt;
    std::optional<Record> record = decode(readFile(path).value_or(""));
    if (record) return record;
    const std::string aside = freeNameBeside(path);
    const bool isMoved = disk_->rename(path, aside);
    fmt::print(stderr, "zelkor: {} is unreadable, and is kept as {}\n", path, isMoved ? aside : path);
    return std::nullopt;
}

bool Storage::write(const std::string& path, const Record& record) {
    const std::optional<Record> previous = readOrSetAside(path);
    // An unreadable box that could not be moved away stays as it is.
    if (!previous && exists(path)) return false;
    if (previous && !replace(backupOf(path), *previous)) return false;
    return replace(path, record) && disk_->sync(folder_);
}

bool Storage::replace(const std::string& path, const Record& record) {
    const std::string draft = path + ".tmp";
    return disk_->write(draft, encode(record)) && disk_->sync(draft) && disk_->rename(draft, path);
}

}  // namespace zelkor
