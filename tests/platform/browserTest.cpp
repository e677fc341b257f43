/*
 * Runs startBrowser against small shell scripts planted as xdg-open in a scratch folder, and
 * judges it by its result and by what a script wrote down. The fixture makes that folder the whole
 * PATH for the length of a case and puts the old PATH back afterwards.
 */
#include "platform/host/browser.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/storage/disk.h"
#include "platform/storage/scratchFolder.h"
#include "support/files.h"

namespace zelkor {
namespace {

// The desktop's opener is looked for on the PATH, which here holds only the one that a case plants.
class BrowserTest : public testing::Test {
protected:
    // The old PATH is copied into a string before setenv runs, since the pointer from getenv need
    // not outlive the change.
    BrowserTest() : path_(std::getenv("PATH")) { setenv("PATH", folder.path().c_str(), 1); }
    ~BrowserTest() override { setenv("PATH", path_.c_str(), 1); }

    void plantOpener(const std::string& script) const {
        const std::string opener = folder.path() + "/xdg-open";
        writeFile(opener, "#!/bin/sh\n" + script + "\n");
        // Without the right to execute, the script could not be run as a program.
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    }

    ScratchFolder folder;

private:
    std::string path_;
};

TEST_F(BrowserTest, OnlyAnOpenerThatStartedABrowserCounts) {
    EXPECT_FALSE(startBrowser("https://example.org/")) << "with no opener";
    struct Case {
        std::string script;
        bool isStarted;
    };
    // sleep goes by its full path because the PATH no longer leads to it.
    for (const Case& opener : {Case{"exit 0", true},
                               {"exit 3", false},  // no browser to be found
                               {"kill -KILL $$", false},
                               {"exec /bin/sleep 3", true}}) {  // a browser that the opener waits for
        SCOPED_TRACE(opener.script);
        plantOpener(opener.script);
        EXPECT_EQ(startBrowser("https://example.org/"), opener.isStarted);
    }
}

TEST_F(BrowserTest, TheAddressIsOneArgumentThatNoShellReads) {
    const std::string heard = folder.path() + "/heard";
    plantOpener("printf '%s|%s' \"$#\" \"$1\" >" + heard);
    // A shell would split this at the blank and the semicolon, so a count of 1 shows that it
    // arrived whole.
    const std::string address = "https://example.org/a b;touch gone$(touch gone)`touch gone`";
    EXPECT_TRUE(startBrowser(address));
    EXPECT_EQ(readFile(heard), "1|" + address);
    EXPECT_FALSE(standsAt("gone"));
}

}  // namespace
}  // namespace zelkor
