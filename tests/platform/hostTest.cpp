#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "platform/display/stage.h"
#include "platform/error.h"
#include "platform/host/framePacer.h"
#include "platform/native/system.h"
#include "platform/storage/disk.h"
#include "platform/time/scheduler.h"
#include "support/platformTest.h"

namespace zelkor {
namespace {

// Presenting takes `drawingMs` and then waits for the monitor's next refresh.
class MonitorHost : public WindowlessHost {
public:
    MonitorHost(double hertz, double drawingMs) : period_(1000 / hertz), drawingMs_(drawingMs) {}

    void present() override {
        sleep(drawingMs_);
        sleep(period_ - std::fmod(now(), period_));
        ++presented;
    }

    int presented = 0;

private:
    double period_;
    double drawingMs_;
};

// Fails the next opens of a folder for a moment, and counts the waits that the launch would make, which it does not.
class StallingDisk : public Disk {
public:
    struct Stalls {
        int failingOpens = 0;
        std::chrono::milliseconds paused{};
    };

    explicit StallingDisk(std::shared_ptr<Stalls> stalls) : stalls_(std::move(stalls)) {}

    std::error_code openFolder(const std::string& path, FileHandle& folder) override {
        if (stalls_->failingOpens-- > 0) return std::make_error_code(std::errc::io_error);
        return Disk::openFolder(path, folder);
    }

protected:
    void pause(std::chrono::milliseconds length) override { stalls_->paused += length; }

private:
    std::shared_ptr<Stalls> stalls_;
};

TEST(HostTest, TenSecondsOfGameTakeTenSecondsOnEveryMonitor) {
    struct Case {
        double hertz, drawingMs;
        int presented;
    };
    for (const Case& monitor : {Case{50, 1, 500}, {60, 1, 600}, {144, 1, 600}, {1e6, 1, 600}, {60, 40, 200}}) {
        SCOPED_TRACE(monitor.hertz);
        MonitorHost host(monitor.hertz, monitor.drawingMs);
        const ScratchFolder folder;
        Platform platform(host, {.dataFolder = folder.path()});
        g_stage->after(10'000, [] { g_system->requestExit(); });
        platform.run();
        EXPECT_EQ(g_scheduler->frameNumber(), 600);
        EXPECT_NEAR(host.now(), 10'000, 100);
        EXPECT_NEAR(host.presented, monitor.presented, 2);
    }
}

// The data folder is checked before the window opens on the disk that the platform goes on with, so that however often
// the system fails the folder, the launch waits for it no longer than its patience, all together.
TEST(HostTest, ALaunchWaitsForItsDataFolderNoLongerThanItsPatience) {
    const ScratchFolder folder;
    WindowlessHost host;
    auto stalls = std::make_shared<StallingDisk::Stalls>();
    auto disk = std::make_unique<StallingDisk>(stalls);
    stalls->failingOpens = Disk::RETRIES;
    const Folder checked(folder.path(), *disk);
    stalls->failingOpens = Disk::RETRIES;
    EXPECT_THROW(Platform(host, {.dataFolder = folder.path()}, std::move(disk)), Error);
    EXPECT_EQ(stalls->paused, Disk::PATIENCE);
}

TEST(HostTest, ALongStallIsNotRacedThrough) {
    FramePacer pacer(0);
    EXPECT_EQ(pacer.takeFrames(60'005), FramePacer::MOST_FRAMES_AT_ONCE);
    EXPECT_GT(pacer.timeToNextFrame(60'005), 0);
}

TEST(HostTest, EveryDeviceCentresTheWholeContentOnItsScreen) {
    for (const Device& device : devices()) {
        SCOPED_TRACE(device.name);
        const Box bounds = screenOf(device, {480, 320}).bounds;
        EXPECT_DOUBLE_EQ(bounds.width() / bounds.height(), 1.0 * device.pixelHeight / device.pixelWidth);
        EXPECT_DOUBLE_EQ(bounds.center().x, 240);
        EXPECT_DOUBLE_EQ(bounds.center().y, 160);
        EXPECT_EQ(std::max(bounds.left, bounds.top), 0);
    }
}

}  // namespace
}  // namespace zelkor
