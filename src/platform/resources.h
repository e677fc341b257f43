// Finds the files below the assets folder, wherever the game was started from.
#pragma once

#include <string>
#include <string_view>

namespace zelkor {

// The full path of a resource such as "Art/hero.png".
std::string resourcePath(std::string_view resource);

// The whole of a resource that is read at once, a font's description. A missing file, anything but a plain file, or
// one far larger than any that the game ships, is an `Error` that names it and the reason.
std::string readResource(std::string_view resource);

}  // namespace zelkor
