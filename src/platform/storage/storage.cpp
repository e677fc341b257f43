#include "platform/storage/storage.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "platform/diagnostics.h"

namespace zelkor {

Storage* g_storage = nullptr;

namespace {

using Json = nlohmann::json;

std::string fileOf(const std::string& name) {
    return name + ".json";
}

std::string backupOf(const std::string& file) {
    return file + ".bak";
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

// What was found at a box's file.
struct Storage::Box {
    enum class State {
        ABSENT,  // nothing there, or no longer, as it was unreadable and set aside
        GOOD,
        STUCK,  // unreadable, or not even to be checked, and left as it is
    };

    State state = State::ABSENT;
    Record record;
    std::string text;                // as it was read, for the backup
    std::optional<Failure> failure;  // why it is stuck
    bool isReported = false;
};

Storage::Storage(std::shared_ptr<const Folder> folder, std::unique_ptr<Disk> disk)
    : folder_(std::move(folder)), disk_(std::move(disk)) {}

Storage::Storage(const std::string& folder, std::unique_ptr<Disk> disk)
    : Storage(std::make_shared<const Folder>(folder), std::move(disk)) {}

Record Storage::load(const std::string& name) {
    const std::string file = fileOf(name);
    for (const std::string& candidate : {file, backupOf(file)}) {
        Box box = open(candidate);
        if (box.state == Box::State::GOOD) {
            if (candidate != file)
                printDiagnostic(fmt::format("zelkor: using the backup {}", folder_->pathOf(candidate)));
            return std::move(box.record);
        }
        if (box.failure && !box.isReported) printDiagnostic("zelkor: can't read " + box.failure->describe());
    }
    return {};
}

bool Storage::save(const std::string& name, const Record& record) {
    const std::string file = fileOf(name);
    const std::optional<Failure> failure = write(file, encode(record));
    if (failure) printDiagnostic("zelkor: can't write " + failure->describe());
    return !failure;
}

std::optional<Failure> Storage::write(const std::string& file, const std::string& text) {
    // What load would refuse is not worth the old box that it would replace.
    if (text.size() > MAX_BOX_BYTES) return Failure{folder_->pathOf(file), FileError::TOO_LARGE};

    const Box previous = open(file);
    // An unreadable box that could not be moved away stays as it is, and so does an unreadable backup.
    if (previous.state == Box::State::STUCK) return previous.failure;
    if (previous.state == Box::State::GOOD) {
        const std::string backup = backupOf(file);
        if (const Box old = open(backup); old.state == Box::State::STUCK) return old.failure;
        if (std::optional<Failure> failure = replaceFile(*folder_, backup, previous.text, *disk_)) return failure;
    }
    if (std::optional<Failure> failure = replaceFile(*folder_, file, text, *disk_)) return failure;
    if (const std::error_code error = disk_->sync(*folder_, ".")) return Failure{folder_->path(), error};
    return std::nullopt;
}

Storage::Box Storage::open(const std::string& file) {
    const std::string path = folder_->pathOf(file);
    std::error_code error;
    const FileKind kind = kindAt(*folder_, file, error);
    if (error) return {.state = Box::State::STUCK, .failure = Failure{path, error}};
    if (kind == FileKind::NOTHING) return {};

    std::optional<std::string> text;
    if (kind == FileKind::PLAIN_FILE) text = readPlainFile(*folder_, file, MAX_BOX_BYTES, error);
    // A file that the system could not read may be whole, and is left where it is.
    if (error && error.category() != fileCategory())
        return {.state = Box::State::STUCK, .failure = Failure{path, error}};
    if (std::optional<Record> record = text ? decode(*text) : std::nullopt) {
        return {.state = Box::State::GOOD, .record = std::move(*record), .text = std::move(*text)};
    }

    const std::optional<std::string> aside = setAside(*folder_, file, *disk_, error);
    if (!aside) {
        printDiagnostic(fmt::format("zelkor: {} is unreadable, and stays as it is: {}", path, error.message()));
        return {.state = Box::State::STUCK, .failure = Failure{path, error}, .isReported = true};
    }
    printDiagnostic(fmt::format("zelkor: {} is unreadable, and is kept as {}", path, folder_->pathOf(*aside)));
    return {};
}

}  // namespace zelkor
