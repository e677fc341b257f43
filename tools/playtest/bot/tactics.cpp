#include "playtest/bot/tactics.h"

#include <algorithm>
#include <array>
#include <limits>

#include "arena/game.h"
#include "arena/pillar.h"
#include "combat/hero.h"
#include "frame/moreMath.h"
#include "profile/sacrificeTable.h"

namespace zelkor::bot {
namespace {

constexpr double STEP = 14;          // how far ahead a heading is judged
constexpr double SWING_TIME = 130;   // from the press to the middle of the strike
constexpr double SAFE_RADIUS = 115;  // beyond it one blow may be the last
constexpr double UTMOST_RADIUS = 155;
constexpr double CAKE_CLEARANCE = 20;
constexpr std::size_t FULL_ESCORT = 7;
constexpr double CAREFUL_DEPTH = -7;  // how far inside its reach a careful swing waits for a foe

// From 1 at no distance to 0 at `range`.
double nearness(double distance, double range) {
    return std::max(0.0, 1 - distance / range);
}

// How squarely `point` lies in the path of something that covers `path` from `start`.
double inPath(Vec2 point, Vec2 start, Vec2 path, double width) {
    const double along = dot(point - start, path) / std::max(lengthSqrd(path), 1.0);
    if (along < 0 || along > 1) return 0;
    return nearness(lengthBetween(point, start + path * along), width);
}

// How far over the edge a blow from this foe would throw someone at `point`, weighed by how soon it could come.
double riskOfFall(const Foe& foe, Vec2 point) {
    if (foe.isHelpless || foe.weapon == Weapon::NONE) return 0;
    const Vec2 landing = point + vectorNormalizedSafe(point - foe.position) * foe.knockback;
    return std::max(0.0, length(landing) - UTMOST_RADIUS) * nearness(lengthBetween(point, foe.position), 120);
}

Vec2 outward(Vec2 point) {
    return vectorNormalizedSafe(point);
}

}  // namespace

Aim aimFor(const SacrificeRow* challenge) {
    if (!challenge) return Aim::LEVEL;
    switch (challenge->type) {
        case SacrificeType::ACCURACY: return Aim::ACCURACY;
        case SacrificeType::SHIELDS: return Aim::SHIELDS;
        case SacrificeType::KILL: return challenge->enemy == CreatureName::SKELETON ? Aim::SKELETONS : Aim::LEVEL;
        default: return Aim::LEVEL;
    }
}

Tactics::Tactics(const Hero& hero, Glimpse seen, double swordWait, Aim aim)
    : hero_(hero),
      seen_(std::move(seen)),
      aim_(aim),
      isSwordNearlyReady_(hero.hasSword && swordWait < 150),
      target_(chooseTarget()) {}

// The necromancer is out of his bubble for so short a time that nothing else matters.
bool Tactics::hasOpening() const {
    return target_ && target_->name == CreatureName::NECROMANCER && target_->canBeHit;
}

double Tactics::distanceTo(Vec2 point) const {
    return lengthBetween(hero_.position(), point);
}

double Tactics::swordReach(const Foe& foe) const {
    return hero_.params.attackDistance + hero_.params.attackRadius + foe.radius;
}

// From here a blow drives it towards the rim.
bool Tactics::isInsideOf(const Foe& foe) const {
    constexpr double NEAR_CENTRE = 30;
    const Vec2 push = vectorNormalizedSafe(foe.position - hero_.position());
    return length(foe.position) < NEAR_CENTRE || dot(push, outward(foe.position)) > 0.6;
}

// As a distance: the nearest foe comes first, other things being equal.
double Tactics::reluctanceFor(const Foe& foe) const {
    double reluctance = distanceTo(foe.position);
    if (foe.canBeHit) {
        reluctance -= foe.isBoss ? 200 : 0;
    } else {
        // A boss drops his bubble to raise more of an escort that is thin, so he is worth staying near.
        reluctance += foe.isBoss && seen_.foes.size() < FULL_ESCORT ? -200 : 300;
    }
    if (foe.weapon == Weapon::NONE) reluctance += 60;
    if (foe.weapon == Weapon::SHOTS) reluctance -= 15;
    return reluctance;
}

const Foe* Tactics::chooseTarget() const {
    const auto best = std::ranges::min_element(seen_.foes, {}, [this](const Foe& foe) { return reluctanceFor(foe); });
    return best == seen_.foes.end() ? nullptr : &*best;
}

// As a distance, like a foe's reluctance, against which it is weighed.
double Tactics::detourFor(const Loot& loot) const {
    const bool isNeeded = (loot.name == ItemName::HEALTH && hero_.health < hero_.maxHealth) ||
                          (loot.name == ItemName::SHIELD && (!hero_.hasShield || aim_ == Aim::SHIELDS)) ||
                          loot.name == ItemName::TREASURE_KEY;
    const double distance = distanceTo(loot.position);
    return isNeeded ? 30 + distance / 4 : 40 + distance / 3;
}

std::optional<Vec2> Tactics::chooseLoot() const {
    double least = target_ ? reluctanceFor(*target_) : std::numeric_limits<double>::max();
    std::optional<Vec2> best;
    for (const Loot& loot : seen_.loot) {
        const double detour = detourFor(loot);
        if (detour >= least || length(loot.position) > UTMOST_RADIUS) continue;
        least = detour;
        best = loot.position;
    }
    return best;
}

Vec2 Tactics::approach(const Foe& foe) const {
    const Vec2 inside = foe.position - outward(foe.position) * swordReach(foe);
    if (!foe.canBeHit) return inside;
    const bool isPlayedFor = aim_ == Aim::SKELETONS ? foe.isSkeleton() : aim_ != Aim::LEVEL && foe.hasShield;
    if (isPlayedFor) return approachForAim(foe);
    if (foe.isSkeleton() && !isInsideOf(foe)) return inside;
    if (isSwordNearlyReady_ && (aim_ != Aim::ACCURACY || isOpen(foe))) return foe.positionIn(SWING_TIME);
    // It waits just out of reach, and works its way round to the safer side.
    const Vec2 away = vectorNormalizedSafe(hero_.position() - foe.position);
    return foe.position + vectorNormalizedSafe(away - outward(foe.position) / 2) * (swordReach(foe) + 6);
}

// A bearer is met behind his shield, or at his side, and struck when his guard is down. A skeleton is met from the
// side, so that the blow drives it along the rim rather than over it.
Vec2 Tactics::approachForAim(const Foe& foe) const {
    const Vec2 away = vectorNormalizedSafe(hero_.position() - foe.position);
    if (aim_ != Aim::SKELETONS) {
        const bool isUnguarded = aim_ == Aim::ACCURACY ? isOpen(foe) : !foe.isGuarding;
        if (isUnguarded && isSwordNearlyReady_) return foe.positionIn(SWING_TIME);
        const Vec2 behind = -foe.facing;
        const Vec2 side = vectorNormalizedSafe(away - foe.facing * dot(away, foe.facing));
        const Vec2 spot = vectorNormalizedSafe(behind + side - outward(foe.position) / 2);
        return foe.position + spot * (swordReach(foe) + (isSwordNearlyReady_ ? -4 : 6));
    }
    const Vec2 along = away - outward(foe.position) * dot(away, outward(foe.position));
    const Vec2 spot = vectorNormalizedSafe(length(along) > 0.1 ? along : away);
    if (isSwordNearlyReady_ && dot(hero_.dir, outward(foe.position)) < 0.5) return foe.positionIn(SWING_TIME);
    return foe.position + spot * (swordReach(foe) + 6);
}

// A blow now would wound it, not glance off its shield or its blade, nor find it still reeling from the last one.
// A foe that parries is struck only while its blade is down after a swing, or while it can't lift it at all.
bool Tactics::isOpen(const Foe& foe) const {
    const double strike = g_game->time + SWING_TIME;
    const bool isBladeDown = !foe.canParry || foe.isHelpless || strike < foe.bladeDownTill;
    return foe.canBeHit && !mayStop(foe) && strike >= foe.vulnerableAt && isBladeDown;
}

// Whether its shield or its blade might stop a blow that starts now, as far as the hero can tell.
bool Tactics::mayStop(const Foe& foe) const {
    constexpr double FROM_BEHIND = 0.2;
    return foe.stops(hero_.dir, FROM_BEHIND);
}

// What a blow must not touch for the challenge's sake: a bearer's shield, or a skeleton near the rim that it would
// drive over.
bool Tactics::mustSpare(const Foe& foe) const {
    constexpr double NEAR_RIM = 105;
    if (aim_ == Aim::SHIELDS) return foe.hasShield && foe.stops(hero_.dir);
    if (aim_ == Aim::SKELETONS && foe.isSkeleton() && !foe.isHelpless) {
        return length(foe.position) > NEAR_RIM && dot(hero_.dir, outward(foe.position)) > 0.5;
    }
    return false;
}

// With nothing to do it stands on the face, which is also where the sword is first found.
Vec2 Tactics::chooseGoal() const {
    if (const std::optional<Vec2> loot = chooseLoot()) return *loot;
    if (target_) return approach(*target_);
    return hero_.hasSword ? Pillar::FACE : Vec2{0, 15};
}

double Tactics::dangerFrom(const Foe& foe, Vec2 point) const {
    constexpr double LEAP = 110, POINT_BLANK = 45, BOWSHOT = 300;
    const double distance = lengthBetween(point, foe.position);
    const double inTheWay =
        foe.canBeHit && &foe != target_ ? 10 * nearness(distance, foe.radius + hero_.radius + 5) : 0;
    if (foe.isHelpless || foe.weapon == Weapon::NONE) return inTheWay;

    const bool isAboutToHit = &foe == target_ && foe.canBeHit && isSwordNearlyReady_;
    if (foe.weapon == Weapon::BODY && foe.isAttacking) {
        if (isAboutToHit && distance < swordReach(foe)) return 0;
        return inTheWay + 45 * inPath(point, foe.position, foe.facing * LEAP, foe.radius + hero_.radius + 12);
    }
    if (foe.weapon == Weapon::SHOTS && foe.isAttacking && distance > POINT_BLANK && !hero_.hasShield) {
        return 45 * inPath(point, foe.position, foe.facing * BOWSHOT, hero_.radius + 14);
    }
    return isAboutToHit ? 0 : inTheWay + 60 * nearness(distance, foe.reach + 16);
}

// In units of distance that it would walk to be out of it.
double Tactics::dangerAt(Vec2 point) const {
    const double fromCentre = length(point + Vec2{0, hero_.radius});
    double danger = 0.5 * std::max(0.0, fromCentre - SAFE_RADIUS) + 10 * std::max(0.0, fromCentre - UTMOST_RADIUS);
    for (const Foe& foe : seen_.foes) danger += dangerFrom(foe, point) + riskOfFall(foe, point);
    for (const Mover& shot : seen_.shots) danger += 60 * inPath(point, shot.position, shot.velocity, hero_.radius + 14);
    for (const Vec2 cake : seen_.cakes) danger += 200 * nearness(lengthBetween(point, cake), CAKE_CLEARANCE + STEP);
    return danger;
}

Vec2 Tactics::heading() const {
    constexpr int HEADINGS = 16;
    if (hero_.isAiming() || hasOpening()) {
        return target_ ? vectorNormalizedSafe(target_->position - hero_.position()) : Vec2{};
    }

    const Vec2 goal = chooseGoal();
    const auto costOf = [&](Vec2 heading) {
        const Vec2 point = hero_.position() + heading * STEP;
        return lengthBetween(point, goal) + dangerAt(point);
    };
    Vec2 best;
    double least = costOf(best);
    for (int index = 0; index < HEADINGS; ++index) {
        const Vec2 heading = vectorFromAngle(360.0 * index / HEADINGS);
        if (const double cost = costOf(heading); cost < least) {
            least = cost;
            best = heading;
        }
    }
    return best;
}

bool Tactics::wouldHit(double misjudgement) const {
    const Vec2 blade = hero_.position() + hero_.dir * hero_.params.attackDistance;
    const bool isCareful = aim_ == Aim::ACCURACY;
    const auto isInReach = [&](const Foe& foe, double slack) {
        const double gap = lengthBetween(blade, foe.positionIn(SWING_TIME)) - hero_.params.attackRadius - foe.radius;
        return foe.canBeHit && gap < slack;
    };
    // One shield or blade that stops the blade stops the whole blow, so a careful swing waits for none in the way.
    const auto isInTheWay = [&](const Foe& foe) {
        return isInReach(foe, misjudgement + 4) && (mustSpare(foe) || (isCareful && mayStop(foe)));
    };
    if (std::ranges::any_of(seen_.foes, isInTheWay)) return false;
    const double slack = isCareful ? std::min(misjudgement, CAREFUL_DEPTH) : misjudgement;
    return std::ranges::any_of(seen_.foes, [&](const Foe& foe) {
        return isInReach(foe, slack) && (foe.isBoss || !hasOpening()) && (!isCareful || isOpen(foe));
    });
}

int Tactics::weightAround(Vec2 spot, double range) const {
    int weight = 0;
    for (const Foe& foe : seen_.foes) {
        if (foe.canBeHit && lengthBetween(spot, foe.position) < range) weight += foe.isBig || foe.isSkeleton() ? 2 : 1;
    }
    return weight;
}

bool Tactics::isWorthUsing(Power ability) const {
    if (hasOpening()) return false;
    const Vec2 here = hero_.position();
    const auto ahead = [&](double distance) { return here + hero_.dir * distance; };
    const auto isNear = [&](Vec2 spot, double range, auto which) {
        return std::ranges::any_of(seen_.foes, [&](const Foe& foe) {
            return foe.canBeHit && which(foe) && lengthBetween(spot, foe.position) < range;
        });
    };
    const auto isBearer = [](const Foe& foe) { return foe.hasShield; };
    const auto isSkeleton = [](const Foe& foe) { return foe.isSkeleton(); };
    const auto isStandingSkeleton = [](const Foe& foe) { return foe.isSkeleton() && !foe.isHelpless; };
    const auto isOther = [](const Foe& foe) { return !foe.isSkeleton(); };
    // The push throws bearers and skeletons off, and the whirlwind and the thrown sword break shields.
    if (aim_ == Aim::SHIELDS && ability != Power::FREEZE && isNear(here, 110, isBearer)) return false;
    if (aim_ == Aim::SKELETONS && ability == Power::PUSH && isNear(ahead(35), 60, isSkeleton)) return false;
    if (aim_ == Aim::SKELETONS && ability == Power::DART) {
        const auto isInLine = [&](double distance) { return isNear(ahead(distance), 22, isStandingSkeleton); };
        return !isNear(here, 30, isOther) && std::ranges::any_of(std::array{25.0, 50.0, 90.0, 130.0}, isInLine);
    }
    switch (ability) {
        case Power::PUSH: return weightAround(ahead(35), 28) >= (length(ahead(100)) > Level::radius ? 1 : 3);
        case Power::FREEZE: return weightAround(ahead(50), 38) >= 2;
        case Power::INFERNO: return weightAround(ahead(40), 25) >= 2;
        case Power::BUBBLE: return weightAround(here, 60) >= (hero_.health <= 2 ? 2 : 3);
        case Power::WHIRLWIND: return weightAround(here, 35) >= 2;
        case Power::DART: return weightAround(here, 70) == 0 && weightAround(ahead(100), 35) >= 1;
        default: return false;
    }
}

}  // namespace zelkor::bot
