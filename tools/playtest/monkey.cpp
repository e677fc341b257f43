/*
 * Throws random taps, touches, keys, pauses and suspensions at the game until the given time has
 * passed on the scheduler's clock. The monkey remembers which fingers and keys are down, so that a
 * release follows a press. Its choices come from one generator, so the order and number of draws
 * decide the whole run.
 */
#include "playtest/monkey.h"

#include <array>
#include <set>

#include "platform/display/stage.h"
#include "platform/random.h"
#include "platform/time/scheduler.h"
#include "playtest/playtest.h"

namespace zelkor {
namespace {

constexpr std::array KEYS{"left", "right", "up",    "down",    "space",   "1",       "2",       "3",          "4",
                          "p",    "back",  "enter", "buttonA", "buttonB", "buttonX", "buttonY", "buttonStart"};
constexpr int FINGERS = 3;
constexpr int LONGEST_IDLE_MS = 250;
constexpr std::string_view QUIT_QUESTION = "Quit Zelkor?";

class Monkey {
public:
    // It has a generator of its own, so that the game's numbers stay the game's. The frame number keeps a second
    // monkey from repeating the first.
    explicit Monkey(Playtest& game)
        : game_(game), dice_(game.seed() ^ (static_cast<std::uint64_t>(g_scheduler->frameNumber()) << 32)) {}

    // Of 100 rolls, 30 tap, 25 use a finger, 25 a key, 19 wait and one suspends the game for a
    // while. The quit question is turned down before a roll is made, so that the run goes on.
    void move() {
        if (game_.shows(QUIT_QUESTION)) return game_.key("back");
        const int percent = dice_.between(0, 99);
        if (percent < 30) return game_.tap(anywhere());
        if (percent < 55) return moveFinger();
        if (percent < 80) return toggleKey();
        if (percent < 99) return idle();
        game_.suspend();
        idle();
        game_.resume();
    }

private:
    Vec2 anywhere() {
        const Box whole = screen().bounds;
        // Braces evaluate from left to right, so x is drawn before y. As arguments of a plain call
        // the two could be drawn in either order, and one seed could give different points.
        return {dice_.between(static_cast<int>(whole.left), static_cast<int>(whole.right)),
                dice_.between(static_cast<int>(whole.top), static_cast<int>(whole.bottom))};
    }

    void idle() { game_.wait(dice_.between(0, LONGEST_IDLE_MS)); }

    void moveFinger() {
        const int finger = dice_.between(1, FINGERS);
        TouchPhase phase = TouchPhase::BEGAN;
        // A finger that is up can only begin. One already down ends in one case of three and
        // otherwise moves, so neither phase comes without a beginning.
        if (!fingers_.insert(finger).second) phase = dice_.between(0, 2) == 0 ? TouchPhase::ENDED : TouchPhase::MOVED;
        if (phase == TouchPhase::ENDED) fingers_.erase(finger);
        game_.touch(phase, finger, anywhere());
    }

    void toggleKey() {
        const std::string name = KEYS[dice_.between(0, std::ssize(KEYS) - 1)];
        // The insertion fails when the key is already held, which makes this press its release.
        const bool goesDown = keys_.insert(name).second;
        if (!goesDown) keys_.erase(name);
        game_.key(name, goesDown ? KeyPhase::DOWN : KeyPhase::UP);
    }

    Playtest& game_;
    RandomGenerator dice_;
    std::set<int> fingers_;
    std::set<std::string> keys_;
};

}  // namespace

void playMonkey(Playtest& game, double ms) {
    game.resume();
    Monkey monkey(game);
    const double end = g_scheduler->now() + ms;
    while (g_scheduler->now() < end) monkey.move();
    // Keys and fingers may still be down here, and the only record of them goes with the monkey.
    game.send(FocusLost{});
}

}  // namespace zelkor
