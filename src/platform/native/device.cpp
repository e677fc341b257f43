/*
 * Looks devices up in a fixed table and works out the landscape screen of one. The span and
 * references handed out point into that table, which lasts as long as the program, so callers may
 * keep them. Lookup compares names exactly.
 */
#include "platform/native/device.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "platform/display/stage.h"
#include "platform/error.h"

namespace zelkor {
namespace {

// clang-format off
constexpr Device DEVICES[] = {
    // name          platform     version  architecture  pixels      inset dpi  class     store
    {"android",      "Android",   "9.0",   "arm64",      1080, 1920, 0,  420, "xxhdpi", "google"},
    {"android-low",  "Android",   "4.3",   "arm",        480,  800,  0,  240, "hdpi",   "google"},
    {"amazon",       "Android",   "5.1.1", "arm",        1200, 1920, 0,  323, "xhdpi",  "amazon"},
    {"iphone",       "iPhone OS", "14.0",  "iPhone10,1", 750,  1334, 0,  326, "",       "apple"},
    {"iphone-notch", "iPhone OS", "14.0",  "iPhone10,3", 1125, 2436, 38, 458, "",       "apple"},
    {"ipad",         "iPhone OS", "14.0",  "iPad7,5",    1536, 2048, 0,  264, "",       "apple"},
    {"simulator",    "Linux",     "6.1",   "x86_64",     640,  960,  0,  96,  "",       "none", true},
};
// clang-format on

}  // namespace

std::span<const Device> devices() {
    return DEVICES;
}

std::string deviceNames() {
    std::vector<std::string_view> names;
    for (const Device& device : DEVICES) names.push_back(device.name);
    return fmt::to_string(fmt::join(names, ", "));
}

const Device& deviceNamed(std::string_view name) {
    for (const Device& device : DEVICES) {
        if (device.name == name) return device;
    }
    throw Error(fmt::format("unknown device \"{}\"; choose one of {}", name, deviceNames()));
}

Screen screenOf(const Device& device, Vec2 contentSize) {
    const Vec2 pixels{device.pixelHeight, device.pixelWidth};
    // Stretches the content area to the device's shape, so that one side stays and the other
    // grows. Content of 960 by 640 on 1920 by 1080 pixels gives max(960, 1137.8) by max(640, 540),
    // about 1137.8 by 640.
    const Vec2 size{std::max(contentSize.x, contentSize.y * pixels.x / pixels.y),
                    std::max(contentSize.y, contentSize.x * pixels.y / pixels.x)};
    // The extra is split evenly, so the content keeps its origin at 0 and the bounds may start
    // below it, here at about -88.9.
    const Vec2 corner = (contentSize - size) / 2;
    return {.contentSize = contentSize, .bounds = {corner.x, corner.y, corner.x + size.x, corner.y + size.y}};
}

}  // namespace zelkor
