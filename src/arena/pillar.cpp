/*
 * Draws the pillar and runs two shows on it: the earthquake and the fountain of reward orbs. An
 * earthquake begins as a countdown in `earthQuake`; `enterFrame` lets it run out, then steps the
 * quake, whose strength rises and falls with `quakeTime_` and sets how far the picture and the
 * bodies on it are thrown. The fountain runs on timers instead, one for each orb, with a glow and
 * a pulsing sound beside them.
 */
#include "arena/pillar.h"

#include <algorithm>
#include <utility>

#include "arena/game.h"
#include "arena/item.h"
#include "arena/sky.h"
#include "combat/creature.h"
#include "frame/clock.h"
#include "frame/moreMath.h"
#include "frame/sprites.h"
#include "platform/random.h"
#include "settings.h"

namespace zelkor {
namespace {

constexpr double QUAKE_LENGTH = 13000;
constexpr double QUAKE_RAMP = 3000;  // at each end

struct Hold {
    int frame;
    int steps = 1;
};

Sequence glance(std::string name, std::initializer_list<Hold> holds) {
    Sequence sequence{.name = std::move(name), .time = 4000, .loopCount = ONCE};
    // The hold {3, 11} puts frame 3 in eleven times over; in all "play1" gets 37 frames and
    // "play2" 41.
    for (const auto& [frame, steps] : holds) sequence.frames.insert(sequence.frames.end(), steps, frame);
    return sequence;
}

SpriteDescriptor eyesSprite() {
    return {.name = "Art/pillarEyes.png",
            .size = 64,
            .frames = 6,
            .sheetWidth = 192,
            .sheetHeight = 128,
            .sequenceData = {glance("play1", {{1}, {2}, {3, 11}, {5, 4}, {6, 6}, {4, 12}, {2}, {1}}),
                             glance("play2", {{1}, {2}, {4, 12}, {5, 4}, {6, 6}, {3, 15}, {2}, {1}})}};
}

bool standsOnPillar(const GameObject& object) {
    if (const auto* creature = dynamic_cast<const Creature*>(&object)) {
        return !creature->isFalling && !creature->isDead && !creature->frozen && creature->state != State::SPAWN;
    }
    // An object that is neither creature nor item gives null here, and is left alone by the quake.
    const auto* item = dynamic_cast<const Item*>(&object);
    return item && !item->isFalling;
}

// The heavy and the light are thrown about alike.
void jostle(Body& body, double intensity) {
    if (oneChanceIn(2)) return;
    constexpr double FULL_SPEED = 400;
    body.applyForce(randomVector() * forceForSpeed(intensity * FULL_SPEED, body.mass(), body.linearDamping()));
}

// Towards the near side of the top.
void throwRewardOrb(int value) {
    Item& orb = createXP({0, 15}, value, true);
    const double strength = 0.1 + 0.01 * random(1, 40);
    Vec2 direction = randomVector();
    direction.y = std::abs(direction.y);
    // Too flat a throw gets a new, steeper y: (0.9, 0.44) with a draw of 1 becomes (0.67, 0.74).
    // The doubling below steepens it further.
    if (direction.y < 0.7) direction = vectorNormalized({direction.x, random(1, 10)});
    orb.body()->applyLinearImpulse(Vec2{direction.x, 2 * direction.y} * strength);
}

}  // namespace

Pillar::Pillar()
    : top_(&add<Image>("Art/pillar_01.png")),
      shaft_(&add<Image>("Art/pillar_02.png")),
      eyes_(&loadSpriteClip(*this, eyesSprite())) {
    constexpr double PICTURE_HEIGHT = 512;
    shaft_->y = PICTURE_HEIGHT;
    eyes_->y = -17;
    eyes_->isVisible = false;
    eyes_->onEnded = [this] { eyes_->isVisible = false; };
}

void Pillar::enterFrame() {
    if (g_sky->changeSkyColorOverTime()) {
        for (Image* part : std::initializer_list<Image*>{top_, shaft_, eyes_}) g_sky->setPartialColor(*part);
    }
    if (quakeCountdown_ > 0) {
        quakeCountdown_ -= g_msPerFrame;
        if (quakeCountdown_ <= 0) {
            isQuaking_ = true;
            quakeTime_ = 0;
        }
    }
    if (isQuaking_) earthQuakeEnterFrame();
}

Image& Pillar::addFaceGlow(std::string_view path) {
    Image& glow = add<Image>(path);
    glow.setPosition(FACE);
    glow.blendMode = BlendMode::ADD;
    glow.alpha = 0;
    return glow;
}

void Pillar::showEyes() {
    eyes_->isVisible = true;
    eyes_->play(oneChanceIn(2) ? "play1" : "play2");
}

void Pillar::earthQuake() {
    quakeCountdown_ = random(1000, 2000);
    showEyes();
    // A call during a quake may find the pillar displaced, so the old rest position is kept; when
    // the countdown ends, the quake starts again from 0.
    if (!isQuaking_) restPosition_ = position();
}

void Pillar::earthQuakeEnterFrame() {
    if (quakeTime_ > QUAKE_LENGTH) {
        isQuaking_ = false;
        setPosition(restPosition_);
        return;
    }
    rumble();
    // Rises over the first 3000 ms, stays at 1 and falls over the last 3000: 0.5 at 1500, 1 at
    // 5000, 0.2 at 12400.
    const double intensity = std::min({quakeTime_, QUAKE_LENGTH - quakeTime_, QUAKE_RAMP}) / QUAKE_RAMP;
    shakeCountdown_ -= g_msPerFrame;
    if (intensity > 0 && shakeCountdown_ < 0) shake(intensity);
    quakeTime_ += g_msPerFrame;
}

void Pillar::rumble() {
    if (quakeTime_ < QUAKE_RAMP && !rumbleChannel_) {
        rumbleChannel_ = AM->play(AM->load("Sound/earthquake.mp3"), {.fadein = QUAKE_RAMP});
    } else if (quakeTime_ > QUAKE_LENGTH - QUAKE_RAMP) {
        // Emptying the channel lets the next quake start the sound again. The fade ends about 100
        // ms before the quake does.
        AM->fadeOut(std::exchange(rumbleChannel_, std::nullopt), QUAKE_RAMP - 100);
    }
}

// The pillar moves only for the look: the arena stays where it is.
void Pillar::shake(double intensity) {
    constexpr double AMPLITUDE = 2;
    shakeCountdown_ = random(10, 30);
    // Measured from the rest position and not from the current one, so the offsets don't add up to
    // a drift.
    setPosition(oneChanceIn(2) ? restPosition_ : restPosition_ + randomVector() * (AMPLITUDE * intensity));
    g_game->forEachObject([intensity](const GameObject& object) {
        if (object.body() && standsOnPillar(object)) jostle(*object.body(), intensity);
    });
}

void Pillar::spitOutXP(int amount, const std::function<bool(int value)>& claim) {
    after(500, [this] { sacrificePulse(); });
    // A slow device gets fewer, larger orbs.
    const bool isSlowDevice = g_performance.quality == Quality::POOR;
    for (const int value : isSlowDevice ? splitPowerIntoOrbs(amount, 4, 6) : splitPowerIntoOrbs(amount)) {
        // `claim` is copied into each timer, as the caller's function may be gone when the orb's
        // moment comes.
        after(random(500, FOUNTAIN_TIME), [value, claim] {
            if (!claim || claim(value)) throwRewardOrb(value);
        });
    }
}

void Pillar::sacrificePulse() {
    Group& glow = add<Group>();
    Image& haze = glow.add<Image>("Art/pillarSacrificeGlow2.png");
    haze.alpha = 0.5;
    Image& light = glow.add<Image>("Art/pillarSacrificeGlow.png");
    light.blendMode = BlendMode::SCREEN;
    haze.filter = light.filter = Filter::LINEAR;
    glow.setScale(2);
    glow.setPosition({2, -6});
    glow.blink(300);

    const Channel loop = AM->play(AM->load("Sound/rapidPulse.wav"), {.loops = LOOP_FOREVER});
    // The pulse starts 500 ms into the fountain and so ends at 4400, just before `FOUNTAIN_TIME`.
    // The loop would sound on without this stop.
    glow.after(3900, [&glow, loop] {
        glow.remove();
        AM->stop(loop);
        AM->play(AM->load("Sound/rapidPulseFinale.mp3"));
    });
}

}  // namespace zelkor
