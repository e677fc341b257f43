/*
 * Decodes UTF-8 from the front of a view, one letter per call; letterCount runs the same decoder,
 * so a malformed byte counts as one letter.
 */
#include "platform/utf8.h"

namespace zelkor {
namespace {

bool continues(unsigned char byte, unsigned char low = 0x80, unsigned char high = 0xbf) {
    return byte >= low && byte <= high;
}

}  // namespace

// `text` must not be empty, as at least one byte is always removed.
char32_t takeLetter(std::string_view& text) {
    const auto byte = [&text](std::size_t index) {
        // Past the end reads as 0, which is no continuation byte, so a sequence cut short fails
        // the check below.
        return index < text.size() ? static_cast<unsigned char>(text[index]) : 0;
    };
    const unsigned char lead = byte(0);
    std::size_t length = 1;
    char32_t code = lead;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        code = lead & 0x1f;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        code = lead & 0x0f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        code = lead & 0x07;
    } else if (lead >= 0x80) {
        text.remove_prefix(1);
        return NOT_A_LETTER;
    }
    // The second byte alone tells an overlong form, a surrogate or a code point beyond the last.
    unsigned char low = 0x80, high = 0xbf;
    if (lead == 0xe0) low = 0xa0;
    if (lead == 0xed) high = 0x9f;
    if (lead == 0xf0) low = 0x90;
    if (lead == 0xf4) high = 0x8f;
    for (std::size_t index = 1; index < length; ++index) {
        const unsigned char next = byte(index);
        if (!(index == 1 ? continues(next, low, high) : continues(next))) {
            // Only the lead goes; the bytes after it are read afresh and may begin a letter.
            text.remove_prefix(1);
            return NOT_A_LETTER;
        }
        // Each continuation adds six bits: c3 a9 gives 3, then 3 * 64 + 0x29 = 0xe9.
        code = (code << 6) | (next & 0x3f);
    }
    text.remove_prefix(length);
    return code;
}

std::size_t letterCount(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) takeLetter(text);
    return count;
}

}  // namespace zelkor
