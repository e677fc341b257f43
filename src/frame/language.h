// The interface's words and the powers' texts, by key, in English.
#pragma once

#include <optional>
#include <string_view>

namespace zelkor {

// A power has its name under its key, and more under that key followed by "DESCRIPTION" or "UPGRADEDESC".
std::optional<std::string_view> language(std::string_view key);

}  // namespace zelkor
