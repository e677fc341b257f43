#include "platform/storage/storage.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "platform/storage/scratchFolder.h"

namespace zelkor {
namespace {

using testing::HasSubstr;

const Record OLD{{"level", 3.0}, {"name", std::string("a \"quoted\"\nname")}, {"sound", true}};
const Record NEW{{"level", 4.0}, {"share", 0.1}, {"sound", false}};

// A save over an existing box: the folder, three for the backup, three for the box, and the folder again.
constexpr int OPERATIONS = 8;

// Fails, or ends the process, in the middle of one operation.
class FaultyDisk : public Disk {
public:
    FaultyDisk(int faultAt, bool kills) : countdown_(faultAt), kills_(kills) {}

    bool makeFolder(const std::string& path) override { return survives() && Disk::makeFolder(path); }
    bool write(const std::string& path, std::string_view content) override {
        return Disk::write(path, content.substr(0, content.size() / 2)) && survives() && Disk::write(path, content);
    }
    bool sync(const std::string& path) override { return survives() && Disk::sync(path); }
    bool rename(const std::string& from, const std::string& to) override {
        return survives() && Disk::rename(from, to);
    }

private:
    bool survives() {
        if (countdown_-- != 0) return true;
        if (kills_) _exit(1);
        return false;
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
    const std::string failedPaths[OPERATIONS] = {folder.path(), path + ".bak.tmp", path + ".bak.tmp",
                                                 path + ".bak", path + ".tmp",     path + ".tmp",
                                                 path,          folder.path()};
    for (int faultAt = 0; faultAt < OPERATIONS; ++faultAt) {
        ASSERT_TRUE(storage.save("box", OLD));
        testing::internal::CaptureStderr();
        EXPECT_FALSE(saveWithFault(faultAt, false));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "zelkor: can't write " + failedPaths[faultAt] + "\n");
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
        Disk().write(path, garbage);

        testing::internal::CaptureStderr();
        EXPECT_EQ(storage.load("box"), OLD);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(path + " is unreadable"));
        EXPECT_EQ(readFile(path + ".unreadable-" + std::to_string(++number)), garbage);
        EXPECT_EQ(storage.load("box"), OLD) << "on the next launch too";
    }
}

TEST_F(StorageTest, ASaveNeverOverwritesAnUnreadableBox) {
    Disk().write(path, "precious");
    EXPECT_FALSE(saveWithFault(1, false));
    EXPECT_EQ(readFile(path), "precious");
    EXPECT_TRUE(storage.save("box", NEW));
    EXPECT_EQ(readFile(path + ".unreadable-1"), "precious");
}

// Whatever is found in the folder, a save lands, the last good box is what loads, and nothing outside changes.
TEST_F(StorageTest, WhatStandsInTheWayIsSetAsideAndNeverWrittenThrough) {
    const std::string outside = folder.path() + "/outside";
    const std::string target = outside + "/target.json";
    const auto huge = [](const std::string& file, std::uintmax_t size) {
        Disk().write(file, "{");
        std::filesystem::resize_file(file, size);
    };
    const auto tooLarge = [](const std::string& file) {
        Disk().write(file, "{\"level\": \"" + std::string(Storage::MAX_BOX_BYTES, 'x') + "\"}");
    };
    const auto aFolder = [](const std::string& place) {
        std::filesystem::create_directories(place + "/inside");
        Disk().write(place + "/inside/kept", "kept");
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
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(outside);
        Disk().write(target, R"({"level": 99})");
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

TEST_F(StorageTest, AFolderThatCannotBeWrittenIsReported) {
    Storage hopeless("/dev/null/saves");
    EXPECT_TRUE(hopeless.load("box").empty());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(hopeless.save("box", NEW));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "zelkor: can't write /dev/null/saves\n");
}

}  // namespace
}  // namespace zelkor
