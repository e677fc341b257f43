// The phones and tablets that the host can stand in for.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace zelkor {

struct Screen;

struct Device {
    std::string_view name;          // as `--device` takes it
    std::string_view platformName;  // "Android", "iPhone OS", or the desktop's name in the simulator
    std::string_view platformVersion;
    std::string_view architecture;
    int pixelWidth = 0;  // held upright, so the short side
    int pixelHeight = 0;
    double sideInset = 0;  // of the safe area in landscape, in content units
    double densityDpi = 0;
    std::string_view densityClass;
    std::string_view targetAppStore;
    bool isSimulator = false;
};

inline constexpr std::string_view DEFAULT_DEVICE = "android";

std::span<const Device> devices();
// As a list for people to read.
std::string deviceNames();
// An unknown name is an `Error` that lists the known ones.
const Device& deviceNamed(std::string_view name);

// The device's screen in landscape, with the content area fitted into it.
Screen screenOf(const Device& device, Vec2 contentSize);

}  // namespace zelkor
