/*
 * Runs the boss who casts a spell that raises skeletons and wraps him in a bubble. Deciding to
 * flee either starts the CAST state or makes him retreat; ownState then takes the spell through
 * popping the old bubble, gathering and casting. The new bubble, 400 later, makes him invincible
 * and calls the skeletons, provided he is still casting. Two clocks rule this: the cool-down,
 * which a hurt cuts short, and the bubble's timer, which counts down only while no other enemy
 * lives.
 */
#include "enemies/bossNecromancer.h"

#include <algorithm>
#include <array>

#include "arena/game.h"
#include "arena/objectFactory.h"
#include "combat/bubble.h"
#include "combat/projectile.h"
#include "enemies/caster.h"
#include "frame/clock.h"
#include "platform/random.h"

namespace zelkor {
namespace {

constexpr double CAST_TIME = 2600;
// Counted from the moment of casting, not from the end of the state.
constexpr double CAST_COOL_DOWN = 5000;
// So long ago that his first spell is ready at once.
constexpr double FIRST_CAST_AGO = 16000;
constexpr double BUBBLE_TIME = 2000;
// With more enemies than this alive he raises fewer skeletons.
constexpr int CROWD = 7;

class Necromancer final : public Caster {
public:
    explicit Necromancer(NpcParams table);

    void enterFrame() override;
    bool changeState(State next) override;
    HitResult takeDamage(const Blow& blow, const Creature* attacker) override;
    void die() override;

private:
    void fireProjectile() override { shootProjectile(*this, ProjectileKind::DEATH_SPHERE, 1.3); }
    // Caster::canBeAttacked asks this, and so refuses hits in the last SPELL_ENDING_TIME of the
    // spell unless he is frozen.
    bool isSpellEnding() const override { return state == State::CAST && stateTime > CAST_TIME - SPELL_ENDING_TIME; }
    double AIflee(const AIDecision& decision) override;
    void ownState() override;

    bool wantsMoreSkeletons();
    void cast();
    void raiseBubble();
    void popBubble();
    void raiseDead();

    // When he last cast, or an earlier moment put in its place to make the spell ready.
    double castTimeStamp_;
    std::optional<double> startCastTimeStamp_;  // since when he has seen room for more skeletons
    Ref<Sprite> bubble_;
    double bubbleTimer_ = 0;
};

// The damage time set below lies in the future. 500 after his making, time less lastDamageTime is
// -5500: too little for canBeAttacked to let a hit through, and under the 1000 by which ownState
// takes him for just hit, so it casts without the long gathering.
Necromancer::Necromancer(NpcParams table) : Caster(std::move(table)), castTimeStamp_(g_game->time - FIRST_CAST_AGO) {
    // Nothing can touch him in his first seconds, and his first spell takes no time.
    lastDamageTime = g_game->time + 6000;
}

// The bubble runs down only while he stands alone.
void Necromancer::enterFrame() {
    Caster::enterFrame();
    // The count of live enemies includes him, so 1 means he is alone.
    if (isGone() || bubbleTimer_ <= 0 || g_game->liveEnemies > 1) return;
    bubbleTimer_ -= g_msPerFrame;
    if (bubbleTimer_ <= 0) popBubble();
}

bool Necromancer::changeState(State next) {
    // The state is still the old one here, so this laughs on leaving the spell; after the base
    // call it would be too late to tell.
    if (state == State::CAST) laughIfUnhurt();
    return Caster::changeState(next);
}

// Every hurt readies his spell. A mighty blow stuns him no longer than any other.
HitResult Necromancer::takeDamage(const Blow& blow, const Creature* /*attacker*/) {
    const HitResult result = Caster::takeDamage(blow, nullptr);
    // Dates the last spell a full cool-down back, so it is ready as soon as time moves on. Blows
    // that were ignored or did no damage change nothing.
    if (blow.damage > 0 && result != HitResult::IGNORED) castTimeStamp_ = g_game->time - CAST_COOL_DOWN;
    return result;
}

void Necromancer::die() {
    if (!isDead) g_game->instaKillEnemies();
    Caster::die();
}

double Necromancer::AIflee(const AIDecision& decision) {
    constexpr double CAST_DISTANCE = 130;
    // Called on its own line because it has effects: it starts and ends his wait. Inside the
    // condition below it would be skipped during the cool-down or without a bubble, and the wait
    // would start late.
    const bool recasts = wantsMoreSkeletons();
    // Without a bubble the cool-down alone decides. With one he also needs to have wanted more
    // skeletons for long enough.
    if (g_game->time - castTimeStamp_ > CAST_COOL_DOWN && (!bubble_ || recasts)) {
        stop();
        changeState(State::CAST);
        return 0;
    }
    retreat(decision, CAST_DISTANCE);
    return 200 + random(0, 200);
}

// Answers true once per wait. A call with fewer than CROWD alive starts the wait, and the first
// call more than PATIENCE later says yes and clears it. The number alive is not looked at again in
// between.
bool Necromancer::wantsMoreSkeletons() {
    constexpr double PATIENCE = 1600;
    if (!startCastTimeStamp_) {
        if (g_game->liveEnemies < CROWD) startCastTimeStamp_ = g_game->time;
        return false;
    }
    if (g_game->time - *startCastTimeStamp_ <= PATIENCE) return false;
    startCastTimeStamp_.reset();
    return true;
}

// Between the old bubble and the new one he is open to attack, unless he was hit a moment ago and casts at once.
void Necromancer::ownState() {
    enum { STARTING = 1, GATHERING, CASTING };
    const bool wasJustHit = g_game->time - lastDamageTime < 1000;
    if (subState == STARTING) {
        // The old bubble goes first, and with it his invincibility.
        popBubble();
        sprite->play("precast");
        subState = GATHERING;
    } else if (subState == GATHERING && (stateTime > CAST_TIME / 2 || wasJustHit)) {
        // Reached after 1300, half of CAST_TIME, or at once if he was just hit. The state still
        // ends at the full 2600, as stateTime runs on from its start.
        cast();
        subState = CASTING;
    } else if (subState == CASTING && stateTime >= CAST_TIME) {
        changeState(State::IDLE);
        // Puts off his next decision by 475 after the spell.
        lastThink_ += 475;
    }
}

void Necromancer::cast() {
    castTimeStamp_ = g_game->time;
    setDamping(params.linearDamping);
    sprite->play("cast");

    bubble_ = &addBubble(*view);
    bubble_->fillColor = {80, 50, 80};
    bubble_->blendMode = BlendMode::ADD;
    bubbleTimer_ = BUBBLE_TIME;
    // He is not yet invincible during this delay, and the bubble's timer is already running, so if
    // he is alone some 400 of its 2000 are gone when the skeletons come.
    bubble_->after(400, [this] { raiseBubble(); });
}

void Necromancer::raiseBubble() {
    // If he was thrown out of the spell in the meantime, it fails: the bubble goes, no skeleton
    // rises and he stays vulnerable.
    if (state != State::CAST) {
        bubble_->remove();
        return;
    }
    invincible = true;
    raiseDead();
    showBubble(*bubble_, 1.2);
}

void Necromancer::popBubble() {
    // Cleared before the test, so he loses his protection even if no bubble is there. The sound is
    // for a real one only.
    invincible = false;
    if (!bubble_) return;
    bubble_->remove();
    AM->play(g_sounds->pop);
}

void Necromancer::raiseDead() {
    constexpr std::array<Vec2, 4> PLACES{{{0, 30}, {0, -30}, {-30, 0}, {30, 0}}};
    if (isDead || isFalling) return;

    // Up to 7 alive he raises four. With 9 it is 4 - 2 = 2, and from 11 on the count is zero or
    // less and the loop does not run.
    const int count = static_cast<int>(PLACES.size()) - std::max(0, g_game->liveEnemies - CROWD);
    bool hasArcher = false;
    for (int i = 0; i < count; ++i) {
        // At most one archer in a spell, and none with six or more alive. The number alive is read
        // anew on every turn.
        const bool isArcher = oneChanceIn(2) && g_game->liveEnemies < 6 && !hasArcher;
        hasArcher = hasArcher || isArcher;
        objectFactoryCreate(
            isArcher ? SpawnType::SKELETON_ARCHER : SpawnType::SKELETON,
            {.position = position() + PLACES[i], .spawnDelay = 0, .spawnSpriteColor = Color{255, 0, 100}, .xp = 0});
    }
}

}  // namespace

Npc& createNecromancer(const SpawnParams& overrides) {
    NpcParams p = bossCasterParams();
    p.name = CreatureName::NECROMANCER;
    p.bossName = "SkullRaiser";
    p.xp = 600;
    p.score = 15000;
    p.speed = variedSpeed(76);
    p.health = 11;
    p.stunTime = 50;
    p.canFall = false;
    p.attackRest = 300;
    p.projectile = "Art/deathSphere.png";
    p.projectileSpeed = 6;
    p.attackSound = AM->load("Sound/deathBall.mp3");
    p.killedHeroMsgs = {"Come to the dark side!"};
    p.defaultSprite =
        casterSprite("Art/necromancer.png", 300, {{"cast", {32}, 500, ONCE}, {"precast", {1, 4, 5, 4, 32}, 900, ONCE}});
    return createNPC<Necromancer>(std::move(p), overrides);
}

}  // namespace zelkor
