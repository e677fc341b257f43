// Reading UTF-8 text letter by letter.
#pragma once

#include <string_view>

namespace zelkor {

// What a byte that begins no well-formed letter reads as.
inline constexpr char32_t NOT_A_LETTER = 0xfffd;

// Cuts the first letter off the front of `text`, and answers its code point. A byte that begins no well-formed UTF-8
// sequence (a stray continuation, a sequence cut short, too long for its code point, or for none) is a letter of its
// own, NOT_A_LETTER, so that nothing is lost and no letter is split.
char32_t takeLetter(std::string_view& text);

std::size_t letterCount(std::string_view text);

}  // namespace zelkor
