/*
 * Builds two slime bosses from one class and one shared table; a Splitting record holds what
 * differs in how they come apart. On a hurt the boss throws out small slimes, their number worked
 * out from the health lost so far, until it is too small to split. Its collision handling sorts
 * contacts into the hero, who makes it stop and think sooner, and others, which it pushes off or
 * counts as obstructions. The create functions apply the spawn's overrides before the leap is
 * timed.
 */
#include "enemies/bossBigSlime.h"

#include "arena/objectFactory.h"
#include "enemies/mobSlime.h"
#include "frame/moreMath.h"

namespace zelkor {
namespace {

// How a boss comes apart.
struct Splitting {
    SpawnType type;
    // Gets the health lost since the start, not the loss of the last blow. Zero or less means no
    // small slimes.
    int (*count)(int heartsLost);
    double impulse;
    int xp;
    int health;
    EffectType splash;
};

// One small slime for each hurt, however much was lost.
constexpr Splitting GREEN_SPLITTING{.type = SpawnType::SLIME,
                                    .count = [](int) { return 1; },
                                    .impulse = 0.65,
                                    .xp = 5,
                                    .health = 1,
                                    .splash = EffectType::SLIME};

// Fewer come out as it weakens: with 12 health, a hurt that leaves 11 gives 5 - 1 = 4, one that
// leaves 9 gives 5 - 3 = 2, and from 7 down the count is zero or negative, so the loop in
// showDamage does not run.
constexpr Splitting RED_SPLITTING{.type = SpawnType::RED_SLIME,
                                  .count = [](int heartsLost) { return 5 - heartsLost; },
                                  .impulse = 0.6,
                                  .xp = 10,
                                  .health = 2,
                                  .splash = EffectType::BLOOD};

class BigSlime final : public Slime {
public:
    BigSlime(NpcParams table, const Splitting& splitting) : Slime(std::move(table)), splitting_(splitting) {}

    // A leap under way can't be broken off by a stun.
    bool canBeStunned() const override { return Slime::canBeStunned() && state != State::ATTACK; }

private:
    void onCrouch() override {
        stopDead();
        attackSoundChannel_ = AM->play(AM->load("Sound/slimeBlink.mp3"));
    }

    // Replaces the usual show of a hurt with flicker, splash and splitting. During an attack or
    // while frozen the facing is left alone, so the leap's pose goes on.
    void showDamage() override {
        constexpr int TOO_SMALL_TO_SPLIT = 3;
        startDamageFlicker();
        if (!frozen && state != State::ATTACK) setHurtFacing();
        g_effects->play(splitting_.splash, *this);
        // Tests the health that is left: at 4 it still splits, at 3 or less it only splashes. The
        // green boss, losing its 8 health one by one, therefore splits at 7, 6, 5 and 4.
        if (health <= TOO_SMALL_TO_SPLIT) return;
        for (int left = splitting_.count(params.health - health); left > 0; --left) split();
        // The small slimes were just added to the scene, so the boss is brought back in front of
        // them.
        view->toFront();
    }

    void split() {
        // One random direction serves both the place and the velocity, so a small slime starts a
        // little off the centre and flies on away from it.
        const Vec2 outward = randomVector();
        objectFactoryCreate(splitting_.type, {.position = position() + outward * 2,
                                              .spawnDelay = 0,
                                              .spawnInstant = true,
                                              .spawnVel = outward * splitting_.impulse,
                                              .agroDistance = 150,
                                              .persistance = 100,
                                              .xp = splitting_.xp,
                                              .health = splitting_.health,
                                              .bossSpawnOf = params.bossName});
    }

    // Both bosses die with this effect; the splash in Splitting is for hurts only.
    void showDeathEffect() override { g_effects->play(EffectType::SLIME, *this); }

    // The end of a contact goes to Slime, as does everything while frozen. The hero is handled
    // even if something else is being touched, but another creature counts only while touchObj_ is
    // empty.
    void collision(ContactPhase phase, Creature& other) override {
        if (phase == ContactPhase::ENDED || frozen) {
            Slime::collision(phase, other);
        } else if (other.isHero()) {
            meetHero(other);
        } else if (!touchObj_) {
            shoveAside(other);
        }
    }

    void meetHero(Creature& hero) {
        isHeroTouching_ = true;
        touchObj_ = &hero;
        // A slime at rest only notes the contact; the stop and the earlier decision are for one
        // that ran into him.
        if (!isMoving()) return;
        stop();
        // Dates the last decision 200 back, which covers the whole thinkPeriod of both tables (160
        // and 200), so the next one need not wait its full turn.
        lastThink_ -= 200;
    }

    void shoveAside(Creature& other) {
        touchObj_ = &other;
        // Low damping lets the other creature slide away when pushed. The dead and those still
        // spawning keep their own.
        if (!other.isDead && other.state != State::SPAWN) other.body()->setLinearDamping(1);
        // Another boss is always an obstacle. A lesser creature is one only if the slime is moving
        // and the creature lies in its way.
        if (!other.isBoss() && !(isMoving() && liesAhead(other))) return;
        ++obstructions_;
        // While spawning it keeps the velocity it was given, though the obstruction is still
        // counted.
        if (state != State::SPAWN) stop();
    }

    Splitting splitting_;
};

// Holds what the two bosses share. The caller gives the picture and the frames of the leap, which
// both play once in 500, and must still set health, speed, attack times and the like.
NpcParams bigSlimeParams(std::string path, std::vector<int> leapFrames) {
    NpcParams p = slimeParams();
    p.radius = 17;
    p.canFall = false;
    p.moraleFlee = 30;
    p.moraleGain = 4;
    p.fleeDistance = 40;
    p.chaser = false;
    p.attackLinearDamping = 2.4;
    p.talker = true;
    p.moveSound = AM->load("Sound/slimeBigMove.mp3");
    p.shadowOffset = -4;
    p.jumpShadowOffset = 6;
    // As wide as the dome of jelly; a wider one sticks out on both sides like a plank.
    p.shadowScale = 3.2;
    p.defaultSprite = {.name = std::move(path),
                       .size = 64,
                       .frames = 9,
                       .sheetWidth = 192,
                       .sheetHeight = 192,
                       .sequenceData = {{"idle", {1}, 1, ONCE},
                                        {"hurt", {7}, 1, ONCE},
                                        {"move", {1, 2, 1, 3}, 400},
                                        {"prepAttack", {1, 4}, 100, FOREVER, LoopDirection::BOUNCE},
                                        {"attack", std::move(leapFrames), 500, ONCE},
                                        {"die", {2, 7, 8, 9}, 500, ONCE},
                                        {"fall", {2, 7, 2, 7}, 500, 3}}};
    return p;
}

}  // namespace

Npc& createBigSlime(const SpawnParams& overrides) {
    NpcParams p = bigSlimeParams("Art/bigSlime.png", {5, 5, 6, 6, 6, 6, 1});
    p.bossName = "The Big Green One";
    p.xp = 110;
    p.score = 1000;
    p.speed = 60;
    p.health = 8;
    p.density = 0.55;
    p.linearDamping = 20;
    p.stunLinearDamping = 12;
    p.stunTime = 250;
    p.agroDistance = 150;
    p.desiredAttackDistance = 50;
    p.attackProbability = 80;
    p.thinkPeriod = 160;
    p.persistance = 50;
    p.attackForce = 8;
    p.jumpForce = 5;
    p.attackDelay = 80;
    p.attackStart = 1550;
    p.attackRest = 100;
    p.killedHeroMsgs = {"boop!"};
    // The overrides go in first, so timedLeap works on the final table. That is why addNPC, unlike
    // createNPC, is not handed the overrides.
    return addNPC<BigSlime>(timedLeap(overridden(std::move(p), overrides), 100, 500), GREEN_SPLITTING);
}

Npc& createBigRedSlime(const SpawnParams& overrides) {
    NpcParams p = bigSlimeParams("Art/bigRedSlime.png", {5, 5, 6, 6, 6, 6, 5, 1});
    p.bossName = "The Big Red One";
    p.xp = 400;
    p.score = 6000;
    p.speed = 96;
    p.health = 12;
    p.density = 0.7;
    p.linearDamping = 12;
    p.stunLinearDamping = 8;
    p.stunTime = 100;
    p.agroDistance = 400;
    p.desiredAttackDistance = 45;
    p.attackProbability = 75;
    p.thinkPeriod = 200;
    p.persistance = 85;
    p.attackForce = 15;
    p.jumpForce = 10;
    p.attackDelay = 70;
    p.attackStart = 800;
    p.attackRest = 50;
    p.killedHeroMsgs = {"boop!!"};
    return addNPC<BigSlime>(timedLeap(overridden(std::move(p), overrides), 0, 400), RED_SPLITTING);
}

}  // namespace zelkor
