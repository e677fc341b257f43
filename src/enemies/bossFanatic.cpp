/*
 * Builds the zealot boss: a table written from scratch and a subclass of Fanatic that adds a
 * threat with a pose and a sound, and takes the other enemies along when he dies. The create
 * function silences his spawn audio before it hands the overrides on.
 */
#include "enemies/bossFanatic.h"

#include "arena/game.h"
#include "enemies/mobFanatic.h"
#include "frame/clock.h"

namespace zelkor {
namespace {

NpcParams grandZealotParams() {
    // Starts from the NpcParams defaults rather than a common fanatic's table, so what is missing
    // here is not filled in from there.
    NpcParams p;
    p.name = CreatureName::GRAND_ZEALOT;
    p.bossName = "Grand Zealot";
    p.xp = 160;
    p.score = 1500;
    p.speed = variedSpeed(90);
    p.startSpeed = 50;
    p.acceleration = 150;
    p.health = 8;
    p.radius = 9;
    p.linearDamping = 20;
    p.stunLinearDamping = 7;
    p.stunTime = 100;
    p.resistance = 0.75;
    p.canFall = false;
    p.outOfBounds = 152;
    p.moraleFlee = 0;
    p.agroDistance = 190;
    p.persistance = 80;
    p.thinkPeriod = 90;
    p.desiredAttackDistance = 9;
    p.hasWeapon = false;
    p.canParry = true;
    p.attackDistance = 9.5;
    p.attackRadius = 9.5;
    p.attackForce = 8;
    p.attackStart = 240;
    p.attackRest = 800;
    p.attackRestRandom = 500;
    p.talker = true;
    p.killedHeroMsgs = {"Repent for your heresy"};
    p.defaultSprite =
        fanaticSprite("Art/bossFanatic.png", {"attack{}", {4, 5, 5, 6}, {10, 11, 11, 12}, {17, 18, 18, 19}, 450},
                      {"sayDie", {1, 28, 28, 28, 1}, 1900, ONCE});
    return p;
}

class GrandZealot final : public Fanatic {
public:
    using Fanatic::Fanatic;

    void die() override {
        // Must be asked before Fanatic::die, so that only the first death kills the others.
        if (!isDead) g_game->instaKillEnemies();
        Fanatic::die();
    }

private:
    bool threaten() override {
        // The pose lasts 1900 and the sound comes in 300 after its start, so he is already in the
        // pose when he is heard.
        sprite->play("sayDie");
        after(300, [] { AM->play(g_sounds->threat); });
        // His flock keeps quiet for a while.
        g_lastWordTime = g_time + 7000;
        return true;
    }
};

}  // namespace

Npc& createBossFanatic(const SpawnParams& overrides) {
    // His threat is all he has to say.
    SpawnParams quiet = overrides;
    // The overrides come in as const, so the audio is cleared in a copy and the caller's own stay
    // as they were.
    quiet.spawnAudio = {};
    return createNPC<GrandZealot>(grandZealotParams(), quiet);
}

}  // namespace zelkor
