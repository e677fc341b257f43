/*
 * Shows lines of header text that zoom in, hold and fade, while the camera is kept in hard focus.
 * The constructor starts the zoom and the fade-in, whose end leads to `holdAndFade` and then
 * `finish`. A check on every frame takes the message away early if its run ends. Both ways out go
 * through `leave`, which lets the camera go.
 */
#include "interface/bigMessage.h"

#include "arena/camera.h"
#include "arena/game.h"
#include "combat/hero.h"
#include "platform/display/stage.h"
#include "platform/utf8.h"

namespace zelkor {
namespace {

constexpr double LINE_HEIGHT = 25;
constexpr std::size_t LONGEST_FULL_SIZE_LINE = 22;

class BigMessage final : public Group {
public:
    BigMessage(const std::vector<std::string>& lines, Color color, Callback onGone) : onGone_(std::move(onGone)) {
        addLines(lines, color);
        setAnchor(Anchor::CENTER);
        setScale(0.01);
        alpha = 0;
        g_camera->hardFocus(true);
        tween({.time = 600, .scale = 1.6, .easing = Easing::OUT_BACK});
        // Full opacity comes after 210 ms, while the zoom still runs. With 3000 ms of hold and 500
        // of fade, the message lasts about 3.7 seconds.
        tween({.time = 200, .delay = 10, .alpha = 1, .onComplete = [this] { holdAndFade(); }});
        everyFrame([this] {
            if (!run_) leave();
        });
    }

private:
    void addLines(const std::vector<std::string>& lines, Color color) {
        const auto count = static_cast<double>(lines.size());
        // Three lines stand 110, 85 and 60 above the centre, before the group's own scale. With
        // two or more, the last is at 60; a single line is at 70.
        Vec2 center = screen().contentCenter() - Vec2{0, count == 1 ? 70 : 60 + LINE_HEIGHT * (count - 1)};
        for (const std::string& line : lines) {
            BMText& text = add<BMText>(line, g_headerFont);
            text.setTextColor(color);
            text.place(Anchor::CENTER, center);
            // A line of 22 letters keeps its full size, one of 23 is shrunk.
            if (letterCount(line) > LONGEST_FULL_SIZE_LINE) text.setScale(0.7);
            center.y += LINE_HEIGHT;
        }
    }

    void holdAndFade() {
        toFront();
        tween({.time = 500, .delay = 3000, .alpha = 0, .onComplete = [this] { finish(); }});
    }

    void finish() {
        // `run_` is tested so that the callback of an ended run doesn't act on the next one.
        if (onGone_ && run_) onGone_();
        leave();
    }

    void leave() {
        remove();
        g_camera->hardFocus(false);
    }

    Callback onGone_;
    // Refers to the run in which the message was made, and turns empty when that run is gone.
    Ref<Owner> run_ = &g_game->run;
};

}  // namespace

void showIntermissionMsg(const std::vector<std::string>& lines, Callback onGone, Color color) {
    if (g_hero && g_hero->isDead) return;
    g_game->add<BigMessage>(lines, color, std::move(onGone));
}

}  // namespace zelkor
