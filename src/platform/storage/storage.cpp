#include "platform/storage/storage.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

namespace zelkor {

Storage* g_storage = nullptr;

namespace {

using Json = nlohmann::json;

std::string backupOf(const std::string& path) {
    return path + ".bak";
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
    const bool isSaved = attempt(disk_->makeFolder(folder_), folder_) && write(path, record);
    if (!isSaved) fmt::print(stderr, "zelkor: can't write {}\n", failedPath_);
    return isSaved;
}

std::string Storage::pathOf(const std::string& name) const {
    return fmt::format("{}/{}.json", folder_, name);
}

std::optional<Record> Storage::readOrSetAside(const std::string& path) {
    if (!standsAt(path)) return std::nullopt;
    std::optional<Record> record = decode(readPlainFile(path, MAX_BOX_BYTES).value_or(""));
    if (record) return record;
    const std::optional<std::string> aside = setAside(path, *disk_);
    fmt::print(stderr, "zelkor: {} is unreadable, and is kept as {}\n", path, aside.value_or(path));
    return std::nullopt;
}

bool Storage::write(const std::string& path, const Record& record) {
    const std::optional<Record> previous = readOrSetAside(path);
    // An unreadable box that could not be moved away stays as it is, and so does an unreadable backup.
    if (!attempt(previous || !standsAt(path), path)) return false;
    if (previous) {
        const std::string backup = backupOf(path);
        if (!attempt(readOrSetAside(backup) || !standsAt(backup), backup) || !replace(backup, *previous)) return false;
    }
    return replace(path, record) && attempt(disk_->sync(folder_), folder_);
}

bool Storage::replace(const std::string& path, const Record& record) {
    const std::optional<std::string> failed = replaceFile(path, encode(record), *disk_);
    return attempt(!failed, failed.value_or(path));
}

bool Storage::attempt(bool isDone, const std::string& path) {
    if (!isDone) failedPath_ = path;
    return isDone;
}

}  // namespace zelkor
