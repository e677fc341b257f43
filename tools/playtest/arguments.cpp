/*
 * Takes a script line apart word by word and turns the words into checked values. The unread part
 * is kept trimmed at both ends, so it is empty exactly when no word is left. Whatever doesn't fit
 * ends in BadArguments.
 */
#include "playtest/arguments.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace zelkor {
namespace {

constexpr std::string_view BLANKS = " \t\r";
constexpr double LONGEST_MS = 1e9;
constexpr double FARTHEST = 1e6;

std::string_view trimmed(std::string_view text) {
    // For blank text the search finds nothing and answers npos, which min cuts down to the whole
    // length. Below, npos + 1 wraps to 0.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(BLANKS)));
    return text.substr(0, text.find_last_not_of(BLANKS) + 1);
}

template <class T>
T parse(const std::string& word, T low, T high) {
    const char* end = word.data() + word.size();
    T value{};
    const auto result = std::from_chars(word.data(), end, value);
    // The number must use up the whole word, so "12px" is refused. NaN fails both comparisons.
    if (result.ec == std::errc() && result.ptr == end && value >= low && value <= high) return value;
    throw BadArguments(fmt::format("\"{}\" is not a number from {} to {}", word, low, high));
}

}  // namespace

// Holds a view, so the line's text must outlive this object.
Arguments::Arguments(std::string_view line) : rest_(trimmed(line)) {}

void Arguments::expectEnd() const {
    if (!isEmpty()) throw BadArguments(fmt::format("\"{}\" is left over", rest_));
}

std::string Arguments::word() {
    if (isEmpty()) throw BadArguments("an argument is missing");
    const std::string_view first = rest_.substr(0, rest_.find_first_of(BLANKS));
    rest_ = trimmed(rest_.substr(first.size()));
    return std::string(first);
}

bool Arguments::take(std::string_view expected) {
    // Reads ahead on a copy, so that a word that doesn't match stays unread.
    Arguments ahead = *this;
    if (isEmpty() || ahead.word() != expected) return false;
    *this = ahead;
    return true;
}

std::string Arguments::rest() {
    if (isEmpty()) throw BadArguments("an argument is missing");
    const std::string_view all = std::exchange(rest_, {});
    // A lone quote would count as both the opening and the closing one, hence the test of the
    // size.
    const bool isQuoted = all.size() > 1 && all.starts_with('"') && all.ends_with('"');
    return std::string(isQuoted ? all.substr(1, all.size() - 2) : all);
}

double Arguments::number(double low, double high) {
    return parse(word(), low, high);
}

int Arguments::wholeNumber(int low, int high) {
    return parse(word(), low, high);
}

double Arguments::duration() {
    return number(0, LONGEST_MS);
}

Vec2 Arguments::point() {
    // Braces evaluate from left to right, so the first word becomes the first coordinate.
    return {number(-FARTHEST, FARTHEST), number(-FARTHEST, FARTHEST)};
}

}  // namespace zelkor
