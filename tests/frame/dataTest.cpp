/*
 * Checks the save store through the global Data: what survives a save and a reload, and how
 * failures are reported.
 */
#include "frame/data.h"

#include <filesystem>
#include <fstream>

#include "support/platformTest.h"

namespace zelkor {
namespace {

class DataTest : public PlatformTest {
protected:
    SaveStore store;
};

TEST_F(DataTest, DefaultsFillOnlyWhatWasNeverSaved) {
    Data->load("box");
    Data->setTable({{"level", 7.0}, {"stale", true}});
    Data->clear();
    Data->initTable({{"level", 8.0}});
    ASSERT_TRUE(Data->save());
    // Never saved, so the reload brings back 8, neither this 9 nor the default 1.
    Data->addOrChange("level", 9.0);

    Data->load("box");
    Data->initTable({{"level", 1.0}, {"music", true}});
    Record read{{"level", 0.0}, {"music", false}, {"stale", false}};
    // Drops the stale entry from the record, since the box no longer has a value for it.
    Data->getTable(read);
    EXPECT_EQ(read, (Record{{"level", 8.0}, {"music", true}}));

    Data->load();
    EXPECT_FALSE(Data->get("level"));
}

TEST_F(DataTest, ReportsAFailedWriteAndAMissingBox) {
    EXPECT_THROW(Data->save(), Error);
    Data->load();
    std::filesystem::remove_all(folder.path());
    // With a file in the folder's place the write must fail, which returns false; saving before
    // any load throws.
    std::ofstream(folder.path()) << "a file where the folder was";
    EXPECT_FALSE(Data->save());
}

}  // namespace
}  // namespace zelkor
