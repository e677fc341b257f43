#include "platform/storage/storage.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string_view>
#include <utility>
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

// A failure of the system, rather than something wrong with what was read.
bool isSystemFailure(std::error_code error) {
    return error && (error.category() != fileCategory() || error == FileError::CUT_SHORT);
}

// Why; and where that is too many things set aside at the path, which of them to move away to make room.
std::string reasonOf(std::error_code error, const std::string& setAsideAt) {
    if (error != FileError::TOO_MANY_SET_ASIDE && error != FileError::NO_NUMBER_LEFT) return error.message();
    return fmt::format("{}: move the files {}.unreadable-* out of the folder", error.message(), setAsideAt);
}

// "zelkor: can't save PATH: REASON", which names the box, whichever of its files failed.
std::string cantSave(const Folder& folder, const std::string& file, std::error_code error,
                     const std::string& setAsideAt = {}) {
    return fmt::format("zelkor: can't save {}: {}", folder.pathOf(file), reasonOf(error, setAsideAt));
}

std::string cantRead(const Folder& folder, const std::string& file, std::error_code error) {
    return fmt::format("zelkor: can't read {}: {}", folder.pathOf(file), error.message());
}

std::string stuck(const Folder& folder, const std::string& file, std::error_code error) {
    return fmt::format("zelkor: {} can't be read as a record, and can't be moved aside: {}", folder.pathOf(file),
                       reasonOf(error, folder.pathOf(file)));
}

// What the load of a box that can't be moved aside adds, as the player is told: no save of the launch will replace it,
// even should the system let it be moved later.
constexpr std::string_view WONT_SAVE = "; this game won't be saved";

// What the last line of a load that could read neither the box nor its backup adds: which must be read first.
std::string unsavedUntilRead(const Folder& folder, const std::string& file, bool isBoxUnread, bool isBackupUnread) {
    const std::string what = !isBoxUnread ? folder.pathOf(backupOf(file)) : isBackupUnread ? "they" : "it";
    return fmt::format("; {} won't be saved until {} can be read", folder.pathOf(file), what);
}

// "zelkor: can't keep the backup PATH.bak: REASON", and which of its files failed where that is its draft.
std::string cantKeepBackup(const Folder& folder, const std::string& file, const Failure& failure) {
    const std::string backup = folder.pathOf(backupOf(file));
    const std::string reason = reasonOf(failure.error, failure.path);
    return failure.path == backup
               ? fmt::format("zelkor: can't keep the backup {}: {}", backup, reason)
               : fmt::format("zelkor: can't keep the backup {}: {}: {}", backup, failure.path, reason);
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
    std::string keptAs;  // where it was set aside, damaged

    // Something was saved there that can't be used.
    bool isLost() const { return state != State::ABSENT || !keptAs.empty(); }

    // Whatever it holds is left where it is, and not written over.
    bool isUnread() const { return state == State::UNCHECKED || state == State::UNREAD; }
};

Storage::Storage(std::shared_ptr<const Folder> folder, std::unique_ptr<Disk> disk)
    : disk_(std::move(disk)), folder_(std::move(folder)) {}

Storage::Storage(const std::string& folder, std::unique_ptr<Disk> disk)
    : disk_(std::move(disk)), folder_(std::make_shared<const Folder>(folder, *disk_)) {}

Record Storage::load(const std::string& name) {
    Standing& standing = standings_[name] = {};
    const std::string file = fileOf(name);
    const std::string backup = backupOf(file);
    std::vector<std::string> unread;
    Box box = openPatiently(file);
    if (box.state == Box::State::GOOD) return std::move(box.record);
    if (box.state == Box::State::STUCK) tell(standing.told, stuck(*folder_, file, box.error) + std::string(WONT_SAVE));
    if (box.isUnread()) unread.push_back(cantRead(*folder_, file, box.error));

    Box old = openPatiently(backup);
    if (old.state == Box::State::GOOD) {
        std::string served = fmt::format("zelkor: using the backup {}", folder_->pathOf(backup));
        // Even a box that is simply gone was the latest.
        Report& report = standing.report;
        report = {.loss = Loss::LATEST, .keptAs = box.keptAs, .isStuck = box.state == Box::State::STUCK};
        if (box.isUnread()) served += keepBesideBackup(file, report);
        for (const std::string& line : unread) printDiagnostic(line);
        printDiagnostic(served);
        return std::move(old.record);
    }
    if (old.state == Box::State::STUCK) tell(standing.told, stuck(*folder_, backup, old.error));
    if (old.isUnread()) unread.push_back(cantRead(*folder_, backup, old.error));
    if (!unread.empty()) {
        // Only one of them can have been set aside, or nothing would be left unread.
        const bool isStuck = box.state == Box::State::STUCK;
        standing.report = {.loss = Loss::UNREAD,
                           .keptAs = box.keptAs.empty() ? old.keptAs : box.keptAs,
                           .isBackupKept = box.keptAs.empty() && !old.keptAs.empty(),
                           .isStuck = isStuck};
        // A box that can't be moved aside has said that this game won't be saved.
        if (!isStuck) unread.back() += unsavedUntilRead(*folder_, file, box.isUnread(), old.isUnread());
    } else if (box.isLost() || old.isLost()) {
        const std::string& keptAs = box.keptAs.empty() ? old.keptAs : box.keptAs;
        standing.report = {.loss = Loss::ALL, .keptAs = keptAs, .isStuck = box.state == Box::State::STUCK};
    }
    for (const std::string& line : unread) printDiagnostic(line);
    return {};
}

// The record grows from the backup, so the box that could not be read is kept whole beside it, unread still, before
// any save could replace it.
std::string Storage::keepBesideBackup(const std::string& file, Report& report) {
    std::error_code error;
    if (const std::optional<std::string> aside = setAsidePatiently(file, error)) {
        report.keptAs = folder_->pathOf(*aside);
        return fmt::format(", and {} is kept as {}", folder_->pathOf(file), report.keptAs);
    }
    if (error == std::errc::no_such_file_or_directory) return {};
    report.isStuck = true;
    return fmt::format(", but {} can't be moved aside: {}{}", folder_->pathOf(file),
                       reasonOf(error, folder_->pathOf(file)), WONT_SAVE);
}

bool Storage::save(const std::string& name, const Record& record) {
    Standing& standing = standings_[name];
    standing.hasLastSaveFailed = true;
    // As its load said, nothing is written over what it could not read, and nothing is saved beside what it could not
    // move aside, even once the system would let it: the start has told the player that this game won't be saved.
    if (!standing.report.allowsSaves()) return false;
    if (const std::optional<std::string> failure = write(fileOf(name), encode(record), standing)) {
        tell(standing.told, *failure);
        return false;
    }
    standing.told.clear();
    standing.hasLastSaveFailed = false;
    return true;
}

const Storage::Standing& Storage::standingOf(const std::string& name) const {
    static const Standing NEVER_LOADED;
    const auto standing = standings_.find(name);
    return standing == standings_.end() ? NEVER_LOADED : standing->second;
}

const Storage::Report& Storage::report(const std::string& name) const {
    return standingOf(name).report;
}

bool Storage::isKept(const std::string& name) const {
    const Standing& standing = standingOf(name);
    return !standing.hasLastSaveFailed && standing.report.allowsSaves();
}

std::optional<std::string> Storage::write(const std::string& file, const std::string& text, Standing& standing) {
    // What load would refuse is not worth the old box that it would replace.
    if (text.size() > MAX_BOX_BYTES) return cantSave(*folder_, file, FileError::TOO_LARGE);

    const Box previous = openPatiently(file);
    if (previous.isUnread()) return cantSave(*folder_, file, previous.error);
    if (previous.state == Box::State::STUCK) return stuck(*folder_, file, previous.error);
    // The backup is only the box before this save, which was just read whole: the older one that it replaces is not
    // worth reading, and whatever stands there but a folder is simply written over. One that can't be kept stops
    // nothing.
    std::optional<Failure> backupFailure;
    if (previous.state == Box::State::GOOD)
        backupFailure = replaceFile(*folder_, backupOf(file), previous.text, *disk_);
    if (const std::optional<Failure> failure = replaceFile(*folder_, file, text, *disk_))
        return cantSave(*folder_, file, failure->error, failure->path);
    if (const std::error_code error = disk_->sync(*folder_, ".")) return cantSave(*folder_, file, error);
    if (previous.state == Box::State::GOOD) {
        if (!backupFailure) standing.isBackupFailureTold = false;
        if (backupFailure && !std::exchange(standing.isBackupFailureTold, true))
            printDiagnostic(cantKeepBackup(*folder_, file, *backupFailure));
    }
    return std::nullopt;
}

// What fails for a reason of the system may well be whole, and may read a moment later.
Storage::Box Storage::openPatiently(const std::string& file) {
    Box box = open(file);
    for (int tries = 1; box.isUnread() && disk_->mayTryAgain(box.error, tries); ++tries) box = open(file);
    return box;
}

// A move that the system failed for a moment is made again, as a read is, so that what the start says of it holds; one
// that found nothing to move is not.
std::optional<std::string> Storage::setAsidePatiently(const std::string& file, std::error_code& error) {
    std::optional<std::string> aside = setAside(*folder_, file, *disk_, error);
    for (int tries = 1; !aside && error != std::errc::no_such_file_or_directory && disk_->mayTryAgain(error, tries);
         ++tries)
        aside = setAside(*folder_, file, *disk_, error);
    return aside;
}

Storage::Box Storage::open(const std::string& file) {
    std::error_code error;
    const FileKind kind = kindAt(*folder_, file, *disk_, error);
    if (error) return {.state = Box::State::UNCHECKED, .error = error};
    if (kind == FileKind::NOTHING) return {};

    std::string text;
    error = kind == FileKind::PLAIN_FILE ? disk_->read(*folder_, file, MAX_BOX_BYTES, text)
                                         : make_error_code(FileError::NOT_A_PLAIN_FILE);
    if (isSystemFailure(error)) return {.state = Box::State::UNREAD, .error = error};
    std::optional<Record> record = error ? std::nullopt : decode(text);
    if (record) return {.state = Box::State::GOOD, .record = std::move(*record), .text = std::move(text)};
    if (!error) error = FileError::UNDECODABLE;

    const std::string why = error.message();
    const std::optional<std::string> aside = setAsidePatiently(file, error);
    if (!aside) return {.state = Box::State::STUCK, .error = error};
    printDiagnostic(fmt::format("zelkor: {} is unreadable ({}), and is kept as {}", folder_->pathOf(file), why,
                                folder_->pathOf(*aside)));
    return {.keptAs = folder_->pathOf(*aside)};
}

}  // namespace zelkor
