/*
 * Reads a font description in text form, in which each line is a tag followed by key=value fields.
 * FontReader takes the lines one by one, gathers glyphs, kernings and the frames of each page, and
 * finish() checks the pages and hands over the font. Until then keys and values are views into the
 * text, which must outlive the reader.
 */
#include "platform/display/fontFile.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>

#include "platform/cutText.h"
#include "platform/error.h"
#include "platform/resources.h"
#include "platform/utf8.h"

namespace zelkor {
namespace {

// The carriage return counts as a blank, so that it does not stick to the last value of a line
// that ends in "\r\n".
constexpr std::string_view BLANKS = " \t\r";
constexpr std::string_view WORD_LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_";

std::string pathIn(std::string_view folder, std::string_view file) {
    return std::filesystem::path(folder) / file;
}

std::string_view takeWord(std::string_view& text) {
    // With nothing but blanks left, the search finds no position and take() cuts all of them; the
    // word is then empty, which ends Fields::read().
    take(text, text.find_first_not_of(BLANKS));
    return take(text, text.find_first_not_of(WORD_LETTERS));
}

std::optional<std::string_view> takeValue(std::string_view& text) {
    if (take(text, 1) != "=") return std::nullopt;
    if (!text.starts_with('"')) return take(text, text.find_first_of(BLANKS));
    take(text, 1);
    // A quoted value may hold blanks, but no quote, as there is no escape. Without a closing quote
    // nothing is left to take after it, and the value is refused.
    const std::string_view quoted = take(text, text.find('"'));
    return take(text, 1).empty() ? std::nullopt : std::optional(quoted);
}

// The key=value pairs of one or more lines.
class Fields {
public:
    // Stops at the first piece that is not a field.
    void read(std::string_view line) {
        for (std::string_view key = takeWord(line); !key.empty(); key = takeWord(line)) {
            const std::optional<std::string_view> value = takeValue(line);
            if (!value) return;
            // A key that comes again replaces the earlier value. That goes across lines too for
            // the "info" and "common" tags, which share one set of fields.
            values_[key] = *value;
        }
    }

    bool has(std::string_view key) const { return values_.contains(key); }

    std::string_view text(std::string_view key) const {
        if (!has(key)) throw Error(fmt::format("\"{}\" is missing", key));
        return values_.at(key);
    }

    template <class T = double>
    T number(std::string_view key) const {
        const std::string_view digits = text(key);
        const char* end = digits.data() + digits.size();
        T value{};
        const auto result = std::from_chars(digits.data(), end, value);
        // The number must fill the whole value, so "12px" is refused, as is "1.5" where an int is
        // asked for. Read as a double, "inf" and "nan" do parse, hence the last test.
        if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
            throw Error(fmt::format("\"{}\" is not a number", key));
        }
        return value;
    }

    // A code that does not fit a byte gives nothing, and the caller passes over it; a value that
    // is no number still throws.
    std::optional<unsigned char> character(std::string_view key) const {
        const int code = number<int>(key);
        if (code < 0 || code > std::numeric_limits<unsigned char>::max()) return std::nullopt;
        return static_cast<unsigned char>(code);
    }

private:
    std::map<std::string_view, std::string_view> values_;
};

class FontReader {
public:
    void readLine(std::string_view line) {
        const std::string_view tag = takeWord(line);
        if (tag == "info" || tag == "common") return info_.read(line);
        // Lines with other tags are read as well, but nothing of them is kept.
        Fields fields;
        fields.read(line);
        if (tag == "page") pages_[fields.number<int>("id")].file = fields.text("file");
        if (tag == "char") addChar(fields);
        if (tag == "kerning") addKerning(fields);
    }

    // Called once, after the last line, as it moves the font out of the reader.
    FontFile finish(std::string_view folder) {
        font_.lineHeight = info_.number("lineHeight");
        font_.base = info_.number("base");
        font_.size = info_.has("size") ? info_.number("size") : font_.lineHeight;
        if (info_.has("outline")) font_.outline = info_.number("outline");
        for (auto& [id, page] : pages_) {
            // The map runs through the ids in ascending order, so each must equal the number of
            // sheets added before it: 0, 1, 3 fails at 3. This lets a glyph's page serve as an
            // index into the spritesheets.
            if (id != std::ssize(font_.spritesheets)) throw Error("the pages are not numbered from 0 without gaps");
            font_.spritesheets.emplace_back(pathIn(folder, page.file), std::move(page.frames));
        }
        return std::move(font_);
    }

private:
    struct Page {
        std::string_view file;
        std::vector<Box> frames;
    };

    void addChar(const Fields& fields) {
        const std::optional<unsigned char> letter = fields.character("id");
        // This code is no byte either, but its glyph is kept, as the one that glyphOf() falls back
        // on.
        const bool isMark = !letter && fields.number<long long>("id") == NOT_A_LETTER;
        if (!letter && !isMark) return;
        FontFile::Glyph glyph{.offset = {fields.number("xoffset"), fields.number("yoffset")},
                              .xadvance = fields.number("xadvance")};
        const Vec2 size{fields.number("width"), fields.number("height")};
        // A glyph without an area, such as a space, only moves the text on, and needs neither page
        // nor frame.
        if (size.x > 0 && size.y > 0) {
            glyph.page = fields.number<int>("page");
            // Looked up first, because the [] below would quietly add a missing page. A page's
            // line must therefore come before the chars that use it.
            if (!pages_.contains(glyph.page)) throw Error(fmt::format("there is no page {}", glyph.page));
            std::vector<Box>& frames = pages_[glyph.page].frames;
            const Vec2 corner{fields.number("x"), fields.number("y")};
            frames.push_back({corner.x, corner.y, corner.x + size.x, corner.y + size.y});
            // Taken after the push, so frames count from 1 on each page.
            glyph.frame = static_cast<int>(frames.size());
        }
        (isMark ? font_.mark : font_.chars[*letter]) = glyph;
    }

    // A pair with a letter beyond a byte is skipped, since no such letter has a glyph of its own
    // here.
    void addKerning(const Fields& fields) {
        const std::optional<unsigned char> first = fields.character("first");
        const std::optional<unsigned char> second = fields.character("second");
        if (first && second) font_.kernings[{*first, *second}] = fields.number("amount");
    }

    FontFile font_;
    Fields info_;
    std::map<int, Page> pages_;
};

}  // namespace

// Null if the font has neither the letter nor a mark. The pointer leads into this font, and lasts
// no longer than it.
const FontFile::Glyph* FontFile::glyphOf(char32_t letter) const {
    if (letter < chars.size() && chars[letter]) return &*chars[letter];
    return mark ? &*mark : nullptr;
}

FontFile parseFontFile(std::string_view text, std::string_view folder) {
    FontReader reader;
    while (!text.empty()) {
        reader.readLine(take(text, text.find('\n')));
        // Removes the line break, or nothing after a last line without one. An empty line still
        // loses its break here, so the loop always gets on.
        take(text, 1);
    }
    return reader.finish(folder);
}

FontFile readFontFile(std::string_view folder, std::string_view file) {
    const std::string resource = pathIn(folder, file);
    const std::string text = readResource(resource);
    try {
        return parseFontFile(text, folder);
    } catch (const Error& error) {
        // Adds the path to what the parser reports; an error from reading the resource itself
        // passes through unchanged.
        throw Error(fmt::format("broken font {}: {}", resourcePath(resource), error.what()));
    }
}

}  // namespace zelkor
