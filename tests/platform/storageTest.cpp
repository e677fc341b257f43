#include "platform/storage/storage.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/core.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "platform/error.h"
#include "platform/storage/scratchFolder.h"
#include "support/files.h"

namespace zelkor {
namespace {

using testing::HasSubstr;

const Record OLD{{"level", 3.0}, {"name", std::string("a \"quoted\"\nname")}, {"sound", true}};
const Record NEW{{"level", 4.0}, {"share", 0.1}, {"sound", false}};

// A save over an existing box: three for the backup, three for the box, and the folder.
constexpr int OPERATIONS = 7;

// Fails, or ends the process, in the middle of one operation.
class FaultyDisk : public Disk {
public:
    FaultyDisk(int faultAt, bool kills) : countdown_(faultAt), kills_(kills) {}

    std::error_code makeFolder(const Folder& folder, const std::string& name) override {
        return fault() ? FAULT : Disk::makeFolder(folder, name);
    }
    std::error_code write(const Folder& folder, const std::string& name, std::string_view content) override {
        if (const std::error_code error = Disk::write(folder, name, content.substr(0, content.size() / 2)))
            return error;
        return fault() ? FAULT : Disk::write(folder, name, content);
    }
    std::error_code sync(const Folder& folder, const std::string& name) override {
        return fault() ? FAULT : Disk::sync(folder, name);
    }
    std::error_code rename(const Folder& folder, const std::string& from, const std::string& to) override {
        return fault() ? FAULT : Disk::rename(folder, from, to);
    }

private:
    inline static const std::error_code FAULT = std::make_error_code(std::errc::io_error);

    bool fault() {
        if (countdown_-- != 0) return false;
        if (kills_) _exit(1);
        return true;
    }

    int countdown_;
    bool kills_;
};

class StorageTest : public testing::Test {
protected:
    bool saveWithFault(int faultAt, bool kills) {
        return Storage(folder.path(), std::make_unique<FaultyDisk>(faultAt, kills)).save("box", NEW);
    }

    void expectWholeBox(int faultAt) {
        // Only the last operation comes after the rename that puts the new box in place.
        EXPECT_EQ(storage.load("box"), faultAt == OPERATIONS - 1 ? NEW : OLD) << "operation " << faultAt;
        EXPECT_FALSE(std::filesystem::exists(path + ".unreadable-1"));
    }

    ScratchFolder folder;
    Storage storage{folder.path()};
    std::string path = folder.path() + "/box.json";
};

TEST_F(StorageTest, KeepsEveryKindOfValueInAFolderThatItMakes) {
    Storage nested(folder.path() + "/a/b");
    EXPECT_TRUE(nested.load("box").empty());
    Record record = OLD;
    record["broken"] = NAN;
    ASSERT_TRUE(nested.save("box", record));
    EXPECT_EQ(nested.load("box"), OLD);
}

TEST_F(StorageTest, AFailureAtAnyOperationIsReportedWithItsPathAndLeavesAWholeBox) {
    const std::string failedPaths[OPERATIONS] = {
        path + ".bak.tmp", path + ".bak.tmp", path + ".bak", path + ".tmp", path + ".tmp", path, folder.path()};
    for (int faultAt = 0; faultAt < OPERATIONS; ++faultAt) {
        ASSERT_TRUE(storage.save("box", OLD));
        testing::internal::CaptureStderr();
        EXPECT_FALSE(saveWithFault(faultAt, false));
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "zelkor: can't write " + failedPaths[faultAt] + ": Input/output error\n");
        expectWholeBox(faultAt);
    }
    EXPECT_TRUE(saveWithFault(OPERATIONS, false)) << "a save has more operations than were tried";
}

TEST_F(StorageTest, BeingKilledAtAnyOperationLeavesAWholeBox) {
    for (int faultAt = 0; faultAt < OPERATIONS; ++faultAt) {
        ASSERT_TRUE(storage.save("box", OLD));
        EXPECT_EXIT(saveWithFault(faultAt, true), testing::ExitedWithCode(1), "");
        expectWholeBox(faultAt);
    }
}

TEST_F(StorageTest, AnUnreadableBoxIsSetAsideAndItsBackupUsed) {
    int number = 0;
    for (const std::string garbage : {"", "{\"level\": 4", "[1]", "{\"level\": {}}"}) {
        storage.save("box", OLD);
        storage.save("box", NEW);
        writeFile(path, garbage);

        testing::internal::CaptureStderr();
        EXPECT_EQ(storage.load("box"), OLD);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(path + " is unreadable"));
        EXPECT_EQ(readFile(path + ".unreadable-" + std::to_string(++number)), garbage);
        EXPECT_EQ(storage.load("box"), OLD) << "on the next launch too";
    }
}

TEST_F(StorageTest, ASaveNeverOverwritesAnUnreadableBox) {
    writeFile(path, "precious");
    EXPECT_FALSE(saveWithFault(0, false)) << "setting it aside failed";
    EXPECT_EQ(readFile(path), "precious");
    EXPECT_TRUE(storage.save("box", NEW));
    EXPECT_EQ(readFile(path + ".unreadable-1"), "precious");
}

// Whatever is found in the folder, a save lands, the last good box is what loads, and nothing outside changes.
TEST_F(StorageTest, WhatStandsInTheWayIsSetAsideAndNeverWrittenThrough) {
    const std::string outside = folder.path() + "/outside";
    const std::string target = outside + "/target.json";
    const auto huge = [](const std::string& file, std::uintmax_t size) {
        writeFile(file, "{");
        std::filesystem::resize_file(file, size);
    };
    const auto tooLarge = [](const std::string& file) {
        writeFile(file, "{\"level\": \"" + std::string(Storage::MAX_BOX_BYTES, 'x') + "\"}");
    };
    const auto aFolder = [](const std::string& place) {
        std::filesystem::create_directories(place + "/inside");
        writeFile(place + "/inside/kept", "kept");
    };
    const auto aLink = [&target](const std::string& place) { std::filesystem::create_symlink(target, place); };
    const auto aPipe = [](const std::string& place) { ASSERT_EQ(mkfifo(place.c_str(), 0600), 0); };
    struct Case {
        std::string what;
        std::string place;  // beside the box's path
        std::function<void(const std::string&)> plant;
    };
    const std::uintmax_t GIGABYTES_200 = 200ULL << 30;
    const Case cases[] = {
        {"a sparse box of 200 GB", "", [&huge, GIGABYTES_200](const std::string& file) { huge(file, GIGABYTES_200); }},
        {"a backup of 200 GB", ".bak", [&huge, GIGABYTES_200](const std::string& file) { huge(file, GIGABYTES_200); }},
        {"a box just over the bound", "", tooLarge},
        {"a backup just over the bound", ".bak", tooLarge},
        {"a folder at the box", "", aFolder},
        {"a folder at the backup", ".bak", aFolder},
        {"a folder at the draft", ".tmp", aFolder},
        {"a folder at the backup's draft", ".bak.tmp", aFolder},
        {"a pipe at the box", "", aPipe},
        {"a pipe at the draft", ".tmp", aPipe},
        {"a link at the box", "", aLink},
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
        ASSERT_TRUE(storage.save("box", OLD));
        std::filesystem::remove(path + test.place);
        test.plant(path + test.place);

        testing::internal::CaptureStderr();
        EXPECT_EQ(storage.load("box"), OLD);
        EXPECT_TRUE(storage.save("box", NEW));
        const std::string complaints = testing::internal::GetCapturedStderr();
        EXPECT_EQ(storage.load("box"), NEW);
        EXPECT_TRUE(isPlainFile(path));
        EXPECT_TRUE(isPlainFile(path + ".bak"));
        EXPECT_FALSE(standsAt(path + ".tmp"));
        if (test.place == "" || test.place == ".bak") {
            EXPECT_THAT(complaints, HasSubstr(" is unreadable"));
        }
        EXPECT_EQ(readFile(target), R"({"level": 99})");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside), {}), 1);
        // What was in the way is kept, whatever it was.
        EXPECT_TRUE(standsAt(path + test.place + ".unreadable-1") || test.place.ends_with(".tmp"));
    }
}

TEST_F(StorageTest, AFolderThatCanBeReadButNotWrittenIsReportedAtEachSave) {
    Storage readOnly("/proc");
    EXPECT_TRUE(readOnly.load("box").empty());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(readOnly.save("box", NEW));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::StartsWith("zelkor: can't write /proc/box.json.tmp: "));
}

TEST_F(StorageTest, AFolderThatCannotBeUsedIsAnErrorThatSaysWhy) {
    const std::string loop = folder.path() + "/loop";
    std::filesystem::create_symlink(loop, loop);
    const std::string dangling = folder.path() + "/dangling";
    std::filesystem::create_symlink(folder.path() + "/nowhere/saves", dangling);
    writeFile(folder.path() + "/file", "");
    struct Case {
        std::string folder;
        std::string reason;
    };
    for (const Case& test : {Case{loop, "Too many levels of symbolic links"},
                             {folder.path() + "/" + std::string(300, 'a'), "File name too long"},
                             {dangling, "No such file or directory"},
                             {folder.path() + "/file", "Not a directory"},
                             {folder.path() + "/file/saves", "Not a directory"}}) {
        EXPECT_THAT([&test] { Storage{test.folder}; },
                    testing::ThrowsMessage<Error>("can't use " + test.folder + ": " + test.reason));
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 3) << "nothing was made";
}

// A check that fails is a failure of what checked, never a file that stands there: nothing is renamed, and it ends.
TEST_F(StorageTest, ANameThatCannotBeCheckedIsReportedAndNothingIsRenamed) {
    const std::string tooLong(260, 'n');
    testing::internal::CaptureStderr();
    EXPECT_TRUE(storage.load(tooLong).empty());
    EXPECT_FALSE(storage.save(tooLong, NEW));
    const std::string at = folder.path() + "/" + tooLong + ".json";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "zelkor: can't read " + at + ": File name too long\n" +
                                                          "zelkor: can't read " + at + ".bak: File name too long\n" +
                                                          "zelkor: can't write " + at + ": File name too long\n");

    // The box's own name fits, but no name to set it aside under does.
    const std::string longest(245, 'n');
    const std::string box = folder.path() + "/" + longest + ".json";
    writeFile(box, "garbage");
    testing::internal::CaptureStderr();
    EXPECT_TRUE(storage.load(longest).empty());
    EXPECT_FALSE(storage.save(longest, NEW));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "zelkor: " + box + " is unreadable, and stays as it is: File name too long\n" + "zelkor: " + box +
                  " is unreadable, and stays as it is: File name too long\n" + "zelkor: can't write " + box +
                  ": File name too long\n");
    EXPECT_EQ(readFile(box), "garbage");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST_F(StorageTest, ARecordTooLargeToBeReadAgainIsNeverWritten) {
    ASSERT_TRUE(storage.save("box", OLD));
    ASSERT_TRUE(storage.save("box", OLD));
    // Its written form, with the indentation, is over the bound, where its compact form would not be.
    Record large;
    for (int key = 0; key < 60'000; ++key) large[fmt::format("key{:05}", key)] = 1.0;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(storage.save("box", large));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "zelkor: can't write " + path + ": too large\n");
    EXPECT_TRUE(storage.load("box") == OLD);
    EXPECT_TRUE(readFile(path + ".bak") == readFile(path));

    // The backup is the old box as it was, byte for byte, so that it can never outgrow the bound either.
    const std::string compact = R"({"level":3,"name":"a \"quoted\"\nname","sound":true})";
    writeFile(path, compact);
    ASSERT_TRUE(storage.save("box", NEW));
    EXPECT_EQ(readFile(path + ".bak"), compact);
}

TEST_F(StorageTest, SavesFollowTheFolderWhereverItIsMovedAndFailOnceItIsGone) {
    const std::string moved = folder.path() + "-moved";
    Storage held(folder.path() + "/saves");
    ASSERT_TRUE(held.save("box", OLD));
    std::filesystem::rename(folder.path() + "/saves", moved);
    std::filesystem::create_directory(folder.path() + "/saves");
    ASSERT_TRUE(held.save("box", NEW));
    EXPECT_EQ(Storage(moved).load("box"), NEW);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path() + "/saves")) << "the new folder at the old path is not ours";

    std::filesystem::remove_all(moved);
    std::filesystem::remove_all(folder.path() + "/saves");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(held.save("box", OLD));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "zelkor: can't write " + folder.path() + "/saves/box.json.tmp: No such file or directory\n");
    EXPECT_FALSE(standsAt(folder.path() + "/saves")) << "a data folder is never made anew";
}

}  // namespace
}  // namespace zelkor
