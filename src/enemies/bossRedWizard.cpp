/*
 * Builds the fire wizard boss on top of Wizard, with the table the caster bosses share. The
 * subclass makes a hurt ready his blink, lets him laugh after a blink if he has gone unhurt, and
 * turns one shot into a fan of three. The blink parameters reach the Wizard constructor through
 * createNPC.
 */
#include "enemies/bossRedWizard.h"

#include "arena/game.h"
#include "combat/projectile.h"
#include "enemies/mobWizard.h"

namespace zelkor {
namespace {

class RedWizard final : public Wizard {
public:
    using Wizard::Wizard;

    // Every hurt readies his blink. A mighty blow stuns him no longer than any other.
    HitResult takeDamage(const Blow& blow, const Creature* /*attacker*/) override {
        const HitResult result = Wizard::takeDamage(blow, nullptr);
        // Dates the last blink a whole cool-down back, 3000 with the values below. Blows that were
        // ignored or did no damage don't count.
        if (blow.damage > 0 && result != HitResult::IGNORED) lastBlinkCooldown_ = g_game->time - blink_.blinkCoolDown;
        return result;
    }

    bool changeState(State next) override {
        // Asked before the base call, while state is still the old one. A change from blink to
        // blink is not an end and gets no laugh.
        if (state == State::BLINK && next != State::BLINK) laughIfUnhurt();
        return Wizard::changeState(next);
    }

private:
    void fireProjectile() override {
        // One straight at the aim and one 22 to each side, so stepping a little aside may lead
        // into the next.
        for (const double angle : {0, 22, -22}) {
            shootProjectile(*this, ProjectileKind::FIREBALL, 1.1, angle).picture().fillColor = {250, 230, 230};
        }
    }
};

}  // namespace

Npc& createRedWizard(const SpawnParams& overrides) {
    NpcParams p = bossCasterParams();
    p.name = CreatureName::WIZARD;
    p.bossName = "El Scorcho";
    p.xp = 300;
    p.score = 4000;
    p.speed = variedSpeed(78);
    p.health = 10;
    p.stunTime = 150;
    p.canCatchFire = false;
    p.attackRest = 200;
    p.projectile = "Art/fireballSprite.png";
    p.projectileSpeed = 3.9;
    p.attackSound = AM->load("Sound/fireballLong.mp3");
    p.killedHeroMsgs = {"Extra crispy!"};
    p.defaultSprite = wizardSprite("Art/redWizardSprite.png", 500);

    const BlinkParams blink{
        .blinkDistance = 130, .blinkTime = 700, .blinkCoolDown = 3000, .firstBlinkAfter = 1500, .flashTime = 300};
    return createNPC<RedWizard>(std::move(p), overrides, blink);
}

}  // namespace zelkor
