#include "arena/titleCard.h"

#include "application.h"
#include "frame/audioManager.h"
#include "platform/display/stage.h"

namespace zelkor {

// In the plain typeface, cut without the outline of plain text, which would box the letters in grey on the white of
// the win and show as a dark band on the black of the intro.
TitleCard::TitleCard(Color color, std::string_view text, double size) : font_(loadBMFont("title.fnt", "Fonts")) {
    font_.scale = size / font_.size;
    BMText& letters = add<BMText>(text, &font_);
    letters.setTextColor(color);
    // A text stands on its baseline.
    letters.setPosition({-letters.width() / 2, (font_.base - font_.lineHeight / 2.0) * font_.scale});
    alpha = 0;
    setPosition(screen().contentCenter() - Vec2{0, 10});
}

void TitleCard::show(Showing showing, Callback onGone) {
    const auto leave = [this, onGone = std::move(onGone)] {
        remove();
        onGone();
    };
    const auto hold = [this, showing, leave] {
        toFront();
        AM->playOnce("Sound/intro.mp3");
        tween({.time = 500, .delay = showing.hold, .alpha = 0, .easing = showing.fadeOut, .onComplete = leave});
    };
    tween({.time = 100, .delay = showing.delay, .alpha = 1, .onComplete = hold});
}

void raiseCover(Color color, double alpha) {
    g_fadeRect->fillColor = color;
    g_fadeRect->alpha = alpha;
    g_fadeRect->isVisible = true;
    g_stage->insert(*g_fadeRect);
}

}  // namespace zelkor
