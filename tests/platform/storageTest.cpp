#include "platform/storage/storage.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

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

TEST_F(StorageTest, AFailureAtAnyOperationIsReportedAndLeavesAWholeBox) {
    for (int faultAt = 0; faultAt < OPERATIONS; ++faultAt) {
        ASSERT_TRUE(storage.save("box", OLD));
        EXPECT_FALSE(saveWithFault(faultAt, false));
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

TEST_F(StorageTest, AFolderThatCannotBeWrittenIsReported) {
    Storage hopeless("/dev/null/saves");
    EXPECT_TRUE(hopeless.load("box").empty());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(hopeless.save("box", NEW));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("/dev/null/saves/box.json"));
}

}  // namespace
}  // namespace zelkor
