/*
 * Builds two small leaping slimes and supplies the wind-up of the leap. Their tables grow in
 * layers: slimeParams, then smallSlimeParams, then the numbers of each kind, then the caller's
 * overrides. timedLeap must come last, as it works out the end of the attack from the final start.
 * The two kinds share attack and differ beyond their numbers only in small hooks for damage, death
 * and the crouch.
 */
#include "enemies/mobSlime.h"

#include "platform/random.h"
#include "profile/player.h"

namespace zelkor {
namespace {

// actionTime sets the length of both the attack and the death, so a quicker leap also means a
// quicker death.
SpriteDescriptor smallSlimeSprite(std::string path, double actionTime) {
    return {.name = std::move(path),
            .size = 16,
            .frames = 9,
            .sheetWidth = 48,
            .sheetHeight = 48,
            .sequenceData = {{"idle", {1}, 1, ONCE},
                             {"hurt", {7}, 1, ONCE},
                             {"move", {1, 3, 1, 4}, 400},
                             {"prepAttack", {1, 2}, 100, FOREVER, LoopDirection::BOUNCE},
                             {"attack", {5, 5, 5, 6, 6, 6, 6, 5, 1}, actionTime, ONCE},
                             {"die", {2, 7, 8, 9}, actionTime, ONCE},
                             {"fall", {3, 7, 3, 7}, 500, 3}}};
}

NpcParams smallSlimeParams() {
    NpcParams p = slimeParams();
    p.radius = 5;
    p.density = 0.7;
    p.stunLinearDamping = 5;
    p.attackForce = 6.5;
    p.attackRest = 200;
    p.attackLinearDamping = 3;
    p.shadowOffset = -1;
    p.jumpShadowOffset = 5;
    p.moveSound = AM->load("Sound/slimeMove.mp3");
    return p;
}

class GreenSlime final : public Slime {
public:
    using Slime::Slime;

private:
    // Replaces the inherited version without calling it, so the flicker and the hurt pose have to
    // be started here.
    void showDamage() override {
        startDamageFlicker();
        setHurtFacing();
        g_effects->play(EffectType::SLIME, *this);
    }

    void showDeathEffect() override { g_effects->play(EffectType::SLIME, *this); }
};

class RedSlime final : public Slime {
public:
    using Slime::Slime;

private:
    // attack calls this last, so the red slime stands still while it winds up.
    void onCrouch() override { stopDead(); }
};

}  // namespace

// Does nothing unless the slime is idle or moving, so a leap under way is not started over. The
// walk's target is dropped so that it doesn't outlast the change to ATTACK.
void Slime::attack() {
    if (!isIdle() && !isMoving()) return;
    changeState(State::ATTACK);
    moveTarget.reset();
    sprite->play("prepAttack");
    onCrouch();
}

// With a start of 870, an extra 250 and 600 armed, the attack runs from 1120 to 1720. An attackEnd
// given in the overrides is replaced, while a given attackStart is kept as the base.
NpcParams timedLeap(NpcParams merged, double extraStart, double armedTime) {
    merged.attackStart += extraStart;
    merged.attackEnd = merged.attackStart + armedTime;
    return merged;
}

NpcParams slimeParams() {
    NpcParams p;
    p.name = CreatureName::SLIME;
    p.bounce = 1;
    p.spriteDirections = 1;
    p.canBackStab = false;
    p.attackWithBody = true;
    p.attackSound = AM->load("Sound/spit.mp3");
    p.deathSound = AM->load("Sound/slimeDeath.mp3");
    p.painSound = p.fallingSound = AM->load("Sound/slimeHit.mp3");
    return p;
}

Npc& createSlime(const SpawnParams& overrides) {
    NpcParams p = smallSlimeParams();
    p.score = 70;
    p.health = 1;
    p.speed = 56;
    p.linearDamping = 6;
    p.agroDistance = 120;
    p.desiredAttackDistance = 50;
    p.thinkPeriod = 450;
    p.outOfBounds = 150;
    p.attackDelay = 460;
    p.attackStart = 870;
    p.jumpForce = 0.45;
    p.defaultSprite = smallSlimeSprite(g_player->holidays ? "Art/greenSlimeHolidays.png" : "Art/greenSlime.png", 500);
    // The extra start is drawn for each slime, so slimes that crouch together need not leap
    // together.
    return addNPC<GreenSlime>(timedLeap(overridden(std::move(p), overrides), random(100, 400), 600));
}

Npc& createRedSlime(const SpawnParams& overrides) {
    NpcParams p = smallSlimeParams();
    p.score = 130;
    p.xp = 20;
    p.health = 2;
    p.speed = 76;
    p.linearDamping = 20;
    p.agroDistance = 130;
    p.desiredAttackDistance = 60;
    p.thinkPeriod = 300;
    p.persistance = 80;
    p.attackDelay = 420;
    p.attackStart = 685;
    p.jumpForce = 0.58;
    p.defaultSprite = smallSlimeSprite("Art/redSlime.png", 400);
    return addNPC<RedSlime>(timedLeap(overridden(std::move(p), overrides), random(100, 200), 550));
}

}  // namespace zelkor
