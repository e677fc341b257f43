// Reading a text from the front, piece by piece.
#pragma once

#include <string_view>

namespace zelkor {

// Cuts `count` characters, or all that there are, off the front of `text`, and answers them.
inline std::string_view take(std::string_view& text, std::size_t count) {
    const std::string_view front = text.substr(0, count);
    text.remove_prefix(front.size());
    return front;
}

}  // namespace zelkor
