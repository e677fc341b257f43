/*
 * Flies the eagle through its legs, PICKUP, RAISE, DROP and LEAVE, with one target at a time.
 * Hero::enterFrame steps it; each step moves the eagle, and on arrival the leg's handler picks the
 * next leg, target and speed. A hero who is not behind the pillar when caught skips RAISE. While
 * he is carried, his position is derived from the eagle's through carryOffset_, which turn
 * mirrors.
 */
#include "combat/eagle.h"

#include "arena/layers.h"
#include "combat/hero.h"
#include "frame/clock.h"
#include "frame/moreMath.h"

namespace zelkor {
namespace {

constexpr double TALONS_X = 4;
constexpr double DROP_Y = -20;

SpriteDescriptor eagleSprite() {
    return {.name = "Art/eagle.png",
            .size = 64,
            .frames = 4,
            .sheetWidth = 128,
            .sheetHeight = 128,
            .sequenceData = {{"play", {1, 2, 3}, 200}}};
}

// Where a move from `from` to `to` ends if it may not pass `goal`.
double stopAt(double goal, double from, double to) {
    // A start exactly on the goal counts too, so an axis that has arrived stays there, even
    // against the sinking. From 4 to 13 with the goal at 10 gives 10.
    const bool passes = (from <= goal && to > goal) || (from >= goal && to < goal);
    return passes ? goal : to;
}

}  // namespace

Eagle& createEagle(Hero& hero) {
    Eagle& eagle = g_creatureLayer->add<Eagle>(hero);
    if (hero.behindPillar) g_currentLevel->insertFallingObject(eagle);
    return eagle;
}

Eagle::Eagle(Hero& hero)
    : hero_(hero), sprite_(loadCharacterSprite(*this, eagleSprite())), carryOffset_(TALONS_X, -15) {
    setPosition({hero.x < 0 ? -500 : 500, -400});
    sprite_.play();
    AM->playOnce("Sound/eagleCall.mp3");
    flapping_ = AM->playOnce("Sound/flapping.mp3", {.loops = LOOP_FOREVER});
}

bool Eagle::enterFrame() {
    constexpr double MIDDLE = 10, DRIFT = 0.1;
    if (leg_ == Leg::PICKUP) target_ = hero_.position() + carryOffset_;
    // Taken before the flight and the switch, which change the position and the target.
    const double heading = vectorNormalizedSafe(target_ - position()).x;

    if (flyTowardsTarget()) {
        switch (leg_) {
            case Leg::PICKUP: catchHero(); break;
            case Leg::RAISE: clearRim(); break;
            case Leg::DROP: setHeroDown(); break;
            case Leg::LEAVE: return true;
        }
    } else if (leg_ == Leg::RAISE && std::abs(target_.x) > MIDDLE) {
        // The target itself slides towards x = 0 until it is within 10 units of it, so the climb
        // bends to the middle. A frame of 16 ms shifts it by 1.6 units.
        target_.x -= std::copysign(DRIFT * g_msPerFrame, target_.x);
    }

    const bool isCarrying = leg_ == Leg::RAISE || leg_ == Leg::DROP;
    if (std::abs(heading) > (isCarrying ? 0 : 0.5)) turn(heading);
    if (isCarrying) {
        hero_.setPosition(position() - carryOffset_);
        hero_.view->setPosition(hero_.position());
    }
    return false;
}

bool Eagle::flyTowardsTarget() {
    constexpr double NEAR_SQRD = 20;
    constexpr Vec2 SINKING{0, 4};  // per second
    const double seconds = g_msPerFrame / 1000;
    const Vec2 toGo = target_ - position();

    speed_ += acceleration_ * seconds;
    // The speed counts per sixtieth of a second, hence the 60: a speed of 15 is 900 units a
    // second.
    const Vec2 next = position() + (vectorNormalizedSafe(toGo) * speed_ * 60 + SINKING) * seconds;
    setPosition({stopAt(target_.x, x, next.x), stopAt(target_.y, y, next.y)});
    // toGo dates from before the move, so coming within about 4.5 units is noticed a frame later.
    // Landing exactly on the target, which stopAt makes possible, counts at once.
    return lengthSqrd(toGo) < NEAR_SQRD || position() == target_;
}

void Eagle::catchHero() {
    constexpr double ABOVE_RIM = -250;
    hero_.getPickedUpByEagle();
    if (hero_.behindPillar) {
        leg_ = Leg::RAISE;
        target_ = {hero_.x + carryOffset_.x, ABOVE_RIM - carryOffset_.y};
    } else {
        leg_ = Leg::DROP;
        target_ = {carryOffset_.x, DROP_Y - carryOffset_.y};
    }
    toBack();
    acceleration_ = 5;
    speed_ *= 0.1;
}

void Eagle::clearRim() {
    leg_ = Leg::DROP;
    target_ = {carryOffset_.x, DROP_Y + carryOffset_.y};
    g_creatureLayer->insert(*this);
    g_heroLayer->insert(*hero_.view);
    carryOffset_.y = -20;
    speed_ *= 0.4;
}

void Eagle::setHeroDown() {
    constexpr Vec2 OUT_OF_SIGHT{-300, -200};
    leg_ = Leg::LEAVE;
    target_ = OUT_OF_SIGHT;
    hero_.returnToPillar();
    speed_ *= 0.1;
}

// The picture faces left.
void Eagle::turn(double heading) {
    const double side = heading < 0 ? 1 : -1;
    sprite_.xScale = side;
    carryOffset_.x = side * TALONS_X;
    if (leg_ != Leg::LEAVE) hero_.view->xScale = side;
}

void Eagle::destroy() {
    AM->fadeOut(flapping_, 1000);
    remove();
}

}  // namespace zelkor
