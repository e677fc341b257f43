/*
 * Runs the rest between waves as a chain of steps. `begin` sets the time of the message and hides
 * the glow; `enterFrame` shows the message once that time has passed, and the message's own tweens
 * lead on to `levelUp` and `endMessage`. The level-up makes the glow visible, which lets
 * `enterFrame` charge it and then time the hero's stand before the face. `finishStand` closes the
 * rest and calls `onCalled_`. `begin` must come before `enterFrame`, which relies on `glow_`.
 */
#include "arena/intermission.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "arena/camera.h"
#include "arena/game.h"
#include "arena/level.h"
#include "arena/pillar.h"
#include "arena/sky.h"
#include "combat/hero.h"
#include "frame/clock.h"
#include "frame/moreMath.h"
#include "frame/sounds.h"
#include "frame/text.h"
#include "interface/ui.h"
#include "platform/display/plainText.h"
#include "platform/display/stage.h"
#include "profile/player.h"

namespace zelkor {
namespace {

constexpr std::string_view CHIME = "Sound/introQuiet.mp3";

void addHeadlines(Group& message, const std::vector<std::string>& lines) {
    constexpr double LINE_HEIGHT = 25;
    Vec2 position = screen().contentCenter() - Vec2{0, 60 + LINE_HEIGHT * static_cast<double>(lines.size())};
    for (const std::string& line : lines) {
        position.y += LINE_HEIGHT;
        BMText& text = NEWTEXT(message, line, {}, g_headerFont);
        text.setTextColor(GOLDCOLOR);
        text.place(Anchor::CENTER, position);
    }
}

// A single text is set in plain type.
Group& addMessage(const std::vector<std::string>& lines) {
    constexpr double PLAIN_SIZE = 26;
    Group& message = g_game->add<Group>();
    if (lines.size() == 1) {
        message.add<PlainText>(lines.front(), PLAIN_SIZE).setPosition(screen().contentCenter() - Vec2{0, 50});
    } else {
        addHeadlines(message, lines);
    }
    message.setAnchor(Anchor::CENTER);
    return message;
}

}  // namespace

// The message hangs in the scene and its tweens call back into this object, so it must not outlive
// it.
Intermission::~Intermission() {
    removeIfPresent(message_);
}

void Intermission::begin(std::vector<std::string> lines) {
    // Time to gather the loot, of which later bosses leave more.
    constexpr double LULL = 5000, LULL_PER_LEVEL = 30;
    isRunning_ = true;
    lines_ = std::move(lines);
    messageTime_ = g_game->time + LULL + LULL_PER_LEVEL * g_player->currentLevel;
    standingSince_.reset();

    removeIfPresent(glow_);
    glow_ = &g_currentLevel->pillar->addFaceGlow("Art/pillarFaceGlow.png");
    glow_->isVisible = false;
    // Must be above zero, because `charge` only multiplies it.
    intensity_ = 0.01;
    AM->stopStream({.fadeOut = 4000});
}

void Intermission::enterFrame() {
    const Hero* hero = liveHero();
    if (!hero) return stop();
    if (messageTime_ && g_game->time > *messageTime_) showMessage();
    if (!glow_->isVisible) return;
    if (intensity_ < 1) {
        charge(*hero);
    } else {
        awaitStand(*hero);
    }
}

void Intermission::showMessage() {
    messageTime_.reset();
    g_ui->pauseForCutScene(true);
    AM->playOnce(CHIME);
    AM->playOnce("Sound/organWhoosh.mp3");
    g_hero->raiseSword();
    g_camera->hardFocus(true);

    removeIfPresent(message_);
    message_ = &addMessage(lines_);
    message_->alpha = 0;
    message_->setScale(0.01);
    message_->tween({.time = 600, .scale = 1.6, .easing = Easing::OUT_BACK});
    // The level-up waits for this tween, 210 ms in, while the message is still growing.
    message_->tween({.time = 200, .delay = 10, .alpha = 1, .onComplete = [this] { levelUp(); }});
}

void Intermission::levelUp() {
    constexpr double PULSE_FADE_IN = 5000;
    // Set before the win is checked, so that the message leaves after 4.5 s in either case.
    message_->tween({.time = 500, .delay = 4000, .alpha = 0, .onComplete = [this] { endMessage(); }});
    if (!g_player->levelUp()) return g_currentLevel->gameWin();
    // `stop` leaves the message and its tweens alone, so the hero's death may have ended the rest
    // by now. The glow must then stay hidden.
    if (!isRunning_) return;
    glow_->isVisible = true;
    firstPulse_ = after(5000, [this] { playPulse(g_sounds->facePulse, PULSE_FADE_IN); });
}

void Intermission::endMessage() {
    message_->remove();
    g_camera->hardFocus(false);
    // The win keeps the screen to itself.
    if (!g_currentLevel->isWinning()) g_ui->pauseForCutScene(false);
}

// The light grows in proportion to itself, and is full after about 8.4 s.
void Intermission::charge(const Hero& hero) {
    constexpr double GROWTH_PER_MS = 0.00055;
    intensity_ = std::min(1.0, intensity_ * (1 + g_msPerFrame * GROWTH_PER_MS));
    glow_->alpha = intensity_ * hero.herosPulse;
}

void Intermission::awaitStand(const Hero& hero) {
    constexpr double REACH = 50;
    constexpr double STAND_TIME = 2500;
    if (lengthBetween(hero.position(), Pillar::FACE) >= REACH) {
        // Stepping away forfeits the time stood. The exchange is true just in the first frame
        // outside, so the slow pulse isn't restarted in each one.
        if (std::exchange(standingSince_, std::nullopt)) playPulse(g_sounds->facePulse);
        glow_->alpha = hero.herosPulse;
        return;
    }
    if (!standingSince_) beginStand();
    glow_->alpha = 0.5 + 0.5 * std::sin(g_time * 0.02);
    if (g_game->time - *standingSince_ > STAND_TIME) finishStand();
}

void Intermission::beginStand() {
    standingSince_ = g_game->time;
    playPulse(g_sounds->facePulseFast);
    // Neither stepping away nor `stop` cancels this timer; the `renew` in `cancel` does.
    after(500, [] {
        if (!AM->isPlayingStream()) g_game->playNextSong(4000);
    });
}

void Intermission::finishStand() {
    // Comes first, because it also hides the glow, which is shown again below for its fade. It
    // lets `onCalled_` find the rest no longer running, too.
    stop();
    glow_->isVisible = true;
    glow_->alpha = 1;
    glow_->tween({.time = 1000, .alpha = 0, .easing = Easing::IN_EXPO});
    AM->playOnce(CHIME);
    g_sky->changeSkyColor();
    onCalled_();
}

void Intermission::stop() {
    isRunning_ = false;
    if (glow_) glow_->isVisible = false;
    firstPulse_.cancel();
    // The exchange leaves no channel behind, so a repeated stop has nothing left to silence.
    AM->stop(std::exchange(pulseChannel_, std::nullopt));
}

void Intermission::cancel() {
    stop();
    renew();
    removeIfPresent(message_);
}

// Ends the previous pulse first, as each one loops forever and they would otherwise sound
// together.
void Intermission::playPulse(const Sound& sound, double fadeIn) {
    AM->stop(pulseChannel_);
    pulseChannel_ = AM->play(sound, {.loops = LOOP_FOREVER, .fadein = fadeIn});
}

}  // namespace zelkor
