// Finds the files below the assets folder, wherever the game was started from.
#pragma once

#include <string>
#include <string_view>

namespace zelkor {

// The full path of a resource such as "Art/hero.png".
std::string resourcePath(std::string_view resource);

// A missing file is an `Error` that names it.
std::string readResource(std::string_view resource);

}  // namespace zelkor
