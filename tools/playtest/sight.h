// What a player can see on the screen just now.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace zelkor {

// From back to front, a paragraph as one string.
std::vector<std::string> visibleTexts();

// The middle of the frontmost node within a finger's reach that shows this text, image file or "file#frame".
std::optional<Vec2> locate(std::string_view what);

}  // namespace zelkor
