/*
 * Describes a weaponless fighter who may threaten before he leaves his spawn. leaveSpawn() asks
 * threaten() for a roll; if it succeeds, the spawn state is prolonged, and the next call lets him
 * go because hasSpoken_ is set.
 */
#include "enemies/mobFanatic.h"

#include "frame/clock.h"
#include "platform/random.h"

namespace zelkor {
namespace {

NpcParams fanaticParams() {
    NpcParams p;
    p.name = CreatureName::SOLDIER;
    p.score = 80;
    p.speed = variedSpeed(80);
    p.startSpeed = 10;
    p.acceleration = 120;
    p.health = 2;
    p.radius = 9.5;
    p.stunLinearDamping = 7;
    p.stunTime = 1200;
    p.agroDistance = 130;
    p.persistance = 80;
    p.desiredAttackDistance = 4;
    p.outOfBounds = 162;
    p.hasWeapon = false;
    p.attackRadius = 7;
    p.attackDistance = 7;
    p.attackForce = 5.5;
    p.attackStart = 550;
    p.talker = true;
    p.defaultSprite = fanaticSprite("Art/fanatic.png", {"attack{}", {4, 5, 6}, {10, 11, 12}, {17, 18, 19}, 450},
                                    {"sayDie", {1, 28, 28, 28}, 1500, ONCE});
    return p;
}

}  // namespace

void Fanatic::leaveSpawn() {
    constexpr double THREAT_TIME = 1400;
    if (hasSpoken_ || !threaten()) {
        Npc::leaveSpawn();
        return;
    }
    hasSpoken_ = true;
    // Turning stateTime back keeps him in the spawn state 1400 ms longer, time for the words that
    // start after 500 ms.
    stateTime -= THREAT_TIME;
    // Npc::leaveSpawn() is skipped on this path, so this is asked for here.
    becomeSolidSoon();
}

bool Fanatic::threaten() {
    constexpr double TIME_BETWEEN_WORDS = 800;
    if (!oneChanceIn(8) || g_time - g_lastWordTime <= TIME_BETWEEN_WORDS) return false;
    // Claimed at once, not when the sound starts, so that others who check g_lastWordTime keep
    // quiet meanwhile.
    g_lastWordTime = g_time;
    after(500, [this] {
        // He can be killed in that half second, and the threat mustn't replace his death pose.
        if (isDead) return;
        AM->play(g_sounds->fanaticSounds);
        sprite->play("sayDie");
    });
    return true;
}

// Attack and sayDie are passed in, so sheets that share the other frames can differ in these two.
SpriteDescriptor fanaticSprite(std::string path, const FacingPose& attack, const Sequence& sayDie) {
    return figureSprite(std::move(path), 30,
                        {{"idle{}", {1}, {7}, {13}},
                         {"move{}", {1, 2, 1, 3}, {7, 8, 7, 9}, {14, 15, 14, 16}, 500, FOREVER, 100},
                         attack,
                         {"block{}", {4}, {10}, {17}},
                         {"hurt{}", {6}, {12}, {19}}},
                        {{"die1", {20, 21, 22}, g_deathAnimationTime, ONCE},
                         {"die2", {23, 24, 25}, g_deathAnimationTime, ONCE},
                         {"fall", {26, 27}, 200},
                         sayDie});
}

Npc& createFanatic(const SpawnParams& overrides) {
    // Its threat is all it has to say.
    SpawnParams quiet = overrides;
    quiet.spawnAudio = {};
    return createNPC<Fanatic>(fanaticParams(), quiet);
}

}  // namespace zelkor
