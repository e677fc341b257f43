#include "platform/storage/storage.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include <vector>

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

// "zelkor: can't save PATH: REASON", which names the box, whichever of its files failed.
std::string cantSave(const Folder& folder, const std::string& file, std::error_code error) {
    return fmt::format("zelkor: can't save {}: {}", folder.pathOf(file), error.message());
}

std::string cantRead(const Folder& folder, const std::string& file, std::error_code error) {
    return fmt::format("zelkor: can't read {}: {}", folder.pathOf(file), error.message());
}

std::string stuck(const Folder& folder, const std::string& file, std::error_code error) {
    return fmt::format("zelkor: {} can't be read as a record, and can't be moved aside: {}", folder.pathOf(file),
                       error.message());
}

// Each line once, until the box saves again.
void tell(std::set<std::string, std::less<>>& told, const std::string& line) {
    if (told.insert(line).second) printDiagnostic(line);
}

}  // namespace

// What was found at a box's file.
struct Storage::Box {
    enum class State {
        ABSENT,  // nothing there, or no longer, as it was damaged and set aside
        GOOD,
        UNCHECKED,  // what stands there could not even be told
        UNREAD,     // a plain file that the system could not read, which may well be whole
        STUCK,      // damaged, and it could not be set aside
    };

    State state = State::ABSENT;
    Record record;
    std::string text;  // as it was read, for the backup
    std::error_code error;

    // Whatever it holds is left where it is, and not written over.
    bool isUnread() const { return state == State::UNCHECKED || state == State::UNREAD; }
};

Storage::Storage(std::shared_ptr<const Folder> folder, std::unique_ptr<Disk> disk)
    : folder_(std::move(folder)), disk_(std::move(disk)) {}

Storage::Storage(const std::string& folder, std::unique_ptr<Disk> disk)
    : Storage(std::make_shared<const Folder>(folder), std::move(disk)) {}

Record Storage::load(const std::string& name) {
    Standing& standing = standings_[name] = {};
    const std::string file = fileOf(name);
    const std::string backup = backupOf(file);
    std::vector<std::string> unread;
    Box box = open(file);
    if (box.state == Box::State::GOOD) return std::move(box.record);
    if (box.state == Box::State::STUCK) tell(standing.told, stuck(*folder_, file, box.error));
    if (box.isUnread()) unread.push_back(cantRead(*folder_, file, box.error));

    Box old = open(backup);
    if (old.state == Box::State::GOOD) {
        if (box.isUnread()) standing.unread = Standing::Unread::BOX;
        for (const std::string& line : unread) printDiagnostic(line);
        printDiagnostic(fmt::format("zelkor: using the backup {}", folder_->pathOf(backup)));
        return std::move(old.record);
    }
    if (old.state == Box::State::STUCK) tell(standing.told, stuck(*folder_, backup, old.error));
    if (old.isUnread()) unread.push_back(cantRead(*folder_, backup, old.error));
    if (!unread.empty()) {
        standing.unread = Standing::Unread::ALL;
        unread.back() += unread.size() == 1 ? "; progress won't be saved until it can be read"
                                            : "; progress won't be saved until they can be read";
    }
    for (const std::string& line : unread) printDiagnostic(line);
    return {};
}

bool Storage::save(const std::string& name, const Record& record) {
    Standing& standing = standings_[name];
    // As its load said, nothing is written over what it could not read.
    if (standing.unread == Standing::Unread::ALL) return false;
    if (const std::optional<std::string> failure = write(fileOf(name), encode(record), standing)) {
        tell(standing.told, *failure);
        return false;
    }
    standing.told.clear();
    return true;
}

std::optional<std::string> Storage::write(const std::string& file, const std::string& text, Standing& standing) {
    // What load would refuse is not worth the old box that it would replace.
    if (text.size() > MAX_BOX_BYTES) return cantSave(*folder_, file, FileError::TOO_LARGE);

    if (standing.unread == Standing::Unread::BOX) {
        // The record grew from the backup, so the box that could not be read is kept whole beside it, unread still.
        std::error_code error;
        if (kindAt(*folder_, file, error) != FileKind::NOTHING) {
            if (const std::optional<std::string> aside = setAside(*folder_, file, *disk_, error)) {
                printDiagnostic(fmt::format("zelkor: {}, which could not be read, is kept as {}", folder_->pathOf(file),
                                            folder_->pathOf(*aside)));
            }
        }
        if (error) return cantSave(*folder_, file, error);
        standing.unread = Standing::Unread::NOTHING;
    }

    const Box previous = open(file);
    if (previous.isUnread()) return cantSave(*folder_, file, previous.error);
    if (previous.state == Box::State::STUCK) return stuck(*folder_, file, previous.error);
    if (previous.state == Box::State::GOOD) {
        if (std::optional<std::string> failure = keepBackup(file, previous.text)) return failure;
    }
    if (const std::optional<Failure> failure = replaceFile(*folder_, file, text, *disk_))
        return cantSave(*folder_, file, failure->error);
    if (const std::error_code error = disk_->sync(*folder_, ".")) return cantSave(*folder_, file, error);
    return std::nullopt;
}

// The backup is only the box before the last save: one that can't be read is set aside, rather than waited for.
std::optional<std::string> Storage::keepBackup(const std::string& file, const std::string& text) {
    const std::string backup = backupOf(file);
    const Box old = open(backup);
    if (old.state == Box::State::UNCHECKED) return cantSave(*folder_, file, old.error);
    if (old.state == Box::State::STUCK) return stuck(*folder_, backup, old.error);
    if (old.state == Box::State::UNREAD) {
        std::error_code error;
        const std::optional<std::string> aside = setAside(*folder_, backup, *disk_, error);
        if (!aside) return cantSave(*folder_, file, error);
        printDiagnostic(
            fmt::format("{}, and it is kept as {}", cantRead(*folder_, backup, old.error), folder_->pathOf(*aside)));
    }
    if (const std::optional<Failure> failure = replaceFile(*folder_, backup, text, *disk_))
        return cantSave(*folder_, file, failure->error);
    return std::nullopt;
}

Storage::Box Storage::open(const std::string& file) {
    std::error_code error;
    const FileKind kind = kindAt(*folder_, file, error);
    if (error) return {.state = Box::State::UNCHECKED, .error = error};
    if (kind == FileKind::NOTHING) return {};

    std::string text;
    if (kind == FileKind::PLAIN_FILE) error = disk_->read(*folder_, file, MAX_BOX_BYTES, text);
    if (error && error.category() != fileCategory()) return {.state = Box::State::UNREAD, .error = error};
    std::optional<Record> record = kind == FileKind::PLAIN_FILE && !error ? decode(text) : std::nullopt;
    if (record) return {.state = Box::State::GOOD, .record = std::move(*record), .text = std::move(text)};

    const std::optional<std::string> aside = setAside(*folder_, file, *disk_, error);
    if (!aside) return {.state = Box::State::STUCK, .error = error};
    printDiagnostic(
        fmt::format("zelkor: {} is unreadable, and is kept as {}", folder_->pathOf(file), folder_->pathOf(*aside)));
    return {};
}

}  // namespace zelkor
