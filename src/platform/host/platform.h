// Makes the platform's services, publishes them as the `g_` objects, and runs their frames on a host.
#pragma once

#include <memory>
#include <string>

#include "platform/geometry.h"
#include "platform/host/host.h"
#include "platform/native/device.h"
#include "platform/storage/disk.h"

namespace zelkor {

struct PlatformOptions {
    Device device = deviceNamed(DEFAULT_DEVICE);
    std::string dataFolder;
    Vec2 contentSize{480, 320};
};

// There is one at a time. The application is made after it, and destroyed before it.
class Platform {
public:
    // The disk is the launch's one way to its files, which may have checked the data folder already.
    Platform(Host& host, const PlatformOptions& options, std::unique_ptr<Disk> disk = std::make_unique<Disk>());
    ~Platform();

    // Runs and presents 60 frames to each second of the host's clock, until the application ends.
    void run();
    // Runs the frames that cover `ms`, at least one, and presents none. It stops early if the application ends.
    void wait(double ms);
    // Lets one frame's time pass on the host and runs that frame.
    void step();

    // Ends the application as closing the window does. A second call does nothing.
    void exit();
    bool hasExited() const { return hasExited_; }

private:
    struct Services;

    void runFrame();

    Host& host_;
    std::unique_ptr<Services> services_;
    bool hasExited_ = false;
};

}  // namespace zelkor
