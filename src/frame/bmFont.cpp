#include "frame/bmFont.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "platform/cutText.h"
#include "platform/display/stage.h"
#include "platform/input/input.h"
#include "platform/utf8.h"

namespace zelkor {

const BMFont* g_BMFont;

namespace {

constexpr char POWER_SIGN = '@';
constexpr std::string_view WHITE_SPACE = " \t\n\r\f\v";

// Pairs are kerned by their Latin-1 codes; the mark kerns with nothing.
double kerning(const FontFile& font, char32_t first, char32_t second) {
    if (first >= font.chars.size() || second >= font.chars.size()) return 0;
    const auto pair = font.kernings.find({static_cast<unsigned char>(first), static_cast<unsigned char>(second)});
    return pair == font.kernings.end() ? 0 : pair->second;
}

const BMFont* orDefault(const BMFont* font) {
    if (!font && !g_BMFont) throw Error("no font is loaded");
    return font ? font : g_BMFont;
}

// How many bytes the first `count` letters take.
std::size_t lettersUpTo(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) takeLetter(rest);
    return text.size() - rest.size();
}

// Stands in for the application's key handler while a text is being typed.
struct TextEntry {
    Ref<BMText> target;
    std::function<void(const std::string&)> onComplete;
    TextInputOptions options;
    std::function<bool(const KeyEvent&)> formerHandler;

    bool onKey(const KeyEvent& event) const {
        if (!target) {
            g_input->onKey = formerHandler;
            return formerHandler && formerHandler(event);
        }
        if (event.keyName == "enter" || event.keyName == "back") {
            // On the release, so that the former handler gets no half of the key press.
            if (event.phase == KeyPhase::UP && !event.cancelled) finish();
        } else if (event.phase == KeyPhase::DOWN) {
            type(event.keyName);
        }
        return true;
    }

    void type(const std::string& key) const {
        std::string text = target->text();
        if (key.size() == 1) text += key;
        if (key == "space") text += ' ';
        if (key == "deleteBack" && !text.empty()) text.resize(lettersUpTo(text, letterCount(text) - 1));
        if (options.filter) text = options.filter(text);
        target->setText(text.substr(0, lettersUpTo(text, options.max)));
    }

    void finish() const {
        g_input->onKey = formerHandler;
        if (onComplete) onComplete(target->text());
    }
};

}  // namespace

BMFont loadBMFont(std::string_view file, std::string_view folder, double scale) {
    return {readFontFile(folder, file), scale};
}

std::string TextValue::decimal(double value) {
    // Adding 0 turns a negative zero into a plain one.
    return fmt::format("{:.14g}", value + 0.0);
}

Text::Text(TextValue text, const BMFont* font) : text_(std::move(text.string)), font_(orDefault(font)) {}

BMText::BMText(TextValue text, const BMFont* font) : Text(std::move(text), font) {
    build();
}

void BMText::setText(TextValue text) {
    if (text.string == text_) return;
    text_ = std::move(text.string);
    build();
}

void BMText::setTextColor(Color color) {
    tint_ = color;
    if (isVisible) applyTint();
}

void BMText::setFont(const BMFont* font) {
    if (orDefault(font) == font_) return;
    font_ = orDefault(font);
    build();
}

void BMText::setAlign(TextAlign align) {
    shiftChildren(alignmentShift());
    align_ = align;
    shiftChildren(-alignmentShift());
}

void BMText::input(std::function<void(const std::string&)> onComplete, TextInputOptions options) {
    const TextEntry entry{this, std::move(onComplete), std::move(options), g_input->onKey};
    // The entry replaces this very handler when it ends, so a copy of it does the work.
    g_input->onKey = [entry](const KeyEvent& event) { return TextEntry(entry).onKey(event); };
}

void BMText::build() {
    removeChildren();
    glyphs_.clear();

    Vec2 pen;  // in pixels of the font
    double widest = 0;
    std::optional<char32_t> previous;
    for (std::string_view rest = text_; !rest.empty();) {
        const char32_t letter = takeLetter(rest);
        if (letter == '\n') {
            pen = {0, pen.y + font_->lineHeight};
        } else if (const FontFile::Glyph* metrics = font_->glyphOf(letter)) {
            if (metrics->frame) {
                pen.x += previous ? kerning(*font_, *previous, letter) : 0;
                addGlyph(letter, *metrics, pen);
                previous = letter;
            }
            pen.x += metrics->xadvance + font_->outline.value_or(0);
            widest = std::max(widest, pen.x);
        }
    }

    // Never drawn: it makes trailing spaces count in the bounds, and gives all texts of a font the same top.
    const double scale = font_->scale;
    const double linesHeight = (pen.y + font_->lineHeight) * scale;
    Rect& background = add<Rect>(Vec2{widest * scale, linesHeight * scale / 2});
    background.place(Anchor::TOP_LEFT, {0, -font_->lineHeight * scale});
    background.isVisible = false;

    applyTint();
    shiftChildren(-alignmentShift());
}

void BMText::addGlyph(char32_t letter, const FontFile::Glyph& metrics, Vec2 pen) {
    Glyph& glyph = add<Glyph>(font_->spritesheets.at(metrics.page), *metrics.frame, letter);
    glyph.setScale(font_->scale);
    glyph.place(Anchor::TOP_LEFT, (pen + metrics.offset - Vec2{0, font_->base}) * font_->scale);
    glyphs_.push_back(&glyph);
}

void BMText::applyTint() {
    if (!tint_) return;
    for (Glyph* glyph : glyphs_) {
        if (glyph->letter != POWER_SIGN) glyph->fillColor = *tint_;
    }
}

void BMText::shiftChildren(double distance) {
    for (int i = 0; i < numChildren(); ++i) child(i).x += distance;
}

double BMText::alignmentShift() const {
    if (align_ == TextAlign::LEFT) return 0;
    return align_ == TextAlign::RIGHT ? width() : std::floor(width() / 2);
}

Paragraph::Paragraph(TextValue text, std::optional<double> width, const BMFont* font)
    : Text(std::move(text), font), paragraphWidth(width.value_or(screen().bounds.width())) {
    build();
}

void Paragraph::setText(TextValue text) {
    text_ = std::move(text.string);
    build();
}

void Paragraph::setTextColor(Color color) {
    tint_ = color;
    for (BMText* word : words_) {
        for (BMText::Glyph* glyph : word->glyphs()) glyph->fillColor = color;
    }
}

void Paragraph::build() {
    removeChildren();
    words_.clear();

    const double gap = font_->outline.value_or(font_->base) * font_->scale / 2;
    Vec2 pen;
    const auto breakLine = [&] { pen = {0, pen.y + font_->lineHeight * font_->scale}; };

    std::string_view rest = text_;
    take(rest, rest.find_first_not_of(WHITE_SPACE));
    while (!rest.empty()) {
        BMText& word = add<BMText>(take(rest, rest.find_first_of(WHITE_SPACE)), font_);
        words_.push_back(&word);
        const double advance = word.width() + gap;
        if (pen.x + advance > paragraphWidth) breakLine();
        word.place(Anchor::TOP_LEFT, pen);
        pen.x += advance;
        for (const char blank : take(rest, rest.find_first_not_of(WHITE_SPACE))) {
            if (blank == '\n') breakLine();
        }
    }
    if (tint_) Paragraph::setTextColor(*tint_);  // build() runs in the constructor too
}

}  // namespace zelkor
