/*
 * Checks that a saved record outlives failing or killed disk operations, damaged files, things
 * planted in its way and folders that can't be used. FaultyDisk breaks one counted operation of a
 * save, FlakyDisk breaks calls by kind, name or file, and both leave the rest to the real Disk in
 * a scratch folder. Many tests save OLD and then NEW, so that the backup holds OLD and the box
 * NEW, spoil something, and load through a new Storage as the next launch would. They then compare
 * the record, the report, standard error and the files left behind.
 */
#include "platform/storage/storage.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numeric>
#include <set>

#include "platform/diagnostics.h"
#include "platform/error.h"
#include "platform/storage/scratchFolder.h"
#include "support/files.h"

namespace zelkor {
namespace {

using testing::HasSubstr;

// OLD and NEW differ in their keys as well as their values, so a mixture of the two equals
// neither. The quotes and the line break in the name have to be escaped on the way out and
// restored on the way in.
const Record OLD{{"level", 3.0}, {"name", std::string("a \"quoted\"\nname")}, {"sound", true}};
const Record NEW{{"level", 4.0}, {"share", 0.1}, {"sound", false}};

// A save over an existing box: three for the backup, three for the box, and the folder.
constexpr int OPERATIONS = 7;

// Fails, or ends the process, in the middle of one operation.
class FaultyDisk : public Disk {
public:
    // Counts from 0: with faultAt 2 the third operation is the one that fails. A number beyond the
    // last operation gives a disk that never fails.
    FaultyDisk(int faultAt, bool kills) : countdown_(faultAt), kills_(kills) {}

    std::error_code makeFolder(const Folder& folder, const std::string& name) override {
        return fault() ? FAULT : Disk::makeFolder(folder, name);
    }
    std::error_code write(const Folder& folder, const std::string& name, std::string_view content) override {
        // Half of the content reaches the file before the fault is due, so a failed or killed
        // write leaves a file cut short and not merely an absent one. Without a fault the whole
        // content is then written over it.
        if (const std::error_code error = Disk::write(folder, name, content.substr(0, content.size() / 2)))
            return error;
        return fault() ? FAULT : Disk::write(folder, name, content);
    }
    std::error_code sync(const Folder& folder, const std::string& name) override {
        return fault() ? FAULT : Disk::sync(folder, name);
    }
    std::error_code rename(const Folder& folder, const std::string& from, const std::string& to) override {
        // The fault comes before the real call, so a rename that fails has moved nothing.
        return fault() ? FAULT : Disk::rename(folder, from, to);
    }

private:
    inline static const std::error_code FAULT = std::make_error_code(std::errc::io_error);

    bool fault() {
        // The count is compared before it goes down, and runs on below zero afterwards, so the
        // fault strikes a single time and a second try gets through.
        if (countdown_-- != 0) return false;
        // Ends the process without destructors or clean-up, so drafts stay in the folder as they
        // would after a kill.
        if (kills_) _exit(1);
        return true;
    }

    int countdown_;
    bool kills_;
};

// Fails the calls that the test names, and every write, for as long as it says.
class FlakyDisk : public Disk {
public:
    // The kinds of call that can be made to fail whatever file they concern. SHORT_READ is apart
    // from READ because it reports success and yet delivers nothing.
    enum class Call { OPEN_FOLDER, LOOK, OPEN, MEASURE, READ, SHORT_READ, RENAME };
    // Shared between the test and the disk, which the storage owns, so that a test can change the
    // faults in the middle of a launch and read the counts afterwards.
    struct Faults {
        std::map<std::string, int> failingOpens;  // how many of the next opens at each name fail
        std::map<std::string, int> failingLooks;  // and looks
        std::set<ino_t> unreadable;               // files, not names, that no open reaches
        std::map<Call, int> failingCalls;         // how many of the next calls of each kind fail, whatever the file
        // Returned by the counted, named and unreadable faults. The two switches below bring fixed
        // errors of their own.
        std::error_code error = std::make_error_code(std::errc::io_error);
        bool writesFail = false;
        bool renamesFail = false;
        int opens = 0;
        std::chrono::milliseconds paused{};  // what the launch waited for, which the test does not
    };

    explicit FlakyDisk(std::shared_ptr<Faults> faults) : faults_(std::move(faults)) {}

    std::error_code openFolder(const std::string& path, FileHandle& folder) override {
        return fails(Call::OPEN_FOLDER) ? faults_->error : Disk::openFolder(path, folder);
    }
    std::error_code look(const Folder& folder, const std::string& name, struct stat& about) override {
        // A fault by kind is used up first and leaves the count for the name alone. A name that
        // was never given gets a count of 0, which means no fault.
        if (fails(Call::LOOK) || countDown(faults_->failingLooks[name])) return faults_->error;
        return Disk::look(folder, name, about);
    }
    std::error_code open(const Folder& folder, const std::string& name, FileHandle& file) override {
        // Counts each attempt, failed ones included, so that a test can tell how often an open was
        // tried again.
        ++faults_->opens;
        if (fails(Call::OPEN) || countDown(faults_->failingOpens[name]) || isUnreadable(folder, name))
            return faults_->error;
        return Disk::open(folder, name, file);
    }
    std::error_code measure(const FileHandle& file, struct stat& about) override {
        return fails(Call::MEASURE) ? faults_->error : Disk::measure(file, about);
    }
    std::error_code readSome(const FileHandle& file, std::span<char> into, std::size_t& count) override {
        if (fails(Call::READ)) return faults_->error;
        // An end of the file that comes before its end.
        if (fails(Call::SHORT_READ)) {
            // Reports success with no bytes, which normally marks the end of a file. The caller
            // can tell the difference only by the size that it measured.
            count = 0;
            return {};
        }
        return Disk::readSome(file, into, count);
    }
    std::error_code write(const Folder& folder, const std::string& name, std::string_view content) override {
        if (faults_->writesFail) return std::make_error_code(std::errc::read_only_file_system);
        return Disk::write(folder, name, content);
    }
    std::error_code rename(const Folder& folder, const std::string& from, const std::string& to) override {
        // A lasting refusal, unlike the counted RENAME fault, which returns the error that the
        // test has chosen.
        if (faults_->renamesFail) return std::make_error_code(std::errc::operation_not_permitted);
        if (fails(Call::RENAME)) return faults_->error;
        return Disk::rename(folder, from, to);
    }

protected:
    void pause(std::chrono::milliseconds length) override { faults_->paused += length; }

private:
    // With a count of 2 it answers true, true and then false for good; the count stops at 0 and
    // never goes below it.
    static bool countDown(int& failing) { return failing > 0 && failing-- > 0; }
    // Goes by the file's inode, so a file that is renamed aside stays unreadable under its new
    // name, and a new file at the old name can be read. A link is looked at itself, not its
    // target. If nothing stands there the answer is false, and the real open reports the absence.
    bool isUnreadable(const Folder& folder, const std::string& name) const {
        struct stat about {};
        return fstatat(folder.descriptor(), name.c_str(), &about, AT_SYMLINK_NOFOLLOW) == 0 &&
               faults_->unreadable.contains(about.st_ino);
    }
    bool fails(Call call) { return countDown(faults_->failingCalls[call]); }

    std::shared_ptr<Faults> faults_;
};

// For good, as far as a launch can tell.
constexpr int ALWAYS = 1'000'000;

// Returns bare file names, those of a backup or a draft included. They are sorted because a
// directory is listed in no particular order.
std::vector<std::string> setAsideIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".unreadable-") != std::string::npos)
            names.push_back(entry.path().filename());
    }
    std::ranges::sort(names);
    return names;
}

// Ends with 0 when one line told of the failed saves, however full the pipe at standard error became.
[[noreturn]] void failManySavesBesideAPipeThatIsNeverRead() {
    constexpr int SAVES = 1500;
    constexpr unsigned BOUND_S = 120;  // a game that waited for its standard error would wait here for ever
    std::array<int, 2> ends{};
    // Standard error becomes the write end of the pipe. The read end stays open in this process,
    // so a full pipe is what the writes meet, and not a broken one.
    if (pipe(ends.data()) != 0 || dup2(ends[1], STDERR_FILENO) < 0) _exit(3);
    close(ends[1]);
    // Called once the pipe is in place, so that it prepares the standard error that the prints
    // below will use.
    prepareStandardStreams();
    // The signal's default action ends the process, so a print that blocks shows up as a wrong
    // exit and does not hang the whole run.
    alarm(BOUND_S);
    // Nobody can make files in /proc, not even root, so each save here fails.
    Storage readOnly("/proc");
    readOnly.load("box");
    for (int save = 0; save < SAVES; ++save) readOnly.save("box", NEW);
    // Far more than the pipe holds.
    for (int line = 0; line < 10'000; ++line) printDiagnostic(std::string(100, 'x'));
    // With the read end set not to block, an empty pipe gives -1 at once, which the next lines
    // turn into an empty text.
    fcntl(ends[0], F_SETFL, O_NONBLOCK);
    std::string told(1 << 20, '\0');
    told.resize(std::max<ssize_t>(read(ends[0], told.data(), told.size()), 0));
    // The line about the save must be followed directly by the x's. A second complaint from the
    // other 1499 saves would stand between them and end the process with 2; 3 means that the pipe
    // could not be set up.
    _exit(told.starts_with("zelkor: can't save /proc/box.json: No such file or directory\nxxx") ? 0 : 2);
}

// Offers two storages over one scratch folder: one with the real disk, for preparing and checking,
// and one whose faults a test can switch on. What one has saved the other finds, but each
// remembers its own loads and complaints.
class StorageTest : public testing::Test {
protected:
    // Makes a new Storage for each save, so the fault is counted from that save's first operation
    // and nothing is known from an earlier load.
    bool saveWithFault(int faultAt, bool kills) {
        return Storage(folder.path(), std::make_unique<FaultyDisk>(faultAt, kills)).save("box", NEW);
    }

    void expectWholeBox(int faultAt) {
        // Only the last operation comes after the rename that puts the new box in place.
        EXPECT_EQ(storage.load("box"), faultAt == OPERATIONS - 1 ? NEW : OLD) << "operation " << faultAt;
        EXPECT_FALSE(std::filesystem::exists(path + ".unreadable-1"));
    }

    // The members are built in this order and destroyed in reverse: the folder must exist before
    // the storages that open it and outlast them, and the faults must exist before the flaky disk
    // takes its share of them.
    ScratchFolder folder;
    Storage storage{folder.path()};
    std::string path = folder.path() + "/box.json";
    std::shared_ptr<FlakyDisk::Faults> faults = std::make_shared<FlakyDisk::Faults>();
    Storage flaky{folder.path(), std::make_unique<FlakyDisk>(faults)};
};

TEST_F(StorageTest, KeepsEveryKindOfValueInAFolderThatItMakes) {
    Storage nested(folder.path() + "/a/b");
    // Making the storage has made both missing folders; a box that was never saved loads as an
    // empty record and is no error.
    EXPECT_TRUE(nested.load("box").empty());
    Record record = OLD;
    // JSON has no way to write a NaN, so the key is left out and the rest of the record is saved.
    // What comes back is OLD without it.
    record["broken"] = NAN;
    ASSERT_TRUE(nested.save("box", record));
    EXPECT_EQ(nested.load("box"), OLD);
    // A slash at the end of the folder does not become a double slash in the path.
    EXPECT_EQ(Storage(folder.path() + "/").folder().pathOf("box.json"), path) << "as the lines name it";
}

// Whichever of the box's files failed, the line names the box, which is the file that the player knows; a backup that
// can't be kept is only told, as the box saves all the same. No draft is left behind to fill the disk.
TEST_F(StorageTest, AFailureAtAnyOperationIsReportedAndLeavesTheBoxWholeWithNoDraft) {
    const std::string backup = path + ".bak";
    const std::string ofBackup = "zelkor: can't keep the backup " + backup + ": ";
    const std::string ofBox = "zelkor: can't save " + path + ": Input/output error\n";
    struct Case {
        std::string told;
        Record box;
    };
    // The backup's draft is written, synced and renamed, then the box's, then the folder is synced.
    const Case cases[OPERATIONS] = {
        {ofBackup + backup + ".tmp: Input/output error\n", NEW},
        {ofBackup + backup + ".tmp: Input/output error\n", NEW},
        {ofBackup + "Input/output error\n", NEW},
        {ofBox, OLD},
        {ofBox, OLD},
        {ofBox, OLD},
        {ofBox, NEW},  // it came after the rename that put the new box in place
    };
    for (int faultAt = 0; faultAt < OPERATIONS; ++faultAt) {
        SCOPED_TRACE(fmt::format("operation {}", faultAt));
        ASSERT_TRUE(storage.save("box", OLD));
        // In the first round there is no backup yet, so this is empty, and the comparison below
        // then demands that the failed save has made none.
        const std::optional<std::string> backupBefore = readFile(backup);
        testing::internal::CaptureStderr();
        // The save answers true just where the complaint is about the backup. A failure to sync
        // the folder counts as a failed save, although the new box is already in place and is what
        // loads.
        EXPECT_EQ(saveWithFault(faultAt, false), cases[faultAt].told.starts_with(ofBackup));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), cases[faultAt].told);
        EXPECT_EQ(storage.load("box"), cases[faultAt].box);
        if (cases[faultAt].told.starts_with(ofBackup)) {
            EXPECT_EQ(readFile(backup), backupBefore) << "left as it was";
        }
        EXPECT_FALSE(standsAt(path + ".tmp"));
        EXPECT_FALSE(standsAt(backup + ".tmp"));
        EXPECT_THAT(setAsideIn(folder.path()), testing::IsEmpty());
    }
    // Operations 0 to 6 take the countdown from 7 down to 0 without a fault, so this save
    // succeeds. One more operation at its end would meet the fault and return false.
    EXPECT_TRUE(saveWithFault(OPERATIONS, false)) << "a save has more operations than were tried";
}

TEST_F(StorageTest, BeingKilledAtAnyOperationLeavesAWholeBox) {
    for (int faultAt = 0; faultAt < OPERATIONS; ++faultAt) {
        // Whatever the last killed process left behind, such as half a draft, is still in the
        // folder, and this save has to succeed in spite of it.
        ASSERT_TRUE(storage.save("box", OLD));
        // The save runs in a child process, which the fault ends with code 1; the parent then
        // looks at the files that the child left.
        EXPECT_EXIT(saveWithFault(faultAt, true), testing::ExitedWithCode(1), "");
        expectWholeBox(faultAt);
    }
}

TEST_F(StorageTest, AnUnreadableBoxIsSetAsideAndItsBackupUsed) {
    int number = 0;
    // An empty file, JSON that is cut short, JSON that is no object, and an object with a value
    // that no record can hold: each one must count as damage.
    for (const std::string garbage : {"", "{\"level\": 4", "[1]", "{\"level\": {}}"}) {
        storage.save("box", OLD);
        // The second save turns the first into the backup, so OLD is what is left once the box is
        // damaged.
        storage.save("box", NEW);
        writeFile(path, garbage);

        testing::internal::CaptureStderr();
        EXPECT_EQ(storage.load("box"), OLD);
        // Files set aside in earlier rounds stay in the folder, so each round takes the next
        // number, from 1 to 4.
        const std::string kept = path + ".unreadable-" + std::to_string(++number);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "zelkor: " + path + " is unreadable (can't be decoded), and " + "is kept as " + kept +
                      "\nzelkor: using the backup " + path + ".bak\n");
        EXPECT_EQ(readFile(kept), garbage);
        EXPECT_EQ(storage.report("box").loss, Storage::Loss::LATEST);
        EXPECT_EQ(storage.report("box").keptAs, kept);
        // The box has been moved away by now, and with just the backup there the loss is still
        // reported, as no save has put a box back.
        EXPECT_EQ(storage.load("box"), OLD) << "on the next launch too";
        EXPECT_EQ(storage.report("box").loss, Storage::Loss::LATEST) << "which no save has made anew";
    }
    // With no backup to go on from, the box begins anew, and what was in it is kept.
    writeFile(path, "garbage");
    std::filesystem::remove(path + ".bak");
    testing::internal::CaptureStderr();
    EXPECT_TRUE(storage.load("box").empty());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(storage.report("box").loss, Storage::Loss::ALL);
    EXPECT_EQ(storage.report("box").keptAs, path + ".unreadable-" + std::to_string(++number));
    EXPECT_TRUE(storage.save("box", NEW));
    EXPECT_TRUE(storage.isKept("box"));
}

TEST_F(StorageTest, ASaveNeverOverwritesAnUnreadableBox) {
    writeFile(path, "precious");
    // Every rename is refused, the one that would set the box aside among them. As the box can't
    // be moved, the save must fail and not replace it.
    faults->renamesFail = true;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(flaky.save("box", NEW)) << "setting it aside was refused";
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(readFile(path), "precious");
    // Here operation 0 is the rename that sets the box aside. It fails with an I/O error and is
    // tried again, and since the fault strikes once, the second try works.
    EXPECT_TRUE(saveWithFault(0, false)) << "setting it aside failed for a moment, and was done again";
    EXPECT_EQ(readFile(path + ".unreadable-1"), "precious");
}

// Whatever is found in the folder, a save lands, the last good box is what loads, and nothing outside changes. What
// stood at the box, or a folder anywhere, is kept; the old backup is only written over.
TEST_F(StorageTest, WhatStandsInTheWayIsSetAsideAndNeverWrittenThrough) {
    const std::string outside = folder.path() + "/outside";
    const std::string target = outside + "/target.json";
    // Growing the file leaves a hole after the first byte, so it claims its size without filling
    // the disk. A load that trusted the size and read it all would run out of memory or time.
    const auto huge = [](const std::string& file, std::uintmax_t size) {
        writeFile(file, "{");
        std::filesystem::resize_file(file, size);
    };
    // Well-formed JSON whose quotes and braces put it 13 bytes over the bound, so its size is the
    // one thing that can rule it out.
    const auto tooLarge = [](const std::string& file) {
        writeFile(file, "{\"level\": \"" + std::string(Storage::MAX_BOX_BYTES, 'x') + "\"}");
    };
    // The folder is not empty, so a rename can't replace it: it has to be moved out of the way
    // with what it holds.
    const auto aFolder = [](const std::string& place) {
        std::filesystem::create_directories(place + "/inside");
        writeFile(place + "/inside/kept", "kept");
    };
    const auto aLink = [&target](const std::string& place) { std::filesystem::create_symlink(target, place); };
    // A plain open of a pipe waits for somebody at the other end, so a load or save that opened it
    // carelessly would never return.
    const auto aPipe = [](const std::string& place) { ASSERT_EQ(mkfifo(place.c_str(), 0600), 0); };
    struct Case {
        std::string what;
        std::string place;  // beside the box's path
        std::function<void(const std::string&)> plant;
        bool isKept = false;
    };
    const std::uintmax_t GIGABYTES_200 = 200ULL << 30;
    const Case cases[] = {
        {"a sparse box of 200 GB", "", [&huge, GIGABYTES_200](const std::string& file) { huge(file, GIGABYTES_200); },
         true},
        {"a backup of 200 GB", ".bak", [&huge, GIGABYTES_200](const std::string& file) { huge(file, GIGABYTES_200); }},
        {"a box just over the bound", "", tooLarge, true},
        {"a backup just over the bound", ".bak", tooLarge},
        {"a folder at the box", "", aFolder, true},
        {"a folder at the backup", ".bak", aFolder, true},
        {"a folder at the draft", ".tmp", aFolder, true},
        {"a folder at the backup's draft", ".bak.tmp", aFolder, true},
        {"a pipe at the box", "", aPipe, true},
        {"a pipe at the backup", ".bak", aPipe},
        {"a pipe at the draft", ".tmp", aPipe},
        {"a link at the box", "", aLink, true},
        {"a link at the backup", ".bak", aLink},
        {"a link at the draft", ".tmp", aLink},
        {"a link at the backup's draft", ".bak.tmp", aLink},
        {"a link at the draft to nothing yet", ".tmp",
         [&outside](const std::string& place) { std::filesystem::create_symlink(outside + "/new", place); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // The folder itself stays, as the storage holds it.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) std::filesystem::remove_all(entry);
        std::filesystem::create_directories(outside);
        writeFile(target, R"({"level": 99})");
        ASSERT_TRUE(storage.save("box", OLD));
        // Both the box and its backup now hold OLD, so whichever of them the plant replaces, the
        // other still answers the load with the same record.
        ASSERT_TRUE(storage.save("box", OLD));
        // Makes room for the plant. For a draft there is nothing to remove, which is no error.
        std::filesystem::remove(path + test.place);
        test.plant(path + test.place);

        // A new storage that knows nothing of the two saves, as after a restart of the game.
        Storage launch(folder.path());
        testing::internal::CaptureStderr();
        EXPECT_EQ(launch.load("box"), OLD);
        EXPECT_TRUE(launch.save("box", NEW));
        const std::string complaints = testing::internal::GetCapturedStderr();
        EXPECT_EQ(launch.load("box"), NEW);
        EXPECT_TRUE(isPlainFile(path));
        EXPECT_TRUE(isPlainFile(path + ".bak"));
        EXPECT_FALSE(standsAt(path + ".tmp"));
        // A write that followed a planted link would have landed in this file.
        EXPECT_EQ(readFile(target), R"({"level": 99})");
        // The target is still alone outside, so nothing was made through the link that led to a
        // file not there yet.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside), {}), 1);
        EXPECT_EQ(setAsideIn(folder.path()),
                  test.isKept ? std::vector{"box.json" + test.place + ".unreadable-1"} : std::vector<std::string>{});
        // Something is said exactly when something was set aside; whatever is merely written over
        // goes without a line.
        EXPECT_EQ(complaints.empty(), !test.isKept);
    }
}

TEST_F(StorageTest, AFailureThatRepeatsIsToldOnceUntilTheBoxSavesAgain) {
    Storage readOnly("/proc");
    EXPECT_TRUE(readOnly.load("box").empty());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(readOnly.save("box", NEW));
    EXPECT_FALSE(readOnly.save("box", OLD));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "zelkor: can't save /proc/box.json: No such file or directory\n");

    testing::internal::CaptureStderr();
    // The first failure is told and the second is not. The save that works clears the memory of
    // it, so the fourth is told again and the fifth is not, which makes two lines.
    for (const bool writes : {false, false, true, false, false}) {
        faults->writesFail = !writes;
        EXPECT_EQ(flaky.save("box", NEW), writes);
    }
    const std::string line = "zelkor: can't save " + path + ": Read-only file system\n";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), line + line);
}

// A call that fails once as the game starts, or as it saves, is tried again: the launch plays on the newest record,
// saves, and nothing is set aside.
TEST_F(StorageTest, ACallThatFailsOnceIsTriedAgain) {
    using enum FlakyDisk::Call;
    const Record PLAYED{{"level", 5.0}, {"sound", true}};
    struct Case {
        const char* what;
        FlakyDisk::Call call;
        std::errc reason;
    };
    constexpr Case CASES[] = {
        {"open", OPEN, std::errc::io_error},
        {"open", OPEN, std::errc::too_many_files_open},
        {"open", OPEN, std::errc::too_many_files_open_in_system},
        {"open", OPEN, std::errc::interrupted},
        {"open", OPEN, static_cast<std::errc>(ESTALE)},
        {"read", READ, std::errc::io_error},
        {"fstat", MEASURE, std::errc::io_error},
        {"fstatat", LOOK, std::errc::io_error},
        {"a read cut short", SHORT_READ, {}},
    };
    for (const Case& test : CASES) {
        SCOPED_TRACE(fmt::format("{}: {}", test.what, std::make_error_code(test.reason).message()));
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) std::filesystem::remove_all(entry);
        ASSERT_TRUE(storage.save("box", OLD));
        ASSERT_TRUE(storage.save("box", NEW));
        auto once = std::make_shared<FlakyDisk::Faults>();
        // One fault for the load, and after that has been used up another for the save, as each of
        // them has to get over it.
        once->failingCalls[test.call] = 1;
        once->error = std::make_error_code(test.reason);

        Storage launch(folder.path(), std::make_unique<FlakyDisk>(once));
        testing::internal::CaptureStderr();
        // NEW is in the box and OLD in the backup, so a load that gave up after the first failure
        // and turned to the backup would return the wrong record.
        EXPECT_EQ(launch.load("box"), NEW);
        EXPECT_EQ(launch.report("box").loss, Storage::Loss::NONE);
        // A count of 0 shows that the fault really struck; without this check a load that never
        // made the call would pass as well.
        EXPECT_EQ(once->failingCalls[test.call], 0) << "the call was never made at load";
        once->failingCalls[test.call] = 1;
        EXPECT_TRUE(launch.save("box", PLAYED));
        EXPECT_EQ(once->failingCalls[test.call], 0) << "the call was never made at the save";
        EXPECT_TRUE(launch.isKept("box"));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        // Reads with the real disk and from a new storage, so the record must be in the file and
        // not just in the launch's memory.
        EXPECT_EQ(Storage(folder.path()).load("box"), PLAYED);
        EXPECT_THAT(setAsideIn(folder.path()), testing::IsEmpty());
    }
}

// What a launch can't read however it tries, or can't move aside, none of its saves replaces or copies over, even
// once the system would let it, and the next launch finds it whole.
TEST_F(StorageTest, WhatCouldNotBeReadIsNeverSavedOver) {
    const Record PLAYED{{"level", 5.0}, {"sound", true}};
    const std::error_code IO = std::make_error_code(std::errc::io_error);
    const std::error_code DENIED = std::make_error_code(std::errc::permission_denied);
    const std::string backup = path + ".bak";
    const auto cantRead = [](const std::string& file, const std::string& reason) {
        return "zelkor: can't read " + file + ": " + reason;
    };
    // One launch: the faults it meets, what stands at the box, and what its load, its saves and
    // the launch after it must make of that. Fields that a case leaves out mean no fault, an empty
    // record, no file set aside and refused saves.
    struct Case {
        std::string what;
        std::vector<std::string> failing;  // files that no open reaches
        std::error_code reason;
        bool hasBackup = true;
        bool cutShort = false;         // every read of any file ends too soon
        bool renamesFail = false;      // as for another's file in a folder that is everyone's
        bool renameFailsOnce = false;  // for a moment, for the reason
        bool comesBack = false;        // every move fails for the reason through the load, then all is well again
        std::string damaged;           // what stands at the box in place of a record
        Record playedOn;
        Storage::Loss loss;
        std::string keptAs;
        std::string toldByLoad;
        bool saves = false;
        Record nextLaunch;
    };
    const std::string neither = "; " + path + " won't be saved until they can be read\n";
    const std::string kept = path + ".unreadable-1";
    const std::string served = "zelkor: using the backup " + backup;
    const std::string wontSave = "; this game won't be saved\n";
    // The cases follow one rule. Saving goes on once a record has been loaded from the backup and
    // the box has been moved aside under a new name. If neither file gave a record because one
    // could not be read, or if the box could not be moved, every save of this launch is refused
    // and the files stay as they are for the next.
    const Case cases[] = {
        {.what = "box and backup",
         .failing = {"box.json", "box.json.bak"},
         .reason = IO,
         .loss = Storage::Loss::UNREAD,
         .toldByLoad = cantRead(path, "Input/output error") + "\n" + cantRead(backup, "Input/output error") + neither,
         .nextLaunch = NEW},
        {.what = "box and backup, another user's",
         .failing = {"box.json", "box.json.bak"},
         .reason = DENIED,
         .loss = Storage::Loss::UNREAD,
         .toldByLoad = cantRead(path, "Permission denied") + "\n" + cantRead(backup, "Permission denied") + neither,
         .nextLaunch = NEW},
        {.what = "the box, with no backup",
         .failing = {"box.json"},
         .reason = IO,
         .hasBackup = false,
         .loss = Storage::Loss::UNREAD,
         .toldByLoad = cantRead(path, "Input/output error") + "; " + path + " won't be saved until it can be read\n",
         .nextLaunch = NEW},
        {.what = "the box, while the backup serves",
         .failing = {"box.json"},
         .reason = IO,
         .playedOn = OLD,
         .loss = Storage::Loss::LATEST,
         .keptAs = kept,
         .toldByLoad =
             cantRead(path, "Input/output error") + "\n" + served + ", and " + path + " is kept as " + kept + "\n",
         .saves = true,
         .nextLaunch = PLAYED},
        {.what = "the box, while the backup serves, and it can't be moved",
         .failing = {"box.json"},
         .reason = IO,
         .renamesFail = true,
         .playedOn = OLD,
         .loss = Storage::Loss::LATEST,
         .toldByLoad = cantRead(path, "Input/output error") + "\n" + served + ", but " + path +
                       " can't be moved aside: Operation not permitted" + wontSave,
         .nextLaunch = NEW},
        // The start has said that this game won't be saved, and that holds when the system lets it be after all.
        {.what = "the box, while the backup serves, its move failing through the load",
         .failing = {"box.json"},
         .reason = IO,
         .comesBack = true,
         .playedOn = OLD,
         .loss = Storage::Loss::LATEST,
         .toldByLoad = cantRead(path, "Input/output error") + "\n" + served + ", but " + path +
                       " can't be moved aside: Input/output error" + wontSave,
         .nextLaunch = NEW},
        {.what = "the box damaged, while the backup serves, its move failing through the load",
         .reason = IO,
         .comesBack = true,
         .damaged = "{\"level\": 4",
         .playedOn = OLD,
         .loss = Storage::Loss::LATEST,
         .toldByLoad = "zelkor: " + path + " can't be read as a record, and can't be moved aside: Input/output error" +
                       wontSave + served + "\n",
         .nextLaunch = OLD},
        {.what = "the box damaged, with no backup, its move failing through the load",
         .reason = IO,
         .hasBackup = false,
         .comesBack = true,
         .damaged = "{\"level\": 4",
         .loss = Storage::Loss::ALL,
         .toldByLoad =
             "zelkor: " + path + " can't be read as a record, and can't be moved aside: Input/output error" + wontSave,
         .nextLaunch = {}},
        {.what = "the box, while the backup serves, and its move fails for a moment",
         .failing = {"box.json"},
         .reason = IO,
         .renameFailsOnce = true,
         .playedOn = OLD,
         .loss = Storage::Loss::LATEST,
         .keptAs = kept,
         .toldByLoad =
             cantRead(path, "Input/output error") + "\n" + served + ", and " + path + " is kept as " + kept + "\n",
         .saves = true,
         .nextLaunch = PLAYED},
        {.what = "the box damaged, while the backup serves, and its move fails for a moment",
         .reason = IO,
         .renameFailsOnce = true,
         .damaged = "{\"level\": 4",
         .playedOn = OLD,
         .loss = Storage::Loss::LATEST,
         .keptAs = kept,
         .toldByLoad =
             "zelkor: " + path + " is unreadable (can't be decoded), and is kept as " + kept + "\n" + served + "\n",
         .saves = true,
         .nextLaunch = PLAYED},
        {.what = "the backup, while the box is damaged",
         .failing = {"box.json.bak"},
         .reason = IO,
         .damaged = "{\"level\": 4",
         .loss = Storage::Loss::UNREAD,
         .keptAs = kept,
         .toldByLoad = "zelkor: " + path + " is unreadable (can't be decoded), and is kept as " + kept + "\n" +
                       cantRead(backup, "Input/output error") + "; " + path + " won't be saved until " + backup +
                       " can be read\n",
         .nextLaunch = OLD},
        {.what = "the backup, while the box is damaged and can't be moved",
         .failing = {"box.json.bak"},
         .reason = IO,
         .renamesFail = true,
         .damaged = "{\"level\": 4",
         .loss = Storage::Loss::UNREAD,
         .toldByLoad = "zelkor: " + path +
                       " can't be read as a record, and can't be moved aside: Operation not permitted" + wontSave +
                       cantRead(backup, "Input/output error") + "\n",
         .nextLaunch = OLD},
        {.what = "every read cut short, which says nothing of the files",
         .cutShort = true,
         .loss = Storage::Loss::UNREAD,
         .toldByLoad = cantRead(path, "the system gave less of it than it measured") + "\n" +
                       cantRead(backup, "the system gave less of it than it measured") + neither,
         .nextLaunch = NEW},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) std::filesystem::remove_all(entry);
        ASSERT_TRUE(storage.save("box", OLD));
        // The box now holds NEW and the backup OLD, so the record that a load returns tells which
        // of the two it came from.
        ASSERT_TRUE(storage.save("box", NEW));
        if (!test.hasBackup) std::filesystem::remove(backup);
        std::vector<std::string> unread;
        auto launchFaults = std::make_shared<FlakyDisk::Faults>();
        launchFaults->error = test.reason;
        for (const std::string& file : test.failing) {
            struct stat about {};
            ASSERT_EQ(stat((folder.path() + "/" + file).c_str(), &about), 0);
            // Marked by inode before the launch begins, so the file stays unreadable even after
            // the launch has renamed it.
            launchFaults->unreadable.insert(about.st_ino);
            // What the launch can't read is remembered here, and must still be found somewhere in
            // the folder at the end.
            unread.push_back(*readFile(folder.path() + "/" + file));
        }
        // No file is named in this case, as every read is cut short, so both texts are noted here.
        if (test.cutShort) unread = {*readFile(path), *readFile(backup)};
        if (test.cutShort) launchFaults->failingCalls[FlakyDisk::Call::SHORT_READ] = ALWAYS;
        if (test.renameFailsOnce) launchFaults->failingCalls[FlakyDisk::Call::RENAME] = 1;
        // More failures than any number of tries uses up, until the faults are cleared after the
        // load.
        if (test.comesBack) launchFaults->failingCalls[FlakyDisk::Call::RENAME] = ALWAYS;
        launchFaults->renamesFail = test.renamesFail;
        if (!test.damaged.empty()) {
            writeFile(path, test.damaged);
            // Damaged text has to be kept as well: somebody may yet repair it by hand.
            unread.push_back(test.damaged);
        }

        Storage launch(folder.path(), std::make_unique<FlakyDisk>(launchFaults));
        testing::internal::CaptureStderr();
        EXPECT_EQ(launch.load("box"), test.playedOn);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), test.toldByLoad);
        EXPECT_EQ(launch.report("box").loss, test.loss);
        EXPECT_EQ(launch.report("box").keptAs, test.keptAs);
        EXPECT_EQ(launch.report("box").isStuck, test.renamesFail || test.comesBack);
        // From here on the disk works again, but the load has already said that this game won't be
        // saved, so the saves below must still be refused.
        if (test.comesBack) {
            launchFaults->failingCalls.clear();
            launchFaults->unreadable.clear();
        }
        // Taken after the load and not before it, as the load may itself have moved the box aside.
        const std::optional<std::string> boxBefore = readFile(path), backupBefore = readFile(backup);
        testing::internal::CaptureStderr();
        // Several saves in a row, as a refusal must not wear off and must not be told again.
        for (int save = 0; save < 3; ++save) EXPECT_EQ(launch.save("box", PLAYED), test.saves);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "told by the load, if at all";
        EXPECT_EQ(launch.isKept("box"), test.saves);
        EXPECT_EQ(setAsideIn(folder.path()).size(), test.keptAs.empty() ? 0U : 1U);
        if (!test.saves) {
            EXPECT_EQ(readFile(path), boxBefore) << "saved over";
            EXPECT_EQ(readFile(backup), backupBefore) << "saved over";
        }
        // The other box needs working renames for its own save. Even with them the first box stays
        // refused, as the refusal belongs to one box and not to the whole storage.
        launchFaults->renamesFail = false;
        launch.load("other");
        EXPECT_TRUE(launch.save("other", PLAYED));
        EXPECT_TRUE(launch.isKept("other")) << "each box for itself";
        EXPECT_EQ(launch.isKept("box"), test.saves);

        // A new storage with the real disk stands for a launch after the trouble has passed, and
        // finds whatever this one left.
        EXPECT_EQ(Storage(folder.path()).load("box"), test.nextLaunch);
        for (const std::string& text : unread) {
            // Looks through all the files, since the text may still be in its place or under a
            // name that it was set aside under.
            EXPECT_TRUE(std::ranges::any_of(std::filesystem::directory_iterator(folder.path()),
                                            [&text](const auto& entry) { return readFile(entry.path()) == text; }))
                << "lost: " << text;
        }
    }
}

// The backup is the box before the last save, which that save has just read whole: an older one that can't be read
// is written over, and only a folder, which no rename replaces, is set aside.
TEST_F(StorageTest, ABackupThatCanNeverBeReadIsWrittenOverAndNothingFillsTheFolder) {
    ASSERT_TRUE(storage.save("box", OLD));
    auto faults = std::make_shared<FlakyDisk::Faults>();
    // The fault goes by name, so even a backup that this launch has just written can't be opened.
    faults->failingOpens["box.json.bak"] = ALWAYS;
    faults->error = std::make_error_code(std::errc::permission_denied);
    Storage launch(folder.path(), std::make_unique<FlakyDisk>(faults));
    testing::internal::CaptureStderr();
    EXPECT_EQ(launch.load("box"), OLD);
    Record record = OLD;
    for (int save = 1; save <= 200; ++save) {
        // The new backup must be these bytes exactly. They come from the box, which can be read,
        // so the save has no need of the old backup.
        const std::string before = *readFile(path);
        record["level"] = double(save);
        ASSERT_TRUE(launch.save("box", record)) << "save " << save;
        EXPECT_EQ(readFile(path + ".bak"), before);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // If each save set the old backup aside, there would be 200 files here.
    EXPECT_THAT(setAsideIn(folder.path()), testing::IsEmpty());
    EXPECT_TRUE(launch.isKept("box"));
}

// A backup that can't even be looked at never stops the box's own save: the box saves, the backup is left as it was,
// and the line names it, once until a backup is kept again.
TEST_F(StorageTest, ABackupThatCanNotBeKeptStopsNoSave) {
    ASSERT_TRUE(storage.save("box", OLD));
    ASSERT_TRUE(storage.save("box", OLD));
    const std::optional<std::string> before = readFile(path + ".bak");
    const std::string told = "zelkor: can't keep the backup " + path + ".bak: Input/output error\n";
    testing::internal::CaptureStderr();
    EXPECT_EQ(flaky.load("box"), OLD);
    // Set after the load, so that just the saves meet it. The name's count outlasts every retry
    // that three saves can make.
    faults->failingLooks["box.json.bak"] = ALWAYS;
    for (int save = 0; save < 3; ++save) EXPECT_TRUE(flaky.save("box", NEW));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), told);
    EXPECT_TRUE(flaky.isKept("box"));
    EXPECT_EQ(Storage(folder.path()).load("box"), NEW);
    EXPECT_EQ(readFile(path + ".bak"), before);

    faults->failingLooks.clear();
    testing::internal::CaptureStderr();
    // The box as the next save finds it, which holds NEW; once the fault is gone this is what the
    // backup must become.
    const std::optional<std::string> latest = readFile(path);
    EXPECT_TRUE(flaky.save("box", OLD));
    EXPECT_EQ(readFile(path + ".bak"), latest);
    faults->failingLooks["box.json.bak"] = ALWAYS;
    EXPECT_TRUE(flaky.save("box", NEW));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), told) << "told again, as one was kept meanwhile";
}

// A data folder that fails to open for a moment is opened again; one that refuses the player is not.
TEST_F(StorageTest, AFolderThatFailsToOpenOnceIsOpenedAgain) {
    ASSERT_TRUE(storage.save("box", OLD));
    faults->failingCalls[FlakyDisk::Call::OPEN_FOLDER] = 1;
    EXPECT_EQ(Storage(folder.path(), std::make_unique<FlakyDisk>(faults)).load("box"), OLD);
    EXPECT_EQ(faults->failingCalls[FlakyDisk::Call::OPEN_FOLDER], 0);

    // Two failures are ready but a refusal is not tried again, so one of them must be left over at
    // the end.
    faults->failingCalls[FlakyDisk::Call::OPEN_FOLDER] = 2;
    faults->error = std::make_error_code(std::errc::permission_denied);
    EXPECT_THAT([this] { Storage(folder.path(), std::make_unique<FlakyDisk>(faults)); },
                testing::ThrowsMessage<Error>("can't use " + folder.path() + ": Permission denied"));
    EXPECT_EQ(faults->failingCalls[FlakyDisk::Call::OPEN_FOLDER], 1) << "opened only once";
}

// A refusal is the file's own state, and is not tried again. What the system fails for good is, but all the pauses
// of one launch, however many files fail, take no longer than its patience.
TEST_F(StorageTest, ALaunchWaitsForTheSystemNoLongerThanItsPatience) {
    constexpr int BOXES = 4;
    for (int box = 0; box < BOXES; ++box) {
        ASSERT_TRUE(storage.save(fmt::format("box{}", box), OLD));
        // The second save gives each box its backup, which makes eight files that the launch will
        // try to open.
        ASSERT_TRUE(storage.save(fmt::format("box{}", box), OLD));
    }
    struct Case {
        std::errc reason;
        int opens;  // of the boxes and their backups
        std::chrono::milliseconds paused;
    };
    // A refusal costs one open for each file: 2 * 4 = 8, with no pause. An I/O error costs two for
    // each file, 16, and one more for each pause that fits into the patience. The total paused
    // equals the patience once and not once for each box, as all files draw on the same allowance.
    for (const Case& test :
         {Case{std::errc::permission_denied, 2 * BOXES, {}}, Case{std::errc::operation_not_permitted, 2 * BOXES, {}},
          Case{std::errc::io_error, 2 * BOXES * 2 + int(Disk::PATIENCE / Disk::RETRY_PAUSE), Disk::PATIENCE}}) {
        SCOPED_TRACE(std::make_error_code(test.reason).message());
        auto always = std::make_shared<FlakyDisk::Faults>();
        always->failingCalls[FlakyDisk::Call::OPEN] = ALWAYS;
        always->error = std::make_error_code(test.reason);
        Storage launch(folder.path(), std::make_unique<FlakyDisk>(always));
        testing::internal::CaptureStderr();
        for (int box = 0; box < BOXES; ++box) {
            EXPECT_TRUE(launch.load(fmt::format("box{}", box)).empty());
            // Nothing could be read from the box or its backup, so the save is refused as well.
            EXPECT_FALSE(launch.save(fmt::format("box{}", box), NEW));
        }
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(always->opens, test.opens);
        EXPECT_EQ(always->paused, test.paused);
    }
}

// The highest number is the newest, and none is taken twice in a launch, even once what had it was moved away; at the
// bound, the line says which files to move.
TEST_F(StorageTest, WhatIsSetAsideIsNumberedByAge) {
    // The highest number in use for the box is 5, so the next is 6. The gap below it is not
    // filled, the name ending in x holds no number, and the 9 belongs to the backup, which is
    // counted apart from the box.
    writeFile(path + ".unreadable-2", "old");
    writeFile(path + ".unreadable-5", "older still");
    writeFile(path + ".unreadable-x", "not one of ours");
    writeFile(path + ".bak.unreadable-9", "the backup's");
    Storage launch(folder.path());
    testing::internal::CaptureStderr();
    for (const char* damaged : {"first", "second", "third"}) {
        writeFile(path, damaged);
        EXPECT_TRUE(launch.load("box").empty());
    }
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(readFile(path + ".unreadable-6"), "first");
    EXPECT_EQ(readFile(path + ".unreadable-8"), "third");
    // The highest number in the folder is 7 again, but this launch has already given out 8 and
    // goes on to 9.
    std::filesystem::remove(path + ".unreadable-8");
    writeFile(path, "fourth");
    EXPECT_TRUE(launch.load("box").empty());
    EXPECT_EQ(readFile(path + ".unreadable-9"), "fourth");
    EXPECT_FALSE(standsAt(path + ".unreadable-8")) << "a number taken again";

    // A number that was never given counts for nothing.
    writeFile(path + ".unreadable-99999999999", "a stranger");
    writeFile(path, "fifth");
    // A new storage has to work out the number from the folder alone: 9 is the highest that
    // counts, so this one is 10.
    EXPECT_TRUE(Storage(folder.path()).load("box").empty());
    EXPECT_EQ(readFile(path + ".unreadable-10"), "fifth");

    // At the bound, the line says which files to move.
    std::vector<int> thousand(MAX_SET_ASIDE);
    std::iota(thousand.begin(), thousand.end(), 1);
    struct Bound {
        std::vector<int> numbers;
        std::string reason;
    };
    // Two separate limits: a single file with the highest number leaves none above it, and a
    // folder with the full count of files takes no more, although higher numbers are free.
    for (const auto& [numbers, reason] : {Bound{{MAX_ASIDE_NUMBER}, "no higher number is left to set it aside under"},
                                          Bound{thousand, "too many files are set aside already"}}) {
        SCOPED_TRACE(reason);
        // Clears what the earlier rounds and checks set aside, so that each limit is met by
        // itself.
        for (const std::string& aside : setAsideIn(folder.path())) std::filesystem::remove(folder.path() + "/" + aside);
        for (const int number : numbers) writeFile(fmt::format("{}.unreadable-{}", path, number), "");
        writeFile(path, "sixth");
        testing::internal::CaptureStderr();
        Storage launch(folder.path());
        EXPECT_TRUE(launch.load("box").empty());
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "zelkor: " + path + " can't be read as a record, and can't be moved aside: " + reason +
                      ": move the files " + path + ".unreadable-* out of the folder; this game won't be saved\n");
        EXPECT_EQ(readFile(path), "sixth");
        EXPECT_TRUE(launch.report("box").isStuck);
    }
}

// However many saves fail, and however many lines are printed, a standard error that nobody reads holds nothing up.
TEST_F(StorageTest, ManySavesFailingBesideAStandardErrorThatIsNeverReadAreToldOnceAndNeverWait) {
    // Runs in a process of its own, as it replaces standard error and may be ended by its alarm.
    EXPECT_EXIT(failManySavesBesideAPipeThatIsNeverRead(), testing::ExitedWithCode(0), "");
}

TEST_F(StorageTest, AFolderThatCannotBeUsedIsAnErrorThatSaysWhy) {
    const std::string loop = folder.path() + "/loop";
    // A link to itself, which can never be resolved.
    std::filesystem::create_symlink(loop, loop);
    const std::string dangling = folder.path() + "/dangling";
    std::filesystem::create_symlink(folder.path() + "/nowhere/saves", dangling);
    writeFile(folder.path() + "/file", "");
    struct Case {
        std::string folder;
        std::string reason;
    };
    // 300 characters are more than the 255 bytes that Linux file systems commonly allow for one
    // name. The last two cases differ in where the plain file stands: as the folder itself, and
    // above it.
    for (const Case& test : {Case{loop, "Too many levels of symbolic links"},
                             {folder.path() + "/" + std::string(300, 'a'), "File name too long"},
                             {dangling, "No such file or directory"},
                             {folder.path() + "/file", "Not a directory"},
                             {folder.path() + "/file/saves", "Not a directory"}}) {
        // No fault is set; this disk is used because it adds up the pauses, of which there must be
        // none.
        auto waits = std::make_shared<FlakyDisk::Faults>();
        EXPECT_THAT([&] { Storage(test.folder, std::make_unique<FlakyDisk>(waits)); },
                    testing::ThrowsMessage<Error>("can't use " + test.folder + ": " + test.reason));
        EXPECT_EQ(waits->paused, std::chrono::milliseconds()) << "the folder's own state, which no wait mends";
    }
    // The two links and the plain file, and no folder from any of the five attempts.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 3) << "nothing was made";
}

// A check that fails is a failure of what checked, never a file that stands there: nothing is renamed, and it ends.
TEST_F(StorageTest, ANameThatCannotBeCheckedIsReportedAndNothingIsRenamed) {
    // Over the common limit of 255 bytes for a name before any ending is added, so even the look
    // at the box fails.
    const std::string tooLong(260, 'n');
    const std::string at = folder.path() + "/" + tooLong + ".json";
    testing::internal::CaptureStderr();
    EXPECT_TRUE(storage.load(tooLong).empty());
    EXPECT_FALSE(storage.save(tooLong, NEW));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "zelkor: can't read " + at + ": File name too long\n" +
                                                          "zelkor: can't read " + at + ".bak: File name too long; " +
                                                          at + " won't be saved until they can be read\n");
    // The load has told why; a box that was never loaded is checked as it is saved.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(storage.save(tooLong, NEW));
    // The first storage stays silent because its load has told of the trouble. This one never
    // loaded the box, so its save finds the same trouble and tells of it, which gives the single
    // line expected below.
    EXPECT_FALSE(Storage(folder.path()).save(tooLong, NEW));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "zelkor: can't save " + at + ": File name too long\n");

    // The box's own name fits, but no name to set it aside under does. Its save fails as its load said, untold again.
    const std::string longest(245, 'n');
    const std::string box = folder.path() + "/" + longest + ".json";
    const std::string stuck =
        "zelkor: " + box +
        " can't be read as a record, and can't be moved aside: File name too long; this game won't "
        "be saved\n";
    writeFile(box, "garbage");
    testing::internal::CaptureStderr();
    EXPECT_TRUE(storage.load(longest).empty());
    EXPECT_FALSE(storage.save(longest, NEW));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), stuck);
    EXPECT_EQ(readFile(box), "garbage");
    // The box is still the one file in the folder: neither a draft nor a backup was begun.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);

    // And so it does beside a backup that serves.
    writeFile(box + ".bak", R"({"level": 3})");
    testing::internal::CaptureStderr();
    EXPECT_EQ(storage.load(longest), (Record{{"level", 3.0}}));
    EXPECT_FALSE(storage.save(longest, NEW));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), stuck + "zelkor: using the backup " + box + ".bak\n");
    // The backup gives the game a record to play on, but the box can't be moved out of the way, so
    // saving stays refused and the damaged text stays in place.
    EXPECT_TRUE(storage.report(longest).isStuck);
    EXPECT_EQ(readFile(box), "garbage");
}

TEST_F(StorageTest, ARecordTooLargeToBeReadAgainIsNeverWritten) {
    ASSERT_TRUE(storage.save("box", OLD));
    ASSERT_TRUE(storage.save("box", OLD));
    // Its written form, with the indentation, is over the bound, where its compact form would not be.
    Record large;
    for (int key = 0; key < 60'000; ++key) large[fmt::format("key{:05}", key)] = 1.0;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(storage.save("box", large));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "zelkor: can't save " + path + ": too large\n");
    EXPECT_TRUE(storage.load("box") == OLD);
    // The refused save has left both files as the two saves before it made them.
    EXPECT_TRUE(readFile(path + ".bak") == readFile(path));

    // The backup is the old box as it was, byte for byte, so that it can never outgrow the bound either.
    const std::string compact = R"({"level":3,"name":"a \"quoted\"\nname","sound":true})";
    writeFile(path, compact);
    ASSERT_TRUE(storage.save("box", NEW));
    EXPECT_EQ(readFile(path + ".bak"), compact);
}

TEST_F(StorageTest, SavesFollowTheFolderWhereverItIsMovedAndFailOnceItIsGone) {
    const std::string moved = folder.path() + "-moved";
    // The storage opens its folder once and works through that handle, so it follows the folder
    // itself and not the path.
    Storage held(folder.path() + "/saves");
    ASSERT_TRUE(held.save("box", OLD));
    std::filesystem::rename(folder.path() + "/saves", moved);
    // A new, empty folder at the old path would take the save if the path were looked up again.
    std::filesystem::create_directory(folder.path() + "/saves");
    ASSERT_TRUE(held.save("box", NEW));
    EXPECT_EQ(Storage(moved).load("box"), NEW);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path() + "/saves")) << "the new folder at the old path is not ours";

    // With the folder deleted the handle leads nowhere, so a save has nowhere to put its draft.
    // The complaint still names the path that the storage was given.
    std::filesystem::remove_all(moved);
    std::filesystem::remove_all(folder.path() + "/saves");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(held.save("box", OLD));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "zelkor: can't save " + folder.path() + "/saves/box.json: No such file or directory\n");
    EXPECT_FALSE(standsAt(folder.path() + "/saves")) << "a data folder is never made anew";
}

}  // namespace
}  // namespace zelkor
