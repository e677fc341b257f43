// Bitmap fonts, and the texts and wrapped paragraphs that are built from their glyphs.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/fontFile.h"

namespace zelkor {

struct BMFont : FontFile {
    double scale = 1;  // content units to a pixel of the font
};

// The font of every text that names none.
extern const BMFont* g_BMFont;

BMFont loadBMFont(std::string_view file, std::string_view folder = "", double scale = 0.5);

// What a text can show: a string, or a number in decimal.
struct TextValue {
    TextValue() = default;
    template <std::convertible_to<std::string_view> String>
    TextValue(const String& value) : string(std::string_view(value)) {}
    TextValue(Number auto value) : string(decimal(static_cast<double>(value))) {}

    std::string string;

private:
    static std::string decimal(double value);
};

// Changing a text does not anchor it again: `place` it once more to centre the new words.
class Text : public Group {
public:
    const std::string& text() const { return text_; }
    const BMFont& font() const { return *font_; }
    const std::optional<Color>& tint() const { return tint_; }

    virtual void setText(TextValue text) = 0;
    virtual void setTextColor(Color color) = 0;

    std::optional<std::string> shownText() const override { return text_; }

protected:
    Text(TextValue text, const BMFont* font);

    std::string text_;
    const BMFont* font_;
    std::optional<Color> tint_;
};

enum class TextAlign { LEFT, CENTER, RIGHT };

struct TextInputOptions {
    std::function<std::string(const std::string&)> filter;
    std::size_t max = 32;
};

// Lines break only at newlines. The origin lies on the first baseline. Text is UTF-8: a letter that the font has no
// glyph for, such as one beyond Latin-1 or a byte that begins none, is drawn as the font's mark.
class BMText : public Text {
public:
    class Glyph : public Image {
    public:
        Glyph(const Sheet& sheet, int frame, char32_t character) : Image(sheet, frame), letter(character) {}

        const char32_t letter;  // the letter of the text, also where the font's mark stands for it
    };

    explicit BMText(TextValue text = {}, const BMFont* font = nullptr);

    // Rebuilds nothing when the text is the same.
    void setText(TextValue text) override;
    // The power sign "@" keeps its own colours. On a hidden text the colour waits for the next change of text.
    void setTextColor(Color color) override;
    void setFont(const BMFont* font);
    void setAlign(TextAlign align);

    TextAlign align() const { return align_; }
    const std::vector<Glyph*>& glyphs() const { return glyphs_; }

    // Takes the keyboard until Enter or "back", and then answers with what was typed.
    void input(std::function<void(const std::string&)> onComplete, TextInputOptions options = {});

private:
    void build();
    void addGlyph(char32_t letter, const FontFile::Glyph& metrics, Vec2 pen);
    void applyTint();
    void shiftChildren(double distance);
    double alignmentShift() const;

    TextAlign align_ = TextAlign::LEFT;
    std::vector<Glyph*> glyphs_;
};

// One bitmap text for each word, wrapped to a width. The origin is the top left corner of the first line.
class Paragraph : public Text {
public:
    // The width is the whole screen's when none is given.
    explicit Paragraph(TextValue text, std::optional<double> width = std::nullopt, const BMFont* font = nullptr);

    double paragraphWidth;  // a change counts from the next `setText`

    void setText(TextValue text) override;
    // Colours the power sign too.
    void setTextColor(Color color) override;

    const std::vector<BMText*>& words() const { return words_; }

private:
    void build();

    std::vector<BMText*> words_;
};

}  // namespace zelkor
