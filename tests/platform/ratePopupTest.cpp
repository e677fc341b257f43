/*
 * Shows the rate popup for several addresses and checks which of them reach the host's browser, as
 * a list of those opened.
 */
#include <gmock/gmock.h>

#include "platform/display/stage.h"
#include "platform/native/system.h"
#include "support/platformTest.h"

namespace zelkor {
namespace {

struct HostWithBrowser : WindowlessHost {
    // Mutable because openInBrowser is const and still has to record its calls.
    mutable std::vector<std::string> opened;

    bool openInBrowser(const std::string& address) const override {
        opened.push_back(address);
        return true;
    }
};

TEST(RatePopup, OpensAWebAddressAndNothingElse) {
    const ScratchFolder folder;
    HostWithBrowser host;
    const Platform platform(host, {.dataFolder = folder.path()});
    for (const char* address : {"", "/bin/sh", "--help", "file:///etc/passwd", "https://example.org/?a=1&b=$(2)"}) {
        g_system->showRatePopup("Game", address, [] {});
    }
    // Of the five addresses one gets through, unchanged down to its query; the other four still
    // show a popup.
    EXPECT_THAT(host.opened, testing::ElementsAre("https://example.org/?a=1&b=$(2)"));
    EXPECT_EQ(g_stage->overlay().numChildren(), 5) << "the player always gets an answer";
}

}  // namespace
}  // namespace zelkor
