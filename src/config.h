// What the application says of itself before any game code runs.
#pragma once

#include <array>
#include <string_view>

#include "platform/geometry.h"

namespace zelkor::config {

inline constexpr std::string_view NAME = "Zelkor";
inline constexpr std::string_view VERSION = "1.292";
inline constexpr std::string_view PACKAGE = "com.calvorn.zelkor";
inline constexpr std::string_view MODE = "release";

// In landscape, and letterboxed on the screen.
inline constexpr Vec2 CONTENT_SIZE{480, 320};

inline constexpr std::array<std::string_view, 3> IPHONE_NOTIFICATION_TYPES{"badge", "sound", "alert"};

}  // namespace zelkor::config
