/*
 * Plays the game through its input, as a controller and a keyboard would. playBot repeats
 * Bot::play until the caller's condition holds, the time is up or the game is over, and then
 * unplugs the bot. Each turn releases old keys, answers a popup if there is one, or else fights on
 * what was seen some frames ago and steps the game. The frame counter ties together the steering
 * and the release of keys.
 */
#include "playtest/bot/bot.h"

#include <deque>
#include <random>

#include "combat/hero.h"
#include "interface/powerButton.h"
#include "interface/powerColumns.h"
#include "interface/ui.h"
#include "platform/input/input.h"
#include "platform/time/scheduler.h"
#include "playtest/bot/popups.h"
#include "playtest/bot/tactics.h"
#include "playtest/playtest.h"
#include "profile/player.h"

namespace zelkor {
namespace bot {
namespace {

constexpr std::size_t REACTION_FRAMES = 15;
constexpr int FRAMES_PER_HEADING = 6;
constexpr double READING_TIME = 600;  // before each answer to a popup

class Bot {
public:
    // Seeded from the game, so that the same seed brings the same whims.
    Bot(Playtest& game, Aim aim) : game_(game), aim_(aim), whims_(game.seed()) { g_input->post(ControllerEvent{}); }

    // Runs at least one frame.
    void play();
    // Leaves the keys and the touch stick in charge again.
    void unplug();

private:
    void fight(const Hero& hero);
    void steer(Vec2 heading);
    void swing();
    bool fireAbility(const Tactics& tactics);
    void pressKey(const std::string& name);
    double swordWait(const Hero& hero) const;

    Playtest& game_;
    Aim aim_;
    // Its own, so that the game's random sequence is what it would be for a person who did the same.
    std::mt19937_64 whims_;
    std::deque<Glimpse> memory_;
    std::vector<std::string> heldKeys_;
    int frame_ = 0;
    std::optional<double> lastSwing_;
    double misjudgement_ = 0;
};

void Bot::play() {
    // A release is held back for two frames, and all other input with it.
    if (frame_ % FRAMES_PER_HEADING == 0) {
        // A key stays down until the next multiple of six: pressed on frame 7, it is released at
        // the start of frame 12.
        for (const std::string& name : std::exchange(heldKeys_, {})) g_input->post(KeyEvent{name, KeyPhase::UP});
    }
    if (g_ui && isInterrupted()) {
        game_.wait(READING_TIME);
        // Asks again, since the interruption may have ended during the wait.
        if (isInterrupted()) answerInterruption(game_);
        return;
    }
    if (const Hero* hero = liveHero(); hero && !g_ui->busy) fight(*hero);
    ++frame_;
    game_.step();
}

void Bot::fight(const Hero& hero) {
    memory_.push_back(Glimpse::take(hero));
    // Sixteen glimpses are needed before the oldest is 15 frames old, so the bot does nothing on
    // the first 15 frames of its fight. After that, one comes in and one goes out on each frame.
    if (memory_.size() <= REACTION_FRAMES) return;
    const Tactics tactics(hero, memory_.front().after(REACTION_FRAMES * FRAME_MS), swordWait(hero), aim_);
    memory_.pop_front();

    if (frame_ % FRAMES_PER_HEADING == 0) steer(tactics.heading());
    const bool canAct = hero.isIdle() || hero.isMoving() || hero.state == State::BLOCK;
    // A key still held rules out another press, so the bot uses one key at a time.
    if (!canAct || !hero.hasSword || !hero.isMobile || !heldKeys_.empty()) return;
    // Abilities go first, and the sword swings only on a frame when none was fired.
    if (!fireAbility(tactics) && swordWait(hero) <= 0 && tactics.wouldHit(misjudgement_)) swing();
}

void Bot::steer(Vec2 heading) {
    const int controller = g_input->controller().value_or(0);
    g_input->post(AxisEvent{controller, 1, heading.x});
    g_input->post(AxisEvent{controller, 2, heading.y});
}

double Bot::swordWait(const Hero& hero) const {
    if (!lastSwing_) return 0;
    // Zero or less means that the sword is ready.
    return *lastSwing_ + g_attackCoolDown * hero.attackSpeedMultiplier + 2 * FRAME_MS - g_game->time;
}

// The next swing comes a little late, or now and then too early.
void Bot::swing() {
    pressKey("buttonA");
    lastSwing_ = g_game->time;
    // Drawn once for each swing, not on each frame, where a lucky draw would soon come up. Five
    // draws in seven are negative.
    misjudgement_ = std::uniform_real_distribution(-5.0, 2.0)(whims_);
}

bool Bot::fireAbility(const Tactics& tactics) {
    int slot = 0;
    for (const PowerItem* ability : g_player->abilitySlots) {
        // Counts the skipped abilities too, because the number is also the name of the key. The
        // first one that is ready and worth using wins.
        ++slot;
        const PowerButton* button = g_ui->powers().find(ability->name);
        if (!button || button->isRecharging() || !tactics.isWorthUsing(ability->name)) continue;
        pressKey(std::to_string(slot));
        return true;
    }
    return false;
}

void Bot::pressKey(const std::string& name) {
    g_input->post(KeyEvent{name, KeyPhase::DOWN});
    heldKeys_.push_back(name);
}

void Bot::unplug() {
    // The keys go up and the stick returns to the middle before the controller disappears, so that
    // nothing stays pressed.
    for (const std::string& name : heldKeys_) g_input->post(KeyEvent{name, KeyPhase::UP});
    steer({});
    game_.send(ControllerEvent{.isConnected = false});
}

}  // namespace
}  // namespace bot

bool playBot(Playtest& game, double ms, const std::function<bool()>& isDone, const SacrificeRow* playingFor) {
    game.waitForScene();
    const double end = game.now() + ms;
    bot::Bot bot(game, bot::aimFor(playingFor));
    // Kept apart because the loop can also end by time or a lost game. The condition is asked
    // before each turn, so one that already holds ends the loop without a frame played.
    bool cameTrue = false;
    while (!(cameTrue = isDone()) && game.now() < end && !g_game->isGameOver()) bot.play();
    bot.unplug();
    return cameTrue;
}

}  // namespace zelkor
